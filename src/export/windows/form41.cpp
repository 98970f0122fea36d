/*
 * A fixed-size dialog collects a parcel number, a number and a description for one building. Its
 * question is read from three ctx.program fields. Form_Load gets the texts to show from
 * xml_export::otvor_najdenu_stavbu and keeps them in pri_otvoreni_. Command1 passes the typed
 * fields to xml_export::pokracuj and writes the four answer fields back to ctx.program. If the
 * dialog closes any other way, Form_QueryUnload writes an answer built from pri_otvoreni_ instead;
 * potvrdene_ tells the two paths apart.
 */
#include "export/windows/form41.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/logo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace {

// The bytes run blue, green, red from high to low: FF is red 255, E0 is green 224 and C0 is blue
// 192. The legend labels' stylesheets repeat these colours as rgb().
constexpr uint32_t kPovinne = 0xC0E0FF;    // RGB 255, 224, 192
constexpr uint32_t kNepovinne = 0xC0FFFF;  // RGB 255, 255, 192

using okno::tw;

using okno::fokus;

// The label is created with r as its Qt parent, so it is deleted with r and the caller may drop
// the pointer.
QLabel* popis(QWidget* r, const QString& text, QRect g) {
    auto* l = new QLabel(text, r);
    l->setGeometry(g);
    return l;
}

}  // namespace

// Every control sits at a fixed twip geometry, and the window size is fixed below, so moving one
// control means checking its neighbours by hand.
Form41::Form41(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);

    // The dashes only hold the place until Form_Load sets the real text.
    Label1 = popis(this, QStringLiteral("---------------"), tw(120, 60, 9960, 480));
    Label1->setToolTip(QStringLiteral(" Popis kódu druhu pozemku "));
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    Label6 = popis(this, QString(), tw(120, 560, 4800, 285));
    Label6->setToolTip(QStringLiteral(" Popis kódu druhu stavby "));
    Label6->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto* ns = new QGroupBox(QStringLiteral(" Parcela nového stavu "), this);
    ns->setGeometry(tw(120, 900, 2400, 840));
    Label11 = popis(ns, QString(), tw(120, 270, 2160, 480));
    Label11->setAlignment(Qt::AlignCenter);
    QFont velke = font();
    velke.setPointSize(14);
    velke.setBold(true);
    Label11->setFont(velke);

    // The box's controls stand clear below its caption; its first text has
    // the room of two lines.
    auto* par = new QGroupBox(QStringLiteral(" Parametre stavby "), this);
    par->setGeometry(tw(120, 1800, 6240, 3600));
    auto* l1 = popis(par, QStringLiteral("Zadajte parc.číslo parcely doterajšieho stavu KN na ktorej bola stavba doteraz:"),
                     tw(120, 270, 6000, 480));
    l1->setWordWrap(true);
    Text1 = new QLineEdit(par);
    Text1->setGeometry(tw(120, 800, 2400, 330));
    Command2 = new QPushButton(QStringLiteral("0"), par);
    Command2->setGeometry(tw(2580, 800, 420, 330));
    auto* l2 = popis(par, QStringLiteral("( U novovznikajúcich stavieb - novostavba, rozostavaná stavba, zadajte \"0\" )"),
                     tw(120, 1140, 6000, 420));
    l2->setWordWrap(true);
    popis(par, QStringLiteral("Zadajte súpisné číslo stavby :"), tw(120, 1580, 3000, 285));
    Text2 = new QLineEdit(par);
    Text2->setGeometry(tw(120, 1860, 1200, 330));
    // Text2 takes at most 6 characters and Text4 at most 50.
    udalosti::MaxLength(Text2, 6);
    Command3 = new QPushButton(QStringLiteral("0"), par);
    Command3->setGeometry(tw(1380, 1860, 420, 330));
    popis(par, QStringLiteral("( U novostavby alebo rozostavanej stavby zadajte \"0\" )"), tw(120, 2200, 6000, 285));
    popis(par, QStringLiteral("Predvolené texty : "), tw(120, 2550, 1680, 285));
    Combo1 = new QComboBox(par);
    Combo1->setGeometry(tw(1860, 2520, 3000, 330));
    popis(par, QStringLiteral("Zadajte popis stavby :"), tw(120, 2910, 3000, 285));
    Text4 = new QLineEdit(par);
    Text4->setGeometry(tw(120, 3180, 6000, 330));
    Text4->setAlignment(Qt::AlignCenter);
    udalosti::MaxLength(Text4, 50);
    // Text1 and Text2 get the required colour and Text4 the optional one, matching the two legend
    // labels made below.
    nastav_pozadie(Text1, kPovinne);
    nastav_pozadie(Text2, kPovinne);
    nastav_pozadie(Text4, kNepovinne);
    // All three input fields share one set of forbidden characters; the refusal message comes from
    // ctx.spravy().
    for (QLineEdit* t : {Text1, Text2, Text4}) udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());

    popis(this, QStringLiteral("Zoznam parciel doterajšieho stavu KN:"), tw(6480, 900, 3600, 285));
    List1 = new QListWidget(this);
    List1->setGeometry(tw(6480, 1200, 3600, 2100));
    Text3 = new QTextEdit(this);
    Text3->setReadOnly(true);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setToolTip(QStringLiteral("Plné znenie kódu stavby"));
    Text3->setGeometry(tw(6480, 3360, 3600, 1200));
    Command1 = new QPushButton(QStringLiteral("Pokračovať"), this);
    Command1->setToolTip(QStringLiteral(" Ukončenie zadávania údajov stavby "));
    Command1->setGeometry(tw(7680, 4740, 2400, 480));
    auto* l8 = popis(this, QStringLiteral("Povinné položky"), tw(2640, 1000, 1800, 285));
    auto* l9 = popis(this, QStringLiteral("Nepovinné položky"), tw(2640, 1380, 1800, 285));
    l8->setAutoFillBackground(true);
    l9->setAutoFillBackground(true);
    l8->setStyleSheet(QStringLiteral("background: rgb(255,224,192);"));
    l9->setStyleSheet(QStringLiteral("background: rgb(255,255,192);"));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QStringLiteral("Nájdená stavba"), QString(), true);
    // The window is 10200 by 5865 twips. The status bar fills its bottom 360 twips, so it must be
    // placed after setFixedSize has fixed height().
    setFixedSize(twips_na_pixely(10200), twips_na_pixely(5865));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // Clicking a list entry copies its text into Text1. Nothing happens while no item is current.
    udalosti::Click(List1, [this] {
        if (QListWidgetItem* i = List1->currentItem()) Text1->setText(i->text());
    });
    // QComboBox::activated fires only on a user's choice, so setCurrentIndex(-1) in Form_Load does
    // not overwrite Text4.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, udalosti::chranene(this, [this] {
        Text4->setText(Combo1->currentText());
        fokus(Text4);
    }));
    udalosti::Click(Command2, [this] {
        Text1->setText(QStringLiteral("0"));
        fokus(Text1);
    });
    udalosti::Click(Command3, [this] {
        Text2->setText(QStringLiteral("0"));
        fokus(Text2);
    });
    // Leaving either field trims it, and an empty result becomes "0". For example, "  " becomes
    // "0" and " 12 " becomes "12".
    for (QLineEdit* t : {Text1, Text2})
        udalosti::LostFocus(t, [t] {
            const QString s = rt::Trim(t->text());
            t->setText(s.isEmpty() ? QStringLiteral("0") : s);
            return true;
        });
    udalosti::LostFocus(Text4, [this] {
        Text4->setText(rt::Trim(Text4->text()));
        return true;
    });
    // Text3 is read-only, so focus that lands on it moves on to Command1.
    udalosti::GotFocus(Text3, [this] { fokus(Command1); });
    udalosti::Click(Command1, [this] { Command1_Click(); });
}

