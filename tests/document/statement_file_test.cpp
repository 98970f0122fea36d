// Opening and writing the statement file as a whole: header, versions,
// scrambled lines, failures of the opening, the common tail, the writers'
// failures.

#include "document/save_statement.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "support/sample_statement.h"
#include "zq_pomocky.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zq_test;

namespace {

// The smallest complete body of a type-1 file after its header.
QStringList telo_typ1() {
    return {QStringLiteral("1|12/1|120|orná pôda|1|12/1|120|orná pôda|1|||||||||||||"), QStringLiteral("#Poznamky"),
            QStringLiteral("#Parametre"), QStringLiteral(" 0 "), QStringLiteral(" 0 "), QStringLiteral(" 0 "),
            QStringLiteral(" 2 "), QStringLiteral(" 0 "), QStringLiteral(" 0 "), QStringLiteral("#Koniec")};
}

// A statement with rows, so that a failed opening shows what it cleared.
void nejaky_vykaz(TestContext& t) {
    napln_vzorovy_vykaz(t.ctx().vykaz, 2, {5, 0, 3, 2});
    t.ctx().vykaz.vykaz_cesta = QStringLiteral("/stary/subor.ZQ");
}

}  // namespace

TEST(StatementFileHeader, FailuresOfTheOpeningLeaveTheStatementClearedAndNoFile) {
    struct Pripad {
        const char* nazov;
        QString hlavicka;
        QStringList telo;
        VysledokOtvorenia vysledok;
        QString text;
        QString titulok;
    };
    const QString novsia = QStringLiteral(
        "Pre prácu s týmto súborom je potrebná totožná alebo novšia verzia programu než s akou bol tento súbor "
        "vytvorený.\r\nVerzia súboru : 4,6\r\nVerzia programu : 4,5");
    const std::vector<Pripad> pripady = {
        {"17 fields", QStringLiteral("1;45;0;0;0;0;0;0;;;;;;;;;"), telo_typ1(), VysledokOtvorenia::NeznamySubor,
         QStringLiteral("Neznámy typ súboru !"), QStringLiteral("Tarvix")},
        {"empty file", QString(), {}, VysledokOtvorenia::NeznamySubor, QStringLiteral("Neznámy typ súboru !"),
         QStringLiteral("Tarvix")},
        {"version 46", hlavicka(1, 46), telo_typ1(), VysledokOtvorenia::NovsiaVerzia, novsia,
         QStringLiteral("Správa-načítanie súboru")},
        {"type 8", hlavicka(8), telo_typ1(), VysledokOtvorenia::NeznamyTyp,
         QStringLiteral("Súbor nebol načítaný - neznámy typ súboru."), QStringLiteral("Správa")},
        {"type not a number", QStringLiteral("x;45;0;0;0;0;0;0;;;;;;;;;;"), telo_typ1(), VysledokOtvorenia::Chyba,
         QStringLiteral("Nastala chyba č. : 13."), QStringLiteral("Načítanie súboru")},
        {"plain header", QStringLiteral("raw:1;45;0"), telo_typ1(), VysledokOtvorenia::Chyba,
         QStringLiteral("Nastala chyba č. : 13."), QStringLiteral("Načítanie súboru")},
        // Kept as its text, it would be saved as a value that reads back as 0.
        {"carried value beyond the range of numbers", QStringLiteral("1;45;0;0;1E400;0;0;0;;;;;;;;;;"), telo_typ1(),
         VysledokOtvorenia::Chyba, QStringLiteral("Nastala chyba č. : 6."), QStringLiteral("Načítanie súboru")},
        {"header too short to descramble", QStringLiteral("raw:AB12"), telo_typ1(), VysledokOtvorenia::Chyba,
         QStringLiteral("Nastala chyba č. : 5."), QStringLiteral("Načítanie súboru")},
        // A device (or a pipe, which would wait for a writer) is not read.
        {"not an ordinary file", QStringLiteral("path:/dev/null"), {}, VysledokOtvorenia::Chyba,
         QStringLiteral("Nastala chyba č. : 75."), QStringLiteral("Načítanie súboru")},
        {"a folder", QStringLiteral("path:"), {}, VysledokOtvorenia::Chyba, QStringLiteral("Nastala chyba č. : 75."),
         QStringLiteral("Načítanie súboru")},
    };
    const QLocale pred;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        nejaky_vykaz(t);
        QString cesta;
        if (p.hlavicka.startsWith(QStringLiteral("path:"))) {
            cesta = p.hlavicka.mid(5);
            if (cesta.isEmpty()) cesta = t.dir.path();
        } else if (p.hlavicka.startsWith(QStringLiteral("raw:"))) {
            QFile f(t.cesta(QStringLiteral("x.ZQ")));
            f.open(QIODevice::WriteOnly);
            f.write(p.hlavicka.mid(4).toLatin1() + "\r\n#Poznamky\r\n");
            cesta = f.fileName();
        } else if (p.hlavicka.isEmpty()) {
            QFile f(t.cesta(QStringLiteral("prazdny.ZQ")));
            f.open(QIODevice::WriteOnly);
            cesta = f.fileName();
        } else {
            cesta = subor(t, p.hlavicka, p.telo);
        }
        EXPECT_EQ(otvor_vykaz(cesta, t.ctx(), *std::make_unique<Priebeh>()), p.vysledok);
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, p.text);
        EXPECT_EQ(t.spravy.spravy()[0].titulok, p.titulok);
        EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 0);
        EXPECT_EQ(t.ctx().vykaz.diely.pocet(), 0);
        EXPECT_TRUE(t.ctx().vykaz.vykaz_cesta.isEmpty());
        EXPECT_TRUE(t.ctx().vykaz.vykaz_zmeneny);
    }
    QLocale::setDefault(pred);
}

TEST(StatementFileHeader, MissingFileIsReportedAndTheNextOpeningWorks) {
    TestContext t;
    nejaky_vykaz(t);
    Priebeh p;
    EXPECT_EQ(otvor_vykaz(t.cesta(QStringLiteral("nie.ZQ")), t.ctx(), p), VysledokOtvorenia::Chyba);
    EXPECT_EQ(texty(t), QStringList{QStringLiteral("Zadaný súbor nebol nájdený !!!")});
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Načítanie súboru"));
    const QString dobry = subor(t, hlavicka(1), telo_typ1());
    EXPECT_EQ(otvor_vykaz(dobry, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 1);
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, dobry);
    EXPECT_EQ(t.ctx().vykaz.vykaz_subor, QStringLiteral("a.ZQ"));
    EXPECT_EQ(t.ctx().vykaz.vykaz_adresar, t.dir.path() + u'/');
    EXPECT_FALSE(t.ctx().vykaz.vykaz_zmeneny);
}

TEST(StatementFileHeader, HeaderFieldsAndLegacyHeader) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    // Carried values come back as their numeric values, an empty one as 0.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, QStringLiteral("1;44;0;7;;2.5;x;3abc;;;;;;;;;;"), telo_typ1()), t.ctx()));
    EXPECT_EQ(v.vykaz_hlavicka[3], QStringLiteral("7"));
    EXPECT_EQ(v.vykaz_hlavicka[4], QStringLiteral("0"));
    EXPECT_EQ(v.vykaz_hlavicka[5], QStringLiteral("2.5"));
    EXPECT_EQ(v.vykaz_hlavicka[6], QStringLiteral("0"));
    EXPECT_EQ(v.vykaz_hlavicka[7], QStringLiteral("3"));
    EXPECT_EQ(hlavicka_vykazu(t.ctx()), QStringLiteral("1;45;0;7;0;2.5;0;3;;;;;;;;;;"));

    // A legacy header: type at character 5, version at 20 to 22; its lines are
    // never descrambled (the body here would fail to descramble).
    const QString legacy = QStringLiteral("#ZQ 1 stary format  19 ");
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        subor(t, legacy,
              {QStringLiteral("1234     12        120       tr.tráv.por.   1"), QStringLiteral("#Poznamky"),
               QStringLiteral("#Koniec")}),
        t.ctx()));
    EXPECT_EQ(v.vykaz_typ, 1);
    EXPECT_EQ(v.vykaz_verzia_suboru, 19);
    EXPECT_EQ(v.vykaz_sifrovany, 0);
    EXPECT_EQ(v.kn[1].kn_druh_dot, QStringLiteral("trv.tráv.porast"));
}

