#pragma once
// The lines of the calculation protocol. A calculation line holds, split at
// "|": 0 the kind ("K" new KN parcel, "D" part, "P" new legal-state parcel),
// 1 the parcel or part number, 2 to 5 the two determinations (method, area),
// 6 the average, 7 the correction, 8 the reduction, 9 the statement's area
// of the row, 10 the map sheets joined by ","; it ends with "|". A map-sheet
// line is "M|number|abbreviation|reduction||". The statement holds the lists
// (vp_riadky_kn, vp_riadky_diely, vp_riadky_ps, vp_mapove_listy); the
// statement file reads and writes them.

#include "document/statement.h"

#include <QChar>
#include <QString>
#include <array>

namespace vp {

inline constexpr QChar kDruhKn = u'K';
inline constexpr QChar kDruhDiel = u'D';
inline constexpr QChar kDruhPs = u'P';
inline constexpr QChar kDruhMapovyList = u'M';

// Field i (from 0) of a line; empty when the line has no such field.
QString pole(const QString& riadok, int i);

// The line of a row that has no determination yet: kind, number, eight
// separators, the area and "||" ("K|12/3||||||||450||"). `s_polom_navyse`
// ends it with "|||", as the refill of the calculation grid makes KN lines.
QString cerstvy_riadok(QChar druh, const QString& cislo, const QString& vymera, bool s_polom_navyse = false);

// The line of a stored grid row: the kind, then fields 1 to 10 each followed
// by "|".
QString ulozeny_riadok(QChar druh, const std::array<QString, 10>& polia_1_az_10);

// The line with field 10 (the map sheets) replaced and every other field
// kept; a shorter line is first filled out to fields 0 to 10 and the final "|".
QString s_mapovymi_listami(const QString& riadok, const QString& listy);

// A map-sheet line: "M|", number, "|", abbreviation, "|", reduction, "||".
QString riadok_mapoveho_listu(const QString& cislo, const QString& skratka, const QString& zrazka);

// Which calculation list is brought in step with which table.
enum class Zoznam { Kn, Diely, Ps };

// The list of a kind of rows in the statement, and the kind letter of its lines.
Tabulka<QString>& zoznam_vykazu(Statement& v, Zoznam zoznam);
QChar druh_zoznamu(Zoznam zoznam);

// Brings one list in step with the statement's rows: line n belongs to the
// n-th row the list takes (KN and legal-state rows with a new parcel number,
// every part), and is the first old line with the row's number in field 1
// and its area in field 9 (exact text), or a fresh line. Old lines of rows
// that are gone are dropped. Linear in the rows and lines.
void zosynchronizuj(Statement& v, Zoznam zoznam, bool s_polom_navyse = false);

}  // namespace vp
