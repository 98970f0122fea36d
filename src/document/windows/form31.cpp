/*
 * Keeps two code files in step with what the user edits in one window. On the left, a short code
 * list of land-type or building codes, picked by the two options, is read into a list box, and
 * each add or removal writes the whole list back. On the right, the conversion table from old land
 * types to KN land-type numbers is shown in a sorted grid, and each add or removal rebuilds the
 * table in memory and saves it. A list read only in part refuses edits, and a failed write
 * restores the previous state. Each box shows in the status bar how many characters are still
 * free.
 */
#include "document/windows/form31.h"

#include <QApplication>

#include "document/code_lists.h"
#include "document/windows/form37.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/windows/form01.h"
#include "shell/windows/logo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A code list longer than 100 lines is not loaded whole, and an add stops at 100 lines, so a list
// saved here never exceeds what can be read back.
constexpr int kMaxRiadkovZoznamu = 100;
// Lengths of the text, land-type and number boxes; volne_znaky subtracts the current text length
// from them for the status bar.
constexpr int kLimitTextu = 40;
constexpr int kLimitDruhu = 15;
constexpr int kLimitCisla = 2;

using okno::je_enter;

QString chyba_c(int cislo) { return QStringLiteral("Vznikla chyba č.:  %1 !").arg(cislo); }

// A list read only in part (or not at all) is not written back.
QString necely_zoznam(const QString& subor) {
    return QStringLiteral("Zoznam kódov nebol načítaný celý ( súbor  ''%1''  má viac ako %2 riadkov "
                          "alebo ho nebolo možné prečítať ). Zoznam nemožno upravovať !")
        .arg(subor)
        .arg(kMaxRiadkovZoznamu);
}

}  // namespace

