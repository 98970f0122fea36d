/*
 * Checks how a shipped sample statement replaces the open statement through nacitaj_vzor, and
 * checks the save question asked before a sample or an import does so. Vzory builds a context
 * whose statement is already filled, tied to a file and marked changed, so each case can show
 * whether a refusal leaves it whole or clears it. Okno records enabled buttons and the window text
 * in place of a real main window. Samples are either the shipped ones named by zoznam_vzorov or
 * written on the fly by zapis with the program's own writer. Messages and answers go through the
 * test context's recorded message service.
 */
#include "import/sample_statements.h"

#include "document/progress.h"
#include "document/scrambler.h"
#include "document/statement_file.h"
#include "platform/files.h"
#include "shell/main_window.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Main-window double: buttons live only in the map, so je_povolene is false for any number never
// set, and a test must preset a button (as with button 3) to see it change.
class Okno : public HlavneOkno {
public:
    std::map<int, bool> povolene;
    // Starts as an uppercase form of the preset statement path, so a test can tell a load that
    // cleared the window text from one that left it.
    QString text = QStringLiteral("/PREDOSLY/VYKAZ.ZQ");
    void povol_tlacidlo(int cislo, bool povol) override { povolene[cislo] = povol; }
    bool je_povolene(int cislo) const override {
        auto it = povolene.find(cislo);
        return it != povolene.end() && it->second;
    }
    void nastav_text1(const QString& t) override { text = t; }
};

// Fixture whose members t, okno and priebeh are built before the constructor body runs, so v()
// already points into t's context there.
struct Vzory {
    Vzory() {
        // An open statement with a file, changed, that a refused sample must not touch.
        napln_vzorovy_vykaz(v(), 3, {4, 2, 2, 1});
        v().nastav_subor(QStringLiteral("/predosly/vykaz.zq"));
        v().vykaz_zmeneny = true;
    }
    Statement& v() { return t.ctx().vykaz; }
    // Creates the vzory folder as a side effect, so calling it alone (as the missing-file case
    // does with "x") leaves the folder present but the sample absent; the result has the form
    // <test folder>/vzory/Vzor07.zq.
    QString subor(const QString& meno) const {
        QDir().mkpath(t.priecinok->cesta() + QStringLiteral("/vzory"));
        return t.priecinok->cesta() + QStringLiteral("/vzory/") + meno + QStringLiteral(".zq");
    }
    // A sample written by the program's writer from a small statement of
    // type `typ`, its header line replaced by `hlavicka` when given.
    void zapis(const QString& meno, int typ, const QString& hlavicka = {}, int doplnit_na = 0) {
        // A separate context, so writing the sample never touches the statement in t that the test
        // inspects afterwards.
        TestContext iny;
        Statement& v = iny.ctx().vykaz;
        // Loading this sample later gives 3 kn rows and 2 diely, the counts the version test
        // expects.
        napln_vzorovy_vykaz(v, static_cast<int16_t>(typ), {3, 2, 2, 1});
        // A short common tail: no protocol, legend or building lines.
        for (Tabulka<QString>* t : {&v.vp_riadky_kn, &v.vp_riadky_ps, &v.vp_riadky_diely, &v.vp_mapove_listy,
                                    &v.kod_legenda_dp, &v.kod_legenda_stavby, &v.stavba_rusene, &v.stavba_najdene})
            t->vymaz();
        // The replacement header below is scrambled with zasifruj_riadok and this context's random
        // source, so it is read the same way as a header from the writer.
        v.vykaz_sifrovany = 1;
        // ASSERT inside a void helper only returns from zapis; the calling test goes on with
        // whatever file exists.
        ASSERT_TRUE(zapis_vykaz_do_suboru(iny.ctx(), subor(meno)));
        QStringList r = subory::citaj_riadky(subor(meno));
        // r[0] is the header line; an empty hlavicka keeps the writer's own header.
        if (!hlavicka.isEmpty()) r[0] = zasifruj_riadok(hlavicka, iny.nahoda);
        while (r.size() < doplnit_na) r << QString();
        subory::zapis_riadky(subor(meno), r);
    }
    // Loads into t's statement, with this fixture's window double and progress.
    VysledokVzoru nacitaj(const QString& meno) { return nacitaj_vzor(t.ctx(), okno, priebeh, meno); }
    TestContext t;
    Okno okno;
    Priebeh priebeh;
};

