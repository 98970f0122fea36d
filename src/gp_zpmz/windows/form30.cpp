/*
 * Builds and runs the ZPMZ text pages window: a wrapping text box whose display lines, not its
 * paragraphs, become the statement's ZPMZ lines, plus the lower part of the sheet, the north arrow
 * and scale, and the predefined texts. The ZPMZ table window calls nacitaj_z_poloziek before
 * showing it, and each activation reloads the box from the statement and redraws the stored arrow.
 * The box's lines are taken when the box is left, on the return button and on the quick-save key.
 * vezmi_riadky records a refusal in odmietnute_, and that flag stops both the return and the quick
 * save. The lower part goes back into the items through zatvortexty_zpmz on return, on unload and
 * before a quick save, while the two print boxes of the arrow and the scale write their records at
 * once.
 */
#include "gp_zpmz/windows/form30.h"

#include "document/gp_items.h"
#include "gp_zpmz/new_state.h"
#include "gp_zpmz/north_arrow.h"
#include "gp_zpmz/windows/form21.h"
#include "gp_zpmz/zpmz_table.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/quick_save.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace {

using okno::fokus;
using okno::tw;

// The scales the list offers; any other may be typed.
const char* const kMierky[] = {"200", "250", "300", "500", "600", "750", "1000", "1440", "1500", "2000", "2500", "2880"};

// The number of display lines of a block, laid out first when the box has
// not needed it yet (a block scrolled out of sight).
int riadky_bloku(const QPlainTextEdit* t, const QTextBlock& b) {
    // The layout of a block that has not been shown yet may be empty, so it is forced here;
    // without this a wrapped block out of sight would count as one line and the line and page
    // numbers would be too low.
    if (auto* l = qobject_cast<QPlainTextDocumentLayout*>(t->document()->documentLayout())) l->ensureBlockLayout(b);
    const QTextLayout* l = b.layout();
    // A block with no layout or no lines still takes one display line, so an empty paragraph
    // counts as 1.
    return l && l->lineCount() > 0 ? l->lineCount() : 1;
}

}  // namespace

// The window has a title bar but no close box; the return button is the only way back to the ZPMZ
// table.
Form30::Form30(AppContext& c, FormRegistry& f) : Form(c, f) {
    // No close box: the return button is the way back.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Textové údaje ZPMZ"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    vytvor_ovladacie_prvky();
}

