/*
 * Builds and runs the editor of the purpose of the geometric plan (GP). It collects parcel numbers
 * of the new state into a text box, puts them into a purpose text that is wrapped into four
 * printed lines and shown in a preview, and finally writes those lines to the purpose items. The
 * purpose text starts from a template chosen in the list of predefined texts. That list can be
 * added to, removed from and reordered, and it is saved through uloz_ptext when either button
 * leaves the window. The move button's direction is held in smer_presunu_: -1 means up and 0 means
 * down, and a right click switches it.
 */
#include "gp_zpmz/windows/form36.h"

#include "document/gp_items.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

using okno::fokus;
using okno::tw;

const QString kTipHore = QStringLiteral("Presuň označený text o jednu pozíciu hore");

QFont tahoma(double body, bool tucne = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(body);
    f.setBold(tucne);
    return f;
}

}  // namespace

// The print metric is taken before the field rules below use it, so the wrapping in vypln_text and
// the preview measure text the same way.
Form36::Form36(AppContext& c, FormRegistry& f) : Form(c, f), merac_(gp::merac_tlace()) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Účel GP - editor"));
    setFont(tahoma(8.25));

    auto ram = [this](const QString& titul, QRect g) {
        auto* b = new QGroupBox(titul, this);
        b->setGeometry(g);
        b->setStyleSheet(
            QStringLiteral("QGroupBox { font: 9.75pt \"Tahoma\"; } QGroupBox::title { color: #000080; }"));
        return b;
    };
    auto tlacidlo = [](QWidget* r, const QString& s, const QString& tip, QRect g, const QFont& p) {
        auto* b = new QPushButton(s, r);
        b->setToolTip(tip);
        b->setGeometry(g);
        b->setFont(p);
        return b;
    };

    auto* popis = new QLabel(QStringLiteral("Zoznam parciel :"), this);
    // It ends short of the frame beside it, so that the two captions do not run together.
    popis->setGeometry(tw(120, 240, 1500, 255));
    popis->setFont(tahoma(9.75));
    popis->setStyleSheet(QStringLiteral("color: #000080;"));
    List1 = new QListWidget(this);
    List1->setGeometry(tw(120, 600, 1455, 5730));
    List1->setFont(tahoma(9));
    // Sorting is on, so parcels are shown in text order whatever order they are added in.
    List1->setSortingEnabled(true);
    List1->setToolTip(QStringLiteral("dvojklikom vyber parcelu(y)"));
    Command2 = tlacidlo(this, QStringLiteral("&Zobraziť všetky"), QStringLiteral("Zobrazí všetky parcely nového stavu KN"),
                        tw(120, 6480, 1455, 375), tahoma(9));

    Frame1 = ram(QStringLiteral(" Výber parcelných čísiel "), tw(1680, 240, 8775, 1215));
    Text2 = new QLineEdit(Frame1);
    Text2->setGeometry(tw(120, 360, 8535, 285));
    Text2->setToolTip(QStringLiteral("Zadaj alebo vyber potrebné parcelné čísla"));
    Command4 = tlacidlo(Frame1, QStringLiteral("Pr&evziať všetky parcely zo zoznamu"),
                        QStringLiteral("Prevziať všetky parcely zo zoznamu parciel"), tw(120, 720, 2775, 375), tahoma(7.5));
    Command5 = tlacidlo(Frame1, QStringLiteral("&Skrátiť vybrané parcelné čísla"),
                        QStringLiteral("Skrátiť parcelné čísla s totožným kmeňovým číslom"), tw(3000, 720, 2775, 375),
                        tahoma(7.5));
    Command6 = tlacidlo(Frame1, QStringLiteral("Uložiť do účelu &GP"),
                        QStringLiteral("Uložiť zvolené parcelné čísla do účelu GP"), tw(5880, 720, 2775, 375), tahoma(7.5));

    Frame2 = ram(QStringLiteral(" Zostavenie účelu GP "), tw(1680, 1560, 8775, 1600));
    // The four purpose lines use indexes 1 to 4; they are read only and are filled only by
    // vypln_text.
    for (int i = 1; i <= 4; ++i) {
        Text3[i] = new QLineEdit(Frame2);
        Text3[i]->setGeometry(tw(120, 300 * i, 3375, 285));
        Text3[i]->setAlignment(Qt::AlignCenter);
        Text3[i]->setFont(tahoma(8.25, true));
        Text3[i]->setCursor(Qt::ArrowCursor);
        Text3[i]->setReadOnly(true);
        Text3[i]->setToolTip(QStringLiteral("Účel GP riadok č.%1").arg(i));
    }
    Command9 = tlacidlo(Frame2, QStringLiteral("&Prevziať text do tabuľky GP"), QStringLiteral("Prevziať text do tabuľky GP"),
                        tw(3560, 600, 1440, 615), tahoma(8.25, true));
    Command9->setStyleSheet(QStringLiteral("QPushButton { text-align: center; }"));
    // The caption is set again with a line break so that it fills two lines of the tall button.
    Command9->setText(QStringLiteral("&Prevziať text\ndo tabuľky GP"));
    Picture1 = new QLabel(Frame2);
    Picture1->setGeometry(tw(5040, 280, 3615, 1215));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setToolTip(QStringLiteral("Náhľad"));

    Frame3 = ram(QStringLiteral(" Predvolené texty "), tw(1680, 3240, 8775, 3135));
    List2 = new QListWidget(Frame3);
    List2->setGeometry(tw(120, 360, 8535, 2160));
    List2->setFont(tahoma(9));
    List2->setToolTip(QStringLiteral("dvojklikom vyber predvolený text"));
    Text1 = new QLineEdit(Frame3);
    Text1->setGeometry(tw(120, 2700, 6015, 285));
    Text1->setFont(tahoma(8.25, true));
    Text1->setToolTip(QStringLiteral("Zadaj nový predvolený text"));
    Command3 = tlacidlo(Frame3, QStringLiteral("&Ulož"), QStringLiteral("Ulož predvolený text do zoznamu"),
                        tw(6240, 2660, 855, 400), tahoma(9));
    Command1 = tlacidlo(Frame3, QStringLiteral("&Odstráň"), QStringLiteral("Zruš označený predvolený text"),
                        tw(7200, 2660, 855, 400), tahoma(9));
    Command7 = new QToolButton(Frame3);
    Command7->setGeometry(tw(8160, 2660, 400, 400));
    Command7->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Command7->setToolTip(kTipHore);
    // The filter catches the right mouse button on this button to switch the direction.
    Command7->installEventFilter(this);

    Command8 = tlacidlo(this, QStringLiteral("&Návrat k tabuľke GP"), QStringLiteral("Návrat k tabuľke GP"),
                        tw(1680, 6480, 8775, 375), tahoma(9.75, true));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUN LOCK"));
    StatusBar1->pridaj_text(QString(), QString(), true);
    setFixedSize(twips_na_pixely(10545), twips_na_pixely(7320));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(375), width(), twips_na_pixely(375));

    // Typed texts refuse "|", line breaks and the statement file's markers:
    // the parcel numbers and the templates end up in the items.
    spravanie_ = new gp::SpravaniePoli(ctx, nullptr, merac_, this);
    for (QLineEdit* t : {Text1, Text2}) {
        gp::RiadokPola r;
        r.pole = t;
        spravanie_->pridaj(r);
    }
    for (int i = 1; i <= 4; ++i) spravanie_->len_zobrazenie(Text3[i], Command8);

    connect(List1, &QListWidget::itemDoubleClicked, this, udalosti::chranene(this, [this] { List1_DblClick(); }));
    connect(List2, &QListWidget::itemDoubleClicked, this, udalosti::chranene(this, [this] { List2_DblClick(); }));
    udalosti::Click(List2, [this] {
        // A single click copies the template into the new-text box; a double click applies it.
        if (List2->currentRow() >= 0) Text1->setText(List2->currentItem()->text());
    });
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command7, [this] { Command7_Click(); });
    udalosti::Click(Command8, [this] { Command8_Click(); });
    nastav_navrat(Command8);
    udalosti::Click(Command9, [this] { Command9_Click(); });
}

