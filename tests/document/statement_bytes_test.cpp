// The bytes of the statement file: every type, plain and scrambled, is
// written exactly as the program has always written it, and a file opened and
// saved again gives the same bytes.

#include "support/sample_statement.h"
#include "zq_pomocky.h"

#include <QCryptographicHash>

using namespace zq_test;

namespace {

QByteArray sha256(const QString& cesta) {
    return QCryptographicHash::hash(obsah(cesta), QCryptographicHash::Sha256).toHex();
}

}  // namespace

TEST(StatementFileBytes, EveryTypeWritesAndSavesAgainTheBytesItAlwaysHas) {
    QFile f(fixture(QStringLiteral("statement_bytes.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int pripady = 0;
    while (!f.atEnd()) {
        const QByteArray riadok = f.readLine().trimmed();
        if (riadok.isEmpty() || riadok.startsWith('#')) continue;
        const QList<QByteArray> p = riadok.split(' ');
        ASSERT_EQ(p.size(), 4);
        const int typ = p[0].toInt();
        const bool sifrovany = p[1] == "1";
        SCOPED_TRACE(riadok.left(3).constData());

        TestContext t;
        Statement& v = t.ctx().vykaz;
        napln_vzorovy_vykaz(v, static_cast<int16_t>(typ), {25, 9, 14, 12});
        v.vykaz_sifrovany = sifrovany ? 1 : 0;
        t.nahoda.nasej(7);
        const QString zapisany = t.cesta(QStringLiteral("zapisany.ZQ"));
        ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), zapisany));
        EXPECT_EQ(sha256(zapisany), p[2]);

        const QString znova = t.cesta(QStringLiteral("znova.ZQ"));
        ASSERT_TRUE(QFile::copy(zapisany, znova));
        ASSERT_TRUE(nacitaj_vykaz_zo_suboru(znova, t.ctx()));
        t.nahoda.nasej(11);
        ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), znova));
        EXPECT_EQ(sha256(znova), p[3]);
        ++pripady;
    }
    EXPECT_EQ(pripady, 14);
}
