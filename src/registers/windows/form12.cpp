/*
 * Hosts five geodetic calculators, one behind each button of the Výpočty frame. Each button hides
 * all five calculator frames, shows its own at the shared position kRamecVlavo/kRamecHore and
 * resizes the window to fit it. The formulas live in vypocty: the handlers here read the checked
 * options and input boxes, pass them in, and write the returned texts back. The 2011 parcel
 * calculator keeps the coefficients of the last clicked scale in ciselna_ and neciselna_; its
 * frame's button sets both before either calculation can run. Enter moves between boxes, and
 * result boxes are read-only and pass the focus on.
 */
#include "registers/windows/form12.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

const QString kSprava = QStringLiteral("Správa");
// Where every calculator's frame stands.
constexpr int kRamecVlavo = 3120;
constexpr int kRamecHore = 120;

using okno::tw;

// Selects an option as a click does: its handler runs also when it was
// selected already.
void vyber(QRadioButton* o, const std::function<void()>& klik) {
    // Checking an option that is already checked changes nothing, so in that case the handler is
    // called directly to get the effect of a click.
    const bool uz = o->isChecked();
    o->setChecked(true);
    if (uz) klik();
}

using okno::fokus;

using okno::je_enter;

// Enter in an input box moves the focus on.
void enter_na(QWidget* w, QWidget* ciel) {
    // Only Enter is consumed; every other key reaches the box as usual.
    udalosti::KeyPress(w, [ciel](QKeyEvent* e) {
        if (!je_enter(e)) return false;
        fokus(ciel);
        return true;
    });
}

// A result box never keeps the focus.
void vysledok_odovzda(QLineEdit* t, QWidget* ciel) {
    t->setReadOnly(true);
    // Focus arriving here, by Tab or by a click, goes straight on to ciel, so moving through the
    // window skips the box.
    udalosti::GotFocus(t, [ciel] { fokus(ciel); });
}

QGroupBox* ramec(QWidget* r, const QString& nazov, QRect g) {
    auto* f = new QGroupBox(nazov, r);
    f->setGeometry(g);
    return f;
}

QRadioButton* volba(QWidget* r, const QString& s, const QString& tip, QRect g) {
    auto* o = new QRadioButton(s, r);
    o->setToolTip(tip);
    o->setGeometry(g);
    return o;
}

QPushButton* tlacidlo(QWidget* r, const QString& s, const QString& tip, QRect g) {
    auto* b = new QPushButton(s, r);
    b->setToolTip(tip);
    b->setGeometry(g);
    return b;
}

QLineEdit* pole(QWidget* r, const QString& tip, QRect g) {
    auto* t = new QLineEdit(r);
    t->setToolTip(tip);
    t->setGeometry(g);
    return t;
}

QLabel* popis(QWidget* r, const QString& s, QRect g) {
    auto* l = new QLabel(s, r);
    l->setGeometry(g);
    // Labels wrap, because some of them hold whole sentences.
    l->setWordWrap(true);
    return l;
}

}  // namespace

Form12::Form12(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Geodetické výpočty"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
}