void Form36::Form_Load() {
    // Each load starts with the move direction up and with no template selected.
    smer_presunu_ = -1;
    sablony_.nacitaj(ctx);
    zobraz_sablony(-1);
}

void Form36::Form_Activate() {
    List2->clearSelection();
    List2->setCurrentRow(-1);
    Text2->clear();
    const auto sada = gp::sada_vlastnikov(ctx.vykaz);
    // With an unknown statement type the parcel list keeps its previous content.
    if (!sada) {
        ctx.spravy().msgbox(QString::fromUtf16(gp::kNeznamyTypVykazu), Ikona::Vykricnik, kTitulokProgramu);
        return;
    }
    // The KN owner set fills the list from the KN new state, and any other set from the legal one.
    if (*sada == gp::SadaVlastnikov::kn) NS_1();
    else NS_3();
}

void Form36::novy_stav(gp::SadaVlastnikov sada) {
    List1->clear();
    List1->addItems(gp::parcely_noveho_stavu(gp::zoskup_novy_stav(ctx.vykaz, sada)));
}

void Form36::NS_1() { novy_stav(gp::SadaVlastnikov::kn); }
void Form36::NS_3() { novy_stav(gp::SadaVlastnikov::pravna); }

void Form36::zobraz_sablony(int vybrana) {
    // Signals are blocked while the list is refilled and its row is set; a row of -1 selects
    // nothing.
    const QSignalBlocker b(List2);
    List2->clear();
    List2->addItems(sablony_.texty());
    List2->setCurrentRow(vybrana);
}

