// The protocol table window: opened by "Zostavenie VP", rebuilt at each
// activation, its preview reading the same table, and the way back.

#include "protocol/windows/form26.h"

#include "platform/ui/grid_view.h"
#include "printing/windows/form32.h"
#include "protocol/windows/form25.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// Tests the protocol table window (Form26), which the editing window's Command1 opens. The fixture
// builds a type-3 statement with matching KN and legal rows, one part, stored protocol lines, one
// map sheet and a filled header, then shows the main window. otvor walks through the main window
// and the editing window and runs each activation directly. The tests check the table built from
// that data, the rebuild on each activation, the preview reading the very same grid, and both ways
// back.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A statement of type 3: legal parcel 10 of 1000 m2 gives part 1 (300 m2) to
// parcel 30 and keeps 500 in 10 and 200 in 11.
struct Okno {
    // Each kn entry fills a KN row and a legal row with the same former parcel, former area, new
    // parcel and new area.
    Okno() {
        Statement& v = t.ctx().vykaz;
        v.vykaz_typ = 3;
        v.kn.nastav_pocet(0);
        const char* kn[][4] = {{"10", "1000", "10", "500"}, {"", "", "11", "200"}, {"30", "4000", "30", "4300"}};
        for (const auto& r : kn) {
            KnRiadok k;
            k.kn_parcela_dot = r[0];
            k.kn_vymera_dot = r[1];
            k.kn_parcela_nov = r[2];
            k.kn_vymera_nov = r[3];
            v.kn.pridaj(k);
            PsRiadok p;
            p.ps_parcela_dot = r[0];
            p.ps_vymera_dot = r[1];
            p.ps_parcela_nov = r[2];
            p.ps_vymera_nov = r[3];
            v.ps.pridaj(p);
        }
        DielRiadok d;
        d.diel_cislo = QStringLiteral("1");
        d.diel_od_parcely = QStringLiteral("10");
        d.diel_k_parcele = QStringLiteral("30");
        d.diel_vymera = QStringLiteral("300");
        v.diely.pridaj(d);
        // The marks N4 and N5 in these lines are what the table groups by. Only N4 has a map-sheet
        // line, so only N4 shows its percentage.
        v.vp_riadky_kn.pridaj(QStringLiteral("K|10|Os|500|P|503|500|0||500|N4|"));
        v.vp_riadky_kn.pridaj(QStringLiteral("K|11|P|199|G|203|201|-1||200|N4,N5|"));
        v.vp_riadky_kn.pridaj(QStringLiteral("K|30|P|4299|G|4305|4302|-2||4300|N5|"));
        v.vp_riadky_ps.pridaj(QStringLiteral("P|10|Os|500|P|503|500|0||500|N4|"));
        v.vp_riadky_diely.pridaj(QStringLiteral("D|1|P|301|G|303|302|-2||300|N4|"));
        v.vp_mapove_listy.pridaj(QStringLiteral("M|Nitra 9-4|N4|1.5||"));
        v.vp_cislo_gp = QStringLiteral("34/2026");
        v.vp_polozka = 7;
        v.vp_rok = 2026;
        v.vp_vypocital = QStringLiteral("Ing. Horák");
        v.vp_datum = QStringLiteral("12.12.2026");
        hlavne = &forms.get<Form01>();
        hlavne->Show();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Through the editing window's "Zostavenie VP".
    Form26& otvor() {
        hlavne->Command7_Click();
        Form25* e = forms.find<Form25>();
        EXPECT_TRUE(e);
        e->activate();
        // The editing window's Command1 unloads it and opens the table window.
        e->Command1_Click();
        QCoreApplication::processEvents();
        Form26* f = forms.find<Form26>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();
        return *f;
    }
    Statement& v() { return t.ctx().vykaz; }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

}  // namespace

TEST(Form26, ShowsTheTableBuiltAtActivation) {
    Okno o;
    Form26& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Výpočtový protokol  zostavenie"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Výpočet výmer parciel ( dielov )"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Náhľad pred tlačou"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Editácia údajov VP"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Návrat"));
    EXPECT_EQ(f.Command1->toolTip(), QStringLiteral(" Ukončenie VP a návrat do hlavného okna programu  "));
    EXPECT_EQ(f.MSFlexGrid1->toolTip(), QStringLiteral(" Schématické zobrazenie výpočtového protokolu "));
    const Grid& g = f.tabulka().MSFlexGrid1;
    // Comparing addresses shows that the view displays the window's own grid, not a copy.
    EXPECT_EQ(f.MSFlexGrid1->grid(), &g);
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("Geometrický plán  číslo : 34/2026"));
    // The map sheet's "1.5" is shown as "p = 1.50 %". Row 12 shows item 7 and year 2026 joined as
    // "7/2026".
    EXPECT_EQ(g.TextMatrix(7, 1), QStringLiteral("List mapy číslo    Nitra 9-4   p = 1.50 %"));
    EXPECT_EQ(g.TextMatrix(10, 1), QStringLiteral("Výpočet a vyrovnanie dielov"));
    EXPECT_EQ(g.TextMatrix(12, 0), QStringLiteral("7/2026"));
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, 1).startsWith(QStringLiteral("Vypočítal dňa   12.12.2026    Ing. Horák")));
    EXPECT_TRUE(f.MSFlexGrid1->isVisible());
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'\n').toStdString();

    // Each activation builds the table from the data as they are now.
    o.v().vp_vypocital = QStringLiteral("Ing. Novák");
    // The same grid object is checked again, so the rebuild fills it in place.
    f.activate();
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, 1).endsWith(QStringLiteral("Ing. Novák")));
}

TEST(Form26, PreviewPrintsThisTable) {
    Okno o;
    Form26& f = o.otvor();
    // Opening the table window registers it as the protocol source for printing. The return to the
    // editing window below clears that again.
    ASSERT_TRUE(o.t.ctx().program.zdroje_tlace.protokol);
    const Grid* mriezka = nullptr;
    // Command2 blocks while the modal preview runs. The zero timer fires inside that loop, records
    // which grid the preview reads, and closes the preview with Command6 so that the click
    // returns.
    QTimer::singleShot(0, [&] {
        Form32* p = o.forms.find<Form32>();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->je_modalne());
        mriezka = &p->nahlad().podklady.mriezka_protokolu();
        p->Command6->click();
    });
    f.Command2->click();
    EXPECT_EQ(o.t.ctx().program.nahlad_typ, QStringLiteral("ZQPD"));
    EXPECT_EQ(mriezka, &f.tabulka().MSFlexGrid1);
    EXPECT_TRUE(o.forms.find<Form26>());
}

// Command3 goes back to the editing window. Deferred deletes are delivered so that the table
// window is really gone before it is looked up.
TEST(Form26, BackToTheEditingWindowOrTheMainWindow) {
    Okno o;
    o.otvor().Command3->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.forms.find<Form26>());
    EXPECT_FALSE(o.t.ctx().program.zdroje_tlace.protokol);
    Form25* e = o.forms.find<Form25>();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());

    e->Command1_Click();
    QCoreApplication::processEvents();
    Form26* f = o.forms.find<Form26>();
    ASSERT_TRUE(f);
    f->Command1->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(o.forms.find<Form26>());
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form26, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Runs only when TARVIX_SNIMKY names the folder to save the screenshot into.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    Form26& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form26.png"));
}