TEST(StatementFileHeader, ValuesAtTheEdgeOfTheNumberRangeSaveAndOpenAgain) {
    // 15 digits of the largest double would be written as 1.79769313486232e+308,
    // which reads back as infinity: the saved statement would no longer open.
    TestContext t;
    Statement& v = t.ctx().vykaz;
    const QString cesta =
        subor(t, QStringLiteral("1;44;0;1.7976931348623157e308;-1.7976931348623157D308;4.9406564584124654e-324;"
                                "2.2250738585072014e-308;&HFFFFFFFFFFFFFFFFFFFF;;;;;;;;;;"),
              telo_typ1());
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, t.ctx()));
    const std::array<QString, 8> hlavicka = v.vykaz_hlavicka;
    EXPECT_EQ(hlavicka[3], QStringLiteral("1.7976931348623157e+308"));
    EXPECT_EQ(hlavicka[4], QStringLiteral("-1.7976931348623157e+308"));
    const QString kopia = t.cesta(QStringLiteral("kopia.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), kopia));
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(kopia, t.ctx())) << texty(t).join(u' ').toStdString();
    for (size_t i = 3; i <= 7; ++i) EXPECT_EQ(v.vykaz_hlavicka[i], hlavicka[i]) << i;
}

TEST(StatementFileHeader, SmallFileMarkAndLineEnds) {
    TestContext t;
    // 99 lines in all set the small-file mark, 100 do not.
    QStringList tel = telo_typ1();
    for (int i = 0; i < 88; ++i) tel.insert(2, QStringLiteral("pozn %1").arg(i));  // notes after "#Poznamky"
    ASSERT_EQ(tel.size() + 1, 99);
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, hlavicka(1), tel), t.ctx()));
    EXPECT_TRUE(t.ctx().vykaz.vykaz_maly_subor);
    tel.insert(2, QStringLiteral("jedna navyse"));
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, hlavicka(1), tel), t.ctx()));
    EXPECT_FALSE(t.ctx().vykaz.vykaz_maly_subor);
    EXPECT_EQ(t.ctx().vykaz.pozn_zoznam.pocet(), 89);

    // Lone LF line ends open like CR LF.
    TestContext a, b;
    napln_vzorovy_vykaz(a.ctx().vykaz, 4, {30, 10, 10, 5});
    ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), a.cesta(QStringLiteral("crlf.ZQ"))));
    QByteArray lf = obsah(a.cesta(QStringLiteral("crlf.ZQ")));
    lf.replace("\r\n", "\n");
    QFile f(b.cesta(QStringLiteral("lf.ZQ")));
    f.open(QIODevice::WriteOnly);
    f.write(lf);
    f.close();
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(f.fileName(), b.ctx()));
    porovnaj(a.ctx().vykaz, b.ctx().vykaz);
}

TEST(StatementFile, LargestStatementSavesAndOpensAgainUnchanged) {
    // 11000 KN rows, 1500 legal rows, 3000 parts and 200 notes: far more
    // lines than the tables' 11001 rows.
    TestContext a, b;
    napln_vzorovy_vykaz(a.ctx().vykaz, 4);
    const QString cesta = a.cesta(QStringLiteral("velky.ZQ"));
    Priebeh p;
    ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), cesta, &p));
    EXPECT_LE(p.hodnota(), 11000 + 1500 + 3000 + 200 + 84);
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, b.ctx()));
    EXPECT_GT(b.ctx().vykaz.vykaz_pocet_riadkov(), 11001);
    porovnaj(a.ctx().vykaz, b.ctx().vykaz);
    EXPECT_TRUE(b.spravy.spravy().empty());
    // The notes were analysed: note 200 is empty, 199 the last with text.
    EXPECT_EQ(b.ctx().vykaz.pozn_posledna, 199);
    EXPECT_GT(b.ctx().vykaz.pozn_riadky_c, 0);

    // Equal short fields of the rows opened share one text; editing one row
    // in place leaves every other row as it was.
    Statement& v = b.ctx().vykaz;
    ASSERT_EQ(v.kn[1].kn_vyuzitie_nov, QStringLiteral("3"));
    EXPECT_EQ(v.kn[1].kn_vyuzitie_nov.constData(), v.kn[2].kn_vyuzitie_nov.constData());
    EXPECT_EQ(v.kn[3].kn_druh_nov.constData(), v.kn[8].kn_druh_nov.constData());
    v.kn[1].kn_vyuzitie_nov[0] = u'9';
    v.kn[3].kn_druh_nov.append(u'x');
    EXPECT_EQ(v.kn[1].kn_vyuzitie_nov, QStringLiteral("9"));
    EXPECT_EQ(v.kn[2].kn_vyuzitie_nov, QStringLiteral("3"));
    EXPECT_EQ(v.kn[8].kn_druh_nov, a.ctx().vykaz.kn[8].kn_druh_nov);
    EXPECT_EQ(v.kn[3].kn_druh_nov, a.ctx().vykaz.kn[3].kn_druh_nov + u'x');
}

TEST(StatementFile, ScrambledFileOpensWithEverySectionAndPlainFileRoundTripsByteForByte) {
    for (int16_t typ : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(typ);
        TestContext a, b;
        napln_vzorovy_vykaz(a.ctx().vykaz, typ, {40, 12, 25, 11});
        for (int16_t sifrovany : {0, 1}) {
            a.ctx().vykaz.vykaz_sifrovany = sifrovany;
            const QString cesta = a.cesta(QStringLiteral("v%1.ZQ").arg(sifrovany));
            a.nahoda.nasej(5);
            ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), cesta));
            ASSERT_EQ(otvor_vykaz(cesta, b.ctx(), *std::make_unique<Priebeh>()), VysledokOtvorenia::Nacitany);
            EXPECT_EQ(b.ctx().vykaz.vykaz_sifrovany, sifrovany);
            porovnaj(a.ctx().vykaz, b.ctx().vykaz);
            // Written again from what was read, with the same random draws.
            b.nahoda.nasej(5);
            const QString znova = b.cesta(QStringLiteral("znova.ZQ"));
            ASSERT_TRUE(zapis_vykaz_do_suboru(b.ctx(), znova));
            EXPECT_EQ(obsah(znova), obsah(cesta));
        }
        EXPECT_TRUE(b.spravy.spravy().empty()) << texty(b).join(u'\n').toStdString();
    }
}

TEST(StatementFile, ScrambledLinesRunFromLineTwoThroughTheEndOfPageStarts) {
    TestContext t;
    napln_vzorovy_vykaz(t.ctx().vykaz, 2, {2, 0, 1, 1});
    t.ctx().vykaz.vykaz_sifrovany = 1;
    t.nahoda.nasej(3);
    const QStringList r = riadky_vykazu(t.ctx(), *std::make_unique<Priebeh>());
    t.ctx().vykaz.vykaz_sifrovany = 0;
    const QStringList plain = riadky_vykazu(t.ctx(), *std::make_unique<Priebeh>());
    t.ctx().vykaz.vykaz_sifrovany = 1;
    const int vp = static_cast<int>(r.indexOf(QRegularExpression(QStringLiteral("#VP-Start\\|.*"))));
    ASSERT_GT(vp, 0);
    ASSERT_EQ(r.size(), plain.size());
    EXPECT_EQ(odsifruj_riadok(r[0]), hlavicka_vykazu(t.ctx()));
    // Option lines lose their trailing blank when scrambled.
    for (int i = 1; i < vp; ++i)
        EXPECT_EQ(odsifruj_riadok(r[i]), plain[i].endsWith(u' ') ? plain[i].chopped(1) : plain[i]) << i;
    EXPECT_EQ(plain[vp - 1], QStringLiteral("#END-Strany"));
    EXPECT_EQ(r.mid(vp), plain.mid(vp));
    EXPECT_EQ(r.last(), QStringLiteral("#StavbyXML#"));
}

