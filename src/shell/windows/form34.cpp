/*
 * Shows the current printer's name, the unprintable margin of each page side, the page orientation
 * and the form-E shift. Form_Load shows the stored shift in millimetres and fixes the window size.
 * Form_Activate refreshes the printer data each time the window is activated. The margin boxes
 * pass their focus on to the close button, so only the shift box takes input. Leaving the shift
 * box stores its value, and closing first moves the focus off it.
 */
#include "shell/windows/form34.h"

#include "document/print_support.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// A sheet of paper upright or on its side, with lines of text.
QPixmap obrazok_strany(bool na_sirku) {
    // An upright sheet spans y 2 to 29, which gives rule lines at y 6, 9, … 24 (seven lines); a
    // sheet on its side spans y 7 to 25, which gives lines at 11, 14, 17 and 20.
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    const QRect list = na_sirku ? QRect(2, 7, 28, 19) : QRect(7, 2, 19, 28);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(list);
    p.setPen(QColor(0, 0, 160));
    for (int y = list.top() + 4; y < list.bottom() - 2; y += 3)
        p.drawLine(list.left() + 3, y, list.right() - 3, y);
    return pix;
}

}  // namespace

Form34::Form34(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Tlačiareň"));

    auto* hlavny = new QVBoxLayout(this);
    Label5 = new QLabel;
    QFont tucne = Label5->font();
    tucne.setBold(true);
    Label5->setFont(tucne);
    Label5->setAlignment(Qt::AlignCenter);
    hlavny->addWidget(Label5);

    auto* okraje = new QGridLayout;
    const char* popisy[] = {"Horný okraj :", "Dolný okraj :", "Ľavý okraj :", "Pravý okraj :"};
    // Pointers to the members, so the loop creates each box straight into its field; the rows
    // follow the label order top, bottom, left, right.
    QLineEdit** boxy[] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        *boxy[i] = new QLineEdit;
        okraje->addWidget(new QLabel(QString::fromUtf8(popisy[i])), i, 0, Qt::AlignRight);
        okraje->addWidget(*boxy[i], i, 1);
    }
    okraje->addWidget(new QLabel(QStringLiteral("Orientácia strany :")), 4, 0, Qt::AlignRight);
    Image1 = new QLabel;
    Image1->setFixedSize(32, 32);
    okraje->addWidget(Image1, 4, 1, Qt::AlignLeft);
    hlavny->addLayout(okraje);

    auto* ramec = new QGroupBox(QStringLiteral(" Centrácia tlačiva Výkazu výmer \"E\" na stred strany "));
    auto* posun = new QHBoxLayout(ramec);
    posun->addWidget(new QLabel(QStringLiteral("Zadajte posun v mm :")));
    Text5 = new QLineEdit;
    Text5->setAlignment(Qt::AlignCenter);
    Text5->setFixedWidth(70);
    posun->addWidget(Text5);
    hlavny->addWidget(ramec);

    auto* spodok = new QHBoxLayout;
    spodok->addStretch();
    Command1 = new QPushButton(QStringLiteral("&Zatvoriť"));
    spodok->addWidget(Command1);
    hlavny->addLayout(spodok);

    StatusBar1 = new StavovyRiadok(ctx.datum());
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CapsLock"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NumLock"));
    hlavny->addWidget(StatusBar1);

    for (QLineEdit* t : {Text1, Text2, Text3, Text4})
        udalosti::GotFocus(t, [this] { Command1->setFocus(); });
    udalosti::LostFocus(Text5, [this] {
        Text5_LostFocus();
        return true;
    });
    connect(Command1, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));
    nastav_navrat(Command1);
}

void Form34::Form_Load() {
    // The stored value is in twelfths of a millimetre and is rounded half up to whole millimetres:
    // 30 gives floor(2.5 + 0.5) = 3, and -30 gives floor(-2.5 + 0.5) = -2.
    Text5->setText(QString::number(static_cast<int>(std::floor(ctx.nastavenia.nast_posun_e / 12.0 + 0.5))));
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
    vycentruj();
}

void Form34::Form_Activate() {
    const std::shared_ptr<Tlaciaren> t = ctx.tlac.aktualna_tlaciaren();
    // Empty when there is no current printer.
    Label5->setText(t ? t->nazov() : QString());
    QLineEdit* boxy[] = {Text1, Text2, Text3, Text4};
    // Side numbers 1 to 4 go to Text1 to Text4 in turn.
    for (int16_t strana = 1; strana <= 4; ++strana)
        boxy[strana - 1]->setText(QString::number(zisti_okraj_tlaciarne(ctx, strana)) + QStringLiteral("  pixelov "));

    switch (ctx.tlac.nastavenie.orientacia) {
    case 1:
        Image1->setPixmap(obrazok_strany(false));
        Image1->setToolTip(QStringLiteral("Stránka je orientovaná na výšku"));
        break;
    case 2:
        Image1->setPixmap(obrazok_strany(true));
        Image1->setToolTip(QStringLiteral("Stránka je orientovaná na šírku"));
        break;
    // Any orientation other than 1 or 2 keeps the previous picture and reports the failure.
    default:
        ctx.spravy().msgbox(QStringLiteral("Nepodarilo sa zistiť nastavenie orientácie stránky !"), Ikona::Kriticka,
                            kTitulokProgramu);
        Command1->setFocus();
        return;
    }
    Command1->setFocus();
}

void Form34::Text5_LostFocus() {
    // Millimetres to twelfths, rounded down; kept inside the setting's range.
    const double dvanastiny = std::floor(rt::Val(Text5->text()) * 12.0);
    const auto posun = static_cast<int16_t>(std::clamp(dvanastiny, double(std::numeric_limits<int16_t>::min()),
                                                       double(std::numeric_limits<int16_t>::max())));
    // The box shows whole millimetres by integer division, which truncates toward zero: typing 2.7
    // gives floor(32.4) = 32, so 32 is stored and 2 is shown; typing -1.5 stores -18 and shows -1.
    Text5->setText(QString::number(posun / 12));
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("PosunE"), QStringLiteral("Posun"), QString::number(posun));
}

void Form34::Command1_Click() {
    // A shift typed just before closing is stored by the focus leaving its box.
    if (Text5->hasFocus()) Command1->setFocus();
    Hide();
    Unload();
}
