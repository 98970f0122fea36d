/*
 * Tests the main window's logic without its widgets. Okno records the button states, the text
 * field and the progress calls that the logic makes through HlavneOkno. Citac stands in for the
 * statement reader and counts its calls. The command-line tests write scrambled statement headers
 * with zapis_vykaz, set prikazovy_riadok, and run aktivacia_hlavneho_okna, usually twice, to show
 * a named file is read or refused only once. Further tests cover the save question, program exit,
 * the choice between forms C and E, window widths, a read by the real reader, and failures while a
 * button's window is shown.
 */
#include "program/app_context.h"
#include "document/scrambler.h"
#include "document/statement_file.h"
#include "support/sample_statement.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "shell/main_window.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <map>

namespace {

// The main window's controls as the logic sees them.
class Okno : public HlavneOkno {
public:
    // Keyed by button number; a number never set counts as disabled in je_povolene.
    std::map<int, bool> povolene;
    QString text;
    // Collects "zobraz <path>" and "skry" in call order, so tests can check that the progress was
    // both shown and hidden.
    QStringList priebeh;
    void povol_tlacidlo(int cislo, bool povol) override { povolene[cislo] = povol; }
    bool je_povolene(int cislo) const override {
        auto it = povolene.find(cislo);
        return it != povolene.end() && it->second;
    }
    void nastav_text1(const QString& t) override { text = t; }
    void zobraz_priebeh(const QString& cesta) override { priebeh << "zobraz " + cesta; }
    void skry_priebeh() override { priebeh << "skry"; }
};

// A reader standing in for the statement reader: counts its calls, fills
// one KN row and raises the changed flag, as a half-read statement might.
struct Citac {
    int volania = 0;
    bool uspech = true;
    bool pomenuje = true;  // false: a damaged section left the file unnamed
    CitacVykazu funkcia() {
        // The lambda captures this, so the Citac must outlive every function it hands out.
        return [this](const QString& cesta, AppContext& ctx) {
            ++volania;
            ctx.vykaz.kn.nastav_pocet(1);
            ctx.vykaz.vykaz_zmeneny = true;
            // Names the file only when the read succeeds and pomenuje is set, which lets a test
            // load a statement without naming it.
            if (uspech && pomenuje) ctx.vykaz.vykaz_cesta = cesta;
            return uspech;
        };
    }
};

// A statement file whose header has `polia` fields, type `typ` and version `verzia`.
QString zapis_vykaz(TestContext& t, const QString& meno, const QString& typ, const QString& verzia, int polia = 18) {
    // The header is the type, the version, then "0" fields up to polia in total; for example,
    // polia 18 gives the type, the version and sixteen "0" fields.
    QStringList h{typ, verzia, QStringLiteral("0")};
    while (h.size() < polia) h << QStringLiteral("0");
    const QString cesta = t.cesta(meno);
    // The header line is scrambled with the context's random source, and a "#KN" section line
    // follows it.
    subory::zapis_riadky(cesta, {zasifruj_riadok(h.join(u';'), t.nahoda), QStringLiteral("#KN")});
    return cesta;
}

}  // namespace

TEST(CommandLine, PathIsTheRestOfTheLineWithOneQuoteRemovedAtEachEnd) {
    const std::pair<QStringList, QString> pripady[] = {
        {{"tarvix"}, ""},
        {{"tarvix", "/data/Plan 7.ZQ"}, "/data/Plan 7.ZQ"},
        {{"tarvix", "\"/data/Plan 7.ZQ\""}, "/data/Plan 7.ZQ"},
        {{"tarvix", "/data/Plan", "7.ZQ"}, "/data/Plan 7.ZQ"},
        {{"tarvix", "\"\"a.zq\"\""}, "\"a.zq\""},
    };
    for (const auto& [argumenty, cesta] : pripady) EXPECT_EQ(cesta_z_prikazoveho_riadku(argumenty), cesta);
}