void Form30::vytvor_ovladacie_prvky() {
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    QFont tucne(QStringLiteral("Tahoma"));
    tucne.setPointSizeF(9.75);
    tucne.setBold(true);
    // The lambdas below create every control as a child of the given parent, taking the geometry
    // in twips through tw; ram gives the group boxes a bold title in navy.
    auto ram = [this](const QString& titul, QRect g) {
        auto* r = new QGroupBox(titul, this);
        r->setGeometry(g);
        r->setStyleSheet(QStringLiteral("QGroupBox { font: bold 9.75pt \"Tahoma\"; } QGroupBox::title { color: #000080; }"));
        return r;
    };
    auto popis = [f9](QWidget* r, const QString& s, QRect g) {
        auto* l = new QLabel(s, r);
        l->setFont(f9);
        l->setGeometry(g);
        return l;
    };
    auto tlacidlo = [f9](QWidget* r, const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, r);
        b->setFont(f9);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };
    // adjustSize after the move lets the box take the width of its caption, since only a position
    // is given.
    auto zaskrtavacie = [f9](QWidget* r, const QString& s, const QString& tip, QPoint p) {
        auto* c = new QCheckBox(s, r);
        c->setFont(f9);
        c->setToolTip(tip);
        c->move(p);
        c->adjustSize();
        return c;
    };
    // Turns a twips position into pixels by converting a zero-sized rectangle and keeping its
    // corner.
    auto bod = [](int x, int y) { return tw(x, y, 0, 0).topLeft(); };

    // An etched line across the top of the window.
    okno::vyryta_ciara(this, 0, 120, 11865);

    Text1 = new QPlainTextEdit(this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    Text1->setFont(arial);
    Text1->setGeometry(tw(120, 240, 11655, 4455));
    Text1->setToolTip(QStringLiteral("Zadaj textové údaje ZPMZ"));
    // Wrapping at the box's width decides the display lines that zobrazene_riadky stores, so a
    // change in width or font changes how the text is split into statement lines.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With the horizontal bar switched off, long words are broken anywhere rather than scrolled.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the text for the window's buttons (a tab is no character of the text).
    Text1->setTabChangesFocus(true);

    Frame2 = ram(QStringLiteral(" Dolná časť tabuľky ZPMZ "), tw(120, 4800, 7095, 1100));
    Check1 = zaskrtavacie(Frame2, QStringLiteral("&Tlačiť dátum"), QStringLiteral("Povoliť alebo zakázať tlač dátumu"),
                          bod(240, 300));
    DTPicker1 = new QDateEdit(Frame2);
    DTPicker1->setFont(f9);
    DTPicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setToolTip(QStringLiteral("Zadaj dátum"));
    DTPicker1->setGeometry(tw(240, 600, 2175, 315));
    Check2 = zaskrtavacie(Frame2, QStringLiteral("Tl&ačiť text do položky \" Podpis\""),
                          QStringLiteral("Povoliť alebo zakázať tlač textu"), bod(3000, 300));
    Text2 = new QLineEdit(Frame2);
    Text2->setFont(f9);
    Text2->setMaxLength(42);
    Text2->setToolTip(QStringLiteral("Zadaj text"));
    Text2->setGeometry(tw(3000, 600, 3855, 315));

    Frame1 = ram(QStringLiteral(" Predvolené texty "), tw(120, 5900, 7095, 3240));
    Frame1->setToolTip(QStringLiteral("Text vložíte stlačením CTRL+V"));
    List1 = new QListWidget(Frame1);
    List1->setFont(f9);
    List1->setToolTip(QStringLiteral("Zoznam predvolených textov "));
    List1->setGeometry(tw(120, 360, 6855, 1530));
    // The hint takes a smaller face where the system's Tahoma is wider.
    QLabel* navod = popis(
        Frame1, QStringLiteral("Označený text je nakopírovaný do schránky, pomocou CTRL+V text vložte na potrebné miesto"),
        tw(120, 1920, 6855, 240));
    // Shrinks the hint in steps of 0.25 pt until it fits its label. The size is checked before
    // each step, so it never goes below 6 pt: a 9 pt face that is too wide tries 8.75, 8.5 and so
    // on, and stops at 6.0 at the latest.
    for (QFont p = navod->font(); QFontMetrics(p).horizontalAdvance(navod->text()) > navod->width() && p.pointSizeF() > 6;) {
        p.setPointSizeF(p.pointSizeF() - 0.25);
        navod->setFont(p);
    }
    Command3 = tlacidlo(Frame1, QStringLiteral("&Odstrániť predvolený text"),
                        QStringLiteral("Odstráň označený text zo zoznamu predvolených textov"), tw(120, 2160, 2655, 375));
    // Its initial triangle is replaced by prepni_smer in Form_Load.
    Command5 = new QToolButton(Frame1);
    Command5->setGeometry(tw(6600, 2160, 375, 375));
    Command5->setIcon(gp::obrazok_trojuholnika(true));
    Command5->setToolTip(QStringLiteral("Presuň označený text o jednu pozíciu hore"));
    okno::vyryta_ciara(Frame1, 120, 2640, 6855);
    popis(Frame1, QStringLiteral("Text :"), tw(120, 2790, 600, 255));
    Text3 = new QLineEdit(Frame1);
    Text3->setFont(f9);
    Text3->setToolTip(QStringLiteral("Zadaj nový predvolený text"));
    Text3->setGeometry(tw(720, 2760, 4575, 315));
    Command2 = tlacidlo(Frame1, QStringLiteral("&Pridaj nový text"),
                        QStringLiteral("Pridaj nový text do zoznamu predvolených textov"), tw(5400, 2760, 1575, 375));

    Frame3 = ram(QStringLiteral(" Zostavenie nového stavu "), tw(7320, 4800, 4455, 1100));
    Command1 = tlacidlo(Frame3, QStringLiteral("&Zostaviť nový stav z výkazu výmer"),
                        QStringLiteral("Zostaviť nový stav z údajov zadaných vo výkaze výmer"), tw(360, 280, 3855, 375));
    // S: the printing of the text above has A.
    Check3 = zaskrtavacie(Frame3, QStringLiteral("&Skracovať parcelné čísla"),
                          QStringLiteral("Skracovať parcelné čísla s totožným kmeňovým číslom"), bod(360, 720));
    Check3->setChecked(true);

    Frame4 = ram(QStringLiteral(" Severka - Mierka "), tw(7320, 5900, 4455, 2775));
    Image1 = new QLabel(Frame4);
    Image1->setGeometry(tw(2520, 360, 495, 495));
    Picture1 = new gp::ObrazokSeverky(gp::kRozmerSeverkyZpmz, Image1, Frame4);
    Picture1->move(bod(240, 360));
    // While the arrow is dragged, the angle box shows the angle of the pointer position and the
    // arrow is drawn from the live outline; the flag passed as true marks this live drawing,
    // unlike the stored arrow in severka_sipka.
    Picture1->pri_pohybe = [this](float x, float y) {
        Text4->setText(QString::number(gp::zobrazeny_uhol_zpmz(x, y)));
        const SeverkaObrys o = vypocitaj_severku_zpmz(ctx, x, y);
        Picture1->kresli([&o](Dc& dc) { gp::kresli_severku_zpmz(dc, o, true); });
    };
    Check4 = zaskrtavacie(Frame4, QStringLiteral("Tlačiť severku"), QString(), bod(2520, 900));
    // The print boxes write their records straight away as 1 or 0, without waiting for the return
    // button.
    connect(Check4, &QCheckBox::clicked, this,
            udalosti::chranene(this, [this](bool z) { ctx.vykaz.gp_severka_zpmz.tlac = z ? 1 : 0; }));
    popis(Frame4, QStringLiteral("Uhol (g) :"), tw(2520, 1230, 900, 255));
    Text4 = new QLineEdit(Frame4);
    Text4->setFont(tucne);
    Text4->setReadOnly(true);
    Text4->setAlignment(Qt::AlignCenter);
    Text4->setCursor(Qt::ArrowCursor);
    Text4->setGeometry(tw(3480, 1200, 735, 320));
    // The angle box is read only, so any focus that lands on it is passed on to the print box.
    udalosti::GotFocus(Text4, [this] { fokus(Check4); });
    okno::vyryta_ciara(Frame4, 2520, 1550, 1800);
    Check5 = zaskrtavacie(Frame4, QStringLiteral("Tlačiť mierku"), QString(), bod(2760, 1800));
    connect(Check5, &QCheckBox::clicked, this,
            udalosti::chranene(this, [this](bool z) { ctx.vykaz.gp_mierka_zpmz.tlac = z ? 1 : 0; }));
    popis(Frame4, QStringLiteral("1 :"), tw(2760, 2190, 330, 255));
    Combo1 = new QComboBox(Frame4);
    Combo1->setFont(tucne);
    Combo1->setEditable(true);
    // A scale typed in the box is kept as its text and is not added to the list of offered scales.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    for (const char* m : kMierky) Combo1->addItem(QString::fromLatin1(m));
    Combo1->setGeometry(tw(3120, 2160, 975, 345));

    Command4 = new QPushButton(QStringLiteral("Návrat"), this);
    Command4->setFont(tucne);
    Command4->setToolTip(QStringLiteral(" Návrat k údajom tabuľky ZPMZ "));
    Command4->setGeometry(tw(7320, 8760, 4455, 375));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    Panel5 = StatusBar1->pridaj_text(QString(), QStringLiteral("Aktuálny riadok"));
    Panel5->setMinimumWidth(80);
    Panel6 = StatusBar1->pridaj_text(QString(), QStringLiteral("Aktuálna strana / Celkový počet strán"), true);
    // The fixed size must be set first, because the status bar's position below is taken from
    // height().
    setFixedSize(twips_na_pixely(11865), twips_na_pixely(9570));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // The text box: "|" cannot be typed or pasted; every change marks the
    // statement changed; its lines are taken when it is left.
    udalosti::ZakazaneZnaky(Text1, QStringLiteral("|"), ctx.spravy());
    udalosti::PodkladPriUprave(Text1, ctx.nastavenia.nast_farba_podklad);
    connect(Text1, &QPlainTextEdit::textChanged, this,
            udalosti::chranene(this, [this] { ctx.vykaz.vykaz_zmeneny = true; }));
    // The handler gets back whether the lines were taken, so a refused text is reported to it.
    udalosti::LostFocus(Text1, [this] { return vezmi_riadky(true); });

    // The signature text and the scale are stored in items: they refuse what
    // the statement file cannot hold, the scale also the item's separator.
    spravanie_ = new gp::SpravaniePoli(ctx, nullptr, gp::merac_tlace(), this);
    gp::RiadokPola r;
    r.pole = Text2;
    r.orezat = true;
    spravanie_->pridaj(r);
    gp::RiadokPola m;
    m.pole = Combo1;
    m.zakazane_navyse = QStringLiteral(";");
    spravanie_->pridaj(m);

    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    // A click copies the chosen predefined text both into the new-text box and to the clipboard
    // given by nastav_schranku; with no selection nothing happens.
    udalosti::Click(List1, [this] {
        const int i = vybrany_text();
        if (i < 0) return;
        Text3->setText(predvolene_.texty()[i]);
        schranka_->nastav_text(predvolene_.texty()[i]);
    });
}