void Form36::vypln_text() {
    const gp::ZalomenieUcelu z = gp::vypln_text(text_ucelu_, merac_);
    for (int i = 1; i <= 4; ++i) {
        // The wrapped lines are shown even when the text is too long, and the warning follows.
        Text3[i]->setText(z.riadky[static_cast<size_t>(i - 1)]);
        // The screen font may be wider than the printer's: show the start.
        Text3[i]->setCursorPosition(0);
    }
    if (z.prilis_dlhy) ctx.spravy().msgbox(gp::kPrilisDlhyUcel, Ikona::Vykricnik, kTitulokProgramu);
}

void Form36::nahlad_ucelu() {
    // A blank pixmap is drawn even when nothing is previewed, so an empty purpose clears the old
    // preview.
    QPixmap p(Picture1->contentsRect().size());
    p.fill(palette().color(QPalette::Window));
    std::array<QString, 4> riadky;
    for (int i = 1; i <= 4; ++i) riadky[static_cast<size_t>(i - 1)] = Text3[i]->text();
    const auto n = gp::nahlad_ucelu(riadky, merac_);
    if (!n.empty()) {
        QPainter g(&p);
        QFont pismo(QStringLiteral("Times New Roman"));
        // With 1440 twips per inch, 72 points per inch and 15 twips per pixel, 9 points is 9 ×
        // 1440 / 72 / 15 = 12 pixels.
        pismo.setPixelSize(qRound(9.0 * 1440.0 / 72.0 / 15.0));  // 9 points in window units of 15 twips
        pismo.setBold(true);
        g.setFont(pismo);
        g.setPen(Qt::black);
        const QFontMetrics fm(pismo);
        // Positions come in twips and are divided by 15 to give pixels. For example, y = 300 gives
        // 20 pixels, plus the ascent, because drawText places text on its baseline.
        for (const auto& r : n) g.drawText(r.x / 15, r.y / 15 + fm.ascent(), r.text);
    }
    Picture1->setPixmap(p);
}

void Form36::uloz_ptext() {
    List2->hide();
    const int vybrana = List2->currentRow();
    // When uloz reports false, the list is rebuilt from the templates in memory. The selected row
    // is kept while it is still inside the list, otherwise nothing is selected.
    if (!sablony_.uloz(ctx)) zobraz_sablony(vybrana < sablony_.texty().size() ? vybrana : -1);
    List2->show();
}

void Form36::List1_DblClick() {
    if (!List1->currentItem()) return;
    const QString parcela = List1->currentItem()->text();
    // Parcels are appended with ", " between them; when the box is empty or only blanks, it is
    // replaced. For example, "12/3" and then "15" gives "12/3, 15".
    Text2->setText(rt::Trim(Text2->text()).isEmpty() ? parcela : Text2->text() + QStringLiteral(", ") + parcela);
}

void Form36::Command2_Click() {
    List1->clear();
    // The KN records are counted from 1, and blank new parcel numbers are skipped.
    for (int i = 1; i <= ctx.vykaz.kn.pocet(); ++i) {
        const QString p = ctx.vykaz.kn[i].kn_parcela_nov;
        if (!rt::Trim(p).isEmpty()) List1->addItem(p);
    }
}

