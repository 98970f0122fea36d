#pragma once
// The register of cadastral territories as the window browses it: the
// districts of a region, the territory table of a district, its sorting by a
// header, the search result and where a found territory stands. Region i is
// the one whose district codes begin with the digit i; a record whose
// district code does not begin with a digit belongs to no region.

#include "document/ku_register.h"
#include "platform/grid.h"

#include <QString>
#include <QStringList>

namespace rku {

// Columns of the territory table: name, working number, abbreviation,
// territory number, municipality.
inline constexpr int kStlpcovZoznamu = 5;
// Columns of the search result: name, district, record number, district code.
inline constexpr int kStlpcovHladania = 4;

// The region of a record by the first character of its district code; 0 when
// it is not a digit.
int kraj_zaznamu(const KuRegister& reg, int zaznam);
// The district names of region `kraj`, in the order they are first met.
QStringList okresy_kraja(const KuRegister& reg, int kraj);

// Headers and column layout of the territory table, header row only.
void priprav_zoznam(Grid& g);
// The territories of district `okres` (matched exactly), sorted by name as
// case-sensitive text; as many rows as there are territories.
void zoznam_ku(Grid& g, const KuRegister& reg, const QString& okres);
// A click on header `stlpec`: the data rows sorted by that column (numbers
// for the working and territory numbers, case-sensitive text otherwise), and
// that header alone bold.
void zorad_podla_hlavicky(Grid& g, int stlpec);

// Headers and column layout of the search result, header row only.
void priprav_hladanie(Grid& g);
// The territories of `rozsah` whose names begin with `text` (already
// trimmed), case and diacritics aside; sorted by name without regard to case.
// Returns the number of rows found. `pokrok` as hladaj_ku_podla_zaciatku.
int hladaj(Grid& g, const KuRegister& reg, const QString& text, KuRozsah rozsah,
           const std::function<void(int)>& pokrok = {});
// "Nájdených  12 záznamov."
QString sprava_najdenych(int pocet);

// Where a found territory stands in the lists: the region's position
// (0-based) by the district code's first digit, the district's position in
// that region's list by its name. -1 where it cannot be found.
struct Poloha {
    int kraj = -1;
    int okres = -1;
};
Poloha poloha_okresu(const KuRegister& reg, const QString& kod_okresu, const QString& okres);
// The first data row whose name, trimmed, equals `nazov` trimmed; 0 when none.
int riadok_nazvu(const Grid& g, const QString& nazov);

}  // namespace rku
