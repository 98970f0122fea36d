/*
 * The main window holds a rotated banner, two rows of nine large buttons stored in Command by
 * their number, the file-name box Text1 with the information and exit buttons, and a status bar.
 * Form01 is the HlavneOkno of main_window.cpp, so that logic enables buttons and fills Text1
 * through it. The buttons either run the load, create and save steps or open another window from
 * the FormRegistry and hide this one. spusti runs start-up with the window steps, Form_Activate
 * runs the activation step, and Form_QueryUnload runs the exit sequence, which is also reached
 * when the desktop session ends.
 */
#include "shell/windows/form01.h"

#include "compilation/windows/form06.h"
#include "gp_zpmz/windows/form21.h"
#include "document/print_errors.h"
#include "document/print_support.h"
#include "document/save_statement.h"
#include "document/statement_file.h"
#include "document/windows/form02.h"
#include "document/windows/form31.h"
#include "document/windows/form42.h"
#include "entry_kn/kn_profile.h"
#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form22.h"
#include "export/windows/form24.h"
#include "gp_zpmz/windows/form03.h"
#include "import/windows/form28.h"
#include "iskn/windows/form11.h"
#include "platform/grid.h"
#include "platform/colors.h"
#include "registers/windows/form09.h"
#include "registers/windows/form12.h"
#include "registers/windows/form44.h"
#include "shell/windows/form08.h"
#include "shell/windows/form15.h"
#include "shell/windows/form18.h"
#include "shell/windows/form19.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/print_font.h"
#include "program/quick_save.h"
#include "protocol/windows/form25.h"
#include "shell/version.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>

namespace {

// cislo is the button's number and its index in Command; the grid cell comes from the entry's
// place in kTlacidla, not from cislo. A null tooltip leaves the button without one.
struct Popis {
    int cislo;
    const char* caption;
    const char* tooltip;
    QStyle::StandardPixmap ikona;
};

// Top row, then bottom row, left to right.
const Popis kTlacidla[] = {
    {2, " Nový  &výkaz", " Založenie nového výkazu výmer ", QStyle::SP_FileIcon},
    {1, "&Načítanie súboru", " Načítanie jestvujúceho výkazu výmer ", QStyle::SP_DialogOpenButton},
    {6, " &Uloženie súboru", " Uloženie výkazu výmer do súboru ", QStyle::SP_DialogSaveButton},
    {12, "&Druhy pozemkov", "  Editácia druhov pozemkov a stavieb  ", QStyle::SP_FileDialogListView},
    {11, "Databá&zy ISKN", " Prehliadač databáz ISKN ", QStyle::SP_DriveHDIcon},
    {10, "  Iné   &funkcie ", " Pomocné funkcie programu ", QStyle::SP_DirIcon},
    {8, "N&astavenia programu", " Nastavenia programu  ", QStyle::SP_FileDialogDetailedView},
    {18, " Geodetické výpočty ", " Geodetické výpočty", QStyle::SP_FileDialogContentsView},
    {15, " &Pomoc a informácie", " Dokumentácia k programu - Vyžaduje ACROBAT READER", QStyle::SP_DialogHelpButton},
    {3, "V&stupné údaje", " Zadanie vstupných údajov ", QStyle::SP_FileDialogNewFolder},
    {4, "Vý&kaz výmer", " Zostavenie a tlač výkazu výmer ", QStyle::SP_FileDialogInfoView},
    {7, "Výp&očtový protokol", " Zostavenie a tlač výpočtového protokolu ", QStyle::SP_FileLinkIcon},
    {9, "    &Tabuľka    GP", " Vyplnenie a tlač popisového poľa GP ", QStyle::SP_DesktopIcon},
    {13, "Ta&buľka ZPMZ", " Vyplnenie a tlač popisového poľa ZPMZ ", QStyle::SP_ComputerIcon},
    {14, "   XML    Export", " Export údajov do katastrálneho XML ", QStyle::SP_ArrowForward},
    {16, "Register užívateľov", nullptr, QStyle::SP_DirHomeIcon},
    {5, "&Register kat. území", " Register katastrálnych území ", QStyle::SP_DirOpenIcon},
    {17, "Register zákaziek", " Zákazková kniha ", QStyle::SP_DirLinkIcon},
};

// Disabled in the layout until a statement is open.
constexpr int kZakazaneNaZaciatku[] = {3, 4, 6, 7, 9, 13, 14};

}  // namespace

