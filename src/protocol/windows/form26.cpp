#include "protocol/windows/form26.h"

#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "protocol/windows/form25.h"
#include "shell/windows/form01.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using okno::tw;

}  // namespace

Form26::Form26(AppContext& c, FormRegistry& f) : Form(c, f), tabulka_(c) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Výpočtový protokol  zostavenie"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(9);
    setFont(tahoma);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    Label1 = new QLabel(QStringLiteral("Výpočet výmer parciel ( dielov )"), this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    arial.setBold(true);
    Label1->setFont(arial);
    Label1->setGeometry(tw(120, 60, 8000, 360));

    MSFlexGrid1 = new GridView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setToolTip(QStringLiteral(" Schématické zobrazenie výpočtového protokolu "));
    MSFlexGrid1->setGrid(&tabulka_.MSFlexGrid1);
    MSFlexGrid1->setGeometry(tw(120, 480, 12225, 9855));
    // Areas stand in narrow cells: a text is cut at the cell's edge, not
    // shortened with an ellipsis.
    MSFlexGrid1->setTextElideMode(Qt::ElideNone);
    for (QTableView* v : MSFlexGrid1->findChildren<QTableView*>()) v->setTextElideMode(Qt::ElideNone);

    // Graphical buttons: the icon above the caption, which wraps onto a
    // second line in the narrow buttons beside the grid.
    auto velke = [this](const QString& s, const QString& tip, QStyle::StandardPixmap o, QRect g) {
        auto* b = new QToolButton(this);
        b->setText(s);
        b->setToolTip(tip);
        // The button draws only a blank icon; its labels show icon and caption.
        QPixmap prazdna(1, 1);
        prazdna.fill(Qt::transparent);
        b->setIcon(QIcon(prazdna));
        b->setIconSize(QSize(1, 1));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setGeometry(g);
        auto* rozlozenie = new QVBoxLayout(b);
        rozlozenie->setContentsMargins(2, 4, 2, 4);
        rozlozenie->setSpacing(2);
        auto* ikona = new QLabel(b);
        ikona->setPixmap(style()->standardIcon(o).pixmap(24, 24));
        ikona->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* popis = new QLabel(s, b);
        popis->setWordWrap(true);
        popis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (QLabel* l : {ikona, popis}) {
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            rozlozenie->addWidget(l);
        }
        rozlozenie->addStretch();
        return b;
    };
    Command2 = velke(QStringLiteral("Náhľad pred tlačou"), QStringLiteral(" Zobrazenie náhľadu pred tlačou VP "),
                     QStyle::SP_FileDialogContentsView, tw(12465, 480, 1200, 1080));
    Command3 = velke(QStringLiteral("Editácia údajov VP"), QStringLiteral(" Návrat k zadávaniu alebo zmene údajov VP "),
                     QStyle::SP_FileDialogDetailedView, tw(12465, 1680, 1200, 1080));
    Command1 = velke(QStringLiteral("Návrat"), QStringLiteral(" Ukončenie VP a návrat do hlavného okna programu  "),
                     QStyle::SP_ArrowBack, tw(12465, 2880, 1200, 1080));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy Caps Lock"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy Num Lock"));
    StatusBar1->pridaj_text(QStringLiteral("Výpočtový protokol - zostavenie"), QString(), true);
    setFixedSize(twips_na_pixely(13770), twips_na_pixely(10620));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));
    // The grid ends above the status bar, its bottom scroll bar whole.
    MSFlexGrid1->resize(MSFlexGrid1->width(), StatusBar1->y() - MSFlexGrid1->y());
    vycentruj();

    // While the window is loaded the printed protocol reads this table.
    ctx.program.zdroje_tlace.protokol = [this]() -> const Grid* { return &tabulka_.MSFlexGrid1; };
}

Form26::~Form26() { ctx.program.zdroje_tlace.protokol = nullptr; }

void Form26::Form_Activate() {
    // Texts are drawn in the protocol's colour unless a cell has its own.
    QPalette p = MSFlexGrid1->palette();
    p.setColor(QPalette::Text, farba_bgr(static_cast<uint32_t>(ctx.nastavenia.nast_vp_farba)));
    MSFlexGrid1->setPalette(p);
    tabulka_.polozka = ctx.vykaz.vp_polozka;
    MSFlexGrid1->setVisible(false);
    if (!tabulka_.zostavenie_VP()) return;
    MSFlexGrid1->setVisible(true);
    // The window grows, as far as the screen leaves room, so that the grid
    // shows all its columns; the buttons beside it move.
    okno::rozsir(this, MSFlexGrid1->geometry().right() - 2, MSFlexGrid1->chybajuca_sirka());
}

void Form26::Command2_Click() { zobraz_nahlad(ctx, forms, QStringLiteral("ZQPD")); }

void Form26::Command3_Click() {
    FormRegistry& okna = forms;
    Hide();
    Unload();
    okna.get<Form25>().Show();
}

void Form26::Command1_Click() {
    Hide();
    Form01* hlavne = forms.find<Form01>();
    Unload();
    if (hlavne) hlavne->Show();
}
