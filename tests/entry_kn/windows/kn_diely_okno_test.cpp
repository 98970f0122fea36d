#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form13.h"
#include "entry_kn/windows/form22.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The main window and a statement with KN rows (former parcel, area, new
// parcel, area) and parts.
struct Okno {
    Okno(int16_t typ, std::initializer_list<std::array<const char*, 4>> kn,
         std::initializer_list<std::array<const char*, 4>> diely = {}) {
        Statement& v = t.ctx().vykaz;
        v.vymaz_vykaz();
        v.vykaz_typ = typ;
        for (const auto& r : kn) {
            KnRiadok k;
            k.kn_parcela_dot = s(r[0]);
            k.kn_vymera_dot = s(r[1]);
            k.kn_parcela_nov = s(r[2]);
            k.kn_vymera_nov = s(r[3]);
            k.kn_druh_dot = k.kn_druh_nov = s("orná pôda");
            v.kn.pridaj(k);
        }
        for (const auto& d : diely) v.diely.pridaj(DielRiadok{s(d[0]), s(d[1]), s(d[2]), s(d[3]), 3, 2});
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    KnOkno& otvor() {
        hlavne->Command3_Click();
        KnOkno* f = forms.find<Form04>();
        if (!f) f = forms.find<Form22>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();  // an activation the window system still owes
        t.spravy.vymaz();  // no code lists in the program folder
        return *f;
    }
    void iskn(std::initializer_list<std::array<const char*, 8>> e) {
        for (const auto& r : e) {
            IsknVyberRiadok x;
            for (size_t i = 0; i < 8; ++i) x[i + 1] = s(r[i]);
            t.ctx().iskn_vyber.pridaj(x);
        }
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

void snimka(QWidget& f, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(meno + QStringLiteral(".png")));
}

void klik_riadok(Grid& g, GridView* v, int riadok) {
    g.setRow(riadok);
    Q_EMIT v->Click();
}

QStringList stlpec(const Grid& g, int c) {
    QStringList r;
    for (int i = 0; i < g.Rows(); ++i) r << g.TextMatrix(i, c);
    return r;
}

}  // namespace

TEST(KnDielyOkno, PartsAreSavedListedEditedAndDeleted) {
    Okno o(4, {{"50", "50000", "60", "47000"}, {"51", "300", "51", "300"}}, {{"1", "50", "60", "1200"}});
    o.t.ctx().vykaz.diely.pridaj(DielRiadok{s("2"), s("9"), s("8"), s("77"), 3, 1});  // a legal part
    KnOkno& f = o.otvor();
    EXPECT_EQ(stlpec(f.diely, 0), (QStringList{s("Zoznam dielov"), s("Diel"), s("1")}));
    EXPECT_EQ(f.Text16->text(), s(" 12 00"));
    f.MSFlexGrid1.setRow(2);
    f.MSFlexGrid1_Click();  // row 1: former parcel 50
    EXPECT_EQ(f.Text2->text(), s("50"));
    f.Text9->setText(s("3"));
    f.Text10->setText(s("61"));
    f.Text11->setText(s("800"));
    QTest::mouseClick(f.Command[6], Qt::LeftButton);
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'#').toStdString();
    EXPECT_EQ(stlpec(f.diely, 0), (QStringList{s("Zoznam dielov"), s("Diel"), s("1"), s("3")}));
    EXPECT_EQ(f.Text16->text(), s(" 20 00"));
    EXPECT_EQ(f.Text5->text(), s("48000"));
    EXPECT_TRUE(f.Text9->text().isEmpty());
    EXPECT_EQ(f.diely.CellBackColor(3, 2), o.t.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_TRUE(o.t.ctx().vykaz.vykaz_zmeneny);

    // "05" over part 5 warns on leaving the field.
    f.Text9->setText(s("03"));
    QFocusEvent von(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.Text9, &von);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("  Duplicitné číslo dielu !  ")});
    o.t.spravy.vymaz();
    f.Text9->clear();  // taken back: the edit below asks nothing

    // The part of a parcel no row holds; the list click selects, edit loads it.
    o.t.ctx().vykaz.diely.pridaj(DielRiadok{s("4"), s("77"), s("60"), s("5"), 3, 2});
    f.obnova_tab();
    klik_riadok(f.diely, f.diely_view, 4);
    EXPECT_EQ(f.diel_vybrany, 4);
    QTest::mouseClick(f.Command[12], Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Parcela 77 sa nenachádza v doterajšom stave KN.")});
    EXPECT_EQ((QStringList{f.Text9->text(), f.Text10->text(), f.Text11->text()}), (QStringList{s("4"), s("60"), s("5")}));
    EXPECT_FALSE(f.Text9->isEnabled());
    o.t.spravy.vymaz();

    // Delete asks by the number; the list and the total ignore legal parts.
    klik_riadok(f.diely, f.diely_view, 3);
    o.t.spravy.odpovedz(Odpoved::Yes);
    QTest::mouseClick(f.Command[7], Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s(" Chceš naozaj zrušiť diel číslo  3   ?")});
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, s("Zoznam dielov"));
    EXPECT_EQ(stlpec(f.diely, 0), (QStringList{s("Zoznam dielov"), s("Diel"), s("1"), s("4")}));
    EXPECT_EQ(f.Text16->text(), s(" 12 05"));
    EXPECT_TRUE(f.Text9->isEnabled());
    o.t.spravy.vymaz();

    // The new area from the parts: 50000 + 1205 coming to 60 - 1200 leaving 50.
    f.MSFlexGrid1.setRow(2);
    f.MSFlexGrid1_Click();
    QTest::mouseClick(f.Command[11], Qt::LeftButton);
    EXPECT_EQ(f.Text5->text(), s("50005"));
    f.Text4->clear();
    QTest::mouseClick(f.Command[11], Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Zadajte parcelné číslo parcely nového stavu !")});
    o.t.spravy.vymaz();

    // All fields empty: the area becomes "0" before the refusal.
    QTest::mouseClick(f.Command[6], Qt::LeftButton);
    EXPECT_EQ(f.Text11->text(), s("0"));
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Zadajte číslo dielu !")});
}

