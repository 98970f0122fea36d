// The ISKN viewer's register views: opening, paging, searching, marking rows
// and taking them into the selection of parcels, and the print preview.

#include "iskn/windows/form11.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/up_down.h"
#include "printing/windows/form32.h"
#include "shell/windows/form01.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Used as the table colour, so a marked cell can be recognised by comparing its background with
// it.
constexpr int64_t kZnacka = 65535;

// The viewer with a register C of 60 parcels 1 to 60 (the first 20 without a
// house number, then house numbers 101 to 140) and a register E of 5 parcels.
struct Prehliadac {
    Prehliadac() {
        t.dopln_data();
        t.ctx().nastavenia.nast_farba_tabulka = kZnacka;
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        hlavne->Command11_Click();
        f = forms.find<Form11>();
        f->activate();
        QCoreApplication::processEvents();
        // Parcel i keeps i*10 in field 1, which is the value the marked-row total adds up: parcels
        // 2 and 8 give 20+80=100. Field 7 holds 80+i, so parcel 30 has 110 and parcel 50 has 130.
        std::vector<Zaznam> c, e;
        // Stored out of order: the views sort them.
        for (int i = 60; i >= 1; --i)
            c.push_back(parcela_c({{0, QString::number(i * 10000 + (i == 7 ? 10 : 0))},
                                   {1, QString::number(i * 10)},
                                   {7, QString::number(i > 20 ? 80 + i : 0)},
                                   {15, i == 8 ? "7" : "0"}}));
        for (int i = 1; i <= 5; ++i) e.push_back(parcela_e({{0, QString::number(i * 10000)}}));
        napln(f->data().HFG1, 16, c);
        napln(f->data().HFG2, 17, e);
        t.spravy.vymaz();
    }
    ~Prehliadac() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Grid& g() { return f->pohlad().stranka(1); }
    // Stems of the page rows 1 to 22 ("" for an empty row), joined by blanks.
    std::string strana() {
        QStringList s;
        for (int r = 1; r <= 22; ++r) s << g().TextMatrix(r, 0);
        return s.join(u' ').trimmed().toStdString();
    }
    void hladaj(const QString& text) {
        f->Text1->setText(text);
        f->Text1_KeyPress(13);
    }
    void klik(int r, int c) {
        g().setRow(r);
        g().setCol(c);
        // Argument 1 names page 1, the register page that g returns.
        f->MSFlexGrid3_Click(1);
    }
    QStringList spravy() {
        const QStringList s = t.spravy.texty();
        t.spravy.vymaz();
        return s;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form11* f = nullptr;
};

// Builds the expected page text for pocet consecutive parcels; od(39, 22) is "39 40 … 60".
std::string od(int prvy, int pocet) {
    QStringList s;
    for (int i = prvy; i < prvy + pocet; ++i) s << QString::number(i);
    return s.join(u' ').toStdString();
}

}  // namespace

TEST(Form11Registre, ViewsOpenOnlyOverALoadedRegister) {
    Prehliadac o;
    Form11& f = *o.f;
    f.Command8->click();
    EXPECT_EQ(o.t.spravy.spravy().at(0),
              (Sprava{" Nebola načítaná databáza parciel registra  ''E''  KN  !!! ", kTitulokSprava, Tlacidla::OK,
                      Ikona::Informacia, 0}));
    // The preview kind changes even when the view is refused.
    EXPECT_EQ(o.t.ctx().program.nahlad_typ, "Parc_E");
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_TRUE(f.Text3->isVisible());
    o.spravy();
    f.Command19->click();
    EXPECT_EQ(o.spravy(), QStringList{" Nebola načítaná databáza parciel registra  ''C''  KN  !!! "});
    EXPECT_EQ(o.t.ctx().program.nahlad_typ, "Parc_C");
    // Command4 stays disabled after the refused house-number view.
    EXPECT_FALSE(f.Command4->isEnabled());
}