TEST(CommandLine, OpensTheNamedFileOnceKeepingItsPathAsGiven) {
    TestContext t;
    const QString cesta = zapis_vykaz(t, QStringLiteral("Plan 7.ZQ"), "1", "45");
    t.ctx().program.prikazovy_riadok = cesta;
    Okno o;
    // The text starts empty, so the check below shows the activation set it to the path.
    o.text = QStringLiteral("");
    Citac c;
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    const Statement& v = t.ctx().vykaz;
    EXPECT_EQ(c.volania, 1);
    EXPECT_EQ(v.vykaz_subor, QStringLiteral("Plan 7.ZQ"));
    EXPECT_EQ(v.vykaz_cesta, cesta);
    EXPECT_EQ(v.vykaz_adresar, t.dir.path() + u'/');
    EXPECT_EQ(o.text, cesta);  // shown as it is
    EXPECT_FALSE(v.vykaz_zmeneny);
    for (int b : {3, 4, 6, 7, 9, 11, 12, 13, 14, 18}) EXPECT_TRUE(o.je_povolene(b)) << b;
    // Progress is shown with the file's path and then hidden, once.
    EXPECT_EQ(o.priebeh, (QStringList{"zobraz " + cesta, "skry"}));
    EXPECT_TRUE(t.spravy.spravy().empty());

    // A second activation does not read the named file again.
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    EXPECT_EQ(c.volania, 1);
}

TEST(CommandLine, RelativePathIsMadeAbsoluteWithoutChangingItsLetters) {
    TestContext t;
    zapis_vykaz(t, QStringLiteral("Plan 7.ZQ"), "1", "45");
    const QString povodny = QDir::currentPath();
    // The relative name is resolved against the current folder, which is restored right after the
    // call so later tests see the original one.
    QDir::setCurrent(t.dir.path());
    t.ctx().program.prikazovy_riadok = QStringLiteral("Plan 7.ZQ");
    Okno o;
    Citac c;
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    QDir::setCurrent(povodny);
    EXPECT_EQ(t.ctx().vykaz.vykaz_subor, QStringLiteral("Plan 7.ZQ"));
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, t.dir.path() + QStringLiteral("/Plan 7.ZQ"));
}

TEST(CommandLine, RefusedOrFailedFileIsReportedOnceAndNotRead) {
    struct Pripad {
        const char* meno;
        const char* typ;
        const char* verzia;
        int polia;
        QString text;
        QString titulok;
        bool zakaz3;
    };
    // Each case's name, type, version and field count lead to the one message expected; a null
    // name points at a file that does not exist.
    const Pripad pripady[] = {
        {"novsi.ZQ", "1", "46", 18, "Zvolený súbor bol vytvorený novšou verziou programu !", "Správa-aktivácia programu", true},
        {"kratky.ZQ", "1", "45", 17, "Neznámy typ súboru !", "Tarvix", false},
        {"pismena.ZQ", "abc", "45", 18, "Neznámy typ výkazu výmer", "Správa", true},
        {"typ8.ZQ", "8", "45", 18, "Neznámy typ výkazu výmer", "Správa", true},
        {"verzia.ZQ", "1", "x", 18, "V systéme Windows nastala chyba č. : 13.  Kód chyby : 9", "Aktivácia výkazu výmer", false},
        {nullptr, nullptr, nullptr, 0, "V systéme Windows nastala chyba č. : 53.  Kód chyby : 9", "Aktivácia výkazu výmer", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        TestContext t;
        t.ctx().program.prikazovy_riadok = p.meno ? zapis_vykaz(t, QString::fromUtf8(p.meno), p.typ, p.verzia, p.polia)
                                                  : t.cesta(QStringLiteral("chyba.ZQ"));
        Okno o;
        // Button 3 is enabled beforehand, so a refusal that disables it shows in the check below.
        o.povolene[3] = true;
        Citac c;
        aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
        // Two activations still give a single message and no read.
        aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
        EXPECT_EQ(c.volania, 0);
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, p.text);
        EXPECT_EQ(t.spravy.spravy()[0].titulok, p.titulok);
        EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(o.je_povolene(3), !p.zakaz3);
        EXPECT_EQ(o.priebeh.count("skry"), 1);
        EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, QString());
        EXPECT_EQ(t.ctx().vykaz.vykaz_typ, 0);
    }
}

