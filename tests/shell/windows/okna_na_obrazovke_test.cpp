// Every window of the program on a screen of 1366 by 768 pixels and of 1024
// by 768 (tests/CMakeLists.txt runs the test on both): shown, its
// whole frame lies on the screen, and a window that does not place itself
// stands in the middle. With TARVIX_SNIMKY set, a picture of the screen with
// each window is saved there.
#include "compilation/windows/form06.h"
#include "compilation/windows/form17.h"
#include "document/windows/form02.h"
#include "document/windows/form31.h"
#include "document/windows/form37.h"
#include "document/windows/form42.h"
#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form13.h"
#include "entry_kn/windows/form22.h"
#include "entry_legal/windows/form07.h"
#include "entry_legal/windows/form14.h"
#include "entry_legal/windows/form27.h"
#include "export/windows/form24.h"
#include "export/windows/form41.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form21.h"
#include "gp_zpmz/windows/form30.h"
#include "gp_zpmz/windows/form36.h"
#include "gp_zpmz/windows/form39.h"
#include "import/windows/form10.h"
#include "import/windows/form28.h"
#include "import/windows/form29.h"
#include "import/windows/form33.h"
#include "import/windows/form43.h"
#include "iskn/windows/form11.h"
#include "printing/windows/form32.h"
#include "protocol/windows/form25.h"
#include "protocol/windows/form26.h"
#include "registers/windows/form05.h"
#include "registers/windows/form09.h"
#include "registers/windows/form12.h"
#include "registers/windows/form23.h"
#include "registers/windows/form44.h"
#include "shell/windows/form01.h"
#include "shell/windows/form08.h"
#include "shell/windows/form15.h"
#include "shell/windows/form18.h"
#include "shell/windows/form19.h"
#include "shell/windows/form20.h"
#include "shell/windows/form34.h"
#include "shell/windows/form40.h"
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QRadioButton>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QGroupBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <functional>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QScreen>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct Okno {
    const char* meno;
    Form& (*otvor)(FormRegistry&);
    // The window places itself by its layout (the main window, and the
    // documentation and preview windows that take the whole screen).
    bool vlastne_miesto = false;
    // The window's grids hold long free texts, which may scroll sideways.
    bool volne_texty = false;
};

template <class F>
Form& otvor(FormRegistry& r) {
    return r.get<F>();
}

const Okno kOkna[] = {
    {"Form01", otvor<Form01>, true}, {"Form02", otvor<Form02>}, {"Form03", otvor<Form03>},
    {"Form04", otvor<Form04>},       {"Form05", otvor<Form05>}, {"Form06", otvor<Form06>},
    {"Form07", otvor<Form07>},       {"Form08", otvor<Form08>}, {"Form09", otvor<Form09>},
    {"Form10", otvor<Form10>},       {"Form11", otvor<Form11>}, {"Form12", otvor<Form12>},
    {"Form13", otvor<Form13>},       {"Form14", otvor<Form14>}, {"Form15", otvor<Form15>, true},
    {"Form17", otvor<Form17>},       {"Form18", otvor<Form18>}, {"Form19", otvor<Form19>},
    {"Form20", otvor<Form20>},       {"Form21", otvor<Form21>}, {"Form22", otvor<Form22>},
    {"Form23", otvor<Form23>},       {"Form24", otvor<Form24>}, {"Form25", otvor<Form25>},
    {"Form26", otvor<Form26>},       {"Form27", otvor<Form27>}, {"Form28", otvor<Form28>},
    {"Form29", otvor<Form29>},       {"Form30", otvor<Form30>}, {"Form31", otvor<Form31>},
    {"Form32", otvor<Form32>, true}, {"Form33", otvor<Form33>}, {"Form34", otvor<Form34>},
    {"Form36", otvor<Form36>},       {"Form37", otvor<Form37>, false, true}, {"Form39", otvor<Form39>, false, true},
    {"Form40", otvor<Form40>},       {"Form41", otvor<Form41>}, {"Form42", otvor<Form42>},
    {"Form43", otvor<Form43>},       {"Form44", otvor<Form44>},
};