void Form36::Command4_Click() {
    QStringList v;
    for (int i = 0; i < List1->count(); ++i) v << List1->item(i)->text();
    Text2->setText(v.join(QStringLiteral(", ")));
    // The last row is selected only when the list has rows.
    if (List1->count() > 0) List1->setCurrentRow(List1->count() - 1);
}

void Form36::Command5_Click() { Text2->setText(gp::skrateny_text(Text2->text(), QStringLiteral(","))); }

void Form36::Command6_Click() {
    // vloz_parcely changes text_ucelu_ only when it reports Vlozene; the other results leave the
    // text and the boxes as they were.
    switch (gp::vloz_parcely(text_ucelu_, Text2->text())) {
        case gp::VysledokVlozenia::PrazdneCisla:
            ctx.spravy().msgbox(gp::kZadajteParcely, Ikona::Vykricnik, kTitulokProgramu);
            return;
        case gp::VysledokVlozenia::ChybaZnacka:
            ctx.spravy().msgbox(gp::kNenajdenaZnacka, Ikona::Vykricnik, kTitulokProgramu);
            return;
        case gp::VysledokVlozenia::Vlozene:
            break;
    }
    vypln_text();
    Text2->clear();
    nahlad_ucelu();
}

void Form36::List2_DblClick() {
    if (List2->currentRow() < 0) return;
    text_ucelu_ = List2->currentItem()->text();
    vypln_text();
    nahlad_ucelu();
}

void Form36::Command3_Click() {
    // The template is only added to the list in memory; the file is written by uloz_ptext when the
    // window is left.
    sablony_.texty() << rt::Trim(Text1->text());
    zobraz_sablony(List2->currentRow());
    Text1->clear();
    fokus(Text1);
}

void Form36::Command1_Click() {
    const int i = List2->currentRow();
    if (i < 0) {
        ctx.spravy().msgbox(QStringLiteral("Označ text ktorý chceš zmazať !"), Ikona::Informacia, kTitulokProgramu);
        return;
    }
    const QString otazka =
        QStringLiteral("Naozaj chceš odstrániť text   '' ") + sablony_.texty()[i] + QStringLiteral(" ''  ?");
    // Only a Yes answer removes the template, and again only from the list in memory.
    if (ctx.spravy().msgbox(otazka, Tlacidla::YesNo, Ikona::Otaznik, kTitulokProgramu) == Odpoved::No) return;
    sablony_.texty().removeAt(i);
    zobraz_sablony(-1);
}

void Form36::Command7_Click() {
    // The move goes up while smer_presunu_ is -1; presun gives the new row, or a negative value
    // when nothing moved.
    const int i = sablony_.presun(ctx, List2->currentRow(), smer_presunu_ == -1);
    if (i >= 0) zobraz_sablony(i);
}

void Form36::prepni_smer() {
    if (smer_presunu_ == -1) {
        smer_presunu_ = 0;
        Command7->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        Command7->setToolTip(QStringLiteral("Presuň označený text o jednu pozíciu dole."));
    } else {
        smer_presunu_ = -1;
        Command7->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
        Command7->setToolTip(QStringLiteral("Presuň označený text o jednu pozíciu hore."));
    }
}

bool Form36::eventFilter(QObject* o, QEvent* e) {
    if (o == Command7 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        prepni_smer();
        // The press is consumed, so a right click switches the direction without clicking the
        // button.
        return true;
    }
    return Form::eventFilter(o, e);
}

void Form36::Command9_Click() {
    // A template line that would read as a section marker of the statement
    // file never reaches the items.
    for (int i = 1; i <= 4; ++i)
        if (odmietni_znacku(ctx, Text3[i]->text())) return;
    // Line i goes to item gp_ucel1 + i - 1, which fills four items in a row.
    for (int i = 1; i <= 4; ++i) nastav_polozku(ctx.vykaz, gp_ucel1 + i - 1, Text3[i]->text());
    uloz_ptext();
    Unload();
}

void Form36::Command8_Click() {
    // The templates are saved, but the purpose items are left as they were.
    uloz_ptext();
    Unload();
}
