/*
 * Builds a fixed-size window for importing a CSV file, in three parts: the column-position
 * profile, the import itself and the return button. At construction the profiles file is read into
 * profily_csv. Index 0 of that list holds the number of the selected profile, and index n holds
 * profile n; every later read or write relies on that layout. The arrows switch profiles and save
 * the choice, and "Uložiť" rewrites the current profile's line. Reading a CSV file fills
 * riadky_csv. The take-over buttons then pass those lines, the separator and one group's positions
 * into the main window's statement. Closing the window shows the auxiliary-functions hub again.
 */
#include "import/windows/form29.h"

#include "import/csv_import.h"
#include "import/windows/form28.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "platform/ui/up_down.h"
#include "shell/windows/form01.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The room a take-over button keeps beyond its caption's own, each side.
constexpr int kOkrajTlacidiel = 12;

// Makes one position box, centred and 50 px wide. A length of 0 sets no length limit, so the box
// keeps QLineEdit's default maximum.
QLineEdit* pozicia(int dlzka) {
    auto* t = new QLineEdit;
    t->setAlignment(Qt::AlignCenter);
    t->setFixedWidth(50);
    if (dlzka > 0) t->setMaxLength(dlzka);
    return t;
}

}  // namespace

Form29::Form29(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral("Import údajov z CSV súboru - na funkcii sa pracuje"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // Profile.
    Text1 = new QLineEdit;
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedWidth(36);
    Text1->setToolTip(QStringLiteral("Aktuálny profil"));
    UpDown1 = new UpDown;
    UpDown1->setToolTip(QStringLiteral("Zmena profilu"));
    UpDown1->setFixedSize(20, 26);
    Text2 = new QLineEdit;
    Text2->setMaxLength(50);
    Text2->setToolTip(QStringLiteral("Zadajte krátky popis profilu (nepovinný údaj)"));
    Command3 = new QPushButton(QStringLiteral("Uložiť "));
    Command3->setToolTip(QStringLiteral(" Uložiť zadané údaje do aktuálneho profilu "));
    // The former-state and new-state positions are limited to two characters, and the separator to
    // one. The four part boxes get pozicia(0), so their length is not limited.
    Text3 = pozicia(2), Text4 = pozicia(2), Text5 = pozicia(2), Text6 = pozicia(2);
    Text8 = pozicia(0), Text9 = pozicia(0), Text10 = pozicia(0), Text11 = pozicia(0);
    Text19 = pozicia(2), Text20 = pozicia(2), Text21 = pozicia(2), Text22 = pozicia(2);
    Text26 = pozicia(1);
    Text26->setText(QStringLiteral(";"));
    Text26->setToolTip(QStringLiteral("Zadajte oddeľovač pozícii v súbore CSV"));

    auto* nastavenie = new QGroupBox(QStringLiteral(" Nastavenie parametrov "));
    auto* ln = new QGridLayout(nastavenie);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(new QLabel(QStringLiteral("Profil :")));
    hlava->addWidget(Text1);
    hlava->addWidget(UpDown1);
    hlava->addWidget(new QLabel(QStringLiteral("Názov profilu : ")));
    hlava->addWidget(Text2, 1);
    hlava->addWidget(Command3);
    ln->addLayout(hlava, 0, 0, 1, 6);
    // Lays out one column group in the grid. The bold heading goes in row 1 across two columns,
    // and then each label and box pair fills rows 2 to 5. For example, stlpec 2 puts the labels in
    // column 2 and the boxes in column 3. The groups at 0, 2 and 4 fill the six columns that the
    // header row and the separator row span.
    const auto skupina = [&](int stlpec, const QString& nadpis, std::initializer_list<std::pair<const char*, QLineEdit*>> polia) {
        auto* n = new QLabel(nadpis);
        QFont tucne = n->font();
        tucne.setBold(true);
        n->setFont(tucne);
        ln->addWidget(n, 1, stlpec, 1, 2);
        int r = 2;
        for (const auto& [popis, t] : polia) {
            ln->addWidget(new QLabel(QString::fromUtf8(popis)), r, stlpec, Qt::AlignRight);
            ln->addWidget(t, r++, stlpec + 1);
        }
    };
    skupina(0, QStringLiteral("Doterajší stav :"),
            {{"Číslo parcely :", Text3}, {"Výmera :", Text4}, {"Druh pozemku:", Text5}, {"Číslo LV :", Text6}});
    skupina(2, QStringLiteral("Zmeny (diely) :"),
            {{"Číslo dielu :", Text8}, {"Od parcely :", Text9}, {"K parcele :", Text10}, {"Výmera :", Text11}});
    skupina(4, QStringLiteral("Nový stav :"),
            {{"Číslo parcely :", Text19}, {"Výmera :", Text20}, {"Druh pozemku :", Text21}, {"Využitie :", Text22}});
    auto* oddelovac = new QHBoxLayout;
    oddelovac->addStretch();
    oddelovac->addWidget(new QLabel(QStringLiteral("Oddeľovač pozícii :")));
    oddelovac->addWidget(Text26);
    ln->addLayout(oddelovac, 6, 0, 1, 6);

    // Import.
    Command4 = new QPushButton(QStringLiteral("Načítaj súbor CSV"));
    Command4->setToolTip(QStringLiteral("Načítanie súboru CSV programu Kelvanta"));
    Command4->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Text18 = new QLineEdit;
    Text18->setReadOnly(true);
    Text18->setAlignment(Qt::AlignCenter);
    Text18->setFixedWidth(70);
    Text18->setToolTip(QStringLiteral("Počet načítaných riadkov súboru CSV"));
    Label30 = new QLabel;
    Label30->setAlignment(Qt::AlignCenter);
    Label30->setStyleSheet(QStringLiteral("color: red;"));
    Label30->setWordWrap(true);
    Command2 = new QPushButton(QStringLiteral("Prevziať doterajší stav"));
    Command2->setToolTip(QStringLiteral("Prevziať doterajší stav zo súboru CSV"));
    Command5 = new QPushButton(QStringLiteral("Prevziať zmeny (diely)"));
    Command5->setToolTip(QStringLiteral("Prevziať zmeny (diely) zo súboru CSV"));
    Command6 = new QPushButton(QStringLiteral("Prevziať nový stav"));
    // No click handler is connected to this button, and it stays disabled.
    Command6->setEnabled(false);
    auto* import = new QGroupBox(QStringLiteral(" Import "));
    auto* li = new QGridLayout(import);
    li->addWidget(Command4, 0, 0);
    li->addWidget(new QLabel(QStringLiteral("Počet načítaných riadkov :")), 0, 1, Qt::AlignRight);
    li->addWidget(Text18, 0, 2);
    li->addWidget(Label30, 1, 0, 1, 3);
    auto* prevzatia = new QHBoxLayout;
    // The take-over buttons share their row alike, each as wide as the
    // longest caption needs and kOkrajTlacidiel more, so that no caption
    // runs up to its button's edges.
    int sirka = 0;
    // For example, if the widest caption hint is 150 px, each of the three buttons gets a minimum
    // of 174 px. The equal stretch factors then keep them the same width when the row grows.
    for (QPushButton* b : {Command2, Command5, Command6}) sirka = std::max(sirka, b->sizeHint().width());
    for (QPushButton* b : {Command2, Command5, Command6}) {
        b->setMinimumWidth(sirka + 2 * kOkrajTlacidiel);
        prevzatia->addWidget(b, 1);
    }
    li->addLayout(prevzatia, 2, 0, 1, 3);

    PB1 = new QProgressBar;
    PB1->setTextVisible(false);
    auto* Label31 = new QLabel(QStringLiteral("U položiek ktoré nechcete použiť zadajte \"0\" (nulu)"));
    Command1 = new QPushButton(QStringLiteral("Návrat"));
    Command1->setToolTip(QStringLiteral("Návrat do predchádzajúceho okna"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    StatusBar1 = new StavovyRiadok(ctx.datum());
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_cas();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();

    auto* spodok = new QHBoxLayout;
    spodok->addWidget(Label31, 1);
    spodok->addWidget(Command1);
    auto* hlavny = new QVBoxLayout(this);
    hlavny->addWidget(nastavenie);
    hlavny->addWidget(import);
    hlavny->addWidget(PB1);
    hlavny->addLayout(spodok);
    hlavny->addWidget(StatusBar1);

    // The characters in kZnakyZaznamu are refused in the name and position boxes, whose texts
    // riadok_profilu_csv puts into a profile line. The separator box is not in this list.
    for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10, Text11, Text19, Text20, Text21, Text22})
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
    // The two read-only boxes pass the focus on to a button, so the user cannot tab into them.
    udalosti::GotFocus(Text1, [this] { okno::fokus(Command1); });
    udalosti::GotFocus(Text18, [this] { okno::fokus(Command4); });
    // The up arrow adds 1 to the profile and the down arrow subtracts 1; UpDown1_Click keeps the
    // result within range.
    connect(UpDown1, &UpDown::UpClick, this, udalosti::chranene(this, [this] { UpDown1_Click(1); }));
    connect(UpDown1, &UpDown::DownClick, this, udalosti::chranene(this, [this] { UpDown1_Click(-1); }));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });

    // The size is fixed at the layout's own hint, so the dialog cannot be resized. The profiles
    // are loaded last because Nacitaj_CSV writes into boxes that must already exist.
    adjustSize();
    setFixedSize(sizeHint());
    vycentruj();
    Nacitaj_CSV();
}