// The etched lines that windows draw across themselves, at the top too
// (above the first control), by their place in twips: the row of the
// shadow's tone, the highlight's below it.
const struct {
    const char* okno;
    std::vector<int> y;
} kVyryteCiary[] = {
    {"Form07", {120, 4080, 7080}},
    {"Form27", {120, 5260}},
    {"Form30", {120}},
};

// The twips of the etched lines window `meno` draws across itself.
std::vector<int> vyryte_ciary(const char* meno) {
    for (const auto& c : kVyryteCiary)
        if (QLatin1String(c.okno) == QLatin1String(meno)) return c.y;
    return {};
}

// The texts of the window's labels, check boxes and option buttons, shown or
// not, that do not fit their control.
QStringList orezane(QWidget& f) {
    QStringList r;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        QString text;
        int treba = 0, ma = 0;
        auto sirka = [w](const QString& t) {
            return w->fontMetrics().size(Qt::TextShowMnemonic, t.trimmed()).width();
        };
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
            text = l->text();
            treba = sirka(text);
            ma = l->contentsRect().width() - 2 * l->margin();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w);
                   b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            text = b->text();
            // The box or circle and its gap come on top of the text.
            treba = b->sizeHint().width() - w->fontMetrics().size(Qt::TextShowMnemonic, text).width() + sirka(text);
            ma = b->width();
        }
        if (!text.trimmed().isEmpty() && ma < treba)
            r << QStringLiteral("%1 '%2' %3<%4").arg(w->objectName(), text).arg(ma).arg(treba);
    }
    return r;
}

// The heading and cell texts of the window's grids (their first rows) that
// their column shows cut: a text wider than the column less its line and
// margins. A text shown across several columns is left out.
QStringList orezane_bunky(QWidget& f) {
    QStringList r;
    for (GridView* v : f.findChildren<GridView*>()) {
        const Grid* g = v->grid();
        if (!g) continue;
        for (int riadok = 0; riadok < std::min(g->Rows(), 60); ++riadok)
            for (int c = 0; c < g->Cols(); ++c) {
                const QString text = g->TextMatrix(riadok, c);
                if (v->columnWidth(c) <= 0 || v->columnSpan(riadok, c) > 1 || text.trimmed().isEmpty() ||
                    (c > 0 && g->TextMatrix(riadok, c - 1) == text) ||
                    (c + 1 < g->Cols() && g->TextMatrix(riadok, c + 1) == text))
                    continue;
                QFont pismo = v->font();
                pismo.setBold(g->CellFontBold(riadok, c));
                if (g->CellFontSize(riadok, c) > 0) pismo.setPointSizeF(g->CellFontSize(riadok, c));
                QString bez_medzier = text;
                while (bez_medzier.back().isSpace()) bez_medzier.chop(1);
                const int treba = okno::sirka_textu(QFontMetrics(pismo), bez_medzier) + 7;
                if (treba > v->columnWidth(c))
                    r << QStringLiteral("%1 (%2,%3) '%4' %5<%6")
                             .arg(v->objectName())
                             .arg(riadok)
                             .arg(c)
                             .arg(text)
                             .arg(v->columnWidth(c))
                             .arg(treba);
            }
    }
    return r;
}

// The shown grids of the window that scroll sideways: those that do not show
// all their columns whole.
QStringList bocne_posuvane(QWidget& f) {
    QStringList r;
    for (GridView* v : f.findChildren<GridView*>()) {
        const int rozsah = v->horizontalScrollBar()->maximum();
        if (v->isVisibleTo(&f) && rozsah > 0)
            r << QStringLiteral("%1 %2 lacks %3").arg(v->objectName().isEmpty() ? v->toolTip() : v->objectName()).arg(rozsah).arg(v->chybajuca_sirka());
    }
    return r;
}