Form31::Form31(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Druhy pozemkov"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Code list.
    Option7 = new QRadioButton(QStringLiteral("Kódy druhov pozemkov"));
    Option8 = new QRadioButton(QStringLiteral("Kódy stavieb"));
    List1 = new QListWidget;
    List1->setMinimumWidth(330);
    Command3 = new QPushButton(QStringLiteral("Od&strániť záznam"));
    auto* ramec_zoznam = new QGroupBox(QStringLiteral(" Zoznam druhov pozemkov KN "));
    auto* lz = new QVBoxLayout(ramec_zoznam);
    auto* volby = new QHBoxLayout;
    volby->addWidget(Option7);
    volby->addWidget(Option8);
    lz->addLayout(volby);
    lz->addWidget(List1);
    lz->addWidget(Command3, 0, Qt::AlignRight);

    // The code box allows 5 characters; zobraz_zoznam cuts this to 3 when the building list is
    // shown.
    Text4 = new QLineEdit;
    Text4->setAlignment(Qt::AlignCenter);
    Text4->setMaxLength(5);
    Text1 = new QLineEdit;
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(kLimitTextu);
    Command1 = new QPushButton(QStringLiteral("&Pridať do zoznamu"));
    auto* ramec_pridaj_kod = new QGroupBox(QStringLiteral(" Pridať nový druh pozemku "));
    auto* lk = new QGridLayout(ramec_pridaj_kod);
    lk->addWidget(new QLabel(QStringLiteral("Kód :")), 0, 0);
    lk->addWidget(Text4, 0, 1);
    lk->addWidget(new QLabel(QStringLiteral("Text :")), 1, 0);
    lk->addWidget(Text1, 1, 1);
    lk->addWidget(Command1, 2, 1, Qt::AlignRight);

    // Conversion table.
    FG1_view = new GridView;
    FG1_view->setGrid(&FG1);
    FG1_view->setMinimumSize(260, 240);
    Command5 = new QPushButton(QStringLiteral("&Odstrániť záznam"));
    auto* ramec_tabulka = new QGroupBox(QStringLiteral(" Druhy pozemkov poz. a žel. knihy "));
    auto* lt = new QVBoxLayout(ramec_tabulka);
    lt->addWidget(FG1_view);
    lt->addWidget(Command5, 0, Qt::AlignRight);

    Text2 = new QLineEdit;
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setMaxLength(kLimitDruhu);
    Text3 = new QLineEdit;
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setMaxLength(kLimitCisla);
    Text3->setToolTip(QStringLiteral(" Zadajte číselný kód (2-14) druhu pozemku podľa KN "));
    Command4 = new QPushButton(QStringLiteral("Pridať &do zoznamu"));
    auto* ramec_pridaj_druh = new QGroupBox(QStringLiteral(" Pridať nový druh pozemku "));
    auto* ld = new QGridLayout(ramec_pridaj_druh);
    ld->addWidget(new QLabel(QStringLiteral("Druh pozemku :")), 0, 0);
    ld->addWidget(Text2, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("Číslo DP KN:")), 1, 0);
    ld->addWidget(Text3, 1, 1);
    ld->addWidget(Command4, 2, 1, Qt::AlignRight);

    Command6 = new QPushButton(QStringLiteral("Druhy pozemkov plné znenie"));
    Command2 = new QPushButton(QStringLiteral("&Návrat"));
    Image1 = new QLabel;
    Image1->setFixedSize(120, 40);
    Image1->setScaledContents(true);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6}) b->setAutoDefault(false);

    StatusBar1 = new StavovyRiadok(ctx.datum(), nullptr, StavovyRiadok::Ramy::Ziadne);
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_cas();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    // This field shows the characters left in the box that holds the focus; volne_znaky writes it.
    StatusBar1_volne = StatusBar1->pridaj_text();
    StatusBar1_volne->setMinimumWidth(40);
    StatusBar1_volne->setAlignment(Qt::AlignCenter);
    StatusBar1->pridaj_text(QStringLiteral("Druhy pozemkov"), {}, true);

    auto* lavy = new QVBoxLayout;
    lavy->addWidget(ramec_zoznam, 1);
    lavy->addWidget(ramec_pridaj_kod);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(ramec_tabulka, 1);
    pravy->addWidget(ramec_pridaj_druh);
    auto* stlpce = new QHBoxLayout;
    stlpce->addLayout(lavy, 3);
    stlpce->addLayout(pravy, 2);
    auto* dole = new QHBoxLayout;
    dole->addWidget(Image1);
    dole->addStretch();
    dole->addWidget(Command6);
    dole->addSpacing(16);
    dole->addWidget(Command2);
    auto* hlavny = new QVBoxLayout(this);
    hlavny->addLayout(stlpce);
    hlavny->addLayout(dole);
    hlavny->addWidget(StatusBar1);
    hlavny->setSizeConstraint(QLayout::SetFixedSize);

    udalosti::Click(Option7, [this] { Option7_Click(); });
    udalosti::Click(Option8, [this] { Option8_Click(); });
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    connect(FG1_view, &GridView::Click, this, udalosti::chranene(this, [this] { FG1_Click(); }));

    // Boxes: focus colour, characters still free, Enter and Esc.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
    // Code length follows the chosen list: 3 for building codes and 5 for land-type codes, the
    // same limits zobraz_zoznam puts on Text4.
    auto limit_kodu = [this] { return Option8->isChecked() ? 3 : 5; };
    udalosti::GotFocus(Text4, [this, limit_kodu] {
        Text4->setText(rt::Trim(Text4->text()));
        // No count is shown before a list is chosen, because the limit depends on the list.
        if (Option7->isChecked() || Option8->isChecked()) volne_znaky(limit_kodu(), Text4->text());
    });
    udalosti::LostFocus(Text4, [this] {
        Text4->setText(rt::Trim(Text4->text()));
        return true;
    });
    udalosti::KeyPress(Text4, [this, limit_kodu](QKeyEvent* k) {
        if (je_enter(k)) {
            Text1->setFocus();
            return true;
        }
        // The key handler runs before the box takes the key, so the count is taken on the next
        // pass of the event loop, when the text already holds the key. The focus test skips the
        // update if the focus has moved away in the meantime.
        QTimer::singleShot(0, this, udalosti::chranene(this, [this, limit_kodu] {
            if (Text4->hasFocus() && (Option7->isChecked() || Option8->isChecked()))
                volne_znaky(limit_kodu(), Text4->text());
        }));
        return false;
    });

    udalosti::GotFocus(Text1, [this] {
        volne_znaky(kLimitTextu, Text1->text());
    });
    udalosti::Change(Text1, [this] {
        if (Text1->hasFocus()) volne_znaky(kLimitTextu, Text1->text());
    });
    udalosti::LostFocus(Text1, [this] {
        Text1->setText(rt::Trim(Text1->text()));
        return true;
    });
    udalosti::KeyPress(Text1, [this](QKeyEvent* k) {
        if (je_enter(k)) {
            Command1->setFocus();
            return true;
        }
        // A "+" typed at the end of a full box makes room for three more
        // characters and is written twice.
        if (k->text() == QStringLiteral("+") && Text1->cursorPosition() == Text1->maxLength()) {
            Text1->setMaxLength(Text1->maxLength() + 3);
            Text1->setText(Text1->text() + u'+');
            Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
        }
        return false;
    });

    udalosti::GotFocus(Text2, [this] {
        volne_znaky(kLimitDruhu, Text2->text());
    });
    udalosti::Change(Text2, [this] {
        // The land-type count ignores blanks at the ends, which Command4_Click trims away.
        if (Text2->hasFocus()) volne_znaky(kLimitDruhu, rt::Trim(Text2->text()));
    });
    udalosti::KeyPress(Text2, [this](QKeyEvent* k) {
        if (!je_enter(k)) return false;
        Text3->setFocus();
        return true;
    });

    udalosti::GotFocus(Text3, [this] {
        volne_znaky(kLimitCisla, Text3->text());
    });
    udalosti::Change(Text3, [this] {
        if (Text3->hasFocus()) volne_znaky(kLimitCisla, Text3->text());
    });
    // Enter and Escape walk the second add box in both directions: land type, number, add button,
    // and back.
    udalosti::KeyPress(Text3, [this](QKeyEvent* k) {
        if (je_enter(k)) {
            Command4->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Text2->setFocus();
            return true;
        }
        return false;
    });
    udalosti::KeyPress(Command4, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Escape) return false;
        Text3->setFocus();
        return true;
    });
}