TEST(StatementFile, EmptyTypeOneStatementWritesItsLayout) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    v.vykaz_typ = 1;
    v.vymaz_vykaz();
    v.vykaz_parametre = {0, 0, 0, 0, 2, 0, 0};
    v.nastav_predvolene_strany();
    Priebeh p;
    QStringList r = riadky_vykazu(t.ctx(), p);
    EXPECT_EQ(odsifruj_riadok(r[0]), QStringLiteral("1;45;0;;;;;;;;;;;;;;;"));
    const QStringList zaciatok = {QStringLiteral("#Poznamky"), QStringLiteral("#Parametre"), QStringLiteral(" 0 "),
                                  QStringLiteral(" 0 "),       QStringLiteral(" 0 "),       QStringLiteral(" 2 "),
                                  QStringLiteral(" 0 "),       QStringLiteral(" 0 "),       QStringLiteral("#Koniec"),
                                  QStringLiteral("#Tabulka GP")};
    EXPECT_EQ(r.mid(1, zaciatok.size()), zaciatok);
    // 60 empty items, the ZPMZ text, the page starts, the protocol, legends, buildings.
    const QStringList chvost = r.mid(11 + 60);
    EXPECT_EQ(chvost.mid(0, 3), (QStringList{QStringLiteral("#Tabulka GP koniec"), QStringLiteral("#Textová časť ZPMZ"),
                                             QStringLiteral("#Textová časť ZPMZ koniec")}));
    EXPECT_EQ(chvost[3], QStringLiteral("#Strany"));
    EXPECT_TRUE(chvost[4].startsWith(QStringLiteral("4+54+104+")));
    EXPECT_TRUE(chvost[5].startsWith(QStringLiteral("4+39+74+")));
    EXPECT_EQ(chvost.mid(6), (QStringList{QStringLiteral("#END-Strany"),
                                          QStringLiteral("#VP-Start|||0|0|0|0|False|||||||||||||||"),
                                          QStringLiteral("#VP-Ciel"), QStringLiteral("#Kody druhov pozemkov"),
                                          QStringLiteral("#Kody druhov pozemkov - koniec"),
                                          QStringLiteral("#Kody druhov stavieb"),
                                          QStringLiteral("#Kody druhov stavieb - koniec"), QStringLiteral("#RstavbyXML"),
                                          QStringLiteral("#RstavbyXML#"), QStringLiteral("#StavbyXML"),
                                          QStringLiteral("#StavbyXML#")}));
    // 60 GP items are 60 progress steps; no record, no step.
    EXPECT_EQ(p.hodnota(), 60);
    // Read back: no rows, no notes.
    const QString cesta = t.cesta(QStringLiteral("prazdny.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, t.ctx()));
    EXPECT_EQ(v.kn.pocet(), 0);
    EXPECT_EQ(v.pozn_zoznam.pocet(), 0);
}

// The empty rows an entry window keeps at the end of the KN and legal-state
// tables to be filled are not written; an empty row between rows with data
// is, and a legal-state row that holds only its kind counts as empty.
TEST(StatementFile, EmptyRowsAtTheEndOfATableAreNotWritten) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    napln_vzorovy_vykaz(v, 4, {4, 3, 2, 1});
    v.kn[2] = KnRiadok{};
    v.ps[2] = PsRiadok{};
    std::vector<KnRiadok> kn;
    std::vector<PsRiadok> ps;
    for (int i = 1; i <= 4; ++i) kn.push_back(v.kn[i]);
    for (int i = 1; i <= 3; ++i) ps.push_back(v.ps[i]);
    v.kn.nastav_pocet(6);
    v.ps.nastav_pocet(5);
    v.ps[4].ps_typ = ps_typ_lv_e;
    const QString cesta = t.cesta(QStringLiteral("okno.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    EXPECT_EQ(v.kn.pocet(), 6);  // the statement in memory keeps them
    TestContext druhy;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, druhy.ctx()));
    const Statement& n = druhy.ctx().vykaz;
    ASSERT_EQ(n.kn.pocet(), 4);
    ASSERT_EQ(n.ps.pocet(), 3);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(n.kn[i], kn[static_cast<size_t>(i - 1)]) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(n.ps[i], ps[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(n.diely.pocet(), 2);
}

// ---- Common tail ----------------------------------------------------------

namespace {

// A type-1 file with the given tail after "#Koniec".
// A file of the version before this program's, whose tail may lack sections.
QString s_chvostom(TestContext& t, const QStringList& chvost) {
    return subor(t, hlavicka(1, 44), telo_typ1() + chvost);
}

QStringList gp_blok(int pocet) {
    QStringList r{QStringLiteral("#Tabulka GP")};
    for (int i = 1; i <= pocet; ++i) r << QStringLiteral("polozka %1").arg(i);
    r << QStringLiteral("#Tabulka GP koniec");
    return r;
}

QString strany(int pocet, int krok = 10) {
    QString s;
    for (int i = 1; i <= pocet; ++i) s += QString::number(i * krok) + u'+';
    return s;
}

}  // namespace

TEST(StatementFileTail, DamagedSectionsAreReportedAndTheOpeningGoesOn) {
    struct Pripad {
        const char* nazov;
        QStringList chvost;
        QString text;
        QString titulok;
        Ikona ikona;
    };
    const std::vector<Pripad> pripady = {
        {"GP block of 66 lines", gp_blok(66), QStringLiteral("Načítanie tabuľky GP. Nastala chyba č. : 9 "),
         QStringLiteral("Tabuľka GP"), Ikona::Kriticka},
        {"GP end marker missing", QStringList{QStringLiteral("#Tabulka GP"), QStringLiteral("x")},
         QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje tabuľky GP neboli načítané."),
         QStringLiteral("Tarvix"), Ikona::Vykricnik},
        {"ZPMZ end marker missing", gp_blok(2) + QStringList{QStringLiteral("#Textová časť ZPMZ"), QStringLiteral("t")},
         QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje textovej časti ZPMZ neboli načítané."),
         QStringLiteral("Tarvix"), Ikona::Vykricnik},
        {"legend end before start",
         QStringList{QStringLiteral("#Kody druhov stavieb - koniec"), QStringLiteral("#Kody druhov stavieb"),
                     QStringLiteral("x")},
         QStringLiteral("Pri načítaní kódov DP vznikla chyba č.:9 !!!"), QStringLiteral("Správa"), Ikona::Kriticka},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        t.ctx().vykaz.vykaz_cesta = QStringLiteral("/stary.ZQ");
        const QString cesta = s_chvostom(t, p.chvost + QStringList{QStringLiteral("#Strany"), strany(600)});
        EXPECT_EQ(otvor_vykaz(cesta, t.ctx(), *std::make_unique<Priebeh>()), VysledokOtvorenia::NacitanyCiastocne);
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, p.text);
        EXPECT_EQ(t.spravy.spravy()[0].titulok, p.titulok);
        EXPECT_EQ(t.spravy.spravy()[0].ikona, p.ikona);
        // The sections after it were still read; the damaged file is not
        // the target of a later save.
        EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 1);
        EXPECT_EQ(t.ctx().vykaz.strana_zac_c[600], 6000);
        EXPECT_TRUE(t.ctx().vykaz.vykaz_cesta.isEmpty());
        EXPECT_FALSE(t.ctx().vykaz.vykaz_zmeneny);
    }
}

