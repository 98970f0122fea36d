#pragma once
// Legend lines and notes too long for one printed line of the compiled
// statement, written over several grid rows. Every cell written is left
// aligned, 9 points, and the same text goes into every column of its row
// (free merging shows the row as one cell).

#include <QString>

class ZostavenyVykaz;

// Legend line widths: 123 characters on form C, 150 on form E.
inline constexpr int kSirkaLegendyC = 123;
inline constexpr int kSirkaLegendyE = 150;
// The ten blanks before the lines of indented notes: the width of the
// caption "Poznámka:" and its blank.
inline const QString kOdsadeniePoznamky = QString(10, u' ');

// A legend line `TextKod` longer than the width `dkod`, written from row
// `riadok` into columns 0 to `stld`: the first row ends at the last blank
// within the width (24 characters more when the line begins with "Kód", the
// caption of its list put before it), the rest follows on one more row, or
// on two when it is longer than the width, each after `medzera` blanks.
// Where no blank stands within the limit, the line is cut at it. The rest
// after the first row is taken up to 500 characters, and so is the rest of
// a third row. Returns the last row written.
int Rozdel_text_kodu(ZostavenyVykaz& z, int riadok, int dkod, const QString& TextKod, int stld, int medzera);

// A note `roztext` longer than the width `pz`, written from row `riadok` down,
// one line of zalom_poznamku a row. Notes printed from the left edge
// (`od_okraja`) stand as they are, the full lines trimmed; indented notes
// begin their first line with the caption z.pozn_nadpis and a blank when it
// is the first note, every other line with ten blanks. Sets and returns
// z.pozn_riadky_navyse, the rows used beyond the first.
int Rozdel_text_poznamky(ZostavenyVykaz& z, int riadok, int pz, const QString& roztext, bool od_okraja,
                         bool prva_poznamka);