void Form12::vytvor_ovladacie_prvky() {
    // Left column.
    Frame1 = ramec(this, QStringLiteral(" Výpočty "), tw(120, 120, 2895, 5175));
    Command1 = tlacidlo(Frame1, QStringLiteral("Plošná zrážka"), QStringLiteral(" Výpočet plošnej zrážky mapového listu "),
                        tw(120, 360, 2655, 720));
    Command2 = tlacidlo(Frame1, QStringLiteral("Prevod siahy-m2"), QStringLiteral(" Prevod výmery zo siah na m2 "),
                        tw(120, 1320, 2655, 720));
    Command3 = tlacidlo(Frame1, QStringLiteral("Povolená odchýlka"),
                        QStringLiteral(" Výpočet povolenej odchýlky medzi 2 výpočtami plôch "), tw(120, 2280, 2655, 720));
    Command6 = tlacidlo(Frame1, QStringLiteral("Povolená odchýlka 2011"), QStringLiteral("Povolené odchýlky od 1.4.2011 "),
                        tw(120, 3240, 2655, 720));
    Command9 = tlacidlo(Frame1, QStringLiteral("Kritériá presnosti bodu 2011"),
                        QStringLiteral("Kritériá presnosti na posúdenie identity bodu od 1.4.2011"), tw(120, 4200, 2655, 720));
    Command4 = tlacidlo(this, QStringLiteral("Návrat"), QStringLiteral(" Návrat do hlavného okna programu "),
                        tw(120, 5520, 2895, 720));
    Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    // Calculator 1.
    Frame9 = ramec(this, QStringLiteral(" Krajná odchýlka určenia výmery  "), tw(0, 0, 6255, 6135));
    Frame10 = ramec(Frame9, QStringLiteral(" Typ mapy "), tw(120, 300, 2895, 1095));
    Option6 = volba(Frame10, QStringLiteral("Vektorová"), QStringLiteral(" Vektorová katastrálna mapa "),
                    tw(120, 300, 2400, 300));
    Option5 = volba(Frame10, QStringLiteral("Klasická"), QStringLiteral(" Klasická katastrálna mapa "),
                    tw(120, 660, 2400, 300));
    Frame11 = ramec(Frame9, QStringLiteral(" Mierka mapy "), tw(3180, 300, 2895, 2055));
    const char* const mierky1[] = {"1 : 1000", "1 : 1250  1 : 1440", "1 : 2000", "1 : 2500  1 : 2880", "1 : 5000"};
    const char* const tipy1[] = {"Mierka mapy 1:1000", "Mierka mapy 1:1250-1:1440", "Mierka mapy 1:2000",
                                 "Mierka mapy 1:2500-1:2880", "Mierka mapy 1:5000"};
    // Scales stand one under another, 330 twips apart.
    for (int i = 0; i < 5; ++i)
        Mierka1[i] = volba(Frame11, QString::fromUtf8(mierky1[i]), QString::fromUtf8(tipy1[i]),
                           tw(120, 300 + 330 * i, 2600, 300));
    Frame12 = ramec(Frame9, QStringLiteral(" Typ výpočtu "), tw(120, 1500, 2895, 855));
    Option12 = volba(Frame12, QStringLiteral("Os, O"), QStringLiteral(" Typ výpočtu -Orig.súradnice - Orig. miery"),
                     tw(120, 300, 1300, 300));
    Option13 = volba(Frame12, QStringLiteral("Gs, G, P"),
                     QStringLiteral("Typ výpočtu -Grafické súradnice-Grafické miery-Planimetricky"), tw(1440, 300, 1300, 300));
    Frame13 = ramec(Frame9, QStringLiteral(" Kód kvality "), tw(120, 2460, 5955, 735));
    const char* const kody[] = {"   1 ", "   2", "   3", "   4"};
    // The four quality codes sit in one row, 1440 twips apart; the tooltip numbers them from 1.
    for (int i = 0; i < 4; ++i)
        Kvalita[i] = volba(Frame13, QString::fromUtf8(kody[i]), QStringLiteral("Kód kvality ") + QString::number(i + 1),
                           tw(240 + 1440 * i, 300, 1200, 300));
    popis(Frame9, QStringLiteral("Zadajte výmeru : (m2)"), tw(120, 3420, 2400, 285));
    Text28 = pole(Frame9, QStringLiteral(" Zadajte výmeru v m2 pre výpočet odchýlky "), tw(2640, 3360, 1500, 345));
    Command21 = tlacidlo(Frame9, QStringLiteral("Vypočítať povolenú odchýlku "),
                         QStringLiteral("Spustiť výpočet povolenej odchýlky"), tw(120, 3900, 5955, 450));
    popis(Frame9, QStringLiteral("Povolená odchýlka medzi dvomi výpočtami plôch :"), tw(120, 4440, 3960, 500));
    Text29 = pole(Frame9, QStringLiteral(" Vypočítaná odchýlka "), tw(4200, 4500, 1875, 345));
    popis(Frame9,
          QStringLiteral("Vzorce podľa vyhlášky ÚGKK č. 79/1996  § 110 pre klasické mapy a usmern. ÚGKK č. KO-1163/2004 "
                         "pre vektorové mapy."),
          tw(120, 5040, 5955, 900));

    // Calculator 2.
    Frame3 = ramec(this, QStringLiteral(" Krajná odchýlka určenia výmery parcely 2011"), tw(0, 0, 6735, 6135));
    popis(Frame3, QStringLiteral("u_mp = a × √P − b"), tw(240, 300, 3000, 285));
    popis(Frame3, QStringLiteral("Odchýlky podľa vyhlášky 461/2009, novela 74/2011"), tw(240, 600, 6200, 285));
    auto* frame4 = ramec(Frame3, QStringLiteral("VKM číselná"), tw(120, 960, 3195, 5055));
    const char* const ciselne[] = {"1:1000", "1:1250", "1:2000", "1:2500", "1:5000"};
    for (int i = 0; i < vypocty::kMierokCiselna; ++i)
        Ciselna[i] = volba(frame4, QString::fromUtf8(ciselne[i]), QString(), tw(240, 300 + 300 * i, 2600, 285));
    popis(frame4, QStringLiteral("Zadajte výmeru :"), tw(240, 3000, 2600, 285));
    Text7 = pole(frame4, QStringLiteral("Zadajte výmeru parcely"), tw(240, 3300, 1800, 345));
    Command7 = tlacidlo(frame4, QStringLiteral("Vypočítať"), QStringLiteral("Spustiť výpočet povolenej odchýlky"),
                        tw(240, 3780, 2700, 420));
    Text8 = pole(frame4, QStringLiteral("Povolená odchýlka"), tw(240, 4380, 1800, 345));
    auto* frame5 = ramec(Frame3, QStringLiteral("VKM nečíselná"), tw(3420, 960, 3195, 5055));
    const char* const neciselne[] = {"1 : 1000", "1 : 1250", "1 : 1440", "1 : 2000", "1 : 2500",
                                     "1 : 2880", "1 : 3600", "1 : 5000", "1 : 7200"};
    // Nine scales in two columns of five. i / 5 picks the column and i % 5 the row, so i = 7 ("1 :
    // 5000") lands in the second column, third row.
    for (int i = 0; i < vypocty::kMierokNeciselna; ++i)
        Neciselna[i] = volba(frame5, QString::fromUtf8(neciselne[i]), QString(),
                             tw(240 + (i / 5) * 1440, 300 + 300 * (i % 5), 1400, 285));
    popis(frame5, QStringLiteral("Zadajte výmeru :"), tw(240, 3000, 2600, 285));
    Text9 = pole(frame5, QStringLiteral("Zadajte výmeru parcely"), tw(240, 3300, 1800, 345));
    Command8 = tlacidlo(frame5, QStringLiteral("Vypočítať"), QStringLiteral("Spustiť výpočet povolenej odchýlky"),
                        tw(240, 3780, 2700, 420));
    Text10 = pole(frame5, QStringLiteral("Povolená odchýlka"), tw(240, 4380, 1800, 345));

    // Calculator 3: the sheet drawn as two rectangles with the boxes on their edges.
    Frame2 = ramec(this, QStringLiteral(" Plošná zrážka pre mierku 1:2880 "), tw(0, 0, 6495, 4815));
    auto* sj = new QFrame(Frame2);
    sj->setFrameShape(QFrame::Box);
    sj->setGeometry(tw(240, 600, 2880, 1800));
    popis(Frame2, QStringLiteral("Zrážka v smere Sever-Juh"), tw(240, 300, 2880, 285));
    QFont drobne = font();
    drobne.setPointSizeF(8.25);
    popis(Frame2, QStringLiteral("Rozmer mapového listu 1517.19m"), tw(240, 2460, 3060, 285))->setFont(drobne);
    auto* vz = new QFrame(Frame2);
    vz->setFrameShape(QFrame::Box);
    vz->setGeometry(tw(3360, 600, 2880, 1800));
    popis(Frame2, QStringLiteral("Zrážka v smere Východ-Západ"), tw(3360, 300, 2880, 285));
    popis(Frame2, QStringLiteral("Rozmer mapového listu 1896.48m"), tw(3360, 2460, 3060, 285))->setFont(drobne);
    // North-south: western edge, middle, eastern edge; east-west: northern
    // edge, middle, southern edge.
    const QRect miesta[6] = {tw(300, 1320, 900, 345),  tw(1230, 1320, 900, 345), tw(2160, 1320, 900, 345),
                             tw(4350, 660, 900, 345),  tw(4350, 1320, 900, 345), tw(4350, 1980, 900, 345)};
    // Indices 0 to 2 are the north-south boxes and 3 to 5 the east-west boxes, the order in which
    // Command5_Click hands them to plosna_zrazka.
    for (int i = 0; i < 6; ++i) Zrazka[i] = pole(Frame2, QString(), miesta[i]);
    Option18 = volba(Frame2, QStringLiteral("Zadané rozmery mapového listu v metroch"),
                     QStringLiteral(" Zvoľte pri zadaní údajov priamo nameraných hodnôt v metroch "),
                     tw(240, 2880, 6000, 285));
    Option19 = volba(Frame2, QStringLiteral("Zadaná zrážka mapového listu v percentách"),
                     QStringLiteral(" Zvoľte pri zadaní zrážky mapového listu v percentách "), tw(240, 3180, 6000, 285));
    Command5 = tlacidlo(Frame2, QStringLiteral(" Vypočítaj plošnú zrážku "),
                        QStringLiteral(" Spustenie výpočtu plošnej zrážky"), tw(240, 3660, 3000, 480));
    Text11 = pole(Frame2, QStringLiteral(" Hodnota vypočítanej plošnej zrážky "), tw(3480, 3720, 1500, 345));
    popis(Frame2, QStringLiteral("%"), tw(5040, 3750, 300, 285));

    // Calculator 4.
    Frame8 = ramec(this, QStringLiteral(" Prevod siahy - m2 "), tw(0, 0, 6015, 4455));
    Text25 = pole(Frame8, QStringLiteral(" Zadajte výmeru v kat.jutrách "), tw(480, 600, 1500, 345));
    popis(Frame8, QStringLiteral("k.j."), tw(2040, 630, 600, 285));
    Text26 = pole(Frame8, QStringLiteral(" Zadajte výmeru v siahach "), tw(3000, 600, 1500, 345));
    popis(Frame8, QStringLiteral("š.s."), tw(4560, 630, 600, 285));
    popis(Frame8, QStringLiteral("(( k.j. * 1600) + š.s. ) * 3.59663639"), tw(480, 1200, 5000, 285));
    Command20 = tlacidlo(Frame8, QStringLiteral("Vypočítaj"), QStringLiteral(" Spustenie výpočtu prevodu výmery na m2 "),
                         tw(480, 1800, 2400, 480));
    Text27 = pole(Frame8, QStringLiteral(" Výsledná výmera v m2 "), tw(3000, 1860, 2400, 345));

    // Calculator 5.
    Frame6 = ramec(this, QStringLiteral("Kritériá presnosti na posúdenie identity bodu"), tw(0, 0, 6735, 7455));
    auto* frame7 = ramec(Frame6, QStringLiteral(" Kód kvality : 1 "), tw(120, 300, 6495, 615));
    popis(frame7, QStringLiteral("U_xy = 0.08 m"), tw(240, 270, 3000, 285));
    auto* frame14 = ramec(Frame6, QStringLiteral(" Kód kvality 3 - 4 "), tw(120, 1020, 6495, 2715));
    Option30 = volba(frame14, QStringLiteral("Trieda presnosti 3 ( Uxy = 0.14 m )"), QString(), tw(240, 300, 6000, 285));
    Option31 = volba(frame14, QStringLiteral("Trieda presnosti 4 ( Uxy = 0.26 m )"), QString(), tw(240, 600, 6000, 285));
    popis(frame14, QStringLiteral("Zadajte dĺžku spojnice vypočítanú zo súradníc :"), tw(240, 1020, 4860, 285));
    Text12 = pole(frame14, QStringLiteral(" Zadajte dĺžku úsečky v metroch vypočítanú zo súradníc "), tw(5100, 990, 1260, 345));
    popis(frame14, QStringLiteral("Zadajte dĺžku spojnice určenú z priameho merania :"), tw(240, 1440, 4860, 285));
    Text13 = pole(frame14, QStringLiteral("Zadajte dĺžku úsečky z priameho merania v metroch"), tw(5100, 1410, 1260, 345));
    Command10 = tlacidlo(frame14, QStringLiteral("Vypočítať kritérium presnosti   :"), QStringLiteral(" Spustiť výpočet "),
                         tw(240, 1980, 3000, 420));
    Text15 = pole(frame14, QStringLiteral(" Maximálne povolená hodnota "), tw(3360, 2010, 1400, 345));
    Text14 = pole(frame14,
                  QStringLiteral(" Vypočítaná hodnota ( musí byť menšia alebo rovná ako maximálna povolená ) "),
                  tw(4900, 2010, 1400, 345));
    auto* frame15 = ramec(Frame6, QStringLiteral(" Kód kvality 5 "), tw(120, 3840, 6495, 3495));
    const char* const mierky5[] = {"  1 : 1000 ", "  1 : 2000", "  1 : 5000", "  1 : 1250", "  1 : 1440",
                                   "  1 : 2500 ", "  1 : 2880 "};
    // Four scales per row: i = 5 goes to x = 240 + 1560 = 1800 twips on the second row. The index
    // follows the mierky5 order, not the size of the scale.
    for (int i = 0; i < 7; ++i)
        Mierka5[i] = volba(frame15, QString::fromUtf8(mierky5[i]), QString(),
                           tw(240 + (i % 4) * 1560, 300 + (i / 4) * 330, 1500, 285));
    popis(frame15, QStringLiteral("Zadajte dĺžku spojnice určenú z hodnôt z mapy :"), tw(240, 1140, 4860, 285));
    Text16 = pole(frame15, QStringLiteral(" Zadajte dĺžku úsečky v metroch určenú z hhodnôt odmeraných na mape  "),
                  tw(5100, 1110, 1260, 345));
    popis(frame15, QStringLiteral("Zadajte dĺžku spojnice určenú z priameho merania :"), tw(240, 1560, 4860, 285));
    Text17 = pole(frame15, QStringLiteral(" Zadajte dĺžku spojnice v metroch určenú z priameho merania "),
                  tw(5100, 1530, 1260, 345));
    Command11 = tlacidlo(frame15, QStringLiteral("Vypočítať kritérium presnosti :"), QStringLiteral(" Spustiť výpočet "),
                         tw(240, 2100, 3000, 420));
    Text18 = pole(frame15, QStringLiteral(" Maximálne povolená hodnota "), tw(3360, 2130, 1400, 345));
    Text19 = pole(frame15,
                  QStringLiteral(" Vypočítaná hodnota ( musí byť menšia alebo rovná ako maximálna povolená ) "),
                  tw(4900, 2130, 1400, 345));

    // Options of each group exclude one another within their group only.
    auto skupina = [this](std::initializer_list<QRadioButton*> o) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* b : o) g->addButton(b);
    };
    skupina({Option5, Option6});
    skupina({Mierka1[0], Mierka1[1], Mierka1[2], Mierka1[3], Mierka1[4]});
    skupina({Option12, Option13});
    skupina({Kvalita[0], Kvalita[1], Kvalita[2], Kvalita[3]});
    skupina({Ciselna[0], Ciselna[1], Ciselna[2], Ciselna[3], Ciselna[4]});
    auto* gn = new QButtonGroup(this);
    // The nine non-numeric scales and the seven code-5 scales are added straight from their
    // arrays.
    for (QRadioButton* b : Neciselna) gn->addButton(b);
    skupina({Option18, Option19});
    skupina({Option30, Option31});
    auto* g5 = new QButtonGroup(this);
    for (QRadioButton* b : Mierka5) g5->addButton(b);

    // Initial choices.
    Mierka1[3]->setChecked(true);
    Option12->setChecked(true);
    Kvalita[1]->setChecked(true);
    Option30->setChecked(true);
    Mierka5[6]->setChecked(true);

    // The bar's geometry is set in Form_Load and ukaz_ramec, where the window's final height is
    // known.
    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QString(), QString(), true);
    // Window size while no calculator is shown.
    setFixedSize(twips_na_pixely(11550), twips_na_pixely(8010));

    // Frame buttons.
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command9, [this] { Command9_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });

    // Calculator 1.
    udalosti::Click(Option5, [this] { typ_mapy(false); });
    // The classical/vector choice decides which of the calculation-type and quality-code frames
    // can be used.
    udalosti::Click(Option6, [this] { typ_mapy(true); });
    for (QRadioButton* o : Mierka1) udalosti::Click(o, [this] { fokus(Text28); });
    for (QRadioButton* o : {Option12, Option13}) udalosti::Click(o, [this] { fokus(Text28); });
    // Quality code 1 shows its notice before moving the focus on.
    udalosti::Click(Kvalita[0], [this] {
        sprava(vypocty::sprava_kod_kvality_1(), Ikona::Informacia);
        fokus(Text28);
    });
    for (int i = 1; i < 4; ++i) udalosti::Click(Kvalita[i], [this] { fokus(Text28); });
    udalosti::LostFocus(Text28, [this] {
        // Keeps the area positive: "-250" becomes "250", and anything that reads as 0 empties the
        // box.
        const double v = std::fabs(rt::Val(Text28->text()));
        Text28->setText(v == 0 ? QString() : rt::CStr(v));
        return true;
    });
    udalosti::Click(Command21, [this] { Command21_Click(); });

    // Calculator 2.
    for (int i = 0; i < vypocty::kMierokCiselna; ++i)
        udalosti::Click(Ciselna[i], [this, i] { ciselna_ = vypocty::koeficienty_ciselnej(i); });
    for (int i = 0; i < vypocty::kMierokNeciselna; ++i)
        udalosti::Click(Neciselna[i], [this, i] { neciselna_ = vypocty::koeficienty_neciselnej(i); });
    for (QLineEdit* t : {Text7, Text9})
        udalosti::LostFocus(t, [t] {
            // Rewrites the box as the number Val reads from it, so the box shows what the
            // calculation will use.
            t->setText(rt::CStr(rt::Val(t->text())));
            return true;
        });
    udalosti::Click(Command7, [this] { Command7_Click(); });
    udalosti::Click(Command8, [this] { Command8_Click(); });

    // Calculator 3.
    udalosti::Click(Option18, [this] { tipy_zrazky(true); });
    udalosti::Click(Option19, [this] { tipy_zrazky(false); });
    udalosti::Click(Command5, [this] { Command5_Click(); });

    // Calculator 4.
    udalosti::Click(Command20, [this] { Command20_Click(); });
    for (QLineEdit* t : {Text25, Text26, Text28}) udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);

    // Calculator 5.
    udalosti::Click(Command10, [this] { Command10_Click(); });
    udalosti::Click(Command11, [this] { Command11_Click(); });

    // Enter moves on; result boxes pass the focus.
    enter_na(Text12, Text13);
    enter_na(Text13, Command10);
    enter_na(Text16, Text17);
    enter_na(Text17, Command11);
    enter_na(Text25, Text26);
    enter_na(Text26, Command20);
    enter_na(Text28, Command21);
    enter_na(Text7, Command7);
    enter_na(Text9, Command8);
    // Result boxes pass the focus back to their input box or button.
    vysledok_odovzda(Text8, Text7);
    vysledok_odovzda(Text10, Text9);
    vysledok_odovzda(Text14, Command10);
    vysledok_odovzda(Text15, Command10);
    vysledok_odovzda(Text18, Command11);
    vysledok_odovzda(Text19, Command11);
    vysledok_odovzda(Text27, Command20);
    vysledok_odovzda(Text29, Command21);
}