void Form30::Form_Load() {
    vycentruj();
    predvolene_.nacitaj(ctx);
    obnov_zoznam();
    // Setting false first and then toggling leaves the move direction up, with the icon and
    // tooltip that match it, at each load.
    hore_ = false;
    prepni_smer();
}

void Form30::nacitaj_z_poloziek() {
    const Statement& v = ctx.vykaz;
    // A print flag counts as set when its item reads as a number other than zero, so an empty item
    // means unchecked.
    Check1->setChecked(rt::Val(v.gp_tabulka[gp_zpmz_tlac_datumu]) != 0);
    Check2->setChecked(rt::Val(v.gp_tabulka[gp_zpmz_tlac_podpisu]) != 0);
    const QDate d = gp::citaj_datum(v.gp_tabulka[gp_zpmz_datum]);
    // A date item that cannot be read shows today's date, which is then stored on return.
    DTPicker1->setDate(d.isValid() ? d : ctx.datum().dnes());
    Text2->setText(v.gp_tabulka[gp_zpmz_podpis]);
    Check4->setChecked(v.gp_severka_zpmz.tlac != 0);
    Check5->setChecked(v.gp_mierka_zpmz.tlac != 0);
    Combo1->setEditText(v.gp_mierka_zpmz.mierka);
}