// The combo boxes of the window, shown or not, whose current text does not
// fit their text field (less two pixels either side).
QStringList orezane_zoznamy(QWidget& f) {
    QStringList r;
    for (QComboBox* c : f.findChildren<QComboBox*>()) {
        const QString text = c->currentText().trimmed();
        if (text.isEmpty()) continue;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        const int treba = okno::sirka_textu(c->fontMetrics(), text) + 4;
        if (pole.width() < treba)
            r << QStringLiteral("%1 '%2' %3<%4").arg(c->objectName(), text).arg(pole.width()).arg(treba);
    }
    return r;
}

// The tabs of the window's shown tab controls whose caption does not fit the
// tab, or that lie beyond the end of their tab row.
QStringList orezane_zalozky(QWidget& f) {
    QStringList r;
    for (QTabBar* b : f.findChildren<QTabBar*>()) {
        if (!b->isVisibleTo(&f)) continue;
        QStyleOptionTab o;
        o.initFrom(b);
        const int okraje = b->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &o, b);
        for (int i = 0; i < b->count(); ++i) {
            const QString text = b->tabText(i);
            const int ikona = b->tabIcon(i).isNull() ? 0 : b->iconSize().width() + 4;
            const int treba = okno::sirka_textu(b->fontMetrics(), text, Qt::TextShowMnemonic) + okraje + ikona;
            const QRect z = b->tabRect(i);
            if (z.width() < treba || z.right() >= b->width())
                r << QStringLiteral("'%1' %2<%3").arg(text).arg(z.width()).arg(treba);
        }
    }
    return r;
}

// The window's status bar stands along its bottom edge, nothing below it,
// and no shown control of the window reaches into it.
QStringList pod_stavovym_riadkom(QWidget& f) {
    QStringList r;
    for (StavovyRiadok* s : f.findChildren<StavovyRiadok*>()) {
        if (s->parentWidget() != &f || s->isHidden() || f.layout()) continue;
        if (s->geometry().bottom() != f.height() - 1)
            r << QStringLiteral("status bar ends at %1 of %2").arg(s->geometry().bottom() + 1).arg(f.height());
        for (QObject* o : f.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == s || w->isHidden() || w->isWindow()) continue;
            if (w->geometry().intersects(s->geometry()))
                r << QStringLiteral("%1 %2 reaches into the status bar")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        }
    }
    return r;
}

// A short name of a control for the messages: its class and its text.
QString meno_ovladaca(const QWidget* w) {
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    return QStringLiteral("%1 %2 '%3'").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// A status bar that shows nothing: none of its panels has a text.
QStringList prazdne_stavove_riadky(QWidget& f) {
    QStringList r;
    for (StavovyRiadok* s : f.findChildren<StavovyRiadok*>()) {
        if (!s->isVisibleTo(&f)) continue;
        const QList<QLabel*> panely = s->findChildren<QLabel*>();
        if (std::none_of(panely.begin(), panely.end(), [](const QLabel* l) { return !l->text().trimmed().isEmpty(); }))
            r << QStringLiteral("empty status bar %1 high").arg(s->height());
    }
    return r;
}

// Lines across the top of the window above its first control: a strip
// under the title bar that holds nothing, unless the window draws an etched
// line there (`dovolene`, in twips).
QStringList ciary_nad_ovladacmi(QWidget& f, const std::vector<int>& dovolene) {
    QStringList r;
    std::vector<const QFrame*> ciary;
    int prvy = f.height();
    for (QObject* o : f.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(&f)) continue;
        if (auto* c = qobject_cast<const QFrame*>(w); c && c->frameShape() == QFrame::HLine) ciary.push_back(c);
        else prvy = std::min(prvy, w->y());
    }
    for (const QFrame* c : ciary) {
        const bool vlastna = std::any_of(dovolene.begin(), dovolene.end(),
                                         [c](int y) { return c->geometry().contains(c->x(), twips_na_pixely(y)); });
        if (c->geometry().bottom() < prvy && !vlastna)
            r << QStringLiteral("line at %1 above the first control at %2").arg(c->y()).arg(prvy);
    }
    return r;
}

