/*
 * Builds and runs the boundary-marking window. On the left is a grid of marking kinds owned by
 * zoznam_ and loaded in Form_Load, with a field for adding a kind. Below it, Text2 collects the
 * chosen kinds. Clicking a row records it in vybrany_ for removal and recolours through ofarbi,
 * while double-clicking joins that row's kind onto Text2. otvor sets the table mode and starting
 * text before showing the window. Command3_Click writes Text2 into the item picked by the mode and
 * closes; Command2 closes without writing. A field that spravanie_ reports as red blocks the
 * takeover.
 */
#include "gp_zpmz/windows/form39.h"

#include "document/gp_items.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {

using okno::fokus;
using okno::tw;

// One title serves the length warnings of both fields and the takeover's message boxes.
const QString kSprava = QStringLiteral("Správa");

}  // namespace

Form39::Form39(AppContext& c, FormRegistry& f) : Form(c, f) {
    // CustomizeWindowHint with only title, system-menu and close hints gives a window without
    // minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Označenie hraníc v prírode "));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    QFont f975(QStringLiteral("Tahoma"));
    f975.setPointSizeF(9.75);
    // ram makes a group box with a navy title in 9.75 pt Tahoma, and tlacidlo makes a push button
    // with its tooltip, geometry and font.
    auto ram = [](const QString& titul, QWidget* r, QRect g) {
        auto* b = new QGroupBox(titul, r);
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

    Frame1 = ram(QString(), this, tw(120, 120, 6735, 5895));
    FG1 = new GridView(Frame1);
    FG1->setGeometry(tw(240, 360, 4695, 4695));
    FG1->setToolTip(QStringLiteral(" Zoznam druhov stabilizácie hraníc "));
    // The view gets a pointer to zoznam_'s own grid, so the list's loading, sorting, adding and
    // removing act on the rows the view shows.
    FG1->setGrid(&zoznam_.grid());
    Frame3 = ram(QStringLiteral(" Triedenie "), Frame1, tw(5040, 360, 1575, 1335));
    Option1 = new QRadioButton(QStringLiteral("   A  -  Z   "), Frame3);
    Option1->setGeometry(tw(120, 420, 1335, 300));
    Option1->setToolTip(QStringLiteral(" Triedenie podľa abecedy vzostupne "));
    // A to Z is the starting order. Command1_Click passes whether Z to A is checked on to
    // zoznam_.pridaj.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("   Z  -  A   "), Frame3);
    Option2->setGeometry(tw(120, 840, 1335, 300));
    Option2->setToolTip(QStringLiteral(" Triedenie podľa abecedy zostupne "));
    Command4 = tlacidlo(Frame1, QStringLiteral("&Zrušiť záznam"), QStringLiteral(" Zrušenie záznamu z tabuľky "),
                        tw(5040, 3720, 1575, 375), f975);
    auto* popis = new QLabel(QStringLiteral("Zadajte nový druh stabilizácie :"), Frame1);
    popis->setGeometry(tw(240, 5160, 4695, 240));
    Text1 = new QLineEdit(Frame1);
    Text1->setGeometry(tw(240, 5400, 4695, 285));
    Text1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Text1->setToolTip(QStringLiteral(" Zadajte nový druh stabilizácie hraníc "));
    Command1 = tlacidlo(Frame1, QStringLiteral("&Uložiť záznam"), QStringLiteral(" Uloženie nového záznamu do tabuľky "),
                        tw(5040, 5400, 1575, 375), f975);

    Frame2 = ram(QStringLiteral(" Nové hranice boli v prírode označené "), this, tw(120, 6120, 6735, 1095));
    Text2 = new QLineEdit(Frame2);
    Text2->setGeometry(tw(120, 300, 6495, 285));
    Text2->setToolTip(QStringLiteral(" Zadajte alebo zostavte spôsob stabilizácie "));
    Command6 = tlacidlo(Frame2, QStringLiteral("Vy&mazať celý text"), QStringLiteral(" Vymazanie celého zadaného textu "),
                        tw(120, 640, 3135, 375), font());
    Command5 = tlacidlo(Frame2, QStringLiteral("&Vymazať posledný text "),
                        QStringLiteral(" Vymazať naposledy pridaný spôsob stabilizácie "), tw(3360, 640, 3255, 375),
                        font());

    QFont f1125(QStringLiteral("Tahoma"));
    f1125.setPointSizeF(11.25);
    Command2 = tlacidlo(this, QStringLiteral("&Návrat"), QString(), tw(120, 7320, 3255, 375), f1125);
    // setFont copied f1125 into Command2 before this line, so only Command3 comes out bold.
    f1125.setBold(true);
    Command3 = tlacidlo(this, QStringLiteral("&Prevziať"), QString(), tw(3480, 7320, 3375, 375), f1125);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    // This status panel is handed to spravanie_, which reports the length share of the field being
    // edited.
    Panel5 = StatusBar1->pridaj_text(QString(), QStringLiteral("Dĺžka textu v % vzhľadom k povolenej dĺžke"), true);
    setFixedSize(twips_na_pixely(6960), twips_na_pixely(8130));
    // The status bar is placed after setFixedSize because it reads height() and width(). It takes
    // the bottom 360 twips across the full width.
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    spravanie_ = new gp::SpravaniePoli(ctx, Panel5, gp::merac_tlace(), this);
    // Both fields get the same length rules. Text1 is given Command1 and Command2 as its next and
    // previous controls, and Text2 is given Command3 and Text1.
    for (auto [pole, dalsi, predosly] : {std::tuple<QLineEdit*, QWidget*, QWidget*>{Text1, Command1, Command2},
                                         {Text2, Command3, Text1}}) {
        gp::RiadokPola r;
        r.pole = pole;
        r.meradlo = gp::Meradlo::Sirka;
        r.body = 8.5;
        r.delitel = 66;
        r.limit = 6600;
        r.dalsi = dalsi;
        r.predosly = predosly;
        r.drzat = true;
        r.sprava_dlzky = QStringLiteral(" Zadaný text je nadmerne dlhý ! Skráťte text na primeranú hodnotu.");
        r.titul_dlzky = kSprava;
        spravanie_->pridaj(r);
        // The caret goes after the last character.
        udalosti::GotFocus(pole, [p = pole] { QTimer::singleShot(0, p, [p] { p->end(false); }); });
    }

    connect(FG1, &GridView::Click, this, udalosti::chranene(this, [this] { FG1_Click(); }));
    connect(FG1, &GridView::DblClick, this, udalosti::chranene(this, [this] { FG1_DblClick(); }));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    // Each sort handler returns unless its button ends up checked. A to Z calls zorad(false) and Z
    // to A calls zorad(true). ofarbi then recolours by row number, so the highlight marks
    // whichever kind now sits in row vybrany_.
    udalosti::Click(Option1, [this] {
        if (!Option1->isChecked()) return;
        zoznam_.zorad(false);
        ofarbi();
    });
    udalosti::Click(Option2, [this] {
        if (!Option2->isChecked()) return;
        zoznam_.zorad(true);
        ofarbi();
    });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command6, [this] {
        Text2->clear();
        fokus(Text2);
    });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command2, [this] { Unload(); });
    nastav_navrat(Command2);
}