TEST(Form11Registre, PagingAndSearchingRegisterCAndItsHouseNumbers) {
    Prehliadac o;
    Form11& f = *o.f;
    f.data().nacitane_pa = true;
    // Starting at the first record makes the first page exactly 1 to 22.
    f.pohlad().zaciatok_strany_c = 1;
    f.Command7->click();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Text3->isVisible());
    EXPECT_FALSE(f.Frame7->isVisible());
    EXPECT_TRUE(f.Command4->isEnabled());
    EXPECT_EQ(f.Frame1->title(), "Parcely registra  ' C '  KN");
    EXPECT_EQ(f.Label8->text(), "Vyhľadať parcelu :");
    EXPECT_EQ(o.strana(), od(1, 22));
    EXPECT_EQ(o.g().TextMatrix(7, 1), "1");

    f.Command9->click();
    // The next page starts on the previous page's last row: 1–22 is followed by 22–43.
    EXPECT_EQ(o.strana(), od(22, 22));
    EXPECT_TRUE(o.spravy().isEmpty());
    f.Command9->click();
    EXPECT_EQ(o.spravy(), QStringList{" Koniec zoznamu parciel "});
    // The next step would be 43–64, which runs past 60, so the page is held at the last 22 rows,
    // 39–60, with an end message.
    EXPECT_EQ(o.strana(), od(39, 22));
    f.UpDown3->dole()->click();
    EXPECT_EQ(o.spravy(), QStringList{" Koniec zoznamu parciel "});
    EXPECT_EQ(o.strana(), od(39, 22));
    f.UpDown3->hore()->click();
    f.Command3->click();
    f.Command3->click();
    EXPECT_EQ(o.spravy(), QStringList{" Začiatok zoznamu parciel "});
    // After one step up and two back, the page is at 1–22 and only one start message is raised.
    EXPECT_EQ(o.strana(), od(1, 22));

    struct Hladanie {
        const char* text;
        int prvy;
        const char* sprava;
    };
    // Each case gives the search text, the expected first row and the joined messages. "45" exists
    // but is shown on the last full page from 39, and " 7/1 " is found despite its blanks.
    const Hladanie parcely[] = {
        {"10", 10, ""},
        {" 7/1 ", 7, ""},
        {"7/5", 7, "Zvolená parcela nebola nájdená - zobrazí sa najbližšia."},
        {"45", 39, ""},
        {"0.5", 1, "Zvolená parcela nebola nájdená - zobrazí sa najbližšia."},
        {"999", 39, "Zvolená parcela nebola nájdená - zobrazí sa posledná parcela."},
    };
    for (const Hladanie& h : parcely) {
        o.hladaj(QString::fromUtf8(h.text));
        EXPECT_EQ(o.strana(), od(h.prvy, 22)) << h.text;
        EXPECT_EQ(o.spravy().join(u'|'), QString::fromUtf8(h.sprava)) << h.text;
    }
    EXPECT_EQ(f.Text1->text(), "999");

    // House numbers: the page cannot start before the first parcel that has one.
    o.hladaj("15");
    f.Command19->click();
    EXPECT_EQ(f.Frame1->title(), "Parcely registra  ' C '  KN - súpisné čísla");
    EXPECT_EQ(f.Label8->text(), "Vyhľadať súp. číslo :");
    // The page is held at parcel 21, the first with a house number, even though the search had
    // left register C at 15.
    EXPECT_EQ(f.zaciatok_sc, 21);
    EXPECT_EQ(o.strana(), od(21, 22));
    f.Command3->click();
    EXPECT_EQ(o.spravy(), QStringList{" Začiatok zoznamu parciel "});
    EXPECT_EQ(o.strana(), od(21, 22));
    // 110 is parcel 30 (110−80), and 130 is parcel 50, which is row 12 of the final page from 39.
    // An empty search leaves the page at 30, and 50 lands on row 20 with the nearest-number
    // message.
    const Hladanie supisne[] = {
        {"110", 30, ""},
        {"", 30, "Nezadal si súpisné číslo."},
        {"50", 20, "Zvolené súpisné číslo nebolo nájdené - zobrazí sa najbližšie."},
        {"40000", 39, "Zvolené súpisné číslo nebolo nájdené - zobrazí sa posledné číslo."},
        {"130", 39, ""},
    };
    for (const Hladanie& h : supisne) {
        o.hladaj(QString::fromUtf8(h.text));
        EXPECT_EQ(o.strana(), od(h.prvy, 22)) << h.text;
        EXPECT_EQ(o.spravy().join(u'|'), QString::fromUtf8(h.sprava)) << h.text;
    }
    EXPECT_EQ(o.g().TextMatrix(12, 6), "130");
    // Register C again: the same row number, now in parcel order.
    o.hladaj("110");
    // Row 30 from the house-number search carries over to register C.
    f.Command7->click();
    EXPECT_EQ(o.strana(), od(30, 22));
    // Escape leaves the field for the return button.
    f.Text1_KeyPress(27);
    // In a run where the window never becomes active, focus cannot be checked, so an inactive
    // window also passes.
    EXPECT_TRUE(f.Command1->hasFocus() || !f.isActiveWindow());
}