void Form30::Form_Activate() {
    nacitaj_texty();
    // NoUpdate clears the current row without selecting any other row, so no predefined text looks
    // chosen.
    List1->clearSelection();
    List1->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    fokus(Text1);
    severka_sipka();
}

void Form30::Form_QueryUnload(bool& cancel, int unloadMode) {
    // Mode 0 is a close from the window system: the close is cancelled and the return button runs
    // instead, so the box's lines are checked and the ZPMZ table is shown again.
    if (unloadMode == 0) {
        // Closed by the window system: the way out is the return.
        cancel = true;
        Command4_Click();
        return;
    }
    zatvortexty_zpmz();
}

void Form30::severka_sipka() {
    const SeverkaObrys o = gp::obrys_ulozenej_severky_zpmz(ctx.vykaz.gp_severka_zpmz.uhol);
    Picture1->kresli([&o](Dc& dc) { gp::kresli_severku_zpmz(dc, o, false); });
}

void Form30::nacitaj_texty() {
    Text1->clear();
    // The box has already been cleared, so a statement with no ZPMZ lines leaves it empty.
    if (ctx.vykaz.zpmz_pocet_riadkov() == 0) return;
    Text1->setPlainText(gp::text_riadkov_zpmz(ctx.vykaz));
}

QStringList Form30::zobrazene_riadky() const {
    QStringList riadky;
    for (QTextBlock b = Text1->document()->begin(); b.isValid(); b = b.next()) {
        const int n = riadky_bloku(Text1, b);
        const QTextLayout* l = b.layout();
        // The fallback keeps a block that has no layout as one whole line.
        if (!l || l->lineCount() == 0) {
            riadky << b.text();
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const QTextLine t = l->lineAt(i);
            // Each wrapped line is cut from the block's text by its start and length. For example,
            // a paragraph wrapped into three lines gives three entries here.
            riadky << b.text().mid(t.textStart(), t.textLength());
        }
    }
    if (riadky.isEmpty()) riadky << QString();
    return riadky;
}

