#pragma once
// The KN table as the entry windows show it: the grid with its two heading
// rows, the refill with the current row, scroll position, sums and
// difference, the loading of a row into the fields, the rules the fields
// apply when they are left and the duplicate checks. Everything here works
// on the statement and a Grid model only; the windows show the results.

#include "document/routines.h"
#include "document/statement.h"
#include "entry_kn/kn_profile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class Grid;

// Grid columns.
inline constexpr int kKnStlpcov = 11;
// Rows after which the refill of a profile with progress lets the window
// system in.
inline constexpr int kKnRiadkovNaPauzu = 1000;

// Empties the grid and writes the two heading rows (row 0 merged over each
// half), the widths and the heading alignment.
void definicia_tabulky(Grid& g, const KnProfil& p);

// What a refill leaves for the window's sum fields.
struct VysledokObnovy {
    int64_t sucet_dot = 0;
    int64_t sucet_nov = 0;
    QString suma_dot;             // "#### ## #0"
    QString suma_nov;
    bool rozdiel_zobrazeny = false;
    // The difference text; empty optional: the field keeps its text.
    std::optional<QString> rozdiel;
    // Form04's grid tooltip "Počet riadkov : N"; empty optional: unchanged.
    std::optional<QString> tip_mriezky;
};

// Refills the grid from the KN table: kn_pocet + 2 rows, row i of the table
// in grid row i + 1; brings kn_aktualny into range (Form04: kn_pocet - 1,
// Form22: kn_pocet), highlights its grid row in `farba_tabulka` (&HBBGGRR),
// scrolls to `kn_horny_riadok` or to the last row, and sums both areas. The
// grid is hidden (redraw off) while it is filled; a profile with progress
// shows it and calls `pauza` after every 1000 rows. An area sum past 64 bits
// raises the overflow error 6.
VysledokObnovy obnova_tabulky(Grid& g, Statement& v, const KnProfil& p, int kn_horny_riadok, int64_t farba_tabulka,
                              const std::function<void()>& pauza = {});

// Sum of the numeric values of one area column over rows 1 to kn_pocet, held
// as a 64-bit whole number and rounded half to even after each addition.
int64_t sucet_vymer(const Statement& v, QString KnRiadok::*stlpec);

// A use column split at its first "+": the use code (trimmed) and the
// building code (at most 30 characters after the "+", trimmed). A text
// without "+" is the use code whole.
std::pair<QString, QString> rozdel_vyuzitie(const QString& vyuzitie);

// The fields of one KN row as the window shows them; land types as positions
// in the eleven-item list (-1: no item equal).
struct PoliaRiadku {
    QString text1, text2, text3, text4, text5, text8;
    int druh_dot = -1, druh_nov = -1;
    QString combo2, combo5, combo4, combo6;
};
// Row `r` (1-based) of the KN table; `druhy` are the items of the land-type
// lists in their order.
PoliaRiadku polia_riadku(const Statement& v, int r, const QStringList& druhy);

// Rules of the fields when they are left.
// Former area (Text3): pravidlo_vymery_dot (document/routines.h).
// New area (Text5): Form04 as the former area but "0" stays, Form22 trimmed
// only; `vymaz_nove` when the result is empty or "0" (the new half is cleared).
struct PravidloVymeryNov {
    QString text;
    bool vymaz_nove;
};
PravidloVymeryNov pravidlo_vymery_nov(const KnProfil& p, const QString& text);
// Part digit (Text8): a digit 1..9 or empty. A digit above 1 continues a
// former parcel: the LV number is emptied, in Form22 the new parcel too.
struct PravidloDielu {
    QString text;
    bool vymaz_lv;
    bool vymaz_parcelu_nov;
};
PravidloDielu pravidlo_dielu(const KnProfil& p, const QString& text);

// Duplicate checks: the first KN row other than kn_aktualny with the same
// former parcel and part digit (texts compared exactly), or with the same new
// parcel and part digit (Form04 compares the digits as texts, Form22 by their
// numeric values, so an empty digit equals "0"). 0 when there is none.
int duplicita_dot(const Statement& v, const QString& parcela, const QString& diel);
int duplicita_nov(const Statement& v, const KnProfil& p, const QString& parcela, const QString& diel);