Form31::~Form31() {
    // The boxes' focus-out handlers use this window: let them run now, not
    // from the base destructor when the window is no longer a Form31.
    if (QWidget* w = focusWidget()) w->clearFocus();
}

void Form31::Form_Load() {
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    setWindowIcon(ikona_programu());
    Image1->setPixmap(nazov_programu_obrazok(Image1->size()));
    Option7->setChecked(true);
    adjustSize();
    vycentruj();
}

void Form31::Form_Activate() {
    // The table is rebuilt from memory on each activation, so it shows what was last saved or
    // read.
    obnova_tabulky();
    Text1->setFocus();
}

void Form31::Form_Unload(bool&) {
    if (auto* hlavne = forms.find<Form01>()) hlavne->Show();
}

void Form31::volne_znaky(int limit, const QString& text) {
    // The count goes negative when the text is longer than the limit, as after the "+" extension
    // of Text1.
    StatusBar1_volne->setText(QString::number(limit - text.size()));
}

// ---- Conversion table ----

void Form31::zorad_tabulku() {
    // Row 0 is the header and stays in place; rows 1 onward are copied out as (land type, KN
    // number) pairs.
    std::vector<std::pair<QString, QString>> riadky;
    for (int r = 1; r < FG1.Rows(); ++r) riadky.emplace_back(FG1.TextMatrix(r, 0), FG1.TextMatrix(r, 1));
    // Rows are ordered by the numeric value of the KN number, not as strings, so "2" sorts before
    // "10"; stable_sort keeps the earlier order among equal numbers.
    std::stable_sort(riadky.begin(), riadky.end(),
                     [](const auto& a, const auto& b) { return rt::Val(a.second) < rt::Val(b.second); });
    for (int r = 1; r < FG1.Rows(); ++r) {
        FG1.setTextMatrix(r, 0, riadky[static_cast<size_t>(r - 1)].first);
        FG1.setTextMatrix(r, 1, riadky[static_cast<size_t>(r - 1)].second);
    }
}

// Rebuilds the grid from ctx.kody.kod_konverzia_dp, whose entries are indexed from 1 and have the
// form "land type|number". Grid row i takes entry i before sorting, and redraw stays off until the
// sort is done.
void Form31::obnova_tabulky() {
    const Tabulka<QString>& t = ctx.kody.kod_konverzia_dp;
    FG1.setRedraw(false);
    FG1.Clear();
    FG1.setCols(2);
    FG1.setRows(t.pocet() + 1);
    FG1.setFixedRows(1);
    FG1.setFixedCols(0);
    FG1.setTextMatrix(0, 0, QStringLiteral("Druh pozemku PK"));
    FG1.setTextMatrix(0, 1, QStringLiteral("DP KN"));
    FG1.setColAlignment(0, Qt::AlignCenter);
    FG1.setColAlignment(1, Qt::AlignCenter);
    FG1.setColWidth(0, 2400);
    FG1.setColWidth(1, 900);
    for (int i = 1; i <= t.pocet(); ++i) {
        const QString& z = t[i];
        // The entry is split at the first "|": "orná pôda|2" gives "orná pôda" and "2", and the
        // number part is cut to 50 characters.
        const qsizetype p = z.indexOf(u'|');
        if (p < 0) continue;  // no "|": an empty row
        FG1.setTextMatrix(i, 0, z.left(p));
        FG1.setTextMatrix(i, 1, z.mid(p + 1, 50));
    }
    zorad_tabulku();
    FG1.setRedraw(true);
}

