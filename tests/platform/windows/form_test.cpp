#include "platform/grid.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <QToolButton>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <vector>
#include <new>
#include <stdexcept>

namespace {

// A window that logs its lifecycle steps.
class ZaznamovaForm : public Form {
public:
    ZaznamovaForm(AppContext& c, FormRegistry& f) : Form(c, f) {}
    QStringList zaznam;
    bool odmietni = false;

protected:
    void Form_Load() override { zaznam << QStringLiteral("load"); }
    void Form_Activate() override { zaznam << QStringLiteral("activate"); }
    void Form_QueryUnload(bool& cancel, int rezim) override {
        zaznam << QStringLiteral("query %1").arg(rezim);
        cancel = odmietni;
    }
    void Form_Unload(bool&) override { zaznam << QStringLiteral("unload"); }
};

class DruhaForm : public Form {
public:
    DruhaForm(AppContext& c, FormRegistry& f) : Form(c, f) {}
};

}  // namespace

TEST(Form, LifecycleAndRegistryInLoadOrder) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<ZaznamovaForm>();
    EXPECT_EQ(&forms.get<ZaznamovaForm>(), &a);  // loaded once
    auto& b = forms.get<DruhaForm>();
    EXPECT_EQ(forms.nacitane(), (std::vector<Form*>{&a, &b}));
    a.Show();
    a.activate();
    b.Hide();
    EXPECT_EQ(forms.nacitane().size(), 2u);  // hidden but loaded

    a.odmietni = true;
    EXPECT_FALSE(a.Unload());
    EXPECT_NE(forms.find<ZaznamovaForm>(), nullptr);
    a.odmietni = false;
    EXPECT_TRUE(a.Unload());
    EXPECT_EQ(a.zaznam, (QStringList{"load", "activate", "query 1", "query 1", "unload"}));
    EXPECT_EQ(forms.find<ZaznamovaForm>(), nullptr);
    EXPECT_EQ(forms.nacitane(), (std::vector<Form*>{&b}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Form, ModalShowReturnsWhenHidden) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<DruhaForm>();
    QTimer::singleShot(0, &a, [&a] {
        EXPECT_TRUE(a.je_modalne());
        a.Hide();
    });
    a.Show(true);
    EXPECT_FALSE(a.je_modalne());
}

// Where a window's frame goes on a screen's free area (here 1366 by 728
// below a panel of 40 pixels).
TEST(Form, FrameGoesWholeOntoTheFreeArea) {
    const QRect plocha(0, 40, 1366, 728);
    const struct {
        QRect ram;
        bool do_stredu;
        QPoint roh;
    } pripady[] = {
        {QRect(0, 0, 600, 400), true, QPoint(383, 204)},         // in the middle
        {QRect(100, 100, 600, 400), false, QPoint(100, 100)},    // whole already: stays
        {QRect(900, 500, 600, 400), false, QPoint(766, 368)},    // past the right and bottom edges
        {QRect(-50, 0, 600, 400), false, QPoint(0, 40)},         // past the left edge and under the panel
        {QRect(10, 10, 1500, 900), true, QPoint(0, 40)},         // larger: its title bar stays reachable
        {QRect(200, 300, 600, 734), false, QPoint(200, 40)},     // grown to the area's height
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ram.x());
        EXPECT_EQ(okno::na_plochu(p.ram, plocha, p.do_stredu), p.roh);
    }
}

