/*
 * Tests the printer window Form34: it shows the printer name, the margins, the page orientation
 * and a shift used to centre form E. The shift is typed in millimetres and kept in Settings and
 * under PosunE/Posun in twelfths. The Okno helper sets the stored shift, opens, shows and
 * activates the window, and its destructor unloads all forms and flushes deferred deletes.
 */
#include "shell/windows/form34.h"

#include "support/fake_printer.h"
#include "support/test_context.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A plain struct, not a fixture, so one test can build a fresh window for each case with its own
// shift.
struct Okno {
    // The default 12 twelfths shows as 1 mm.
    explicit Okno(int16_t posun = 12) {
        t.ctx().nastavenia.nast_posun_e = posun;
        f = &forms.get<Form34>();
        f->Show();
        // The window must be active for the focus moves below to take effect.
        QApplication::setActiveWindow(f);
        f->activate();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Types into the shift box and leaves it.
    void zadaj_posun(const QString& text) {
        f->Text5->setFocus();
        f->Text5->setText(text);
        f->Command1->setFocus();
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form34* f = nullptr;
};

TEST(Form34, ShowsThePrinterAndItsMargins) {
    Okno o;
    EXPECT_EQ(o.f->windowTitle(), QStringLiteral(" Tarvix : Tlačiareň"));
    EXPECT_EQ(o.f->Label5->text(), QStringLiteral("PDF"));
    for (QLineEdit* t : {o.f->Text1, o.f->Text2, o.f->Text3, o.f->Text4})
        EXPECT_EQ(t->text(), QStringLiteral("100  pixelov "));
    EXPECT_EQ(o.f->Image1->toolTip(), QStringLiteral("Stránka je orientovaná na výšku"));
    EXPECT_EQ(o.f->Text5->text(), QStringLiteral("1"));
    const QGroupBox* ramec = o.f->findChild<QGroupBox*>();
    ASSERT_NE(ramec, nullptr);
    EXPECT_EQ(ramec->title(), QStringLiteral(" Centrácia tlačiva Výkazu výmer \"E\" na stred strany "));
    // The margins are for reading: the focus moves on to the button.
    o.f->Text2->setFocus();
    EXPECT_TRUE(o.f->Command1->hasFocus());
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

struct PosunPripad {
    const char* zadane;
    int16_t ulozene;
    const char* v_okne;
};

// A number in millimetres is multiplied by 12, so 1.5 becomes 18 and -0.05 becomes -1. "1,5" is
// taken as 1, text gives 0, and results beyond the int16_t range are clamped to 32767 or -32768.
TEST(Form34, ShiftInMillimetresIsStoredInTwelfths) {
    const PosunPripad pripady[] = {
        {"1.5", 18, "1"}, {"1,5", 12, "1"}, {"-0.05", -1, "0"}, {"abc", 0, "0"},
        {"-2.5", -30, "-2"}, {"99999", 32767, "2730"}, {"-99999", -32768, "-2730"},
    };
    for (const auto& p : pripady) {
        Okno o;
        o.zadaj_posun(QString::fromLatin1(p.zadane));
        EXPECT_EQ(o.t.ctx().nastavenia.nast_posun_e, p.ulozene) << p.zadane;
        EXPECT_EQ(o.f->Text5->text(), QString::fromLatin1(p.v_okne)) << p.zadane;
        EXPECT_EQ(o.t.ctx().store().citaj(QStringLiteral("PosunE"), QStringLiteral("Posun")),
                  QString::number(p.ulozene));
    }
}

// Twelfths are shown in millimetres rounded half up: 18 is 1.5 and shows 2, 17 shows 1, and -7
// shows -1.
TEST(Form34, StoredShiftIsShownRoundedHalfUp) {
    const std::pair<int16_t, const char*> pripady[] = {{12, "1"}, {18, "2"}, {17, "1"}, {-1, "0"}, {-7, "-1"}, {0, "0"}};
    for (const auto& [posun, text] : pripady) {
        Okno o(posun);
        EXPECT_EQ(o.f->Text5->text(), QString::fromLatin1(text)) << posun;
    }
}

// Pressing the return button while the shift box still has focus stores 2 mm as 24 before the
// window unloads.
TEST(Form34, ClosingStoresAShiftTypedJustBefore) {
    Okno o;
    o.f->Text5->setFocus();
    o.f->Text5->setText(QStringLiteral("2"));
    o.f->Command1->click();
    EXPECT_EQ(o.t.ctx().nastavenia.nast_posun_e, 24);
    EXPECT_EQ(o.forms.find<Form34>(), nullptr);
}

TEST(Form34, OrientationOfTheCurrentPrinter) {
    {
        TestContext t;
        // Orientation 2 is shown as landscape.
        t.ctx().tlac.nastavenie.orientacia = 2;
        FormRegistry forms(t.ctx());
        Form34& f = forms.get<Form34>();
        f.activate();
        EXPECT_EQ(f.Image1->toolTip(), QStringLiteral("Stránka je orientovaná na šírku"));
        forms.unload_all();
    }
    {
        TestContext t;
        // Orientation 0 leaves the tooltip empty and raises a critical message under the program's
        // name.
        t.ctx().tlac.nastavenie.orientacia = 0;
        pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser 5"), QStringList{}));
        FormRegistry forms(t.ctx());
        Form34& f = forms.get<Form34>();
        f.activate();
        EXPECT_EQ(f.Label5->text(), QStringLiteral("Laser 5"));
        EXPECT_TRUE(f.Image1->toolTip().isEmpty());
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0],
                  (Sprava{QStringLiteral("Nepodarilo sa zistiť nastavenie orientácie stránky !"),
                          QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Kriticka}));
        forms.unload_all();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
