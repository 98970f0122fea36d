/*
 * Runs the input window for the ZPMZ description field: the territory, who surveyed and who
 * verified with their dates, the author blocks, the instrument, the protocol item, map sheets,
 * point counts and assigned numbers. The constructor lays out the controls and wires their events,
 * then nastav_pravidla_poli registers each field's length, focus-order and storage rules with
 * SpravaniePoli. Data moves between the controls and the statement ctx.vykaz only through
 * gp::PoliaZpmz: polia() gathers the controls into one, zobraz() writes one back, nacitaj_tabulku
 * loads from the statement and uloz_tabulku_ZPMZ stores into it. Storing runs on each released
 * key, before the text pages, the boundary-marking window or the preview open, and on closing.
 * Names, the instrument and the author lines are also written to the settings section kSekcia, and
 * Form_Activate reads them back when the matching settings switches equal 1.
 */
#include "gp_zpmz/windows/form21.h"

#include "document/gp_items.h"
#include "gp_zpmz/calendar_date.h"
#include "gp_zpmz/windows/form30.h"
#include "gp_zpmz/windows/form39.h"
#include "gp_zpmz/windows/name_list_fields.h"
#include "registers/profile_files.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "shell/windows/form01.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// Settings section holding Zameral, Overil, Prístroj and Vyhotovitel_1 to Vyhotovitel_3; the field
// rules and list callbacks write these keys and Form_Activate reads them back.
const QString kSekcia = QStringLiteral("Tabulka_ZPMZ");

using okno::tw;

using okno::fokus;

using okno::je_enter;

}  // namespace

Form21::Form21(AppContext& c, FormRegistry& f) : Form(c, f) {
    // With CustomizeWindowHint set, Qt shows only the hints listed here, so the window gets a
    // title, system menu and close button but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Popisové pole ZPMZ vstup údajov"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    vytvor_ovladacie_prvky();
    // Must run after vytvor_ovladacie_prvky, because every rule row points at controls and at
    // Panel5 created there.
    nastav_pravidla_poli();
}

