/*
 * Builds the window for setting up a new statement: seven radio options, each with an explanation
 * under it and a mark saying whether XML can be built, then a name box and two buttons. Enter
 * moves the focus from an option to the name box and on to the create button, and Escape on that
 * button goes back. A click on the create button cleans and upper-cases the name and refuses path
 * characters or an empty name. It then has zaloz_vykaz make a statement of the checked type, sets
 * its file, reports it through vykaz_zalozeny and closes. Closing either way shows the main window
 * again through Form_Unload.
 */
#include "document/windows/form02.h"

#include "document/new_statement.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/windows/form01.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Captions use this blue normally and the red below while their option holds the focus; the focus
// handlers in the constructor swap the two style sheets.
const QString kFarbaVolby = QStringLiteral("color: rgb(0, 0, 192);");
const QString kFarbaVolbySFokusom = QStringLiteral("color: rgb(255, 0, 0);");

// "XML" in black, crossed out by a red line: no cadastral XML for the type.
class PreciarknuteXml : public QLabel {
public:
    PreciarknuteXml() : QLabel(QStringLiteral("XML")) {
        setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
        setToolTip(QStringLiteral(" Nie je možné zostaviť XML "));
    }

protected:
    // The base label draws the text first and the line goes over it. It runs from 2 pixels above
    // the lower left of the contents to 2 pixels below the top at the right end of the text, so
    // its length follows the width of "XML" in the current font.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        p.setPen(QPen(Qt::red, 2));
        const QRect r = contentsRect();
        p.drawLine(r.left(), r.bottom() - 2, r.left() + fontMetrics().horizontalAdvance(text()), r.top() + 2);
    }
};

// Mark for types that can have XML: the same word in red, not crossed out.
QLabel* xml_mozne() {
    auto* l = new QLabel(QStringLiteral("XML"));
    l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    l->setToolTip(QStringLiteral("Možno zostaviť XML"));
    return l;
}

// One entry of kTypy: the caption with its & shortcut digit, the explanation under it, and whether
// XML can be built, which chooses between xml_mozne and PreciarknuteXml.
struct TypVykazu {
    const char* popis;
    const char* vysvetlenie;
    bool xml;
};

// Captions and explanations of the seven statement types, in option order.
const TypVykazu kTypy[7] = {
    {" &1 ./ Stav právny  je totožný so stavom KN  -  nedielovať", "Prílohy č.  1, 8, 9, 10, 12, 14, 23, smernice.",
     true},
    {" &2 ./ Stav právny  je totožný so stavom KN  -  dielovať", "Prílohy č. 2  a  17  smernice.", true},
    {" &3 ./ Stav právny nie je totožný so stavom KN  -  dielovať",
     "Prílohy č. 3, 5, 7, 11, 13, 15, 18, 19, 20, 22 smernice.", true},
    {" &4 ./ Stav právny nie je totožný so stavom KN  -  dielovať",
     "Dielovať súčasne stav právny aj stav podľa            registra C KN podľa  prílohy č. 16 smernice.", true},
    {" &5 ./ Stav právny je totožný so stavom KN  -  dielovať",
     "Gp na vyrovnanie hranice podľa prílohy č. 4 smernice.", true},
    {" &6 ./ Stav právny nie je totožný so stavom KN  -  dielovať",
     "Zjednodušený výkaz výmer bez použitia čísel dielov - celá výmera právnej parcely tvorí parcelu KN. Príloha č. "
     "21 smernice.",
     false},
    {" &7 ./ Stav právny nie je totožný so stavom KN  -  dielovať",
     "Zjednodušené dielovanie podľa prílohy č. 6 smernice.", false},
};

}  // namespace