// A file of this program's version broken off anywhere in its tail (at a
// line's start, or inside the last line) is damaged: one message names what
// was not read, and the file is not the target of the next save, which asks
// for a name. The whole file, and one that lacks only the line end of its
// last line, open complete; a file of an older version without its tail
// opens without a message.
TEST(StatementFileTail, AFileOfThisVersionBrokenOffInItsTailIsDamaged) {
    TestContext zdroj;
    napln_vzorovy_vykaz(zdroj.ctx().vykaz, 3, {4, 3, 3, 2});
    const QString cely = zdroj.cesta(QStringLiteral("cely.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(zdroj.ctx(), cely));
    const QByteArray b = obsah(cely);
    const qsizetype chvost = b.indexOf("#Koniec\r\n") + 9;
    ASSERT_GT(chvost, 9);
    std::vector<qsizetype> rezy;
    for (qsizetype i = chvost; i < b.size(); i = b.indexOf('\n', i) + 1) rezy.push_back(i);
    rezy.push_back(b.size() - 3);
    const QString uvod = QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje ");
    const QString nacitanie = QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje "
                                             "legendy kódov druhov stavieb, zoznamu rušených stavieb, zoznamu "
                                             "stavieb neboli načítané.");
    // The first `dlzka` bytes of the file, opened.
    Priebeh p;
    const auto otvor_prvych = [&b, &p](TestContext& t, qsizetype dlzka) {
        const QString cesta = t.cesta(QStringLiteral("rez.ZQ"));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.left(dlzka));
        f.close();
        return otvor_vykaz(cesta, t.ctx(), p);
    };
    const QString vsetko = uvod + QStringLiteral("tabuľky GP, textovej časti ZPMZ, začiatkov strán, výpočtového "
                                                 "protokolu, legendy kódov druhov pozemkov, legendy kódov druhov "
                                                 "stavieb, zoznamu rušených stavieb, zoznamu stavieb neboli načítané.");
    bool po_legende = false;
    bool v_tabulke_gp = false;
    for (const qsizetype rez : rezy) {
        SCOPED_TRACE(rez);
        TestContext t;
        const QString cesta = t.cesta(QStringLiteral("rez.ZQ"));
        EXPECT_EQ(otvor_prvych(t, rez), VysledokOtvorenia::NacitanyCiastocne);
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_TRUE(t.spravy.spravy()[0].text.startsWith(uvod)) << t.spravy.spravy()[0].text.toStdString();
        EXPECT_TRUE(t.spravy.spravy()[0].text.endsWith(QStringLiteral(" neboli načítané.")));
        // Cut right after the use-code legend: the sections after it are named.
        if (b.left(rez).endsWith("#Kody druhov pozemkov - koniec\r\n")) {
            po_legende = true;
            EXPECT_EQ(t.spravy.spravy()[0].text, nacitanie);
        }
        // Cut inside the GP table: it and every section after it are named.
        if (b.left(rez).contains("#Tabulka GP\r\n") && !b.left(rez).contains("#Tabulka GP koniec\r\n")) {
            v_tabulke_gp = true;
            EXPECT_EQ(t.spravy.spravy()[0].text, vsetko);
        }
        EXPECT_TRUE(t.ctx().vykaz.vykaz_cesta.isEmpty());
        int s_dialogom = 0;
        QString text1 = cesta;
        EXPECT_EQ(uloz_subor(t.ctx(), p, s_dialogom, text1), VysledokUlozenia::Zruseny);
        EXPECT_EQ(t.dialogy.poziadavky().size(), 1u);
        EXPECT_EQ(obsah(cesta), b.left(rez));
    }
    EXPECT_TRUE(po_legende);
    EXPECT_TRUE(v_tabulke_gp);

    for (const qsizetype koniec : {b.size(), b.size() - 2}) {
        TestContext t;
        EXPECT_EQ(otvor_prvych(t, koniec), VysledokOtvorenia::Nacitany) << koniec;
        EXPECT_TRUE(t.spravy.spravy().empty());
        porovnaj(zdroj.ctx().vykaz, t.ctx().vykaz);
    }

    TestContext t;
    EXPECT_EQ(otvor_vykaz(subor(t, hlavicka(1, 44), telo_typ1()), t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(StatementFileTail, GpItemsAndZpmzText) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    // 66 lines: items 1 to 65 are kept.
    ASSERT_FALSE(nacitaj_vykaz_zo_suboru(s_chvostom(t, gp_blok(66)), t.ctx()));
    EXPECT_EQ(v.gp_tabulka[65], QStringLiteral("polozka 65"));
    // 61 lines fill items 1 to 61; the writer keeps items 1 to 60.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        s_chvostom(t, gp_blok(61) + QStringList{QStringLiteral("#Textová časť ZPMZ"), QStringLiteral("a"), QString(),
                                                QStringLiteral("c"), QStringLiteral("#Textová časť ZPMZ koniec")}),
        t.ctx()));
    EXPECT_EQ(v.gp_tabulka[61], QStringLiteral("polozka 61"));
    EXPECT_EQ(v.zpmz_riadky, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
    const QStringList r = riadky_vykazu(t.ctx(), *std::make_unique<Priebeh>());
    EXPECT_EQ(r[r.indexOf(QStringLiteral("#Tabulka GP")) + 61], QStringLiteral("#Tabulka GP koniec"));
    // Without "#Tabulka GP" nothing is read, the ZPMZ text neither.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        s_chvostom(t, {QStringLiteral("#Textová časť ZPMZ"), QStringLiteral("a"), QStringLiteral("#Textová časť ZPMZ koniec")}),
        t.ctx()));
    EXPECT_TRUE(v.gp_tabulka[1].isEmpty());
    EXPECT_TRUE(v.zpmz_riadky.isEmpty());
}

TEST(StatementFileTail, PageStartsRestoreEveryEntryOrTakeTheirDefaults) {
    struct Pripad {
        const char* nazov;
        QStringList chvost;
        int16_t c1, c600, e1, e800;
    };
    const std::vector<Pripad> pripady = {
        {"all values", {QStringLiteral("#Strany"), strany(600), strany(800, 3)}, 10, 6000, 3, 2400},
        {"599 form-C values", {QStringLiteral("#Strany"), strany(599), strany(800, 3)}, 4, 4 + 599 * 50, 3, 2400},
        {"801 form-E values", {QStringLiteral("#Strany"), strany(600), strany(801, 3)}, 10, 6000, 4, 4 + 799 * 35},
        {"no second line", {QStringLiteral("#Strany"), strany(600)}, 10, 6000, 4, 4 + 799 * 35},
        {"no section", {}, 4, 4 + 599 * 50, 4, 4 + 799 * 35},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        Statement& v = t.ctx().vykaz;
        v.strana_zac_c.fill(1);
        v.strana_zac_e.fill(1);
        ASSERT_TRUE(nacitaj_vykaz_zo_suboru(s_chvostom(t, p.chvost), t.ctx()));
        EXPECT_EQ(v.strana_zac_c[1], p.c1);
        EXPECT_EQ(v.strana_zac_c[2], p.c1 == 10 ? 20 : 54);
        EXPECT_EQ(v.strana_zac_c[600], p.c600);
        EXPECT_EQ(v.strana_zac_e[1], p.e1);
        EXPECT_EQ(v.strana_zac_e[800], p.e800);
    }
    // A value beyond 16 bits fails the opening with the general report.
    TestContext t;
    QString c = strany(600);
    c.replace(QStringLiteral("6000+"), QStringLiteral("40000+"));
    EXPECT_FALSE(nacitaj_vykaz_zo_suboru(s_chvostom(t, {QStringLiteral("#Strany"), c}), t.ctx()));
    EXPECT_EQ(texty(t), QStringList{QStringLiteral("Nastala chyba č. : 6.")});
}

TEST(StatementFileTail, CalculationProtocol) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    const QString zac = QStringLiteral("#VP-Start|12/2026|3.4.2026|2|3|5|2026|True|Ing. A|77|||||||||||||");
    // Without "#VP-Ciel" every later K, P, D or M line is taken; others are skipped.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        s_chvostom(t, {zac, QStringLiteral("K|1|2"), QStringLiteral("X|skip"), QStringLiteral("P|3|||"),
                       QStringLiteral("#Kody druhov pozemkov"), QStringLiteral("M|9"), QStringLiteral("D|4")}),
        t.ctx()));
    EXPECT_EQ(v.vp_cislo_gp, QStringLiteral("12/2026"));
    EXPECT_EQ(v.vp_rok, 2026);
    EXPECT_TRUE(v.vp_priznak);
    EXPECT_EQ(v.vp_cislo_zpmz, QStringLiteral("77"));
    EXPECT_EQ(v.vp_riadky_kn.pocet(), 1);
    EXPECT_EQ(v.vp_riadky_ps[1], QStringLiteral("P|3|||"));
    EXPECT_EQ(v.vp_mapove_listy[1], QStringLiteral("M|9"));
    EXPECT_EQ(v.vp_riadky_diely[1], QStringLiteral("D|4"));
    // A line gains "|||" once: a second save writes it the same.
    QStringList r = riadky_vykazu(t.ctx(), *std::make_unique<Priebeh>());
    EXPECT_TRUE(r.contains(QStringLiteral("K|1|2|||")));
    EXPECT_TRUE(r.contains(QStringLiteral("P|3|||")));
    EXPECT_EQ(r[r.indexOf(QRegularExpression(QStringLiteral("#VP-Start.*")))], zac);
    // A start line of nine fields fails the opening.
    EXPECT_FALSE(nacitaj_vykaz_zo_suboru(s_chvostom(t, {QStringLiteral("#VP-Start|1|2|3|4|5|6|True|8"), QStringLiteral("#VP-Ciel")}), t.ctx()));
    EXPECT_EQ(texty(t).last(), QStringLiteral("Nastala chyba č. : 9."));
}

