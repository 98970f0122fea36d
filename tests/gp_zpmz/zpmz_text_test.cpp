#include "gp_zpmz/zpmz_text.h"

#include "document/gp_items.h"
#include "platform/files.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ZpmzText, PageRuleAndStatusPanel) {
    const std::pair<int, int> pripady[] = {{1, 1},   {40, 1},  {41, 2},  {100, 2}, {101, 3},
                                           {460, 8}, {461, 9}, {520, 9}, {521, 10}, {600, 10}, {32767, 10}};
    for (const auto& [riadok, strana] : pripady) EXPECT_EQ(gp::strana_riadku_zpmz(riadok), strana) << riadok;
    EXPECT_EQ(gp::panel_stran_zpmz(41, 100), QStringLiteral(" 2 /  2"));
    EXPECT_EQ(gp::panel_stran_zpmz(1, 40), QStringLiteral(" 1 /  1"));
    EXPECT_EQ(gp::panel_stran_zpmz(3, 600), QStringLiteral(" 1 /  10"));
}

TEST(ZpmzText, LinesOfTheBoxRoundTrip) {
    Statement v;
    gp::uloz_riadky_zpmz(v, {});
    EXPECT_EQ(v.zpmz_riadky, QStringList{QString()});  // an empty box is one empty line
    // A text ending with a line break keeps its empty last line and shows again the same.
    gp::uloz_riadky_zpmz(v, {"Prvý", "druhý", ""});
    EXPECT_EQ(gp::text_riadkov_zpmz(v), QStringLiteral("Prvý\r\ndruhý\r\n"));
    Statement w;
    EXPECT_EQ(gp::text_riadkov_zpmz(w), QString());
}

TEST(ZpmzText, LowerPartStoreRepairsPositionsOffTheSheet) {
    Statement v;
    v.gp_severka_zpmz = Severka{1, 200, 50, 3000};
    v.gp_mierka_zpmz.x = 2500;
    v.gp_mierka_zpmz.y = 0;
    v.gp_mierka_zpmz.tlac = 1;
    gp::DolnaCastZpmz d;
    d.tlac_datumu = true;
    d.datum = QDate(2026, 3, 5);
    d.podpis = QStringLiteral("Ing. Ján Nový");
    d.mierka = QStringLiteral("1000");
    gp::zatvor_texty_zpmz(v, d);
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_tlac_datumu], QStringLiteral("1"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_tlac_podpisu], QStringLiteral("0"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_datum], QStringLiteral("5.3.2026"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_podpis], QStringLiteral("Ing. Ján Nový"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_severka_text], QStringLiteral(" 1; 200; 2150; 1250;;"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_mierka_text], QStringLiteral("1000; 2150; 1400; 1;;"));
}

TEST(ZpmzText, PredefinedTextsFile) {
    TestContext t;
    const QString subor = t.ctx().priecinok().subor(QStringLiteral("Texty_ZPMZ.zqv"));
    QFile::remove(subor);
    gp::PredvoleneTextyZpmz p;

    // Missing: a warning, an empty list; the first add creates the file.
    p.nacitaj(t.ctx());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Súbor obsahujúci zoznam predvolených textov nebol nájdený !"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_TRUE(p.texty().isEmpty());
    p.pridaj(t.ctx(), QStringLiteral("Hranica   "));
    p.pridaj(t.ctx(), QString());  // an empty text is an entry too
    p.pridaj(t.ctx(), QStringLiteral("Lom"));
    EXPECT_EQ(subory::citaj_riadky(subor), (QStringList{"Hranica", "", "Lom"}));

    // Moves stay on screen until the next add or remove writes the list.
    t.spravy.vymaz();
    EXPECT_EQ(p.presun(t.ctx(), 0, true), -1);
    EXPECT_EQ(p.presun(t.ctx(), 2, false), -1);
    EXPECT_EQ(p.presun(t.ctx(), -1, true), -1);
    EXPECT_EQ(t.spravy.texty(), (QStringList{"Nemožno presunúť prvý záznam.", "Nemožno presunúť posledný záznam.",
                                             "  Označte text ktorý je potrebné presunúť.  "}));
    EXPECT_EQ(p.presun(t.ctx(), 2, true), 1);
    EXPECT_EQ(p.texty(), (QStringList{"Hranica", "Lom", ""}));
    EXPECT_EQ(subory::citaj_riadky(subor), (QStringList{"Hranica", "", "Lom"}));
    t.spravy.vymaz();
    p.odstran(t.ctx(), -1);  // nothing selected: the box, and the file written as it stands
    EXPECT_EQ(t.spravy.texty(), QStringList{"Neoznačili ste text ktorý treba odstrániť."});
    EXPECT_EQ(subory::citaj_riadky(subor), (QStringList{"Hranica", "Lom", ""}));
    p.odstran(t.ctx(), 0);
    gp::PredvoleneTextyZpmz q;
    q.nacitaj(t.ctx());
    EXPECT_EQ(q.texty(), (QStringList{"Lom", ""}));
}

TEST(ZpmzText, PredefinedTextsFailures) {
    TestContext t;
    const QString subor = t.ctx().priecinok().subor(QStringLiteral("Texty_ZPMZ.zqv"));
    QFile::remove(subor);
    // A folder in the file's place cannot be read: the error box, and the
    // list is never written over it.
    ASSERT_TRUE(QDir().mkpath(subor));
    gp::PredvoleneTextyZpmz p;
    p.nacitaj(t.ctx());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Pri načítaní zoznamu predvolených textov k tabuľke GP\r\nnastala chyba č.  75 .  Zoznam "
                             "textov pravdepodobne\r\nchýba alebo je poškodený. V prípade pretrvávajúcich \r\nproblémov "
                             "kontaktujte prosím autora programu."));
    t.spravy.vymaz();
    p.pridaj(t.ctx(), QStringLiteral("A"));
    EXPECT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_TRUE(QFileInfo(subor).isDir());
    ASSERT_TRUE(QDir(subor).removeRecursively());

    // A failed write is reported and the list returns to the file's content.
    subory::zapis_riadky(subor, {"Prvý"});
    gp::PredvoleneTextyZpmz q;
    t.spravy.vymaz();
    q.nacitaj(t.ctx());
    EXPECT_TRUE(t.spravy.spravy().empty());
    ASSERT_TRUE(QFile::remove(subor));
    ASSERT_TRUE(QDir().mkpath(subor));  // the file cannot be replaced now
    q.pridaj(t.ctx(), QStringLiteral("Druhý"));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(q.texty(), QStringList{"Prvý"});
}