bool Form31::uloz_udaje() {
    // A table read only in part is not saved; the grid goes back to what is in memory, which
    // undoes the edit just made.
    if (!ctx.kody.kod_konverzia_dp_cela) {
        ctx.spravy().msgbox(necely_zoznam(kSuborKdp), Ikona::Kriticka, kTitulokSprava);
        obnova_tabulky();
        return false;
    }
    FG1.setRedraw(false);
    try {
        // The new table is filled in the grid's shown, sorted order; a blank row is saved as "|",
        // which reads back as a blank row.
        Tabulka<QString> nova(kKapacitaKonverzieDp);
        for (int r = 1; r < FG1.Rows(); ++r) {
            const QString z = FG1.TextMatrix(r, 0) + u'|' + FG1.TextMatrix(r, 1);
            if (!nova.pridaj(z)) throw rt::RuntimeError(rt::kChybaIndex);  // more than 100 rows
        }
        // The file is written before the table in memory is replaced, so a failed write leaves
        // memory as it was, and the obnova_tabulky call in the handler shows that old state.
        uloz_konverziu_dp(ctx, nova);
        ctx.kody.kod_konverzia_dp = std::move(nova);
    } catch (const rt::RuntimeError& e) {
        FG1.setRedraw(true);
        ctx.spravy().msgbox(chyba_c(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        obnova_tabulky();
        return false;
    }
    FG1.setRedraw(true);
    return true;
}

void Form31::FG1_Click() {
    // The clicked row is kept and the grid is rebuilt. The rebuild sorts the same rows the same
    // way, so the index still points at the clicked record. The header row and rows outside the
    // grid get no colour.
    vybrany_riadok = static_cast<int16_t>(FG1.Row());
    obnova_tabulky();
    if (vybrany_riadok < 1 || vybrany_riadok >= FG1.Rows()) return;
    for (int c = 0; c < 2; ++c) FG1.setCellBackColor(vybrany_riadok, c, ctx.nastavenia.nast_farba_podklad);
}

// Returns true when the text was refused. "|" separates the two parts of a table entry, and line
// breaks are refused with it, although the message names only "|".
bool Form31::odmietni_oddelovac(QLineEdit* t) {
    const QString& s = t->text();
    if (!s.contains(u'|') && !s.contains(u'\n') && !s.contains(u'\r')) return false;
    ctx.spravy().msgbox(QStringLiteral("Text obsahuje nepovolený znak  |  !"), Ikona::Kriticka, kTitulokSprava);
    t->setFocus();
    return true;
}

void Form31::Command4_Click() {
    Text2->setText(rt::Trim(Text2->text()));
    Text3->setText(rt::Trim(Text3->text()));
    if (Text2->text().isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Zadajte druh pozemku doterajšieho stavu !"), Ikona::Informacia,
                            kTitulokSprava);
        Text2->setFocus();
        return;
    }
    if (odmietni_oddelovac(Text2) || odmietni_oddelovac(Text3)) return;
    const double hodnota = rt::Val(Text3->text());
    // A value of 0 counts as missing, like an empty box.
    if (Text3->text().isEmpty() || hodnota == 0) {
        ctx.spravy().msgbox(QStringLiteral("Zadajte druh pozemku nového stavu (KN 2-14) !"), Ikona::Informacia,
                            kTitulokSprava);
        Text3->setFocus();
        return;
    }
    // The checks use the rounded value, but the grid stores the box text as typed;
    // je_kod_druhu_pozemku then narrows the range 2..14 further.
    const double kod = rt::zaokruhli_parne(hodnota);
    if (!(kod >= 2 && kod <= 14) || !je_kod_druhu_pozemku(static_cast<int>(kod))) {
        ctx.spravy().msgbox(QStringLiteral("Kód druhu pozemku mimo povolený rozsah ! \n"
                                           "Povolené druhy pozemkov : 2, 3, 4, 5, 6, 7, 10, 11, 13, 14 "),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // The new row goes at the end and the sort moves it to its place by number before saving. If
    // saving fails, uloz_udaje has already rebuilt the grid without the row, and the boxes keep
    // their text for another try.
    const int r = FG1.Rows();
    FG1.setRows(r + 1);
    FG1.setTextMatrix(r, 0, Text2->text());
    FG1.setTextMatrix(r, 1, Text3->text());
    zorad_tabulku();
    if (!uloz_udaje()) return;
    Text2->clear();
    Text3->clear();
    Text2->setFocus();
}

void Form31::Command5_Click() {
    // Nothing happens without a selected data row; vybrany_riadok is set by FG1_Click and reset
    // after each removal, so every removal needs a new click.
    if (vybrany_riadok < 1 || vybrany_riadok >= FG1.Rows()) return;
    if (ctx.spravy().msgbox(QStringLiteral("  Chcete naozaj odstrániť zvolený záznam ?  "), Tlacidla::YesNo,
                            Ikona::Otaznik, kTitulokProgramu) != Odpoved::Yes)
        return;
    QString nazov = FG1.TextMatrix(vybrany_riadok, 0);
    // remove changes only the local copy, so the grid keeps its spaces; a name made only of blanks
    // counts as an empty row.
    if (nazov.remove(u' ').isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Nemožno odstrániť prázdny riadok !"), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // Rows below the removed one move up by one and the last row is dropped. Example: with header
    // plus rows 1..4, removing row 2 copies row 3 to 2 and row 4 to 3, leaving 4 grid rows.
    for (int r = vybrany_riadok; r < FG1.Rows() - 1; ++r)
        for (int c = 0; c < 2; ++c) FG1.setTextMatrix(r, c, FG1.TextMatrix(r + 1, c));
    FG1.setRows(FG1.Rows() - 1);
    vybrany_riadok = 0;
    zorad_tabulku();
    // The result is not checked because on failure uloz_udaje has already restored the grid from
    // memory.
    uloz_udaje();
}

// ---- Code list ----

void Form31::Option7_Click() { zobraz_zoznam(false); }
void Form31::Option8_Click() { zobraz_zoznam(true); }

// Runs on each option click. The boxes are enabled again, Text1 goes back to 40 characters, which
// undoes any "+" extension, and Text4 is emptied and limited to the code length of the list.
// kratky_zoznam names the file and code width that later adds and writes use.
void Form31::zobraz_zoznam(bool stavby) {
    Text1->setEnabled(true);
    Text1->setMaxLength(kLimitTextu);
    Text4->setEnabled(true);
    Text4->clear();
    Text4->setMaxLength(stavby ? 3 : 5);
    List1->clear();
    const ZoznamKodov z = kratky_zoznam(stavby ? KratkyZoznam::Stavby : KratkyZoznam::Vyuzitie,
                                        ctx.nastavenia.nast_kodydp_kody);
    subor_zoznamu_ = z.subor;
    sirka_kodu_ = z.sirka;
    // The list counts as incomplete until the read below succeeds, so an error return leaves edits
    // refused by smie_upravit_zoznam.
    zoznam_cely_ = false;
    if (!ctx.priecinok().existuje(z.subor)) {
        ctx.spravy().msgbox(QStringLiteral("Súbor nebol nájdený !!!"), Ikona::Kriticka, kTitulokSprava);
        zoznam_cely_ = true;  // nothing to lose: an add creates the file
        return;
    }
    QStringList riadky;
    try {
        riadky = citaj_zoznam(ctx, z.subor);
        // A list longer than 100 lines is not shown at all: the throw skips addItems and leaves
        // the list closed to editing.
        if (riadky.size() > kMaxRiadkovZoznamu) throw rt::RuntimeError(rt::kChybaIndex);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(e.cislo() == rt::kChybaSuborNenajdeny
                                ? QStringLiteral("Súbor s podkultúrami nebol nájdený !")
                                : QStringLiteral("Neznáma chyba - kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    List1->addItems(riadky);
    zoznam_cely_ = true;
    // Only the building list puts the focus in the code box.
    if (stavby) Text4->setFocus();
}

bool Form31::smie_upravit_zoznam() {
    if (zoznam_cely_) return true;
    ctx.spravy().msgbox(necely_zoznam(subor_zoznamu_), Ikona::Kriticka, kTitulokSprava);
    return false;
}

// Writes every line of the list, in shown order, to the current list's file. On failure it shows
// the error number and returns false, leaving the caller to undo its change to the list.
bool Form31::zapis_zoznam_suboru() {
    QStringList riadky;
    for (int i = 0; i < List1->count(); ++i) riadky << List1->item(i)->text();
    List1->setUpdatesEnabled(false);
    try {
        zapis_zoznam(ctx, subor_zoznamu_, riadky);
    } catch (const rt::RuntimeError& e) {
        List1->setUpdatesEnabled(true);
        ctx.spravy().msgbox(chyba_c(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    List1->setUpdatesEnabled(true);
    return true;
}

void Form31::Command1_Click() {
    Text4->setText(rt::Trim(Text4->text()));
    Text1->setText(rt::Trim(Text1->text()));
    if (Text1->text().isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral(" Zadajte popis druhu pozemku ! "), Ikona::Informacia, kTitulokProgramu);
        return;
    }
    if (Text4->text().size() > 5) {
        ctx.spravy().msgbox(QStringLiteral("Zadajte kód stavby alebo kód druhu pozemku o max. dĺžke 5 znakov !"),
                            Ikona::Vykricnik, kTitulokSprava);
        return;
    }
    if (odmietni_oddelovac(Text4) || odmietni_oddelovac(Text1)) return;
    if (!Option7->isChecked() && !Option8->isChecked()) {
        ctx.spravy().msgbox(QStringLiteral(" Zvoľte druh pozemku. "), Ikona::Kriticka, kTitulokProgramu);
        return;
    }
    // Edits are refused while the list is incomplete, and also at 100 lines, the most that a read
    // accepts.
    if (!smie_upravit_zoznam()) return;
    if (List1->count() >= kMaxRiadkovZoznamu) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam kódov je plný ( %1 riadkov ) !").arg(kMaxRiadkovZoznamu),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // riadok_kodu builds the line from the code, the current list's code width and the text; this
    // line is what both the list and the file hold.
    const QString riadok = riadok_kodu(Text4->text(), sirka_kodu_, Text1->text());
    posledny_riadok = riadok;
    List1->addItem(riadok);
    Text1->clear();
    Text4->clear();
    // If the write fails, the line just added, which is the last item, is taken out again so the
    // list matches the file.
    if (!zapis_zoznam_suboru()) {
        delete List1->takeItem(List1->count() - 1);
        return;
    }
    // The first line equal to the new one is selected; that is the new line unless an identical
    // line came before it.
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text() == riadok) {
            List1->setCurrentRow(i);
            break;
        }
    }
}

void Form31::Command3_Click() {
    // The list's current row counts only when it is selected: tabbing into
    // the list makes its first line current without the user choosing it.
    const QListWidgetItem* vybrany = List1->currentItem();
    const int i = vybrany && vybrany->isSelected() ? List1->currentRow() : -1;
    if (i < 0) {
        ctx.spravy().msgbox(QStringLiteral("Označte podkultúru ktorú chcete zrušiť !"), Ikona::Vykricnik,
                            QStringLiteral("Tarvix)"));
        return;
    }
    if (rt::Trim(List1->item(i)->text()).isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral(" Nemožno zrušiť prázdny riadok. "), Ikona::Informacia, kTitulokSprava);
        return;
    }
    if (!smie_upravit_zoznam()) return;
    if (ctx.spravy().msgbox(QStringLiteral(" Zrušiť vybraný druh pozemku ? "), Tlacidla::YesNo, Ikona::Otaznik,
                            kTitulokSprava) != Odpoved::Yes)
        return;
    // takeItem hands the item over to this code: it goes back to its old place if the write fails,
    // and is deleted otherwise.
    QListWidgetItem* odobrany = List1->takeItem(i);
    if (!zapis_zoznam_suboru()) {
        List1->insertItem(i, odobrany);
        List1->setCurrentRow(i);
        return;
    }
    delete odobrany;
    if (List1->count() == 0) return;
    List1->setCurrentRow(i > 0 ? i - 1 : List1->count() - 1);
}

// ---- Full texts, return ----

void Form31::Command6_Click() { forms.get<Form37>().Show(); }

// Hide comes before Unload; Form_Unload then shows the main window again.
void Form31::Command2_Click() {
    Hide();
    Unload();
}