TEST(Form11Registre, ARegisterOfFewerThan22Records) {
    Prehliadac o;
    Form11& f = *o.f;
    f.data().nacitane_ep = true;
    f.Command8->click();
    EXPECT_EQ(f.Frame1->title(), "Parcely registra  ' E '  KN");
    EXPECT_EQ(o.strana(), od(1, 5));
    f.Command9->click();
    f.UpDown3->dole()->click();
    // With five records, both forward steps report the end and the page stays 1–5.
    EXPECT_EQ(o.spravy(), QStringList({" Koniec zoznamu parciel ", " Koniec zoznamu parciel "}));
    EXPECT_EQ(o.strana(), od(1, 5));
    o.hladaj("4");
    EXPECT_EQ(o.strana(), od(1, 5));
    EXPECT_TRUE(o.spravy().isEmpty());

    // A search that fails on the table is reported with its number.
    f.data().HFG2.setCols(0);
    o.hladaj("4");
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{"Vznikla chyba č. : 381", "Vyhľadaj parcelu registra ''E''",
                                              Tlacidla::OK, Ikona::Kriticka, 0}));
}

TEST(Form11Registre, MarkedRowsGoIntoTheSelection) {
    Prehliadac o;
    Form11& f = *o.f;
    f.data().nacitane_pa = f.data().nacitane_ep = true;
    // The selection counter stays empty until something is taken over.
    EXPECT_EQ(f.Text19->text(), "");
    f.Command7->click();
    o.klik(2, 0);
    o.klik(8, 9);
    // Column 9 marks too: rows 2 and 8 give 20+80.
    EXPECT_EQ(f.Text18->text(), "100");
    for (int c = 0; c < 16; ++c) EXPECT_EQ(o.g().CellBackColor(8, c), kZnacka) << c;
    EXPECT_EQ(o.g().Row(), 22);
    // Each marking click moves the grid cursor to row 22, column 3.
    EXPECT_EQ(o.g().Col(), 3);
    // Codes are explained and never mark; a legal relation marks too.
    o.klik(3, 4);
    o.klik(3, 5);
    EXPECT_EQ(o.g().CellBackColor(3, 0), -1);
    // Either code's column explains both from the shipped lists, in one box.
    const QStringList vysvetlenia = o.spravy();
    ASSERT_EQ(vysvetlenia.size(), 2);
    EXPECT_EQ(vysvetlenia[0], vysvetlenia[1]);
    EXPECT_TRUE(vysvetlenia[1].startsWith("2  -  Orná pôda\r\n5  -  Pozemok v rámci záhradného centra"))
        << vysvetlenia[1].toStdString();
    // Column 12 toggles the mark: row 4 adds 40 and the second click removes it again, then row 6
    // adds 60 for 160.
    o.klik(4, 12);
    EXPECT_TRUE(o.spravy().isEmpty());
    o.klik(4, 12);
    EXPECT_EQ(f.Text18->text(), "100");
    o.klik(6, 12);
    EXPECT_EQ(f.Text18->text(), "160");

    f.Check3->setChecked(true);
    // Takes parcels 2, 6 and 8 into the selection, clears their marks, and sets both counters to
    // 3.
    f.Command11->click();
    EXPECT_TRUE(o.spravy().isEmpty());
    const IsknVyber& v = o.t.ctx().iskn_vyber;
    ASSERT_EQ(v.pocet(), 3);
    EXPECT_EQ(QStringList(v[1].begin() + 1, v[1].end()),
              QStringList({"C", "2", "", "", "20", "4", "orná pôda", "5"}));
    EXPECT_EQ(v[3][6], "0");  // parcel 8 of legal relation 7
    EXPECT_EQ(f.Text19->text(), "3");
    EXPECT_EQ(f.Text20->text(), "3");
    EXPECT_EQ(o.g().CellBackColor(2, 0), -1);
    // With no marks left, the take-over only reports that none is marked.
    f.Command11->click();
    EXPECT_EQ(o.spravy(), QStringList{"Nebola označená parcela."});

    // By house numbers the marks stay, so a second take-over finds the parcels.
    f.Command19->click();
    // Row 1 of the house-number view is parcel 21; its entry is tagged S, and its mark survives
    // the take-over.
    o.klik(1, 0);
    f.Command11->click();
    EXPECT_EQ(v.pocet(), 4);
    EXPECT_EQ(v[4][1], "S");
    EXPECT_EQ(o.g().CellBackColor(1, 0), kZnacka);
    // Taking parcel 21 again is refused as a duplicate, and the count stays at 4.
    f.Command11->click();
    EXPECT_EQ(o.spravy(), QStringList{"Parcela č. 21 sa už nachádza medzi vybranými parcelami."});
    EXPECT_EQ(v.pocet(), 4);

    // In register E the EL column marks.
    f.Command8->click();
    o.klik(1, 7);
    EXPECT_EQ(o.g().CellBackColor(1, 0), kZnacka);
    f.Command11->click();
    EXPECT_EQ(v.pocet(), 5);

    // Clearing the selection also zeroes both counters, so parcel 2 can be taken again without a
    // duplicate message.
    f.Command16->click();
    EXPECT_EQ(v.pocet(), 0);
    EXPECT_EQ(f.Text19->text(), "0");
    EXPECT_EQ(f.Text20->text(), "0");
    f.Command7->click();
    o.klik(2, 0);
    f.Command11->click();
    EXPECT_TRUE(o.spravy().isEmpty());
    EXPECT_EQ(v.pocet(), 1);

    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        for (int r : {3, 4, 9}) o.klik(r, 0);
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_register_c.png"));
    }
}

TEST(Form11Registre, PreviewShowsThePrintKindOfTheLastView) {
    Prehliadac o;
    Form11& f = *o.f;
    f.data().nacitane_ep = true;
    f.Command8->click();
    bool modalne = false;
    // The zero timer fires inside the preview's modal loop, records that Form32 is modal and
    // closes it with Command6, so the click below can return.
    QTimer::singleShot(0, [&] {
        Form32* p = o.forms.find<Form32>();
        ASSERT_NE(p, nullptr);
        modalne = p->je_modalne();
        p->Command6->click();
    });
    f.Command13->click();
    EXPECT_TRUE(modalne);
    // Even after the preview, nahlad_typ keeps Parc_E from the last view, register E.
    EXPECT_EQ(o.t.ctx().program.nahlad_typ, "Parc_E");
}
