/*
 * Check window for the KN table. On activation it picks a layout by vykaz_typ: types 2 and 4 get a
 * parcel summary with one parts grid, and type 5 gets a wider summary with outgoing and incoming
 * parts grids. It then runs kontrola_kn on the statement and fills the summary and error grids
 * from the result. A click in the summary stores the parcel in ctx.program.kn_vybrana_parcela,
 * marks it, and refills the parts grids for its KN row. Six Grid models, MSFlexGrid[1..6], are
 * each shown by their own GridView; index 3 is the error list and is shown in both layouts.
 */
#include "entry_kn/windows/form13.h"

#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using okno::tw;

// Colours are &HBBGGRR values, so 0x0000FF is red and 0x00FFFF yellow.
constexpr int64_t kCervena = 0x0000FF;  // &HBBGGRR
constexpr int64_t kZlta = 0x00FFFF;
constexpr int64_t kCierna = 0x000000;
// Window height in twips, shared by both layouts.
constexpr int kVyska = 7200;

// Leaves redraw off; callers fill the rows and switch it back on. texty needs at least as many
// entries as sirky.
void hlavicka(Grid& g, const std::vector<int>& sirky, const std::vector<const char*>& texty) {
    g.setRedraw(false);
    g.Clear();
    g.setCols(static_cast<int>(sirky.size()));
    g.setFixedCols(0);
    g.setRows(1);
    g.setFixedRows(1);
    for (int c = 0; c < g.Cols(); ++c) {
        g.setColWidth(c, sirky[static_cast<size_t>(c)]);
        g.setTextMatrix(0, c, QString::fromUtf8(texty[static_cast<size_t>(c)]));
        g.setCellAlignment(0, c, Qt::AlignCenter);
    }
}

}  // namespace

