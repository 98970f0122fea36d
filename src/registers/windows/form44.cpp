/*
 * Builds and drives a three-tab register window: verifier profiles, a person list and author
 * profiles with a logo preview. Form_Load reads the verifier table into overovatelia_, the person
 * file into List1 and the author table into autori_. Each spin box, ranged 1 to 9, picks which row
 * of its table the boxes show, and each save button rebuilds that row from the boxes and writes
 * the whole table back. The flag updown_z_programu_ is raised while loading sets a spin box, so
 * the change handler does not write the table. File failures arrive as rt::RuntimeError and become
 * message boxes inside the methods that touch files.
 */
#include "registers/windows/form44.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "registers/profile_files.h"
#include "registers/windows/form05.h"
#include "shell/windows/form01.h"

#include <QCollator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace {

// The colour of the boxes that should be filled.
constexpr uint32_t kFarbaPovinne = 0xC0FFFF;
const QString kSprava = QStringLiteral("Správa");
const QString kUlozene = QStringLiteral("Údaje boli uložené do aktuálneho profilu .");

using okno::tw;

using okno::fokus;

}  // namespace

Form44::Form44(AppContext& c, FormRegistry& f) : Form(c, f) {
    // CustomizeWindowHint drops the default title-bar buttons, so only the title, system menu and
    // close button named here appear; minimize and maximize are absent, and setFixedSize later
    // keeps the size fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Register užívateľov"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
}

