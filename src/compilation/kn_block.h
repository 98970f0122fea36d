#pragma once
// The KN block of the compiled statement and what closes it: the caption,
// the KN records with the parts that leave and reach each parcel and the
// owner lines of the new parcels, the dashed closing line, the "Spolu  :"
// totals, the notes and the legend of codes; then the last row, the page
// count and the page-start colours.

#include <QString>

struct AppContext;
class ZostavenyVykaz;

// Texts that printing and the export recognise in the grid.
inline const QString kSpolu = QStringLiteral("Spolu  :");
inline const QString kLenDom = QStringLiteral("len dom");
inline const QString kZanika = QStringLiteral("zaniká");
inline const QString kLegenda = QStringLiteral("Legenda: ");
inline const QString kKodSposobuVyuzivania = QStringLiteral("Kód spôsobu využívania  ");
inline const QString kKodDruhuStavby = QStringLiteral("Kód druhu stavby  ");

// Caption of the KN block by statement option 4 and the statement type;
// empty for an option outside 1 to 4.
QString nadpis_stavu_kn(int oznacenie_kn, int vykaz_typ);

// Writes the KN block from the cursor z.zostava_riadok on (types 1, 2 and 5
// begin on row 5; the others go on from the legal-state block's closing
// line: 4 rows below it, or on the row after the next page start when the
// KN state is to begin a new page). The notes analysis (pozn_posledna,
// pozn_riadky_c, pozn_riadky_e) and the legend lines must be current. A
// failure is reported ("Vznikla chyba č. : ", title "Chyba zostavenia - KN
// stav") and stops the block before the page count; returns whether the
// block came to its end.
bool Stav_KN(AppContext& ctx, ZostavenyVykaz& z);