Form02::Form02(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Založenie "));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(QStringLiteral(" Zvoľte typ výkazu výmer "));
    auto* mriezka = new QGridLayout(Frame1);
    mriezka->setColumnStretch(0, 1);
    mriezka->setVerticalSpacing(2);
    // Pointers to the fields, so the loop can store each new button in its own member; index i
    // matches kTypy[i].
    QRadioButton** volby[7] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7};
    for (int i = 0; i < 7; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kTypy[i].popis));
        o->setToolTip(QStringLiteral(" Vyberte typ výkazu výmer "));
        o->setStyleSheet(kFarbaVolby);
        QFont pismo = o->font();
        pismo.setBold(true);
        o->setFont(pismo);
        *volby[i] = o;
        auto* vysvetlenie = new QLabel(QString::fromUtf8(kTypy[i].vysvetlenie));
        vysvetlenie->setWordWrap(true);
        vysvetlenie->setContentsMargins(24, 0, 0, 6);
        // Each type takes two grid rows: row 2*i holds the option and its XML mark, and row 2*i+1
        // holds the explanation across both columns. Type 7 therefore ends on row 13, which leaves
        // row 14 free for Label12.
        mriezka->addWidget(o, 2 * i, 0);
        mriezka->addWidget(kTypy[i].xml ? xml_mozne() : new PreciarknuteXml, 2 * i, 1, Qt::AlignRight);
        mriezka->addWidget(vysvetlenie, 2 * i + 1, 0, 1, 2);
    }
    Label12 = new QLabel(QStringLiteral("smernica = S 74.20.73.43.00"));
    mriezka->addWidget(Label12, 14, 0, 1, 2, Qt::AlignRight);
    // One option is checked from the start, so zaloz_vykaz finds a type even if the user never
    // touches the options.
    Option1->setChecked(true);

    Label7 = new QLabel(QStringLiteral("Zadajte názov nového výkazu výmer :"));
    Text1 = new QLineEdit;
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(50);
    Text1->setToolTip(QStringLiteral(" Zadajte názov výkazu výmer "));

    Command1 = new QPushButton(QStringLiteral("&Založiť nový"));
    Command1->setToolTip(QStringLiteral(" Založenie nového výkazu výmer "));
    QFont tucne = Command1->font();
    tucne.setBold(true);
    Command1->setFont(tucne);
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Návrat"));
    Command2->setToolTip(QStringLiteral(" Návrat do hlavného okna "));
    Command2->setAutoDefault(false);

    StatusBar1 = new StavovyRiadok(ctx.datum(), nullptr, StavovyRiadok::Ramy::Ziadne);
    StatusBar1->pridaj_cas();
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();

    auto* tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(Command1);
    tlacidla->addSpacing(24);
    tlacidla->addWidget(Command2);
    tlacidla->addStretch();

    auto* hlavny = new QVBoxLayout(this);
    hlavny->addWidget(Frame1);
    hlavny->addWidget(Label7, 0, Qt::AlignHCenter);
    hlavny->addWidget(Text1);
    hlavny->addLayout(tlacidla);
    hlavny->addWidget(StatusBar1);
    hlavny->setSizeConstraint(QLayout::SetFixedSize);
    Frame1->setFixedWidth(560);

    // The types are one stop of Tab and Shift+Tab; the arrows walk them.
    okno::jedna_zastavka({Option1, Option2, Option3, Option4, Option5, Option6, Option7});
    for (QRadioButton* o : moznosti()) {
        udalosti::GotFocus(o, [o] { o->setStyleSheet(kFarbaVolbySFokusom); });
        udalosti::LostFocus(o, [o] {
            o->setStyleSheet(kFarbaVolby);
            return true;
        });
        // Enter on an option moves to the name box and is taken; for any other key the handler
        // returns false and does not take it.
        udalosti::KeyPress(o, [this](QKeyEvent* k) {
            if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
            Text1->setFocus();
            return true;
        });
    }
    udalosti::PodkladPriUprave(Text1, ctx.nastavenia.nast_farba_podklad);
    // Leaving the name box cleans the name at once, so the user sees the name that will be used.
    udalosti::LostFocus(Text1, [this] {
        Text1_LostFocus();
        return true;
    });
    udalosti::KeyPress(Text1, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        Command1->setFocus();
        return true;
    });
    udalosti::KeyPress(Command1, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Escape) return false;
        Text1->setFocus();
        return true;
    });
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
}

Form02::~Form02() = default;

void Form02::Form_Load() {
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // Centred on the screen.
    adjustSize();
    // adjustSize runs first so the centring uses the window's final size.
    vycentruj();
}

void Form02::Form_Activate() {
    Option1->setFocus();
    Text1->clear();
    Text1->setFocus();
}

void Form02::Form_Unload(bool&) {
    // The main window is shown again, if the registry holds one, whichever button closed this
    // window.
    if (auto* hlavne = forms.find<Form01>()) hlavne->Show();
}

void Form02::Text1_LostFocus() {
    // Blanks around the name go, and so does everything from the first ".".
    QString meno = rt::Trim(Text1->text());
    // Example: "  parc12.xml " is trimmed to "parc12.xml", the dot is at index 6, and left(6)
    // gives "parc12"; the second trim removes blanks that stood before the dot.
    const int bodka = static_cast<int>(meno.indexOf(u'.'));
    if (bodka >= 0) meno = rt::Trim(meno.left(bodka));
    // The box is written only when the name changed, so an unchanged name keeps its cursor
    // position.
    if (meno != Text1->text()) Text1->setText(meno);
}

// The type is the 1-based index of the checked option, so Option3 gives 3; with no option checked
// it stays 0.
void Form02::zaloz_vykaz() {
    const auto v = moznosti();
    int typ = 0;
    for (int i = 0; i < 7; ++i)
        if (v[static_cast<size_t>(i)]->isChecked()) typ = i + 1;
    ::zaloz_vykaz(ctx, typ);
}

void Form02::Command1_Click() {
    // The name is cleaned here as well: a click that does not take the focus
    // from the name box would otherwise keep an extension or blanks.
    Text1_LostFocus();
    // The box is set to the same capitals the statement gets.
    const QString meno = rt::UCase(Text1->text());
    Text1->setText(meno);
    // Colon, slash and backslash are checked before emptiness, so their message comes first;
    // either way the focus goes back to the box for correction.
    if (meno.contains(u':') || meno.contains(u'/') || meno.contains(u'\\')) {
        ctx.spravy().msgbox(QStringLiteral("Text obsahuje nepovolený znak(y) !"), Ikona::Kriticka, kTitulokSprava);
        Text1->setFocus();
        return;
    }
    if (meno.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Zadajte názov nového výkazu výmer !!!"), Ikona::Vykricnik, kTitulokSprava);
        Text1->setFocus();
        return;
    }
    // The current index is reset before the statement is emptied and typed, and the file name is
    // set after zaloz_vykaz. The signal goes out only after the user closes the confirmation, so
    // the main window receives a statement that already has its type and name.
    ctx.vykaz.kn.aktualny = 0;
    zaloz_vykaz();
    nastav_subor_noveho_vykazu(ctx, meno);
    ctx.spravy().msgbox(QStringLiteral("   Nový výkaz výmer bol založený.   "), Ikona::Informacia, kTitulokSprava);
    Q_EMIT vykaz_zalozeny(meno);
    ctx.vykaz.gp_tabulka[gp_typ_tabulky] = QStringLiteral("True");
    // Hide comes before Unload; Form_Unload then shows the main window again.
    Hide();
    Unload();
}

void Form02::Command2_Click() {
    Hide();
    Unload();
}