TEST(CommandLine, LegacyHeaderWithAVersionBeyondWholeNumbersIsAnOverflow) {
    // Characters 20 to 22 of a "#" header give the version; "9e9" and "1e5"
    // are numbers far outside a 16-bit whole number (the statement reader
    // reports the same header as error 6 too).
    for (const char* verzia : {"9e9", "1e5", "4e4"}) {
        SCOPED_TRACE(verzia);
        TestContext t;
        const QString cesta = t.cesta(QStringLiteral("stary.ZQ"));
        // "#ZQ 1 stary format " is 19 characters long, so the version occupies characters 20 to
        // 22.
        subory::zapis_riadky(cesta, {QStringLiteral("#ZQ 1 stary format ") + QString::fromUtf8(verzia),
                                     QStringLiteral("#Poznamky")});
        t.ctx().program.prikazovy_riadok = cesta;
        Okno o;
        o.povolene[3] = true;
        Citac c;
        aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
        EXPECT_EQ(c.volania, 0);
        // Even "4e4", which is 40000, lies above 32767, the largest 16-bit signed whole number,
        // and gives the same overflow message.
        EXPECT_EQ(t.spravy.texty(),
                  QStringList{QStringLiteral("V systéme Windows nastala chyba č. : 6.  Kód chyby : 9")});
        // Unlike the refusals above, this error leaves button 3 enabled.
        EXPECT_TRUE(o.je_povolene(3));
        EXPECT_EQ(t.ctx().vykaz.vykaz_verzia_suboru, 0);
    }
}

// A statement named on the command line while another program saves it
// (holds its lock longer than a save waits): the one box the opening by the
// button shows, and nothing read.
TEST(CommandLine, AFileBeingSavedIsSaidAsTheOpeningByTheButtonSaysIt) {
    TestContext t;
    const QString cesta = zapis_vykaz(t, QStringLiteral("a.ZQ"), "3", "45");
    t.ctx().program.prikazovy_riadok = cesta;
    // A separate descriptor holds an exclusive flock on the file through the whole activation and
    // is closed only afterwards.
    const int drzi = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(drzi, LOCK_EX), 0);
    Okno o;
    Citac c;
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    ::close(drzi);
    EXPECT_EQ(c.volania, 0);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Súbor ") + cesta +
                                            QStringLiteral(" práve ukladá iný program. Súbor nebol načítaný; otvorte "
                                                           "ho znova, keď sa uloženie skončí.")});
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Načítanie súboru"));
    // The lock makes the activation disable button 3, and the reader is never called.
    EXPECT_FALSE(o.je_povolene(3));
    EXPECT_EQ(o.priebeh, (QStringList{"zobraz " + cesta, "skry"}));
}

TEST(CommandLine, FailedReadEnablesNothingAndIsNotRetried) {
    TestContext t;
    t.ctx().program.prikazovy_riadok = zapis_vykaz(t, QStringLiteral("a.ZQ"), "2", "45");
    Okno o;
    Citac c;
    c.uspech = false;
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    // A failed read is not retried by the second activation.
    EXPECT_EQ(c.volania, 1);
    EXPECT_FALSE(o.je_povolene(3));
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, QString());
    // The text field is cleared, and the statement stays without a path.
    EXPECT_EQ(o.text, QString());
}

TEST(CommandLine, DamagedSectionLoadsTheStatementWithoutNamingTheFile) {
    TestContext t;
    t.ctx().program.prikazovy_riadok = zapis_vykaz(t, QStringLiteral("a.ZQ"), "3", "45");
    Okno o;
    o.text = QStringLiteral("stary");
    Citac c;
    c.pomenuje = false;
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    // The statement counts as loaded, so button 3 is enabled, but its path, name and the shown
    // text are all empty.
    EXPECT_TRUE(o.je_povolene(3));
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, QString());
    EXPECT_EQ(t.ctx().vykaz.vykaz_subor, QString());
    EXPECT_EQ(o.text, QString());
}