// A part typed but not saved is asked about when the window closes and when
// another row of the grid is taken (which empties the part fields): "Áno"
// saves it through its checks, "Nie" drops it, "Zrušiť" and a refused save
// keep it in its fields.
TEST(KnDielyOkno, APartTypedButNotSavedIsAskedAbout) {
    const struct {
        bool vyber;  // taking row 1 of the grid, else closing the window
        const char* cislo;
        Odpoved odpoved;
        int dielov;
        bool ostava;  // the part stays in its fields (and the window open, the row current)
        const char* sprava_ulozenia;
    } pripady[] = {
        {false, "3", Odpoved::Yes, 2, false, nullptr},
        {false, "3", Odpoved::No, 1, false, nullptr},
        {false, "3", Odpoved::Cancel, 1, true, nullptr},
        {false, "", Odpoved::Yes, 1, true, "Zadajte číslo dielu !"},
        {true, "3", Odpoved::Yes, 2, false, nullptr},
        {true, "3", Odpoved::No, 1, false, nullptr},
        {true, "3", Odpoved::Cancel, 1, true, nullptr},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.vyber ? "row " : "close ") + c.cislo + " " +
                     std::to_string(static_cast<int>(c.odpoved)));
        Okno o(2, {{"50", "50000", "60", "47000"}, {"51", "300", "51", "300"}}, {{"1", "50", "60", "1200"}});
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        f.Text9->setText(s(c.cislo));
        f.Text10->setText(s("61"));
        f.Text11->setText(s("80"));
        o.t.spravy.odpovedz(c.odpoved);
        if (c.vyber) {
            f.MSFlexGrid1.setRow(2);
            f.MSFlexGrid1_Click();
        } else {
            f.Command[1]->click();
        }
        QStringList texty{c.vyber ? s("Diel nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?")
                                  : s("Diel nie je uložený.\r\nUložiť ho pred zatvorením okna ?")};
        if (c.sprava_ulozenia) texty << s(c.sprava_ulozenia);
        EXPECT_EQ(o.t.spravy.texty(), texty);
        EXPECT_EQ(v.diely.pocet(), c.dielov);
        if (c.vyber) {
            EXPECT_EQ(v.kn.aktualny, c.ostava ? 2 : 1);
            EXPECT_EQ(f.Text10->text(), c.ostava ? s("61") : QString());
        } else {
            EXPECT_EQ(o.forms.find<Form22>() != nullptr, c.ostava);
        }
    }
}