void Form12::Form_Load() {
    // The window has its fixed size from the constructor here, so the bar can be laid along its
    // bottom edge.
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));
    // All calculators start hidden; only the button column shows until one is chosen.
    Start_frame();
    vycentruj();
}

// Every message of this window carries the same title.
void Form12::sprava(const QString& text, Ikona ikona) { ctx.spravy().msgbox(text, ikona, kSprava); }

void Form12::Start_frame() {
    // Hides every frame and moves it back to the shared position, so only the frame shown next is
    // visible.
    for (QGroupBox* f : {Frame2, Frame8, Frame9, Frame3, Frame6}) {
        f->hide();
        f->move(twips_na_pixely(kRamecVlavo), twips_na_pixely(kRamecHore));
    }
}

void Form12::ukaz_ramec(QGroupBox* ramec, int vyska) {
    Start_frame();
    ramec->show();
    // Width is the frame's width plus the left offset plus a 160-twip margin; the height in twips
    // is given per frame.
    const int sirka = ramec->width() + twips_na_pixely(kRamecVlavo) + twips_na_pixely(160);
    setFixedSize(sirka, twips_na_pixely(vyska));
    // Placed again because the height has just changed.
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));
}

void Form12::Command1_Click() {
    ukaz_ramec(Frame2, 7215);
    // Opens with the metres option selected and its tooltips applied.
    vyber(Option18, [this] { tipy_zrazky(true); });
}

