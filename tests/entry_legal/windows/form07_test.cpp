#include "entry_legal/windows/form07.h"
#include "entry_legal/windows/form14.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void snimka(QWidget& f, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(meno + QStringLiteral(".png")));
}

QStringList stlpec(const Grid& g, int c) {
    QStringList r;
    for (int i = 1; i < g.Rows(); ++i) r << g.TextMatrix(i, c);
    return r;
}

// The legal-state window of a type-3 statement: parcel 120 of 500 m2 gets
// part 1 of 300 m2, parcel 130 of 60 m2 part 2; part 4 leaves parcel 16,
// which the legal state does not hold.
struct Okno {
    Okno() {
        t.dopln_data();
        Statement& v = t.ctx().vykaz;
        v.vymaz_vykaz();
        v.vykaz_typ = 3;
        v.ps.nastav_pocet(2);
        v.ps[1] = PsRiadok{};
        v.ps[1].ps_typ = ps_typ_lv_c;
        v.ps[1].ps_parcela_dot = QStringLiteral("15");
        v.ps[1].ps_vymera_dot = QStringLiteral("400");
        v.ps[2].ps_typ = ps_typ_lv_e;
        v.ps[2].ps_parcela_dot = QStringLiteral("17");
        v.kn.nastav_pocet(2);
        v.kn[1].kn_parcela_nov = QStringLiteral("120");
        v.kn[1].kn_vymera_nov = QStringLiteral("500");
        v.kn[2].kn_parcela_nov = QStringLiteral("130");
        v.kn[2].kn_vymera_nov = QStringLiteral("60");
        v.diely.nastav_pocet(3);
        v.diely[1] = DielRiadok{"1", "15", "120", "300", ps_typ_lv_c, 1};
        v.diely[2] = DielRiadok{"2", "15", "130", "60", ps_typ_lv_c, 1};
        v.diely[3] = DielRiadok{"4", "16", "130", "5", ps_typ_lv_c, 1};
        forms.get<Form01>().Show();
        forms.get<Form01>().Hide();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form14& otvor() {
        Form14& f = forms.get<Form14>();
        f.Show();
        f.activate();
        t.spravy.vymaz();
        return f;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
};

}  // namespace

TEST(Form07, CheckButtonRefusesWithoutPartsOrLegalRows) {
    Okno o;
    Form14& f = o.otvor();
    Statement& v = o.t.ctx().vykaz;
    const auto diely = v.diely;
    struct Pripad {
        int diel_pocet, ps_pocet;
        const char* sprava;
    } pripady[] = {
        {0, 2, "Neboli zadané žiadne diely - kontrola ukončená !"},
        {0, 0, "Neboli zadané žiadne diely - kontrola ukončená !"},
        {3, 0, "Neboli zadané parcely právneho stavu - kontrola ukončená !"},
    };
    for (const Pripad& p : pripady) {
        v.diely = diely;
        v.diely.nastav_pocet(p.diel_pocet);
        v.ps.nastav_pocet(p.ps_pocet);
        o.t.spravy.vymaz();
        ASSERT_TRUE(f.Command[5]->isEnabled());
        QTest::mouseClick(f.Command[5], Qt::LeftButton);
        EXPECT_EQ(o.t.spravy.spravy(),
                  (std::vector<Sprava>{{s(p.sprava), kTitulokSprava, Tlacidla::OK, Ikona::Vykricnik}}));
        EXPECT_EQ(o.forms.find<Form07>(), nullptr);
    }
}

TEST(Form07, ChecksTheHandedOverTotalsAndReturnsToTheLastRow) {
    Okno o;
    Form14& f = o.otvor();
    Statement& v = o.t.ctx().vykaz;
    f.Text[22]->setText(QStringLiteral("-"));
    f.Text[23]->setText(QStringLiteral("365"));
    v.ps.aktualny = 1;
    const bool zmeneny = v.vykaz_zmeneny;
    Form07* k = nullptr;
    QTimer::singleShot(0, [&] {
        k = o.forms.find<Form07>();
        ASSERT_TRUE(k);
        // Activation events of the window system come first, so that none
        // runs the check again after the click below.
        QCoreApplication::processEvents();
        k->activate();
        EXPECT_EQ(k->windowTitle(), s(" Tarvix : Kontrola údajov"));
        EXPECT_EQ(stlpec(k->MSFlexGrid2, 0), (QStringList{"120", "130"}));
        EXPECT_EQ(k->MSFlexGrid2.CellBackColor(1, 0), 0x00FFFF);
        EXPECT_EQ(stlpec(k->MSFlexGrid1, 0), (QStringList{"1"}));
        EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("120"));
        EXPECT_EQ(stlpec(k->MSFlexGrid3, 0),
                  (QStringList{s("Súčet výmer dielov u p.č. 120 nie je totožný s jej výmerou."),
                               s("Súčet výmer dielov u p.č. 130 nie je totožný s jej výmerou."),
                               s("Chybný diel č.  4  : Parcela 16 sa nenachádza medzi parcelami právneho stavu."),
                               s(" Chýba diel č.  3 ."),
                               s(" Súčet výmer doterajšieho právneho stavu a nového stavu nie je totožný."),
                               s("Parcela bez výmery - nie je možné overiť súčet výmer doterajšieho a nového právneho stavu.")}));
        snimka(*k, QStringLiteral("Form07_chyby"));
        // Choosing parcel 130 lists its two parts and moves to the button.
        k->MSFlexGrid2.setRow(2);
        Q_EMIT k->MSFlexGrid2_view->Click();
        EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("130"));
        EXPECT_EQ(stlpec(k->MSFlexGrid1, 0), (QStringList{"2", "4"}));
        EXPECT_TRUE(k->MSFlexGrid2.CellFontBold(2, 0));
        EXPECT_FALSE(k->MSFlexGrid2.CellFontBold(1, 0));
        // A close by the window system ends the check like the button.
        k->close();
    });
    QTest::mouseClick(f.Command[5], Qt::LeftButton);
    EXPECT_TRUE(k);
    EXPECT_EQ(o.forms.find<Form07>(), nullptr);
    EXPECT_EQ(v.vykaz_zmeneny, zmeneny);
    // The legal-state window started over on its last row.
    EXPECT_EQ(v.ps.aktualny, v.ps.pocet());
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();

    // A second opening starts with fresh lists; the button closes it.
    QTimer::singleShot(0, [&] {
        k = o.forms.find<Form07>();
        ASSERT_TRUE(k);
        k->activate();
        EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("120"));
        QTest::mouseClick(k->Command4, Qt::LeftButton);
    });
    QTest::mouseClick(f.Command[5], Qt::LeftButton);
    EXPECT_EQ(o.forms.find<Form07>(), nullptr);
}