void Form39::Form_Load() {
    // The list is read again every time the window loads, so it reflects the file at that moment.
    zoznam_.nacitaj(ctx);
    // The window grows, as far as the screen leaves room, so that the list
    // shows its kinds whole: the room goes in at the list's right edge, the
    // controls right of it move.
    okno::rozsir(this, Frame1->x() + FG1->geometry().right() - 2, FG1->chybajuca_sirka());
}

void Form39::Form_Activate() {
    // Only "G" counts as the GP table here, so any other mode names ZPMZ in the tooltips.
    // Command3_Click, by contrast, accepts only "G" and "Z".
    const bool gp = oznacenie_typ_tabulky == QStringLiteral("G");
    const QString tab = gp ? QStringLiteral("GP") : QStringLiteral("ZPMZ");
    Command2->setToolTip(QStringLiteral(" Návrat do tabuľky ") + tab + QStringLiteral(" bez prevzatia údajov stabilizácie "));
    Command3->setToolTip(QStringLiteral(" Návrat do tabuľky ") + tab + QStringLiteral(" s prevzatím údajov stabilizácie "));
    fokus(Text2);
}

// The mode and text are set before Show because Form_Activate reads the mode for the button
// tooltips.
void Form39::otvor(AppContext& ctx, FormRegistry& forms, const QString& typ, const QString& text) {
    Form39& f = forms.get<Form39>();
    f.oznacenie_typ_tabulky = typ;
    f.Text2->setText(text);
    f.vycentruj();
    f.Show(true);
}

