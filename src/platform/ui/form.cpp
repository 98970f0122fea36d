#include "platform/ui/form.h"

#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QStyleOptionFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QMouseEvent>
#include <QPainter>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace {
// Marks a window whose destruction has begun.
constexpr const char* kZanika = "tarvix_zanika";
// Marks a field that takes the focus back as Tab gives it (okno::vrat_fokus)
// once its window is active again.
constexpr const char* kAkoTab = "tarvix_ako_tab";
// Marks a field that shows the colour of the field being edited.
constexpr const char* kPodklad = "tarvix_podklad";

// The line edit of a field: itself, or an editable combo's.
QLineEdit* riadok_pola(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(o);
}
}  // namespace

int okno::potrebna_sirka(const QWidget* w) {
    if (!w->parentWidget() || w->parentWidget()->layout()) return 0;
    const QFontMetrics fm = w->fontMetrics();
    auto sirka = [&fm](const QString& t) { return okno::sirka_textu(fm, t.trimmed(), Qt::TextShowMnemonic); };
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().trimmed().isEmpty()) return 0;
        return sirka(l->text()) + l->width() - l->contentsRect().width() + 2 * l->margin();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))) {
        if (b->text().trimmed().isEmpty()) return 0;
        return b->sizeHint().width() - okno::sirka_textu(fm, b->text(), Qt::TextShowMnemonic) + sirka(b->text());
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        if (b->text().trimmed().isEmpty()) return 0;
        QStyleOptionButton o;
        o.initFrom(b);
        if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        if (b->isFlat()) o.features |= QStyleOptionButton::Flat;
        const QRect obsah = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        // The picture stands 4 pixels left of the caption, as the style draws it.
        const int obrazok = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return b->width() - obsah.width() + 2 * okno::kOkrajPopisu + obrazok + sirka(b->text());
    }
    if (const auto* b = qobject_cast<const QToolButton*>(w)) {
        if (b->text().trimmed().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
        // The style's own size holds picture and caption side by side or one
        // under the other, with its margins.
        return b->sizeHint().width() - okno::sirka_textu(fm, b->text(), Qt::TextShowMnemonic) + sirka(b->text());
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->currentText().trimmed().isEmpty()) return 0;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        // The text keeps two pixels from either side of its field.
        return c->width() - pole.width() + 4 + okno::sirka_textu(fm, c->currentText().trimmed());
    }
    if (const auto* t = qobject_cast<const QLineEdit*>(w); t && !qobject_cast<const QComboBox*>(t->parentWidget())) {
        if (t->text().trimmed().isEmpty()) return 0;
        QStyleOptionFrame o;
        o.initFrom(t);
        o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
        const QRect pole = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t);
        const QMargins m = t->textMargins();
        // The line edit keeps two pixels each side of its text, and one for the cursor.
        return t->width() - pole.width() + m.left() + m.right() + 5 + okno::sirka_textu(fm, t->text());
    }
    return 0;
}

namespace {

// The gap in pixels a widened control keeps to its neighbours.
constexpr int kMedzera = 3;

}  // namespace

namespace {

// Whether `r`, a new place of the control `w`, lies inside its parent and,
// with a small gap, clear of every other shown control there that `w` does
// not already overlap: a text that runs up to another control reads as one
// with it.
bool volne_miesto(const QWidget* w, const QRect& r) {
    const QWidget* rodic = w->parentWidget();
    if (!rodic->rect().contains(r)) return false;
    const QRect s_medzerou = r.adjusted(-kMedzera, 0, kMedzera, 0);
    for (const QObject* o : rodic->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (s && s != w && !s->isHidden() && !s->isWindow() && s->geometry().intersects(s_medzerou) &&
            !s->geometry().intersects(w->geometry()))
            return false;
    }
    return true;
}

// A font up to 1.5 points smaller for `w`, as far as that helps `treba`
// (true once it holds).
bool mensie_pismo(QWidget* w, const std::function<bool()>& treba) {
    QFont f = w->font();
    const qreal povodna = f.pointSizeF();
    while (treba() && f.pointSizeF() > povodna - 1.5 && f.pointSizeF() > 6.5) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        w->setFont(f);
    }
    return !treba();
}

// The other controls of the class of `w` in its row: those of its parent
// with its top and height.
std::vector<QWidget*> rad(const QWidget* w) {
    std::vector<QWidget*> r;
    for (QObject* o : w->parentWidget()->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (s && s != w && !s->isWindow() && s->metaObject() == w->metaObject() && s->y() == w->y() &&
            s->height() == w->height())
            r.push_back(s);
    }
    return r;
}

// The shown labels of one parent with a line of plain text.
std::vector<QLabel*> popisy(QWidget* rodic) {
    std::vector<QLabel*> r;
    for (QObject* o : rodic->children()) {
        auto* l = qobject_cast<QLabel*>(o);
        if (l && !l->isHidden() && !l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().trimmed().isEmpty())
            r.push_back(l);
    }
    return r;
}

}  // namespace