TEST(Activation, PathAsItIsScreenWarningAndButtonsOfAStatementWithRows) {
    TestContext t;
    t.ctx().program.obrazovka_sirka = 800;
    t.ctx().program.obrazovka_vyska = 600;
    Okno o;
    o.text = QStringLiteral("/home/jana/výkaz.zq");
    Citac c;
    // No file is named on the command line, so the reader is never called.
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    EXPECT_EQ(o.text, QStringLiteral("/home/jana/výkaz.zq"));  // a path on Linux is not another in capitals
    // With no KN rows the activation sets no button at all.
    EXPECT_TRUE(o.povolene.empty());  // no rows: nothing enabled
    t.ctx().vykaz.kn.nastav_pocet(2);
    aktivacia_hlavneho_okna(t.ctx(), o, c.funkcia());
    for (int b : {4, 6, 7, 14}) EXPECT_TRUE(o.je_povolene(b)) << b;
    // With rows, exactly buttons 4, 6, 7 and 14 are set.
    EXPECT_EQ(o.povolene.size(), 4u);
    // An 800x600 screen is below the required size, so each activation adds the informational
    // warning.
    ASSERT_EQ(t.spravy.spravy().size(), 2u);  // the warning at every activation
    EXPECT_EQ(t.spravy.spravy()[1].text,
              QStringLiteral("Pre správnu funkciu programu je nutné minimálne rozlíšenie obrazovky 1024x768 bodov.\r\n"
                             "Aktuálne rozlíšenie Vášho monitora podľa OS Windows je : 800 x 600 bodov. "));
    EXPECT_EQ(t.spravy.spravy()[1].ikona, Ikona::Informacia);
    EXPECT_EQ(c.volania, 0);
}

TEST(SaveQuestion, AnswersBeforeLoadingOrCreating) {
    struct Pripad {
        bool zmeneny;
        Odpoved odpoved;
        bool akcia;
        int ulozenia;
        bool zmeneny_po;
    };
    // Yes saves and returns false, so nothing is loaded or created. No returns true and leaves the
    // statement changed. Cancel returns false. An unchanged statement asks nothing and returns
    // true.
    const Pripad pripady[] = {
        {true, Odpoved::Yes, false, 1, false},  // Yes only saves
        {true, Odpoved::No, true, 0, true},
        {true, Odpoved::Cancel, false, 0, true},
        {false, Odpoved::Yes, true, 0, false},  // no question
    };
    for (const Pripad& p : pripady) {
        TestContext t;
        t.ctx().vykaz.vykaz_zmeneny = p.zmeneny;
        t.spravy.odpovedz(p.odpoved);
        int ulozenia = 0;
        // The save callback clears the changed flag as a successful save would.
        const bool akcia = otazka_ulozenia(t.ctx(), QStringLiteral("Načítanie nového výkazu výmer"), [&](AppContext& c) {
            ++ulozenia;
            c.vykaz.vykaz_zmeneny = false;
        });
        EXPECT_EQ(akcia, p.akcia);
        EXPECT_EQ(ulozenia, p.ulozenia);
        EXPECT_EQ(t.ctx().vykaz.vykaz_zmeneny, p.zmeneny_po);
        if (p.zmeneny) {
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            const Sprava& s = t.spravy.spravy()[0];
            EXPECT_EQ(s.text, QStringLiteral("Údaje doterajšieho výkazu výmer neboli uložené do súboru. Uložiť ?"));
            EXPECT_EQ(s.titulok, QStringLiteral("Načítanie nového výkazu výmer"));
            EXPECT_EQ(s.tlacidla, Tlacidla::YesNoCancel);
            EXPECT_EQ(s.ikona, Ikona::Ziadna);
        } else {
            EXPECT_TRUE(t.spravy.spravy().empty());
        }
    }
}

