#pragma once
// The check of the KN state with parts, without a window: the list of the
// new parcels that receive KN parts (types 2 and 4: area against the sum of
// its parts; type 5: former area, parts leaving and coming, new area), the
// parts of a chosen parcel, and the errors of the five checks (remaining
// parcels, targets, sources, numbering, totals). The check window shows them.

#include "document/statement.h"

#include <QString>
#include <QStringList>
#include <vector>

class MessageService;

// Highest part number the numbering check runs to.
inline constexpr int kMaxKontrolaCislovania = 9999;

struct RiadokZostavy {
    QStringList bunky;   // 4 cells (types 2, 4) or 6 (type 5); cell 0 the new parcel
    bool rozdiel = false;  // a non-zero difference: the row is yellow
};

struct KontrolaKn {
    // False for a statement type without parts (after the message).
    bool znamy_typ = false;
    bool typ_5 = false;
    std::vector<RiadokZostavy> zostava;
    // The KN row whose parts the lists show first (that of the first listed
    // parcel); 0 when none is listed.
    int prvy_riadok = 0;
    QStringList chyby;
};

// Builds the list of compiled parcels and runs the checks. The totals are
// those of the KN grid's refill (sucet_vymer).
KontrolaKn kontrola_kn(const Statement& v, MessageService& spravy);

// Errors of each check, in the order the check adds them.
QStringList Kontrola_zbytkovych_parciel(const Statement& v);
QStringList kontrola_dielov(const Statement& v);
QStringList kontrola_odparcely(const Statement& v);
QStringList kontrola_cislovania(const Statement& v);
QStringList kontrola_suctov(const Statement& v);

// A row of a parts list: part number, the other parcel, area "#### ## ## m2".
struct RiadokDielu {
    QString cislo, parcela, vymera;
    bool operator==(const RiadokDielu&) const = default;
};
// The KN parts coming to the new parcel of KN row `riadok` (with their
// source parcels), and those leaving its former parcel (with their source
// parcels) or coming to it (with their target parcels). Row 0 or a row past
// the table gives empty lists.
std::vector<RiadokDielu> diely_k_parcele(const Statement& v, int riadok, bool s_cielom);
std::vector<RiadokDielu> diely_od_parcely(const Statement& v, int riadok);

// The first KN row whose new parcel is `parcela`; 0 when none.
int riadok_novej_parcely(const Statement& v, const QString& parcela);