Form13::Form13(AppContext& c, FormRegistry& f) : Form(c, f) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("  Tarvix : Kontrola údajov"));
    // No close box: the window is left by its button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSize(8);
    setFont(f8);

    Label_zostava = new QLabel(QStringLiteral("Zostavované parcely"), this);
    Label_zostava->setToolTip(QStringLiteral("Zoznam zostavovaných parciel"));
    Label_zostava->setGeometry(tw(120, 60, 3000, 255));
    Label_diely = new QLabel(QStringLiteral("Diely"), this);
    // Entry 0 is unused because the grids are numbered 1 to 6.
    const char* tipy[] = {"", "Zoznam dielov k aktuálnej parcele.", "Zoznam zostavovaných parciel", "Zoznam nájdených chýb",
                          "Zoznam zostavovaných parciel", "Diely odchádzajúce od parcely", "Diely prichádzajúce k parcele"};
    for (int i = 1; i <= 6; ++i) {
        Grid& g = MSFlexGrid[static_cast<size_t>(i)];
        g.setCols(1);
        g.setFixedCols(0);
        g.setRows(1);
        g.setFixedRows(1);
        auto* v = new GridView(this);
        v->setObjectName(QStringLiteral("MSFlexGrid%1").arg(i));
        v->setGrid(&g);
        v->setToolTip(QString::fromUtf8(tipy[i]));
        MSFlexGrid_view[static_cast<size_t>(i)] = v;
    }
    // Only the two summary grids select a parcel; a click in any other grid just moves the focus
    // to the button.
    for (int i : {2, 4})
        connect(MSFlexGrid_view[static_cast<size_t>(i)], &GridView::Click, this,
                udalosti::chranene(this, [this] { vyber_parcelu(); }));
    for (int i : {1, 3, 5, 6})
        connect(MSFlexGrid_view[static_cast<size_t>(i)], &GridView::Click, this,
                udalosti::chranene(this, [this] { Command2->setFocus(); }));
    for (QFrame*& l : ciary) {
        l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
    }
    Command2 = new QPushButton(QStringLiteral("&Ukončenie kontroly"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Návrat k zadávaniu údajov KN stavu."));
    udalosti::Click(Command2, [this] { Command2_Click(); });
    nastav_navrat(Command2);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    StatusBar1->pridaj_text(QStringLiteral("Kontrola KN stavu"), QStringLiteral("Informačný text"), true);
    // A default layout until Form_Activate picks the one for the statement type.
    rozloz(false);
}

Form13::~Form13() = default;

void Form13::rozloz(bool typ5) {
    typ_5 = typ5;
    // Type 5 widens the window from 8400 to 11720 twips and moves the parts grids from x 5160 to
    // 8400.
    const int sirka = typ5 ? 11720 : 8400;
    const int diely_x = typ5 ? 8400 : 5160;
    setFixedSize(twips_na_pixely(sirka), twips_na_pixely(kVyska));
    MSFlexGrid_view[2]->setGeometry(tw(120, 360, 4800, 2880));
    MSFlexGrid_view[4]->setGeometry(tw(120, 360, 8040, 2880));
    MSFlexGrid_view[1]->setGeometry(tw(diely_x, 360, 3120, 2880));
    MSFlexGrid_view[5]->setGeometry(tw(diely_x, 360, 3120, 1380));
    MSFlexGrid_view[6]->setGeometry(tw(diely_x, 1860, 3120, 1380));
    Label_diely->setGeometry(tw(diely_x, 60, 2000, 255));
    const int koniec = typ5 ? 11520 : 8160;
    ciary[0]->setGeometry(tw(120, 3330, koniec - 120, 60));
    ciary[1]->setGeometry(tw(120, 6120, koniec - 120, 60));
    MSFlexGrid_view[3]->setGeometry(tw(120, 3480, 8040, 2580));
    Command2->setGeometry(tw(koniec - 2400, 6240, 2400, 435));
    // Grids 1 and 2 belong to the type 2/4 layout and grids 4 to 6 to type 5.
    for (int i : {1, 2}) MSFlexGrid_view[static_cast<size_t>(i)]->setVisible(!typ5);
    for (int i : {4, 5, 6}) MSFlexGrid_view[static_cast<size_t>(i)]->setVisible(typ5);
    // Placed after setFixedSize so it uses the new size.
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

void Form13::Form_Activate() {
    const int typ = ctx.vykaz.vykaz_typ;
    if (typ == 2 || typ == 4) {
        rozloz(false);
        obnova_2();
    } else if (typ == 5) {
        rozloz(true);
        obnova_5();
    } else {
        kontrola_kn(ctx.vykaz, ctx.spravy());  // the message of an unknown type
    }
}

void Form13::Form_QueryUnload(bool& cancel, int unloadMode) {
    // The window has no close box; the system's close is refused too.
    if (unloadMode == 0) cancel = true;
}

// Both run the same check; the layout is already chosen, and the result's typ_5 picks the grid to
// fill.
void Form13::obnova_2() { zostava(kontrola_kn(ctx.vykaz, ctx.spravy())); }
void Form13::obnova_5() { zostava(kontrola_kn(ctx.vykaz, ctx.spravy())); }

void Form13::zostava(const KontrolaKn& k) {
    Grid& g = MSFlexGrid[k.typ_5 ? 4 : 2];
    GridView* v = MSFlexGrid_view[k.typ_5 ? 4 : 2];
    // The summary grid stays hidden while it is rebuilt and comes back after the parts grids are
    // filled.
    v->hide();
    if (k.typ_5)
        hlavicka(g, {1200, 1200, 1300, 1300, 1400, 1200},
                 {"Parcela KN", "Dot. výmera", "Od parcely", "K parcele", "Nová výmera", "Rozdiel"});
    else
        hlavicka(g, {1100, 1100, 1100, 1100}, {"Parcela KN", "Výmera", "Súčet dielov", "Rozdiel"});
    g.setRows(1 + static_cast<int>(k.zostava.size()));
    for (size_t i = 0; i < k.zostava.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < g.Cols(); ++c) {
            g.setTextMatrix(r, c, k.zostava[i].bunky.value(c));
            g.setCellAlignment(r, c, Qt::AlignRight | Qt::AlignVCenter);
            // A row flagged with a difference is yellow across all its columns.
            if (k.zostava[i].rozdiel) g.setCellBackColor(r, c, kZlta);
        }
    }
    // The first summary row is marked the way vyber_parcelu marks a chosen parcel.
    if (!k.zostava.empty()) {
        g.setCellForeColor(1, 0, kCervena);
        g.setCellFontBold(1, 0, true);
    }
    g.setRedraw(true);
    // A prvy_riadok of 0 leaves the parts grids as they were.
    if (k.prvy_riadok > 0) {
        if (k.typ_5) vypln_tabulky(k.prvy_riadok);
        else vypln_tabulku(k.prvy_riadok);
    }
    v->show();
    chyby(k.chyby);
    Command2->setFocus();
}

void Form13::chyby(const QStringList& zoznam) {
    Grid& g = MSFlexGrid[3];
    hlavicka(g, {7650}, {"Zoznam nájdených chýb"});
    g.setRows(1 + static_cast<int>(zoznam.size()));
    for (int i = 0; i < zoznam.size(); ++i) g.setTextMatrix(i + 1, 0, zoznam[i]);
    g.setRedraw(true);
}

void Form13::diely(int index, const std::vector<RiadokDielu>& riadky, const char* stlpec1) {
    Grid& g = MSFlexGrid[static_cast<size_t>(index)];
    GridView* v = MSFlexGrid_view[static_cast<size_t>(index)];
    const bool viditelny = v->isVisible();
    v->hide();
    hlavicka(g, {500, 1000, 1300}, {" Diel", stlpec1, "     Výmera"});
    g.setRows(1 + static_cast<int>(riadky.size()));
    for (size_t i = 0; i < riadky.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.setTextMatrix(r, 0, riadky[i].cislo);
        g.setCellAlignment(r, 0, Qt::AlignCenter);
        g.setTextMatrix(r, 1, riadky[i].parcela);
        g.setTextMatrix(r, 2, riadky[i].vymera);
        g.setCellAlignment(r, 2, Qt::AlignRight | Qt::AlignVCenter);
    }
    g.setRedraw(true);
    // A grid that was hidden stays hidden, unless the window itself is not yet visible.
    v->setVisible(viditelny || !isVisible());
}

void Form13::vypln_tabulku(int riadok) { diely(1, diely_k_parcele(ctx.vykaz, riadok, false), " Od parcely"); }

void Form13::vypln_tabulky(int riadok) {
    diely(5, diely_od_parcely(ctx.vykaz, riadok), " Od parcely");
    diely(6, diely_k_parcele(ctx.vykaz, riadok, true), "  K parcele");
}

void Form13::vyber_parcelu() {
    const int index = typ_5 ? 4 : 2;
    Grid& g = MSFlexGrid[static_cast<size_t>(index)];
    const int r = g.Row();
    // The heading row and rows outside the grid are ignored.
    if (r < 1 || r >= g.Rows()) return;
    ctx.program.kn_vybrana_parcela = g.TextMatrix(r, 0);
    const int kn = riadok_novej_parcely(ctx.vykaz, ctx.program.kn_vybrana_parcela);
    // Every row is repainted, so only rows whose first cell equals the chosen parcel stay red and
    // bold.
    for (int i = 0; i < g.Rows(); ++i) {
        const bool ona = g.TextMatrix(i, 0) == ctx.program.kn_vybrana_parcela;
        g.setCellForeColor(i, 0, ona ? kCervena : kCierna);
        g.setCellFontBold(i, 0, ona);
    }
    if (typ_5) vypln_tabulky(kn);
    else vypln_tabulku(kn);
    Command2->setFocus();
}

void Form13::Command2_Click() {
    // Hidden first, then unloaded; Form_QueryUnload cancels only unloadMode 0.
    Hide();
    Unload();
}