void Form12::Command2_Click() {
    ukaz_ramec(Frame8, 7215);
    // Focus goes straight to the jutro box.
    fokus(Text25);
}

void Form12::Command3_Click() {
    ukaz_ramec(Frame9, 7215);
    // Opens on a classical map, which enables the calculation-type frame and disables the quality
    // codes.
    vyber(Option5, [this] { typ_mapy(false); });
}

void Form12::Command6_Click() {
    ukaz_ramec(Frame3, 7215);
    // Makes both coefficient sets match a checked option before either calculation runs: 1:1000
    // for numeric maps and index 5, "1 : 2880", for non-numeric maps.
    vyber(Ciselna[0], [this] { ciselna_ = vypocty::koeficienty_ciselnej(0); });
    vyber(Neciselna[5], [this] { neciselna_ = vypocty::koeficienty_neciselnej(5); });
}

// This frame is taller than the others, so the window is 8505 twips high.
void Form12::Command9_Click() { ukaz_ramec(Frame6, 8505); }

void Form12::Command4_Click() { Unload(); }

void Form12::typ_mapy(bool vektorova) {
    // A vector map uses quality codes and a classical map uses the calculation type; the frame not
    // in use is disabled.
    Frame12->setEnabled(!vektorova);
    Frame13->setEnabled(vektorova);
    fokus(Text28);
}

