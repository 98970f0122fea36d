/*
 * Runs the window that edits the text logo of the GP author box. It has six row lines, each with a
 * Font button, a spin box choosing profile 1 to 9, and a preview. Form_Load reads the file into
 * kopia_ and loads the selected profile into ctx.program.logo_riadky, the rows shared with the
 * rest of the program, and from there into the row lines. Typing stores each row's text in element
 * 8 at once and redraws the preview. The Save button writes the rows as the profile at the spin
 * box's position, the image button saves the last drawn preview, and Návrat closes the window,
 * with Form_QueryUnload showing Form44.
 */
#include "registers/windows/form05.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "registers/windows/form44.h"
#include "shell/text_logo.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

namespace {

const QString kSprava = QStringLiteral("Správa");

using okno::tw;

using okno::fokus;

// The error number as text for the messages.
QString cislo(const rt::RuntimeError& e) { return QString::number(e.cislo()); }

}  // namespace

// Only builds the controls; the file is read in Form_Load.
Form05::Form05(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Vyhotoviteľ GP "));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
}

void Form05::vytvor_ovladacie_prvky() {
    auto* ram = new QGroupBox(QStringLiteral(" Údaje vyhotoviteľa - Text "), this);
    ram->setGeometry(tw(120, 60, 8280, 2820));
    // Text2 is a read-only mirror of the spin box, and focus landing on it is passed on to
    // Command9.
    Text2 = new QLineEdit(QStringLiteral("1"), ram);
    Text2->setReadOnly(true);
    Text2->setToolTip(QStringLiteral("  Poradové číslo profilu "));
    Text2->setGeometry(tw(120, 300, 480, 330));
    UpDown1 = new QSpinBox(ram);
    UpDown1->setRange(1, 9);
    UpDown1->setToolTip(QStringLiteral(" Zmena textových údajov vyhotoviteľa GP "));
    UpDown1->setGeometry(tw(600, 300, 420, 330));
    // Row i's line and Font button are stored at index i (1 to 6), matching the row numbers of
    // logo_riadky.
    for (int i = 1; i <= 6; ++i) {
        auto* t = new QLineEdit(ram);
        t->setToolTip(QStringLiteral(" Zadajte text "));
        t->setAlignment(Qt::AlignCenter);
        t->setGeometry(tw(1140, 300 + (i - 1) * 360, 6120, 330));
        nastav_pozadie(t, 0xFFFFFF);
        Text1[i] = t;
        auto* b = new QPushButton(QStringLiteral("Font"), ram);
        b->setToolTip(QStringLiteral(" Výber písma, veľkosti, farby textu...  "));
        b->setGeometry(tw(7320, 300 + (i - 1) * 360, 840, 330));
        Command4[i] = b;
    }
    auto* ram_nahladu = new QGroupBox(QStringLiteral("Logo - náhľad"), this);
    ram_nahladu->setGeometry(tw(120, 2940, 8280, 4560));
    Picture1 = new QLabel(ram_nahladu);
    Picture1->setToolTip(QStringLiteral("Náhľad loga vyhotoviteľa GP"));
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    // The label has the preview's size, and each drawn image is scaled to fit it.
    Picture1->setGeometry(tw(135, 300, logo::kSirkaNahladu, logo::kVyskaNahladu));
    auto velke = [this](const QString& s, const QString& tip, QStyle::StandardPixmap ikona, QRect g) {
        auto* b = new QPushButton(style()->standardIcon(ikona), s, this);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };
    Command9 = velke(QStringLiteral("&Uložiť údaje"), QStringLiteral(" Uložiť textové údaje vyhotoviteľa "),
                     QStyle::SP_DialogSaveButton, tw(120, 7620, 2400, 480));
    Command5 = velke(QStringLiteral("Uložiť logo ako obrázok"),
                     QStringLiteral("Uložiť zadané údaje ako obrázok vo formáte BMP "), QStyle::SP_DriveFDIcon,
                     tw(2640, 7620, 3240, 480));
    Command3 = velke(QStringLiteral("Návrat"), QStringLiteral(" Návrat k údajom tabuľky GP "), QStyle::SP_ArrowBack,
                     tw(6000, 7620, 2400, 480));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    Panel5 = StatusBar1->pridaj_text(QString(), QStringLiteral("Dĺžka textu v % vzhľadom k celkovej dĺžke"));
    Panel5->setMinimumWidth(70);
    StatusBar1->pridaj_text(QStringLiteral("Vyhotoviteľ GP"), QString(), true);
    setFixedSize(twips_na_pixely(8520), twips_na_pixely(8640));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    udalosti::GotFocus(Text2, [this] { fokus(Command9); });
    // While Form_Load sets the value, updown_z_programu_ suppresses the load, because Form_Load
    // loads the profile itself; Text2 is updated either way.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this](int n) {
        Text2->setText(QString::number(n));
        if (!updown_z_programu_) nacitaj_profil(n);
    }));
    for (int i = 1; i <= 6; ++i) {
        QLineEdit* t = Text1[i];
        // The row text is stored in a line of fields separated by ";".
        udalosti::ZakazaneZnaky(t, QStringLiteral(";\r\n"), ctx.spravy());
        udalosti::Change(t, [this, i] { zmena_riadku(i); });
        udalosti::GotFocus(t, [this, i, t] {
            // The settings' highlight colour marks the focused line, and leaving the line restores
            // white.
            nastav_pozadie(t, static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad));
            zmeraj(i);
        });
        udalosti::LostFocus(t, [this, i, t] {
            nastav_pozadie(t, 0xFFFFFF);
            // The text is stored before the width check, so a line that is too wide still stays in
            // logo_riadky. sirka_[i] comes from the last remeasurement.
            ctx.program.logo_riadky[i][8] = t->text();
            if (sirka_[i] > logo::kNajsirsiRiadok) {
                ctx.spravy().msgbox(QStringLiteral("Šírka textu je väčšia ako šírka tabuľky !"), Ikona::Kriticka,
                                    kSprava);
                return false;
            }
            return true;
        });
        udalosti::KeyPress(t, [this, i](QKeyEvent* e) {
            zobraz_nahlad();
            // Enter moves to the next row, or to Command9 from row 6. Escape moves to the previous
            // row and does nothing on row 1. Both keys are consumed.
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                fokus(i < 6 ? static_cast<QWidget*>(Text1[i + 1]) : Command9);
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                if (i > 1) fokus(Text1[i - 1]);
                return true;
            }
            return false;
        });
        udalosti::Click(Command4[i], [this, i] { Command4_Click(i); });
    }
    udalosti::KeyPress(Command9, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        fokus(Text1[1]);
        return true;
    });
    udalosti::Click(Command9, [this] { Command9_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
}

void Form05::Form_Load() {
    vycentruj();
    const QString cesta = ctx.priecinok().subor(kSuborVyhotovitela);
    if (!QFileInfo(cesta).isFile()) {
        ctx.spravy().msgbox(QStringLiteral("Súbor ''Vyhotovitel_GP.zqv'' nebol nájdený !!!"), Ikona::Kriticka, kSprava);
        return;
    }
    try {
        // kopia_nacitana_ becomes true only after a successful read; until then nacitaj_profil
        // does nothing.
        kopia_ = logo::citaj_kopiu(cesta);
        kopia_nacitana_ = true;
    } catch (const rt::RuntimeError& e) {
        // A file-name error gets its own message first, and then the general one follows.
        if (e.cislo() == rt::kChybaMenoSuboru)
            ctx.spravy().msgbox(QStringLiteral("Chyba v názve súboru, súbor alebo disk nie je pripojený !!!"),
                                Ikona::Kriticka, QStringLiteral("Načítanie konfiguračných súborov"));
        ctx.spravy().msgbox(QStringLiteral("Pri štarte programu časť vyhotoviteľ nastala chyba č. : ") + cislo(e),
                            Ikona::Kriticka, QStringLiteral("Štart programu"));
        return;
    }
    updown_z_programu_ = true;
    UpDown1->setValue(kopia_.vybrany);
    updown_z_programu_ = false;
    Text2->setText(QString::number(kopia_.vybrany));
    nacitaj_profil(kopia_.vybrany);
}

void Form05::nacitaj_profil(int n) {
    try {
        if (!kopia_nacitana_) return;
        // When the profile has no marker, the message appears and the rows and lines stay as they
        // were.
        if (!logo::nacitaj_profil(kopia_, n, ctx.program.logo_riadky)) {
            ctx.spravy().msgbox(QStringLiteral("Súbor nezodpovedá zvolenému formátu !"), Ikona::Vykricnik,
                                kTitulokProgramu);
            return;
        }
        // Element 8 of a row is its text.
        for (int r = 1; r <= 6; ++r) Text1[r]->setText(ctx.program.logo_riadky[r][8]);
        zobraz_nahlad();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní súboru  '' Vyhotovitel_GP.zqv   ''  vznikla chyba č. ") + cislo(e) +
                                QStringLiteral(" . Súbor je pravdepodobne\npoškodený alebo má nesprávny formát. "
                                               "Kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

void Form05::Form_Activate() {
    try {
        // The lines are refilled from the shared rows each time the window is activated.
        for (int r = 1; r <= 6; ++r) Text1[r]->setText(ctx.program.logo_riadky[r][8]);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Výpis údajov vyhotovitela. Nastala chyba č. :") + cislo(e) +
                                QStringLiteral(". "),
                            Ikona::Kriticka, QStringLiteral("Vyhotoviteľ - aktivácia"));
    }
}

void Form05::zmeraj(int i) {
    // The width is kept per row for the red colour and for the check on leaving the line.
    sirka_[i] = logo::sirka_riadku(Text1[i]->text(), ctx.program.logo_riadky[i], merac_);
    Panel5->setText(logo::percenta(sirka_[i]));
}

void Form05::zmena_riadku(int i) {
    try {
        zmeraj(i);
        QPalette p = Text1[i]->palette();
        // Red above 3900, the widest line the author box takes.
        p.setColor(QPalette::Text, sirka_[i] > logo::kNajsirsiRiadok ? Qt::red : Qt::black);
        Text1[i]->setPalette(p);
        // What is typed is the row's text at once, so the preview and a save
        // see it even before the line is left.
        ctx.program.logo_riadky[i][8] = Text1[i]->text();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Aktualizácia položiek textových údajov vyhotoviteľa - Nastala chyba č. : ") +
                                cislo(e) + QStringLiteral("."),
                            Ikona::Kriticka, kSprava);
    }
    // The preview is redrawn even after an error.
    zobraz_nahlad();
}

void Form05::zobraz_nahlad() {
    try {
        std::array<QString, 6> texty;
        for (int r = 1; r <= 6; ++r) texty[r - 1] = Text1[r]->text();
        nahlad_ = logo::rozloz_nahlad(texty, ctx.program.logo_riadky, merac_);
        if (nahlad_.privysoke())
            ctx.spravy().msgbox(QStringLiteral("Výška textov je väčšia ako velkosť položky GP Vyhotoviteľ !"),
                                Ikona::Informacia, kSprava);
        obraz_ = logo::nakresli_nahlad(nahlad_);
        // The 533 × 275 image is stretched to the label without keeping its proportions.
        Picture1->setPixmap(QPixmap::fromImage(obraz_).scaled(Picture1->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral(" Zobrazenie náhľadu údajov vyhotoviteľa - Nastala chyba č. ") + cislo(e) +
                                QStringLiteral("."),
                            Ikona::Kriticka, kSprava);
    }
}

void Form05::Command4_Click(int i) {
    try {
        const auto& r = ctx.program.logo_riadky[i];
        FontVolba f;
        f.meno = r[1];
        f.velkost = rt::Val(r[2]);
        auto pravda = [](const QString& s) { return s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; };
        f.tucne = pravda(r[3]);
        f.kurziva = pravda(r[4]);
        f.podciarknute = pravda(r[5]);
        f.preciarknute = pravda(r[6]);
        // Clamped to 24 bits, as in farba_riadku.
        f.farba = static_cast<uint32_t>(std::max(0.0, std::min(rt::Val(r[7]), 16777215.0)));
        // Focus leaves the row line before the dialog opens and is given back to it afterwards.
        Command9->setFocus(Qt::OtherFocusReason);
        const std::optional<FontVolba> v = ctx.dialogy().vyber_font(f);
        // When the dialog returns no choice, the row is left unchanged.
        if (!v) return;
        auto& ciel = ctx.program.logo_riadky[i];
        auto text = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
        ciel[1] = v->meno;
        ciel[2] = rt::CStr(v->velkost);
        ciel[3] = text(v->tucne);
        ciel[4] = text(v->kurziva);
        ciel[5] = text(v->podciarknute);
        ciel[6] = text(v->preciarknute);
        ciel[7] = QString::number(v->farba);
        // Clearing and restoring the text gives the line a real change, so zmena_riadku can
        // remeasure it in the new font.
        const QString s = Text1[i]->text();
        Text1[i]->clear();
        Text1[i]->setText(s);
        fokus(Text1[i]);
        zobraz_nahlad();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vyhotoviteľ GP - vznikla chyba č.: ") + cislo(e) + QStringLiteral("  !!!"),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

void Form05::Command9_Click() {
    const QString cesta = ctx.priecinok().subor(kSuborVyhotovitela);
    if (!QFileInfo(cesta).isFile()) {
        ctx.spravy().msgbox(QStringLiteral(" Súbor nebol nájdený ! "), Ikona::Kriticka, kTitulokProgramu);
        return;
    }
    // Text2 mirrors the spin box; the result is 0 when it holds no number.
    const int n = static_cast<int>(rt::Val(Text2->text()));
    if (n == 0) {
        ctx.spravy().msgbox(QStringLiteral("Zvoľte pozíciu na ktorú budú údaje uložené."), Ikona::Vykricnik,
                            kTitulokProgramu);
        return;
    }
    try {
        for (int r = 1; r <= 6; ++r) ctx.program.logo_riadky[r][8] = Text1[r]->text();
        // If the file exists but was not read, the copy starts from no lines: only the blocks of
        // profiles 6 to 9, "## Koniec" and "1". The write below then replaces the whole file with
        // it.
        if (!kopia_nacitana_) kopia_ = logo::kopia_z_riadkov({});
        logo::uloz_profil(kopia_, UpDown1->value(), ctx.program.logo_riadky, UpDown1->value());
        kopia_nacitana_ = true;
        logo::zapis_kopiu(cesta, kopia_);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + cislo(e) + QStringLiteral(" !!"), Ikona::Kriticka,
                            kSprava);
    }
}

void Form05::Command5_Click() {
    try {
        SuborovyDialog d;
        d.filter = QStringLiteral("Súbor typu BMP (*.BMP)|*.BMP|");
        d.priecinok = ctx.priecinok().subor(QStringLiteral("logo"));
        d.meno = QStringLiteral("Logo.BMP");
        QString cesta = ctx.dialogy().uloz_subor(d);
        if (cesta.isEmpty()) return;
        // A name without an extension gets ".BMP"; for example, "Firma" becomes "Firma.BMP".
        if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".BMP");
        if (QFileInfo::exists(cesta) &&
            ctx.spravy().msgbox(QStringLiteral("Zadaný súbor už existuje. Chcete ho prepísať ?"), Tlacidla::YesNo,
                                Ikona::Ziadna, kSprava) == Odpoved::No)
            return;
        // obraz_ is the image of the last redraw. A failed save raises kChybaCestaSubor, which is
        // reported below.
        if (!obraz_.save(cesta, "BMP")) throw rt::RuntimeError(rt::kChybaCestaSubor);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + cislo(e) + QStringLiteral("  !!!!"), Ikona::Kriticka,
                            kSprava);
    }
}

void Form05::Command3_Click() {
    // Unload leads to Form_QueryUnload, which shows Form44 when one is registered.
    Hide();
    Unload();
}

void Form05::Form_QueryUnload(bool&, int) {
    if (Form44* f = forms.find<Form44>()) f->Show();
}
