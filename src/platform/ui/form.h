#pragma once
// Base of every window: the original lifecycle (load on first reference,
// activate every time the window becomes the active one, query-unload,
// unload, show modeless or modal, hide), a registry of the loaded windows in
// load order, and the small helpers that give the original controls' event
// semantics.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class QFontMetrics;
class QFrame;
class QAbstractButton;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTextEdit;
class FormRegistry;
class MessageService;
// The program-wide state every window is given; windows include its definition.
struct AppContext;
namespace udalosti {
void ohlas_neosetrenu_chybu(QObject* kde, std::exception_ptr chyba);
}

class Form : public QWidget {
    Q_OBJECT
public:
    Form(AppContext& ctx, FormRegistry& forms);
    ~Form() override;

    // Show modeless, or modal: a modal show returns when the window is hidden
    // or unloaded.
    void Show(bool modal = false);
    // Places the window in the middle of its screen's free area, now and
    // again when it is first shown (its size may still change until then).
    void vycentruj();
    void Hide();
    // Runs the activation step (the offscreen platform does not promise
    // activation events, so tests call it). It runs too when the window is
    // shown and the window system activates nothing. The window system runs it when
    // the window becomes active after another of the program's windows; a
    // message box or dialog closing over it, or a return from another
    // application, does not run it again.
    void activate();
    // Query-unload and unload; false when the window refused. The window is
    // deleted afterwards and leaves the registry.
    bool Unload();
    bool je_modalne() const { return modalna_slucka_ != nullptr; }

    // The quick-save key (Ctrl+S or F2 as the settings say) is taken by this
    // window before its controls see it.
    void povol_rychle_ulozenie(bool povol) { rychle_ulozenie_ = povol; }

Q_SIGNALS:
    void skryte();

protected:
    // The lifecycle steps a window overrides.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // unloadMode 0: closed by the user (close box), 1: by code.
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {}
    virtual void Form_Unload(bool& cancel) {}
    // Key preview: every key of the window's controls comes here first; true
    // consumes it. The keys it leaves go on as the window's own keys do:
    // Enter on a focused button (not a check box or an option button) presses
    // it, an Alt+letter that is no access key of the window is typed nowhere,
    // and Esc that no control took presses the way back (below).
    virtual bool Form_KeyDown(QKeyEvent* e) { return false; }
    // The button that Esc presses when no control of the window took the key
    // (the way back of a modal window); none by default.
    void nastav_navrat(QAbstractButton* b);
    // A window that only passes over the others while the program works (a
    // progress window): it takes the activation from no window, so the one
    // below does not run its activation step again afterwards, and once
    // hidden it gives the activation and the focus back to the window and
    // the control that had them when it was shown.
    void nastav_prechodne() { prechodne_ = true; }
    // Widens again, as at the first showing, the labels, check boxes, option
    // buttons and combo boxes whose texts code has since filled and that show
    // them cut (where there is room; else a little smaller, with the
    // controls of the same kind in their row).
    void rozsir_orezane();

    AppContext& ctx;
    FormRegistry& forms;

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class FormRegistry;
    friend void udalosti::ohlas_neosetrenu_chybu(QObject* kde, std::exception_ptr chyba);
    bool over_odchod(int rezim);
    // The end of an unload: leaves the registry and is deleted later.
    void vyloz();
    class QEventLoop* modalna_slucka_ = nullptr;
    // Puts the window on its screen before it is shown: in the middle at its
    // first showing unless it placed itself, and always with its whole frame
    // on the screen's free area.
    void umiestni_na_obrazovku();
    // The keys the window takes after the preview, before the control does.
    bool klavesa_okna(QWidget* prijemca, QKeyEvent* k);
    // A passing window hidden: the window below active again (above).
    void vrat_aktivaciu();
    QPointer<QAbstractButton> navrat_;
    bool prechodne_ = false;
    QPointer<QWidget> vratit_okno_;
    QPointer<QWidget> vratit_fokus_;
    bool rychle_ulozenie_ = false;
    bool vykladany_ = false;
    bool do_stredu_ = false;
    bool umiestnene_ = false;
};