TEST(StatementFileTail, LegendsAndBuildingLists) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        s_chvostom(t, {QStringLiteral("#Kody druhov pozemkov"), QStringLiteral("#Kody druhov pozemkov - koniec"),
                       QStringLiteral("#Kody druhov stavieb"), QStringLiteral("s1"), QStringLiteral("s2"),
                       QStringLiteral("#Kody druhov stavieb - koniec"), QStringLiteral("#RstavbyXML"),
                       QStringLiteral("#RstavbyXML#"), QStringLiteral("#StavbyXML"), QStringLiteral("1|2|3|4|5"),
                       QStringLiteral("#StavbyXML#")}),
        t.ctx()));
    EXPECT_EQ(v.kod_legenda_dp.pocet(), 0);
    EXPECT_EQ(v.kod_legenda_stavby.pocet(), 2);
    EXPECT_EQ(v.kod_legenda_stavby[2], QStringLiteral("s2"));
    EXPECT_EQ(v.stavba_rusene.pocet(), 0);
    EXPECT_EQ(v.stavba_najdene.pocet(), 1);

    // Types 6 and 7 do not read the building lists.
    QStringList telo = {QStringLiteral("#Poznamky"), QStringLiteral("#PStav"), QStringLiteral("#Diely"),
                        QStringLiteral("#Parametre"), QStringLiteral("#Koniec"), QStringLiteral("#StavbyXML"),
                        QStringLiteral("1|2|3|4|5"), QStringLiteral("#StavbyXML#")};
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, hlavicka(6), telo), t.ctx()));
    EXPECT_EQ(v.stavba_najdene.pocet(), 0);
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, hlavicka(5), QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely")} + telo.mid(3)), t.ctx()));
    EXPECT_EQ(v.stavba_najdene.pocet(), 1);

    // 201 found buildings do not fit: the opening fails.
    QStringList mnoho{QStringLiteral("#StavbyXML")};
    for (int i = 0; i < 201; ++i) mnoho << QStringLiteral("b");
    mnoho << QStringLiteral("#StavbyXML#");
    EXPECT_FALSE(nacitaj_vykaz_zo_suboru(s_chvostom(t, mnoho), t.ctx()));
    EXPECT_EQ(texty(t).last(), QStringLiteral("Nastala chyba č. : 9."));
    EXPECT_LE(v.stavba_najdene.pocet(), v.stavba_najdene.kapacita());
}

// ---- Writers' failures -------------------------------------------------------

TEST(StatementFileWriting, FailuresAreReportedByTheTypeAndTheOldFileStays) {
    // The target: a folder or a pipe in the file's place (access error 75), or
    // a path whose folder is missing (76). Neither is replaced.
    enum Ciel { Priecinok, Rura, ChybaPriecinok };
    struct Pripad {
        int16_t typ;
        Ciel ciel;
        QString text;
        QString titulok;
    };
    const QString windows = QStringLiteral(
        "Operačný systém hlási nasledujúcu chybu :  ''  Chyba v prístupe k súboru ! '' . \r\nSúbor používa iný program, "
        "alebo je určený iba na čítanie. ");
    const std::vector<Pripad> pripady = {
        {1, Priecinok, windows, QStringLiteral("Windows ERROR")},
        {3, Priecinok, windows, QStringLiteral("Windows ERROR")},
        {2, Priecinok, QStringLiteral("Súbor nemožno uložiť na zvolený disk !"), QStringLiteral("Správa")},
        {4, Priecinok, QStringLiteral("Súbor nemožno uložiť na zvolený disk !"), QStringLiteral("Správa")},
        {1, Rura, windows, QStringLiteral("Windows ERROR")},
        {2, Rura, QStringLiteral("Súbor nemožno uložiť na zvolený disk !"), QStringLiteral("Správa")},
        {1, ChybaPriecinok, QStringLiteral("Nastala chyba č. :  76."), QStringLiteral("Správa")},
        {5, ChybaPriecinok, QStringLiteral("V systéme Windows nastala chyba č. :  76."), QStringLiteral("Správa")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.toStdString() + " type " + std::to_string(p.typ));
        TestContext t;
        napln_vzorovy_vykaz(t.ctx().vykaz, p.typ, {3, 1, 1, 1});
        QString cesta = t.cesta(QStringLiteral("ciel.ZQ"));
        if (p.ciel == Priecinok) {
            QDir().mkpath(cesta);
        } else if (p.ciel == Rura) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(cesta).constData(), 0644), 0);
        } else {
            cesta = t.cesta(QStringLiteral("nie/je/ciel.ZQ"));
        }
        EXPECT_FALSE(zapis_vykaz_do_suboru(t.ctx(), cesta));
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, p.text);
        EXPECT_EQ(t.spravy.spravy()[0].titulok, p.titulok);
        EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        struct stat st {};
        if (p.ciel == Priecinok) {
            EXPECT_TRUE(QFileInfo(cesta).isDir());
        }
        if (p.ciel == Rura) {
            EXPECT_TRUE(::stat(QFile::encodeName(cesta).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    // A write that fails midway leaves the old file as it was.
    class PadajuciPriebeh : public Priebeh {
    public:
        void pridaj(int n) override {
            Priebeh::pridaj(n);
            if (hodnota() == 10) throw rt::RuntimeError(rt::kChybaCestaSubor);
        }
    };
    for (int16_t typ : {1, 4}) {
        TestContext t;
        napln_vzorovy_vykaz(t.ctx().vykaz, 1, {2, 0, 0, 1});
        const QString cesta = t.cesta(QStringLiteral("stary.ZQ"));
        ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
        const QByteArray stary = obsah(cesta);
        napln_vzorovy_vykaz(t.ctx().vykaz, typ, {30, 5, 5, 5});
        PadajuciPriebeh p;
        EXPECT_FALSE(zapis_vykaz_do_suboru(t.ctx(), cesta, &p));
        EXPECT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(obsah(cesta), stary);
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("stary.ZQ")});
    }
    // An unknown type is refused and the file stays.
    TestContext t;
    const QString cesta = subor(t, hlavicka(1), telo_typ1());
    const QByteArray pred = obsah(cesta);
    t.ctx().vykaz.vykaz_typ = 9;
    EXPECT_FALSE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    EXPECT_EQ(texty(t), QStringList{QStringLiteral("Neznámy typ výkazu výmer.")});
    EXPECT_EQ(obsah(cesta), pred);
}

// ---- The opening procedure -------------------------------------------------------

namespace {
class ZaznamPriebehu : public Priebeh {
public:
    void zobraz(const QString& titulok, const QString& nadpis, const QString& cesta, bool ukladanie) override {
        zaznam << titulok << nadpis << cesta << (ukladanie ? QStringLiteral("uklada") : QStringLiteral("nacitava"));
    }
    void skry() override { zaznam << QStringLiteral("skry"); }
    QStringList zaznam;
};
}  // namespace

TEST(StatementFileOpening, DialogCancelChangesNothingAndAChosenFileIsOpened) {
    TestContext t;
    nejaky_vykaz(t);
    t.ctx().nastavenia.nast_pracadresar = t.dir.path();
    ZaznamPriebehu p;
    EXPECT_EQ(nacitaj_subor(t.ctx(), p), VysledokOtvorenia::Zruseny);
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 5);
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, QStringLiteral("/stary/subor.ZQ"));
    EXPECT_TRUE(p.zaznam.isEmpty());
    ASSERT_EQ(t.dialogy.poziadavky().size(), 1u);
    EXPECT_EQ(t.dialogy.poziadavky()[0].subor.priecinok, t.dir.path());
    EXPECT_EQ(t.dialogy.poziadavky()[0].subor.filter, QStringLiteral("Súbor Výkazu výmer (*.ZQ)|*.ZQ|"));

    const QString cesta = subor(t, hlavicka(1), telo_typ1());
    t.dialogy.odpovedz(QVariant(cesta));
    EXPECT_EQ(nacitaj_subor(t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(p.zaznam, (QStringList{QStringLiteral("Načítanie súboru"), QStringLiteral("Načítavam súbor :"), cesta,
                                     QStringLiteral("nacitava"), QStringLiteral("skry")}));
    EXPECT_EQ(p.maximum(), 11 + 2);
    EXPECT_EQ(p.hodnota(), 0);
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 1);
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, cesta);
    EXPECT_EQ(t.ctx().vykaz.vykaz_pocet_riadkov(), 11);
    EXPECT_TRUE(t.ctx().vykaz.vykaz_riadky[1].isEmpty());
}

