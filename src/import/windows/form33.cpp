/*
 * Builds the window that converts a GOK 2.5 TXV statement. Its controls are placed by twips
 * geometry, and Form_Load fills the LV kind list and widens the window. The first button reads a
 * TXV file into riadky_txv_, and the main window then shows the statement path. The conversion
 * passes those lines, the chosen kind's index and the territory name to gok_txv::konverzia. The
 * four statistics boxes then show the counts it returns. A Kurzor drives the wait cursor through a
 * callback the conversion calls.
 */
#include "import/windows/form33.h"

#include "import/gok_txv.h"
#include "platform/colors.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "shell/windows/logo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

using okno::fokus;
using okno::tw;

// Creates a label as a child of r at the given geometry.
QLabel* popis(QWidget* r, const QString& text, QRect g) {
    auto* l = new QLabel(text, r);
    l->setGeometry(g);
    return l;
}

// Creates a read-only count box, aligned right, with its tooltip.
QLineEdit* pocet(QWidget* r, const QString& tip, QRect g) {
    auto* t = new QLineEdit(r);
    t->setGeometry(g);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setToolTip(tip);
    return t;
}

// The hourglass while the conversion runs; the run may ask for the normal
// pointer more than once (before a failure's message and at its end).
class Kurzor {
public:
    ~Kurzor() { nastav(false); }
    // cakaj_ remembers whether this object has pushed an override cursor. Repeated calls are
    // no-ops, so each push is matched by exactly one restore and no other override cursor is
    // popped. The destructor restores the cursor if the run left it waiting.
    void nastav(bool cakaj) {
        if (cakaj == cakaj_) return;
        if (cakaj) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
        cakaj_ = cakaj;
    }

private:
    bool cakaj_ = false;
};

}  // namespace

Form33::Form33(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Konverzia údajov z Výkazu výmer GOK 2.5  pre Windows (*. TXV)"));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);

    Command2 = new QPushButton(QStringLiteral("Načítaj súbor typu TXV "), this);
    Command2->setToolTip(QStringLiteral("Načítaj súbor výkazu výmer GOK  (*.TXV )"));
    Command2->setGeometry(tw(120, 180, 2580, 660));
    Command3 = new QPushButton(QStringLiteral("Konverzia údajov"), this);
    Command3->setToolTip(QStringLiteral("Prevod údajov z TXV do ZQ"));
    Command3->setGeometry(tw(120, 960, 2580, 660));
    Command1 = new QPushButton(QStringLiteral("Ukončiť konverziu"), this);
    Command1->setToolTip(QStringLiteral("Návrat do hlavného okna"));
    Command1->setGeometry(tw(120, 2160, 2580, 660));
    for (QPushButton* b : {Command2, Command3, Command1}) b->setIconSize(QSize(24, 24));

    auto* stat = new QGroupBox(QStringLiteral(" Štatistika "), this);
    stat->setGeometry(tw(2820, 60, 4740, 1080));
    popis(stat, QStringLiteral("KN parcely : "), tw(120, 300, 1260, 285));
    Text1 = pocet(stat, QStringLiteral("Počet načítaných parciel registra C KN"), tw(1380, 270, 900, 315));
    popis(stat, QStringLiteral("Diely :"), tw(2520, 300, 1260, 285));
    Text2 = pocet(stat, QStringLiteral("Počet načítaných dielov"), tw(3720, 270, 900, 315));
    popis(stat, QStringLiteral("Práv.parcely :"), tw(120, 690, 1260, 285));
    Text3 = pocet(stat, QStringLiteral("Počet načítaných parciel právneho stavu"), tw(1380, 660, 900, 315));
    popis(stat, QStringLiteral("Poznámky :"), tw(2520, 690, 1260, 285));
    Text4 = pocet(stat, QStringLiteral("Počet načítaných poznámok"), tw(3720, 660, 900, 315));

    auto* nast = new QGroupBox(QStringLiteral(" Nastavenia konverzie "), this);
    nast->setGeometry(tw(2820, 1200, 4740, 1680));
    popis_typu_ = popis(nast, QStringLiteral("Typ právneho stavu KN+ konvertovať na  :    LV pred ..."),
                        tw(120, 240, 3060, 480));
    Combo1 = new QComboBox(nast);
    Combo1->setGeometry(tw(3240, 300, 1380, 330));
    Combo1->setToolTip(QStringLiteral("Vyberte potrebný typ LV"));
    auto* l2 = popis(nast,
                     QStringLiteral("Pri type právneho stavu PS+ doplniť názov pôvodného katastrálneho územia :"),
                     tw(120, 780, 4500, 480));
    l2->setWordWrap(true);
    Text5 = new QLineEdit(nast);
    Text5->setGeometry(tw(120, 1260, 4500, 315));
    Text5->setToolTip(QStringLiteral(" Zadajte názov katastrálneho územia "));
    udalosti::PodkladPriUprave(Text5, ctx.nastavenia.nast_farba_podklad);
    // The territory is stored in a field of a separated record.
    udalosti::ZakazaneZnaky(Text5, udalosti::kZnakyZaznamu, ctx.spravy());

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    StatusBar1->pridaj_text(QStringLiteral("Konverzia TXV"), QString(), true);
    // The window is fixed at 7680 × 3360 twips. The status bar is then placed over its bottom 360
    // twips, across the full width.
    setFixedSize(twips_na_pixely(7680), twips_na_pixely(3360));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // The count boxes are read-only, so any focus they get is handed to the exit button.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) udalosti::GotFocus(t, [this] { fokus(Command1); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command1, [this] { Command1_Click(); });
}

