// The notes editor window: opened from the statement window and left back
// to it, a note chosen with the mouse, stored, deleted and moved through the
// window's controls, the refused characters, the predefined notes and the
// note of a parcel made of several parts, saving, and a screenshot.

#include "compilation/windows/form17.h"
#include "compilation/windows/form06.h"
#include "document/code_lists.h"
#include "platform/grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/up_down.h"
#include "program/app_context.h"
#include "shell/main_window.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The main window with the shipped program folder and a statement of type 3
// opened as a file, the statement window opened by its button and the notes
// editor by the statement window's notes button.
struct Okno {
    Okno() {
        t.dopln_data();
        AppContext& c = t.ctx();
        v().vymaz_vykaz();
        v().vykaz_typ = vykaz_typ_netotozny_dielovat;
        v().nastav_predvolene_strany();
        v().kn.nastav_pocet(0);
        v().vykaz_parametre = {0, 0, 0, 0, 1, 0, 0};
        c.program.obrazovka_sirka = 1280;
        c.program.obrazovka_vyska = 1024;
        cesta = t.cesta(QStringLiteral("plan.ZQ"));
        v().nastav_subor(cesta);
        hlavne = &forms.get<Form01>();
        hlavne->nastav_text1(cesta);
        povol_tlacidla(*hlavne, kTlacidlaOtvorenehoVykazu);
        hlavne->Show();
        QCoreApplication::processEvents();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    void kn(const QString& dot, const QString& diel, const QString& vymera, const QString& druh, const QString& nov) {
        KnRiadok k;
        k.kn_lv = QStringLiteral("100");
        k.kn_parcela_dot = dot;
        k.kn_diel = diel;
        k.kn_vymera_dot = vymera;
        k.kn_druh_dot = druh;
        k.kn_parcela_nov = nov;
        k.kn_vymera_nov = nov.isEmpty() ? QString() : vymera;
        k.kn_druh_nov = nov.isEmpty() ? QString() : druh;
        v().kn.pridaj(k);
    }
    void poznamky(const QStringList& z) {
        for (const QString& p : z) v().pozn_zoznam.pridaj(p);
    }
    QStringList zoznam() {
        QStringList z;
        for (int i = 1; i <= v().pozn_zoznam.pocet(); ++i) z << v().pozn_zoznam[i];
        return z;
    }
    QString subor_poznamok() { return ctx().priecinok().subor(kSuborPoznamok); }
    void preddefinovane(const QByteArray& obsah) {
        QFile f(subor_poznamok());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QByteArray obsah_poznamok() {
        QFile f(subor_poznamok());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // The statement window, then the notes editor, each activated as the
    // window system activates the window shown.
    Form17& otvor() {
        hlavne->Command[4]->click();
        QCoreApplication::processEvents();
        f06 = forms.find<Form06>();
        EXPECT_NE(f06, nullptr);
        f06->Command[7]->click();
        QCoreApplication::processEvents();
        Form17* f = forms.find<Form17>();
        EXPECT_NE(f, nullptr);
        t.spravy.vymaz();
        return *f;
    }
    // Whether the compiled statement shows a text in column 0 of some row.
    bool v_zostave(const QString& text) {
        const Grid& g = f06->zostava().grid;
        for (int r = 0; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == text) return true;
        return false;
    }

    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form06* f06 = nullptr;
    QString cesta;
};

// A click with the left button on a row of a grid view, as the user makes it.
void klik(GridView* v, int riadok, int stlpec = 0) {
    QApplication::processEvents();
    const QPoint bod = v->visualRect(v->grid()->index(riadok, stlpec)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, bod);
}
void dvojklik(GridView* v, int riadok) {
    klik(v, riadok);
    const QPoint bod = v->visualRect(v->grid()->index(riadok, 0)).center();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, bod);
}

void spracuj() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

TEST(Form17, OpensFromTheStatementWindowAndReturnsWithARebuild) {
    Okno o;
    o.poznamky({s("Poznámka :")});
    Form17& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), s(" Tarvix : Editor poznámok "));
    EXPECT_EQ(f.Frame1->title(), s(" Editácia a vstup poznámok "));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(o.f06->isVisible());
    EXPECT_EQ(f.Text[3]->text(), "02");  // the row of a new note
    EXPECT_TRUE(f.Option[5]->isChecked());
    EXPECT_EQ(f.Combo1->count(), 1);
    EXPECT_EQ(f.Combo1->currentText(), QString());
    EXPECT_EQ(f.Command[2]->text(), s("Návrat"));
    EXPECT_EQ(f.Option[3]->text(), s("doterajšieho právnemu stavu"));
    EXPECT_EQ(f.Option[2]->toolTip(), s(" poznámka patrí k parcele nového  KN stavu "));
    EXPECT_EQ(f.Panel[6]->text(), s(" Poznámky k výkazu výmer "));
    EXPECT_EQ(f.MSFlexGrid1->grid()->TextMatrix(1, 0), s("Poznámka :"));
    EXPECT_EQ(f.MSFlexGrid1->grid()->TextMatrix(1, 1), "5");
    EXPECT_TRUE(o.t.spravy.spravy().empty());  // the shipped list is empty, not missing