// The loaded windows in load order. get<F>() loads a window on its first
// reference (constructs it and runs its load step).
class FormRegistry {
public:
    explicit FormRegistry(AppContext& ctx) : ctx_(ctx) {}
    ~FormRegistry();

    template <class F>
    F& get() {
        if (F* f = find<F>()) return *f;
        F* f = new F(ctx_, *this);
        typy_.push_back({std::type_index(typeid(F)), f});
        static_cast<Form*>(f)->Form_Load();
        return *f;
    }
    template <class F>
    F* find() const {
        for (const auto& [t, f] : typy_)
            if (t == std::type_index(typeid(F))) return static_cast<F*>(f);
        return nullptr;
    }
    std::vector<Form*> nacitane() const;
    void unload_all();

    // Where failures that no handler caught are reported (the main window
    // sets its context's message service); without one they go to the error
    // output.
    MessageService* spravy_chyb = nullptr;

    // The quick save of the open statement, set by the main window: given a
    // key, it tells whether that is the quick-save key (Ctrl+S or F2 as the
    // settings say) and then saves, while a statement is open.
    std::function<bool(int klavesa, Qt::KeyboardModifiers mod)> rychle_ulozenie;

private:
    friend class Form;
    void odober(Form* f);
    AppContext& ctx_;
    std::vector<std::pair<std::type_index, Form*>> typy_;
    // The window whose activation step ran last.
    Form* aktivna_ = nullptr;
};

// The busy mouse pointer for the life of the guard, restored on every way out.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Background colour (&HBBGGRR) of an input control, and back to the style's own.
void nastav_pozadie(QWidget* w, uint32_t bgr);
void obnov_pozadie(QWidget* w);

