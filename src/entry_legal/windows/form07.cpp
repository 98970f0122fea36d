/*
 * Builds a fixed-size check window with three lists: the compiled parcels, the parts of the chosen
 * parcel and the errors found. It also holds two headings, etched lines, one close button and a
 * status bar. Each activation runs kontrola_ps over the statement, which fills all three grids
 * from text22, text23 and the chosen KN parcel. A click in the compiled list hands its row to
 * vyber_zostavenej_parcely, which changes the chosen parcel and refills the parts list.
 * vypln_tabulku refills the parts alone, and the close button hides and unloads the window.
 */
#include "entry_legal/windows/form07.h"

#include "entry_legal/legal_check.h"
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"

#include <QLabel>
#include <QPushButton>

namespace {

using okno::tw;

// A blue 11.25-point Tahoma heading; its geometry is given in twips and converted by tw.
QLabel* nadpis(QWidget* w, const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), w);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(11.25);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));  // &H00C00000
    l->setPalette(p);
    l->setGeometry(tw(x, y, 2800, 315));
    return l;
}

// The grid gets one column and one fixed heading row before the view is attached, so the list
// starts empty until kontrola_ps fills it.
GridView* zoznam(QWidget* w, Grid& g, const char* meno, const char* tip, QRect kde) {
    g.setCols(1);
    g.setFixedCols(0);
    g.setRows(1);
    g.setFixedRows(1);
    auto* v = new GridView(w);
    v->setObjectName(QString::fromUtf8(meno));
    v->setGrid(&g);
    v->setToolTip(QString::fromUtf8(tip));
    v->setGeometry(kde);
    return v;
}

}  // namespace

Form07::Form07(AppContext& c, FormRegistry& f) : Form(c, f) {
    setObjectName(QStringLiteral("Form07"));
    setWindowTitle(QStringLiteral(" Tarvix : Kontrola údajov"));
    // No control box; a close by the window system ends the check like the button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSizeF(8.25);
    setFont(f8);
    // The window size is fixed in twips; the status bar below is placed from this final height.
    setFixedSize(twips_na_pixely(8430), twips_na_pixely(8055));

    Label1 = nadpis(this, "Zostavované parcely", 240, 240);
    Label2 = nadpis(this, "Diely", 5160, 240);
    MSFlexGrid2_view = zoznam(this, MSFlexGrid2, "MSFlexGrid2", "Zoznam zostavovaných parciel", tw(120, 600, 4815, 3375));
    MSFlexGrid1_view =
        zoznam(this, MSFlexGrid1, "MSFlexGrid1", "Zoznam dielov k aktuálnej parcele.", tw(5040, 595, 3255, 3375));
    MSFlexGrid3_view = zoznam(this, MSFlexGrid3, "MSFlexGrid3", "Zoznam nájdených chýb", tw(120, 4200, 8175, 2775));
    // Etched lines across the window: at its top, between the lists and above the button.
    const int ciary_y[] = {120, 4080, 7080};
    // One etched frame per entry of ciary_y; both arrays hold three.
    for (size_t i = 0; i < ciary.size(); ++i) ciary[i] = okno::vyryta_ciara(this, 0, ciary_y[i], 8430);
    Command4 = new QPushButton(QStringLiteral("&Ukončenie kontroly"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Návrat k zadávaniu - oprave údajov"));
    QFont f11(QStringLiteral("Tahoma"));
    f11.setPointSizeF(11.25);
    f11.setBold(true);
    Command4->setFont(f11);
    Command4->setGeometry(tw(120, 7200, 8175, 375));
    udalosti::Click(Command4, [this] { Command4_Click(); });
    // The way out: Esc presses it too.
    nastav_navrat(Command4);

    connect(MSFlexGrid2_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid2_Click(); }));
    // Neither the error list nor the parts list keeps the focus: both hand it to the close button.
    connect(MSFlexGrid3_view, &GridView::Click, this, udalosti::chranene(this, [this] { Command4->setFocus(); }));
    udalosti::GotFocus(MSFlexGrid1_view, [this] { Command4->setFocus(); });

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    StatusBar1->pridaj_text(QStringLiteral("Kontrola údajov právneho stavu"), QStringLiteral("Informačný text"), true);
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

Form07::~Form07() = default;

void Form07::Form_Activate() {
    // The two upper views are hidden while kontrola_ps fills their grids and shown again
    // afterwards; the error view stays as it is.
    for (GridView* v : {MSFlexGrid2_view, MSFlexGrid1_view}) v->hide();
    kontrola_ps(ctx.vykaz, text22, text23, ctx.program.kn_vybrana_parcela, {MSFlexGrid2, MSFlexGrid1, MSFlexGrid3},
                ctx.spravy());
    for (GridView* v : {MSFlexGrid2_view, MSFlexGrid1_view}) v->show();
    // The focus starts on the way out.
    Command4->setFocus();
}

void Form07::vypln_tabulku() {
    MSFlexGrid1_view->hide();
    vypln_diely_kontroly_ps(ctx.vykaz, ctx.program.kn_vybrana_parcela, MSFlexGrid1);
    MSFlexGrid1_view->show();
}

void Form07::MSFlexGrid2_Click() {
    MSFlexGrid2_view->hide();
    MSFlexGrid1_view->hide();
    // The clicked row is read from the grid; the call then rewrites the chosen parcel and both
    // grids.
    vyber_zostavenej_parcely(ctx.vykaz, MSFlexGrid2.Row(), ctx.program.kn_vybrana_parcela, MSFlexGrid2, MSFlexGrid1,
                             ctx.spravy());
    MSFlexGrid2_view->show();
    MSFlexGrid1_view->show();
    Command4->setFocus();
}

// Hidden first, then unloaded.
void Form07::Command4_Click() {
    Hide();
    Unload();
}
