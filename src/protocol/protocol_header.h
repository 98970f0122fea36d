#pragma once
// The header of the calculation protocol as the editing window fills and
// changes it: the texts its fields show when it is activated (the
// protocol's own values, else defaults from the GP and ZPMZ items), the map
// scales it selects, and the one way a field or an option writes its value
// back, raising the statement's changed flag only for a new value.

#include "document/statement.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace vp {

// The map-scale option used when none is stored.
inline constexpr int16_t kPredvolenaMierka = 3;

// The header fields as activation fills them.
struct PoliaHlavicky {
    QString polozka;     // Text1, the first item's number
    QString rok;         // Text2, the item's year
    QString cislo_gp;    // Text3
    QString cislo_zpmz;  // Text8
    QString vypocital;   // Text4
    QString datum;       // Text5
    int16_t mierka_kn = kPredvolenaMierka;
    int16_t mierka_ps = kPredvolenaMierka;
};

// The fields at activation. `polozka_teraz` is what the item field shows
// before (a reopened window keeps what was typed); `dnes` gives the year
// when none is known. An item of the ZPMZ table such as "12/2011" gives
// 12 and 2011, "/2011" nothing and 2011, a text without "/" nothing and
// this year.
PoliaHlavicky polia_hlavicky(const Statement& v, const QString& polozka_teraz, const QDate& dnes);

// The value of the item and year fields: the text's number rounded half to
// even; 0 (none) when it does not fit 16 bits.
int16_t cislo_polozky(const QString& text);

// Each writes one header value; the changed flag rises when it differs.
void zmen_text(Statement& v, QString Statement::*premenna, const QString& text);
void zmen_cislo(Statement& v, int16_t Statement::*premenna, int16_t hodnota);

}  // namespace vp