void Form44::vytvor_ovladacie_prvky() {
    // Makes a caption and its edit box. The box starts 1860 units right of the caption and 30
    // units higher so the two texts line up, and a dlzka of 0 skips the length limit, as in every
    // author box. Each box gets the record's forbidden characters and the edit background colour
    // from the settings.
    auto text = [this](QWidget* r, const QString& popis, int x, int y, int w, int dlzka = 0) {
        auto* l = new QLabel(popis, r);
        l->setGeometry(tw(x, y, 1800, 285));
        auto* t = new QLineEdit(r);
        t->setGeometry(tw(x + 1860, y - 30, w, 330));
        if (dlzka) udalosti::MaxLength(t, dlzka);
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        return t;
    };
    auto tlacidlo = [](QWidget* r, const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, r);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };
    // Makes the read-only number box and its spin box. The range 1 to 9 is the count of profiles,
    // and element 0 of each table is not a profile, so 0 is never offered.
    auto cislo = [](QWidget* r, QLineEdit*& box, QSpinBox*& updown, const QString& tip) {
        box = new QLineEdit(r);
        box->setReadOnly(true);
        box->setToolTip(tip);
        box->setGeometry(tw(240, 240, 480, 330));
        updown = new QSpinBox(r);
        updown->setRange(1, 9);
        updown->setGeometry(tw(720, 240, 420, 330));
    };
    auto povinne = [](QLineEdit* t) { nastav_pozadie(t, kFarbaPovinne); };

    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(tw(120, 120, 7680, 5160));

    // Verifiers.
    auto* t0 = new QWidget;
    cislo(t0, Text1, UpDown1, QStringLiteral(" Poradové číslo "));
    Text2 = text(t0, QStringLiteral("Titul pred menom :"), 240, 900, 3000, 30);
    Text3 = text(t0, QStringLiteral("Titul za menom :"), 240, 1380, 3000, 30);
    Text4 = text(t0, QStringLiteral("Meno :"), 240, 1860, 3000, 30);
    // The width puts the box's right edge 5200 units right of the caption: 240 + 1860 + (5200 −
    // 1860) = 5440, so the surname box is wider than the 3000-unit boxes above it.
    Text5 = text(t0, QStringLiteral("Priezvisko :"), 240, 2340, 5200 - 1860, 150);
    Text6 = text(t0, QStringLiteral("IČO:"), 240, 2820, 2000, 16);
    Text7 = text(t0, QStringLiteral("Číslo oprávnenia :"), 240, 3300, 2000, 16);
    // First name, surname and authorization number are marked as mandatory by colour only;
    // Command1_Click saves them even when empty.
    for (QLineEdit* t : {Text4, Text5, Text7}) povinne(t);
    Command1 = tlacidlo(t0, QStringLiteral("Uložiť do zoznamu"),
                        QStringLiteral("Uložiť zoznam autorizačných overovateľov do súboru "), tw(4800, 3960, 2520, 480));
    SSTab1->addTab(t0, QStringLiteral("Autorizačný overovateľ"));

    // Persons.
    auto* t1 = new QWidget;
    auto* popis = new QLabel(QStringLiteral("Zoznam slúži pre položky Vyhotovil a Zameral tabuliek GP a ZPMZ."), t1);
    popis->setGeometry(tw(240, 120, 7200, 285));
    List1 = new QListWidget(t1);
    List1->setToolTip(QStringLiteral("Zoznam osôb"));
    List1->setGeometry(tw(240, 480, 3960, 3960));
    auto* l9 = new QLabel(QStringLiteral("Zadajte nové meno a priezvisko :"), t1);
    l9->setGeometry(tw(4440, 480, 3000, 285));
    Text9 = new QLineEdit(t1);
    Text9->setToolTip(QStringLiteral("Zadajte Meno, Priezvisko, ( titul )"));
    Text9->setGeometry(tw(4440, 780, 2940, 330));
    udalosti::ZakazaneZnaky(Text9, udalosti::kZnakyZaznamu, ctx.spravy());
    Command3 = tlacidlo(t1, QStringLiteral("Pridať meno"), QStringLiteral("Pridať nové meno do zoznamu"),
                        tw(4440, 1320, 2940, 420));
    Command4 = tlacidlo(t1, QStringLiteral("Odstrániť meno"), QStringLiteral("Zrušiť v zozname označené meno"),
                        tw(4440, 1860, 2940, 420));
    SSTab1->addTab(t1, QStringLiteral("Vyhotovil"));

    // Authors.
    auto* t2 = new QWidget;
    cislo(t2, Text18, UpDown2, QString());
    Text10 = text(t2, QStringLiteral("Názov/ meno :"), 240, 780, 5400);
    Text11 = text(t2, QStringLiteral("IČO:"), 240, 1170, 1800);
    Text12 = text(t2, QStringLiteral("Telefón :"), 240, 1560, 1800);
    Text13 = text(t2, QStringLiteral("Email:"), 240, 1950, 1800);
    Text14 = text(t2, QStringLiteral("Ulica :"), 240, 2340, 1800);
    Text15 = text(t2, QStringLiteral("Číslo:"), 240, 2730, 1800);
    Text16 = text(t2, QStringLiteral("Mesto/Obec:"), 240, 3120, 1800);
    Text17 = text(t2, QStringLiteral("PSČ :"), 240, 3510, 1800);
    Text20 = text(t2, QStringLiteral("Web:"), 240, 3900, 1800);
    // Mandatory author boxes are name, IČO, house number, town and postcode; as with the
    // verifiers, the colour is the only mark.
    for (QLineEdit* t : {Text10, Text11, Text15, Text16, Text17}) povinne(t);
    Text19 = text(t2, QStringLiteral("Logo:"), 240, 4290, 5400);
    // The logo name changes only through loading a profile, Command5_Click or Command7_Click.
    Text19->setReadOnly(true);
    Text19->setToolTip(QStringLiteral("Názov súboru loga"));
    Picture1 = new QLabel(t2);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setToolTip(QStringLiteral("Náhľad loga"));
    Picture1->setGeometry(tw(4080, 1140, 3300, 1560));
    Command5 = tlacidlo(t2, QStringLiteral("Načítať logo"),
                        QStringLiteral(" Načítať existujúce logo pre položku Vyhotoviteľ tabuľky GP "),
                        tw(4080, 2760, 2820, 390));
    Command7 = tlacidlo(t2, QString(), QStringLiteral("Nepoužívať logo"), tw(6960, 2760, 420, 390));
    Command7->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    Command8 = tlacidlo(t2, QStringLiteral("Vytvoriť nové logo"),
                        QStringLiteral(" Vytvoriť nové logo s textových údajov "), tw(4080, 3210, 3300, 390));
    Command8->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    Command6 = tlacidlo(t2, QStringLiteral("Uložiť údaje"), QStringLiteral("Uložiť zadané údaje do aktuálneho profilu"),
                        tw(4080, 3660, 3300, 450));
    Command6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SSTab1->addTab(t2, QStringLiteral("Vyhotoviteľ"));

    // A read-only legend box painted in the mandatory colour, so the user can tell which colour
    // means a required field.
    Text8 = new QLineEdit(QStringLiteral(" Povinné položky "), this);
    Text8->setReadOnly(true);
    Text8->setToolTip(QStringLiteral(" Označenie položiek ktoré musia byť povinne vyplnené "));
    Text8->setGeometry(tw(240, 5400, 2400, 330));
    povinne(Text8);
    Command2 = tlacidlo(this, QStringLiteral("Návrat"), QStringLiteral("Návrat do hlavného okna programu"),
                        tw(5880, 5340, 1800, 480));
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QStringLiteral("Register užívateľov"), QString(), true);
    // The size is fixed before the status bar is placed, because the bar's geometry reads height()
    // and width(); in the other order the bar would be placed for the old size.
    setFixedSize(twips_na_pixely(7920), twips_na_pixely(6360));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // Display-only boxes pass the focus on; author boxes lose their blanks.
    for (QLineEdit* t : {Text1, Text18, Text19, Text8})
        udalosti::GotFocus(t, [this] { fokus(Command2); });
    // Trimming on focus loss is what keeps author fields free of outer blanks, since
    // Command6_Click saves these boxes as they are, while Command1_Click trims the verifier boxes
    // itself.
    for (QLineEdit* t : {Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text20, Text19})
        udalosti::LostFocus(t, [t] {
            t->setText(rt::Trim(t->text()));
            return true;
        });

    // Loading sets the spin boxes in code; the flag stops that change from running UpDown1_Click
    // or UpDown2_Click, which would write the table back to its file.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this] {
        if (!updown_z_programu_) UpDown1_Click();
    }));
    connect(UpDown2, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this] {
        if (!updown_z_programu_) UpDown2_Click();
    }));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command7, [this] { Command7_Click(); });
    udalosti::Click(Command8, [this] { Command8_Click(); });
}