// Plain header of poli fields separated by semicolons: hlavicka(2, 46) gives "2;46;1" followed by
// fifteen ";0". With poli 17 the loader answers NeznamySubor.
QString hlavicka(int typ, int verzia, int poli = 18) {
    QStringList p{QString::number(typ), QString::number(verzia), QStringLiteral("1")};
    while (p.size() < poli) p << QStringLiteral("0");
    return p.join(u';');
}

}  // namespace

// Names run from Vzor01 to Vzor25 with two digits, so index 11 holds Vzor12.
TEST(SampleStatements, ListNamesTheTwentyFiveSamples) {
    const QStringList z = zoznam_vzorov();
    ASSERT_EQ(z.size(), 25);
    EXPECT_EQ(z.front(), QStringLiteral("Vzor01"));
    EXPECT_EQ(z[11], QStringLiteral("Vzor12"));
    EXPECT_EQ(z.back(), QStringLiteral("Vzor25"));
}

// Nothing chosen, a missing file or folder: the open statement stays whole.
TEST(SampleStatements, NothingChosenOrMissingLeavesTheStatement) {
    // priecinok tells whether the vzory folder exists before loading; an empty meno means no
    // sample was chosen.
    const struct {
        const char* meno;
        bool priecinok;
        VysledokVzoru vysledok;
        const char* sprava;
        Ikona ikona;
    } pripady[] = {
        {"", true, VysledokVzoru::Nevybrany, "Vyberte jeden zo vzorov ZQ.", Ikona::Vykricnik},
        {"Vzor03", true, VysledokVzoru::Nenajdeny, " Zvolený vzor nebol nájdený. ", Ikona::Kriticka},
        {"Vzor03", false, VysledokVzoru::Nenajdeny, " Zvolený vzor nebol nájdený. ", Ikona::Kriticka},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.meno);
        Vzory o;
        // Only creates the folder; no sample file is written, so Vzor03 is missing either way.
        if (p.priecinok) o.subor(QStringLiteral("x"));
        EXPECT_EQ(o.nacitaj(QString::fromUtf8(p.meno)), p.vysledok);
        // Exactly one message. The checks below compare against the constructor's values: 4 kn
        // rows, type 3, the path, the changed flag and the window text.
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{QString::fromUtf8(p.sprava), kTitulokSprava, Tlacidla::OK, p.ikona}));
        EXPECT_EQ(o.v().kn.pocet(), 4);
        EXPECT_EQ(o.v().vykaz_typ, 3);
        EXPECT_EQ(o.v().vykaz_cesta, QStringLiteral("/predosly/vykaz.zq"));
        EXPECT_TRUE(o.v().vykaz_zmeneny);
        EXPECT_EQ(o.okno.text, QStringLiteral("/PREDOSLY/VYKAZ.ZQ"));
    }
}