// Widens the labels, check boxes, option buttons, buttons and combo boxes of
// the window whose texts are cut at the font in use (a button's caption is
// cut once it comes within kOkrajPopisu of the button's edge or runs under
// its picture), where the wider control stays inside its parent and covers
// no other shown control (a right-aligned label grows to its left, a button
// to both sides where it can); elsewhere their font is made a little
// smaller, and so is that of the controls of the same kind in their row
// (same parent, top and height) that had the same font. Then two labels
// side by side whose texts touch are parted.
void Form::rozsir_orezane() {
    for (QWidget* w : findChildren<QWidget*>()) {
        // A field holds the user's text of any length: its window makes room
        // for it where it must (okno::rozsir).
        if (qobject_cast<QLineEdit*>(w)) continue;
        const int treba = okno::potrebna_sirka(w);
        if (treba <= w->width()) continue;
        const QRect g = w->geometry();
        std::vector<QRect> miesta;
        const auto* l = qobject_cast<const QLabel*>(w);
        if (l && (l->alignment() & Qt::AlignRight)) {
            miesta.push_back(g.adjusted(g.width() - treba, 0, 0, 0));
        } else if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
                   !qobject_cast<const QRadioButton*>(w)) {
            const int o = treba - g.width();
            miesta.push_back(g.adjusted(-(o / 2), 0, o - o / 2, 0));
            miesta.push_back(g.adjusted(0, 0, o, 0));
            miesta.push_back(g.adjusted(-o, 0, 0, 0));
        } else {
            miesta.push_back(QRect(g.topLeft(), QSize(treba, g.height())));
        }
        const auto volne = std::find_if(miesta.begin(), miesta.end(), [w](const QRect& r) { return volne_miesto(w, r); });
        if (volne != miesta.end()) {
            w->setGeometry(*volne);
            continue;
        }
        // Hemmed in. The controls of its kind in its row that shared its
        // font take the smaller one too: one row, one size of captions.
        const QFont povodne = w->font();
        mensie_pismo(w, [w] { return okno::potrebna_sirka(w) > w->width(); });
        if (w->font() != povodne)
            for (QWidget* s : rad(w))
                if (s->font() == povodne) s->setFont(w->font());
    }
    // Labels side by side whose texts touch: the right one's text moves
    // right where its label has the room, else the left one's font is made
    // a little smaller.
    QList<QWidget*> rodicia{this};
    rodicia += findChildren<QWidget*>();
    for (QWidget* rodic : rodicia) {
        if (rodic->layout()) continue;
        const std::vector<QLabel*> l = popisy(rodic);
        // Each text's area, found again only where its label changed.
        std::vector<QRect> plochy;
        plochy.reserve(l.size());
        for (const QLabel* a : l) plochy.push_back(okno::plocha_textu(a));
        for (size_t i = 0; i < l.size(); ++i)
            for (size_t j = 0; j < l.size(); ++j) {
                if (i == j || !okno::dotykaju_sa(plochy[i], plochy[j])) continue;
                QLabel* a = l[i];
                QLabel* b = l[j];
                const int posun = plochy[i].right() + 1 + okno::kMedzeraTextov - plochy[j].left();
                if (!(b->alignment() & (Qt::AlignRight | Qt::AlignHCenter)) &&
                    b->contentsRect().width() - posun >= plochy[j].width()) {
                    b->setGeometry(b->geometry().adjusted(posun, 0, 0, 0));
                    plochy[j] = okno::plocha_textu(b);
                    continue;
                }
                mensie_pismo(a, [a, b] { return okno::dotykaju_sa(a, b); });
                plochy[i] = okno::plocha_textu(a);
            }
    }
}

namespace {

// A field shows the start of its text: the line edits of a window (an
// editable combo's too) whose text code sets while the user is elsewhere, or
// that the user leaves, go back to their first character (a line edit keeps
// its cursor where the text was set or typed, and shows the text up to it).
// A field so sent back to its start takes the cursor to the end of its text
// again when code or the keyboard gives it the focus, as a text set or typed
// would have left it (a click puts the cursor where it clicks).
constexpr const char* kNaZaciatku = "tarvix_na_zaciatku";
constexpr const char* kUpravene = "tarvix_upravene";

void na_zaciatok(QLineEdit* t) {
    if (t->hasFocus()) return;
    t->setCursorPosition(0);
    t->setProperty(kNaZaciatku, true);
}

void ukaz_zaciatky(QWidget* okno) {
    for (QLineEdit* t : okno->findChildren<QLineEdit*>()) {
        // Typing and pasting leave the cursor where the user put it; only a
        // text set by code goes back to its start.
        QObject::connect(t, &QLineEdit::textEdited, t, udalosti::chranene(t, [t](const QString&) { t->setProperty(kUpravene, true); }));
        udalosti::Change(t, [t] {
            if (t->property(kUpravene).toBool()) t->setProperty(kUpravene, false);
            else na_zaciatok(t);
        });
    }
}

void na_zaciatok_po_odchode(QLineEdit* t) {
    QTimer::singleShot(0, t, udalosti::chranene(t, [t] { na_zaciatok(t); }));
}

void na_koniec_po_navrate(QLineEdit* t, Qt::FocusReason d) {
    if (!t->property(kNaZaciatku).toBool()) return;
    t->setProperty(kNaZaciatku, false);
    if (d != Qt::MouseFocusReason && t->cursorPosition() == 0 && !t->hasSelectedText())
        t->setCursorPosition(static_cast<int>(t->text().size()));
}
}  // namespace

Form::Form(AppContext& c, FormRegistry& f) : QWidget(nullptr), ctx(c), forms(f) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (qApp) qApp->installEventFilter(this);
}

Form::~Form() {
    // From here on the window is no longer its own class: its controls'
    // handlers must not run while the base destructor deletes them.
    setProperty(kZanika, true);
    if (modalna_slucka_) modalna_slucka_->quit();
}