VelkeTlacidlo::VelkeTlacidlo(QWidget* rodic) : QToolButton(rodic) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    // 1335 x 1215 layout units, converted to pixels.
    setFixedSize(twips_na_pixely(1335), twips_na_pixely(1215));
    setFocusPolicy(Qt::StrongFocus);
}

// The style draws only the button frame, with text and icon cleared. The icon is then centred in a
// band of the icon's height at the top, and the caption is word-wrapped below it. simplified()
// collapses the runs of blanks that the captions use, and TextShowMnemonic underlines the letter
// after '&'.
void VelkeTlacidlo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton o;
    initStyleOption(&o);
    o.text.clear();
    o.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, o);
    const QRect r = rect().adjusted(3, 4, -3, -3);
    const QIcon::Mode mod = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&p, QRect(r.left(), r.top(), r.width(), iconSize().height()), Qt::AlignCenter, mod);
    const QRect t(r.left(), r.top() + iconSize().height() + 2, r.width(), r.height() - iconSize().height() - 2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(t, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text().simplified());
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

Banner::Banner(QWidget* rodic) : QWidget(rodic) {
    setToolTip(QStringLiteral(" Tarvix "));
    setFocusPolicy(Qt::NoFocus);
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A vertical gradient, dark blue at the top to green at the bottom.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 51, 102));
    g.setColorAt(1, QColor(0, 128, 96));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    // The painter is turned a quarter turn around the centre, so the text runs upward and its
    // rectangle takes height and width swapped.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(-90);
    p.drawText(QRect(-height() / 2, -width() / 2, height(), width()), Qt::AlignCenter, QStringLiteral("Tarvix"));
}

void Banner::mouseDoubleClickEvent(QMouseEvent*) { Q_EMIT dvojklik(); }

Form01::Form01(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
    // A job the print system took and then ended in error is reported when
    // the program learns of it; the main window lives as long as the program.
    auto* ulohy = new QTimer(this);
    // Each tick reports failed print jobs through udalosti::spusti; the timer is a child of the
    // window and is deleted with it.
    ulohy->setInterval(kKontrolaUlohTlace);
    connect(ulohy, &QTimer::timeout, this, [this] { udalosti::spusti(this, [this] { ohlas_zlyhane_ulohy(ctx); }); });
    ulohy->start();
    // Returns false for any key that is not the quick-save key, leaving it to others. The
    // quick-save key is consumed even when button 6 is disabled and nothing is saved.
    forms.rychle_ulozenie = [this](int klavesa, Qt::KeyboardModifiers mod) {
        if (!je_klavesa_rychleho_ulozenia(ctx.nastavenia, klavesa, mod)) return false;
        if (je_povolene(6)) uloz_subor();
        return true;
    };
    povol_rychle_ulozenie(true);
    // A failure no handler caught is reported like any other message.
    forms.spravy_chyb = &ctx.spravy();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                udalosti::chranene(this, [this](QSessionManager& relacia) {
            // A question the user cancelled cancels the end of the session; release() is called
            // either way.
            if (!koniec_relacie(relacia.allowsInteraction())) relacia.cancel();
            relacia.release();
        }));
}

Form01::~Form01() {
    // Without the main window no statement is open to be saved by a key.
    forms.rychle_ulozenie = nullptr;
}