TEST(KnDielyOkno, IsknListTakesOneOrAllInBothTwins) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, {{"1", "10", "", ""}, {"2", "20", "", ""}, {"", "", "", ""}});
        o.iskn({{"C", "345", "12", "", "500", "17", "záhrada", "05001"},
                {"E", "9", "", "", "5", "1", "orná pôda", ""},
                {"C", "346", "", "", "70", "0", "vinica", "04001"},
                {"C", "347", "", "", "80", "18", "vinica", "04001"}});
        KnOkno& f = o.otvor();
        const bool f04 = typ == 1;
        QPushButton* otvor = f.Command[f04 ? 6 : 9];
        QPushButton* jednu = f.Command[f04 ? 8 : 13];
        QPushButton* vsetky = f.Command[f04 ? 9 : 14];
        QPushButton* koniec = f.Command[f04 ? 10 : 15];
        QTest::mouseClick(otvor, Qt::LeftButton);
        EXPECT_FALSE(f.Frame1->isHidden());
        EXPECT_EQ(stlpec(f.zoznam_iskn, 1), (QStringList{s("Parcela"), s("345/12"), s("346"), s("347")}));
        QTest::mouseClick(jednu, Qt::LeftButton);
        EXPECT_EQ(o.t.spravy.texty(), QStringList{s("  Označ parcelu ISKN !  ")});
        o.t.spravy.vymaz();
        klik_riadok(f.zoznam_iskn, f.zoznam_iskn_view, 1);
        f.Check1->setChecked(true);
        snimka(f, f.objectName() + QStringLiteral("_zoznam_iskn"));
        QTest::mouseClick(jednu, Qt::LeftButton);  // into the empty last row
        const Statement& v = o.t.ctx().vykaz;
        EXPECT_EQ(v.kn[3].kn_parcela_dot, s("345/12"));
        EXPECT_EQ(v.kn[3].kn_vyuzitie_nov, s("05001"));
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(4, 1), s("345/12"));
        // Closed and opened again: Form04 forgets the click, Form22 keeps it.
        QTest::mouseClick(koniec, Qt::LeftButton);
        EXPECT_TRUE(f.Frame1->isHidden());
        QTest::mouseClick(otvor, Qt::LeftButton);
        f.MSFlexGrid1.setRow(3);
        f.MSFlexGrid1_Click();
        QTest::mouseClick(jednu, Qt::LeftButton);
        if (f04) {
            EXPECT_EQ(o.t.spravy.texty(), QStringList{s("  Označ parcelu ISKN !  ")});
        } else {
            EXPECT_EQ(o.t.spravy.texty(), (QStringList{s("Zvolený záznam už obsahuje zadané údaje výkazu výmer. Prepísať ?"),
                                                       s(" Duplicitná parcela doterajšieho stavu KN ! ")}));
        }
        o.t.spravy.vymaz();
        // Take all from row 3 on: 3 asks (Yes), then 4 and 5 are appended.
        f.MSFlexGrid1.setRow(4);
        f.MSFlexGrid1_Click();
        o.t.spravy.odpovedz(Odpoved::Yes);
        QTest::mouseClick(vsetky, Qt::LeftButton);
        EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Zvolený záznam už obsahuje údaje parcely č. 345/12 . Prepísať ?")});
        EXPECT_EQ(v.kn.pocet(), 5);
        EXPECT_EQ(v.kn.aktualny, 5);
        EXPECT_EQ(f.MSFlexGrid1.Rows(), 7);
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(6, 1), s("347"));
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(5, 0), QString());  // LV "0"
    }
}