    f.Text[1]->setText(s("Hranica podľa GP č. 12/2026"));
    EXPECT_EQ(f.Panel[5]->text(), "27");
    klik(f.MSFlexGrid1, 2);  // the row of a new note
    EXPECT_EQ(f.Text[3]->text(), "02");
    f.Text[1]->setText(s("Hranica podľa GP č. 12/2026"));
    f.Command[1]->click();
    EXPECT_EQ(o.zoznam(), QStringList({s("Poznámka :|5|"), s("Hranica podľa GP č. 12/2026|5|")}));
    EXPECT_EQ(f.Text[3]->text(), "03");
    EXPECT_EQ(f.Text[1]->text(), QString());
    EXPECT_FALSE(o.v_zostave(s("Hranica podľa GP č. 12/2026")));

    f.Command[2]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form17>(), nullptr);
    EXPECT_TRUE(o.f06->isVisible());
    EXPECT_EQ(o.v().pozn_posledna, 2);
    EXPECT_TRUE(o.v_zostave(s("Hranica podľa GP č. 12/2026")));
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

TEST(Form17, CloseBoxShowsTheStatementWindowWithoutARebuild) {
    Okno o;
    Form17& f = o.otvor();
    f.Text[1]->setText(s("Len na tejto strane"));
    f.Command[1]->click();
    QString nova = s("  Vytýčené v teréne ");
    f.Text[2]->setText(nova);
    f.Command[6]->click();
    EXPECT_EQ(f.Text[2]->text(), QString());
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form17>(), nullptr);
    EXPECT_TRUE(o.f06->isVisible());
    EXPECT_EQ(o.v().pozn_posledna, 1);  // the analysis ran
    EXPECT_FALSE(o.v_zostave(s("Len na tejto strane")));
    EXPECT_EQ(o.obsah_poznamok(), QByteArray("Vyt\xfd\xe8" "en\xe9 v ter\xe9ne\r\n"));
}

TEST(Form17, LeavingWithANoteTypedButNotStoredAsksWhatToDo) {
    const QString otazka = s("Poznámka nie je uložená.\r\nUložiť ju pred zatvorením okna ?");
    const struct {
        const char* text;
        Odpoved odpoved;
        bool zatvorene;
        QStringList poznamky;
        const char* sprava_ulozenia;  // "Áno" refused
    } pripady[] = {
        {"Nová hranica", Odpoved::Yes, true, {s("Nová hranica|5|")}, nullptr},
        {"Nová hranica", Odpoved::No, true, {}, nullptr},
        {"Nová hranica", Odpoved::Cancel, false, {}, nullptr},
        {"Bod \"A\"", Odpoved::Yes, false, {},
         "Zadali ste nepovolený znak (\") !.  Odstráňte prosím uvedený znak(y) z textu.\r\nTento znak sa používa vo "
         "formáte XML na označenie dátových položiek."},
    };
    for (const auto& c : pripady) {
        for (bool navrat : {true, false}) {
            SCOPED_TRACE(std::string(c.text) + " " + std::to_string(static_cast<int>(c.odpoved)) +
                         (navrat ? " return" : " close box"));
            Okno o;
            Form17& f = o.otvor();
            f.Text[1]->setText(s(c.text));
            o.t.spravy.odpovedz(c.odpoved);
            if (navrat) f.Command[2]->click();
            else f.close();
            QCoreApplication::processEvents();
            QStringList texty{otazka};
            if (c.sprava_ulozenia) texty << s(c.sprava_ulozenia);
            EXPECT_EQ(o.t.spravy.texty(), texty);
            EXPECT_EQ(o.t.spravy.spravy()[0].tlacidla, Tlacidla::YesNoCancel);
            EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Otaznik);
            EXPECT_EQ(o.zoznam(), c.poznamky);
            EXPECT_EQ(o.forms.find<Form17>() == nullptr, c.zatvorene);
            EXPECT_EQ(o.f06->isVisible(), c.zatvorene);
        }
    }
    // A note chosen and left as it was: no question.
    Okno o;
    o.poznamky({"prva|5|"});
    Form17& f = o.otvor();
    klik(f.MSFlexGrid1, 1);
    f.Command[2]->click();
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'|').toStdString();
    EXPECT_EQ(o.forms.find<Form17>(), nullptr);
}