// Header, version and type refusals: the statement is cleared, it names no
// file (no save can go over the statement opened before), and a newer
// version or an unknown type disables "V&stupné údaje".
TEST(SampleStatements, RefusedHeaderVersionAndType) {
    // zakaz: button 3 ends disabled. typ: the statement type left after the refusal.
    const struct {
        QString hlavicka;
        VysledokVzoru vysledok;
        const char* sprava;
        QString titulok;
        bool zakaz;
        int16_t typ;
    } pripady[] = {
        {hlavicka(2, 46), VysledokVzoru::NovsiaVerzia, "Súbor bol vytvorený novšou verziou programu !", kTitulokSprava,
         true, 2},
        {hlavicka(2, 45, 17), VysledokVzoru::NeznamySubor, "Neznámy typ súboru !", kTitulokProgramu, false, 3},
        {hlavicka(8, 45), VysledokVzoru::NeznamyTyp, "Neznámy typ výkazu výmer", kTitulokSprava, true, 8},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sprava);
        Vzory o;
        // The sample is written as type 2, but its header is replaced, so only p.hlavicka decides
        // which refusal comes.
        o.zapis(QStringLiteral("Vzor07"), 2, p.hlavicka);
        // Preset enabled, so a disabling shows up as a change.
        o.okno.povolene[3] = true;
        EXPECT_EQ(o.nacitaj(QStringLiteral("Vzor07")), p.vysledok);
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QString::fromUtf8(p.sprava)});
        EXPECT_EQ(o.t.spravy.spravy()[0].titulok, p.titulok);
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(o.okno.je_povolene(3), !p.zakaz);
        EXPECT_EQ(o.v().vykaz_typ, p.typ);
        // Even the NeznamySubor case, which keeps type 3, loses its rows, its path and the window
        // text.
        EXPECT_EQ(o.v().kn.pocet(), 0);
        EXPECT_TRUE(o.v().vykaz_cesta.isEmpty());
        EXPECT_TRUE(o.okno.text.isEmpty());
    }
}

TEST(SampleStatements, VersionOfTheProgramLoadsAndTheSampleIsUntitled) {
    Vzory o;
    // A protocol line in the previous statement; the sample's tail has none, so it must be gone
    // after the load.
    o.v().vp_riadky_kn.pridaj(QStringLiteral("riadok protokolu predošlého výkazu"));
    // Starts disabled; the load must enable every button of an open statement.
    o.okno.povolene[3] = false;
    o.zapis(QStringLiteral("Vzor12"), 5, hlavicka(5, 45));
    EXPECT_EQ(o.nacitaj(QStringLiteral("Vzor12")), VysledokVzoru::Nacitany);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'\n').toStdString();
    EXPECT_EQ(o.v().vykaz_typ, 5);
    EXPECT_EQ(o.v().kn.pocet(), 3);
    EXPECT_EQ(o.v().diely.pocet(), 2);
    // The first save asks for a file: nothing names the sample's path.
    EXPECT_TRUE(o.v().vykaz_cesta.isEmpty());
    EXPECT_TRUE(o.v().vykaz_adresar.isEmpty());
    EXPECT_TRUE(o.okno.text.isEmpty());
    // Only the bare file name survives; the path and folder stay empty.
    EXPECT_EQ(o.v().vykaz_subor, QStringLiteral("Vzor12.zq"));
    EXPECT_FALSE(o.v().vykaz_zmeneny);
    // The tail is read whole: nothing of the statement before stays.
    EXPECT_EQ(o.v().vp_riadky_kn.pocet(), 0);
    for (int c : kTlacidlaOtvorenehoVykazu) EXPECT_TRUE(o.okno.je_povolene(c)) << c;
    // The progress maximum is the sample's line count plus 2, e.g. 40 for a file of 38 lines.
    EXPECT_EQ(o.priebeh.maximum(), subory::citaj_riadky(o.subor(QStringLiteral("Vzor12"))).size() + 2);
}

TEST(SampleStatements, ShortFileFlagBelowTwoHundredLines) {
    // Threshold at 200: 199 lines set the small-file flag, 200 do not. Padding can only grow the
    // file, so the ASSERT below guards the 150 case.
    for (const auto& [riadkov, maly] : {std::pair{150, true}, std::pair{199, true}, std::pair{200, false}}) {
        SCOPED_TRACE(riadkov);
        Vzory o;
        o.zapis(QStringLiteral("Vzor01"), 1, {}, riadkov);
        ASSERT_EQ(subory::citaj_riadky(o.subor(QStringLiteral("Vzor01"))).size(), riadkov);
        o.nacitaj(QStringLiteral("Vzor01"));
        EXPECT_EQ(o.v().vykaz_maly_subor, maly);
    }
}

