#include "document/entry_fields.h"
#include "document/statement.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
}  // namespace

TEST(CiselnePolia, TextsANumberFieldRefusesAndTheMessagesThatSaySo) {
    const CiselnePole vymera{s("Výmera dielu"), true};
    const CiselnePole cislo{s("Číslo dielu"), false};
    const QString znak = s("Výmera dielu: zadajte celé m2 len číslicami, znak ''%1'' nie je povolený !");
    const QString najviac = s("Výmera dielu: najväčšia výmera, ktorú vytlačí výkaz výmer, je 99 999 999 m2 !");
    const QString zaporna = s("Výmera dielu: záporná hodnota nie je povolená !");
    const struct {
        const CiselnePole* pole;
        const char* text;
        QString sprava;  // empty: taken
    } pripady[] = {
        {&vymera, "", {}},
        {&vymera, "0", {}},
        {&vymera, "12345", {}},
        {&vymera, "99999999", {}},
        {&vymera, "0099999999", {}},  // leading zeros count for nothing
        {&vymera, "100000000", najviac},
        {&vymera, "99999999999", najviac},
        {&vymera, "999999999999999999999999", najviac},  // past 64 bits, never wrapped
        {&vymera, "12a5", znak.arg(QChar(u'a'))},
        {&vymera, "1e3", znak.arg(QChar(u'e'))},
        {&vymera, "12.5", znak.arg(QChar(u'.'))},
        {&vymera, "12,5", znak.arg(QChar(u','))},
        {&vymera, "&H10", znak.arg(QChar(u'&'))},
        {&vymera, "12 345", s("Výmera dielu: zadajte celé m2 len číslicami, medzera nie je povolená !")},
        {&vymera, "-5", zaporna},
        {&vymera, "5-", zaporna},
        {&cislo, "7", {}},
        {&cislo, "123456789012", {}},  // a number field without an area's limit
        {&cislo, "7a", s("Číslo dielu: zadajte len číslice, znak ''a'' nie je povolený !")},
        {&cislo, "-3", s("Číslo dielu: záporná hodnota nie je povolená !")},
    };
    for (const auto& p : pripady) EXPECT_EQ(odmietnutie_cisla(*p.pole, s(p.text)), p.sprava) << p.text;
}

TEST(CiselnePolia, TotalOfAnAreaColumnMayNotGrowPastThePrintedColumns) {
    Statement v;
    v.kn.nastav_pocet(3);
    v.kn[1].kn_vymera_dot = s("99999999");
    v.kn[2].kn_vymera_dot = s("1000");
    v.kn[3].kn_vymera_dot = s("361");
    const QString nazov = s("Súčet výmer doterajšieho stavu");
    // The total as loaded is past the columns already: a save that lowers it
    // or keeps it goes on, one that raises it is refused with the total.
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 2, s("1000")), QString());
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 2, s("5")), QString());
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 3, s("362")),
              s("Súčet výmer doterajšieho stavu by bol 100 001 361 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"));
    // Within the columns any value the field takes is saved; the row's own
    // old value does not count.
    v.kn[1].kn_vymera_dot = s("99998000");
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 2, s("1638")), QString());
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 2, s("1639")),
              s("Súčet výmer doterajšieho stavu by bol 100 000 000 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"));
    // The field's own check comes first.
    EXPECT_EQ(odmietnutie_vymery(kPoleVymeryDot, nazov, v.kn, &KnRiadok::kn_vymera_dot, 2, s("-1")),
              s("Výmera doterajšieho stavu: záporná hodnota nie je povolená !"));
    EXPECT_EQ(cislo_v_skupinach(1234567), s("1 234 567"));
    EXPECT_EQ(cislo_v_skupinach(-999), s("-999"));
    EXPECT_EQ(cislo_v_skupinach(0), s("0"));
}