// A note chosen with the mouse fills the text, the kind and the parcel.
TEST(Form17, ChoosingANoteWithTheMouse) {
    Okno o;
    o.kn("120", "1", "500", s("orná pôda"), "120/1");
    o.kn("121", "", "300", s("záhrada"), "121/1");
    o.poznamky({"prva|5|", "druha|2|121/1", "tretia|1|999", "stvrta|7|"});
    Form17& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);

    klik(f.MSFlexGrid1, 2);
    EXPECT_EQ(f.Text[3]->text(), "02");
    EXPECT_EQ(f.Text[1]->text(), "druha");
    EXPECT_TRUE(f.Option[2]->isChecked());
    EXPECT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->currentText(), "121/1");
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    spracuj();
    EXPECT_TRUE(f.Text[1]->hasFocus());

    klik(f.MSFlexGrid1, 3);
    EXPECT_TRUE(f.Option[1]->isChecked());
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Parcelné číslo nebolo nájdené vyberte nové !")}));
    // Storing it then asks for a parcel.
    f.Command[1]->click();
    EXPECT_EQ(o.t.spravy.texty().back(), s("Vyberte parcelné číslo !"));
    EXPECT_EQ(o.v().pozn_zoznam[3], "tretia|1|999");

    o.t.spravy.vymaz();
    klik(f.MSFlexGrid1, 4);
    EXPECT_TRUE(f.Option[1]->isChecked());  // stays as it was
    // The empty parcel is the empty first item of the list in effect.
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Chybná hodnota typu parcely pre XML !")}));
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(f.MSFlexGrid1->grid()->CellBackColor(4, 0), o.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_EQ(f.MSFlexGrid1->grid()->CellBackColor(3, 0), -1);
}

// Store into row 3 of 5, delete, move, through the window's controls.
TEST(Form17, StoreDeleteAndMoveThroughTheControls) {
    Okno o;
    o.kn("120", "1", "500", s("orná pôda"), "120/1");
    o.poznamky({"n1|5|", "n2|5|", "n3|5|", "n4|5|", "n5|5|"});
    Form17& f = o.otvor();
    f.MSFlexGrid1_MouseUp(3);
    f.Option[1]->setChecked(true);
    f.Combo1->setCurrentIndex(1);
    f.Text[1]->setText(" nova");
    o.v().vykaz_zmeneny = false;
    f.Command[1]->click();
    EXPECT_EQ(o.v().pozn_zoznam[3], "nova|1|120");
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    EXPECT_EQ(f.Text[3]->text(), "04");
    EXPECT_EQ(f.Text[1]->text(), "n4");
    EXPECT_TRUE(f.Option[5]->isChecked());  // the fourth note's own kind
    EXPECT_EQ(f.Combo1->currentText(), QString());

    o.v().vykaz_zmeneny = false;
    f.UpDown2->hore()->click();
    EXPECT_EQ(f.Text[3]->text(), "03");
    EXPECT_EQ(o.v().pozn_zoznam[3], "n4|5|");
    EXPECT_EQ(f.Text[1]->text(), "n4");  // untouched by a move
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command[8]->click();
    EXPECT_EQ(o.zoznam(), QStringList({"n1|5|", "n2|5|", "nova|1|120", "n5|5|"}));
    EXPECT_EQ(f.Text[3]->text(), "03");
    // The note now current shows its own text, kind and parcel.
    EXPECT_EQ(f.Text[1]->text(), "nova");
    EXPECT_TRUE(f.Option[1]->isChecked());
    EXPECT_EQ(f.Combo1->currentText(), "120");
    EXPECT_FALSE(o.v().vykaz_zmeneny);
    f.MSFlexGrid1_MouseUp(4);
    f.UpDown2->dole()->click();
    EXPECT_EQ(o.t.spravy.texty().back(), s("Nemožno presunúť posledný záznam !"));
    f.MSFlexGrid1_MouseUp(5);
    f.Command[8]->click();
    EXPECT_EQ(o.t.spravy.texty().back(), s("Nemožno zmazať posledný záznam. "));

    // Command3 empties the text.
    f.Command[3]->click();
    EXPECT_EQ(f.Text[1]->text(), QString());
}