// Every shipped sample loads without a message, keeps its type and
// scrambling, and its saved copy opens again with the same tables.
TEST(SampleStatements, ShippedSamplesLoadAndSaveUnchanged) {
    // One fixture for all samples; each load replaces the statement, and messages are cleared at
    // the top of every pass.
    Vzory o;
    o.t.dopln_data();
    std::map<int, int> typy;
    int sifrovanych = 0;
    for (const QString& meno : zoznam_vzorov()) {
        SCOPED_TRACE(meno.toStdString());
        o.t.spravy.vymaz();
        ASSERT_EQ(o.nacitaj(meno), VysledokVzoru::Nacitany);
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'\n').toStdString();
        EXPECT_GT(o.v().kn.pocet(), 0);
        ++typy[o.v().vykaz_typ];
        // Sums the flag over the samples; it counts scrambled samples when the flag is 0 or 1.
        sifrovanych += o.v().vykaz_sifrovany;

        // Round trip: save the loaded sample to a copy, then read the copy into a fresh context.
        const QString kopia = o.t.cesta(QStringLiteral("kopia.zq"));
        ASSERT_TRUE(zapis_vykaz_do_suboru(o.t.ctx(), kopia));
        TestContext druhy;
        ASSERT_TRUE(nacitaj_vykaz_zo_suboru(kopia, druhy.ctx()));
        Priebeh p;
        // Both flags are zeroed after being counted, so the header and lines below are produced
        // unscrambled and compare equal despite new keys.
        o.v().vykaz_sifrovany = 0;
        druhy.ctx().vykaz.vykaz_sifrovany = 0;
        // The header is always scrambled with new keys: it is compared plain.
        EXPECT_EQ(hlavicka_vykazu(druhy.ctx()), hlavicka_vykazu(o.t.ctx()));
        // mid(1) drops the header line, which the check above compares on its own.
        EXPECT_EQ(riadky_vykazu(druhy.ctx(), p).mid(1).join(u'\n'), riadky_vykazu(o.t.ctx(), p).mid(1).join(u'\n'));
    }
    // Each of types 1 to 7 appears in at least two of the 25 samples.
    for (int typ = 1; typ <= 7; ++typ) EXPECT_GE(typy[typ], 2) << typ;
    // Between 6 and 19 shipped samples are scrambled: neither none nor all.
    EXPECT_GT(sifrovanych, 5);
    EXPECT_LT(sifrovanych, 20);
}

// The question before a sample or an import replaces the statement.
TEST(SampleStatements, SaveQuestionGoesOnOnlyWhenTheStatementIsSafe) {
    // ulozi: whether the save callback clears the changed flag. ide_dalej: the expected result.
    // otazok and ulozeni: expected counts of questions and of save calls.
    const struct {
        bool zmeneny;
        Odpoved odpoved;
        bool ulozi;  // the save clears the changed flag
        bool ide_dalej;
        int otazok;
        int ulozeni;
    } pripady[] = {
        {false, Odpoved::Yes, true, true, 0, 0},
        {true, Odpoved::No, true, true, 1, 0},
        {true, Odpoved::Yes, true, true, 1, 1},
        // A save cancelled or failed: the statement is still changed.
        {true, Odpoved::Yes, false, false, 1, 1},
    };
    for (const auto& p : pripady) {
        TestContext t;
        t.ctx().vykaz.vykaz_zmeneny = p.zmeneny;
        t.spravy.odpovedz(p.odpoved);
        int ulozeni = 0;
        // Unchanged: no question, goes on. No: goes on without saving. Yes: saves once, then goes
        // on only if the save cleared the changed flag, as the fourth case shows.
        const bool dalej = otazka_ulozenia_pomocnych(t.ctx(), kOtazkaVykaz, [&] {
            ++ulozeni;
            if (p.ulozi) t.ctx().vykaz.vykaz_zmeneny = false;
        });
        EXPECT_EQ(dalej, p.ide_dalej);
        EXPECT_EQ(ulozeni, p.ulozeni);
        ASSERT_EQ(static_cast<int>(t.spravy.spravy().size()), p.otazok);
        if (p.otazok) {
            EXPECT_EQ(t.spravy.spravy()[0],
                      (Sprava{QStringLiteral("Údaje výkazu výmer neboli uložené do súboru. Uložiť ?"),
                              QStringLiteral("Správa "), Tlacidla::YesNo, Ikona::Otaznik}));
        }
    }
}