void Form01::vytvor_ovladacie_prvky() {
    auto* mriezka = new QGridLayout;
    mriezka->setContentsMargins(0, 0, 0, 0);
    mriezka->setSpacing(0);
    for (int i = 0; i < 18; ++i) {
        const Popis& p = kTlacidla[i];
        auto* b = new VelkeTlacidlo(this);
        b->setObjectName(QStringLiteral("Command%1").arg(p.cislo));
        b->setText(QString::fromUtf8(p.caption));
        if (p.tooltip) b->setToolTip(QString::fromUtf8(p.tooltip));
        b->setIcon(style()->standardIcon(p.ikona));
        // Stored by button number, so Command[6] is the save button wherever it sits in the grid.
        Command[p.cislo] = b;
        mriezka->addWidget(b, i / 9, i % 9);
    }
    // The two small buttons beside Text1, outside the grid: 21 for information and 19 for exit.
    for (int c : {21, 19}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(c));
        b->setIcon(style()->standardIcon(c == 19 ? QStyle::SP_DialogCloseButton : QStyle::SP_MessageBoxInformation));
        b->setToolTip(c == 19 ? QStringLiteral(" Ukončenie programu ") : QStringLiteral(" Informácie o programe "));
        b->setAutoRaise(false);
        b->setFixedSize(30, 26);
        Command[c] = b;
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral(" Názov aktuálneho súboru "));
    Text1->setFocusPolicy(Qt::ClickFocus);

    auto* spodok = new QHBoxLayout;
    spodok->setContentsMargins(0, 4, 0, 2);
    spodok->addWidget(Text1, 1);
    spodok->addWidget(Command[21]);
    spodok->addWidget(Command[19]);

    auto* pravo = new QVBoxLayout;
    pravo->setContentsMargins(4, 4, 4, 0);
    pravo->setSpacing(0);
    pravo->addLayout(mriezka);
    pravo->addLayout(spodok);

    Picture1 = new Banner(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The banner takes what is left of the window width: 14040 units, less nine button widths,
    // less 8 pixels for the 4-pixel left and right margins of the right-hand column.
    Picture1->setFixedWidth(twips_na_pixely(14040) - 9 * twips_na_pixely(1335) - 8);

    auto* hore = new QHBoxLayout;
    hore->setContentsMargins(0, 0, 0, 0);
    hore->setSpacing(0);
    hore->addWidget(Picture1);
    hore->addLayout(pravo, 1);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this, StavovyRiadok::Ramy::Ziadne);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 5 (notes) gets at least 300 pixels and the others 70; panel 6 receives the version
    // text in the start-up step.
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral(" Stav klávesy Caps Lock "));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral(" Stav klávesy NumLock "));
    Panel[5] = StatusBar1->pridaj_text({}, QStringLiteral(" Poznámky "), true);
    Panel[6] = StatusBar1->pridaj_text({}, QStringLiteral(" Verzia programu "));
    for (int i = 1; i <= 6; ++i) {
        Panel[i]->setMinimumWidth(i == 5 ? 300 : 70);
        Panel[i]->setAlignment(Qt::AlignCenter);
    }

    auto* cele = new QVBoxLayout(this);
    cele->setContentsMargins(0, 0, 0, 0);
    cele->setSpacing(0);
    cele->addLayout(hore, 1);
    cele->addWidget(StatusBar1);
    setFixedSize(twips_na_pixely(14040), twips_na_pixely(3675));

    // The windows and procedures each button reaches in this build.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}) dostupne_[c] = true;
    for (int c = 1; c <= 21; ++c)
        if (Command[c]) Command[c]->setEnabled(dostupne_[c]);
    // Disabled after the loop above; these wait for an opened or new statement.
    for (int c : kZakazaneNaZaciatku) Command[c]->setEnabled(false);

    const std::pair<int, void (Form01::*)()> kliky[] = {
        {1, &Form01::Command1_Click},   {2, &Form01::Command2_Click},   {3, &Form01::Command3_Click},
        {4, &Form01::Command4_Click},   {5, &Form01::Command5_Click},   {6, &Form01::Command6_Click},
        {7, &Form01::Command7_Click},   {8, &Form01::Command8_Click},   {9, &Form01::Command9_Click},
        {10, &Form01::Command10_Click}, {11, &Form01::Command11_Click}, {12, &Form01::Command12_Click},
        {13, &Form01::Command13_Click}, {14, &Form01::Command14_Click}, {15, &Form01::Command15_Click},
        {16, &Form01::Command16_Click}, {17, &Form01::Command17_Click}, {18, &Form01::Command18_Click},
        {19, &Form01::Command19_Click}, {21, &Form01::Command21_Click},
    };
    // The init-capture copies each member pointer into its own closure.
    for (const auto& [c, f] : kliky) udalosti::Click(Command[c], [this, f = f] { (this->*f)(); });
    connect(Picture1, &Banner::dvojklik, this, udalosti::chranene(this, [this] { Picture1_DblClick(); }));
    // The focus moves in a zero-delay timer, after the focus event has ended. It goes to New (2)
    // or, when that is disabled, to exit (19).
    udalosti::GotFocus(Text1, [this] {
        // The box never keeps the focus.
        QToolButton* ciel = Command[2]->isEnabled() ? Command[2] : Command[19];
        QTimer::singleShot(0, ciel, [ciel] { ciel->setFocus(); });
    });
}