void Form::Show(bool modal) {
    umiestni_na_obrazovku();
    if (!modal) {
        show();
        raise();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    QEventLoop slucka;
    modalna_slucka_ = &slucka;
    QPointer<Form> ja(this);
    slucka.exec(QEventLoop::DialogExec);
    if (ja) {
        modalna_slucka_ = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Form::Hide() { hide(); }

void Form::vycentruj() {
    do_stredu_ = !umiestnene_;
    okno::na_obrazovku(this, true);
}

void Form::umiestni_na_obrazovku() {
    // A window that placed itself (moved by its own code) stays there; any
    // other is put in the middle at its first showing. Every showing keeps
    // the whole frame on the screen.
    const bool do_stredu = !umiestnene_ && (do_stredu_ || !testAttribute(Qt::WA_Moved));
    if (!umiestnene_) {
        rozsir_orezane();
        ukaz_zaciatky(this);
    }
    umiestnene_ = true;
    // The window system's frame is known once the window exists.
    if (!testAttribute(Qt::WA_WState_Created)) create();
    const QSize najviac = okno::vnutro_plochy(this);
    // A window laid out by coordinates, wider than the free area, narrows to
    // it as far as its controls leave room; those across its whole width (a
    // status bar) narrow with it.
    if (!layout() && !najviac.isEmpty() && width() > najviac.width()) {
        int obsah = 0;
        std::vector<QWidget*> cez_celu;
        for (QObject* d : children()) {
            auto* c = qobject_cast<QWidget*>(d);
            if (!c || c->isWindow()) continue;
            if (c->x() <= 0 && c->geometry().right() >= width() - 1) cez_celu.push_back(c);
            else obsah = std::max(obsah, c->geometry().right() + 1);
        }
        const int o = width() - std::max(najviac.width(), obsah);
        if (o > 0) {
            for (QWidget* c : cez_celu) c->resize(c->width() - o, c->height());
            if (minimumWidth() == maximumWidth()) setFixedWidth(width() - o);
            else resize(width() - o, height());
        }
    }
    // A window the user may size is made no larger than the free area.
    if (!najviac.isEmpty() && (width() > najviac.width() || height() > najviac.height()))
        resize(size().boundedTo(najviac).expandedTo(minimumSize()));
    okno::na_obrazovku(this, do_stredu);
}

void Form::activate() {
    if (!prechodne_) forms.aktivna_ = this;
    Form_Activate();
}

bool Form::over_odchod(int rezim) {
    bool zrus = false;
    Form_QueryUnload(zrus, rezim);
    if (zrus) return false;
    Form_Unload(zrus);
    return !zrus;
}

bool Form::Unload() {
    if (vykladany_) return true;
    if (!over_odchod(1)) return false;
    hide();
    vyloz();
    return true;
}

void Form::closeEvent(QCloseEvent* e) {
    if (vykladany_) {
        e->accept();
        return;
    }
    // A window whose closing step failed stays open.
    bool odchod = false;
    udalosti::spusti(this, [&] { odchod = over_odchod(0); });
    if (!odchod) {
        e->ignore();
        return;
    }
    e->accept();
    vyloz();
}

void Form::vyloz() {
    vykladany_ = true;
    if (modalna_slucka_) modalna_slucka_->quit();
    forms.odober(this);
    deleteLater();
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (prechodne_ && !vratit_okno_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QWidget* a = QApplication::activeWindow(); a && a != this) {
            vratit_okno_ = a;
            vratit_fokus_ = a->focusWidget();
        }
    }
    // Where the window system does not activate a window it shows (no window
    // manager, or one that keeps the focus elsewhere), the activation step
    // runs all the same, once for this showing, after the window is on screen.
    QPointer<Form> ja(this);
    QTimer::singleShot(0, this, [ja] {
        if (ja && ja->isVisible() && ja->forms.aktivna_ != ja.data()) udalosti::spusti(ja, [ja] { ja->activate(); });
    });
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (prechodne_) vrat_aktivaciu();
    if (modalna_slucka_) modalna_slucka_->quit();
    Q_EMIT skryte();
}

void Form::vrat_aktivaciu() {
    QPointer<QWidget> okno = std::exchange(vratit_okno_, nullptr);
    QPointer<QWidget> fokus = std::exchange(vratit_fokus_, nullptr);
    if (!okno || !okno->isVisible()) return;
    // The control becomes the window's focus, which it takes once the window
    // is active again.
    if (fokus && fokus->window() == okno && fokus->isVisible() && fokus->isEnabled())
        fokus->setFocus(Qt::ActiveWindowFocusReason);
    okno->activateWindow();
}

bool Form::event(QEvent* e) {
    // A shown window that grows stays on the screen.
    if (e->type() == QEvent::Resize && isVisible() && isWindow()) okno::na_obrazovku(this, false);
    // Activation runs when the window takes over from another of the
    // program's windows, not when it becomes active again after a message
    // box, a common dialog or another application.
    if (e->type() == QEvent::WindowActivate && forms.aktivna_ != this) udalosti::spusti(this, [this] { activate(); });
    return QWidget::event(e);
}

bool Form::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this &&
        isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // From the first key on, the control with the focus shows its focus
        // frame however it got the focus (a button that Enter or the
        // program's code moved it to), as after Tab.
        if (!testAttribute(Qt::WA_KeyboardFocusChange)) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* f = focusWidget()) f->update();
        }
        bool vzate = false;
        udalosti::spusti(this, [&] {
            vzate = (rychle_ulozenie_ && forms.rychle_ulozenie && forms.rychle_ulozenie(k->key(), k->modifiers())) ||
                    Form_KeyDown(k) || klavesa_okna(static_cast<QWidget*>(o), k);
        });
        if (vzate) return true;
    }
    // A field the user leaves for another control shows the start of its text.
    if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn) {
        const auto d = static_cast<QFocusEvent*>(e)->reason();
        // An editable combo keeps the focus itself and hands it to its line edit.
        auto* c = qobject_cast<QComboBox*>(o);
        auto* t = c ? c->lineEdit() : qobject_cast<QLineEdit*>(o);
        // A field given the focus back after a message while its window was
        // not active gets it with the window: its text selected as Tab does.
        if (e->type() == QEvent::FocusIn && d != Qt::PopupFocusReason && o->property(kAkoTab).toBool()) {
            o->setProperty(kAkoTab, false);
            if (t && d != Qt::TabFocusReason && d != Qt::BacktabFocusReason && d != Qt::ShortcutFocusReason)
                t->selectAll();
        }
        if (t && t->window() == this && d != Qt::PopupFocusReason && d != Qt::ActiveWindowFocusReason) {
            if (e->type() == QEvent::FocusOut) na_zaciatok_po_odchode(t);
            else na_koniec_po_navrate(t, d);
        }
    }
    return QWidget::eventFilter(o, e);
}