void Form12::tipy_zrazky(bool v_metroch) {
    for (int i = 0; i < 6; ++i) {
        // In percent, every box gets the percent tooltip; in metres, each box gets a metres
        // tooltip.
        if (!v_metroch)
            Zrazka[i]->setToolTip(QStringLiteral(" Zadajte zrážku príslušnej časti mapového listu v percentách "));
        else if (i == 0)
            Zrazka[i]->setToolTip(QStringLiteral(" Zadajte priamo meraný rozmer mapového listu v metroch "));
        else
            Zrazka[i]->setToolTip(QStringLiteral(" Zadajte priamo meraný rozmer mapového listu v metroch  "));
    }
}

void Form12::Command21_Click() { Povolena_odchylka(); }

void Form12::Povolena_odchylka() {
    vypocty::VstupOdchylky v;
    v.vektorova = Option6->isChecked();
    // The checked scale's index, 0 to 4 in mierky1 order, is passed on; if none is checked,
    // v.mierka keeps the value it was created with.
    for (int i = 0; i < 5; ++i)
        if (Mierka1[i]->isChecked()) v.mierka = i;
    v.graficky = Option13->isChecked();
    // Quality codes are passed as 1 to 4, one above the option index.
    for (int i = 0; i < 4; ++i)
        if (Kvalita[i]->isChecked()) v.kod_kvality = i + 1;
    // An empty box gives an area of 0; when povolena_odchylka then returns no value, the user is
    // asked for the area.
    v.vymera = Text28->text().trimmed().isEmpty() ? 0 : rt::Val(Text28->text());
    const std::optional<int> n = vypocty::povolena_odchylka(v);
    if (!n) {
        sprava(QStringLiteral("Zadajte prosím výmeru."), Ikona::Vykricnik);
        fokus(Text28);
        // The old result is cleared so that it cannot be taken for the new input.
        Text29->clear();
        return;
    }
    // For a vector map with quality code 1, the same notice as that option's click accompanies the
    // result.
    if (v.vektorova && v.kod_kvality == 1) sprava(vypocty::sprava_kod_kvality_1(), Ikona::Informacia);
    // The whole-number deviation is also kept in ctx.program.vp_povolena_odchylka, cast to 16
    // bits.
    ctx.program.vp_povolena_odchylka = static_cast<int16_t>(*n);
    Text29->setText(vypocty::text_odchylky(*n));
    fokus(Command21);
}