// The runs of one colour in row `y` of a picture, as "x-x #rrggbb".
QStringList behy_riadku(const QImage& obraz, int y) {
    QStringList r;
    int od = 0;
    for (int x = 1; x <= obraz.width(); ++x)
        if (x == obraz.width() || obraz.pixel(x, y) != obraz.pixel(od, y)) {
            r << QStringLiteral("%1-%2 %3").arg(od).arg(x - 1).arg(QColor(obraz.pixel(od, y)).name());
            od = x;
        }
    return r;
}

// The shown controls of a titled frame that reach up into its caption: a
// control, or the text of a label, that begins above the caption's bottom.
QStringList v_nadpise_ramu(QWidget& f) {
    QStringList r;
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(&f) || g->title().trimmed().isEmpty()) continue;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) o.features |= QStyleOptionFrame::Flat;
        const int spodok = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g).bottom();
        for (QObject* d : g->children()) {
            auto* w = qobject_cast<QWidget*>(d);
            if (!w || w->isWindow() || !w->isVisibleTo(&f)) continue;
            const auto* l = qobject_cast<const QLabel*>(w);
            const int hore = l ? okno::plocha_textu(l).top() : w->y();
            if (hore <= spodok)
                r << QStringLiteral("%1 at %2 in '%3' ending at %4").arg(meno_ovladaca(w)).arg(hore).arg(g->title()).arg(spodok);
        }
    }
    return r;
}

// The shown controls of the window that do not lie whole within it. The
// inside of a scrolled view is its own, and so is a picture larger than
// its frame that scrolls in it (the print preview's page).
QStringList mimo_okna(QWidget& f) {
    QStringList r;
    const std::function<void(QWidget*)> prejdi = [&](QWidget* rodic) {
        for (QObject* o : rodic->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(&f)) continue;
            if (rodic != &f && (w->width() > rodic->width() || w->height() > rodic->height())) continue;
            const QRect g(w->mapTo(&f, QPoint(0, 0)), w->size());
            if (!f.rect().contains(g))
                r << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(meno_ovladaca(w))
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height());
            if (!qobject_cast<QAbstractScrollArea*>(w)) prejdi(w);
        }
    };
    prejdi(&f);
    return r;
}

// The shown buttons of the window whose caption comes closer than 3 pixels
// to the button's edge or runs under its picture (4 pixels apart): the
// caption and picture as the style lays them out, within the button less
// its frame.
QStringList tesne_tlacidla(QWidget& f) {
    QStringList r;
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&f) || b->text().trimmed().isEmpty()) continue;
        QStyleOptionButton o;
        o.initFrom(b);
        if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        const int vnutri = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        const int obrazok = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int treba = b->fontMetrics().size(Qt::TextShowMnemonic, b->text().trimmed()).width() + obrazok + 2 * 3;
        if (vnutri < treba) r << QStringLiteral("%1 %2<%3").arg(meno_ovladaca(b)).arg(vnutri).arg(treba);
    }
    return r;
}

// Shown labels side by side whose texts come closer than 3 pixels.
QStringList dotykajuce_sa_popisy(QWidget& f) {
    QStringList r;
    QList<QWidget*> rodicia{&f};
    rodicia += f.findChildren<QWidget*>();
    for (QWidget* rodic : rodicia) {
        if (!rodic->isVisibleTo(&f) && rodic != &f) continue;
        std::vector<QLabel*> l;
        for (QObject* o : rodic->children())
            if (auto* p = qobject_cast<QLabel*>(o); p && p->isVisibleTo(&f) && !p->wordWrap() &&
                                                     p->textFormat() != Qt::RichText && !p->text().trimmed().isEmpty())
                l.push_back(p);
        for (QLabel* a : l)
            for (QLabel* b : l)
                if (a != b && okno::dotykaju_sa(a, b))
                    r << QStringLiteral("'%1' '%2'").arg(a->text(), b->text());
    }
    return r;
}