// Path of the named file in the program's folder, as the context's folder object builds it.
QString Form44::subor(const QString& meno) const { return ctx.priecinok().subor(meno); }

// For error n this builds "Vznikla chyba č. : n !" and adds the path on a second line only for the
// file-name and file-not-found errors, where the path tells the user what is missing.
void Form44::sprava_chyby(int cislo, const QString& cesta, const QString& titulok) {
    QString s = QStringLiteral("Vznikla chyba č. : ") + QString::number(cislo) + QStringLiteral(" !");
    if (cislo == rt::kChybaMenoSuboru || cislo == rt::kChybaSuborNenajdeny) s += QStringLiteral("\nChýba súbor - ") + cesta;
    ctx.spravy().msgbox(s, Ikona::Kriticka, titulok);
}

// cesta is reassigned before each step, so when a step throws, the message names the file that
// step was using. The two table loaders catch their own errors, so a broken verifier table does
// not stop the person list and author table from loading. Only the profily calls made directly
// here reach the catch below, and then the tab reset is skipped.
void Form44::Form_Load() {
    vycentruj();
    QString cesta;
    try {
        cesta = subor(profily::kSuborOverovatelov);
        profily::zaloz_profily(cesta);
        nacitaj_XML_autor(cesta);
        cesta = subor(profily::kZoznamOsob);
        // Without the person file, the list keeps what it already holds. With it, the list is
        // cleared first so reopening the window does not duplicate names.
        if (QFileInfo(cesta).isFile()) {
            List1->clear();
            // Each name goes through the sorted insert, so the list ends up in order whatever the
            // file's order.
            for (const QString& m : profily::citaj_osoby(cesta)) pridaj_do_zoznamu(m);
        }
        cesta = subor(profily::kSuborAutorov);
        profily::zaloz_profily(cesta);
        nacitaj_XML_vyhot(cesta);
        SSTab1->setCurrentIndex(0);
    } catch (const rt::RuntimeError& e) {
        sprava_chyby(e.cislo(), cesta, QStringLiteral("Správa - Load"));
    }
}