int Form30::riadok_kurzora() const {
    const QTextCursor c = Text1->textCursor();
    int n = 0;
    QTextBlock b = Text1->document()->begin();
    // Counts the display lines of every block before the caret's block, then lays out the caret's
    // block so its line can be found.
    for (; b.isValid() && b != c.block(); b = b.next()) n += riadky_bloku(Text1, b);
    riadky_bloku(Text1, c.block());
    const QTextLayout* l = c.block().layout();
    const int v_bloku = l ? l->lineForTextPosition(c.positionInBlock()).lineNumber() : 0;
    // The line inside the block is clamped at 0 in case no line is found, and 1 is added so the
    // count starts from 1. For example, with a first block of 3 lines and the caret on the second
    // line of the next block, the result is 3 + 1 + 1 = 5.
    return n + std::max(v_bloku, 0) + 1;
}

void Form30::strany() {
    int pocet = 0;
    for (QTextBlock b = Text1->document()->begin(); b.isValid(); b = b.next()) pocet += riadky_bloku(Text1, b);
    strana_ = gp::strana_riadku_zpmz(riadok_);
    // At least one line is counted, so an empty box still shows one page.
    pocet_stran_ = gp::strana_riadku_zpmz(std::max(pocet, 1));
    Panel6->setText(gp::panel_stran_zpmz(riadok_, std::max(pocet, 1)));
}

void Form30::zobraz_riadok() {
    riadok_ = riadok_kurzora();
    Panel5->setText(QString::number(riadok_));
    strany();
}

// A '|' in any line refuses the whole text before the marker check; both paths set odmietnute_,
// and only an accepted text clears it.
bool Form30::vezmi_riadky(bool pri_odchode) {
    const QStringList riadky = zobrazene_riadky();
    for (const QString& r : riadky) {
        if (!r.contains(u'|')) continue;
        ctx.spravy().msgbox(udalosti::sprava_zakazany_znak(u'|'), Ikona::Informacia, kTitulokSprava);
        odmietnute_ = true;
        return false;
    }
    if (odmietni_znacku(ctx, riadky.join(u'\n'))) {
        odmietnute_ = true;
        return false;
    }
    odmietnute_ = false;
    gp::uloz_riadky_zpmz(ctx.vykaz, riadky);
    // The warning comes only when the box is left, so a quick save stores the lines without it;
    // the extra lines are stored either way.
    if (pri_odchode && riadky.size() > gp::kTlacenychRiadkovZpmz)
        ctx.spravy().msgbox(QString::fromUtf16(gp::kPrilisVelaRiadkovZpmz), Ikona::Vykricnik, kTitulokProgramu);
    return true;
}