void Form21::vytvor_ovladacie_prvky() {
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    // Creates frame i and keeps it in Frame; frames 0 to 13 are made here, and frame 0's style
    // sheet is later copied to the assignment box, which is not kept in Frame.
    auto ram = [this](int i, const QString& titul, QRect g) {
        Frame[i] = new QGroupBox(titul, this);
        Frame[i]->setGeometry(g);
        // Frame captions in dark blue, bold; the controls inside keep their own font.
        Frame[i]->setStyleSheet(QStringLiteral("QGroupBox { font: bold 9.75pt \"Tahoma\"; } QGroupBox::title { color: #000080; }"));
        return Frame[i];
    };
    auto text = [f9](QWidget* r, const QString& tip, QRect g, bool stred = true) {
        auto* t = new QLineEdit(r);
        t->setFont(f9);
        t->setToolTip(tip);
        t->setGeometry(g);
        if (stred) t->setAlignment(Qt::AlignCenter);
        return t;
    };
    auto popis = [f9](QWidget* r, const QString& s, QRect g) {
        auto* l = new QLabel(s, r);
        l->setFont(f9);
        l->setGeometry(g);
        return l;
    };
    auto tlacidlo = [](QWidget* r, const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, r);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };
    auto zoznam = [f9](QWidget* r, QRect g) {
        auto* c = new QComboBox(r);
        c->setFont(f9);
        c->setEditable(true);
        // NoInsert keeps Enter from adding typed text to the list, so items come only from code
        // such as meno_navrch, Form_Activate and Combo3's focus handler.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(g);
        // A name chosen or filled in shows from its beginning.
        QObject::connect(c, &QComboBox::currentIndexChanged, c,
                udalosti::chranene(c, [c] { c->lineEdit()->setCursorPosition(0); }));
        return c;
    };

    Command9 = tlacidlo(this, QStringLiteral("&Prevziať údaje z tabuľky GP"),
                        QStringLiteral("Prevziať všetky totožné údaje z tabuľky GP"), tw(120, 240, 3015, 375));

    // Left column: the territory, where it lies, how the boundaries are marked.
    auto* f = ram(0, QStringLiteral(" Katastrálne územie "), tw(120, 720, 3015, 2820));
    Text1 = text(f, QStringLiteral("Zadaj časť názvu alebo celý názov katastrálneho územia"), tw(120, 360, 2775, 285));
    Command1 = tlacidlo(f, QStringLiteral("&Vyhľadaj"),
                        QStringLiteral("Vyhľadanie všetkých k.ú. začínajúcich na uvedený text"), tw(120, 720, 2775, 375));
    Command1->setFont(f9);
    ProgressBar1 = new QProgressBar(f);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(tw(120, 1160, 2775, 165));
    MSFlexGrid1 = new GridView(f);
    MSFlexGrid1->setFont(f9);
    MSFlexGrid1->setGeometry(tw(120, 1360, 2775, 1335));
    f = ram(1, QStringLiteral(" Obec "), tw(120, 3600, 3015, 855));
    Text2 = text(f, QStringLiteral("Zadaj názov obce"), tw(120, 390, 2775, 285));
    f = ram(2, QStringLiteral(" Okres "), tw(120, 4450, 3015, 855));
    Text3 = text(f, QStringLiteral("Zadaj názov okresu"), tw(120, 390, 2775, 285));
    f = ram(3, QStringLiteral(" Kraj "), tw(120, 5360, 3015, 855));
    Text4 = text(f, QStringLiteral("Zadaj názov kraja"), tw(120, 390, 2775, 285));
    f = ram(4, QStringLiteral(" Nové hranice sú označené "), tw(120, 6240, 5895, 1215));
    Text12 = text(f, QStringLiteral("Zadaj čím boli stabilizované novourčené hranice"), tw(120, 330, 5655, 285), false);
    const std::pair<QString, QString> slova[] = {
        {QStringLiteral("pl&otom"), QStringLiteral("Stabilizácia hraníc oplotením")},
        {QStringLiteral("&múrmi"), QStringLiteral("Stabilizácia hraníc múrmi")},
        {QStringLiteral("&drev.kolíkmi"), QStringLiteral("Stabilizácia hraníc drevenými kolíkmi")},
        {QStringLiteral("&kov. rúrkami"), QStringLiteral("Stabilizácia hraníc kovovými rúrkami")},
        {QStringLiteral("&Inak"), QStringLiteral(" Zostavenie stabilizácie hraníc ")},
    };
    // Pointers to the members, so the loop below can assign the five buttons Command3 to Command7
    // in the same order as slova.
    QPushButton** slovne[] = {&Command3, &Command4, &Command5, &Command6, &Command7};
    QFont mensie(QStringLiteral("Tahoma"));
    mensie.setPointSizeF(7.5);
    // Lays the five buttons out in one row 1140 twips apart; the fifth (i = 4) starts at 120 + 4 ×
    // 1140 = 4680.
    for (int i = 0; i < 5; ++i) {
        *slovne[i] = tlacidlo(f, slova[i].first, slova[i].second, tw(120 + i * 1140, 720, 1095, 375));
        (*slovne[i])->setFont(mensie);
    }

    // Middle columns: who surveyed and who verified, the numbers, the author.
    f = ram(5, QStringLiteral(" Meral "), tw(3240, 240, 2775, 4215));
    MonthView1 = okno::kalendar(f, QStringLiteral("Vyber dátum zamerania"), tw(120, 300, 2535, 2760));
    popis(f, QStringLiteral("Dňa :"), tw(120, 3210, 660, 255));
    Text5 = text(f, QStringLiteral("Dátum zamerania"), tw(840, 3180, 1815, 285));
    // The arrow cursor shows that the date text is not typed; it is filled by datum_1 from the
    // calendar and guarded by len_zobrazenie below.
    Text5->setCursor(Qt::ArrowCursor);
    popis(f, QStringLiteral("Meno :"), tw(120, 3660, 660, 255));
    Combo1 = zoznam(f, tw(840, 3630, 1815, 315));
    Combo1->setToolTip(QStringLiteral("Zadajte meno a priezvisko"));
    f = ram(6, QStringLiteral(" Číslo ZPMZ "), tw(3240, 4450, 2775, 855));
    Text8 = text(f, QStringLiteral("Zadaj číslo ZPMZ"), tw(120, 390, 2535, 285));
    Text8->setMaxLength(10);
    f = ram(7, QStringLiteral(" Merané pre GP "), tw(3240, 5360, 2775, 855));
    Text13 = text(f, QStringLiteral("Zadaj číslo geometrického plánu"), tw(120, 390, 2535, 285));
    Text13->setMaxLength(20);
    f = ram(8, QStringLiteral(" Autorizačne overil "), tw(6120, 240, 2775, 4215));
    MonthView2 = okno::kalendar(f, QStringLiteral("Vyber dátum autorizačného overenia"), tw(120, 300, 2535, 2760));
    popis(f, QStringLiteral("Dňa :"), tw(120, 3210, 660, 255));
    Text6 = text(f, QStringLiteral("Dátum autorizačného overenia"), tw(840, 3180, 1815, 285));
    Text6->setCursor(Qt::ArrowCursor);
    popis(f, QStringLiteral("Meno :"), tw(120, 3660, 660, 255));
    Combo2 = zoznam(f, tw(840, 3630, 1815, 315));
    Combo2->setToolTip(QStringLiteral("Zadaj meno autorizačného overovateľa"));
    f = ram(9, QStringLiteral(" Vyhotoviteľ"), tw(6120, 4450, 2775, 3000));
    Combo3 = zoznam(f, tw(120, 330, 2535, 315));
    Combo3->setToolTip(QStringLiteral(" Zadaj názov pod ktorým budú uložené údaje vyhotoviteľa "));
    Combo3->lineEdit()->setMaxLength(20);
    Text9 = text(f, QStringLiteral("Zadaj údaje vyhotoviteľa do ZPMZ - riadok č.1"), tw(120, 780, 2535, 285));
    Text10 = text(f, QStringLiteral("Zadaj údaje vyhotoviteľa do ZPMZ - riadok č.2"), tw(120, 1140, 2535, 285));
    popis(f, QStringLiteral("IČO :"), tw(120, 1530, 660, 255));
    Text11 = text(f, QStringLiteral("Zadaj IČO vyhotoviteľa do ZPMZ"), tw(840, 1500, 1815, 285));
    Command2 = tlacidlo(f, QStringLiteral("&Uložiť"), QStringLiteral("Uložiť údaje vyhotoviteľa do zoznamu"),
                        tw(120, 2460, 1215, 375));
    Command14 = tlacidlo(f, QStringLiteral("Odstrániť"), QStringLiteral("Zrušiť označený záznam"), tw(1440, 2460, 1215, 375));

    // Right column: instrument, protocol item, map sheets, points, assignment.
    f = ram(10, QStringLiteral(" Merací  prístroj "), tw(9000, 240, 2775, 855));
    Combo4 = zoznam(f, tw(120, 390, 1575, 315));
    Combo4->setToolTip(QStringLiteral("Zadaj názov prístroja"));
    Combo4->lineEdit()->setMaxLength(20);
    Command13 = tlacidlo(f, QStringLiteral("Odstrániť"), QStringLiteral("Zrušiť označený záznam"), tw(1800, 375, 855, 345));
    f = ram(11, QStringLiteral(" Položka VP "), tw(9000, 1100, 2775, 900));
    Command16 = tlacidlo(f, QStringLiteral("----"), QStringLiteral(" Doplniť text  \"----\" "), tw(120, 390, 600, 315));
    Text7 = text(f, QStringLiteral("Zadaj číslo položky výpočtového protokolu"), tw(840, 405, 1815, 285));
    f = ram(12, QStringLiteral(" List mapy "), tw(9000, 2030, 2775, 1215));
    Text16 = text(f, QStringLiteral("Zadaj číslo listu mapy - riadok č.1"), tw(120, 360, 2535, 285));
    Text17 = text(f, QStringLiteral("Zadaj číslo listu mapy - riadok č.2"), tw(120, 780, 2535, 285));
    f = ram(13, QStringLiteral(" Počet nových bodov "), tw(9000, 3250, 2775, 855));
    popis(f, QStringLiteral("PBPP :"), tw(120, 420, 600, 255));
    Text14 = text(f, QStringLiteral("Zadajte počet nových bodov PBPP"), tw(720, 390, 600, 285));
    Text14->setMaxLength(4);
    popis(f, QStringLiteral("Podr. :"), tw(1380, 420, 600, 255));
    Text15 = text(f, QStringLiteral("Zadajte počet nových podrobných bodov"), tw(1980, 390, 675, 285));
    Text15->setMaxLength(5);
    auto* pridelenie = new QGroupBox(QStringLiteral(" Pridelenie údajov "), this);
    pridelenie->setGeometry(tw(9000, 4200, 2775, 2175));
    // The assignment box is built outside ram, so it copies frame 0's style sheet to get the same
    // bold dark-blue caption.
    pridelenie->setStyleSheet(Frame[0]->styleSheet());
    popis(pridelenie, QStringLiteral("Čísla parciel :"), tw(120, 300, 2535, 255));
    Text18 = text(pridelenie, QStringLiteral("Zadaj pridelené parcelné čísla"), tw(120, 540, 2535, 285));
    popis(pridelenie, QStringLiteral("Čísla PBPP :"), tw(120, 900, 2535, 255));
    Text19 = text(pridelenie, QStringLiteral("Zadaj pridelené čísla PBPP"), tw(120, 1140, 2535, 285));
    popis(pridelenie, QStringLiteral("Pridelené dňa :"), tw(120, 1500, 2535, 255));
    DTPicker1 = new QDateEdit(pridelenie);
    DTPicker1->setFont(f9);
    DTPicker1->setCalendarPopup(true);
    // Day and month without leading zeros; Check1 beside this picker decides whether the date is
    // printed.
    DTPicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTPicker1->setToolTip(QStringLiteral(" Vyberte alebo zadajte dátum pridelenia údajov kat. operátu "));
    DTPicker1->setGeometry(tw(120, 1740, 2100, 315));
    Check1 = new QCheckBox(pridelenie);
    Check1->setToolTip(QStringLiteral(" Povolenie alebo zakázanie tlače dátumu "));
    Check1->setGeometry(tw(2340, 1770, 300, 255));

    auto velke = [this](const QString& s, const QString& tip, QStyle::StandardPixmap o, QRect g) {
        auto* b = new QToolButton(this);
        b->setText(s);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(o));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setGeometry(g);
        return b;
    };
    Command8 = velke(QStringLiteral("&Texty, Mierka\nSeverka"),
                     QStringLiteral("Textové údaje, dolná časť ZPMZ, severka a mierka. "), QStyle::SP_FileDialogDetailedView,
                     tw(9000, 6560, 1380, 1260));
    Command15 = velke(QStringLiteral("Náhľ&ad\npred tlačou"), QStringLiteral("Náhľad pred tlačou dokumentu"),
                      QStyle::SP_FileDialogContentsView, tw(10420, 6560, 1380, 1260));
    Command10 = tlacidlo(this, QStringLiteral("Návrat"), QStringLiteral("Návrat do hlavného okna"),
                         tw(120, 7560, 8775, 375));
    QFont tucne = Command10->font();
    tucne.setBold(true);
    Command10->setFont(tucne);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    // Panel5 is handed to SpravaniePoli in nastav_pravidla_poli; the calendars and the date picker
    // clear it when they get focus, since they have no text length to show.
    Panel5 = StatusBar1->pridaj_text(QString(), QStringLiteral("Dĺžka textu v % vzhľadom k celkovej dĺžke textu"));
    Panel5->setMinimumWidth(90);
    StatusBar1->pridaj_text(QStringLiteral("Tabuľka ZPMZ vstupné údaje"), QStringLiteral("Tabuľka ZPMZ vstupné údaje"),
                            true);
    // The fixed size must be set before the status bar is placed, because its y position is taken
    // from height().
    setFixedSize(twips_na_pixely(11865), twips_na_pixely(8385));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // Events of this window's own controls.
    udalosti::Click(Command3, [this] { slovo_stabilizacie(QStringLiteral("plotom")); });
    udalosti::Click(Command4, [this] { slovo_stabilizacie(QStringLiteral("múrmi")); });
    udalosti::Click(Command5, [this] { slovo_stabilizacie(QStringLiteral("drev.kolíkmi")); });
    udalosti::Click(Command6, [this] { slovo_stabilizacie(QStringLiteral("kov.rúrkami")); });
    udalosti::Click(Command8, [this] { Command8_Click(); });
    udalosti::Click(Command9, [this] { Command9_Click(); });
    // Stores the fields first so Form39 gets the current statement, passes the current boundary
    // text, then reloads so the window shows whatever the statement holds after Form39::otvor
    // returns.
    udalosti::Click(Command7, [this] {
        uloz_tabulku_ZPMZ();
        Form39::otvor(ctx, forms, QStringLiteral("Z"), Text12->text());
        nacitaj_tabulku();
    });
    udalosti::Click(Command10, [this] { Command10_Click(); });
    udalosti::Click(Command15, [this] { Command15_Click(); });
    udalosti::Click(Command16, [this] { Command16_Click(); });
    udalosti::Click(Check1, [this] { Check1_Click(); });
    // Escape on the text-pages button steps back to the assignment date, the field before it in
    // the focus order.
    udalosti::KeyPress(Command8, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        fokus(DTPicker1);
        return true;
    });
    connect(MonthView1, &QCalendarWidget::clicked, this, udalosti::chranene(this, [this] { datum_1(); }));
    connect(MonthView2, &QCalendarWidget::clicked, this, udalosti::chranene(this, [this] { datum_2(); }));
    // Gives a calendar the same key handling as a text field: Enter moves to the next control,
    // Escape to the previous one, and both take the selected day into the date text first.
    auto klavesy_kalendara = [this](QCalendarWidget* k, std::function<void()> datum, QWidget* dalsi,
                                    QWidget* predosly) {
        // The calendar's day table has the focus and takes the keys.
        QWidget* v = k->focusProxy() ? k->focusProxy() : k;
        udalosti::KeyPress(v, [=](QKeyEvent* e) {
            const bool enter = je_enter(e);
            if (!enter && e->key() != Qt::Key_Escape) return false;
            datum();
            fokus(enter ? dalsi : predosly);
            return true;
        });
        udalosti::PodkladPriUprave(v, ctx.nastavenia.nast_farba_podklad);
        udalosti::GotFocus(v, [this] { Panel5->clear(); });
    };
    // MonthView1 sits after Text12 and before Combo1 in the field order, MonthView2 after Text13
    // and before Combo2, matching the next fields given to the Text12 and Text13 rule rows.
    klavesy_kalendara(MonthView1, [this] { datum_1(); }, Combo1, Text12);
    klavesy_kalendara(MonthView2, [this] { datum_2(); }, Combo2, Text13);
    udalosti::PodkladPriUprave(DTPicker1, ctx.nastavenia.nast_farba_podklad);
    udalosti::GotFocus(DTPicker1, [this] { Panel5->clear(); });
    udalosti::KeyPress(DTPicker1, [this](QKeyEvent* e) {
        if (je_enter(e)) {
            // Enter goes to the text-pages button when it is enabled, otherwise straight on to the
            // preview button.
            fokus(Command8->isEnabled() ? static_cast<QWidget*>(Command8) : Command15);
            return true;
        }
        if (e->key() != Qt::Key_Escape) return false;
        fokus(Text19);
        return true;
    });

    // The territory search works on Text1 and Command1, shows progress in ProgressBar1 and lists
    // hits in MSFlexGrid1; picking a hit fills the name, municipality, district and region texts
    // through the callback below.
    gp::HladanieKu::Ovladace o;
    o.nazov = Text1;
    o.hladaj = Command1;
    o.pokrok = ProgressBar1;
    o.zoznam = MSFlexGrid1;
    o.obec = Text2;
    o.sirka_nazvu = 2400;
    o.sirky_pri_hladani = true;
    hladanie_ = new gp::HladanieKu(ctx, o, [this](const UdajeKu& u) {
        Text1->setText(u.nazov);
        Text2->setText(u.obec);
        Text3->setText(u.okres);
        Text4->setText(u.kraj);
    }, this);
}