// After a deletion, or a store that moves on to a note, the kind option and
// the parcel list show the note then current, not the note before: storing
// it as shown leaves its line as it was. A store that moves on to the row of
// a new note empties only the text: the kind and the parcel carry over to
// the next note typed. Leaving then asks nothing.
TEST(Form17, TheNoteThatBecomesCurrentShowsItsKindAndParcel) {
    for (bool zmaz : {true, false}) {
        SCOPED_TRACE(zmaz ? "deleted" : "stored");
        Okno o;
        o.kn("878", "", "100", s("orná pôda"), "878/2");
        o.poznamky({"a|1|878", s("T1 hranica vytýčená|5|"), "b|2|878/2"});
        Form17& f = o.otvor();
        klik(f.MSFlexGrid1, 1);
        ASSERT_TRUE(f.Option[1]->isChecked());
        ASSERT_EQ(f.Combo1->currentText(), "878");
        if (zmaz) {
            o.t.spravy.odpovedz(Odpoved::Yes);
            f.Command[8]->click();
        } else {
            f.Text[1]->setText("c");
            f.Command[1]->click();
        }
        EXPECT_EQ(f.Text[3]->text(), zmaz ? "01" : "02");
        EXPECT_EQ(f.Text[1]->text(), s("T1 hranica vytýčená"));
        EXPECT_TRUE(f.Option[5]->isChecked());
        EXPECT_EQ(f.Combo1->count(), 1);
        EXPECT_EQ(f.Combo1->currentText(), QString());
        f.Command[1]->click();
        // The store moved on to the kind-2 note: its own kind and parcel again.
        EXPECT_TRUE(f.Option[2]->isChecked());
        EXPECT_EQ(f.Combo1->currentText(), "878/2");
        f.Command[1]->click();
        EXPECT_EQ(f.Text[3]->text(), zmaz ? "03" : "04");
        EXPECT_EQ(f.Text[1]->text(), QString());
        EXPECT_TRUE(f.Option[2]->isChecked());
        EXPECT_EQ(f.Combo1->currentText(), "878/2");
        f.Text[1]->setText("d");
        f.Command[1]->click();
        EXPECT_EQ(f.Text[1]->text(), QString());
        EXPECT_TRUE(f.Option[2]->isChecked());
        EXPECT_EQ(f.Combo1->currentText(), "878/2");
        EXPECT_EQ(o.zoznam(),
                  zmaz ? QStringList({s("T1 hranica vytýčená|5|"), "b|2|878/2", "d|2|878/2"})
                       : QStringList({"c|1|878", s("T1 hranica vytýčená|5|"), "b|2|878/2", "d|2|878/2"}));
        o.t.spravy.vymaz();
        f.Command[2]->click();
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'|').toStdString();
    }
}

// "|" and line breaks would split an entry: typed or pasted they are refused,
// and a note put into the text by a double click is refused at the store.
TEST(Form17, SeparatorsAreRefused) {
    Okno o;
    o.preddefinovane("a|b\r\n");
    Form17& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    for (int i : {1, 2}) {
        o.t.spravy.vymaz();
        f.Text[i]->clear();
        f.Text[i]->setFocus();
        QTest::keyClicks(f.Text[i], "x|y");
        EXPECT_EQ(f.Text[i]->text(), "xy");
        EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Nepovolený znak ''|'' !")}));
    }
    o.t.spravy.vymaz();
    dvojklik(f.MSFlexGrid2, 1);
    EXPECT_EQ(f.Text[1]->text(), "a|b");
    f.Command[1]->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Nepovolený znak ''|'' !")}));
    EXPECT_EQ(o.v().pozn_zoznam.pocet(), 0);
    EXPECT_FALSE(f.Text[1]->text().isEmpty());
}