void Form12::Command7_Click() {
    // Uses the coefficients of the numeric scale clicked last, or the ones set by Command6_Click.
    const auto u = vypocty::odchylka_2011(ciselna_, rt::Val(Text7->text()));
    // When no value comes back, the user is asked for the area and the previous result stays in
    // Text8.
    if (!u) {
        sprava(QStringLiteral("Zadajte výmeru parcely."), Ikona::Informacia);
        fokus(Text7);
        return;
    }
    Text8->setText(*u);
}

void Form12::Command8_Click() {
    // The same calculation with the non-numeric coefficients; on failure the previous result stays
    // in Text10.
    const auto u = vypocty::odchylka_2011(neciselna_, rt::Val(Text9->text()));
    if (!u) {
        sprava(QStringLiteral("Zadajte výmeru parcely."), Ikona::Informacia);
        fokus(Text9);
        return;
    }
    Text10->setText(*u);
}

void Form12::Command5_Click() {
    // Box order: the north-south edges first, then the east-west edges.
    std::array<QString, 6> polia;
    for (int i = 0; i < 6; ++i) polia[i] = Zrazka[i]->text();
    const bool v_metroch = Option18->isChecked();
    const auto z = vypocty::plosna_zrazka(polia, v_metroch);
    // On failure nothing is written back, so the entered values stay for correction.
    if (!z) {
        sprava(QStringLiteral("Chýbajúce údaje - výpočet predčasne ukončený."), Ikona::Kriticka);
        return;
    }
    // Each box receives the value plosna_zrazka returns for it.
    for (int i = 0; i < 6; ++i) Zrazka[i]->setText(z->polia[i]);
    // The boxes now hold percent: a second press computes the same again.
    if (v_metroch) Option19->setChecked(true);
    Text11->setText(z->vysledok);
}