void Form01::povol_tlacidlo(int cislo, bool povol) {
    // Numbers outside Command, or without a button, are ignored.
    if (cislo < 1 || cislo >= static_cast<int>(Command.size()) || !Command[cislo]) return;
    Command[cislo]->setEnabled(povol && dostupne_[cislo]);
}

bool Form01::je_povolene(int cislo) const {
    return cislo >= 1 && cislo < static_cast<int>(Command.size()) && Command[cislo] && Command[cislo]->isEnabled();
}

void Form01::nastav_text1(const QString& text) { Text1->setText(text); }

void Form01::Form_Load() { setWindowTitle(QStringLiteral("Tarvix")); }

VysledokStartu Form01::spusti() {
    StartKroky kroky;
    // kroky.ikony is left unset, so start-up skips the icon step.
    kroky.kontrola_tlaciarne = [this] { return kontrola_tlaciarne(ctx); };
    kroky.start_pismo = [this] { pouzi_pismo(ctx); };
    kroky.stavovy_riadok = [this] { Panel[6]->setText(text_verzie_stavoveho_riadku()); };
    kroky.obrazovka = [] {
        // Without a primary screen the size is QSize(), whose sides are negative, so the
        // activation step's screen warning is skipped.
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize();
    };
    kroky.umiestnenie = [this] {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return;
        // Layout units per pixel of this screen.
        const double twipy = 1440.0 / s->logicalDotsPerInch();
        const QPoint roh = umiestnenie_hlavneho_okna(s->size(), twipy);
        // The corner in layout units is turned back into pixels and placed relative to the
        // screen's top left.
        okno::umiestni(this, s->geometry().topLeft() +
                                 QPoint(static_cast<int>(roh.x() / twipy), static_cast<int>(roh.y() / twipy)));
        // The banner is repainted once the window has moved.
        Picture1->update();
    };
    return start_programu(ctx, kroky);
}

void Form01::Form_Activate() {
    BusyCursor kurzor;
    // The progress window is loaded only when a file named on the command
    // line is read, not at every activation: a hidden, loaded window would
    // stand in the window list without a caption.
    aktivacia_hlavneho_okna(ctx, *this, citac_vykazu([this]() -> Priebeh& { return priebeh(); }));
}

Priebeh& Form01::priebeh() { return forms.get<Form42>(); }

void Form01::skry_priebeh() {
    // find: when no progress window is found, nothing is hidden.
    if (Form42* f = forms.find<Form42>()) {
        f->Hide();
        f->Unload();
    }
}

void Form01::zobraz_priebeh(const QString& cesta) {
    priebeh().zobraz(QStringLiteral("Načítanie súboru"), QStringLiteral("Načítavam súbor :"), cesta, false);
}