void Form30::zatvortexty_zpmz() {
    gp::DolnaCastZpmz d;
    d.mierka = Combo1->currentText();
    d.tlac_datumu = Check1->isChecked();
    d.tlac_podpisu = Check2->isChecked();
    d.datum = DTPicker1->date();
    d.podpis = Text2->text();
    // The runtime error of storing the lower part is shown with its number, and the window carries
    // on.
    try {
        gp::zatvor_texty_zpmz(ctx.vykaz, d);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Systém Windows hlási chybu č. ") + rt::Str(e.cislo()) + QStringLiteral(" ."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

void Form30::obnov_zoznam() {
    // Repaints are held off while the list is rebuilt, and the selection and current row are
    // cleared, so a refill never leaves a text chosen.
    List1->setUpdatesEnabled(false);
    List1->clear();
    List1->addItems(predvolene_.texty());
    List1->clearSelection();
    List1->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    List1->setUpdatesEnabled(true);
}

int Form30::vybrany_text() const {
    const auto s = List1->selectedItems();
    // Gives the row of the first selected item, or -1 when nothing is selected.
    return s.isEmpty() ? -1 : List1->row(s.first());
}

void Form30::Command1_Click() {
    // With no known owner set, the statement type is reported as unknown and nothing goes to the
    // clipboard. Otherwise the new state is grouped by owners and its text is put on the
    // clipboard, with parcel numbers shortened when Check3 is on.
    if (const auto sada = gp::sada_vlastnikov(ctx.vykaz)) {
        const auto skupiny = gp::zoskup_novy_stav(ctx.vykaz, *sada);
        schranka_->nastav_text(gp::text_noveho_stavu(skupiny, Check3->isChecked()));
        ctx.spravy().msgbox(gp::sprava_novy_stav_v_schranke(), Ikona::Informacia, kTitulokProgramu);
    } else {
        ctx.spravy().msgbox(QString::fromUtf16(gp::kNeznamyTypVykazu), Ikona::Vykricnik, kTitulokProgramu);
    }
    // In both cases the caret goes to the end of the box, ready for pasting.
    Text1->moveCursor(QTextCursor::End);
    fokus(Text1);
}

void Form30::Command2_Click() {
    predvolene_.pridaj(ctx, Text3->text());
    obnov_zoznam();
    Text3->clear();
    fokus(Text3);
}

void Form30::Command3_Click() {
    predvolene_.odstran(ctx, vybrany_text());
    obnov_zoznam();
}

void Form30::Command5_Click() {
    // presun gives the moved text's new row, or a negative value when nothing moved; the moved
    // text stays selected.
    const int i = predvolene_.presun(ctx, vybrany_text(), hore_);
    if (i < 0) return;
    obnov_zoznam();
    List1->setCurrentRow(i);
}

void Form30::prepni_smer() {
    hore_ = !hore_;
    Command5->setIcon(gp::obrazok_trojuholnika(hore_));
    Command5->setToolTip(hore_ ? QStringLiteral("Presuň označený text o jednu pozíciu hore.")
                               : QStringLiteral("Presuň označený text o jednu pozíciu dole."));
}

void Form30::Command4_Click() {
    // The box's lines are taken when the focus leaves it; a refused text
    // keeps the window open with the focus in the box.
    if (Text1->hasFocus() && !vezmi_riadky(true)) return;
    // A text refused earlier, when the box was left, also keeps the window open and puts the focus
    // back in the box.
    if (odmietnute_) {
        fokus(Text1);
        return;
    }
    // The lower part is stored before the window hides, so the ZPMZ table sees the new items.
    zatvortexty_zpmz();
    Hide();
    forms.get<Form21>().Show();
}

bool Form30::eventFilter(QObject* o, QEvent* e) {
    // Events are only handled while the window is shown; every event still goes on to the base
    // filter.
    if (isVisible()) {
        if (e->type() == QEvent::MouseButtonPress && o == Command5 &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
            prepni_smer();
        // Mouse clicks arrive at the box's viewport and keys at the box itself, so both are
        // watched to keep the line and page panels current.
        if ((e->type() == QEvent::MouseButtonRelease && o == Text1->viewport()) ||
            (e->type() == QEvent::KeyRelease && o == Text1))
            zobraz_riadok();
        // The quick-save key, in any control: the box's lines and the lower
        // part are stored first.
        // (Only where the key arrives, not again as it passes on to the parents.)
        if (e->type() == QEvent::KeyRelease && o == QApplication::focusWidget() &&
            static_cast<QWidget*>(o)->window() == this) {
            auto* k = static_cast<QKeyEvent*>(e);
            // An auto-repeated key does not save again. The lines are taken without the
            // too-many-lines warning, and only when they are accepted is the lower part stored and
            // the program's quick save called.
            if (!k->isAutoRepeat() && je_klavesa_rychleho_ulozenia(ctx.nastavenia, k->key(), k->modifiers()) &&
                vezmi_riadky(false)) {
                zatvortexty_zpmz();
                if (forms.rychle_ulozenie) forms.rychle_ulozenie(k->key(), k->modifiers());
            }
        }
    }
    return Form::eventFilter(o, e);
}
