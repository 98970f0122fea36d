// The ownership-sheet models shown in grid views, laid out as the viewer
// window lays them out: the owners above, the six tabs below.

#include "iskn/iskn_pohlad.h"
#include "platform/messages.h"
#include "platform/ui/grid_view.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// An IsknPohlad over its own IsknData, with no viewer window. LV 7 gets two owners, three C
// parcels, one E parcel, one building and three relations, but no flats. okno lays out the view's
// grids for display.
struct Pohlad {
    TestContext t;
    IsknData data;
    // Built after t and data, which come first in declaration order.
    IsknPohlad p{t.ctx(), data};
    QWidget okno;
    QTabWidget* taby = nullptr;

    Pohlad() {
        // nastav runs before the data is filled or shown.
        p.nastav();
        data.nacitane_vl = data.nacitane_pa = data.nacitane_ep = data.nacitane_cs = data.nacitane_bp = true;
        data.nacitane_pv = true;
        napln(data.HFG4, 12,
              {{{0, "7"}, {1, "1"}, {2, "1"}, {3, "2"}, {4, "10201"}, {5, "2"}, {6, "4503121234"}, {7, "0"},
                {11, "Novák Ján, r. Novák, Hlavná 12, Nitra"}},
               {{0, "7"}, {1, "2"}, {2, "1"}, {3, "2"}, {5, "3"}, {6, "19480101"}, {7, "-19500101"},
                {11, "Nováková Mária, r. Kováčová, Hlavná 12, Nitra"}}});
        // The C parcels' areas 500, 700 and 320 add up to the 1520 m2 the statistics are expected
        // to show; the E parcel's 1250 is not part of that sum.
        napln(data.HFG1, 16,
              {parcela_c({{0, "3120010"}, {9, "7"}, {1, "500"}}), parcela_c({{0, "3110000"}, {9, "7"}, {1, "700"}}),
               parcela_c({{0, "3130000"}, {9, "7"}, {1, "320"}})});
        napln(data.HFG2, 17, {parcela_e({{0, "12000"}, {10, "7"}, {2, "1250"}})});
        napln(data.HFG5, 11, {{{1, "7"}, {2, "0"}, {3, "3120010"}, {4, "145"}, {5, "120"}, {7, "Rodinný dom"}, {9, "10"}}});
        napln(data.HFG8, 13, {});
        napln(data.HFG7, 8,
              {{{1, "7"}, {2, "1"}, {5, "1"},
                {7, "Vecné bremeno v prospech Západoslovenskej distribučnej, a.s., spočívajúce v práve uloženia a údržby "
                    "elektrického vedenia na parcele C KN 311/1 podľa GP 45/2019, V 1234/2019"}},
               {{1, "7"}, {2, "2"}, {5, "3"}, {7, "Kúpna zmluva V 567/2001\r\nzo dňa 12.3.2001"}},
               {{1, "7"}, {2, "3"}, {5, "4"}, {7, "Oznámenie o začatí konania"}}});

        auto* l = new QVBoxLayout(&okno);
        auto* vlastnici = new GridView;
        vlastnici->setGrid(&p.MSFlexGrid5);
        vlastnici->setMinimumHeight(185);
        l->addWidget(vlastnici);
        taby = new QTabWidget;
        // Builds a tab from two of the view's pages: a 28-pixel header grid above a list grid,
        // e.g. pages 5 and 3 for register C.
        const auto parcely = [&](int pas, int riadky) {
            auto* w = new QWidget;
            auto* v = new QVBoxLayout(w);
            auto* hlavicka = new GridView;
            hlavicka->setGrid(&p.stranka(pas));
            hlavicka->setFixedHeight(28);
            auto* zoznam = new GridView;
            zoznam->setGrid(&p.stranka(riadky));
            v->addWidget(hlavicka);
            v->addWidget(zoznam);
            return w;
        };
        const auto mriezka = [](Grid& g) {
            auto* v = new GridView;
            v->setGrid(&g);
            return v;
        };
        taby->addTab(parcely(5, 3), QStringLiteral(" Parcely registra C KN "));
        taby->addTab(parcely(6, 7), QStringLiteral(" Parcely registra E KN "));
        taby->addTab(mriezka(p.MSFlexGrid11), QStringLiteral("  Stavby na pozemku  "));
        taby->addTab(mriezka(p.MSFlexGrid17), QStringLiteral("Byty a nebytové priestory"));
        taby->addTab(mriezka(p.MSFlexGrid14), QStringLiteral("       Právne vzťahy        "));
        taby->addTab(mriezka(p.MSFlexGrid15), QStringLiteral("        Štatistika        "));
        l->addWidget(taby);
        okno.resize(1000, 560);
    }
    // Sets the active table to 3 and the chosen LV, then List_vlastnictva fills the grids from
    // them.
    void ukaz(int lv) {
        p.aktivna_tabulka = 3;
        p.vybrany_lv = lv;
        p.List_vlastnictva();
    }
};

}  // namespace

TEST(ListVlastnictvaOkno, AnUnknownSheetIsReportedOnce) {
    Pohlad o;
    o.okno.show();
    // LV 8 has no records: one informational message appears and the owners grid is left at 2
    // rows. LV 7 then fills it without a message.
    o.ukaz(8);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    const Sprava& s = o.t.spravy.spravy()[0];
    EXPECT_EQ(s.text.toStdString(), "List vlastníctva nebol nájdený !");
    EXPECT_EQ(s.titulok.toStdString(), "ISKN - Vlastníci");
    EXPECT_EQ(s.ikona, Ikona::Informacia);
    EXPECT_EQ(o.p.MSFlexGrid5.Rows(), 2);

    o.t.spravy.vymaz();
    o.ukaz(7);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    // Row 4 of the owners grid is expected to show the date 01.01.1950 for the second owner.
    EXPECT_EQ(o.p.MSFlexGrid5.TextMatrix(4, 2).toStdString(), "Dátum narodenia :  01.01.1950");
    EXPECT_EQ(o.p.MSFlexGrid15.TextMatrix(4, 1).toStdString(), "Celková výmera parciel :   1520 m2");
}

TEST(ListVlastnictvaOkno, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Runs only with TARVIX_SNIMKY set, saving the C parcels, relations and statistics tabs into
    // that folder.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Pohlad o;
    o.okno.show();
    o.ukaz(7);
    const QDir d(QString::fromLocal8Bit(priecinok));
    for (const auto& [tab, meno] : {std::pair{0, "list_vlastnictva_parcely_c.png"}, std::pair{4, "list_vlastnictva_vztahy.png"},
                                    std::pair{5, "list_vlastnictva_statistika.png"}}) {
        o.taby->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        o.okno.grab().save(d.filePath(QString::fromLatin1(meno)));
    }
}