// Shown, a window stands in the middle unless its code placed it, lies whole
// on the screen, and is moved back onto it when it grows; shown again, it
// keeps the place the user gave it.
TEST(Form, ShowingPlacesTheWindowOnTheScreen) {
    TestContext t;
    FormRegistry forms(t.ctx());
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();

    auto& a = forms.get<DruhaForm>();
    a.setFixedSize(600, 400);
    a.Show();
    QCoreApplication::processEvents();
    EXPECT_LE((a.frameGeometry().center() - obrazovka.center()).manhattanLength(), 4);
    a.setFixedSize(600, 740);  // grows past the bottom edge
    QCoreApplication::processEvents();
    EXPECT_TRUE(obrazovka.contains(a.frameGeometry()));
    a.Hide();
    a.move(50, 10);
    a.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(a.pos(), QPoint(50, 10));

    auto& b = forms.get<ZaznamovaForm>();
    b.setFixedSize(500, 300);
    b.move(obrazovka.right() - 100, 200);  // placed by its code, partly off the screen
    b.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(obrazovka.contains(b.frameGeometry()));
    EXPECT_EQ(b.frameGeometry().right(), obrazovka.right());
    EXPECT_LE(std::abs(b.geometry().top() - 200), 2);  // not moved up or down
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A label or check box whose text is cut is widened at the window's first
// showing where nothing stands beside it, and takes a smaller font where
// something does.
TEST(Form, CutTextsAreWidenedOrTakeASmallerFont) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<DruhaForm>();
    a.setFixedSize(600, 200);
    auto* volny = new QLabel(QStringLiteral("Pôvodné katastrálne územie :"), &a);
    volny->setGeometry(10, 10, 60, 20);
    auto* vpravo = new QLabel(QStringLiteral("Číslo oprávnenia :"), &a);
    vpravo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vpravo->setGeometry(300, 40, 60, 20);
    auto* stiesneny = new QCheckBox(QStringLiteral("Tlačiť znaleckú doložku"), &a);
    const int potrebna = stiesneny->sizeHint().width();
    stiesneny->setGeometry(10, 70, potrebna - 4, 20);
    auto* sused = new QLineEdit(&a);
    sused->setGeometry(10 + potrebna - 4, 70, 100, 20);
    const qreal pismo = stiesneny->font().pointSizeF();
    a.Show();
    QCoreApplication::processEvents();
    EXPECT_GE(volny->width(), volny->sizeHint().width());
    EXPECT_EQ(volny->x(), 10);
    EXPECT_GE(vpravo->width(), vpravo->sizeHint().width());
    EXPECT_EQ(vpravo->geometry().right(), 359);  // grown to its left
    EXPECT_EQ(stiesneny->width(), potrebna - 4);
    EXPECT_LT(stiesneny->font().pointSizeF(), pismo);
    EXPECT_LE(stiesneny->sizeHint().width(), stiesneny->width());
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At the first showing a button whose caption runs up to its edges is
// widened to both sides where there is room, and takes a smaller font where
// its neighbours stand close (the buttons of its row with it, so that the
// row's captions keep one size); of two labels whose texts touch, the right
// one's text moves right where its label has room, else the left one's font
// shrinks.
TEST(Form, TightCaptionsAndTouchingLabelsArePartedAtTheFirstShowing) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<DruhaForm>();
    a.setFixedSize(600, 200);
    const QString popis = QStringLiteral("Kritériá presnosti bodu 2011");
    auto* volne = new QPushButton(popis, &a);
    const int text = okno::sirka_textu(volne->fontMetrics(), popis, Qt::TextShowMnemonic);
    volne->setGeometry(100, 10, text + 2, 30);
    auto* stiesnene = new QPushButton(popis, &a);
    stiesnene->setGeometry(100, 50, text + 2, 30);
    std::vector<QPushButton*> susedia;
    for (int x : {100 - 12, 100 + text + 2 + 2}) {
        susedia.push_back(new QPushButton(QStringLiteral("x"), &a));
        susedia.back()->setGeometry(x, 50, 10, 30);
    }
    const qreal pismo = stiesnene->font().pointSizeF();
    // "Výmera : (m2)" ends where "Druh pozemku" begins.
    auto* vymera = new QLabel(QStringLiteral("Výmera : (m2)"), &a);
    const int v = okno::sirka_textu(vymera->fontMetrics(), vymera->text(), Qt::TextShowMnemonic);
    vymera->setGeometry(10, 100, v, 20);
    auto* druh = new QLabel(QStringLiteral("Druh pozemku, kódy :"), &a);
    druh->setGeometry(10 + v, 100, 200, 20);
    // The same where the right label is no wider than its text.
    auto* vlavo = new QLabel(QStringLiteral("Výmera : (m2)"), &a);
    vlavo->setGeometry(10, 140, v, 20);
    auto* tesny = new QLabel(QStringLiteral("Druh"), &a);
    tesny->setGeometry(10 + v, 140, okno::sirka_textu(tesny->fontMetrics(), tesny->text(), Qt::TextShowMnemonic), 20);
    auto* dalsi = new QLineEdit(&a);
    dalsi->setGeometry(tesny->geometry().right() + 2, 140, 100, 20);
    a.Show();
    QCoreApplication::processEvents();

    EXPECT_EQ(volne->width(), okno::potrebna_sirka(volne));
    EXPECT_LE(std::abs(volne->geometry().center().x() - (100 + (text + 2) / 2)), 1);  // grown to both sides
    EXPECT_EQ(stiesnene->width(), text + 2);
    EXPECT_LT(stiesnene->font().pointSizeF(), pismo);
    for (const QPushButton* b : susedia) EXPECT_EQ(b->font().pointSizeF(), stiesnene->font().pointSizeF());
    EXPECT_EQ(volne->font().pointSizeF(), pismo);  // another row keeps its size
    EXPECT_GE(okno::plocha_textu(druh).left() - okno::plocha_textu(vymera).right() - 1, okno::kMedzeraTextov);
    EXPECT_EQ(druh->geometry().right(), 10 + v + 199);
    EXPECT_FALSE(okno::dotykaju_sa(vlavo, tesny));
    EXPECT_EQ(tesny->x(), 10 + v);
    EXPECT_LT(vlavo->font().pointSizeF(), vymera->font().pointSizeF());
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window shown while no other window of the program is (the statement
// window after the main window hid) still knows the frame it will get: it
// grows no wider than the screen less that frame.
TEST(Form, AWindowShownAloneGrowsNoWiderThanTheScreenLessItsFrame) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<DruhaForm>();
    a.setFixedSize(300, 200);
    a.Show();
    ASSERT_TRUE(QTest::qWaitFor([&a] { return !a.windowHandle()->frameMargins().isNull(); }, 2000));
    const QMargins ram = a.windowHandle()->frameMargins();
    a.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto& b = forms.get<ZaznamovaForm>();
    b.setFixedSize(600, 200);
    okno::rozsir(&b, 300, 5000);
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(b.width(), obrazovka.width() - ram.left() - ram.right());
    b.Show();
    ASSERT_TRUE(QTest::qWaitFor([&b] { return !b.windowHandle()->frameMargins().isNull(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(obrazovka.contains(b.frameGeometry()));
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window laid out by coordinates wider than the screen narrows to it as
// far as its controls leave room, a status bar across its width with it.
TEST(Form, AWindowWiderThanTheScreenNarrowsAsFarAsItsControlsAllow) {
    TestContext t;
    FormRegistry forms(t.ctx());
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    struct Pripad {
        const char* nazov;
        int koniec_ovladacov;  // the right end of the controls, from the screen's right edge
    };
    const Pripad pripady[] = {
        {"controls well inside", -50},
        {"a control past the screen", 20},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        auto& a = forms.get<DruhaForm>();
        a.setFixedSize(obrazovka.width() + 40, 300);
        auto* riadok = new QLabel(&a);
        riadok->setGeometry(0, 280, a.width(), 20);
        auto* tlacidlo = new QPushButton(QStringLiteral("Návrat"), &a);
        tlacidlo->setGeometry(obrazovka.width() + p.koniec_ovladacov - 100, 10, 100, 30);
        a.Show();
        ASSERT_TRUE(QTest::qWaitFor([&a] { return !a.windowHandle()->frameMargins().isNull(); }, 2000));
        QCoreApplication::processEvents();
        const QMargins ram = a.windowHandle()->frameMargins();
        EXPECT_EQ(a.width(), std::max(obrazovka.width() - ram.left() - ram.right(), obrazovka.width() + p.koniec_ovladacov));
        EXPECT_EQ(riadok->width(), a.width());
        EXPECT_EQ(tlacidlo->geometry().right(), obrazovka.width() + p.koniec_ovladacov - 1);
        a.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A field longer than its text box shows the start of its text: after code
// set it while the user was elsewhere, and once the user leaves it; while the
// user is in it, the cursor stays where the text ends.
TEST(Form, AFieldShowsTheStartOfItsText) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<DruhaForm>();
    a.setFixedSize(400, 100);
    auto* pole = new QLineEdit(&a);
    pole->setGeometry(10, 10, 60, 20);
    auto* combo = new QComboBox(&a);
    combo->setEditable(true);
    combo->setGeometry(80, 10, 60, 20);
    auto* iny = new QLineEdit(&a);
    iny->setGeometry(150, 10, 60, 20);
    a.Show();
    QApplication::setActiveWindow(&a);
    QCoreApplication::processEvents();
    // Typed by the test keyboard: letters without accents.
    const QString dlhy = QStringLiteral("Pozemok, na ktorom je postavena bytova budova");
    struct Pripad {
        const char* nazov;
        QLineEdit* t;
        std::function<void()> krok;
        int kurzor;  // -1: at the end of the text
    };
    const Pripad pripady[] = {
        {"set by code elsewhere", pole, [&] { pole->setText(dlhy); }, 0},
        {"set by code in a combo", combo->lineEdit(), [&] { combo->setEditText(dlhy); }, 0},
        {"set by code while the user is in it", pole, [&] {
             pole->setFocus();
             pole->setText(dlhy);
         }, -1},
        {"typed, then left", pole, [&] {
             pole->setFocus();
             pole->clear();
             QTest::keyClicks(pole, dlhy);
             iny->setFocus();
         }, 0},
        {"typed in a combo, then left", combo->lineEdit(), [&] {
             combo->setFocus();
             combo->clearEditText();
             QTest::keyClicks(combo->lineEdit(), dlhy);
             iny->setFocus();
         }, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        iny->setFocus();
        QCoreApplication::processEvents();
        p.krok();
        QCoreApplication::processEvents();
        EXPECT_EQ(p.t->text(), dlhy);
        EXPECT_EQ(p.t->cursorPosition(), p.kurzor < 0 ? dlhy.size() : p.kurzor);
    }
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Form, ClickRunsAlsoWhenCodeSetsTheValueAndChangeWhenCodeSetsText) {
    QCheckBox box;
    int kliky = 0;
    udalosti::Click(&box, [&] { ++kliky; });
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(kliky, 2);
    QLineEdit e;
    int zmeny = 0;
    udalosti::Change(&e, [&] { ++zmeny; });
    e.setText(QStringLiteral("abc"));
    EXPECT_EQ(zmeny, 1);
}

TEST(Grid, ElevenThousandRowsFillAndShow) {
    Grid g;
    GridView v;
    v.setGrid(&g);
    v.resize(800, 600);
    v.show();
    g.setRedraw(false);
    g.setCols(30);
    g.setRows(11002);
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < 30; ++c) g.setTextMatrix(r, c, QString::number(r * 100 + c));
    g.setCellFontBold(5, 3, true);
    g.setCellBackColor(5, 3, 65535);
    g.setRedraw(true);
    QApplication::processEvents();
    EXPECT_EQ(g.rowCount(), 11002);
    EXPECT_EQ(g.data(g.index(11001, 29), Qt::DisplayRole).toString(), QStringLiteral("1100129"));
    EXPECT_EQ(g.data(g.index(5, 3), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));
    EXPECT_TRUE(g.data(g.index(5, 3), Qt::FontRole).value<QFont>().bold());
    g.setTopRow(5000);
    EXPECT_EQ(g.TopRow(), 5000);
    EXPECT_THROW(g.TextMatrix(11002, 0), rt::RuntimeError);
}

TEST(Grid, WidthsInTwipsAndMerges) {
    Grid g;
    g.setCols(3);
    g.setColWidth(1, 1500);
    g.zluc(0, 0, 1, 2);
    GridView v;
    v.setGrid(&g);
    EXPECT_EQ(v.columnWidth(1), 100);
    EXPECT_EQ(v.columnSpan(0, 0), 2);
    g.setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.CellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(Form, ActivationRunsWhenAnotherWindowOfTheProgramWasActive) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto aktivuj = [](Form& f) {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &e);
    };
    auto& a = forms.get<ZaznamovaForm>();
    auto& b = forms.get<DruhaForm>();
    aktivuj(a);
    aktivuj(a);  // back from a message box or another application
    EXPECT_EQ(a.zaznam.count(QStringLiteral("activate")), 1);
    aktivuj(b);
    aktivuj(a);  // back from another window of the program
    EXPECT_EQ(a.zaznam.count(QStringLiteral("activate")), 2);

    // A window unloaded while active does not hide the activation of the next
    // one (which may even get the same address).
    a.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& c = forms.get<ZaznamovaForm>();
    aktivuj(c);
    EXPECT_EQ(c.zaznam, (QStringList{"load", "activate"}));
}

TEST(Form, ShowingRunsTheActivationOnceWhereNothingActivatesTheWindow) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& a = forms.get<ZaznamovaForm>();
    a.Show();
    QCoreApplication::processEvents();
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&a, &e);  // a window system that does activate it
    EXPECT_EQ(a.zaznam.count(QStringLiteral("activate")), 1);
    a.Hide();
    auto& b = forms.get<DruhaForm>();
    b.activate();
    a.Show();  // back from another window of the program
    QCoreApplication::processEvents();
    EXPECT_EQ(a.zaznam.count(QStringLiteral("activate")), 2);
}

namespace {
// A window whose field check uses the window's own members.
class KontrolnaForm : public Form {
public:
    KontrolnaForm(AppContext& c, FormRegistry& f) : Form(c, f), pole(new QLineEdit(this)), kontroly(std::make_shared<int>(0)) {
        auto pocet = kontroly;
        udalosti::LostFocus(pole, [this, pocet] {
            ++*pocet;
            return !text_.isEmpty();
        });
    }
    QLineEdit* pole;
    std::shared_ptr<int> kontroly;

private:
    QString text_ = QStringLiteral("x");
};
}  // namespace

TEST(Form, ControlsOfAWindowBeingDestroyedRunNoHandlers) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& f = forms.get<KontrolnaForm>();
    f.Show();
    QApplication::setActiveWindow(&f);
    f.pole->setFocus();
    auto kontroly = f.kontroly;
    QFocusEvent von(QEvent::FocusOut);
    QApplication::sendEvent(f.pole, &von);
    EXPECT_EQ(*kontroly, 1);
    forms.unload_all();  // the field loses the focus while the window is deleted
    EXPECT_EQ(*kontroly, 1);
}

TEST(Form, EditedFieldShowsTheBackgroundOfTheSettingsWhileFocused) {
    Settings s;
    s.nast_farba_podklad = 65535;
    QLineEdit e;
    const QColor povodna = e.palette().color(QPalette::Base);
    udalosti::PodkladPriUprave(&e, s.nast_farba_podklad);
    QFocusEvent dnu(QEvent::FocusIn);
    QApplication::sendEvent(&e, &dnu);
    EXPECT_EQ(e.palette().color(QPalette::Base), QColor(255, 255, 0));
    QFocusEvent von(QEvent::FocusOut);
    QApplication::sendEvent(&e, &von);
    EXPECT_EQ(e.palette().color(QPalette::Base), povodna);
    s.nast_farba_podklad = 16711680;  // a colour changed in the settings counts at the next focus
    QApplication::sendEvent(&e, &dnu);
    EXPECT_EQ(e.palette().color(QPalette::Base), QColor(0, 0, 255));
    // The focus moved while the window was not active (a message box over
    // it) brings no focus-out: the field that gets the focus next takes the
    // colour from the other.
    QWidget okno;
    auto* prve = new QLineEdit(&okno);
    auto* druhe = new QLineEdit(&okno);
    udalosti::PodkladPriUprave(prve, s.nast_farba_podklad);
    udalosti::PodkladPriUprave(druhe, s.nast_farba_podklad);
    QApplication::sendEvent(prve, &dnu);
    QApplication::sendEvent(druhe, &dnu);
    EXPECT_EQ(prve->palette().color(QPalette::Base), povodna);
    EXPECT_EQ(druhe->palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST(Grid, ChangesMadeWithRedrawOffShowWhenItComesBack) {
    Grid g;
    g.setRows(5);
    int obnovy = 0;
    QObject::connect(&g, &QAbstractItemModel::modelReset, [&] { ++obnovy; });
    for (auto zmen : std::initializer_list<std::function<void()>>{
             [&] { g.setFixedRows(2); }, [&] { g.setFixedCols(0); }, [&] { g.setColWidth(1, 300); },
             [&] { g.zluc(1, 0, 1, 2); }}) {
        g.setRedraw(false);
        zmen();
        g.setRedraw(true);
    }
    EXPECT_EQ(obnovy, 4);
}

TEST(Form, SeparatorsAreRefusedInEveryKindOfEditedField) {
    ScriptedMessageService spravy;
    QLineEdit riadok;
    QComboBox zoznam;
    zoznam.setEditable(true);
    QTextEdit text;
    QPlainTextEdit cisty;
    auto obsah = [&](QWidget* w) -> QString {
        if (w == &riadok) return riadok.text();
        if (w == &zoznam) return zoznam.currentText();
        if (w == &text) return text.toPlainText();
        return cisty.toPlainText();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{&riadok, &zoznam, &text, &cisty}) {
        spravy.vymaz();
        udalosti::ZakazaneZnaky(w, udalosti::kZnakyZaznamu, spravy);
        QWidget* ciel = w == &zoznam ? static_cast<QWidget*>(zoznam.lineEdit()) : w;
        QTest::keyClicks(ciel, QStringLiteral("ab|c"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x|y"));
        QTest::keyClick(ciel, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
        QTest::keyClick(ciel, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("d"));
        QTest::keyClick(ciel, Qt::Key_V, Qt::ControlModifier);
        // Enter: no character in a line, a line break in a multi-line box.
        QTest::keyClick(ciel, Qt::Key_Return);
        EXPECT_EQ(obsah(w), QStringLiteral("abcd")) << w->metaObject()->className();
        const bool viacriadkovy = w == &text || w == &cisty;
        QStringList cakane = {QStringLiteral("Nepovolený znak ''|'' !"), QStringLiteral("Nepovolený znak ''|'' !"),
                              QStringLiteral("Nepovolený znak ''\n'' !")};
        if (viacriadkovy) cakane << QStringLiteral("Nepovolený znak ''\n'' !");
        EXPECT_EQ(spravy.texty(), cakane) << w->metaObject()->className();
        ASSERT_FALSE(spravy.spravy().empty());
        EXPECT_EQ(spravy.spravy()[0].ikona, Ikona::Informacia);
        EXPECT_EQ(spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    }
}

namespace {

// A window whose handlers fail in the ways a handler can: a run-time error
// in a button's click (wired by the helpers), any other exception in a key
// handler, and exhausted memory in a timer wired directly, which only the
// application's last line of defence sees.
class ChybnaForm : public Form {
public:
    ChybnaForm(AppContext& c, FormRegistry& f) : Form(c, f) {
        zly.setParent(this);
        dobry.setParent(this);
        pole.setParent(this);
        udalosti::Click(&zly, [] { throw rt::RuntimeError(381); });
        udalosti::Click(&dobry, [this] { ++dobrych; });
        udalosti::KeyPress(&pole, [](QKeyEvent*) -> bool { throw std::runtime_error("x"); });
        casovac.setParent(this);
        casovac.setSingleShot(true);
        connect(&casovac, &QTimer::timeout, this, [] { throw std::bad_alloc(); });
    }
    QPushButton zly, dobry;
    QLineEdit pole;
    QTimer casovac;
    int dobrych = 0;
};

}  // namespace

TEST(Form, AFailureNoHandlerCaughtIsReportedAndTheProgramGoesOn) {
    TestContext t;
    napln_vzorovy_vykaz(t.ctx().vykaz, 3, {10, 4, 4, 2});
    const Statement pred = t.ctx().vykaz;
    FormRegistry forms(t.ctx());
    forms.spravy_chyb = &t.spravy;
    ChybnaForm& f = forms.get<ChybnaForm>();
    f.Show();

    QTest::mouseClick(&f.zly, Qt::LeftButton);
    QTest::keyClick(&f.pole, Qt::Key_A);
    f.casovac.start(0);
    for (int i = 0; i < 100 && f.casovac.isActive(); ++i) QTest::qWait(10);
    // The program goes on: the window still answers.
    QTest::mouseClick(&f.dobry, Qt::LeftButton);
    EXPECT_EQ(f.dobrych, 1);

    ASSERT_EQ(t.spravy.spravy().size(), 3u);
    const char* cisla[] = {"381", "51", "7"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(t.spravy.spravy()[i], (Sprava{QStringLiteral("Vznikla chyba č. : ") + QString::fromLatin1(cisla[i]),
                                                QStringLiteral("Správa"), Tlacidla::OK, Ikona::Kriticka}));
    // The statement is as it was.
    const Statement& po = t.ctx().vykaz;
    ASSERT_EQ(po.kn.pocet(), pred.kn.pocet());
    for (int i = 1; i <= pred.kn.pocet(); ++i) EXPECT_TRUE(po.kn[i] == pred.kn[i]) << i;
    ASSERT_EQ(po.ps.pocet(), pred.ps.pocet());
    for (int i = 1; i <= pred.ps.pocet(); ++i) EXPECT_TRUE(po.ps[i] == pred.ps[i]) << i;
    EXPECT_EQ(po.vykaz_zmeneny, pred.vykaz_zmeneny);
    forms.unload_all();
}

namespace {

// A window with the usual keyboard road: a field whose Enter hands the
// focus to a button, buttons of each kind, a check box, a button with an
// access key and a way back.
class KlavesovaForm : public Form {
public:
    KlavesovaForm(AppContext& c, FormRegistry& f) : Form(c, f) {
        setGeometry(100, 100, 400, 300);
        pole = new QLineEdit(this);
        pole->setGeometry(10, 10, 100, 20);
        druhe = new QLineEdit(this);
        druhe->setGeometry(10, 40, 100, 20);
        tlacidlo = new QPushButton(QStringLiteral("Uložiť"), this);
        tlacidlo->setGeometry(120, 10, 80, 24);
        nastroj = new QToolButton(this);
        nastroj->setGeometry(210, 10, 30, 24);
        zaskrtnutie = new QCheckBox(QStringLiteral("Voľba"), this);
        zaskrtnutie->setGeometry(120, 70, 80, 24);
        koniec = new QPushButton(QStringLiteral("&Koniec"), this);
        koniec->setGeometry(120, 100, 80, 24);
        navrat = new QPushButton(QStringLiteral("Návrat"), this);
        navrat->setGeometry(120, 130, 80, 24);
        zoznam = new QComboBox(this);
        zoznam->addItems({QStringLiteral("prvá"), QStringLiteral("druhá")});
        zoznam->setGeometry(10, 70, 100, 24);
        upravitelny = new QComboBox(this);
        upravitelny->setEditable(true);
        upravitelny->addItems({QStringLiteral("1"), QStringLiteral("2")});
        upravitelny->setGeometry(10, 100, 100, 24);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{tlacidlo, nastroj, koniec, navrat})
            QObject::connect(b, &QAbstractButton::clicked, this, [this, b] { stlacene << b; });
        // Enter in the field hands the focus on at once and leaves the key to
        // go on (to the window); Esc in the second field is its own.
        udalosti::KeyPress(pole, [this](QKeyEvent* e) {
            if (okno::je_enter(e)) tlacidlo->setFocus();
            return false;
        });
        udalosti::KeyPress(druhe, [this](QKeyEvent* e) {
            if (e->key() != Qt::Key_Escape) return false;
            pole->setFocus();
            return true;
        });
    }
    void s_navratom() { nastav_navrat(navrat); }
    int aktivacie = 0;
    QLineEdit* pole;
    QLineEdit* druhe;
    QPushButton* tlacidlo;
    QToolButton* nastroj;
    QCheckBox* zaskrtnutie;
    QPushButton* koniec;
    QPushButton* navrat;
    QComboBox* zoznam;
    QComboBox* upravitelny;
    QList<QAbstractButton*> stlacene;

protected:
    void Form_Activate() override { ++aktivacie; }
};

// A window that passes over the others while the program works.
class PrechodnaForm : public Form {
public:
    PrechodnaForm(AppContext& c, FormRegistry& f) : Form(c, f) {
        nastav_prechodne();
        setGeometry(150, 150, 200, 80);
    }
};

struct KlavesoveOkno {
    KlavesoveOkno() : f(forms.get<KlavesovaForm>()) {
        f.Show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    ~KlavesoveOkno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The key goes to the control with the focus, as the user's does.
    void stlac(int klaves, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klaves), mod);
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    KlavesovaForm& f;
};

}  // namespace

// Enter on a focused button presses it (a push or a tool button, the main
// Enter or the keypad's); a check box is not pressed.
// The Enter that brings the focus from a field to a button does not press it:
// a further Enter does.
TEST(Form, EnterPressesTheFocusedButton) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    struct Pripad {
        QWidget* fokus;
        int klaves;
        QAbstractButton* stlacene;  // none: nothing pressed
    };
    const Pripad pripady[] = {
        {f.tlacidlo, Qt::Key_Return, f.tlacidlo},
        {f.nastroj, Qt::Key_Enter, f.nastroj},
        {f.zaskrtnutie, Qt::Key_Return, nullptr},
    };
    for (const Pripad& p : pripady) {
        f.stlacene.clear();
        p.fokus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), p.fokus);
        o.stlac(p.klaves, p.klaves == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(f.stlacene.size(), p.stlacene ? 1 : 0) << p.fokus->metaObject()->className();
        if (p.stlacene && !f.stlacene.isEmpty()) {
            EXPECT_EQ(f.stlacene[0], p.stlacene);
        }
    }
    EXPECT_FALSE(f.zaskrtnutie->isChecked());

    f.stlacene.clear();
    f.pole->setFocus();
    o.stlac(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.tlacidlo);
    EXPECT_EQ(f.stlacene.size(), 0);
    o.stlac(Qt::Key_Return);
    EXPECT_EQ(f.stlacene, QList<QAbstractButton*>{f.tlacidlo});
}

// From the first key in a window, a button that gets the focus shows its
// focus frame, whether the Enter of a field or the program's code moved the
// focus to it (the user must see where the next Enter goes).
TEST(Form, AButtonFocusedByEnterOrByCodeShowsItsFrameFromTheFirstKey) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    const auto ramik = [](QWidget* b) {
        QStyleOptionButton op;
        op.initFrom(b);
        return (op.state & QStyle::State_HasFocus) && (op.state & QStyle::State_KeyboardFocusChange);
    };
    f.pole->setFocus();
    o.stlac(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.tlacidlo);
    EXPECT_TRUE(ramik(f.tlacidlo));
    f.koniec->setFocus();
    EXPECT_TRUE(ramik(f.koniec));
}

// A field sent back to after a message takes the focus as Tab gives it, its
// text selected, also where its window is active again only after the
// message box has closed.
TEST(Form, AFieldGivenTheFocusBackHasItsTextSelected) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    for (QLineEdit* t : {f.pole, f.upravitelny->lineEdit()}) t->setText(QStringLiteral("123"));
    f.druhe->setFocus();
    okno::vrat_fokus(f.pole);
    EXPECT_EQ(QApplication::focusWidget(), f.pole);
    EXPECT_EQ(f.pole->selectedText(), QStringLiteral("123"));
    // The window not active: the focus comes with the activation.
    QWidget ine;
    ine.setGeometry(500, 100, 100, 50);
    ine.show();
    QApplication::setActiveWindow(&ine);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ine));
    f.pole->deselect();
    okno::vrat_fokus(f.upravitelny);
    EXPECT_FALSE(f.upravitelny->lineEdit()->hasSelectedText());
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.upravitelny));
    EXPECT_EQ(f.upravitelny->lineEdit()->selectedText(), QStringLiteral("123"));
    // Later arrivals are the field's own again.
    f.druhe->setFocus();
    f.upravitelny->lineEdit()->deselect();
    f.upravitelny->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(f.upravitelny->lineEdit()->hasSelectedText());
}

// An Alt+letter that is no access key of the window is typed nowhere; an
// access key presses its button; a letter without Alt is typed.
TEST(Form, AltLetterThatIsNoAccessKeyIsNotTyped) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    f.pole->setText(QStringLiteral("55"));
    f.pole->setFocus();
    o.stlac(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(f.pole->text(), QStringLiteral("55"));
    o.stlac(Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(f.stlacene, QList<QAbstractButton*>{f.koniec});
    EXPECT_EQ(f.pole->text(), QStringLiteral("55"));
    f.pole->setFocus();
    o.stlac(Qt::Key_R);
    EXPECT_EQ(f.pole->text(), QStringLiteral("55r"));
}

// Esc that no control takes presses the window's way back; a control's own
// Esc comes first; a window without a way back ignores it.
TEST(Form, EscPressesTheWayBackWhereNoControlTakesIt) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    f.tlacidlo->setFocus();
    o.stlac(Qt::Key_Escape);
    EXPECT_EQ(f.stlacene.size(), 0);
    f.s_navratom();
    f.druhe->setFocus();
    o.stlac(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.pole);
    EXPECT_EQ(f.stlacene.size(), 0);
    // A list, editable or not, takes no Esc of its own while it is closed.
    for (QWidget* w : std::initializer_list<QWidget*>{f.pole, f.tlacidlo, f.zoznam, f.upravitelny}) {
        f.stlacene.clear();
        w->setFocus();
        o.stlac(Qt::Key_Escape);
        EXPECT_EQ(f.stlacene, QList<QAbstractButton*>{f.navrat}) << w->objectName().toStdString() << " "
                                                                  << w->metaObject()->className();
    }
    // So too in a modal showing.
    f.Hide();
    f.stlacene.clear();
    bool videl = false;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&f);
        f.zoznam->setFocus();
        if (QApplication::focusWidget() == f.zoznam) {
            o.stlac(Qt::Key_Escape);
            videl = true;
        }
        f.Hide();
    });
    f.Show(true);
    EXPECT_TRUE(videl);
    EXPECT_EQ(f.stlacene, QList<QAbstractButton*>{f.navrat});
    f.Show();
    QApplication::setActiveWindow(&f);
    // An open list's Esc closes only the list.
    for (QComboBox* c : {f.zoznam, f.upravitelny}) {
        f.stlacene.clear();
        c->setFocus();
        c->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->view()->isVisible(); }));
        o.stlac(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([c] { return !c->view()->isVisible(); }));
        EXPECT_TRUE(f.stlacene.isEmpty()) << c->isEditable();
        EXPECT_TRUE(f.isVisible());
    }
}

// A passing window (a progress window) shown over another gives the
// activation and the focus back to the window and control below once it is
// hidden or unloaded; the window below does not run its activation step
// again, as after a message box.
TEST(Form, APassingWindowGivesTheActivationAndTheFocusBack) {
    KlavesoveOkno o;
    KlavesovaForm& f = o.f;
    f.druhe->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.aktivacie == 1; }));
    for (bool vylozit : {false, true}) {
        SCOPED_TRACE(vylozit);
        auto& p = o.forms.get<PrechodnaForm>();
        p.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p; }));
        if (vylozit) p.Unload();
        else p.Hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
        EXPECT_EQ(QApplication::focusWidget(), f.druhe);
        EXPECT_EQ(f.aktivacie, 1);
    }
}