void Form29::Nacitaj_CSV() {
    try {
        profily_csv = nacitaj_profily_csv(ctx);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
        // If reading fails, the list is rebuilt in memory with "1" as the selection followed by
        // each default profile. It reaches the file only when the arrows or "Uložiť" write it.
        profily_csv = QStringList{QStringLiteral("1")};
        for (int n = 1; n <= kPocetProfilovCsv; ++n) profily_csv << predvoleny_profil_csv(n);
    }
    profil_ = vybrany_profil_csv(profily_csv);
    Text1->setText(QString::number(profil_));
    Zobraz_udaj_CSV(profil_ + 1);
}

// riadok counts from 1, and a value outside the list does nothing. If texty_profilu_csv gives no
// result, the boxes keep what they show. Otherwise its texts fill the boxes in the order of boxy:
// the name first, then the twelve positions.
void Form29::Zobraz_udaj_CSV(int riadok) {
    if (riadok < 1 || riadok > profily_csv.size()) return;
    const auto t = texty_profilu_csv(profily_csv[riadok - 1]);
    if (!t) return;
    QLineEdit* const boxy[] = {Text2, Text3, Text4, Text5, Text6, Text8, Text9,
                               Text10, Text11, Text19, Text20, Text21, Text22};
    for (size_t i = 0; i < t->size(); ++i) boxy[i]->setText((*t)[i]);
}