void Form21::nastav_pravidla_poli() {
    spravanie_ = new gp::SpravaniePoli(ctx, Panel5, gp::merac_tlace(), this);
    using gp::Meradlo;
    // Builds a rule row measured by width; orezat and drzat are set from the last two flags, and
    // the focus neighbours come from dalsi and predosly.
    auto sirka = [](QWidget* p, double body, double delitel, int limit, QWidget* dalsi, QWidget* predosly,
                        bool orezat, bool sprava) {
        gp::RiadokPola r;
        r.pole = p;
        r.meradlo = Meradlo::Sirka;
        r.body = body;
        r.delitel = delitel;
        r.limit = limit;
        r.dalsi = dalsi;
        r.predosly = predosly;
        r.orezat = orezat;
        r.drzat = sprava;
        return r;
    };
    // Builds a rule row measured in characters, with only the per-character value and the focus
    // neighbours set.
    auto znaky = [](QWidget* p, int na_znak, QWidget* dalsi, QWidget* predosly) {
        gp::RiadokPola r;
        r.pole = p;
        r.meradlo = Meradlo::Znaky;
        r.na_znak = na_znak;
        r.dalsi = dalsi;
        r.predosly = predosly;
        return r;
    };
    // Returns a callback that writes the field's text under the given key of kSekcia; it is used
    // as the author lines' pri_odchode.
    auto do_nastavenia = [this](const QString& kluc) {
        return [this, kluc](const QString& text) { ctx.nastavenia.nastav(ctx.store(), kSekcia, kluc, text); };
    };
    // In every width row of this table the limit equals the divisor times 100, e.g. Text3 has
    // divisor 20 and limit 2000, Text16 has 17.8 and 1780. The next/previous fields chain the
    // window: Text1 to Command1, Text2 to Text3 to Text4 to Text12 to MonthView1.
    gp::RiadokPola r = sirka(Text1, 9, 40, 4000, Command1, Command9, true, true);
    r.velke_prve = true;
    spravanie_->pridaj(r);
    spravanie_->pridaj(sirka(Text2, 9, 40, 4000, Text3, MSFlexGrid1, true, true));
    spravanie_->pridaj(sirka(Text3, 9, 20, 2000, Text4, Text2, true, true));
    spravanie_->pridaj(sirka(Text4, 9, 22, 2200, Text12, Text3, true, true));
    spravanie_->pridaj(sirka(Text12, 8, 66, 6600, MonthView1, Text4, false, true));
    // The ZPMZ and GP numbers are measured in characters and, with setMaxLength above, capped at
    // 10 and 20 characters.
    spravanie_->pridaj(znaky(Text8, 10, Text13, Combo1));
    spravanie_->pridaj(znaky(Text13, 5, MonthView2, Text8));
    // The three author lines forbid ";" and store their text under Vyhotovitel_1 to Vyhotovitel_3
    // when left, so Form_Activate can restore them when the settings switch is on.
    r = sirka(Text9, 9, 18, 1800, Text10, Combo3, true, false);
    r.zakazane_navyse = QStringLiteral(";");  // the author blocks' separator
    r.pri_odchode = do_nastavenia(QStringLiteral("Vyhotovitel_1"));
    spravanie_->pridaj(r);
    r = sirka(Text10, 9, 26, 2600, Text11, Text9, true, false);
    r.zakazane_navyse = QStringLiteral(";");
    r.pri_odchode = do_nastavenia(QStringLiteral("Vyhotovitel_2"));
    spravanie_->pridaj(r);
    r = sirka(Text11, 9, 18, 1800, Combo4, Text10, true, false);
    r.zakazane_navyse = QStringLiteral(";");
    r.pri_odchode = do_nastavenia(QStringLiteral("Vyhotovitel_3"));
    spravanie_->pridaj(r);
    // The chain continues from the instrument through the protocol item, both map sheet lines, the
    // point counts and the assigned numbers to DTPicker1.
    spravanie_->pridaj(sirka(Text7, 9, 9, 900, Text16, Combo4, false, false));
    spravanie_->pridaj(sirka(Text16, 8, 17.8, 1780, Text17, Text7, false, false));
    spravanie_->pridaj(sirka(Text17, 8, 17.8, 1780, Text14, Text16, false, false));
    r = znaky(Text14, 25, Text15, Text17);
    // An empty point count is replaced by "0"; the assigned parcel and PBPP numbers below use
    // "žiadne" instead.
    r.ak_prazdne = QStringLiteral("0");
    spravanie_->pridaj(r);
    r = znaky(Text15, 20, Text18, Text14);
    r.ak_prazdne = QStringLiteral("0");
    spravanie_->pridaj(r);
    r = sirka(Text18, 8, 26.8, 2680, Text19, Text15, false, false);
    r.ak_prazdne = QStringLiteral("žiadne");
    spravanie_->pridaj(r);
    r = sirka(Text19, 8, 26.8, 2680, DTPicker1, Text18, false, false);
    r.ak_prazdne = QStringLiteral("žiadne");
    spravanie_->pridaj(r);
    // The name lists and the instrument keep what is stored; Combo3 only
    // offers author names and is not stored.
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4}) {
        // The combo rows set no measure or neighbours; only Combo3 also forbids ";".
        gp::RiadokPola z;
        z.pole = c;
        if (c == Combo3) z.zakazane_navyse = QStringLiteral(";");
        spravanie_->pridaj(z);
    }
    // Picking a surveyor or verifier stores the name under Zameral or Overil, which Form_Activate
    // puts back as the single list item when its switch equals 1.
    gp::zoznam_na_vyber(ctx, Combo1, profily::kZoznamOsob, [this](const QString& t, int) {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Zameral"), t);
    });
    gp::zoznam_na_vyber(ctx, Combo2, profily::kZoznamOverovatelov, [this](const QString& t, int) {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Overil"), t);
    });
    // The instrument list is kept in pristroje_; a pick is stored under Prístroj and Command13
    // removes the shown entry from both the combo and pristroje_.
    gp::upravitelny_zoznam(ctx, Combo4, pristroje_, false, [this](const QString& t) {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Prístroj"), t);
    });
    udalosti::Click(Command13, [this] { gp::odstran_z_zoznamu(ctx, Combo4, pristroje_); });
    // The author blocks: entering reloads the keys, a pick takes a block over.
    udalosti::GotFocus(Combo3, [this] {
        const QString text = Combo3->currentText();
        // If loading the blocks fails, the list is left as it was.
        if (!bloky_.nacitaj(ctx)) return;
        // Signals are blocked so rebuilding the list does not run the cursor handler or
        // Combo3_Click; the typed text is then put back because clear() and setCurrentIndex(-1)
        // empty it.
        const QSignalBlocker b(Combo3);
        Combo3->clear();
        Combo3->addItems(bloky_.kluce());
        Combo3->setCurrentIndex(-1);
        Combo3->setEditText(text);
    });
    connect(Combo3, &QComboBox::activated, this, udalosti::chranene(this, [this](int) { Combo3_Click(); }));
    udalosti::LostFocus(Combo3, [this] {
        // Leaving the block name stores all three author lines, trimmed, so a block just taken
        // over is kept even if the lines themselves never got focus.
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Vyhotovitel_1"), rt::Trim(Text9->text()));
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Vyhotovitel_2"), rt::Trim(Text10->text()));
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Vyhotovitel_3"), rt::Trim(Text11->text()));
        return true;
    });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command14, [this] { Command14_Click(); });
    // The date texts are filled only from the calendars, the items and the
    // take-over.
    spravanie_->len_zobrazenie(Text5, Command15);
    spravanie_->len_zobrazenie(Text6, Command15);
}

