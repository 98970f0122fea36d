#pragma once
// Helpers of the statement-file tests: files from plain lines, the table
// comparison of two statements.

#include "document/scrambler.h"
#include "document/statement_file.h"
#include "platform/cp1250.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zq_test {

// Writes a statement file: `hlavicka` scrambled as the program writes it
// (a "#" header stays plain), then the plain lines, CR LF after each.
inline QString subor(TestContext& t, const QString& hlavicka, const QStringList& riadky,
                     const QString& meno = QStringLiteral("a.ZQ"), const char* koniec = "\r\n") {
    QByteArray b;
    const QString h = hlavicka.startsWith(u'#') ? hlavicka : zasifruj_riadok(hlavicka, t.nahoda);
    for (const QString& r : QStringList{h} + riadky) b += cp1250::koduj(r) + koniec;
    const QString cesta = t.cesta(meno);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    return cesta;
}

// The plain header of a statement of type `typ`, version `verzia`, flag 0.
// The version before this program's by default: a file of this program's
// version holds the whole common tail, and the small files of the tests
// hold only the sections they are about.
inline QString hlavicka(int typ, int verzia = 44, int sifrovany = 0) {
    return QStringLiteral("%1;%2;%3;0;0;0;0;0;;;;;;;;;;").arg(typ).arg(verzia).arg(sifrovany);
}

inline QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline QStringList texty(TestContext& t) { return t.spravy.texty(); }

// Every table, option, page start and list that the file carries.
inline void porovnaj(const Statement& a, const Statement& b) {
    ASSERT_EQ(a.vykaz_typ, b.vykaz_typ);
    ASSERT_EQ(a.kn.pocet(), b.kn.pocet());
    for (int i = 1; i <= a.kn.pocet(); ++i) ASSERT_EQ(a.kn[i], b.kn[i]) << "KN row " << i;
    ASSERT_EQ(a.ps.pocet(), b.ps.pocet());
    for (int i = 1; i <= a.ps.pocet(); ++i) ASSERT_EQ(a.ps[i], b.ps[i]) << "legal row " << i;
    ASSERT_EQ(a.diely.pocet(), b.diely.pocet());
    for (int i = 1; i <= a.diely.pocet(); ++i) ASSERT_EQ(a.diely[i], b.diely[i]) << "part " << i;
    auto zoznam = [](const Tabulka<QString>& x, const Tabulka<QString>& y, const char* co) {
        ASSERT_EQ(x.pocet(), y.pocet()) << co;
        for (int i = 1; i <= x.pocet(); ++i) ASSERT_EQ(x[i], y[i]) << co << " " << i;
    };
    zoznam(a.pozn_zoznam, b.pozn_zoznam, "notes");
    zoznam(a.vp_riadky_kn, b.vp_riadky_kn, "K");
    zoznam(a.vp_riadky_ps, b.vp_riadky_ps, "P");
    zoznam(a.vp_riadky_diely, b.vp_riadky_diely, "D");
    zoznam(a.vp_mapove_listy, b.vp_mapove_listy, "M");
    zoznam(a.kod_legenda_dp, b.kod_legenda_dp, "legend of use codes");
    zoznam(a.kod_legenda_stavby, b.kod_legenda_stavby, "legend of buildings");
    zoznam(a.stavba_rusene, b.stavba_rusene, "cancelled buildings");
    zoznam(a.stavba_najdene, b.stavba_najdene, "found buildings");
    EXPECT_EQ(a.vykaz_parametre, b.vykaz_parametre);
    EXPECT_EQ(a.strana_zac_c, b.strana_zac_c);
    EXPECT_EQ(a.strana_zac_e, b.strana_zac_e);
    for (int i = 1; i <= 60; ++i) EXPECT_EQ(a.gp_tabulka[i], b.gp_tabulka[i]) << "item " << i;
    EXPECT_EQ(a.zpmz_riadky, b.zpmz_riadky);
    EXPECT_EQ(a.vp_cislo_gp, b.vp_cislo_gp);
    EXPECT_EQ(a.vp_datum, b.vp_datum);
    EXPECT_EQ(a.vp_mierka_kn, b.vp_mierka_kn);
    EXPECT_EQ(a.vp_mierka_ps, b.vp_mierka_ps);
    EXPECT_EQ(a.vp_polozka, b.vp_polozka);
    EXPECT_EQ(a.vp_rok, b.vp_rok);
    EXPECT_EQ(a.vp_priznak, b.vp_priznak);
    EXPECT_EQ(a.vp_vypocital, b.vp_vypocital);
    EXPECT_EQ(a.vp_cislo_zpmz, b.vp_cislo_zpmz);
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(a.vykaz_hlavicka[i], b.vykaz_hlavicka[i]);
}

}  // namespace zq_test