void Form01::uloz_subor() {
    // The shown name goes in and comes back through zobrazena, so Text1 shows whatever name the
    // save left; the progress window is closed afterwards.
    QString zobrazena = Text1->text();
    ::uloz_subor(ctx, priebeh(), uloz_s_dialogom, zobrazena);
    nastav_text1(zobrazena);
    skry_priebeh();
}

bool Form01::koniec_relacie(bool moze_sa_pytat) {
    // Without leave to ask nothing can be asked; the statement stays as it is.
    if (!moze_sa_pytat) return true;
    bool cancel = false;
    Form_QueryUnload(cancel, 2);
    return !cancel;
}

void Form01::Form_QueryUnload(bool& cancel, int) {
    // A cancelled exit shows the window again and keeps the program running.
    if (!ukoncenie_programu(ctx, [this](AppContext&) { uloz_subor(); })) {
        cancel = true;
        Show();
    }
}

void Form01::Form_Unload(bool&) {
    // The program ends at once; windows still loaded are closed without
    // their own closing steps.
    QCoreApplication::quit();
}

void Form01::zmena_okna(Form& okno, QWidget& mriezka) {
    okno.Hide();
    // Only the widths change; the heights stay. The window is hidden while it is resized and then
    // shown again. On a screen narrower than 1024 pixels nothing is resized.
    if (const auto s = sirky_okna_vykazu(ctx.program.obrazovka_sirka, ctx.program.vykaz_tlacivo_e)) {
        okno.setFixedSize(twips_na_pixely(s->okno), okno.height());
        mriezka.resize(twips_na_pixely(s->mriezka), mriezka.height());
    }
    okno.Show();
}

void Form01::Command1_Click() {
    if (!otazka_ulozenia(ctx, QStringLiteral("Načítanie nového výkazu výmer"), [this](AppContext&) { uloz_subor(); }))
        return;
    QString zvolena;
    // zvolena receives the chosen file name; a cancelled dialog (Zruseny) changes neither the box
    // nor the buttons.
    const VysledokOtvorenia v = nacitaj_subor(ctx, priebeh(), &zvolena);
    if (je_nacitany(v)) {
        nastav_text1(ctx.vykaz.vykaz_cesta);
        povol_tlacidla(*this, kTlacidlaOtvorenehoVykazu);
    } else if (v != VysledokOtvorenia::Zruseny) {
        if (zakaz_vstupne_udaje(v)) povol_tlacidlo(3, false);
        // The statement was emptied: the box never names the file opened
        // before; it names the file of an unknown type, and no file after
        // any other failure (the file variables stay empty).
        nastav_text1(v == VysledokOtvorenia::NeznamyTyp ? zvolena : QString());
    }
    skry_priebeh();
}
void Form01::Command2_Click() {
    if (!otazka_ulozenia(ctx, QStringLiteral("Založenie nového výkazu výmer"), [this](AppContext&) { uloz_subor(); }))
        return;
    // The main window hides before Form02 is shown; vykaz_zalozeny later names the new file in
    // Text1.
    Hide();
    Form02& f = forms.get<Form02>();
    // UniqueConnection: when get returns the same Form02 on a later click, the signal is still
    // connected only once.
    connect(&f, &Form02::vykaz_zalozeny, this, &Form01::vykaz_zalozeny, Qt::UniqueConnection);
    f.Show();
}

// A new statement enables fewer buttons than an opened one: 4, 7, 14 and 18 stay as they were.
void Form01::vykaz_zalozeny(const QString& meno) {
    nastav_text1(meno);
    povol_tlacidla(*this, kTlacidlaNovehoVykazu);
}
// The KN entry by statement type: Form04 without parts, Form22 with them.
void Form01::Command3_Click() {
    const KnProfil* p = profil_pre_typ(ctx.vykaz.vykaz_typ);
    // An unknown type keeps the main window shown.
    if (!p) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer !"), Ikona::Vykricnik, kTitulokSprava);
        return;
    }
    if (p->je_form04()) forms.get<Form04>().Show();
    else forms.get<Form22>().Show();
    Hide();
}