// Event wiring with the original controls' semantics.
namespace udalosti {
// The last line of defence. A failure that escapes a handler, a run-time
// error or any other exception, is reported as the run time reports an
// error no handler caught: "Vznikla chyba č. : " and its number (critical
// icon, "Správa"), through the message service of the window registry that
// `kde` (the control or window the handler belongs to) lies in; the handler
// ends there and the program goes on. While one such message is shown,
// another failure is only written to the error output.
void ohlas_neosetrenu_chybu(QObject* kde, std::exception_ptr chyba);
// The number the message gives a failure: a run-time error's own, 7 for
// exhausted memory, 51 (internal error) for any other exception.
int cislo_chyby(std::exception_ptr chyba);
// Runs a handler under that defence.
void spusti(QObject* kde, const std::function<void()>& f);
namespace detail {
// How many of the leading arguments `Argumenty` (a tuple of references) the
// handler F takes: all it can, as a connection to a function does.
template <class F, class Argumenty, size_t N = std::tuple_size_v<Argumenty>>
constexpr size_t pocet_argumentov() {
    constexpr bool vezme = []<size_t... I>(std::index_sequence<I...>) {
        return std::is_invocable_v<const F&, std::tuple_element_t<I, Argumenty>...>;
    }(std::make_index_sequence<N>{});
    if constexpr (vezme) return N;
    else if constexpr (N > 0) return pocet_argumentov<F, Argumenty, N - 1>();
    else static_assert(vezme, "the handler takes none of the signal's arguments");
}
}  // namespace detail
// A handler for QObject::connect run under that defence, with as many of the
// signal's leading arguments as it takes:
// connect(x, &X::signal, this, udalosti::chranene(this, handler)).
template <class F>
auto chranene(QObject* kde, F f) {
    return [kde, f](auto&&... argumenty) {
        spusti(kde, [&] {
            auto a = std::forward_as_tuple(argumenty...);
            constexpr size_t n = detail::pocet_argumentov<F, decltype(a)>();
            [&]<size_t... I>(std::index_sequence<I...>) { f(std::get<I>(a)...); }(std::make_index_sequence<n>{});
        });
    };
}

// The handlers wired by the helpers below run under that defence.
// Click of a check box, option button or button: runs also when code sets the value.
void Click(QAbstractButton* b, std::function<void()> f);
// Click of a combo or list: runs also when code changes the selection.
void Click(QComboBox* c, std::function<void()> f);
void Click(QListWidget* l, std::function<void()> f);
// Change of a text box: runs also when code sets the text.
void Change(QLineEdit* t, std::function<void()> f);
void Change(QTextEdit* t, std::function<void()> f);
void GotFocus(QWidget* w, std::function<void()> f);
// GotFocus only when the user moves the focus to the control, not when it
// comes back with its window (after a message box over it closed).
void GotFocusOdPouzivatela(QWidget* w, std::function<void()> f);
// Click of a control without a click signal of its own (a label, a picture,
// the inside of a text box): the left mouse button released over it.
void KlikMysou(QWidget* w, std::function<void()> f);
// LostFocus that may refuse to let the user leave: when `kontrola` answers
// false, the focus returns to the control after the focus-out has finished.
// A guard keeps the check's own message box from running it again.
void LostFocus(QWidget* w, std::function<bool()> kontrola);
void KeyPress(QWidget* w, std::function<bool(QKeyEvent*)> f);
// The field being edited: while it has the focus it shows the background
// colour `farba` (&HBBGGRR) holds at that moment, the settings' colour
// ("Farba_new"/"Podklad") in the windows.
void PodkladPriUprave(QWidget* w, const int32_t& farba);
// Typing limit of a text box (or of an editable combo's text) that code, or a
// line chosen from the combo's list, may fill with a longer text.
void MaxLength(QLineEdit* t, int dlzka);
void MaxLength(QComboBox* c, int dlzka);
// The characters no field stored in a record may hold: its separator "|"
// and line breaks (the statement file has no escaping).
inline const QString kZnakyZaznamu = QStringLiteral("|\r\n");
// The message of a refused character.
QString sprava_zakazany_znak(QChar znak);
// The message a field shows for a refused character, when the field has its own.
using TextOdmietnutia = std::function<QString(QChar)>;
// Refuses the given characters in a line edit, an editable combo box or a
// multi-line box (QTextEdit, QPlainTextEdit), whether typed, pasted (keys,
// context menu, middle button) or dropped: the text stays as it was and the
// user is told "Nepovolený znak ''|'' !" with the character refused, or what
// `sprava` says (information, "Správa"). Enter in a line edit is no character.
void ZakazaneZnaky(QWidget* w, const QString& znaky, MessageService& spravy, TextOdmietnutia sprava = {});
// The check of a field whose whole text is judged (a number field): given the
// text the field would hold, the message of its refusal, or an empty text.
using KontrolaTextu = std::function<QString(const QString&)>;
// The same refusal for a line edit whose whole text is checked: a typed
// character, a paste or a drop is refused, the text staying as it was, when
// the text it would make is refused by `kontrola`; the message it gives is
// shown (warning, "Správa").
void ZakazaneZnaky(QLineEdit* t, MessageService& spravy, KontrolaTextu kontrola);
}  // namespace udalosti