void Form12::Command20_Click() {
    // The two boxes are read as jutro and square-fathom counts; the frame's label shows the
    // formula.
    Text27->setText(vypocty::siahy_na_m2(rt::Val(Text25->text()), rt::Val(Text26->text())));
    fokus(Text25);
}

void Form12::Command10_Click() {
    // Option31 selects accuracy class 4; otherwise class 3 is used.
    const auto k = vypocty::kriterium_kod_3_4(rt::Val(Text12->text()), rt::Val(Text13->text()), Option31->isChecked());
    Text14->setText(k.vypocitana);
    Text15->setText(k.maximum);
    // Both values are shown even when the limit is exceeded; the message only adds a warning.
    if (k.prekrocene) sprava(QStringLiteral("Prekročená maximálna povolená hodnota !"), Ikona::Kriticka);
}

void Form12::Command11_Click() {
    // With no scale checked, the last one, 1:2880, is used.
    int mierka = 6;
    for (int i = 0; i < 7; ++i)
        if (Mierka5[i]->isChecked()) mierka = i;
    const auto k = vypocty::kriterium_kod_5(rt::Val(Text16->text()), rt::Val(Text17->text()), mierka);
    Text19->setText(k.vypocitana);
    Text18->setText(k.maximum);
    if (k.prekrocene) sprava(QStringLiteral("Prekročená maximálna povolená hodnota !"), Ikona::Kriticka);
}

void Form12::Form_QueryUnload(bool&, int) {
    // Shows the main window again as this window unloads.
    if (Form01* f = forms.find<Form01>()) f->Show();
}