// Reads kRiadkovOverovatelov rows into overovatelia_, takes the selected profile number from the
// table, and shows it in the spin box, the number box and the fields.
void Form44::nacitaj_XML_autor(const QString& cesta) {
    try {
        profily::citaj_tabulku(cesta, profily::kRiadkovOverovatelov, overovatelia_);
        const int n = profily::vybrane_cislo(overovatelia_);
        updown_z_programu_ = true;
        UpDown1->setValue(n);
        updown_z_programu_ = false;
        Text1->setText(QString::number(n));
        Zobraz_udaj_overovatel(n);
    } catch (const rt::RuntimeError& e) {
        // The flag is cleared here too, so an error cannot leave the spin box handler switched
        // off.
        updown_z_programu_ = false;
        sprava_chyby(e.cislo(), cesta, QStringLiteral("Správa - nXML"));
    }
}

// Reads fields 1 to 6 of profile k and skips field 0. Their order (IČO, first name, surname, title
// before, title after, authorization number) is the order Command1_Click passes to
// riadok_overovatela, not the screen order. The field list must hold at least 7 entries.
void Form44::Zobraz_udaj_overovatel(int k) {
    const QStringList p = profily::polia_profilu(profily::prvok(overovatelia_, k), profily::kPoliOverovatela);
    QLineEdit* boxy[] = {Text6, Text4, Text5, Text2, Text3, Text7};
    for (int i = 0; i < 6; ++i) boxy[i]->setText(p[i + 1]);
}

void Form44::nacitaj_XML_vyhot(const QString& cesta) {
    try {
        profily::citaj_tabulku(cesta, profily::kRiadkovAutorov, autori_);
        const int n = profily::vybrane_cislo(autori_);
        updown_z_programu_ = true;
        UpDown2->setValue(n);
        updown_z_programu_ = false;
        Text18->setText(QString::number(n));
        zobraz_udaj_vyhotovitel(n);
    } catch (const rt::RuntimeError& e) {
        updown_z_programu_ = false;
        sprava_chyby(e.cislo(), cesta, QStringLiteral("Správa - vXML"));
    }
}

// Fields 1 to 8 go to the boxes in the order Command6_Click writes them (email last); field 9 is
// the logo file and field 10 the web address. The logo name is also copied into the program
// settings. The preview is cleared before any check, so a profile without a logo never shows the
// previous one.
void Form44::zobraz_udaj_vyhotovitel(int k) {
    try {
        const QStringList p = profily::polia_profilu(profily::prvok(autori_, k), profily::kPoliAutoraRegister);
        QLineEdit* boxy[] = {Text10, Text11, Text12, Text14, Text15, Text16, Text17, Text13};
        for (int i = 0; i < 8; ++i) boxy[i]->setText(p[i + 1]);
        Text19->setText(rt::Trim(p[9]));
        Text20->setText(rt::Trim(p[10]));
        ctx.nastavenia.nast_logo = rt::Trim(p[9]);
        Picture1->clear();
        const QString logo = Text19->text();
        // A name shorter than 3 characters counts as no logo: an empty field, or one like "ab",
        // leaves the preview blank with no message.
        if (logo.size() < 3) return;
        // A named file that does not exist is reported and the preview stays blank. A file that
        // exists but is no picture makes ukaz_logo throw, which the catch below reports with the
        // logo path.
        if (!QFileInfo(logo).isFile()) {
            ctx.spravy().msgbox(QStringLiteral("Súbor s logom nebol nájdený ! \n") + logo, Ikona::Kriticka, kSprava);
            return;
        }
        ukaz_logo(logo);
    } catch (const rt::RuntimeError& e) {
        sprava_chyby(e.cislo(), Text19->text(), QStringLiteral("Správa - zuv"));
    }
}