// Small helpers every window's layout and key handling uses.
namespace okno {
// A control's rectangle given in twips, as the layouts are written.
QRect tw(int x, int y, int w, int h);
// An etched line on `rodic`: a row of the shadow's tone over a row of the
// highlight's, from `x` over `sirka`, its shadow row at `y` (all in twips).
QFrame* vyryta_ciara(QWidget* rodic, int x, int y, int sirka);
// The width in pixels `text` takes in the font of `miera`; with
// Qt::TextShowMnemonic an "&" marks the next letter, as on a label. Every
// window measures a text it must show whole with this.
int sirka_textu(const QFontMetrics& miera, const QString& text, int priznaky = 0);
// The width in pixels a label, check box, option button, button (its caption
// kOkrajPopisu clear of its edges and of its picture), combo box (its current
// text) or line edit (not a combo's) needs to show its text whole (blanks at
// the ends of a label's, button's or combo's text may be cut), or 0 for
// another control or one whose parent lays it out.
inline constexpr int kOkrajPopisu = 3;
int potrebna_sirka(const QWidget* w);
// Where the label `l` draws its text, in its parent's coordinates.
QRect plocha_textu(const QLabel* l);
// Whether the text of label `b` begins less than kMedzeraTextov pixels right
// of the end of label `a`'s text on the same line (or runs into it).
inline constexpr int kMedzeraTextov = 3;
bool dotykaju_sa(const QLabel* a, const QLabel* b);
// The same for the texts' areas (plocha_textu).
bool dotykaju_sa(const QRect& ta, const QRect& tb);
// Makes room of `o` pixels at the x-coordinate `x` of `w` (a window or a
// control of one), whose controls stand at coordinates: those that begin at
// `x` or right of it move right, those across it are widened (a plain
// container, e.g. a frame, by making the room inside it at the same place),
// and `w` is widened. A window grows no wider than its screen's free area,
// keeps a fixed width fixed, grows to both sides and stays on its screen.
void rozsir(QWidget* w, int x, int o);
// Gives `w` the focus once the event being handled is done.
void fokus(QWidget* w);
// Gives the focus back to a field after a refusal or a check message, as
// Tab gives it (a line edit's or editable combo's text selected, or what the
// field's own arrival does), also when the window becomes active only after
// the message box has closed. `potom`: once the event being handled is done.
void vrat_fokus(QWidget* w, bool potom = false);
// Enter of the main keyboard or of the keypad.
bool je_enter(const QKeyEvent* e);
// Option buttons of one choice that are one stop of Tab and Shift+Tab: the
// keys enter the choice at the option chosen (at the first while none is
// chosen), and the arrows walk the options (choosing them), whichever option
// code or the user chooses.
void jedna_zastavka(const std::vector<QRadioButton*>& volby);
// Where a window's frame `ram` goes on the free area `plocha` of a screen: in
// its middle when `do_stredu`, else where it is; then moved the least that
// puts it whole on the area. A frame larger than the area keeps its top left
// corner on the area's, so that its title bar stays reachable.
QPoint na_plochu(const QRect& ram, const QRect& plocha, bool do_stredu);
// The free area of the screen a window is on (or of the primary screen).
QRect plocha(const QWidget* w);
// The window system's frame around a top-level window; before the window is
// first shown, the frame of another shown window of the program, or else the
// frame a window of the program had last.
QMargins ramcek(const QWidget* w);
// Puts the top-left corner of the top-level window `w`'s frame at `roh`. A
// window the toolkit has made is placed by its inside, below and right of
// `roh` by the frame's margins (ramcek): moved by its frame before the window
// system has framed it, its inside would go to `roh` and its title bar above.
void umiestni(QWidget* w, const QPoint& roh);
// Moves the top-level window `w` so that its frame lies on its screen's free
// area, in the middle when `do_stredu`.
void na_obrazovku(QWidget* w, bool do_stredu);
// The largest size of a window's inside whose frame fits its screen's free area.
QSize vnutro_plochy(const QWidget* w);
// The width of a window's inside at which its title bar shows its whole
// title beside the window's picture and buttons: the title measured in the
// window's font made bold (as title bars commonly draw it), and room for
// the picture and three buttons.
int sirka_pre_titulok(const QWidget* w);
// A month calendar in Slovak with the dates of six weeks, laid at `g` (in
// pixels): its font is made smaller where the rectangle is too low for the
// style's own, and its seven columns share the width it has.
QCalendarWidget* kalendar(QWidget* rodic, const QString& tip, const QRect& g);
// The texts of a row's fields, trimmed (a line edit's text, a combo box's
// current text, a check or option button's state), to tell whether the user
// changed them since they were loaded.
QStringList texty_poli(std::initializer_list<const QWidget*> polia);
// A fill of a row's fields by the program itself (a proposal, a value it
// computed, a text it put into its form) is no typing: when the fields held
// none before (`texty()` equal to `nacitane`), what the fill leaves becomes
// `nacitane`; typing there was before stays typing.
void vypln_programom(QStringList& nacitane, const std::function<QStringList()>& texty,
                     const std::function<void()>& vypln);
// Closing a window whose fields hold a row typed but not saved (`zmenene`):
// the question `otazka` with Áno, Nie and Zrušiť ("Správa"). Áno runs `uloz`
// and lets the window close when it saved; Nie lets it close; Zrušiť keeps
// it. True: the window may close.
bool odchod_s_otazkou(MessageService& spravy, bool zmenene, const QString& otazka, const std::function<bool()>& uloz);
}  // namespace okno
