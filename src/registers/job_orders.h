#pragma once
// The job-order book "zakazkova_kniha.geo": one order a line in code page
// 1250, fields separated by "|": 0 the order number, 1 the part of the order
// key before the point, 2 to 14 shown as they are. Its folder is the setting
// "ZKadresar"/"1" (a location ending with "/", or empty when none is set).

#include "platform/grid.h"

#include <QString>
#include <QStringList>

namespace zakazky {

inline const QString kSuborKnihy = QStringLiteral("zakazkova_kniha.geo");
inline const QString kSekcia = QStringLiteral("ZKadresar");
inline const QString kKluc = QStringLiteral("1");
// Columns of the order table: the key, then fields 2 to 14.
inline constexpr int kStlpcov = 14;

// A location as the folder dialog or the box gave it: without blanks around,
// ending with "/"; a location that is "/" alone (nothing chosen) is empty.
QString uprav_umiestnenie(const QString& umiestnenie);
// The book's path in the location: an existing file of that name whatever the
// letter case of its name, else the name as written. Empty for an empty location.
QString cesta_knihy(const QString& umiestnenie);
bool kniha_existuje(const QString& umiestnenie);

// The order key of a line: field 1, ".", field 0 with at least four digits
// ("2010.0007").
QString kluc_zakazky(const QStringList& polia);
// The order table from the book's lines: the header row, then a row a line
// (empty lines skipped, missing fields empty), sorted by the key as
// case-sensitive text.
void napln_tabulku(Grid& g, const QStringList& riadky);
// Reads the book at `cesta` into the table; file failures raise the run
// time's error.
void nacitaj_knihu(Grid& g, const QString& cesta);
// Creates an empty book in the location.
void zaloz_knihu(const QString& umiestnenie);

}  // namespace zakazky