bool Form::klavesa_okna(QWidget* prijemca, QKeyEvent* k) {
    // A key an ancestor receives after its control left it is no longer the
    // control's: only the control with the focus is judged.
    if (prijemca != focusWidget()) return false;
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    // Enter presses a focused button as Space does (a check box or an option
    // button is no button to press).
    auto* b = qobject_cast<QAbstractButton*>(prijemca);
    if (b && okno::je_enter(k) && mod == Qt::NoModifier && !qobject_cast<QCheckBox*>(b) &&
        !qobject_cast<QRadioButton*>(b)) {
        if (b->isEnabled()) b->click();
        return true;
    }
    // An Alt+letter reaches a control only when it is no access key of the
    // window (the access keys are taken before): it is typed nowhere.
    // (Ctrl+Alt is AltGr on some keyboards and types its character.)
    return (mod & Qt::AltModifier) && !(mod & (Qt::ControlModifier | Qt::MetaModifier)) && !k->text().isEmpty() &&
           k->text()[0].isPrint();
}

void Form::nastav_navrat(QAbstractButton* b) { navrat_ = b; }

void Form::keyPressEvent(QKeyEvent* e) {
    // Esc that no control took: the window's way back.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && navrat_ && navrat_->isVisible() &&
        navrat_->isEnabled()) {
        e->accept();
        navrat_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

FormRegistry::~FormRegistry() {
    for (auto& [t, f] : typy_) delete f;
    typy_.clear();
}

std::vector<Form*> FormRegistry::nacitane() const {
    std::vector<Form*> v;
    for (const auto& [t, f] : typy_) v.push_back(f);
    return v;
}

void FormRegistry::odober(Form* f) {
    if (aktivna_ == f) aktivna_ = nullptr;
    typy_.erase(std::remove_if(typy_.begin(), typy_.end(), [f](const auto& p) { return p.second == f; }), typy_.end());
}

void FormRegistry::unload_all() {
    while (!typy_.empty()) {
        Form* f = typy_.back().second;
        odober(f);
        delete f;
    }
}

BusyCursor::BusyCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

void nastav_pozadie(QWidget* w, uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, farba_bgr(bgr));
    w->setPalette(p);
}

void obnov_pozadie(QWidget* w) { w->setPalette(QPalette()); }

namespace udalosti {

int cislo_chyby(std::exception_ptr chyba) {
    try {
        std::rethrow_exception(chyba);
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    } catch (const std::bad_alloc&) {
        return 7;
    } catch (...) {
        return 51;
    }
}

void ohlas_neosetrenu_chybu(QObject* kde, std::exception_ptr chyba) {
    // The window the handler belongs to, else the active one.
    const Form* okno = nullptr;
    for (QObject* o = kde; o && !okno; o = o->parent()) okno = qobject_cast<Form*>(o);
    if (!okno && qobject_cast<QApplication*>(QCoreApplication::instance()))
        okno = qobject_cast<Form*>(QApplication::activeWindow());
    MessageService* spravy = okno ? okno->forms.spravy_chyb : nullptr;

    static bool ukazuje_sa = false;
    const Sprava sprava{QStringLiteral("Vznikla chyba č. : ") + QString::number(cislo_chyby(chyba)), kTitulokSprava,
                        Tlacidla::OK, Ikona::Kriticka};
    // A failure while the message of another is open (a window that fails
    // to paint behind it, for one) goes to the error output only.
    if (!spravy || ukazuje_sa) {
        LoggingMessageService().ukaz(sprava);
        return;
    }
    ukazuje_sa = true;
    try {
        spravy->ukaz(sprava);
    } catch (...) {
    }
    ukazuje_sa = false;
}

void spusti(QObject* kde, const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        ohlas_neosetrenu_chybu(kde, std::current_exception());
    }
}