void Form33::Form_Load() {
    setWindowIcon(ikona_programu());
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Command3->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // konverzia receives Combo1's index rather than its text, so the order of these items is what
    // it sees. Index 1, ZMVM, is the default.
    Combo1->addItems({QStringLiteral("THM"), QStringLiteral("ZMVM"), QStringLiteral("OKO"), QStringLiteral("LV-NZL")});
    Combo1->setCurrentIndex(1);
    // The window grows, as far as the screen leaves room, so that the kind
    // list's caption stands whole on one line, and then so that its long
    // title shows whole: the room goes into the two frames, between their
    // columns.
    const int stred = twips_na_pixely(5280);
    okno::rozsir(this, stred, okno::potrebna_sirka(popis_typu_) - popis_typu_->width());
    // This measurement runs after the first widening, so the title asks only for the width it
    // still lacks.
    okno::rozsir(this, stred, okno::sirka_pre_titulok(this) - width());
    vycentruj();
}

void Form33::Command2_Click() {
    // If the read fails or is cancelled, the counts and the main window are left alone. The path
    // is shown only if the main window is loaded.
    if (!gok_txv::nacitaj_subor_txv(ctx, riadky_txv_)) return;
    if (Form01* f = forms.find<Form01>()) f->nastav_text1(ctx.vykaz.vykaz_cesta);
}

void Form33::Command3_Click() {
    Kurzor kurzor;
    // The statistics start empty and are filled by konverzia. The callback lets the conversion
    // switch the wait cursor on and off; the Kurzor restores the cursor when this handler returns,
    // even if the conversion left it waiting.
    gok_txv::Konverzia k{ctx, riadky_txv_, Combo1->currentIndex(), Text5->text(), {},
                         [&kurzor](bool cakaj) { kurzor.nastav(cakaj); }};
    gok_txv::konverzia(k);
    // Each count box receives the text of its matching field in k.stat.
    Text1->setText(k.stat.Text1);
    Text2->setText(k.stat.Text2);
    Text3->setText(k.stat.Text3);
    Text4->setText(k.stat.Text4);
}

void Form33::Command1_Click() { Unload(); }

// Leaving the window, by its button or its close box, shows the main window.
void Form33::Form_QueryUnload(bool&, int) {
    // The window is hidden rather than unloaded here, because cancel is left unchanged. The main
    // window is shown only if it is loaded.
    Hide();
    if (Form01* f = forms.find<Form01>()) f->Show();
}