void Form21::Form_Load() {
    try {
        // Centers the window and starts both calendars and the assignment date at today.
        vycentruj();
        const QDate dnes = ctx.datum().dnes();
        MonthView1->setSelectedDate(dnes);
        MonthView2->setSelectedDate(dnes);
        DTPicker1->setDate(dnes);
        // The switch starts ticked when the statement holds an assignment
        // date, so opening and closing the window never empties it.
        Check1->setChecked(gp::zaciatocna_tlac_datumu(ctx.vykaz, ctx.nastavenia.nast_datum_pridelenia));
    } catch (const rt::RuntimeError& e) {
        // Any runtime error during loading is reported with its error number instead of leaving
        // the handler.
        ctx.spravy().msgbox(QStringLiteral("Chyba č. : ") + rt::Str(e.cislo()), Ikona::Kriticka,
                            QStringLiteral("ZPMZ Load"));
    }
}

void Form21::Form_Activate() {
    try {
        // Each activation resets the calendars to today and empties the author lines before the
        // settings and the statement fill them again.
        repaint();
        const QDate dnes = ctx.datum().dnes();
        MonthView1->setSelectedDate(dnes);
        MonthView2->setSelectedDate(dnes);
        Text9->clear();
        Text10->clear();
        Text11->clear();
        const auto& s = ctx.nastavenia;
        auto z_nastavenia = [this](const QString& kluc) { return Settings::citaj_text(ctx.store(), kSekcia, kluc); };
        // Each settings switch equal to 1 replaces the whole list with the one stored name, which
        // becomes the current item.
        if (s.nast_tabulka_zpmz_1 == 1) {
            Combo1->clear();
            Combo1->addItem(z_nastavenia(QStringLiteral("Zameral")));
            Combo1->setCurrentIndex(0);
        }
        if (s.nast_tabulka_zpmz_2 == 1) {
            Combo2->clear();
            Combo2->addItem(z_nastavenia(QStringLiteral("Overil")));
            Combo2->setCurrentIndex(0);
        }
        if (s.nast_tabulka_zpmz_5 == 1) {
            Text9->setText(z_nastavenia(QStringLiteral("Vyhotovitel_1")));
            Text10->setText(z_nastavenia(QStringLiteral("Vyhotovitel_2")));
            Text11->setText(z_nastavenia(QStringLiteral("Vyhotovitel_3")));
        }
        // Runs after the settings values are placed, so polia() hands them to the statement loader
        // and zobraz shows whatever the loader leaves in the fields.
        nacitaj_tabulku();
        // An empty territory after loading is taken as a new table, so only then is the stored
        // instrument offered.
        if (Text1->text().isEmpty() && s.nast_tabulka_zpmz_6 == 1)
            Combo4->setEditText(z_nastavenia(QStringLiteral("Prístroj")));
        // A date text left empty by the statement is filled from today's calendar day when its
        // switch equals 1.
        if (Text5->text().isEmpty() && s.nast_tabulka_zpmz_3 == 1) datum_1();
        if (Text6->text().isEmpty() && s.nast_tabulka_zpmz_4 == 1) datum_2();
        fokus(Text1);
        // With no territory and no protocol item, Text7 starts as a slash followed by the current
        // four-digit year.
        if (Text1->text().isEmpty() && Text7->text().isEmpty())
            Text7->setText(QStringLiteral("/") + QString::number(dnes.year()));
        rozsir_zoznamy();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Spustenie ZPMZ - vznikla chyba č.: ") + rt::Str(e.cislo()),
                            Ikona::Kriticka, kTitulokSprava);
    }
}