// Predefined notes and the parts list fill the text by a double click.
TEST(Form17, DoubleClicksFillTheText) {
    Okno o;
    o.kn("120", "1", "500", s("orná pôda"), "120/1");
    o.kn("120", "2", "300", s("záhrada"), "120/2");
    o.preddefinovane("prva\r\n\r\ntretia\r\n");
    Form17& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    const Grid& g3 = *f.MSFlexGrid3->grid();
    EXPECT_EQ(g3.TextMatrix(1, 0), "120");
    EXPECT_EQ(g3.TextMatrix(1, 1), "2");

    f.Text[1]->setText(s("už napísané"));
    dvojklik(f.MSFlexGrid2, 3);
    EXPECT_EQ(f.Text[1]->text(), "tretia");  // replaced, not appended
    EXPECT_EQ(f.editor().pozn_preddef_aktualna, 3);
    spracuj();
    EXPECT_TRUE(f.Text[1]->hasFocus());
    EXPECT_EQ(f.Text[1]->cursorPosition(), 6);

    dvojklik(f.MSFlexGrid3, 1);
    EXPECT_EQ(f.Text[1]->text(),
              s("Parcela č. 120 sa v registri C KN skladá z dvoch dielov ( 500 m2 orná pôda, 300 m2 záhrada, )."));
    EXPECT_EQ(g3.CellBackColor(1, 1), o.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_TRUE(o.v().pozn_zoznam.pocet() == 0);  // nothing stored yet

    // Moving and deleting a predefined note through the window.
    klik(f.MSFlexGrid2, 1);
    f.UpDown1->dole()->click();
    EXPECT_EQ(f.editor().pozn_preddef, QStringList({"", "prva", "tretia"}));
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command[9]->click();
    EXPECT_EQ(f.editor().pozn_preddef, QStringList({"", "tretia"}));
    f.Command[2]->click();
    EXPECT_EQ(o.obsah_poznamok(), QByteArray("\r\ntretia\r\n"));
}

// At opening the text typed, or a predefined note or the note of a parcel
// made of several parts taken by a double click, is stored as a new note
// after those there are.
TEST(Form17, AtOpeningATextIsStoredAsANewNote) {
    const QString dielcia =
        s("Parcela č. 120 sa v registri C KN skladá z dvoch dielov ( 500 m2 orná pôda, 300 m2 záhrada, ).");
    const struct {
        const char* nazov;
        GridView* Form17::*mriezka;  // double-clicked on row 1, or nothing: typed
        QString text;
    } pripady[] = {
        {"typed", nullptr, s("Vytýčené v teréne")},
        {"predefined", &Form17::MSFlexGrid2, s("Hranica bola vytýčená.")},
        {"parts", &Form17::MSFlexGrid3, dielcia},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Okno o;
        o.kn("120", "1", "500", s("orná pôda"), "120/1");
        o.kn("120", "2", "300", s("záhrada"), "120/2");
        zapis_zoznam(o.ctx(), kSuborPoznamok, {s("Hranica bola vytýčená.")});
        o.poznamky({"n1|5|", "n2|2|120/1"});
        Form17& f = o.otvor();
        f.show();
        QApplication::setActiveWindow(&f);
        spracuj();
        EXPECT_EQ(f.Text[3]->text(), "03");
        if (p.mriezka) dvojklik(f.*p.mriezka, 1);
        else f.Text[1]->setText(p.text);
        EXPECT_EQ(f.Text[1]->text(), p.text);
        f.Command[1]->click();
        EXPECT_EQ(o.zoznam(), QStringList({"n1|5|", "n2|2|120/1", p.text + "|5|"}));
        EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'|').toStdString();
    }
}

