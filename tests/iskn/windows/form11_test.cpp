// The ISKN viewer's load screen: territory search and choice, the folder,
// the two options, DBF and FPU loads and their marks, leaving and closing.

#include "document/ku_register.h"
#include "iskn/windows/form11.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/colors.h"
#include "platform/cp1250.h"
#include "platform/ui/grid_view.h"
#include "shell/windows/form01.h"
#include "support/iskn_tabulky.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Builds a five-entry territory register at indices 1 to 5, with index 0 left empty and the search
// range covering all of it. It then shows the main window and clears the setup's messages.
struct Okno {
    Okno() {
        KuRegister& r = t.ctx().ku;
        const QStringList zaznamy = {
            "801001*Nitra nad Ipľom*x*Lučenec*511*Lučenec*1*NI", "802002*Žilina*x*Žilina*509*Žilina*2*ZA",
            "803003*Nitra*x*Nitra*403*Nitra*3*NR",                "804004*Nitrianske Pravno*x*Nitrianske Pravno*307*Prievidza*4*NP",
            "805005*Zilina-Juh*x*Obec*101*Bratislava I*5*ZI",
        };
        r.ku_pocet = static_cast<int>(zaznamy.size());
        // Sized to 3601 empty entries; only the five entries after index 0 are filled.
        r.ku_register.assign(3601, QString());
        for (int i = 0; i < zaznamy.size(); ++i) r.ku_register[static_cast<size_t>(i + 1)] = zaznamy[i];
        t.ctx().nastavenia.ku_rozsah_od = 1;
        // The range ends at ku_pocet, so all five records can be found.
        t.ctx().nastavenia.ku_rozsah_do = r.ku_pocet;
        t.dopln_data();
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same main-window button opens the viewer and reopens a hidden one. Activation and
    // pending events run so the window has done its activation work before a test reads it.
    Form11& otvor() {
        hlavne->Command11_Click();
        Form11* f = forms.find<Form11>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();
        return *f;
    }
    // Reads the value straight from the settings store, to check that a change is written at once.
    QString ulozene(const char* sekcia, const char* kluc) {
        return Settings::citaj_text(*t.store, QString::fromUtf8(sekcia), QString::fromUtf8(kluc));
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// Gives one string per row, column 0 and column 1 joined by '='. Column 1 holds the register
// index, so Nitra at index 3 reads "Nitra=3".
QStringList riadky(const Grid& g) {
    QStringList s;
    for (int r = 0; r < g.Rows(); ++r) s << g.TextMatrix(r, 0) + u'=' + g.TextMatrix(r, 1);
    return s;
}

// Gives one character per table, '_' for an empty mark, so a window with nothing loaded reads as
// eight underscores.
QString znacky(const Form11& f) {
    QString s;
    for (const QLabel* l : f.Label34) s += l->text().isEmpty() ? QStringLiteral("_") : l->text();
    return s;
}

// The tables' counts joined by commas, empty where a table shows none.
QString pocty(const Form11& f) {
    QStringList s;
    for (const auto& r : f.tabulky) s << r.pocet->text();
    return s.join(u',');
}

// A folder of the territory's tables without flats (Bp) and users (Uz).
void zapis_uzemie(const QString& priecinok, const QString& ku) {
    // Six of the eight tables, each with its key field and record count. Bp and Uz are left out so
    // that the load marks them missing.
    const struct {
        const char* predpona;
        const char* kluc;
        int zaznamov;
    } t[] = {{"Pa", "CPA", 3}, {"Ep", "CPA", 2}, {"Cs", "CPA", 1}, {"Vl", "VLA", 4}, {"Pk", "NPK", 2}, {"Pv", "CLV", 1}};
    // Positions in this list are cast to IsknDbf, so the list follows the enum's order. That makes
    // Bp 3 and Uz 5, the two ✘ marks the load test expects.
    const QStringList predpony = {"Pa", "Ep", "Cs", "Bp", "Vl", "Uz", "Pk", "Pv"};
    for (const auto& x : t) {
        std::vector<DbfZaznam> z;
        // Record i has key i and the name "Obec i". So Pa gets 3 records and Vl 4, and the counts
        // read "3,2,1,,4,,2,1".
        for (int i = 1; i <= x.zaznamov; ++i) z.push_back({{QByteArray::number(i), "Obec " + QByteArray::number(i)}});
        // As many fields as the views read.
        std::vector<DbfPole> polia = {{x.kluc, 'N', 6}, {"NAZOV", 'C', 20}};
        // The last index chybajuce_polia gives for a table of zero fields, plus one, is the field
        // count. The fields beyond the first two are numeric fillers named P2, P3 and so on.
        const int poli = chybajuce_polia(static_cast<IsknDbf>(predpony.indexOf(x.predpona)), 0).back() + 1;
        for (int i = 2; i < poli; ++i) polia.push_back({"P" + QByteArray::number(i), 'N', 4});
        zapis_dbf(QDir(priecinok).filePath(QString::fromLatin1(x.predpona) + ku + ".dbf"), polia, z);
    }
}

// A table of the territory with `poli` fields (all the views read when 0):
// its key field where the export has it, two records of LV 1 and EL 1 on
// parcel 1, names and texts where the views show them.
void zapis_tabulku(const QString& priecinok, const QString& ku, IsknDbf t, int poli = 0) {
    const PopisDbf& p = popis_dbf(t);
    // A zero asks for the full width, found the same way as in zapis_uzemie.
    if (poli == 0) poli = chybajuce_polia(t, 0).back() + 1;
    // Where the key field stands: the parcel code of the buildings in field
    // 3, the LV of the flats and relations in field 1.
    const int kluc = t == IsknDbf::Cs ? 3 : (t == IsknDbf::Bp || t == IsknDbf::Pv) ? 1 : 0;
    std::vector<DbfPole> polia;
    std::vector<DbfZaznam> zaznamy(2);
    for (int i = 0; i < poli; ++i) {
        // The key field is numeric and 10 wide; every other field is 20-character text.
        polia.push_back(i == kluc ? DbfPole{p.kluc, 'N', 10} : DbfPole{"P" + QByteArray::number(i), 'C', 20});
        // Parcel fields get 10000 and 10010 for the two records, and name fields get the owner
        // name the owner view is expected to show. Every other field gets "1", so both records
        // fall on LV 1 and EL 1.
        const bool parcela = (t == IsknDbf::Pa || t == IsknDbf::Ep) ? i == 0 : t == IsknDbf::Cs && i == 3;
        const bool meno = (t == IsknDbf::Vl && i == 11) || (t == IsknDbf::Uz && i == 9) || (t == IsknDbf::Pv && i == 7);
        for (int z = 0; z < 2; ++z)
            zaznamy[static_cast<size_t>(z)].hodnoty.push_back(parcela ? QByteArray::number(10000 + 10 * z)
                                                              : meno  ? QByteArray("Nov\xE1k")
                                                                      : QByteArray("1"));
    }
    // The file name is the table's prefix followed by the territory code, e.g. "Pa803003.dbf".
    zapis_dbf(QDir(priecinok).filePath(QLatin1String(p.predpona) + ku + ".dbf"), polia, zaznamy);
}

}  // namespace

TEST(Form11, ATableWithoutTheFieldsTheViewsReadBreaksNoView) {
    // Each of the short tables an export was seen to hold: the load refuses
    // it with a message, every view then opens on what was loaded, and the
    // statement open in the program stays as it was.
    const std::pair<IsknDbf, int> kratke[] = {{IsknDbf::Vl, 5}, {IsknDbf::Pa, 5}, {IsknDbf::Pv, 3}, {IsknDbf::Ep, 5},
                                              {IsknDbf::Cs, 4}, {IsknDbf::Bp, 3}, {IsknDbf::Uz, 4}};
    // Each table is tried in a fresh window and a fresh folder, so one failed load does not carry
    // over into the next case.
    for (const auto& [kratka, poli] : kratke) {
        SCOPED_TRACE(popis_dbf(kratka).predpona);
        Okno o;
        // A changed sample statement is copied first, to show that the viewer leaves it as it was.
        napln_vzorovy_vykaz(o.t.ctx().vykaz, 3, {20, 5, 5, 3});
        o.t.ctx().vykaz.vykaz_zmeneny = true;
        const Statement pred = o.t.ctx().vykaz;
        QTemporaryDir dir;
        // All eight tables are written at full width, except the one under test.
        for (int i = 0; i < kPocetIsknDbf; ++i)
            zapis_tabulku(dir.path(), QStringLiteral("803003"), static_cast<IsknDbf>(i),
                          static_cast<IsknDbf>(i) == kratka ? poli : 0);
        // The answer is queued before Command6 asks for the folder.
        o.t.dialogy.odpovedz(dir.path());
        Form11& f = o.otvor();
        f.Command6->click();
        f.Text3->setText(QStringLiteral("Nitra"));
        f.Command5->click();
        // Row 0 is Nitra, which sorts ahead of "Nitra nad Ipľom".
        f.vysledky().setRow(0);
        f.MSFlexGrid10_Click();
        f.Command18->click();
        // Exactly one message is expected, naming the short table, and that table's loaded flag
        // stays false.
        ASSERT_EQ(o.t.spravy.texty().size(), 1u);
        EXPECT_TRUE(o.t.spravy.texty()[0].startsWith(QStringLiteral("Tabuľka  ") + popis_dbf(kratka).predpona));
        EXPECT_FALSE(f.data().*popis_dbf(kratka).nacitane);
        o.t.spravy.vymaz();

        // Every view, for LV 1 and EL 1.
        const auto klaves = [](QWidget* w, const QString& text) {
            static_cast<QLineEdit*>(w)->setText(text);
            QTest::keyClick(w, Qt::Key_Return);
        };
        // Each of these view buttons is clicked, with Command9 after each one.
        for (QPushButton* b : {f.Command7, f.Command8, f.Command19}) {
            b->click();
            f.Command9->click();
        }
        f.Command2->click();
        klaves(f.Text16, QStringLiteral("1"));
        // The owners are read when the load reached them.
        if (kratka > IsknDbf::Vl) {
            EXPECT_EQ(f.pohlad().MSFlexGrid5.TextMatrix(1, 1), QStringLiteral("Novák"));
        }
        f.Command10->click();
        klaves(f.Text11, QStringLiteral("1"));
        f.Command20->click();
        f.Command15->click();
        klaves(f.Text21, QStringLiteral("N"));
        f.Command12->click();
        klaves(f.Text21, QStringLiteral("N"));
        f.Command26->click();
        // Messages may appear, but none may start with the error text.
        for (const QString& s : o.t.spravy.texty()) EXPECT_FALSE(s.startsWith(QStringLiteral("Vznikla chyba"))) << s.toStdString();

        // The record counts and each record of both lists must match the copy, and the changed
        // flag must still be set.
        const Statement& po = o.t.ctx().vykaz;
        EXPECT_EQ(po.kn.pocet(), pred.kn.pocet());
        for (int i = 1; i <= pred.kn.pocet(); ++i) EXPECT_TRUE(po.kn[i] == pred.kn[i]) << i;
        for (int i = 1; i <= pred.ps.pocet(); ++i) EXPECT_TRUE(po.ps[i] == pred.ps[i]) << i;
        EXPECT_EQ(po.ps.pocet(), pred.ps.pocet());
        EXPECT_TRUE(po.vykaz_zmeneny);
    }
}

TEST(Form11, TerritorySearchAndChoice) {
    Okno o;
    Form11& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : prehliadač databáz ISKN "));
    // Each case sets the diacritics option and the register range, then lists the expected
    // results. A padded lower-case "nitra" finds both Nitra entries, and option 1 lets "zilina"
    // match "Žilina" too. A range ending at 2 leaves out Nitra at index 3, and a too-long text or
    // only spaces finds nothing.
    const struct {
        const char* text;
        int diakritika;
        int od, po;
        QStringList riadky;
    } pripady[] = {
        {"  nitra ", 0, 1, 5, {"Nitra=3", "Nitra nad Ipľom=1"}},
        // Sorted in the order of the code page: "z" before "ž".
        {"zilina", 1, 1, 5, {"Zilina-Juh=5", "Žilina=2"}},
        {"zilina", 0, 1, 5, {"Zilina-Juh=5"}},
        {"Nitra", 0, 1, 2, {"Nitra nad Ipľom=1"}},
        {"Nitra nad Ipľom a", 0, 1, 5, {}},
        {"   ", 0, 1, 5, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        // The settings change between clicks in the same window, so the search reads them on every
        // click.
        o.t.ctx().nastavenia.nast_diakritika = static_cast<int16_t>(p.diakritika);
        o.t.ctx().nastavenia.ku_rozsah_od = p.od;
        o.t.ctx().nastavenia.ku_rozsah_do = p.po;
        f.Text3->setText(QString::fromUtf8(p.text));
        f.Command5->click();
        EXPECT_EQ(riadky(f.vysledky()), p.riadky);
    }
    // No case raises a message, not even those with empty results.
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // Leaving the box trims it and gives it a capital first letter.
    f.Text3->setText(QStringLiteral("  nitra "));
    f.Text3_LostFocus();
    EXPECT_EQ(f.Text3->text(), QStringLiteral("Nitra"));

    // A click fills the five fields of the row clicked, the region by the
    // district code's first digit.
    o.t.ctx().nastavenia.ku_rozsah_do = 5;
    // The box now holds "Nitra", so row 0 is Nitra and row 1 is Nitra nad Ipľom, index 1, whose
    // fields are checked below.
    f.Command5->click();
    f.vysledky().setRow(1);
    f.MSFlexGrid10_Click();
    EXPECT_EQ((QStringList{f.Text5->text(), f.Text6->text(), f.Text7->text(), f.Text8->text(), f.Text9->text()}),
              (QStringList{"Žilinský", "Lučenec", "Lučenec", "Nitra nad Ipľom", "801001"}));
    // A new search leaves the choice as it was.
    f.Text3->setText(QStringLiteral("ž"));
    f.Command5->click();
    EXPECT_EQ(f.Text8->text(), QStringLiteral("Nitra nad Ipľom"));
}

// Each option is written to the settings the moment it is clicked, and a new window reads it back.
TEST(Form11, OptionsAndFolderAreStoredAtOnce) {
    Okno o;
    {
        Form11& f = o.otvor();
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_TRUE(f.Check3->isChecked());
        // Check1 starts unchecked and stores "1"; Check3 starts checked and stores "0".
        f.Check1->click();
        EXPECT_EQ(o.ulozene("ISKN", "Diakritika"), QStringLiteral("1"));
        f.Check3->click();
        EXPECT_EQ(o.ulozene("ISKN", "LV"), QStringLiteral("0"));

        // A folder chosen is stored; a dialog left without a choice brings the
        // stored folder back and stores nothing.
        o.t.dialogy.odpovedz(QStringLiteral("  /data/iskn "));
        // The chosen folder is trimmed before it is shown, kept and stored.
        f.Command6->click();
        EXPECT_EQ(f.Text4->text(), QStringLiteral("/data/iskn"));
        EXPECT_EQ(f.iskn_adresar, QStringLiteral("/data/iskn"));
        EXPECT_EQ(o.ulozene("Dbfadresar", "1"), QStringLiteral("/data/iskn"));
        o.t.dialogy.odpovedz(QString());
        f.Command6->click();
        EXPECT_EQ(f.Text4->text(), QStringLiteral("/data/iskn"));
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Nebol vybraný žiadny adresár")});
        // Both clicks asked the dialog; the first request's title is checked below.
        ASSERT_EQ(o.t.dialogy.poziadavky().size(), 2u);
        EXPECT_EQ(o.t.dialogy.poziadavky()[0].titulok, QStringLiteral("Výber adresára s databázami ISKN:"));
        // Closing and then running the deferred deletions destroys this window, so otvor builds a
        // new one from the store.
        f.close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new window starts with the stored states.
    Form11& g = o.otvor();
    EXPECT_TRUE(g.Check1->isChecked());
    EXPECT_FALSE(g.Check3->isChecked());
    EXPECT_EQ(g.Text4->text(), QStringLiteral("/data/iskn"));
}

TEST(Form11, SubcultureListAtEveryActivation) {
    Okno o;
    Form11& f = o.otvor();
    // The subculture list is read on activation: 39 entries from the file, with the seventh
    // checked by its text.
    EXPECT_EQ(f.data().podkultury.size(), 39);
    EXPECT_EQ(f.data().podkultury.value(6), QStringLiteral("    7 Lúka, pasienok"));
    // Removing the file from the program folder and activating again empties the list and reports
    // the missing file once.
    QFile::remove(QDir(o.t.ctx().priecinok().cesta()).filePath(QStringLiteral("Kody_iskn_2.zqv")));
    f.activate();
    EXPECT_TRUE(f.data().podkultury.isEmpty());
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral("Súbor ' Kody_iskn_2.zqv ' nebol nájdený (zoznam podkultúr )."));
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Chýbajúci súbor"));
}

TEST(Form11, DbfLoadOfAChosenTerritory) {
    Okno o;
    QTemporaryDir dir;
    zapis_uzemie(dir.path(), QStringLiteral("803003"));
    o.t.dialogy.odpovedz(dir.path());
    Form11& f = o.otvor();
    // The folder is chosen through the queued dialog answer, before any load.
    f.Command6->click();

    // Without a territory chosen nothing is loaded, and the user is told.
    f.Command18->click();
    // Nothing is marked or counted, nacitane_pa stays false and the E page start stays 1.
    EXPECT_EQ(znacky(f), QStringLiteral("________"));
    EXPECT_EQ(pocty(f), QStringLiteral(",,,,,,,"));
    EXPECT_FALSE(f.data().nacitane_pa);
    EXPECT_EQ(f.pohlad().zaciatok_strany_e, 1);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Vyberte katastrálne územie !!"), kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
    o.t.spravy.vymaz();

    f.Text3->setText(QStringLiteral("Nitra"));
    f.Command5->click();
    f.vysledky().setRow(0);
    f.MSFlexGrid10_Click();
    f.Command18->click();
    // Bp and Uz, absent from the folder, are marked ✘ and have no count. The other tables show the
    // record counts that were written.
    EXPECT_EQ(znacky(f), QStringLiteral("✔✔✔✘✔✘✔✔"));
    EXPECT_EQ(pocty(f), QStringLiteral("3,2,1,,4,,2,1"));
    EXPECT_EQ(f.Label34[3]->toolTip(), QStringLiteral(" Databáza nebola načítaná "));
    EXPECT_EQ(f.Label34[0]->toolTip(), QStringLiteral(" Databáza bola načítaná "));
    EXPECT_TRUE(f.tabulky[0].datum->text().startsWith(QStringLiteral("Dátum poslednej zmeny :  ")));
    // The missing Bp's time still reads 0.000 seconds.
    EXPECT_EQ(f.tabulky[3].cas->text(), QStringLiteral("Načítané za 0.000 sekundy"));
    EXPECT_TRUE(f.data().nacitane_pk && f.data().nacitane_pv && !f.data().nacitane_bp);
    // The chosen territory's name goes to the views and to the four name labels.
    EXPECT_EQ(f.nazov_pohladov, QStringLiteral("Nitra"));
    for (const QLabel* l : f.nazvy_uzemia) EXPECT_EQ(l->text(), QStringLiteral("Nitra"));
    EXPECT_EQ(f.nazvy_uzemia.size(), 4u);
    EXPECT_EQ(f.pohlad().zaciatok_strany_c, 1);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_nacitanie.png"));
    }
}

// With the shipped register, a territory of any region is found within the
// range of the settings and its tables load.
TEST(Form11, DbfLoadOfATerritoryOfTheShippedRegister) {
    Okno o;
    // Loads the register the program ships and sets the range from nast_ku_vypis, so the search
    // covers only that range.
    nacitaj_register_ku(o.t.ctx());
    o.t.ctx().nastavenia.nast_ku_vypis = 5;  // Nitriansky kraj
    nastav_rozsah_ku(o.t.ctx());
    QTemporaryDir dir;
    // The folder's files carry code 873438, which the choice must fill into Text9.
    zapis_uzemie(dir.path(), QStringLiteral("873438"));
    o.t.dialogy.odpovedz(dir.path());
    Form11& f = o.otvor();
    f.Command6->click();
    f.Text3->setText(QStringLiteral("Zlaté Moravce"));
    f.Command5->click();
    ASSERT_EQ(f.vysledky().Rows(), 1);
    f.vysledky().setRow(0);
    f.MSFlexGrid10_Click();
    EXPECT_EQ((QStringList{f.Text5->text(), f.Text6->text(), f.Text7->text(), f.Text8->text(), f.Text9->text()}),
              (QStringList{"Nitriansky", "Zlaté Moravce", "Zlaté Moravce", "Zlaté Moravce", "873438"}));
    f.Command18->click();
    EXPECT_EQ(znacky(f), QStringLiteral("✔✔✔✘✔✘✔✔"));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
}

TEST(Form11, FpuLoadThroughTheFileDialog) {
    Okno o;
    Form11& f = o.otvor();
    // The flag is set by hand, to show that a cancelled load keeps it and a finished load clears
    // it.
    f.data().nacitane_bp = true;

    // Cancelled: nothing changes.
    o.t.dialogy.odpovedz(QString());
    // On cancel there is one message with an exclamation icon and the flag is kept. The dialog was
    // asked with the FPU filter and no start folder.
    f.Command21->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral(" Súbor nebol načítaný ! "));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_TRUE(f.data().nacitane_bp);
    EXPECT_EQ(o.t.dialogy.poziadavky()[0].subor.filter, QStringLiteral("Výmenný formát FPU (*.fpu)|*.fpu|"));
    EXPECT_EQ(o.t.dialogy.poziadavky()[0].subor.priecinok, QString());

    // Register C and territories of origin in the file, the rest not.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("gp.fpu"));
    QFile subor(cesta);
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly));
    // Starts with a .ZACIATOK line, the territory name after 20 spaces. Each group then has a
    // ..SKUPINA line, a ..POCET line with its record count, three ".." lines and its ';'-split
    // records. There is one 22-field PA record and two PK records, written in code page 1250 with
    // CRLF line ends.
    QStringList r = {".ZACIATOK" + QString(20, u' ') + "Nitra", "..SKUPINA KN-PA", "..POCET 1", "..", "..", ".."};
    QStringList pa;
    for (int i = 0; i < 22; ++i) pa << QString::number(i);
    r << pa.join(u';') << "..SKUPINA KN-PK" << "..POCET 2" << ".." << ".." << ".." << "801001;Nitra nad Ipľom;1"
      << "803003;Nitra;2";
    subor.write(cp1250::koduj(r.join(QStringLiteral("\r\n")) + "\r\n"));
    subor.close();
    // With the statement's folder set, the second dialog request is expected to start there, as
    // checked below.
    o.t.ctx().vykaz.vykaz_adresar = dir.path() + u'/';
    f.Check4->click();
    // A territory chosen before: the panel then names the file's territory.
    f.Text3->setText(QStringLiteral("Nitra"));
    f.Command5->click();
    f.vysledky().setRow(1);
    f.MSFlexGrid10_Click();
    EXPECT_EQ(f.Text9->text(), QStringLiteral("801001"));
    o.t.spravy.vymaz();
    o.t.dialogy.odpovedz(cesta);
    f.Command21->click();
    // After the load every territory field is emptied except the name, which comes from the file's
    // first line.
    EXPECT_EQ((QStringList{f.Text5->text(), f.Text6->text(), f.Text7->text(), f.Text8->text(), f.Text9->text()}),
              (QStringList{"", "", "", "Nitra", ""}));
    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_fpu.png"));
    }
    // The row chosen earlier is expected back on white.
    EXPECT_EQ(f.vysledky().CellBackColor(1, 0), farby::kBiela);
    EXPECT_EQ(o.t.dialogy.poziadavky()[1].subor.priecinok, dir.path() + u'/');
    // Pa and Pk are loaded, and Bp and Uz are marked « as tables an FPU file does not carry. The
    // other four are marked ✘, with counts of 1 for Pa and 2 for Pk.
    EXPECT_EQ(znacky(f), QStringLiteral("✔✘✘«✘«✔✘"));
    EXPECT_EQ(pocty(f), QStringLiteral("1,,,,,,2,"));
    EXPECT_EQ(f.Label34[5]->toolTip(), QStringLiteral(" Databáza sa v súbore FPU nedodáva "));
    // The load clears the nacitane_bp set before.
    EXPECT_FALSE(f.data().nacitane_bp);
    EXPECT_TRUE(f.data().nacitane_pk);
    EXPECT_FALSE(f.data().nacitane_pv);
    EXPECT_EQ(f.nazov_pohladov, QStringLiteral("Nitra"));
    for (const QLabel* l : f.nazvy_uzemia) EXPECT_EQ(l->text(), QStringLiteral("Nitra"));
    EXPECT_EQ(f.nazvy_uzemia.size(), 4u);
    // The file's territories of origin are not taken: its register E rows
    // name none.
    EXPECT_EQ(f.data().povodne_ku_pocet, 0);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // With no territory chosen now, the DBF load says so.
    f.Command18->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Vyberte katastrálne územie !!")});
}