// Collects every control into one PoliaZpmz; besides the fields it carries the date-print switch,
// the assignment date and both calendar days.
gp::PoliaZpmz Form21::polia() const {
    gp::PoliaZpmz p;
    const QLineEdit* texty[] = {Text4, Text3, Text2, Text1, Text12, Text5};
    // Relies on six consecutive field indices from gp_zpmz_kraj in this order: region, district,
    // municipality, territory, boundary marking, survey date.
    for (int i = 0; i < 6; ++i) p.pole(gp_zpmz_kraj + i) = texty[i]->text();
    p.pole(gp_zpmz_meral) = Combo1->currentText();
    p.pole(gp_zpmz_cislo) = Text8->text();
    p.pole(gp_zpmz_cislo_gp) = Text13->text();
    p.pole(gp_zpmz_aut_overil_datum) = Text6->text();
    p.pole(gp_zpmz_aut_overil) = Combo2->currentText();
    p.pole(gp_zpmz_vyhotovitel1) = Text9->text();
    p.pole(gp_zpmz_vyhotovitel2) = Text10->text();
    p.pole(gp_zpmz_ico) = Text11->text();
    p.pole(gp_zpmz_pristroj) = Combo4->currentText();
    const QLineEdit* dalsie[] = {Text7, Text16, Text17, Text14, Text15, Text18, Text19};
    // Likewise seven consecutive indices from gp_zpmz_polozka_vp: protocol item, two map sheets,
    // two point counts, parcel numbers, PBPP numbers.
    for (int i = 0; i < 7; ++i) p.pole(gp_zpmz_polozka_vp + i) = dalsie[i]->text();
    p.tlac_datumu_pridelenia = Check1->isChecked();
    p.datum_pridelenia = DTPicker1->date();
    p.kalendar_meral = MonthView1->selectedDate();
    p.kalendar_overil = MonthView2->selectedDate();
    return p;
}