// A picture of the whole screen for the developer to look at.
void snimka_obrazovky(QWidget& okno, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    // A window system shows and paints the window a moment after it is shown.
    (void)QTest::qWaitForWindowExposed(&okno, 2000);
    QTest::qWait(200);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(QString::fromLocal8Bit(priecinok))
            .filePath(QStringLiteral("obrazovka_%1_%2.png").arg(QGuiApplication::primaryScreen()->size().width()).arg(meno)));
}

}  // namespace

// On a screen of 1366 by 768 pixels, and again of 1024 by 768 (the test's
// program run with that screen).
TEST(OknaNaObrazovke, EveryWindowLiesOnTheScreen) {
    const QSize velkost = QGuiApplication::primaryScreen()->size();
    ASSERT_TRUE(velkost == QSize(1366, 768) || velkost == QSize(1024, 768)) << velkost.width() << "x" << velkost.height();
    EXPECT_EQ(std::size(kOkna), 41u);
    // A window opens while another window of the program stands on the
    // screen, as the main window does; under a window manager its frame tells
    // the frame the new window will get before that one is framed.
    QWidget ine;
    ine.resize(200, 100);
    ine.show();
    const auto oramovane = [](const QWidget& w) {
        return QTest::qWaitFor([&w] { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); }, 2000);
    };
    oramovane(ine);
    for (const Okno& o : kOkna) {
        SCOPED_TRACE(o.meno);
        TestContext t;
        t.dopln_data();
        napln_vzorovy_vykaz(t.ctx().vykaz, 3, {40, 30, 20, 10});
        t.ctx().program.obrazovka_sirka = static_cast<int16_t>(velkost.width());
        t.ctx().program.obrazovka_vyska = static_cast<int16_t>(velkost.height());
        FormRegistry forms(t.ctx());
        Form& f = o.otvor(forms);
        f.Show();
        oramovane(f);
        // Under a window manager the framed window is mapped where it was put a moment later.
        (void)QTest::qWaitForWindowExposed(&f, 2000);
        QCoreApplication::processEvents();
        const QRect obrazovka = f.screen()->availableGeometry();
        const QRect ram = f.frameGeometry();
        EXPECT_TRUE(obrazovka.contains(ram)) << ram.x() << "," << ram.y() << " " << ram.width() << "x" << ram.height()
                                             << " inside " << f.width() << "x" << f.height();
        // A fixed border: the window system adds no sizing strip below the window.
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        // That size leaves a laid-out window's controls the room they need.
        if (f.layout()) {
            EXPECT_EQ(f.size().expandedTo(f.layout()->minimumSize()), f.size());
        }
        if (!o.vlastne_miesto) {
            EXPECT_LE(std::abs(ram.center().x() - obrazovka.center().x()), 4) << ram.center().x();
            EXPECT_LE(std::abs(ram.center().y() - obrazovka.center().y()), 4) << ram.center().y();
        }
        // Every button shows a picture or a caption.
        for (const QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            const auto* n = qobject_cast<const QToolButton*>(b);
            if (!n && !qobject_cast<const QPushButton*>(b)) continue;
            EXPECT_TRUE(!b->text().isEmpty() || !b->icon().isNull() || (n && n->arrowType() != Qt::NoArrow))
                << b->objectName().toStdString();
        }
        // Every picture of a button (the toolkit's own buttons aside) fills
        // the square of its button's icon size, drawn from a picture at least
        // that large: buttons of one icon size show their pictures alike,
        // none blurred by enlarging.
        for (const QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            if (b->icon().isNull() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
            const int strana = std::min(b->iconSize().width(), b->iconSize().height());
            EXPECT_EQ(b->icon().actualSize(b->iconSize()), QSize(strana, strana)) << b->objectName().toStdString();
        }
        // No label, check box or option button shows its text cut.
        EXPECT_EQ(orezane(f).join(QStringLiteral("; ")).toStdString(), "");
        // No grid shows a heading or a cell cut.
        EXPECT_EQ(orezane_bunky(f).join(QStringLiteral("; ")).toStdString(), "");
        // Every grid shows all its columns whole, without scrolling sideways,
        // unless its window has grown as wide as the screen.
        if (!o.volne_texty && ram.width() < obrazovka.width()) {
            EXPECT_EQ(bocne_posuvane(f).join(QStringLiteral("; ")).toStdString(), "");
        }
        // No combo box shows its text cut, no tab its caption.
        EXPECT_EQ(orezane_zoznamy(f).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(orezane_zalozky(f).join(QStringLiteral("; ")).toStdString(), "");
        // The status bar lies whole at the bottom, covering nothing.
        EXPECT_EQ(pod_stavovym_riadkom(f).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(prazdne_stavove_riadky(f).join(QStringLiteral("; ")).toStdString(), "");
        // Nothing but the controls under the title bar; no control in a frame's caption.
        EXPECT_EQ(ciary_nad_ovladacmi(f, vyryte_ciary(o.meno)).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(v_nadpise_ramu(f).join(QStringLiteral("; ")).toStdString(), "");
        // Every shown control lies within the window; no caption runs up
        // to its button's edge or under its picture; no two labels touch.
        EXPECT_EQ(mimo_okna(f).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(tesne_tlacidla(f).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(dotykajuce_sa_popisy(f).join(QStringLiteral("; ")).toStdString(), "");
        snimka_obrazovky(f, QString::fromLatin1(o.meno));
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The etched lines of a window stand where it draws them: in the row of its
// place the shadow's tone and in the row below the highlight's, each one
// tone from the window's left edge to its right, the shadow darker than the
// highlight and both other than the window's ground.
TEST(OknaNaObrazovke, EtchedLinesRunAcrossTheirWindowsAtTheirPlaces) {
    for (const auto& c : kVyryteCiary) {
        SCOPED_TRACE(c.okno);
        const auto o = std::find_if(std::begin(kOkna), std::end(kOkna),
                                    [&c](const Okno& k) { return QLatin1String(k.meno) == QLatin1String(c.okno); });
        ASSERT_NE(o, std::end(kOkna));
        TestContext t;
        t.dopln_data();
        napln_vzorovy_vykaz(t.ctx().vykaz, 3, {40, 30, 20, 10});
        FormRegistry forms(t.ctx());
        Form& f = o->otvor(forms);
        f.Show();
        QTRY_VERIFY(f.isVisible());
        const QImage obraz = f.grab().toImage();
        const QColor pozadie = f.palette().color(QPalette::Window);
        for (int y : c.y) {
            SCOPED_TRACE(y);
            const int r = twips_na_pixely(y);
            ASSERT_LT(r + 1, obraz.height());
            const QColor tien = obraz.pixel(0, r);
            const QColor svetlo = obraz.pixel(0, r + 1);
            const QString koniec = QString::number(obraz.width() - 1);
            EXPECT_EQ(behy_riadku(obraz, r).join(QStringLiteral("; ")).toStdString(),
                      QStringLiteral("0-%1 %2").arg(koniec, tien.name()).toStdString());
            EXPECT_EQ(behy_riadku(obraz, r + 1).join(QStringLiteral("; ")).toStdString(),
                      QStringLiteral("0-%1 %2").arg(koniec, svetlo.name()).toStdString());
            EXPECT_LT(tien.lightness(), svetlo.lightness());
            EXPECT_NE(tien, pozadie);
            EXPECT_NE(svetlo, pozadie);
        }
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The caption of a button without its access-key mark and outer blanks.
QString popis_tlacidla(const QAbstractButton* b) { return b->text().remove(u'&').simplified(); }

// A button that leaves its window: its way back to the window it came from,
// or the end of the program (a picture button tells it by its tip).
bool je_odchod(const QAbstractButton* b) {
    static const QStringList kOdchody = {
        QStringLiteral("Návrat"), QStringLiteral("Ukončiť"), QStringLiteral("Koniec"), QStringLiteral("Zrušiť"),
        QStringLiteral("Ukončenie kontroly"), QStringLiteral("Právny stav"), QStringLiteral("Stav právny"),
        QStringLiteral("OK"), QStringLiteral("Zavrieť"), QStringLiteral("Ukončiť program"),
        QStringLiteral("Ukončiť proces")};
    const QString tip = b->toolTip().simplified();
    return kOdchody.contains(popis_tlacidla(b)) || tip.startsWith(QStringLiteral("Návrat")) ||
           tip.startsWith(QStringLiteral("Ukončenie"));
}

// What a control is called in a report.
QString meno(const QWidget* w) {
    QString m = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) m += QStringLiteral(" '%1'").arg(b->text());
    return m;
}

// Display fields that hand a click's focus on and are no stop of Tab: the
// main window's file name and the legal-state window's narrow box.
bool je_zobrazenie(const char* okno, const QWidget* w) {
    const QString m = QString::fromLatin1(okno) + u'/' + w->objectName();
    return m == QStringLiteral("Form01/Text1") || m == QStringLiteral("Form14/Text17");
}

// A control Tab stops at, as the toolkit chooses them.
bool je_zastavka(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// A control the user works with by keys: one that takes the focus at all.
bool berie_fokus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !w->focusProxy() &&
           !qobject_cast<const QScrollBar*>(w) && !w->objectName().startsWith(QLatin1String("qt_"));
}

// An option button whose choice (the options of its group or parent) has a stop.
bool volba_ma_zastavku(const QRadioButton* o) {
    QList<QAbstractButton*> volby;
    if (o->group()) volby = o->group()->buttons();
    else if (o->autoExclusive())
        for (QRadioButton* r : o->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive()) volby << r;
    return std::any_of(volby.begin(), volby.end(), [](const QAbstractButton* b) { return je_zastavka(b); });
}

// A stop that keeps Tab to itself: a multi-line box or a grid that moves with it.
bool drzi_tab(const QWidget* w) {
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) return v->tabKeyNavigation();
    return false;
}

}  // namespace

// Every window can be left by the keyboard alone: Tab stops at a button that
// leaves it, or Esc presses its way back. Tab stops at every control that
// takes the focus (an option button at its choice), and no stop keeps Tab.
TEST(OknaNaObrazovke, EveryWindowCanBeLeftByKeysAndTabReachesEveryControl) {
    for (const Okno& o : kOkna) {
        SCOPED_TRACE(o.meno);
        TestContext t;
        t.dopln_data();
        napln_vzorovy_vykaz(t.ctx().vykaz, 3, {40, 30, 20, 10});
        t.ctx().program.obrazovka_sirka = 1366;
        t.ctx().program.obrazovka_vyska = 768;
        FormRegistry forms(t.ctx());
        Form& f = o.otvor(forms);
        f.Show();
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f, 2000);
        QCoreApplication::processEvents();
        QStringList bez_tabu;
        QStringList drzia_tab;
        bool odchod = false;
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!berie_fokus(w) || je_zobrazenie(o.meno, w)) continue;
            const auto* r = qobject_cast<const QRadioButton*>(w);
            if (!je_zastavka(w) && !(r && volba_ma_zastavku(r))) bez_tabu << meno(w);
            if (je_zastavka(w) && drzi_tab(w)) drzia_tab << meno(w);
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && je_zastavka(w) && je_odchod(b)) odchod = true;
        }
        EXPECT_EQ(bez_tabu.join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(drzia_tab.join(QStringLiteral("; ")).toStdString(), "");
        // Else Esc leaves it. (The progress window of a save has no way out:
        // it goes when the save is done.)
        const bool prechodne = QLatin1String(o.meno) == QLatin1String("Form42");
        if (!odchod && !prechodne) {
            QWidget* w = QApplication::focusWidget() && QApplication::focusWidget()->window() == &f
                             ? QApplication::focusWidget()
                             : static_cast<QWidget*>(&f);
            QTest::keyClick(w, Qt::Key_Escape);
            QCoreApplication::processEvents();
            odchod = !f.isVisible();
        }
        EXPECT_TRUE(odchod || prechodne);
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