namespace {

// A statement with three names (two in one folder, one in a folder of its
// own) whose save in place was broken off: the save of `novy` fails the
// `kolky`-th write in place with `chyba` (a full disk, reported through
// the save's messages), or with 0 is killed before it in a child process.
struct PrerusenyVykaz {
    TestContext zdroj;
    QString cesta, druhe, tretie;
    QByteArray stary;
    PrerusenyVykaz(const VelkostVykazu& n, int kolky, int chyba = 0, int16_t typ = 3) {
        napln_vzorovy_vykaz(zdroj.ctx().vykaz, typ, n);
        cesta = zdroj.cesta(QStringLiteral("s.ZQ"));
        druhe = zdroj.cesta(QStringLiteral("druhe.ZQ"));
        QDir(zdroj.dir.path()).mkdir(QStringLiteral("ine"));
        tretie = zdroj.cesta(QStringLiteral("ine/tretie.ZQ"));
        EXPECT_TRUE(zapis_vykaz_do_suboru(zdroj.ctx(), cesta));
        stary = obsah(cesta);
        EXPECT_EQ(::link(QFile::encodeName(cesta).constData(), QFile::encodeName(druhe).constData()), 0);
        EXPECT_EQ(::link(QFile::encodeName(cesta).constData(), QFile::encodeName(tretie).constData()), 0);
        zdroj.ctx().vykaz.kn[1].kn_lv = QStringLiteral("987");
        const auto uloz = [&] {
            int volani = 0;
            subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
                if (k != subory::KrokUlozenia::ZapisNaMieste || ++volani != kolky) return 0;
                if (chyba == 0) ::_exit(0);
                return chyba;
            });
            return zapis_vykaz_do_suboru(zdroj.ctx(), cesta);
        };
        if (chyba != 0) {
            uloz();
            return;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            uloz();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

// Another user's statement, saved completely.
struct InyVykaz {
    TestContext iny;
    QString cesta;
    InyVykaz() {
        napln_vzorovy_vykaz(iny.ctx().vykaz, 3, {1400, 3, 3, 2});
        iny.ctx().vykaz.kn[1].kn_lv = QStringLiteral("555");
        cesta = iny.cesta(QStringLiteral("jeho.ZQ"));
        EXPECT_TRUE(zapis_vykaz_do_suboru(iny.ctx(), cesta));
    }
};

// What No to a question about a copy keeps, and until when (a copy without
// a record, `bez_zaznamu`, is never removed by the program itself).
QString nie_ponecha(const QString& kopia, bool bez_zaznamu = false) {
    return QStringLiteral("\r\n(Nie: súbor sa načíta, ako je, a kópia zostane uložená v súbore ") + kopia +
           (bez_zaznamu ? QStringLiteral(" ; program ju sám neodstráni.)")
                        : QStringLiteral(" , kým sa súbor znova celý neuloží.)"));
}

QString otazka_prerusenia(const QString& cesta, const QString& kopia) {
    return QStringLiteral("Posledné uloženie súboru ") + cesta +
           QStringLiteral(" bolo prerušené. Jeho úplná kópia zostala uložená v súbore ") + kopia +
           QStringLiteral(" . Obnoviť súbor z tejto kópie ?") + nie_ponecha(kopia);
}

QString cas_textom(const QDateTime& cas, bool presne) {
    return cas.toString(presne ? QStringLiteral("dd.MM.yyyy HH:mm:ss,zzz") : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The question about a copy of a file whose content changed after it
// (`zmeneny`), or that cannot be judged (a copy without a record unless
// `so_zaznamom`).
QString otazka_zmeneneho(const QString& cesta, const QString& kopia, bool zmeneny, bool so_zaznamom = false) {
    const QDateTime k = QFileInfo(kopia).lastModified();
    const QDateTime f = QFileInfo(cesta).lastModified();
    const bool presne = cas_textom(k, false) == cas_textom(f, false);
    return QStringLiteral("Uloženie súboru ") + cesta + QStringLiteral(" bolo prerušené a jeho úplná kópia z ") +
           cas_textom(k, presne) + QStringLiteral(" zostala v súbore ") + kopia + QStringLiteral(" . ") +
           (zmeneny ? QStringLiteral("Obsah súboru bol potom zmenený (súbor bol naposledy zapísaný ") +
                          cas_textom(f, presne) + QStringLiteral("), súbor môže byť novší ako kópia.")
                    : QStringLiteral("Či bol súbor potom zmenený, sa nedá zistiť (súbor bol naposledy zapísaný ") +
                          cas_textom(f, presne) + QStringLiteral(").")) +
           QStringLiteral(" Nahradiť súbor touto kópiou ?") + nie_ponecha(kopia, !zmeneny && !so_zaznamom);
}

}  // namespace

// A statement whose save in place was killed: the next opening, by any of
// its names (in its folder or another), offers the complete copy the save
// left. Taken back, every name holds the whole statement and it opens
// complete; refused, the damaged file is read as it stands and the copy
// stays.
TEST(StatementFileOpen, ACopyLeftByASaveKilledInPlaceIsOfferedBackUnderEveryName) {
    for (const Odpoved odpoved : {Odpoved::Yes, Odpoved::No}) {
        for (const int ktore : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(odpoved)) + " " + std::to_string(ktore));
            // Killed after the first piece was written over the file.
            PrerusenyVykaz s({4, 3, 3, 2}, 5);
            const QString otvorene = ktore == 0 ? s.cesta : ktore == 1 ? s.druhe : s.tretie;
            const QByteArray poskodeny = obsah(s.cesta);
            ASSERT_NE(poskodeny, s.stary);
            const QString kopia = subory::uplna_kopia(s.cesta);
            ASSERT_FALSE(kopia.isEmpty());
            const QByteArray novy = obsah(kopia);

            TestContext t;
            t.spravy.odpovedz(odpoved);
            Priebeh p;
            const VysledokOtvorenia v = otvor_vykaz(otvorene, t.ctx(), p);
            ASSERT_GE(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0].text, otazka_prerusenia(otvorene, kopia));
            EXPECT_EQ(t.spravy.spravy()[0].tlacidla, Tlacidla::YesNo);
            if (odpoved == Odpoved::Yes) {
                EXPECT_EQ(v, VysledokOtvorenia::Nacitany);
                EXPECT_EQ(t.spravy.spravy().size(), 1u);
                EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
                for (const QString& meno : {s.cesta, s.druhe, s.tretie}) EXPECT_EQ(obsah(meno), novy);
                struct stat a {}, b {};
                ::stat(QFile::encodeName(s.cesta).constData(), &a);
                ::stat(QFile::encodeName(s.tretie).constData(), &b);
                EXPECT_EQ(a.st_ino, b.st_ino);
                EXPECT_FALSE(QFileInfo::exists(kopia));
            } else {
                EXPECT_EQ(obsah(s.cesta), poskodeny);
                EXPECT_TRUE(QFileInfo::exists(kopia));
            }
        }
    }
}

// A full disk half way through a save in place: the save says that the file
// is incomplete now, where its complete copy is, and that the next opening
// offers it; that opening, by another name, offers it and puts it back.
TEST(StatementFileWriting, ASaveBrokenOffInPlaceSaysTheFileIsIncompleteAndWhereItsCopyIs) {
    for (const int16_t typ : {3, 4}) {
        SCOPED_TRACE(typ);
        PrerusenyVykaz s({1500, 3, 3, 2}, 5, ENOSPC, typ);
        const QString kopia = subory::uplna_kopia(s.druhe);
        ASSERT_FALSE(kopia.isEmpty());
        EXPECT_EQ(s.zdroj.spravy.texty(),
                  QStringList{QStringLiteral("Uloženie súboru ") + s.cesta +
                              QStringLiteral(" bolo prerušené (chyba č. 61: disk je plný). Súbor je teraz neúplný. "
                                             "Jeho úplná kópia zostala uložená v súbore ") +
                              kopia +
                              QStringLiteral(" . Pri najbližšom otvorení súboru bude ponúknuté jeho obnovenie z tejto "
                                             "kópie.")});
        EXPECT_EQ(s.zdroj.spravy.spravy()[0].ikona, Ikona::Kriticka);
        ASSERT_NE(obsah(s.cesta), obsah(kopia));

        TestContext t;
        t.spravy.odpovedz(Odpoved::Yes);
        Priebeh p;
        EXPECT_EQ(otvor_vykaz(s.tretie, t.ctx(), p), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(t.spravy.texty(), QStringList{otazka_prerusenia(s.tretie, kopia)});
        EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
        EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 1500);
        EXPECT_FALSE(QFileInfo::exists(kopia));
    }
}