// Writes a PoliaZpmz back to the controls; the surveyor and verifier combos and Check1 are not set
// here, so callers handle the names themselves.
void Form21::zobraz(const gp::PoliaZpmz& p) {
    // Skips fields whose text already matches, because setText would otherwise move the cursor to
    // the end and drop the undo history.
    auto nastav = [](QLineEdit* t, const QString& s) {
        if (t->text() != s) t->setText(s);
    };
    QLineEdit* texty[] = {Text4, Text3, Text2, Text1, Text12, Text5};
    for (int i = 0; i < 6; ++i) nastav(texty[i], p.pole(gp_zpmz_kraj + i));
    nastav(Text8, p.pole(gp_zpmz_cislo));
    nastav(Text13, p.pole(gp_zpmz_cislo_gp));
    nastav(Text6, p.pole(gp_zpmz_aut_overil_datum));
    nastav(Text9, p.pole(gp_zpmz_vyhotovitel1));
    nastav(Text10, p.pole(gp_zpmz_vyhotovitel2));
    nastav(Text11, p.pole(gp_zpmz_ico));
    Combo4->setEditText(p.pole(gp_zpmz_pristroj));
    QLineEdit* dalsie[] = {Text7, Text16, Text17, Text14, Text15, Text18, Text19};
    for (int i = 0; i < 7; ++i) nastav(dalsie[i], p.pole(gp_zpmz_polozka_vp + i));
    DTPicker1->setDate(p.datum_pridelenia);
    MonthView1->setSelectedDate(p.kalendar_meral);
    MonthView2->setSelectedDate(p.kalendar_overil);
}

