/*
 * Builds the parcel-selection window: a two-column grid, a wrapped hint label, a bold button, two
 * etched lines and a status bar with date, Caps and Num fields. On every activation the grid is
 * refilled from the statement through obnova_vyberu_parciel, with the table colour setting. A grid
 * click passes the clicked row to prepni_parcelu_ps. The button hides and unloads the window, and
 * unloading shows Form14.
 */
#include "entry_legal/windows/form27.h"

#include "entry_legal/legal_selection.h"
#include "entry_legal/windows/form14.h"
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/logo.h"

#include <QLabel>
#include <QPushButton>

using okno::tw;

Form27::Form27(AppContext& c, FormRegistry& f) : Form(c, f) {
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral(" Tarvix : Výber parciel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ikona_programu());
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    // Sizes are given in twips and converted to pixels, and tw() does the same for each child's
    // geometry.
    setFixedSize(twips_na_pixely(5520), twips_na_pixely(5760));

    MSFlexGrid1.setCols(2);
    MSFlexGrid1.setFixedCols(0);
    MSFlexGrid1.setRows(1);
    // The grid starts with its single fixed header row and no data rows, which are added only when
    // the window is activated.
    MSFlexGrid1.setFixedRows(1);
    MSFlexGrid1_view = new GridView(this);
    MSFlexGrid1_view->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_view->setGrid(&MSFlexGrid1);
    MSFlexGrid1_view->setGeometry(tw(120, 240, 3375, 4935));
    connect(MSFlexGrid1_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid1_Click(); }));

    Label1 = new QLabel(QStringLiteral("Označte farebne parcely ktoré sú predmetom usporiadania v právnom stave. "), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Taller than its text needs, so that a wider substitute font still fits.
    Label1->setGeometry(tw(3840, 360, 1365, 2400));

    Command1 = new QPushButton(QStringLiteral("Právny stav"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont b(QStringLiteral("Tahoma"));
    b.setPointSizeF(9.75);
    b.setBold(true);
    Command1->setFont(b);
    Command1->setGeometry(tw(3600, 4800, 1815, 375));
    udalosti::Click(Command1, [this] { Command1_Click(); });

    // Etched lines across the window: at its top and above the status bar.
    for (int y : {120, 5260}) okno::vyryta_ciara(this, 0, y, 5520);
    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    // Placed after setFixedSize, so height() and width() already hold the final size and the
    // 24-pixel bar sits along the bottom edge.
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

Form27::~Form27() = default;

void Form27::Form_Activate() { obnova_tabulky(); }

void Form27::obnova_tabulky() {
    // The view stays hidden while the grid is rebuilt and is shown again afterwards.
    MSFlexGrid1_view->hide();
    obnova_vyberu_parciel(MSFlexGrid1, ctx.vykaz, ctx.nastavenia.nast_farba_tabulka);
    MSFlexGrid1_view->show();
}

void Form27::MSFlexGrid1_Click() {
    MSFlexGrid1_view->hide();
    // Row() is the row the click has just selected.
    prepni_parcelu_ps(MSFlexGrid1, ctx.vykaz, MSFlexGrid1.Row(), ctx.nastavenia.nast_farba_tabulka);
    MSFlexGrid1_view->show();
}

void Form27::Command1_Click() {
    Hide();
    Unload();
}

// The cancel flag is never set, so an unload always goes on and opens Form14.
void Form27::Form_Unload(bool&) { forms.get<Form14>().Show(); }