namespace {

// Calls a function for one kind of event of a widget.
class Filter : public QObject {
public:
    Filter(QObject* rodic, QEvent::Type typ, std::function<bool(QEvent*)> f)
        : QObject(rodic), typ_(typ), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != typ_) return false;
        // A window being destroyed runs none of its controls' handlers (a
        // control losing the focus while it is deleted, for one).
        // (The window's type is gone by then; the mark is a property of the object.)
        if (o->isWidgetType() && static_cast<QWidget*>(o)->window()->property(kZanika).toBool()) return false;
        bool vzate = false;
        spusti(o, [&] { vzate = f_(e); });
        return vzate;
    }

private:
    QEvent::Type typ_;
    std::function<bool(QEvent*)> f_;
};

void filter(QWidget* w, QEvent::Type typ, std::function<bool(QEvent*)> f) {
    w->installEventFilter(new Filter(w, typ, std::move(f)));
}

}  // namespace

void Click(QAbstractButton* b, std::function<void()> f) {
    if (b->isCheckable()) {
        QObject::connect(b, &QAbstractButton::toggled, b, [b, f](bool zapnute) {
            // An option button reports the click of the one that became selected.
            if (zapnute || qobject_cast<QCheckBox*>(b)) spusti(b, f);
        });
    } else {
        QObject::connect(b, &QAbstractButton::clicked, b, [b, f] { spusti(b, f); });
    }
}

void Click(QComboBox* c, std::function<void()> f) {
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [c, f](int) { spusti(c, f); });
}

void Click(QListWidget* l, std::function<void()> f) {
    QObject::connect(l, &QListWidget::currentRowChanged, l, [l, f](int) { spusti(l, f); });
}

void Change(QLineEdit* t, std::function<void()> f) {
    QObject::connect(t, &QLineEdit::textChanged, t, [t, f](const QString&) { spusti(t, f); });
}

void Change(QTextEdit* t, std::function<void()> f) {
    QObject::connect(t, &QTextEdit::textChanged, t, [t, f] { spusti(t, f); });
}

namespace {
// A control's own pop-up (a combo box's list, a context menu) opening or
// closing neither takes the focus from the control nor gives it back.
bool od_popupu(QEvent* e) { return static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason; }
}  // namespace

void GotFocus(QWidget* w, std::function<void()> f) {
    filter(w, QEvent::FocusIn, [f](QEvent* e) {
        if (!od_popupu(e)) f();
        return false;
    });
}

void GotFocusOdPouzivatela(QWidget* w, std::function<void()> f) {
    filter(w, QEvent::FocusIn, [f](QEvent* e) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) f();
        return false;
    });
}

void KlikMysou(QWidget* w, std::function<void()> f) {
    filter(w, QEvent::MouseButtonRelease, [f](QEvent* e) {
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) f();
        return false;
    });
}

void LostFocus(QWidget* w, std::function<bool()> kontrola) {
    auto strazca = std::make_shared<bool>(false);
    QPointer<QWidget> ciel(w);
    filter(w, QEvent::FocusOut, [ciel, kontrola, strazca](QEvent* e) {
        if (*strazca || od_popupu(e)) return false;
        *strazca = true;
        // A check that fails lets the user leave.
        bool ok = true;
        spusti(ciel, [&] { ok = kontrola(); });
        if (ok) {
            *strazca = false;
            return false;
        }
        QTimer::singleShot(0, ciel, [ciel, strazca] {
            if (ciel) okno::vrat_fokus(ciel);
            *strazca = false;
        });
        return false;
    });
}

void KeyPress(QWidget* w, std::function<bool(QKeyEvent*)> f) {
    filter(w, QEvent::KeyPress, [f](QEvent* e) { return f(static_cast<QKeyEvent*>(e)); });
}

void PodkladPriUprave(QWidget* w, const int32_t& farba) {
    filter(w, QEvent::FocusIn, [w, &farba](QEvent*) {
        // One field of a window shows the colour: a field the focus left
        // while its window was not active (a message box over it) has had no
        // focus-out.
        for (QWidget* o : w->window()->findChildren<QWidget*>())
            if (o != w && o->property(kPodklad).toBool()) {
                obnov_pozadie(o);
                o->setProperty(kPodklad, false);
            }
        nastav_pozadie(w, static_cast<uint32_t>(farba));
        w->setProperty(kPodklad, true);
        return false;
    });
    filter(w, QEvent::FocusOut, [w](QEvent*) {
        obnov_pozadie(w);
        w->setProperty(kPodklad, false);
        return false;
    });
}

namespace {
bool je_pisanie(QKeyEvent* k) {
    return !k->text().isEmpty() && k->text()[0].isPrint() &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

void MaxLength(QLineEdit* t, int dlzka) {
    filter(t, QEvent::KeyPress, [t, dlzka](QEvent* e) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!je_pisanie(k)) return false;
        const int vybrane = static_cast<int>(t->selectedText().size());
        return t->text().size() - vybrane >= dlzka;
    });
}

void MaxLength(QComboBox* c, int dlzka) {
    QLineEdit* t = c->lineEdit();
    if (!t) return;
    // The combo hands the keys it receives to its line edit directly.
    for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(t)})
        filter(w, QEvent::KeyPress, [t, dlzka](QEvent* e) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!je_pisanie(k)) return false;
            const int vybrane = static_cast<int>(t->selectedText().size());
            return t->text().size() - vybrane >= dlzka;
        });
}