void Form21::meno_navrch(QComboBox* c, const QString& meno) {
    // Inserts without checking for an equal item, so calling it twice with one name lists that
    // name twice.
    c->insertItem(0, meno);
    c->setCurrentIndex(0);
}

void Form21::vyber_meno(QComboBox* c, const QString& meno) {
    // An exact, case-sensitive match is selected; any other name is put at the top through
    // meno_navrch.
    const int i = c->findText(meno, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) c->setCurrentIndex(i);
    else meno_navrch(c, meno);
}

void Form21::nacitaj_tabulku() {
    gp::PoliaZpmz p = polia();
    // The loader gets today's date and the current fields, and reports whether the surveyor or
    // verifier must be added to its list.
    const gp::NacitanieZpmz n = gp::nacitaj_polia_zpmz(ctx.vykaz, ctx.datum().dnes(), p);
    zobraz(p);
    // The names are taken from the statement's gp_tabulka after loading, not from p.
    if (n.meral_do_zoznamu) meno_navrch(Combo1, ctx.vykaz.gp_tabulka[gp_zpmz_meral]);
    if (n.overil_do_zoznamu) meno_navrch(Combo2, ctx.vykaz.gp_tabulka[gp_zpmz_aut_overil]);
}

void Form21::uloz_tabulku_ZPMZ() { gp::uloz_polia_zpmz(ctx.vykaz, polia()); }

void Form21::zatvor_zpmz() { uloz_tabulku_ZPMZ(); }

// Both date texts use gp::text_datumu on the calendar's selected day; Form_Activate and the
// calendars' keys and clicks call these.
void Form21::datum_1() { Text5->setText(gp::text_datumu(MonthView1->selectedDate())); }
void Form21::datum_2() { Text6->setText(gp::text_datumu(MonthView2->selectedDate())); }

void Form21::sprava_textu() { ctx.spravy().msgbox(gp::kSpravaDlzky, Ikona::Kriticka, gp::kTitulDlzky); }

void Form21::slovo_stabilizacie(const QString& slovo) {
    // A boundary text marked red by the field rules gets no more words.
    if (spravanie_->je_cervene(Text12)) return;
    // Joins words with a comma: empty then "plotom" gives "plotom", then "múrmi" gives "plotom,
    // múrmi".
    Text12->setText(Text12->text().isEmpty() ? slovo : Text12->text() + QStringLiteral(", ") + slovo);
    fokus(Text12);
}