// Row 0 is the header and is skipped. With vybrany_ at 3 and five rows, row 3 gets
// nast_farba_podklad and rows 1, 2 and 4 get -1. With vybrany_ at 0, no row gets the colour.
void Form39::ofarbi() {
    Grid& g = zoznam_.grid();
    for (int r = 1; r < g.Rows(); ++r)
        g.setCellBackColor(r, 0, r == vybrany_ ? ctx.nastavenia.nast_farba_podklad : -1);
}

// The click is ignored when the grid holds only its header or the current row is the header.
void Form39::FG1_Click() {
    const Grid& g = zoznam_.grid();
    if (g.Rows() < 2 || g.Row() < 1) return;
    vybrany_ = g.Row();
    ofarbi();
}

void Form39::FG1_DblClick() {
    const Grid& g = zoznam_.grid();
    if (g.Rows() < 2 || g.Row() < 1) return;
    // gp::pripoj_druh returns Text2's text with column 0 of the current row joined on.
    // Double-clicking the same kind twice joins it twice.
    Text2->setText(gp::pripoj_druh(Text2->text(), g.TextMatrix(g.Row(), 0)));
}

void Form39::Command1_Click() {
    // When pridaj refuses, a text of only spaces is cleared so that no blanks stay behind. On
    // success the rows are recoloured, since an insertion can shift the kinds under vybrany_.
    if (!zoznam_.pridaj(ctx, Text1->text(), Option2->isChecked())) {
        if (rt::Trim(Text1->text()).isEmpty()) Text1->clear();
        fokus(Text1);
        return;
    }
    ofarbi();
    Text1->clear();
    fokus(Text1);
}

void Form39::Command4_Click() {
    // Nothing is removed until a row has been clicked. With kinds A, B and C and row 2 selected,
    // removing B leaves C in row 2, selected.
    if (vybrany_ < 1) return;
    zoznam_.odstran(ctx, vybrany_);
    // The number stays: the row now standing there is the next to go.
    ofarbi();
}

void Form39::Command5_Click() {
    // gp::bez_posledneho_druhu returns Text2's text without its last joined kind, and the field
    // takes that result.
    const QString t = gp::bez_posledneho_druhu(Text2->text());
    Text2->setText(t);
    fokus(Text2);
}

void Form39::Command3_Click() {
    // The length check comes first, and a red field keeps the window open with nothing written.
    if (spravanie_->je_cervene(Text2)) {
        ctx.spravy().msgbox(QStringLiteral("Zadaný text je dlhší ako celková povolená dĺžka textu !"), Ikona::Vykricnik,
                            kSprava);
        return;
    }
    // "Z" writes gp_zpmz_oznacenie_hranic and "G" writes gp_oznacenie_hranic. Any other mode only
    // shows a critical message, yet the window still unloads below.
    if (oznacenie_typ_tabulky == QStringLiteral("Z")) {
        nastav_polozku(ctx.vykaz, gp_zpmz_oznacenie_hranic, Text2->text());
    } else if (oznacenie_typ_tabulky == QStringLiteral("G")) {
        nastav_polozku(ctx.vykaz, gp_oznacenie_hranic, Text2->text());
    } else {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ tabuľky !"), Ikona::Kriticka, kSprava);
    }
    Unload();
}