QString sprava_zakazany_znak(QChar znak) {
    // A line break shows as what the user typed or pasted: a new line.
    return QStringLiteral("Nepovolený znak ''") + znak + QStringLiteral("'' !");
}

namespace {

// The first refused character of a text, or none.
std::optional<QChar> zakazany(const QString& text, const QString& znaky) {
    for (QChar c : text)
        if (znaky.contains(c)) return c;
    return std::nullopt;
}

// What a field's refusal judges: a text put in at a position of the field's
// text (-1: at the caret, over the selection), giving the message of its
// refusal or an empty text; and the icon of that message.
struct Strazca {
    std::function<QString(const QString& vlozeny, int pozicia)> posudok;
    Ikona ikona;
};

// True (and the user told) when the text put in is refused.
bool odmietni(const Strazca& s, MessageService& spravy, const QString& vlozeny, int pozicia = -1) {
    const QString sprava = s.posudok(vlozeny, pozicia);
    if (sprava.isEmpty()) return false;
    spravy.msgbox(sprava, s.ikona, kTitulokSprava);
    return true;
}

QString text_schranky(QClipboard::Mode rezim) {
    const QClipboard* s = QGuiApplication::clipboard();
    return s ? s->text(rezim) : QString();
}

// Where a text dropped or pasted with the mouse lands in a line edit (-1:
// another kind of field).
int pozicia_pri(QWidget* w, QPoint bod) {
    auto* t = qobject_cast<QLineEdit*>(w);
    return t ? t->cursorPositionAt(bod) : -1;
}

// Typed keys and the paste keys.
void strazca_klaves(QWidget* w, MessageService& spravy, bool riadkovy, const Strazca& s) {
    filter(w, QEvent::KeyPress, [&spravy, riadkovy, s](QEvent* e) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste)) return odmietni(s, spravy, text_schranky(QClipboard::Clipboard));
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (riadkovy && enter) return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Keys that put no character in (Backspace, Delete, arrows) are not judged.
        if (!enter && (k->text().isEmpty() || !k->text()[0].isPrint())) return false;
        // Enter in a multi-line box is a line break.
        return odmietni(s, spravy, enter ? QStringLiteral("\n") : k->text());
    });
}

// Wires one editing widget: `vloz` pastes the clipboard the widget's own way.
void strazca_znakov(QWidget* w, QWidget* plocha, MessageService& spravy, bool riadkovy, const Strazca& s,
                    std::function<void()> vloz, std::function<QMenu*(QPoint)> ponuka) {
    strazca_klaves(w, spravy, riadkovy, s);
    // Drops and the middle button's paste of the selection reach the place
    // the text is edited in (the viewport of a multi-line box).
    filter(plocha, QEvent::Drop, [w, &spravy, s](QEvent* e) {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData() ||
            !odmietni(s, spravy, d->mimeData()->text(), pozicia_pri(w, d->position().toPoint())))
            return false;
        d->ignore();
        return true;
    });
    filter(plocha, QEvent::MouseButtonRelease, [w, &spravy, s](QEvent* e) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::MiddleButton) return false;
        return odmietni(s, spravy, text_schranky(QClipboard::Selection), pozicia_pri(w, m->position().toPoint()));
    });
    // The context menu's paste goes through the same check.
    filter(w, QEvent::ContextMenu, [w, &spravy, s, vloz, ponuka](QEvent* e) {
        QMenu* m = ponuka(static_cast<QContextMenuEvent*>(e)->pos());
        if (!m) return false;
        for (QAction* a : m->actions()) {
            if (a->objectName() != QStringLiteral("edit-paste")) continue;
            a->disconnect();
            QObject::connect(a, &QAction::triggered, w, udalosti::chranene(w, [&spravy, s, vloz] {
                if (!odmietni(s, spravy, text_schranky(QClipboard::Clipboard))) vloz();
            }));
        }
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    });
}

void strazca_pola(QWidget* w, MessageService& spravy, const Strazca& s) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->lineEdit()) return;
        // The combo hands the keys it receives to its line edit directly.
        strazca_klaves(c, spravy, true, s);
        strazca_pola(c->lineEdit(), spravy, s);
        return;
    }
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        strazca_znakov(t, t, spravy, true, s, [t] { t->paste(); },
                       [t](QPoint) { return t->createStandardContextMenu(); });
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        strazca_znakov(t, t->viewport(), spravy, false, s, [t] { t->paste(); },
                       [t](QPoint p) { return t->createStandardContextMenu(p); });
        return;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        strazca_znakov(t, t->viewport(), spravy, false, s, [t] { t->paste(); },
                       [t](QPoint p) { return t->createStandardContextMenu(p); });
    }
}

}  // namespace

void ZakazaneZnaky(QWidget* w, const QString& znaky, MessageService& spravy, TextOdmietnutia sprava) {
    if (!sprava) sprava = sprava_zakazany_znak;
    strazca_pola(w, spravy,
                 Strazca{[znaky, sprava](const QString& vlozeny, int) {
                             const auto z = zakazany(vlozeny, znaky);
                             return z ? sprava(*z) : QString();
                         },
                         Ikona::Informacia});
}