// A note longer than the notes grid, stored and then found at the next
// opening, leaves the window the size it has with short notes: the grid
// scrolls sideways to the note, its heading standing at the left.
TEST(Form17, ALongNoteDoesNotWidenTheWindow) {
    const QString dlha = s("Hranica pozemku bola vytýčená a označená v teréne. ").repeated(12);
    Okno o;
    o.poznamky({"kratka|5|"});
    Form17* f = &o.otvor();
    const QSize velkost = f->size();
    const QRect ulozit = f->Command[1]->geometry();
    f->Text[1]->setText(dlha);
    f->Command[1]->click();
    ASSERT_EQ(o.zoznam(), QStringList({"kratka|5|", dlha + "|5|"}));
    for (const char* kedy : {"stored", "opened again"}) {
        SCOPED_TRACE(kedy);
        spracuj();
        EXPECT_EQ(f->size(), velkost);
        EXPECT_EQ(f->Command[1]->geometry(), ulozit);
        const GridView* v = f->MSFlexGrid1;
        EXPECT_GT(v->columnWidth(0), v->width());
        EXPECT_GT(v->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(v->grid()->CellAlignment(0, 0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        f->Command[2]->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        o.f06->Command[7]->click();
        QCoreApplication::processEvents();
        f = o.forms.find<Form17>();
        ASSERT_NE(f, nullptr);
    }
}

TEST(Form17, SmallerControls) {
    Okno o;
    Form17& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    // The row number passes the focus on to the return button.
    f.Text[3]->setFocus();
    spracuj();
    EXPECT_TRUE(f.Command[2]->hasFocus());
    // The length of the text being typed, in both text boxes.
    f.Text[2]->setText("abc");
    EXPECT_EQ(f.Panel[5]->text(), "3");
    // A note has no length limit.
    const QString dlha(40000, u'a');
    f.Text[1]->setText(dlha);
    EXPECT_EQ(f.Text[1]->text().size(), 40000);
    EXPECT_EQ(f.Text[2]->maxLength(), 500);
}

TEST(Form17, SaveButtonAndQuickSave) {
    for (bool kluc : {false, true}) {
        Okno o;
        o.ctx().nastavenia.nast_ukladanie_povolenie = 1;
        o.ctx().nastavenia.nast_ukladanie_klavesa = false;
        Form17& f = o.otvor();
        f.Text[1]->setText("a");
        f.Command[1]->click();
        f.Text[1]->setText("b");
        f.Command[1]->click();
        ASSERT_TRUE(o.v().vykaz_zmeneny);
        f.MSFlexGrid1_MouseUp(2);
        f.Text[1]->setText("b opravene");
        if (kluc) QTest::keyClick(f.Text[1], Qt::Key_F2);
        else f.Command[7]->click();
        EXPECT_FALSE(o.v().vykaz_zmeneny);
        EXPECT_TRUE(QFileInfo::exists(o.cesta));
        // The progress window closing activates the editor again: the note
        // being edited stays the current one.
        f.activate();
        EXPECT_EQ(f.Text[3]->text(), "02");
        f.Command[1]->click();
        EXPECT_EQ(o.zoznam(), QStringList({"a|5|", "b opravene|5|"}));
    }
}

// The editor with notes, predefined notes and the parts list.
TEST(Form17, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    Okno o;
    o.kn("120", "1", "500", s("orná pôda"), "120/1");
    o.kn("120", "2", "300", s("záhrada"), "120/2");
    o.kn("135/2", "1", "1250", s("trvalý trávny porast"), "135/5");
    o.kn("135/2", "2", "420", s("zastavaná plocha a nádvorie"), "135/6");
    o.kn("135/2", "3", "88", s("ostatná plocha"), "135/6");
    o.kn("140", "", "650", s("záhrada"), "140");
    o.poznamky({s("Pozemok parc. č. 120/1 je zaťažený vecným bremenom v prospech SSE, a.s.|2|120/1"),
                s("Hranica medzi parcelami 120/1 a 120/2 bola vytýčená a označená v teréne.|5|"),
                s("Parcela č. 135/2 sa v registri C KN skladá z troch dielov ( 1250 m2 trvalý trávny porast, 420 m2 "
                  "zastavaná plocha a nádvorie, 88 m2 ostatná plocha, ).|1|135/2")});
    zapis_zoznam(o.ctx(), kSuborPoznamok,
                 {s("Hranica bola vytýčená a označená v teréne."),
                  s("Geometrický plán je podkladom na zápis do katastra."), s("Výmera je určená z rozdielu súradníc.")});
    Form17& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    klik(f.MSFlexGrid1, 1);
    EXPECT_TRUE(f.Option[2]->isChecked());
    EXPECT_EQ(f.Combo1->currentText(), "120/1");
    spracuj();
    if (!priecinok.isEmpty())
        f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form17.png")));
}
