/*
 * Shows the program's documentation in a framed tab widget: the first page holds a topic list, a
 * return button and a PDF viewer, and the second page is empty. Form_Load sizes and places the
 * window from the screen size, then fills the topic list from temy_dokumentacie(). Combo1_Click
 * loads the chosen topic's file into the viewer. The return button hides and unloads the window,
 * and the unload runs navrat.
 */
#include "shell/windows/form15.h"

#include "platform/colors.h"
#include "shell/dokumentacia.h"
#include "shell/windows/form01.h"
#include "shell/windows/pdf_prehliadac.h"

#include "shell/windows/logo.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

Form15::Form15(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Dokumentácia programu"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    SSTab1 = new QTabWidget(Frame1);
    auto* dokumentacia = new QWidget;
    SSTab1->addTab(dokumentacia, QStringLiteral(" Dokumentácia    "));
    SSTab1->addTab(new QWidget, QStringLiteral(" Často kladené otázky "));

    Label1 = new QLabel(QStringLiteral("Vyberte tému :"), dokumentacia);
    Combo1 = new QComboBox(dokumentacia);
    Combo1->setMinimumContentsLength(34);
    Command1 = new QPushButton(QStringLiteral("&Návrat"), dokumentacia);
    Command1->setToolTip(QStringLiteral(" Návrat do hlavného okna programu "));
    PDF1 = new PdfPrehliadac(dokumentacia);

    auto* hore = new QHBoxLayout;
    hore->addWidget(Label1);
    hore->addWidget(Combo1);
    hore->addStretch(1);
    hore->addWidget(Command1);
    auto* strana = new QVBoxLayout(dokumentacia);
    strana->addLayout(hore);
    strana->addWidget(PDF1, 1);
    auto* ram = new QVBoxLayout(Frame1);
    ram->addWidget(SSTab1);
    auto* cele = new QVBoxLayout(this);
    cele->setContentsMargins(8, 8, 8, 8);
    cele->addWidget(Frame1);

    udalosti::Click(Combo1, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));

    // Replaceable, so whatever unloads this window decides what comes next. The default looks
    // Form01 up with find, so nothing is shown when the main window is not loaded.
    navrat = [this] {
        if (auto* hlavne = forms.find<Form01>()) hlavne->Show();
    };
}

void Form15::Form_Load() {
    setWindowIcon(ikona_programu());
    // The screen size that start-up noted; the screen's own when there is
    // none. The window and its frame stay on the screen's free area.
    QSize obrazovka(ctx.program.obrazovka_sirka, ctx.program.obrazovka_vyska);
    QPoint roh;
    if (const QScreen* obr = QGuiApplication::primaryScreen()) {
        roh = obr->availableGeometry().topLeft();
        if (obrazovka.isEmpty()) obrazovka = obr->size();
    }
    // The size is capped by the desktop interior that okno::vnutro_plochy reports for this window,
    // so the layout is computed for at most that area.
    obrazovka = obrazovka.boundedTo(okno::vnutro_plochy(this));
    const RozlozenieDokumentacie r = rozloz_dokumentaciu(obrazovka.width(), obrazovka.height(), 15);
    // rozloz_dokumentaciu gives the position and size in twips; they are converted to pixels, and
    // the position is offset from the top-left corner of the primary screen's available area.
    okno::umiestni(this, roh + QPoint(twips_na_pixely(r.x), twips_na_pixely(r.y)));
    setFixedSize(twips_na_pixely(r.sirka), twips_na_pixely(r.vyska));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    // Filling the empty list selects its first entry, which shows topic 1.
    for (const TemaDokumentacie& t : temy_dokumentacie()) Combo1->addItem(t.nazov);
    Combo1->setCurrentIndex(0);
    Combo1->setEnabled(true);
    SSTab1->setCurrentIndex(0);
}

void Form15::Form_Unload(bool&) {
    if (navrat) navrat();
}

void Form15::Combo1_Click() {
    const auto& temy = temy_dokumentacie();
    const int i = Combo1->currentIndex();
    // Guards the empty list (index -1) and any index past the topic table.
    if (i < 0 || i >= static_cast<int>(temy.size())) return;
    // A topic with no file name only gets a message; the viewer settings below are still applied
    // to whatever it already shows.
    if (temy[i].subor.isEmpty())
        ctx.spravy().msgbox(QStringLiteral("Nie je k dispozícii."), Ikona::Kriticka, kTitulokSprava);
    else
        PDF1->nacitaj_subor(ctx.priecinok().subor(kPriecinokDokumentacie + u'/' + temy[i].subor));
    PDF1->ukaz_posuvniky(true);
    PDF1->ukaz_panel(true);
    PDF1->chod_na_stranu(1);
}

void Form15::Command1_Click() {
    Hide();
    Unload();
}