// Draws the picture stretched over the whole preview box; a file that is no
// picture is the run time's error 481.
void Form44::ukaz_logo(const QString& cesta) {
    QImage obr;
    if (!obr.load(cesta)) throw rt::RuntimeError(481);
    Picture1->setPixmap(QPixmap::fromImage(obr.scaled(Picture1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Passes n to zapis_tabulku with the table, and Form_Load later takes the shown profile from
// vybrane_cislo of that same table, so the choice survives reopening. The fields are refreshed
// only if the write succeeds; otherwise the number box already shows n while the fields keep the
// previous profile.
void Form44::UpDown1_Click() {
    const int n = UpDown1->value();
    Text1->setText(QString::number(n));
    try {
        profily::zapis_tabulku(subor(profily::kSuborOverovatelov), n, overovatelia_);
        Zobraz_udaj_overovatel(n);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, QStringLiteral("Uloženie údajov overovateľa"));
    }
}

// Same steps as UpDown1_Click; zobraz_udaj_vyhotovitel sits outside the try because it reports its
// own errors.
void Form44::UpDown2_Click() {
    const int n = UpDown2->value();
    Text18->setText(QString::number(n));
    try {
        profily::zapis_tabulku(subor(profily::kSuborAutorov), n, autori_);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, QStringLiteral("Uloženie údajov vyhotoviteľa"));
        return;
    }
    zobraz_udaj_vyhotovitel(n);
}

// Trims the six boxes in place first, so the file and the screen hold the same text.
void Form44::Command1_Click() {
    try {
        for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text7}) t->setText(rt::Trim(t->text()));
        // n comes from the spin box (1 to 9). The loop below pads the table with empty rows until
        // index n exists; for example, a table of size 3 with n = 5 gets three rows and reaches
        // size 6.
        const int n = UpDown1->value();
        while (overovatelia_.size() <= n) overovatelia_ << QString();
        overovatelia_[n] = profily::riadok_overovatela(
            n, {Text6->text(), Text4->text(), Text5->text(), Text2->text(), Text3->text(), Text7->text()});
        const QString cesta = subor(profily::kSuborOverovatelov);
        profily::zapis_tabulku(cesta, n, overovatelia_);
        ctx.spravy().msgbox(kUlozene, Ikona::Informacia, kSprava);
        // The verifier name list is produced from the path of the table just written, so it
        // follows the row just saved. It runs after the confirmation, so a failure here shows an
        // error after the success message.
        profily::zapis_mena_overovatelov(cesta, subor(profily::kZoznamOverovatelov));
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kSprava);
    }
}

// Unlike Command1_Click, this does not trim the boxes and relies on the focus-loss trimming
// instead. Rows are padded the same way, the logo name and web address are saved as fields 9 and
// 10, and focus moves to Command2 only on success.
void Form44::Command6_Click() {
    try {
        const int n = UpDown2->value();
        while (autori_.size() <= n) autori_ << QString();
        autori_[n] = profily::riadok_autora(n, {Text10->text(), Text11->text(), Text12->text(), Text14->text(),
                                                Text15->text(), Text16->text(), Text17->text(), Text13->text(),
                                                Text19->text(), Text20->text()});
        profily::zapis_tabulku(subor(profily::kSuborAutorov), n, autori_);
        ctx.spravy().msgbox(kUlozene, Ikona::Informacia, kSprava);
        fokus(Command2);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kSprava);
    }
}