// Putting the copy back fails (a full disk while it is written over the
// file): the opening says so, naming the file, the copy and the reason,
// reads nothing of the damaged file, and keeps the copy, which the next
// opening offers again and puts back.
TEST(StatementFileOpen, ARestoreThatFailsIsSaidKeepsTheCopyAndReadsNothing) {
    PrerusenyVykaz s({1500, 3, 3, 2}, 5);
    const QString kopia = subory::uplna_kopia(s.cesta);
    ASSERT_FALSE(kopia.isEmpty());
    const QByteArray poskodeny = obsah(s.cesta);
    TestContext t;
    nejaky_vykaz(t);
    t.spravy.odpovedz(Odpoved::Yes);
    Priebeh p;
    {
        int volani = 0;
        subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
            return k == subory::KrokUlozenia::ZapisNaMieste && ++volani == 5 ? ENOSPC : 0;
        });
        EXPECT_EQ(otvor_vykaz(s.druhe, t.ctx(), p), VysledokOtvorenia::Chyba);
    }
    EXPECT_EQ(t.spravy.texty(),
              (QStringList{otazka_prerusenia(s.druhe, kopia),
                           QStringLiteral("Súbor ") + s.druhe + QStringLiteral(" sa nepodarilo obnoviť z kópie ") + kopia +
                               QStringLiteral(" (chyba č. 61: disk je plný). Kópia zostala uložená; súbor nebol "
                                              "načítaný.")}));
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[1].ikona, Ikona::Kriticka);
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 0);
    EXPECT_TRUE(t.ctx().vykaz.vykaz_cesta.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(kopia));
    EXPECT_NE(obsah(s.cesta), obsah(kopia));

    t.spravy.vymaz();
    t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_EQ(otvor_vykaz(s.cesta, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(t.spravy.texty(), QStringList{otazka_prerusenia(s.cesta, kopia)});
    EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
    EXPECT_FALSE(QFileInfo::exists(kopia));
    EXPECT_NE(obsah(s.tretie), poskodeny);
}

// A file whose content was changed after the copy was made (another user's
// save, a backup copied over it) is not offered as an interrupted save:
// the question says that the file was changed after the copy, with both
// times, No first; No reads the file as it is and keeps the copy, which the
// next opening offers again.
TEST(StatementFileOpen, AFileSavedCompletelyAfterTheCopyIsAskedAboutWithBothTimesNoFirst) {
    for (const bool zo_zalohy : {false, true}) {
        SCOPED_TRACE(zo_zalohy);
        PrerusenyVykaz s({1500, 3, 3, 2}, 5);
        const QString kopia = subory::uplna_kopia(s.cesta);
        ASSERT_FALSE(kopia.isEmpty());
        const InyVykaz jeho;
        {
            // Written over as a program that knows nothing of the copy does.
            QFile f(s.druhe);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(zo_zalohy ? s.stary : obsah(jeho.cesta));
        }
        for (int kolo = 0; kolo < 2; ++kolo) {
            TestContext t;
            Priebeh p;
            EXPECT_EQ(otvor_vykaz(s.tretie, t.ctx(), p), VysledokOtvorenia::Nacitany);
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            const Sprava& otazka = t.spravy.spravy()[0];
            EXPECT_EQ(otazka.text, otazka_zmeneneho(s.tretie, kopia, true));
            EXPECT_EQ(otazka.tlacidla, Tlacidla::YesNo);
            EXPECT_EQ(otazka.predvolene, 1);
            EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, zo_zalohy ? QStringLiteral("1001") : QStringLiteral("555"));
            EXPECT_TRUE(QFileInfo::exists(kopia));
        }
        // The next complete save of the file is what removes the copy.
        TestContext t;
        Priebeh p;
        ASSERT_EQ(otvor_vykaz(s.cesta, t.ctx(), p), VysledokOtvorenia::Nacitany);
        ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), s.cesta));
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.cesta).has_value());
    }
}