TEST(Exit, UnsavedStatementKeepsTheProgramRunningUnlessSavedOrDropped) {
    struct Pripad {
        bool zmeneny;
        Odpoved odpoved;
        bool ulozenie_uspeje;
        bool koniec;
    };
    const Pripad pripady[] = {
        {true, Odpoved::Yes, true, true},
        {true, Odpoved::Yes, false, false},  // dialog cancelled or save failed
        {true, Odpoved::No, false, true},
        {true, Odpoved::Cancel, false, false},
        {false, Odpoved::Cancel, false, true},
    };
    for (const Pripad& p : pripady) {
        TestContext t;
        QDir().mkpath(t.priecinok->cesta());
        // A backup file in the program folder is deleted only when the program ends, so its
        // presence tells whether the exit went ahead.
        subory::zapis_riadky(t.priecinok->subor(QStringLiteral("zaloha.bak")), {QStringLiteral("x")});
        t.ctx().vykaz.vykaz_zmeneny = p.zmeneny;
        t.spravy.odpovedz(p.odpoved);
        const bool koniec = ukoncenie_programu(t.ctx(), [&](AppContext& c) {
            // The callback leaves the flag set to stand for a cancelled dialog or a failed save.
            if (p.ulozenie_uspeje) c.vykaz.vykaz_zmeneny = false;
        });
        EXPECT_EQ(koniec, p.koniec);
        EXPECT_EQ(t.priecinok->existuje(QStringLiteral("zaloha.bak")), !p.koniec);
        if (p.zmeneny) {
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Ukončenie programu"));
            EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Otaznik);
        }
    }
}

TEST(FormChoice, LegalStateDecidesFormCOrE) {
    struct Riadok {
        int16_t typ;
        const char* lv_pk;
        const char* vlozka;
    };
    struct Pripad {
        const char* nazov;
        std::vector<Riadok> riadky;
        int16_t parameter3;
        int16_t tlacivo_e_pred;
        int16_t tlacivo_e;
        int16_t parameter3_po;
        std::optional<bool> check3;
    };
    // A linked first row, a kind-2 row, a kind-0 row whose insert starts with "+", or parameter 3
    // already set give -1 and parameter 1. Rows of kind 3 only give 0 and parameter 0. No rows
    // leave both values as they were and return no value.
    const Pripad pripady[] = {
        {"linked first row", {{3, "LV 12", "5"}, {3, "", "6"}}, 0, 0, -1, 1, false},
        {"kind 2 after kind 3", {{3, "", "5"}, {2, "", "6"}}, 0, 0, -1, 1, false},
        {"kind 3 only", {{3, "", "5"}, {3, "", "+6"}}, 0, -1, 0, 0, true},
        {"kind 0 with +", {{0, "", "+12"}}, 0, 0, -1, 1, false},
        {"option 3 set", {{3, "", "5"}}, 1, 0, -1, 1, true},
        {"no rows keeps the flag", {}, 0, -1, -1, 0, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        Statement& v = t.ctx().vykaz;
        for (const Riadok& r : p.riadky) {
            PsRiadok ps;
            ps.ps_typ = r.typ;
            ps.ps_lv_pk = QString::fromUtf8(r.lv_pk);
            ps.ps_vlozka_lv = QString::fromUtf8(r.vlozka);
            v.ps.pridaj(ps);
        }
        v.vykaz_parametre[vykaz_par_tlacivo_e] = p.parameter3;
        t.ctx().program.vykaz_tlacivo_e = p.tlacivo_e_pred;
        EXPECT_EQ(volba_tlaciva(t.ctx()), p.check3);
        EXPECT_EQ(t.ctx().program.vykaz_tlacivo_e, p.tlacivo_e);
        EXPECT_EQ(v.vykaz_parametre[vykaz_par_tlacivo_e], p.parameter3_po);
        // The choice never marks the statement as changed.
        EXPECT_FALSE(v.vykaz_zmeneny);
    }
}

TEST(FormChoice, StatementWindowWidthsByScreenAndForm) {
    // A 1280-wide screen with -1 gives the wide sizes, and the other cases listed give the narrow
    // ones; a 1000-wide screen gives no value.
    const auto a = sirky_okna_vykazu(1280, -1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->okno, 16000);
    EXPECT_EQ(a->mriezka, 15750);
    for (const auto& [sirka, e] : {std::pair{1100, -1}, std::pair{1280, 0}, std::pair{1024, -1}}) {
        const auto b = sirky_okna_vykazu(sirka, e);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->okno, 14450);
        EXPECT_EQ(b->mriezka, 14250);
    }
    EXPECT_FALSE(sirky_okna_vykazu(1000, -1));
}