TEST(KnDielyOkno, CheckWindowInBothLayouts) {
    // Types 2 and 4: parcel 20 gets parts 1 and 2 of 40 and 30 against 75; parts 1, 2, 5.
    {
        Okno o(4, {{"10", "100", "20", "60"}, {"11", "50", "20", "15"}, {"12", "70", "30", "70"}},
               {{"1", "10", "20", "40"}, {"2", "11", "20", "30"}, {"5", "12", "30", "70"}});
        KnOkno& f = o.otvor();
        Form13* k = nullptr;
        QTimer::singleShot(0, [&] {
            k = o.forms.find<Form13>();
            ASSERT_TRUE(k);
            k->activate();
            EXPECT_EQ(k->windowTitle(), s("  Tarvix : Kontrola údajov"));
            EXPECT_FALSE(k->typ_5);
            EXPECT_EQ(stlpec(k->MSFlexGrid[2], 0), (QStringList{s("Parcela KN"), s("20"), s("20"), s("30")}));
            EXPECT_EQ(k->MSFlexGrid[2].CellBackColor(1, 3), 0x00FFFF);
            EXPECT_EQ(k->MSFlexGrid[2].CellForeColor(1, 0), 0x0000FF);
            EXPECT_EQ(stlpec(k->MSFlexGrid[1], 0), (QStringList{s(" Diel"), s("1"), s("2")}));
            EXPECT_EQ(stlpec(k->MSFlexGrid[3], 0).join(u'#'),
                      (QStringList{s("Zoznam nájdených chýb"), s("Súčet výmer dielov u p.č. 20 nie je totožný s jej výmerou."),
                                   s("Súčet výmer dielov u p.č. 20 nie je totožný s jej výmerou."),
                                   s("Parcela doter. stavu p.č. 10 : Chyba vo výmerách dielov"),
                                   s("Parcela doter. stavu p.č. 11 : Chyba vo výmerách dielov"),
                                   s("Chýba diel č.  3 ."),
                                   s("Chýba diel č.  4 ."),
                                   s("Súčet výmer parciel doterajšieho a nového stavu KN nie je totožný.")})
                          .join(u'#'))
                << stlpec(k->MSFlexGrid[3], 0).join(u'#').toStdString();
            // Choosing parcel 30 marks it and lists its part.
            klik_riadok(k->MSFlexGrid[2], k->MSFlexGrid_view[2], 3);
            EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("30"));
            EXPECT_TRUE(k->MSFlexGrid[2].CellFontBold(3, 0));
            EXPECT_FALSE(k->MSFlexGrid[2].CellFontBold(1, 0));
            EXPECT_EQ(stlpec(k->MSFlexGrid[1], 0), (QStringList{s(" Diel"), s("5")}));
            snimka(*k, QStringLiteral("Form13_typ_4"));
            // The close box is refused, the button closes.
            k->close();
            EXPECT_TRUE(o.forms.find<Form13>());
            QTest::mouseClick(k->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(f.Command[5], Qt::LeftButton);
        EXPECT_TRUE(k);
        EXPECT_EQ(o.forms.find<Form13>(), nullptr);
        EXPECT_EQ(o.t.ctx().program.kn_vybrana_parcela, s("30"));
    }
    // Type 5.
    {
        Okno o(5, {{"1", "100", "1", "120"}, {"2", "80", "2", "60"}}, {{"1", "2", "1", "20"}, {"2", "1", "2", "5"}});
        KnOkno& f = o.otvor();
        snimka(f, QStringLiteral("Form22_diely"));
        QTimer::singleShot(0, [&] {
            Form13* k = o.forms.find<Form13>();
            ASSERT_TRUE(k);
            k->activate();
            EXPECT_TRUE(k->typ_5);
            EXPECT_TRUE(k->MSFlexGrid_view[2]->isHidden());
            EXPECT_EQ(k->MSFlexGrid[4].TextMatrix(0, 4), s("Nová výmera"));
            EXPECT_EQ(stlpec(k->MSFlexGrid[5], 1), (QStringList{s(" Od parcely"), s("1")}));
            EXPECT_EQ(stlpec(k->MSFlexGrid[6], 1), (QStringList{s("  K parcele"), s("1")}));
            snimka(*k, QStringLiteral("Form13_typ_5"));
            QTest::mouseClick(k->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(f.Command[5], Qt::LeftButton);
    }
}

// Every way that empties or loads the row's or the part fields asks first
// about typing not saved there, as taking another row does: appending and
// inserting a row (both twins), editing a part, deleting a part while
// another one is typed, and the check window (Form22). "Áno" saves through the row's or the part's checks and goes
// on, "Nie" drops the typing and goes on, "Zrušiť" and a refused save stay
// with the typing; what the program filled in asks nothing, and typing in
// fields a way leaves alone asks nothing either.
TEST(KnDielyOkno, EveryWayThatReplacesTypedFieldsAsksFirst) {
    enum class Cesta { Novy, Vlozit, EditovatDiel, ZrusitDiel, Kontrola };
    const struct {
        int16_t typ;
        Cesta cesta;
        const char* meno;
    } cesty[] = {{1, Cesta::Novy, "append"},         {2, Cesta::Novy, "append"},
                 {1, Cesta::Vlozit, "insert"},       {2, Cesta::Vlozit, "insert"},
                 {2, Cesta::EditovatDiel, "edit part"}, {2, Cesta::ZrusitDiel, "delete part"},
                 {2, Cesta::Kontrola, "check"}};
    const struct {
        bool diel;          // typed into the part fields (number, target 61, area 80), else the row's former area
        const char* text;   // nullptr: no typing, the program fills the former land type
        Odpoved odpoved;
        bool ide;           // the way goes on
        bool ulozene;       // the typing was saved
        const char* sprava_ulozenia;
    } pripady[] = {
        {false, "999", Odpoved::Yes, true, true, nullptr},
        {false, "999", Odpoved::No, true, false, nullptr},
        {false, "999", Odpoved::Cancel, false, false, nullptr},
        {false, "-1", Odpoved::Yes, false, false, "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
        {false, nullptr, Odpoved::Cancel, true, false, nullptr},
        {true, "3", Odpoved::Yes, true, true, nullptr},
        {true, "3", Odpoved::No, true, false, nullptr},
        {true, "3", Odpoved::Cancel, false, false, nullptr},
        {true, "", Odpoved::Yes, false, false, "Zadajte číslo dielu !"},
    };
    for (const auto& w : cesty) {
        for (const auto& c : pripady) {
            if (c.diel && w.typ == 1) continue;
            SCOPED_TRACE(std::to_string(w.typ) + " " + w.meno + (c.diel ? " part " : " row ") +
                         (c.text ? c.text : "fill") + " " + std::to_string(static_cast<int>(c.odpoved)));
            Okno o(w.typ, {{"50", "50000", "60", "47000"}, {"51", "300", "51", "300"}}, {{"1", "50", "60", "1200"}});
            Statement& v = o.t.ctx().vykaz;
            if (!c.text) v.kn[2].kn_druh_dot.clear();
            KnOkno& f = o.otvor();
            ASSERT_EQ(v.kn.aktualny, 2);
            if (w.cesta == Cesta::EditovatDiel || w.cesta == Cesta::ZrusitDiel) klik_riadok(f.diely, f.diely_view, 2);
            if (!c.text) {
                QFocusEvent dnu(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(f.Combo[1], &dnu);
                ASSERT_EQ(f.Combo[1]->currentIndex(), 0);
            } else if (c.diel) {
                f.Text9->setText(s(c.text));
                f.Text10->setText(s("61"));
                f.Text11->setText(s("80"));
            } else {
                f.Text3->setText(s(c.text));
            }
            // Appending and inserting leave the part fields alone, deleting a
            // part the row's fields.
            const bool pyta = c.text && (c.diel ? w.cesta == Cesta::EditovatDiel || w.cesta == Cesta::ZrusitDiel ||
                                                      w.cesta == Cesta::Kontrola
                                                : w.cesta != Cesta::ZrusitDiel);
            const bool ide = !pyta || c.ide;
            o.t.spravy.vymaz();
            if (pyta) o.t.spravy.odpovedz(c.odpoved);
            bool kontrola = false;
            switch (w.cesta) {
            case Cesta::Novy: f.Command3_Click(); break;
            case Cesta::Vlozit: f.vlozit_Click(); break;
            case Cesta::EditovatDiel: f.Command12_Click(); break;
            case Cesta::ZrusitDiel: f.Command7_Click(); break;
            case Cesta::Kontrola:
                QTimer::singleShot(0, &f, [&] {
                    if (Form13* k = o.forms.find<Form13>()) {
                        kontrola = true;
                        QTest::mouseClick(k->Command2, Qt::LeftButton);
                    }
                });
                f.Command5_Click();
                QCoreApplication::processEvents();
                break;
            }
            QStringList texty;
            if (pyta) texty << (c.diel ? s("Diel nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?")
                                       : s("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?"));
            if (pyta && c.sprava_ulozenia) texty << s(c.sprava_ulozenia);
            if (w.cesta == Cesta::ZrusitDiel && ide) texty << s(" Chceš naozaj zrušiť diel číslo  1   ?");
            EXPECT_EQ(o.t.spravy.texty(), texty);
            EXPECT_EQ(v.kn[2].kn_vymera_dot, pyta && !c.diel && c.ulozene ? s(c.text) : s("300"));
            EXPECT_EQ(v.diely.pocet(),
                      1 + (pyta && c.diel && c.ulozene ? 1 : 0) - (w.cesta == Cesta::ZrusitDiel && ide ? 1 : 0));
            switch (w.cesta) {
            case Cesta::Novy:
            case Cesta::Vlozit:
                EXPECT_EQ(v.kn.pocet(), ide ? 3 : 2);
                EXPECT_EQ(v.kn.aktualny, ide ? 3 : 2);
                break;
            case Cesta::EditovatDiel:
                EXPECT_EQ(v.kn.aktualny, ide ? 1 : 2);
                EXPECT_EQ(f.Text9->text(), ide ? s("1") : c.diel ? s(c.text) : QString());
                EXPECT_EQ(f.Text9->isEnabled(), !ide);
                break;
            case Cesta::ZrusitDiel:
                EXPECT_EQ(f.Text10->text(), ide ? QString() : s("61"));
                if (ide && v.diely.pocet() > 0) {
                    EXPECT_NE(v.diely[1].diel_cislo, s("1"));
                }
                break;
            case Cesta::Kontrola: EXPECT_EQ(kontrola, ide); break;
            }
            // What a way left in place, or a refusal kept, is still there.
            if (c.text && (!ide || !pyta)) {
                EXPECT_EQ((c.diel ? f.Text10 : f.Text3)->text(), c.diel ? s("61") : s(c.text));
            }
        }
    }
    // The part deleted is the one being edited: its typing goes with it.
    Okno o(2, {{"50", "50000", "60", "47000"}}, {{"1", "50", "60", "1200"}});
    KnOkno& f = o.otvor();
    klik_riadok(f.diely, f.diely_view, 2);
    f.Command12_Click();
    f.Text11->setText(s("900"));
    o.t.spravy.vymaz();
    f.Command7_Click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s(" Chceš naozaj zrušiť diel číslo  1   ?")});
    EXPECT_EQ(o.t.ctx().vykaz.diely.pocet(), 0);
}
