#!/usr/bin/env bash
# Opening and saving the largest statement against converting the same file
# with iconv: makes the largest statement of type 4 (scrambled) with the
# program's own code, times `iconv -f CP1250 -t UTF-8` of it and one process
# that opens and saves it (best of five each) and prints both times and their
# ratio; then the peak resident memory of that process and of the same
# process opening nothing (/usr/bin/time -v), and the growth against the
# file's size.
#
#   bench/open_save.sh [build folder]      (default build/rel, a Release build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/rel}"

if [ ! -x /usr/bin/time ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends time
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIX_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target open_save >/dev/null
tool="$build/tools/open_save"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$tool" --make 4 1 "$work/velky.ZQ"
size=$(stat -c %s "$work/velky.ZQ")
lines=$(wc -l <"$work/velky.ZQ")

# Best wall time in milliseconds of five runs of a command; `prepare` runs
# before each, outside the time.
best_of_five() {
  local prepare="$1"; shift
  local best="" t0 t1 ms
  for _ in 1 2 3 4 5; do
    eval "$prepare"
    t0=$EPOCHREALTIME
    "$@" >/dev/null
    t1=$EPOCHREALTIME
    ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    if [ -z "$best" ] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$ms; fi
  done
  echo "$best"
}

# Peak resident memory in kB of one run (the least of three).
peak_kb() {
  local best="" kb
  for _ in 1 2 3; do
    cp "$work/velky.ZQ" "$work/kopia.ZQ"
    kb=$(/usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }')
    if [ -z "$best" ] || [ "$kb" -lt "$best" ]; then best=$kb; fi
  done
  echo "$best"
}

iconv_ms=$(best_of_five ":" iconv -f CP1250 -t UTF-8 "$work/velky.ZQ")
open_save_ms=$(best_of_five 'cp "$work/velky.ZQ" "$work/kopia.ZQ"' "$tool" "$work/kopia.ZQ")
none_ms=$(best_of_five ":" "$tool" --none)
peak=$(peak_kb "$tool" "$work/kopia.ZQ")
peak_none=$(peak_kb "$tool" --none)

echo "largest statement, type 4, scrambled: $size bytes, $lines lines"
echo "iconv -f CP1250 -t UTF-8:      $iconv_ms ms (best of five)"
echo "open and save, one process:    $open_save_ms ms (best of five; the process opening nothing: $none_ms ms)"
awk -v a="$open_save_ms" -v b="$iconv_ms" 'BEGIN { printf "ratio:                         %.2f (at most 3)\n", a / b }'
awk -v a="$open_save_ms" -v n="$none_ms" -v b="$iconv_ms" \
  'BEGIN { printf "beyond starting the process:   %.1f ms = %.2f times iconv\n", a - n, (a - n) / b }'
echo "peak resident memory:          $peak kB open and save, $peak_none kB opening nothing"
awk -v p="$peak" -v n="$peak_none" -v s="$size" \
  'BEGIN { printf "growth over opening nothing:   %d kB = %.2f times the file (at most 4)\n", p - n, (p - n) * 1024 / s }'