void Form21::Command8_Click() {
    // Stores first so the text pages load the current items from the statement before this window
    // hides.
    uloz_tabulku_ZPMZ();
    Form30& t = forms.get<Form30>();
    t.nacitaj_z_poloziek();
    Hide();
    t.Show();
    fokus(t.Text1);
}

void Form21::Command9_Click() {
    gp::PoliaZpmz p = polia();
    // Takes over the matching data from the GP table into the collected fields, then shows them.
    gp::prevezmi_z_gp(ctx.vykaz, p);
    zobraz(p);
    // The name lists hold what the window put there; the GP table's names
    // are chosen from them or put at their top.
    vyber_meno(Combo1, ctx.vykaz.gp_tabulka[gp_vyhotovil]);
    vyber_meno(Combo2, ctx.vykaz.gp_tabulka[gp_aut_overil]);
    rozsir_zoznamy();
    // Focus moves on to the author block name, the next part not covered by the take-over.
    fokus(Combo3);
}

void Form21::rozsir_zoznamy() {
    // Each list's column grows through its middle, its fields with it; the
    // list then takes the room as every cut text of the window does.
    for (QComboBox* c : {Combo1, Combo2, Combo4})
        okno::rozsir(this, c->mapTo(this, QPoint(c->width() / 2, 0)).x(), okno::potrebna_sirka(c) - c->width());
    // Applies the same widening to the other cut texts after the three lists have grown.
    rozsir_orezane();
}

void Form21::Command10_Click() {
    // Stores the fields before unloading, so closing through the return button keeps what was
    // typed.
    zatvor_zpmz();
    Unload();
}

void Form21::Command15_Click() {
    uloz_tabulku_ZPMZ();
    zobraz_nahlad(ctx, forms, QStringLiteral("ZPMZ"));
}

void Form21::Command16_Click() {
    Text7->setText(QStringLiteral("----"));
    fokus(Text7);
}

void Form21::Check1_Click() {
    // Writes straight to the store, not to kSekcia, as "1" or "0" under Datum_pridelenia / Tlac.
    ctx.store().zapis(QStringLiteral("Datum_pridelenia"), QStringLiteral("Tlac"),
                      Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Closing by the window's close button also stores the fields.
void Form21::Form_QueryUnload(bool&, int) { zatvor_zpmz(); }

void Form21::Form_Unload(bool&) {
    // The statement is marked changed on every unload, whether or not a field was edited.
    ctx.vykaz.vykaz_zmeneny = true;
    // The text pages leave with this window; they store their items first.
    if (Form30* t = forms.find<Form30>()) t->Unload();
    // Shows the main window again if it is loaded.
    if (Form01* f = forms.find<Form01>()) f->Show();
}

bool Form21::eventFilter(QObject* o, QEvent* e) {
    // Every key released in the window stores the fields, then the quick
    // save may save the statement.
    if (e->type() == QEvent::KeyRelease && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this &&
        isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat releases are ignored, so a held key stores once when it is finally released.
        if (!k->isAutoRepeat()) {
            uloz_tabulku_ZPMZ();
            if (forms.rychle_ulozenie) forms.rychle_ulozenie(k->key(), k->modifiers());
        }
    }
    // The event is always passed on, so the controls still get their keys.
    return Form::eventFilter(o, e);
}

void Form21::Combo3_Click() {
    // Trims the picked name and shows the trimmed form; an empty name ends here without moving
    // focus.
    const QString t = rt::Trim(Combo3->currentText());
    if (t != Combo3->currentText()) Combo3->setEditText(t);
    if (t.isEmpty()) return;
    // The author lines change only when a block is stored under the name; focus moves to the first
    // line either way.
    if (const auto b = bloky_.prevezmi(t)) {
        Text9->setText(b->riadok1);
        Text10->setText(b->riadok2);
        Text11->setText(b->ico);
    }
    fokus(Text9);
}

void Form21::Command2_Click() {
    const QString kluc = Combo3->currentText();
    // Whether the name is new must be known before saving, since after a successful save the key
    // already exists.
    const bool novy = gp::index_mena(bloky_.kluce(), kluc) < 0;
    if (!bloky_.uloz(ctx, {kluc, Text9->text(), Text10->text(), Text11->text()})) {
        // A failed save with a blank name sends focus back to the name box.
        if (rt::Trim(kluc).isEmpty()) okno::vrat_fokus(Combo3, true);
        return;
    }
    if (novy) {
        // The name is added with signals blocked, so the cursor handler does not run; setEditText
        // restores the typed name that adding to an empty list would replace.
        const QSignalBlocker b(Combo3);
        Combo3->addItem(kluc);
        Combo3->setEditText(kluc);
    }
}

void Form21::Command14_Click() {
    int i = Combo3->currentIndex();
    // The selected item counts only if the box still shows its exact text; after editing, e.g.
    // item "A" changed to "AB", the index becomes -1 and only the typed text is passed on.
    if (i >= 0 && Combo3->itemText(i) != Combo3->currentText()) i = -1;
    if (!bloky_.odstran(ctx, i, Combo3->currentText())) {
        // On failure, focus goes back to the name box when no item was selected or the name is
        // blank.
        if (i < 0 || rt::Trim(Combo3->currentText()).isEmpty()) okno::vrat_fokus(Combo3, true);
        return;
    }
    // The list item is removed with signals blocked, so the change of current item runs no
    // handler.
    const QSignalBlocker b(Combo3);
    Combo3->removeItem(i);
}