// With the keyboard alone: the check opens with the focus on its way out;
// the arrows and Enter choose a compiled parcel as a click does and hand
// the focus back to the way out; Enter, Esc (also from a list) and its
// access key close the check.
TEST(Form07, KeyboardChoosesAParcelAndLeaves) {
    Okno o;
    Form14& f = o.otvor();
    struct Pripad {
        const char* ako;
        int klaves;
        Qt::KeyboardModifiers mod;
        bool zo_zoznamu;  // the key pressed in the compiled-parcel list
    };
    const Pripad pripady[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, false},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, false},
        {"Esc in the list", Qt::Key_Escape, Qt::NoModifier, true},
        {"Alt+U", Qt::Key_U, Qt::AltModifier, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ako);
        bool videl = false;
        QTimer::singleShot(0, [&] {
            QPointer<Form07> k = o.forms.find<Form07>();
            ASSERT_TRUE(k);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(k);
            k->activate();
            videl = true;
            EXPECT_EQ(k->Command4->text(), s("&Ukončenie kontroly"));
            EXPECT_EQ(QApplication::focusWidget(), k->Command4);
            k->MSFlexGrid2.setRow(1);
            k->MSFlexGrid2_view->setFocus();
            QTest::keyClick(k->MSFlexGrid2_view, Qt::Key_Down);
            EXPECT_EQ(k->MSFlexGrid2.Row(), 2);
            EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("120"));  // moving chooses nothing
            QTest::keyClick(k->MSFlexGrid2_view, Qt::Key_Return);
            EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("130"));
            EXPECT_EQ(stlpec(k->MSFlexGrid1, 0), (QStringList{"2", "4"}));
            EXPECT_EQ(QApplication::focusWidget(), k->Command4);
            if (p.zo_zoznamu) k->MSFlexGrid2_view->setFocus();
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(p.klaves), p.mod);
            // The access key presses its button a moment later.
            QTRY_VERIFY(!k || !k->isVisible());
        });
        QTest::mouseClick(f.Command[5], Qt::LeftButton);
        EXPECT_TRUE(videl);
        EXPECT_EQ(o.forms.find<Form07>(), nullptr);
    }
}
