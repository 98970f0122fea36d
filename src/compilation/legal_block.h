#pragma once
// The legal-state block of the compiled statement (statement types 3, 4, 6
// and 7), which comes before the KN block: the caption, one record per
// legal-state row (territory of origin, document columns, former area and
// land type, the legal parts leaving the parcel, the remaining parcel in the
// statement's notation "(" parcel ... land type ")" or "zaniká)", owner
// lines), the compiled parcels (new KN parcels receiving legal parts), the
// dashed closing line and the "Spolu  :" totals, with the markers that the
// owner editor and printing read.

#include <QString>

struct AppContext;
class ZostavenyVykaz;

inline const QString kStavPravny = QStringLiteral("Stav právny");
inline const QString kStavPravnyVb = QStringLiteral("Stav právny VB");
inline const QString kPovodneKu = QStringLiteral("Pôvodné kat.úz. : ");
inline const QString kZanikaZatvorka = QStringLiteral("zaniká)");
// First row of the legal records.
inline constexpr int kPrvyRiadokPravnehoStavu = 7;

// Caption of the block: "Stav právny VB" for option 4 = 4 in types 3, 6 and
// 7, "Stav právny" otherwise.
QString nadpis_stavu_pravneho(int oznacenie_kn, int vykaz_typ);

// Writes the block below the header and leaves z.zostava_riadok on its
// closing line, where the KN block goes on. A failure is reported
// ("Vznikla chyba č. : ", title "Error - Právny stav") and ends the block;
// what was written stays. Returns whether the block came to its end.
bool Stav_Pravny(AppContext& ctx, ZostavenyVykaz& z);