TEST(CommandLine, StatementFileWithABlankInItsNameOpensWithTheStatementReader) {
    TestContext t;
    AppContext& ctx = t.ctx();
    // Builds a sample statement of type 4 with 5 KN rows and 3 PS rows and saves it to a file
    // whose name contains a blank.
    napln_vzorovy_vykaz(ctx.vykaz, 4, {5, 3, 4, 2});
    const QString cesta = t.cesta(QStringLiteral("Plan 7.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(ctx, cesta));
    const Statement povodny = ctx.vykaz;
    // The statement is cleared and the KN count set to -1, so every value checked afterwards has
    // to come from the file.
    ctx.vykaz.vymaz_vykaz();
    ctx.vykaz.vykaz_typ = 0;
    ctx.vykaz.kn.nastav_pocet(-1);

    // The path goes through the command-line parser with quotes around it, as a desktop entry
    // passes it, and the quotes are removed.
    ctx.program.prikazovy_riadok = cesta_z_prikazoveho_riadku({"tarvix", "\"" + cesta + "\""});
    Okno o;
    Priebeh p;
    // The real statement reader, with a progress object supplied on demand.
    aktivacia_hlavneho_okna(ctx, o, citac_vykazu([&p]() -> Priebeh& { return p; }));
    EXPECT_TRUE(t.spravy.spravy().empty()) << t.spravy.texty().join(u'\n').toStdString();
    EXPECT_EQ(ctx.vykaz.vykaz_typ, 4);
    EXPECT_EQ(ctx.vykaz.kn.pocet(), 5);
    EXPECT_EQ(ctx.vykaz.ps.pocet(), 3);
    // Row 5 compares equal to the saved statement's row 5.
    EXPECT_EQ(ctx.vykaz.kn[5], povodny.kn[5]);
    EXPECT_EQ(ctx.vykaz.vykaz_subor, QStringLiteral("Plan 7.ZQ"));
    EXPECT_EQ(ctx.vykaz.vykaz_cesta, cesta);
    EXPECT_EQ(o.text, cesta);  // shown as it is
    EXPECT_FALSE(ctx.vykaz.vykaz_zmeneny);
    EXPECT_TRUE(o.je_povolene(3));
}

TEST(WindowButton, AFailureWhileTheWindowIsShownIsReportedAndTheMainWindowStays) {
    const QString k339 = QStringLiteral("Vznikla chyba č.: 339 - Objekt X bol vymazaný !!");
    const struct {
        int chyba;  // 0: none
        const char* sprava;
    } pripady[] = {{0, nullptr}, {339, "Vznikla chyba č.: 339 - Objekt X bol vymazaný !!"}, {13, "Vznikla chyba č.: 13"}};
    for (const auto& p : pripady) {
        TestContext t;
        bool ukazane = false;
        // The shown function either throws an rt::RuntimeError with the case's number or marks the
        // window as shown.
        const bool v = ukaz_okno_tlacidla(t.ctx(), [&] {
            if (p.chyba) throw rt::RuntimeError(p.chyba);
            ukazane = true;
        }, k339);
        // The call returns true only when nothing was thrown.
        EXPECT_EQ(v, p.chyba == 0) << p.chyba;
        EXPECT_EQ(ukazane, p.chyba == 0);
        if (!p.sprava) {
            EXPECT_TRUE(t.spravy.spravy().empty());
            continue;
        }
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        // Error 339 is reported with the text passed in, and any other number with a generic text
        // that contains it; both use the plain message title and a critical icon.
        EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QString::fromUtf8(p.sprava), kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
    }
}
