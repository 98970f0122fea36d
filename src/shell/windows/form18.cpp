/*
 * Builds the about box: the logo and name images, the current version, the program folder in a
 * read-only field, contact links, buttons for the screen resolution and the licence agreement, and
 * a status bar. Form_Load fills the version, icons and folder path, then fixes the window at its
 * natural size. The licence button hands over to Form20 and hides this box, and Form20 shows the
 * box again when it unloads. The return button hides and unloads the box, and unloading runs
 * navrat, which by default shows the main window.
 */
#include "shell/windows/form18.h"

#include "platform/ui/stavovy_riadok.h"
#include "shell/o_programe.h"
#include "shell/windows/form01.h"
#include "shell/windows/form20.h"
#include "shell/windows/logo.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Makes a bold navy label with a pointing-hand cursor so that it looks like a link; the caller
// wires up the click. The point size is set to 11 and then refined to 11.25.
QLabel* odkaz(const QString& text, QWidget* rodic) {
    auto* l = new QLabel(text, rodic);
    QFont f(QStringLiteral("Tahoma"), 11);
    f.setPointSizeF(11.25);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #000080;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

Form18::Form18(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : O programe"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    QFont pismo(QStringLiteral("Tahoma"), 9);
    setFont(pismo);

    Image1 = new QLabel(this);
    Image1->setPixmap(logo_programu(QSize(96, 96)));
    Image2 = new QLabel(this);
    Image2->setPixmap(nazov_programu_obrazok(QSize(220, 56)));

    Label2 = new QLabel(this);
    QFont tucne = pismo;
    tucne.setBold(true);
    Label2->setFont(tucne);
    Label2->setStyleSheet(QStringLiteral("color: #ff0000;"));

    Label1 = new QLabel(QStringLiteral("Umiestnenie programu:"), this);
    Text1 = new QLineEdit(this);
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    Text1->setCursor(Qt::ArrowCursor);
    Text1->setToolTip(QStringLiteral(" Adresár v ktorom je nainštalovaný program "));

    Label3 = new QLabel(QStringLiteral("Kontakt : "), this);
    auto* kontakt = new QLabel(QStringLiteral("Projekt Tarvix"), this);
    Label7 = new QLabel(QStringLiteral("e-mail : "), this);
    Label8 = odkaz(kAdresaMail, this);
    Label8->setToolTip(QStringLiteral(" Kliknite pre zaslanie emailu na \"%1\"").arg(kAdresaMail));
    Label9 = new QLabel(QStringLiteral("web :"), this);
    Label10 = odkaz(kAdresaWeb, this);
    Label10->setToolTip(QStringLiteral(" Kliknite pre pripojenie na \"%1\"").arg(kAdresaWeb));

    Command4 = new QPushButton(QStringLiteral("&Obrazovka"), this);
    Command4->setToolTip(QStringLiteral(" Zistenie aktuálneho rozlíšenia obrazovky "));
    Command2 = new QPushButton(QStringLiteral("&Licenčná zmluva"), this);
    Command2->setToolTip(QStringLiteral(" Zobrazenie licenčnej zmluvy "));
    Command1 = new QPushButton(QStringLiteral("&Návrat"), this);
    Command1->setToolTip(QStringLiteral(" Návrat do hlavného okna programu "));
    Command1->setFont(tucne);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral(" Aktuálny dátum "));
    StatusBar1->pridaj_cas(QStringLiteral(" Aktuálny dátum "));
    StatusBar1->pridaj_caps(QStringLiteral(" Stav klávesy CAPS LOCK "));
    StatusBar1->pridaj_num(QStringLiteral(" Stav klávesy NUM LOCK "));
    StatusBar1->pridaj_text(QStringLiteral("O programe"), QStringLiteral(" Informačný text "), true);

    auto* hlava = new QHBoxLayout;
    hlava->addWidget(Image1);
    auto* nazov = new QVBoxLayout;
    nazov->addWidget(Image2);
    nazov->addWidget(Label2);
    hlava->addLayout(nazov, 1);

    auto* udaje = new QGridLayout;
    udaje->addWidget(Label1, 0, 0, 1, 2);
    udaje->addWidget(Text1, 1, 0, 1, 2);
    udaje->addWidget(Label3, 2, 0);
    udaje->addWidget(kontakt, 2, 1);
    udaje->addWidget(Label7, 3, 0);
    udaje->addWidget(Label8, 3, 1);
    udaje->addWidget(Label9, 4, 0);
    udaje->addWidget(Label10, 4, 1);
    udaje->setColumnStretch(1, 1);

    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(Command4);
    tlacidla->addWidget(Command2);
    tlacidla->addStretch(1);
    tlacidla->addWidget(Command1);

    auto* obsah = new QVBoxLayout;
    obsah->setContentsMargins(12, 12, 12, 8);
    obsah->addLayout(hlava);
    obsah->addSpacing(8);
    obsah->addLayout(udaje);
    obsah->addSpacing(8);
    obsah->addLayout(tlacidla);
    auto* cele = new QVBoxLayout(this);
    cele->setContentsMargins(0, 0, 0, 0);
    cele->setSpacing(0);
    cele->addLayout(obsah);
    cele->addWidget(StatusBar1);

    connect(Command1, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command2_Click(); }));
    connect(Command4, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command4_Click(); }));
    udalosti::KlikMysou(Label8, [this] { Label8_Click(); });
    udalosti::KlikMysou(Label10, [this] { Label10_Click(); });
    // A read-only field can still take the focus from Tab or a click, so the focus is sent
    // straight on to the return button.
    udalosti::GotFocus(Text1, [this] { Command1->setFocus(); });

    navrat = [this] {
        if (auto* hlavne = forms.find<Form01>()) hlavne->Show();
    };
}

void Form18::Form_Load() {
    setWindowIcon(ikona_programu());
    Label2->setText(QStringLiteral("Aktuálna verzia :  ") + verzia_text());
    const QStyle* s = style();
    Command4->setIcon(s->standardIcon(QStyle::SP_ComputerIcon));
    Command2->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    Command1->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
    Text1->setText(ctx.priecinok().cesta());
    // Shows the start of the path, which matters when the path is longer than the field.
    Text1->setCursorPosition(0);

    adjustSize();
    // The window is fixed at its layout's size hint, widened to at least 460 pixels; for example,
    // a hint of 400 x 300 gives 460 x 300, and one of 520 x 300 stays as it is.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
    vycentruj();
}

void Form18::Form_Unload(bool&) {
    if (navrat) navrat();
}

void Form18::Command1_Click() {
    Hide();
    Unload();
}

void Form18::Command2_Click() {
    // The box is only hidden, not unloaded, because Form20's unload shows it again through find.
    forms.get<Form20>().Show();
    Hide();
}

void Form18::Command4_Click() {
    // Reports the resolution recorded in ctx.program, not one read from the screen now.
    ctx.spravy().msgbox(QStringLiteral(" Aktuálne rozlíšenie obrazovky : %1 x %2 bodov ")
                            .arg(ctx.program.obrazovka_sirka)
                            .arg(ctx.program.obrazovka_vyska),
                        Ikona::Informacia, kTitulokSprava);
}

void Form18::Label8_Click() {
    QDesktopServices::openUrl(mailovy_odkaz(kAdresaMail));
    // The focus goes back to the return button after the mail link is handed to the desktop
    // services.
    Command1->setFocus();
}

// The web address is opened as given, and the result of openUrl is not checked.
void Form18::Label10_Click() { QDesktopServices::openUrl(QUrl(kAdresaWeb)); }