// The list keeps itself in Slovak alphabetical order, letter case aside.
void Form44::pridaj_do_zoznamu(const QString& meno) {
    QCollator c{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Scans to the first item that sorts after the new name, so a name equal to existing ones
    // (ignoring case) goes after them, and duplicates are kept. For example, with "Čierny" and
    // "Novák" in the list, adding "čierny" compares equal to "Čierny", passes it, and lands at
    // index 1.
    int i = 0;
    while (i < List1->count() && c.compare(List1->item(i)->text(), meno) <= 0) ++i;
    List1->insertItem(i, meno);
}

// The person list is written whole after every change, and created when it
// is missing, so that names added on a fresh installation are kept.
void Form44::uloz_osoby() {
    QStringList mena;
    // List1 is already sorted, so the file gets the names in that order.
    for (int i = 0; i < List1->count(); ++i) mena << List1->item(i)->text();
    try {
        profily::zapis_osoby(subor(profily::kZoznamOsob), mena);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kSprava);
    }
}

// The trimmed text is written back to the box. An empty or all-blank entry does nothing, and the
// box is not cleared after adding.
void Form44::Command3_Click() {
    const QString meno = rt::Trim(Text9->text());
    Text9->setText(meno);
    if (meno.isEmpty()) return;
    pridaj_do_zoznamu(meno);
    uloz_osoby();
}

// A current item alone is not enough; it must also be selected, because a list can keep a current
// item after its selection is removed.
void Form44::Command4_Click() {
    QListWidgetItem* p = List1->currentItem();
    if (!p || !p->isSelected()) {
        ctx.spravy().msgbox(QStringLiteral("Označte položku na zrušenie !"), Ikona::Informacia, kSprava);
        return;
    }
    delete List1->takeItem(List1->row(p));
    // Clearing the current item makes the next removal need a fresh selection.
    List1->setCurrentItem(nullptr);
    uloz_osoby();
}

// The chosen path is trimmed, and an empty result counts as cancelling and is reported. The path
// goes into the box before ukaz_logo, so a file that is no picture leaves its name shown but the
// preview and the stored setting unchanged. The profile itself keeps the old logo until
// Command6_Click saves.
void Form44::Command5_Click() {
    SuborovyDialog d;
    d.filter = QStringLiteral("Logo obrázok (*.Jpg, *.Bmp, *.Gif)|*.Jpg;*.Bmp;*.Gif|");
    d.priecinok = subor(QStringLiteral("logo"));
    const QString vybrane = rt::Trim(ctx.dialogy().otvor_subor(d));
    if (vybrane.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Načítanie súboru bolo zrušené."), Ikona::Kriticka, kSprava);
        return;
    }
    try {
        Text19->setText(vybrane);
        ukaz_logo(vybrane);
        ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Logo"), QStringLiteral("Logo"), vybrane);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + QString::number(e.cislo()) + QStringLiteral("."),
                            Ikona::Kriticka, kSprava);
    }
}

// Clears the preview, the stored logo setting and the box; the author profile file still names the
// logo until Command6_Click saves.
void Form44::Command7_Click() {
    Picture1->clear();
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Logo"), QStringLiteral("Logo"), QString());
    Text19->clear();
    fokus(Command2);
}

// Focus goes to Command2 before hiding, and this window is only hidden, so its fields keep their
// contents.
void Form44::Command8_Click() {
    fokus(Command2);
    Hide();
    forms.get<Form05>().Show();
}

void Form44::Command2_Click() { Unload(); }

// Both arguments are ignored and cancel is never set, so closing is never refused; Form01 is shown
// only if the registry finds one.
void Form44::Form_QueryUnload(bool&, int) {
    if (Form01* f = forms.find<Form01>()) f->Show();
}
