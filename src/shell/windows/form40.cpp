/*
 * Hosts the print-font grid FG1, shown through FG1_view, with a close button and a status bar.
 * Form_Load fills the grid, sets the column widths and marks the current choice through
 * start_pismo. A click on the grid passes the current row to vyber_pismo. The member functions
 * forward to free functions of the same name, passing the context and the grid.
 */
#include "shell/windows/form40.h"

#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/print_font.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

Form40::Form40(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Výber písma"));

    auto* hlavny = new QVBoxLayout(this);
    FG1_view = new GridView;
    FG1_view->setGrid(&FG1);
    FG1_view->setToolTip(QStringLiteral(" Tabuľka podporovaných fontov "));
    FG1_view->verticalHeader()->hide();
    FG1_view->horizontalHeader()->hide();
    hlavny->addWidget(FG1_view);

    auto* spodok = new QHBoxLayout;
    spodok->addStretch();
    Command1 = new QPushButton(QStringLiteral("Ukončiť"));
    Command1->setToolTip(QStringLiteral(" Návrat k parametrom programu "));
    spodok->addWidget(Command1);
    hlavny->addLayout(spodok);

    StatusBar1 = new StavovyRiadok(ctx.datum());
    StatusBar1->pridaj_text(QStringLiteral("Výber písma pre tlač údajov výkazu výmer"), QStringLiteral("Informačný text"),
                            true);
    StatusBar1->pridaj_datum(QStringLiteral(" Aktuálny dátum "));
    StatusBar1->pridaj_cas(QStringLiteral(" Aktuálny čas "));
    StatusBar1->pridaj_caps(QStringLiteral(" Stav klávesy CapsLock "));
    StatusBar1->pridaj_num(QStringLiteral(" Stav klávesy NumLock "));
    hlavny->addWidget(StatusBar1);

    connect(FG1_view, &GridView::Click, this, udalosti::chranene(this, [this] { FG1_Click(); }));
    connect(Command1, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));
    nastav_navrat(Command1);
}

void Form40::Form_Load() {
    napln_tabulku_pisiem(ctx, FG1);
    FG1.setColWidth(0, 2100);
    for (int c = 1; c < kStlpcePisiem; ++c) FG1.setColWidth(c, 1000);
    start_pismo();

    // Column widths divided by 15, plus 30: 2100/15 + 9*1000/15 + 30 = 140 + 600 + 30 = 770 pixels
    // wide.
    const int sirka = 2100 / 15 + 9 * 1000 / 15 + 30;
    setFixedSize(sirka, 250);
    vycentruj();
}

// The :: prefix calls the free function, not this member, which would call itself.
void Form40::start_pismo() { ::start_pismo(ctx, FG1); }

void Form40::definicia_pisma() { ::definicia_pisma(ctx, FG1); }

void Form40::FG1_Click() { vyber_pismo(ctx, FG1, FG1.Row()); }

void Form40::Command1_Click() {
    Hide();
    Unload();
}