// The ISKN viewer, shown without blocking.
void Form01::Command11_Click() {
    // The main window hides only when the viewer was shown.
    if (ukaz_okno_tlacidla(ctx, [this] { forms.get<Form11>().Show(); },
                           QStringLiteral("Vznikla chyba č.: 339 - Databázový objekt MSDAO bol vymazaný, presunutý alebo "
                                          "nebol korektne zaregistrovaný !!")))
        Hide();
}

// The auxiliary-functions hub, shown without blocking.
void Form01::Command10_Click() {
    forms.get<Form28>().Show();
    Hide();
}

// The GP descriptive table, shown without blocking.
void Form01::Command9_Click() {
    forms.get<Form03>().Show();
    Hide();
}

// The ZPMZ descriptive table, shown without blocking.
void Form01::Command13_Click() {
    forms.get<Form21>().Show();
    Hide();
}

// The statement window, on the form the legal state asks for.
void Form01::Command4_Click() {
    // The form choice runs before the type check, so its settings change even when the type is
    // then refused. An unknown type also hides a statement window that is already loaded.
    const std::optional<bool> check3 = volba_tlaciva(ctx);
    const int typ = ctx.vykaz.vykaz_typ;
    if (typ < 1 || typ > 7) {
        if (Form06* f = forms.find<Form06>()) f->Hide();
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer !"), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    Form06& f = forms.get<Form06>();
    if (check3) f.Check[3]->setEnabled(*check3);
    zmena_okna(f, *f.MSFlexGrid1);
    Hide();
    f.Show();
}

// The calculation protocol is not part of this build: its button stays
// disabled, and only the refusal below can be reached (by code).
void Form01::Command6_Click() {
    uloz_s_dialogom = -1;
    uloz_subor();
}
// The calculation protocol, for the statement types that have one.
void Form01::Command7_Click() {
    const int typ = ctx.vykaz.vykaz_typ;
    // Only types 1 to 3 and 6 have a protocol; any other type shows a message and the main window
    // stays.
    if ((typ >= 1 && typ <= 3) || typ == 6) {
        Hide();
        forms.get<Form25>().Show();
        return;
    }
    ctx.spravy().msgbox(QStringLiteral("Tento typ výkazu výmer výpočtový protokol nepodporuje."), Ikona::Vykricnik,
                        kTitulokSprava);
}
void Form01::Command8_Click() {
    Hide();
    forms.get<Form08>().Show();
}
void Form01::Command12_Click() {
    Hide();
    forms.get<Form31>().Show();
}
void Form01::Command15_Click() {
    if (ukaz_okno_tlacidla(ctx, [this] { forms.get<Form15>().Show(); },
                           QStringLiteral("Vznikla chyba č.: 339 - Objekt ACROBAT READER bol vymazaný, presunutý alebo "
                                          "nebol korektne zaregistrovaný !!")))
        Hide();
}

// The register of users, shown without blocking.
void Form01::Command14_Click() {
    Hide();
    forms.get<Form24>().Show(true);
}

void Form01::Command16_Click() {
    Hide();
    forms.get<Form44>().Show();
}

// The register of cadastral territories, shown without blocking.
void Form01::Command5_Click() {
    Hide();
    forms.get<Form09>().Show();
}

// The geodetic calculators, shown without blocking.
void Form01::Command18_Click() {
    Hide();
    forms.get<Form12>().Show();
}

void Form01::Command17_Click() {
    ctx.spravy().msgbox(QStringLiteral("Na funkcii sa práve pracuje, bude prístupná v niektorej budúcej verzii programu."),
                        Ikona::Informacia, kTitulokSprava);
}

void Form01::Command19_Click() { Unload(); }

void Form01::Command21_Click() {
    Command[19]->setFocus();
    forms.get<Form18>().Show();
    Hide();
}

// The main window stays shown behind the window opened by the banner's double-click.
void Form01::Picture1_DblClick() { forms.get<Form19>().Show(); }