// The same three fields build the question in Form_Load, Command1_Click and Form_QueryUnload, so
// all three paths answer one question.
OtazkaStavby Form41::otazka() const {
    return {ctx.program.stavba_parcela_ns, ctx.program.stavba_kod_vyuzitia, ctx.program.stavba_kod_stavby};
}

// The index -1 leaves the combo box showing no choice. The optional parcel list goes in as a
// pointer, or as null when it has no value.
void Form41::Form_Load() {
    Combo1->addItems(xml_export::predvolene_popisy());
    Combo1->setCurrentIndex(-1);
    setWindowIcon(ikona_programu());
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    const std::optional<QStringList>& parcely = ctx.program.stavba_parcely_ds;
    // This result is kept because Form_QueryUnload later builds the unsaved answer from it.
    pri_otvoreni_ = xml_export::otvor_najdenu_stavbu(ctx, otazka(), parcely ? &*parcely : nullptr);
    setWindowTitle(pri_otvoreni_.caption);
    Label11->setText(pri_otvoreni_.Label11);
    Label1->setText(pri_otvoreni_.Label1);
    Label6->setText(pri_otvoreni_.Label6);
    Text3->setPlainText(pri_otvoreni_.Text3);
    Text1->setText(pri_otvoreni_.Text1);
    Text2->setText(pri_otvoreni_.Text2);
    Text4->setText(pri_otvoreni_.Text4);
    List1->addItems(pri_otvoreni_.List1);
    vycentruj();
}

void Form41::Form_Activate() { fokus(Text1); }

// The field texts go to pokracuj exactly as typed; the LostFocus handlers have already trimmed
// them or replaced empty ones with "0".
void Form41::Command1_Click() {
    const OdpovedStavby a =
        xml_export::pokracuj(ctx.vykaz, otazka(), Text1->text(), Text2->text(), Text4->text(), ctx.spravy());
    ctx.program.stavba_ds_cpa = a.stavba_ds_cpa;
    ctx.program.stavba_pec = a.stavba_pec;
    ctx.program.stavba_drs = a.stavba_drs;
    ctx.program.stavba_popis = a.stavba_popis;
    // This flag must be set before Unload, so that Form_QueryUnload does not overwrite the answer
    // just stored.
    potvrdene_ = true;
    Unload();
}

bool Form41::Form_KeyDown(QKeyEvent* e) {
    // Only Escape with no modifier is handled here. Any other key returns false.
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    close();
    return true;
}

// Closed by its close box, the dialog answers as it opened and stores
// nothing, so that no other building's answers reach this one.
void Form41::Form_QueryUnload(bool&, int) {
    // A confirmed dialog has already written its answer through Command1_Click.
    if (potvrdene_) return;
    const OdpovedStavby a = xml_export::odpoved_bez_ulozenia(otazka(), pri_otvoreni_);
    ctx.program.stavba_ds_cpa = a.stavba_ds_cpa;
    ctx.program.stavba_pec = a.stavba_pec;
    ctx.program.stavba_drs = a.stavba_drs;
    ctx.program.stavba_popis = a.stavba_popis;
}