// The default answer never loses the last complete save: a file only
// touched, its mode changed or moved after a broken-off save is offered
// its copy with Yes first, which puts it back under every name; a copy
// without a record is asked about with No first, and No keeps it for the
// next opening, which asks again.
TEST(StatementFileOpen, TheDefaultAnswerKeepsTheLastCompleteSave) {
    const struct {
        const char* ako;
        std::function<void(PrerusenyVykaz&)> zmen;
        bool obnovi;
    } pripady[] = {
        {"touched",
         [](PrerusenyVykaz& s) {
             struct timespec t[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
             ::utimensat(AT_FDCWD, QFile::encodeName(s.cesta).constData(), t, 0);
         },
         true},
        {"mode changed", [](PrerusenyVykaz& s) { ::chmod(QFile::encodeName(s.cesta).constData(), 0640); }, true},
        {"moved to another folder",
         [](PrerusenyVykaz& s) {
             const QString nove = s.zdroj.cesta(QStringLiteral("ine/presunuty.ZQ"));
             ASSERT_EQ(::rename(QFile::encodeName(s.cesta).constData(), QFile::encodeName(nove).constData()), 0);
             s.cesta = nove;
         },
         true},
        {"its record lost",
         [](PrerusenyVykaz&) {
             QDir z(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
             for (const QString& m : z.entryList(QDir::Files)) z.remove(m);
         },
         false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PrerusenyVykaz s({1500, 3, 3, 2}, 5);
        const QString kopia = subory::uplna_kopia(s.cesta);
        ASSERT_FALSE(kopia.isEmpty());
        const QByteArray novy = obsah(kopia);
        const QByteArray poskodeny = obsah(s.cesta);
        // Long after the save was broken off.
        QDir z(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
        for (const QString& m : z.entryList(QDir::Files)) {
            const qint64 cas = QFileInfo(z.filePath(m)).lastModified().toSecsSinceEpoch() - 10;
            struct timespec t[2] = {{cas, 0}, {cas, 0}};
            ::utimensat(AT_FDCWD, QFile::encodeName(z.filePath(m)).constData(), t, 0);
        }
        c.zmen(s);
        for (int kolo = 0; kolo < (c.obnovi ? 1 : 2); ++kolo) {
            TestContext t;
            Priebeh p;
            const VysledokOtvorenia v = otvor_vykaz(s.cesta, t.ctx(), p);
            ASSERT_GE(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0].text,
                      c.obnovi ? otazka_prerusenia(s.cesta, kopia) : otazka_zmeneneho(s.cesta, kopia, false));
            EXPECT_EQ(t.spravy.spravy()[0].predvolene, c.obnovi ? 0 : 1);
            if (c.obnovi) {
                EXPECT_EQ(v, VysledokOtvorenia::Nacitany);
                EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
                for (const QString& meno : {s.cesta, s.druhe, s.tretie}) EXPECT_EQ(obsah(meno), novy);
                EXPECT_FALSE(QFileInfo::exists(kopia));
            } else {
                // The damaged file is read as it stands (and said to be so).
                EXPECT_EQ(obsah(s.cesta), poskodeny);
                EXPECT_EQ(obsah(kopia), novy);
            }
        }
    }
}

// An opening while a save of the file holds its lock waits as long as a
// save does, then says that the file is being saved and reads nothing.
TEST(StatementFileOpen, AFileBeingSavedIsNotRead) {
    TestContext zdroj;
    napln_vzorovy_vykaz(zdroj.ctx().vykaz, 3, {5, 3, 3, 2});
    const QString cesta = zdroj.cesta(QStringLiteral("s.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(zdroj.ctx(), cesta));
    const int drzi = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(drzi, LOCK_EX), 0);
    TestContext t;
    nejaky_vykaz(t);
    Priebeh p;
    EXPECT_EQ(otvor_vykaz(cesta, t.ctx(), p), VysledokOtvorenia::Chyba);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Súbor ") + cesta +
                                            QStringLiteral(" práve ukladá iný program. Súbor nebol načítaný; otvorte "
                                                           "ho znova, keď sa uloženie skončí.")});
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 0);
    EXPECT_TRUE(t.ctx().vykaz.vykaz_cesta.isEmpty());
    ::close(drzi);
    t.spravy.vymaz();
    EXPECT_EQ(otvor_vykaz(cesta, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_TRUE(t.spravy.texty().isEmpty());
}

// A complete save made while the question is open: another user's is not
// written over by the older copy (the file is asked about again, as changed
// after the copy, and No keeps both), and the user's own, which removed the
// copy, is read without a word of a failure.
TEST(StatementFileOpen, ASaveMadeWhileTheQuestionIsOpenIsNeverWrittenOver) {
    for (const bool vlastne : {false, true}) {
        SCOPED_TRACE(vlastne);
        PrerusenyVykaz s({1500, 3, 3, 2}, 5);
        const QString kopia = subory::uplna_kopia(s.cesta);
        ASSERT_FALSE(kopia.isEmpty());
        InyVykaz jeho;
        TestContext t;
        t.spravy.odpovedz(Odpoved::Yes);
        int otazok = 0;
        t.spravy.pri_sprave = [&](const Sprava&) {
            if (++otazok != 1) return;
            if (vlastne) {
                EXPECT_TRUE(zapis_vykaz_do_suboru(jeho.iny.ctx(), s.druhe));
            } else {
                QFile f(s.druhe);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(obsah(jeho.cesta));
            }
        };
        Priebeh p;
        EXPECT_EQ(otvor_vykaz(s.tretie, t.ctx(), p), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("555"));
        if (vlastne) {
            EXPECT_EQ(t.spravy.texty(), QStringList{otazka_prerusenia(s.tretie, kopia)});
            EXPECT_FALSE(QFileInfo::exists(kopia));
        } else {
            ASSERT_EQ(t.spravy.spravy().size(), 2u);
            EXPECT_EQ(t.spravy.spravy()[1].text, otazka_zmeneneho(s.tretie, kopia, true));
            EXPECT_TRUE(QFileInfo::exists(kopia));
        }
    }
}

// A copy put back that cannot then be removed: the opening reads the file
// and says where the copy stayed.
TEST(StatementFileOpen, ACopyThatCannotBeRemovedAfterTheRestoreIsSaid) {
    PrerusenyVykaz s({1500, 3, 3, 2}, 5);
    const QString kopia = subory::uplna_kopia(s.cesta);
    ASSERT_FALSE(kopia.isEmpty());
    TestContext t;
    Priebeh p;
    {
        subory::SkuskaKrokov skuska(
            [](subory::KrokUlozenia k, const QString&) { return k == subory::KrokUlozenia::OdstranenieKopie ? EACCES : 0; });
        EXPECT_EQ(otvor_vykaz(s.druhe, t.ctx(), p), VysledokOtvorenia::Nacitany);
    }
    EXPECT_EQ(t.spravy.texty(),
              (QStringList{otazka_prerusenia(s.druhe, kopia),
                           QStringLiteral("Súbor ") + s.druhe + QStringLiteral(" bol obnovený z kópie ") + kopia +
                               QStringLiteral(" . Kópiu sa však nepodarilo odstrániť, zostala uložená v súbore ") +
                               kopia + QStringLiteral(" .")}));
    EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
    EXPECT_EQ(obsah(s.cesta), obsah(kopia));
    // The file holds it: the next opening removes it without a word.
    t.spravy.vymaz();
    EXPECT_EQ(otvor_vykaz(s.cesta, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_TRUE(t.spravy.texty().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(kopia));
}

// The statement's disk back under another device number, on a file system
// that keeps no birth time: its copy is offered with Yes first (every byte
// proves the broken-off write), as one no save removes, and put back by the
// default answer; the copy stays, as the opening says, since a twin of the
// disk could hold the same marks, and the next opening says nothing.
TEST(StatementFileOpen, ACopyThatMayBeATwinsStaysAfterTheRestoreAndIsSaid) {
    PrerusenyVykaz s({1500, 3, 3, 2}, 5);
    const QString kopia = subory::uplna_kopia(s.cesta);
    ASSERT_FALSE(kopia.isEmpty());
    const subory::SkuskaZnakov znaky([](subory::ZnakySuboru& z) {
        z.zariadenie += 7;
        z.zrodenie[0] = 0;
        z.zrodenie[1] = 0;
    });
    TestContext t;
    Priebeh p;
    EXPECT_EQ(otvor_vykaz(s.druhe, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(t.spravy.texty(),
              (QStringList{QStringLiteral("Posledné uloženie súboru ") + s.druhe +
                               QStringLiteral(" bolo prerušené. Jeho úplná kópia zostala uložená v súbore ") + kopia +
                               QStringLiteral(" . Obnoviť súbor z tejto kópie ?") + nie_ponecha(kopia, true),
                           QStringLiteral("Súbor ") + s.druhe + QStringLiteral(" bol obnovený z kópie ") + kopia +
                               QStringLiteral(" . Kópia zostala uložená: nedá sa isto zistiť, či patrí len tomuto "
                                              "súboru (môže patriť aj súboru na disku, z ktorého bol tento disk "
                                              "skopírovaný); program ju sám neodstráni.")}));
    EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
    EXPECT_EQ(obsah(s.cesta), obsah(kopia));
    t.spravy.vymaz();
    EXPECT_EQ(otvor_vykaz(s.cesta, t.ctx(), p), VysledokOtvorenia::Nacitany);
    EXPECT_TRUE(t.spravy.texty().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(kopia));
}

// "Nie" to the question about a copy, and the damaged file then cannot be
// read: one box says so, and where the copy stays for the next opening,
// which offers it again.
TEST(StatementFileOpen, ADamagedFileKeptByNoThatCannotBeReadSaysWhereItsCopyStays) {
    // Killed after the first piece, which leaves this statement unreadable.
    PrerusenyVykaz s({1500, 3, 3, 2}, 5);
    const QString kopia = subory::uplna_kopia(s.cesta);
    ASSERT_FALSE(kopia.isEmpty());
    const QByteArray poskodeny = obsah(s.cesta);
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        TestContext t;
        t.spravy.odpovedz(Odpoved::No);
        Priebeh p;
        EXPECT_EQ(otvor_vykaz(s.druhe, t.ctx(), p), VysledokOtvorenia::Chyba);
        EXPECT_EQ(t.spravy.texty(),
                  (QStringList{otazka_prerusenia(s.druhe, kopia),
                               QStringLiteral("Súbor ") + s.druhe +
                                   QStringLiteral(" sa nepodarilo načítať (nastala chyba č. 9).\r\nÚplná kópia súboru "
                                                  "zostala uložená v súbore ") +
                                   kopia + QStringLiteral(" ; pri najbližšom otvorení súboru bude znova ponúknutá.")}));
        EXPECT_EQ(obsah(s.cesta), poskodeny);
        EXPECT_TRUE(QFileInfo::exists(kopia));
    }
}

// A crash tore the piece after the one its record announced last, and the
// former bytes of that piece were lost with the announcement: nothing
// proves what the piece is, so the question says that whether the file
// changed cannot be told, with No first; No keeps the file and the copy
// (asked again at the next opening), and Yes still puts the copy back.
TEST(StatementFileOpen, AFileThatCannotBeProvenIsAskedAboutWithNoFirst) {
    PrerusenyVykaz s({1500, 3, 3, 2}, 5);
    const QString kopia = subory::uplna_kopia(s.cesta);
    ASSERT_FALSE(kopia.isEmpty());
    const QByteArray novy = obsah(kopia);
    // The record announced the second piece; the crash kept the first
    // announcement alone, lost the second piece's former bytes, and left
    // half of that piece written.
    QDir z(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
    QString zaznam;
    for (const QString& m : z.entryList(QDir::Files))
        if (obsah(z.filePath(m)).contains(QFile::encodeName(kopia))) zaznam = z.filePath(m);
    ASSERT_FALSE(zaznam.isEmpty());
    {
        QFile f(zaznam);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 rozpisany = 0;
        const qint64 bez_slotu = 0;
        f.seek(40);
        f.write(reinterpret_cast<const char*>(&rozpisany), sizeof rozpisany);
        f.seek(56);
        f.write(reinterpret_cast<const char*>(&bez_slotu), sizeof bez_slotu);
    }
    {
        QFile f(s.cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(65536);
        f.write(novy.mid(65536, 30000));
    }
    const QByteArray poskodeny = obsah(s.cesta);
    for (const Odpoved odpoved : {Odpoved::No, Odpoved::Yes}) {
        SCOPED_TRACE(static_cast<int>(odpoved));
        const QString otazka = otazka_zmeneneho(s.druhe, kopia, false, true);
        TestContext t;
        t.spravy.odpovedz(odpoved);
        Priebeh p;
        otvor_vykaz(s.druhe, t.ctx(), p);
        ASSERT_GE(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, otazka);
        EXPECT_EQ(t.spravy.spravy()[0].predvolene, 1);
        if (odpoved == Odpoved::No) {
            EXPECT_EQ(obsah(s.cesta), poskodeny);
            EXPECT_EQ(obsah(kopia), novy);
        } else {
            EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("987"));
            for (const QString& meno : {s.cesta, s.druhe, s.tretie}) EXPECT_EQ(obsah(meno), novy);
            EXPECT_FALSE(QFileInfo::exists(kopia));
        }
    }
}