void Form29::UpDown1_Click(int zmena) {
    // The number is clamped between 1 and kPocetProfilovCsv. For example, at profile 1 the down
    // arrow leaves it at 1, and the file is still rewritten.
    profil_ = std::clamp(profil_ + zmena, 1, kPocetProfilovCsv);
    Text1->setText(QString::number(profil_));
    // The selection goes into index 0 and the whole list is written at once, so the next opening
    // starts on this profile. If the write fails, the error is reported, but the display still
    // switches.
    profily_csv[0] = QString::number(profil_);
    try {
        zapis_profily_csv(ctx, profily_csv);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, QStringLiteral("Uloženie údajov vyhotoviteľa"));
    }
    Zobraz_udaj_CSV(profil_ + 1);
}

void Form29::Command3_Click() {
    if (ctx.spravy().msgbox(QStringLiteral("Chcete naozaj uložiť zadané údaje vyhotoviteľa do aktuálneho profilu ?"),
                            Tlacidla::YesNo, Ikona::Vykricnik, kTitulokSprava) != Odpoved::Yes)
        return;
    // The texts are collected in the same order Zobraz_udaj_CSV fills them, so a saved profile
    // shows back in the same boxes.
    const TextyProfiluCsv t = {Text2->text(),  Text3->text(),  Text4->text(),  Text5->text(),  Text6->text(),
                               Text8->text(),  Text9->text(),  Text10->text(), Text11->text(), Text19->text(),
                               Text20->text(), Text21->text(), Text22->text()};
    // Only the current profile's entry is replaced; index 0 and the other profiles are written
    // back unchanged.
    profily_csv[profil_] = riadok_profilu_csv(profil_, t);
    try {
        zapis_profily_csv(ctx, profily_csv);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    ctx.spravy().msgbox(QStringLiteral("Údaje boli uložené do aktuálneho profilu ."), Ikona::Informacia,
                        kTitulokSprava);
}

void Form29::Command4_Click() {
    SuborovyDialog d;
    d.priecinok = ctx.nastavenia.nast_pracadresar;
    d.filter = QStringLiteral("Súbor CSV (*.CSV)|*.CSV|");
    const QString cesta = ctx.dialogy().otvor_subor(d);
    // An empty path counts as a cancel, which leaves any lines already loaded in place.
    if (cesta.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Načitanie súboru zrušené užívateľom !"), Ikona::Informacia,
                            kTitulokSprava);
        return;
    }
    // The old lines are dropped before the read, so a failed read leaves none loaded. Label30
    // shows the chosen path even when the read fails.
    riadky_csv.clear();
    Label30->setText(cesta);
    BusyCursor kurzor;
    try {
        QStringList r = citaj_csv(cesta);
        Text18->setText(QString::number(r.size()));
        // The range is one more than the line count, so an empty file still gets a range of 0 to 1
        // and a full bar. A range of 0 to 0 would show Qt's busy indicator instead. For example,
        // 40 lines give a range of 0 to 41 with the value 41.
        PB1->setRange(0, static_cast<int>(r.size()) + 1);
        PB1->setValue(PB1->maximum());
        riadky_csv = std::move(r);
    } catch (const rt::RuntimeError& e) {
        Text18->setText(QStringLiteral("0"));
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní súboru vznikla chyba č.: ") + QString::number(e.cislo()) +
                                QStringLiteral("  !"),
                            Ikona::Informacia, kTitulokSprava);
        return;
    }
    ctx.spravy().msgbox(QStringLiteral("Zvolený súbor bol načítaný."), Ikona::Informacia, kTitulokSprava);
}

void Form29::Command2_Click() {
    BusyCursor kurzor;
    // Passes the main window, the loaded lines, the separator and the four former-state positions.
    // BusyCursor keeps the wait cursor for the whole call.
    prevezmi_doterajsi_stav(ctx, &forms.get<Form01>(), riadky_csv, Text26->text(),
                            {Text3->text(), Text4->text(), Text5->text(), Text6->text()});
}

void Form29::Command5_Click() {
    BusyCursor kurzor;
    // Works like Command2_Click, but with the four part positions.
    prevezmi_diely(ctx, &forms.get<Form01>(), riadky_csv, Text26->text(),
                   {Text8->text(), Text9->text(), Text10->text(), Text11->text()});
}

void Form29::Command1_Click() {
    // The window is hidden before it is unloaded; Form_Unload then brings the hub back.
    Hide();
    Unload();
}

// Every unload of this window, whether through "Návrat" or otherwise, ends by showing the hub.
void Form29::Form_Unload(bool&) { zobraz_pomocne_funkcie(forms); }