void ZakazaneZnaky(QLineEdit* t, MessageService& spravy, KontrolaTextu kontrola) {
    QPointer<QLineEdit> pole(t);
    strazca_pola(t, spravy,
                 Strazca{[pole, kontrola](const QString& vlozeny, int pozicia) {
                             if (!pole || vlozeny.isEmpty()) return QString();
                             QString text = pole->text();
                             if (pozicia >= 0)
                                 text.insert(std::min<qsizetype>(pozicia, text.size()), vlozeny);
                             else if (pole->hasSelectedText())
                                 text.replace(pole->selectionStart(), pole->selectedText().size(), vlozeny);
                             else
                                 text.insert(pole->cursorPosition(), vlozeny);
                             return kontrola(text);
                         },
                         Ikona::Vykricnik});
}

}  // namespace udalosti

namespace okno {

QRect tw(int x, int y, int w, int h) {
    return QRect(twips_na_pixely(x), twips_na_pixely(y), twips_na_pixely(w), twips_na_pixely(h));
}

namespace {

// A sunken line two pixels high whose two rows both run its whole width (the
// style's own drawing leaves the highlight a pixel short at the right end).
class VyrytaCiara : public QFrame {
public:
    explicit VyrytaCiara(QWidget* rodic) : QFrame(rodic) {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
        p.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
    }
};

}  // namespace

QFrame* vyryta_ciara(QWidget* rodic, int x, int y, int sirka) {
    auto* c = new VyrytaCiara(rodic);
    c->setGeometry(twips_na_pixely(x), twips_na_pixely(y), twips_na_pixely(sirka), 2);
    return c;
}

int sirka_textu(const QFontMetrics& miera, const QString& text, int priznaky) {
    return miera.size(priznaky, text).width();
}

QRect plocha_textu(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // A framed label indents its text by half an x, as the label draws it.
    int odsadenie = l->indent();
    if (odsadenie < 0 && l->frameWidth() > 0) odsadenie = fm.horizontalAdvance(u'x') / 2;
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (odsadenie > 0) {
        if (a & Qt::AlignLeft) r.setLeft(r.left() + odsadenie);
        if (a & Qt::AlignRight) r.setRight(r.right() - odsadenie);
    }
    const QString& t = l->text();
    // A wrapped text takes the lines it breaks into within the label's width.
    const QSize velkost = l->wordWrap() ? fm.boundingRect(r, Qt::TextWordWrap | Qt::TextShowMnemonic, t).size()
                                        : fm.size(Qt::TextShowMnemonic, t);
    QRect text = QStyle::alignedRect(l->layoutDirection(), a, velkost, r);
    // Blanks at the ends of the text show nothing.
    qsizetype predne = 0;
    while (predne < t.size() && t[predne].isSpace()) ++predne;
    qsizetype zadne = 0;
    while (zadne < t.size() - predne && t[t.size() - 1 - zadne].isSpace()) ++zadne;
    text.adjust(predne > 0 ? sirka_textu(fm, t.left(predne)) : 0, 0, zadne > 0 ? -sirka_textu(fm, t.right(zadne)) : 0, 0);
    return text.translated(l->pos());
}

bool dotykaju_sa(const QLabel* a, const QLabel* b) { return dotykaju_sa(plocha_textu(a), plocha_textu(b)); }

bool dotykaju_sa(const QRect& ta, const QRect& tb) {
    if (ta.bottom() < tb.top() || tb.bottom() < ta.top() || ta.left() > tb.left()) return false;
    return tb.left() - ta.right() - 1 < kMedzeraTextov && ta.right() < tb.right();
}

void fokus(QWidget* w) {
    if (!w) return;
    QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

void vrat_fokus(QWidget* w, bool potom) {
    if (!w) return;
    if (potom) {
        QTimer::singleShot(0, w, [w] { udalosti::spusti(w, [w] { vrat_fokus(w); }); });
        return;
    }
    if (w->hasFocus()) {
        if (QLineEdit* t = riadok_pola(w)) t->selectAll();
        return;
    }
    // In an active window the focus-in comes at once, by Tab; in one that a
    // message box has just left it comes when the window is active again.
    w->setProperty(kAkoTab, true);
    w->setFocus(Qt::TabFocusReason);
    if (w->hasFocus()) w->setProperty(kAkoTab, false);
}

void jedna_zastavka(const std::vector<QRadioButton*>& volby) {
    const std::vector<QPointer<QRadioButton>> vsetky(volby.begin(), volby.end());
    auto zastavka = [vsetky] {
        const bool zvolena = std::any_of(vsetky.begin(), vsetky.end(),
                                         [](const QPointer<QRadioButton>& o) { return o && o->isChecked(); });
        bool prva = !zvolena;
        for (const QPointer<QRadioButton>& o : vsetky) {
            if (!o) continue;
            o->setFocusPolicy(o->isChecked() || prva ? Qt::StrongFocus : Qt::ClickFocus);
            prva = false;
        }
    };
    for (QRadioButton* o : volby) QObject::connect(o, &QAbstractButton::toggled, o, zastavka);
    zastavka();
}

bool je_enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

QPoint na_plochu(const QRect& ram, const QRect& plocha, bool do_stredu) {
    QRect r = ram;
    if (do_stredu) r.moveCenter(plocha.center());
    const int x = std::max(plocha.left(), std::min(r.left(), plocha.right() - r.width() + 1));
    const int y = std::max(plocha.top(), std::min(r.top(), plocha.bottom() - r.height() + 1));
    return QPoint(x, y);
}

QRect plocha(const QWidget* w) {
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QMargins ramcek(const QWidget* w) {
    // The last frame a window of the program had: a window shown while no
    // other is (the main window hides before the statement window opens)
    // is framed alike.
    static QMargins posledny;
    auto okraje = [](const QWidget* o) {
        const QWindow* h = o->windowHandle();
        const QMargins m = h && o->testAttribute(Qt::WA_WState_Created) ? h->frameMargins() : QMargins();
        if (!m.isNull()) posledny = m;
        return m;
    };
    QMargins m = okraje(w);
    if (!m.isNull()) return m;
    for (const QWidget* o : QApplication::topLevelWidgets()) {
        if (o == w || !o->isVisible() || o->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        m = okraje(o);
        if (!m.isNull()) return m;
    }
    return w->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : posledny;
}

void na_obrazovku(QWidget* w, bool do_stredu) {
    const QRect p = plocha(w);
    if (p.isEmpty()) return;
    const QMargins m = ramcek(w);
    const QRect ram = w->geometry().marginsAdded(m);
    const QPoint roh = na_plochu(ram, p, do_stredu);
    if (roh != ram.topLeft()) umiestni(w, roh);
}

void rozsir(QWidget* w, int x, int o) {
    // A window grows no wider than its screen's free area.
    if (w->isWindow()) o = std::min(o, vnutro_plochy(w).width() - w->width());
    if (o <= 0) return;
    for (QObject* d : w->children()) {
        auto* c = qobject_cast<QWidget*>(d);
        if (!c || c->isWindow()) continue;
        const QRect g = c->geometry();
        if (g.left() >= x) {
            c->move(g.x() + o, g.y());
        } else if (g.right() >= x) {
            // A plain container places its controls by coordinates: the room
            // goes through it. Any other control lays out its own inside.
            const QMetaObject* m = c->metaObject();
            const bool kontajner = !c->layout() && (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
                                                     m == &QGroupBox::staticMetaObject);
            if (kontajner) rozsir(c, x - g.x(), o);
            else c->resize(g.width() + o, g.height());
        }
    }
    if (!w->isWindow()) {
        w->resize(w->width() + o, w->height());
        return;
    }
    // A window grows to both sides, keeping its middle, and stays on its
    // screen; it is moved by its inside, whose place the toolkit knows.
    const QRect g = w->geometry();
    if (w->minimumWidth() == w->maximumWidth()) w->setFixedWidth(g.width() + o);
    else w->resize(g.width() + o, g.height());
    if (w->isVisible()) {
        w->setGeometry(QRect(g.topLeft() - QPoint(o / 2, 0), w->size()));
        na_obrazovku(w, false);
    }
}

void umiestni(QWidget* w, const QPoint& roh) {
    // A window not made yet is framed where it is moved to.
    if (!w->testAttribute(Qt::WA_WState_Created)) {
        w->move(roh);
        return;
    }
    const QMargins m = ramcek(w);
    w->setGeometry(QRect(roh + QPoint(m.left(), m.top()), w->size()));
}

QSize vnutro_plochy(const QWidget* w) {
    const QMargins m = ramcek(w);
    return plocha(w).size().shrunkBy(m);
}

int sirka_pre_titulok(const QWidget* w) {
    QFont tucne = w->font();
    tucne.setBold(true);
    const QFontMetrics fm(tucne);
    // A title bar's picture and buttons are about as wide as the bar is high.
    const int tlacidlo = std::max(ramcek(w).top(), fm.height() + 8);
    return sirka_textu(fm, w->windowTitle().trimmed()) + 4 * tlacidlo + 16;
}

QCalendarWidget* kalendar(QWidget* rodic, const QString& tip, const QRect& g) {
    auto* k = new QCalendarWidget(rodic);
    k->setToolTip(tip);
    k->setGridVisible(false);
    k->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Month and day names in Slovak whatever the system's language.
    k->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // The style's least column width would push Sunday out of a narrow
    // calendar: its seven columns share the width it has.
    if (auto* dni = k->findChild<QTableView*>()) dni->horizontalHeader()->setMinimumSectionSize(1);
    // The last week and Sunday stay whole: a smaller font where the calendar
    // is too low or narrow for the style's own.
    QFont f = k->font();
    while ((k->minimumSizeHint().height() > g.height() || k->minimumSizeHint().width() > g.width()) &&
           f.pointSizeF() > 6.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        k->setFont(f);
    }
    k->setGeometry(g);
    return k;
}

bool odchod_s_otazkou(MessageService& spravy, bool zmenene, const QString& otazka, const std::function<bool()>& uloz) {
    if (!zmenene) return true;
    switch (spravy.msgbox(otazka, Tlacidla::YesNoCancel, Ikona::Otaznik, kTitulokSprava)) {
        case Odpoved::Yes: return uloz();
        case Odpoved::No: return true;
        default: return false;
    }
}

void vypln_programom(QStringList& nacitane, const std::function<QStringList()>& texty,
                     const std::function<void()>& vypln) {
    const bool bez_zmien = texty() == nacitane;
    vypln();
    if (bez_zmien) nacitane = texty();
}

QStringList texty_poli(std::initializer_list<const QWidget*> polia) {
    QStringList texty;
    for (const QWidget* w : polia) {
        if (const auto* t = qobject_cast<const QLineEdit*>(w)) texty << t->text().trimmed();
        else if (const auto* c = qobject_cast<const QComboBox*>(w)) texty << c->currentText().trimmed();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texty << QString(b->isChecked() ? u'1' : u'0');
        else texty << QString();
    }
    return texty;
}

}  // namespace okno