// The row of view buttons under the views: every caption whole within its
// button, all of them in one size.
TEST(Form11, ViewButtonsShowTheirCaptionsWholeInOneSize) {
    Okno o;
    Form11& f = o.otvor();
    const QPushButton* rad[] = {f.Command7, f.Command8, f.Command19, f.Command10, f.Command2,
                                f.Command15, f.Command12, f.Command20, f.Command26};
    // Each caption's needed width must fit within its button, and each button's font size must
    // equal Command7's.
    for (const QPushButton* b : rad) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_LE(okno::potrebna_sirka(b), b->width());
        EXPECT_EQ(b->font().pointSizeF(), f.Command7->font().pointSizeF());
    }
}

TEST(Form11, ReturnKeepsTheWindowAndTheCloseBoxReleasesIt) {
    Okno o;
    Form11& f = o.otvor();
    // Command4 is disabled until a view is open, and opening one hides the load screen's Text3.
    EXPECT_FALSE(f.Command4->isEnabled());
    f.data().nacitane_pa = true;
    // A group box that is a child of the window serves as the view.
    QGroupBox pohlad(&f);
    f.otvor_pohlad(&pohlad);
    EXPECT_TRUE(f.Command4->isEnabled());
    EXPECT_FALSE(f.Text3->isVisible());

    // Command1 only hides the window: the main window comes back, and the next otvor returns the
    // same object with its data and the open view.
    f.Command1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(o.hlavne->isVisible());
    Form11& g = o.otvor();
    EXPECT_EQ(&g, &f);
    EXPECT_TRUE(g.data().nacitane_pa);
    EXPECT_TRUE(pohlad.isVisible());
    // Command4 closes the view and brings the load screen back.
    g.Command4->click();
    EXPECT_TRUE(g.Text3->isVisible());
    EXPECT_FALSE(pohlad.isVisible());

    // Command23 shows an info message that names shapelib.
    g.Command23->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Info"));
    EXPECT_TRUE(o.t.spravy.spravy()[0].text.contains(QStringLiteral("shapelib")));

    // The group box lives on the stack, so it is detached first; otherwise deleting the window
    // would also delete it as a child.
    pohlad.setParent(nullptr);
    // Closing deletes the window and removes it from the registry, so the next window starts with
    // nothing loaded.
    g.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.forms.find<Form11>());
    EXPECT_TRUE(o.hlavne->isVisible());
    Form11& h = o.otvor();
    EXPECT_FALSE(h.data().nacitane_pa);
    EXPECT_FALSE(h.Command4->isEnabled());
}
