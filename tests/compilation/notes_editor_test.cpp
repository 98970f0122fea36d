// The notes editor without its window: the note entry and its split, the
// notes grid, choosing, storing, deleting and moving notes, the predefined
// notes file, and the list and note of parcels made of several parts.

#include "compilation/notes_editor.h"
#include "document/code_lists.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Editor {
    Editor() {
        v().vymaz_vykaz();
        v().vykaz_typ = vykaz_typ_netotozny_dielovat;
        v().kn.nastav_pocet(0);
        v().vykaz_zmeneny = false;
        QDir().mkpath(ctx().priecinok().cesta());
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    void poznamky(const QStringList& z) {
        v().pozn_zoznam.vymaz();
        for (const QString& s : z) v().pozn_zoznam.pridaj(s);
    }
    QStringList zoznam() {
        QStringList s;
        for (int i = 1; i <= v().pozn_zoznam.pocet(); ++i) s << v().pozn_zoznam[i];
        return s;
    }
    void kn(const QString& dot, const QString& diel, const QString& vymera = QStringLiteral("100"),
            const QString& druh = QStringLiteral("orná pôda"), const QString& nov = {}) {
        KnRiadok k;
        k.kn_parcela_dot = dot;
        k.kn_diel = diel;
        k.kn_vymera_dot = vymera;
        k.kn_druh_dot = druh;
        k.kn_parcela_nov = nov;
        v().kn.pridaj(k);
    }
    void ps(int16_t typ, const QString& dot, const QString& nov) {
        PsRiadok p;
        p.ps_typ = typ;
        p.ps_parcela_dot = dot;
        p.ps_parcela_nov = nov;
        v().ps.pridaj(p);
    }
    // The editor as its window's activation leaves it.
    void aktivuj() {
        aktivuj_editor(ctx(), e);
        t.spravy.vymaz();
    }
    QString subor() { return QDir(ctx().priecinok().cesta()).filePath(kSuborPoznamok); }
    void zapis(const QByteArray& obsah, const QString& meno = kSuborPoznamok) {
        QFile f(QDir(ctx().priecinok().cesta()).filePath(meno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QByteArray obsah(const QString& meno = kSuborPoznamok) {
        QFile f(QDir(ctx().priecinok().cesta()).filePath(meno));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList stlpec(const Grid& g, int c) {
        QStringList s;
        for (int r = 1; r < g.Rows(); ++r) s << g.TextMatrix(r, c);
        return s;
    }

    TestContext t;
    EditorPoznamok e;
};

Sprava sprava(const char* text, Ikona ikona, const QString& titulok, Tlacidla tlacidla = Tlacidla::OK) {
    return Sprava{QString::fromUtf8(text), titulok, tlacidla, ikona, 0};
}

QString s(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TEST(NoteEntry, SplitRule) {
    const QString dlha(600, u'x');
    struct Pripad {
        QString zaznam;
        ZaznamPoznamky rozdelena;
        QString plna;
    } pripady[] = {
        {s("Poznámka :"), {s("Poznámka :"), "5", ""}, s("Poznámka :|5|")},
        {"a|3", {"a", "3", ""}, "a|3|"},
        {"a|1|120/1", {"a", "1", "120/1"}, "a|1|120/1"},
        {"a|1|b|c", {"a", "1", "b|c"}, "a|1|b|c"},
        {"|5|", {"", "5", ""}, "|5|"},
        {"", {"", "5", ""}, "|5|"},
        {"a|x|" + dlha, {"a", "x", dlha.left(500)}, "a|x|" + dlha.left(500)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaznam.left(20).toStdString());
        EXPECT_EQ(rozdel_poznamku(p.zaznam), p.rozdelena);
        EXPECT_EQ(text_poznamky(p.zaznam), p.rozdelena.text);
        EXPECT_EQ(zaznam_poznamky(rozdel_poznamku(p.zaznam)), p.plna);
    }
}

TEST(NotesEditor, GridOfTheNotes) {
    Editor o;
    o.aktivuj();
    const Grid& g = o.e.MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), s("Poznámky"));
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    EXPECT_EQ(o.e.pozn_aktualna, 1);
    EXPECT_EQ(cislo_riadku(o.e.pozn_aktualna), "01");
    EXPECT_EQ(g.ColWidth(0), 13300);
    EXPECT_EQ(g.ColWidth(1), 5);
    EXPECT_EQ(g.CellBackColor(1, 0), o.ctx().nastavenia.nast_farba_tabulka);

    o.poznamky({s("Poznámka :"), "b|2|7/1", "c|4"});
    o.aktivuj();
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(o.stlpec(g, 0), QStringList({s("Poznámka :"), "b", "c", ""}));
    EXPECT_EQ(o.stlpec(g, 1), QStringList({"5", "2", "4", ""}));
    EXPECT_EQ(o.stlpec(g, 2), QStringList({"", "7/1", "", ""}));
    EXPECT_EQ(cislo_riadku(200), "200");
}

TEST(NotesEditor, ParcelListsByKind) {
    Editor o;
    o.kn("10", "1", "100", "orná pôda", "10/1");
    o.kn("10", "2", "100", "orná pôda", "10/2");
    o.kn("", "", "0", "", "11");
    o.ps(ps_typ_pk_vlozka, "300", "300/1");
    o.ps(ps_typ_lv_c, "301", "301/1");
    o.ps(ps_typ_lv_e, "302", "");
    const struct {
        int druh;
        QStringList polozky;
    } pripady[] = {
        {pozn_typ_kn_doterajsi, {"", "10", "10"}},
        {pozn_typ_kn_novy, {"", "10/1", "10/2", "11"}},
        {pozn_typ_ps_doterajsi, {"", "300", "302"}},
        {pozn_typ_ps_novy, {"", "300/1", "301/1"}},
        {pozn_typ_cely_vykaz, {""}},
    };
    for (const auto& p : pripady) EXPECT_EQ(zoznam_parciel(o.v(), p.druh), p.polozky) << p.druh;
}

TEST(NotesEditor, StoringANewNote) {
    Editor o;
    o.poznamky({s("Poznámka :")});
    o.aktivuj();
    o.e.pozn_aktualna = 2;  // the row of a new note
    const UlozenaPoznamka u = uloz_poznamku(o.ctx(), o.e, " a  ", QString());
    EXPECT_TRUE(u.ulozena);
    EXPECT_TRUE(u.dalsia);
    // The row of a new note: no note for the fields, the kind carries over.
    EXPECT_FALSE(u.poznamka.has_value());
    EXPECT_EQ(o.e.pozn_typ_vybrany, pozn_typ_cely_vykaz);
    // The imported entry is held in the full form too.
    EXPECT_EQ(o.zoznam(), QStringList({s("Poznámka :|5|"), "a  |5|"}));
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    EXPECT_EQ(o.e.pozn_aktualna, 3);
    EXPECT_EQ(o.e.MSFlexGrid1.Rows(), 4);
    EXPECT_EQ(o.e.MSFlexGrid1.Row(), 3);
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // An empty text is stored like any other; the current row stays on it.
    const UlozenaPoznamka prazdna = uloz_poznamku(o.ctx(), o.e, "  ", QString());
    EXPECT_TRUE(prazdna.ulozena);
    EXPECT_FALSE(prazdna.dalsia);
    EXPECT_EQ(o.zoznam().back(), "|5|");
    EXPECT_EQ(o.e.pozn_aktualna, 3);
}

TEST(NotesEditor, StoringIntoANoteMovesToTheNext) {
    Editor o;
    o.kn("120", "");
    o.poznamky({"n1|5|", "n2|5|", "n3|5|", "n4|1|120", "n5|5|"});
    o.aktivuj();
    o.e.pozn_aktualna = 3;
    o.e.pozn_typ_vybrany = pozn_typ_kn_doterajsi;
    const UlozenaPoznamka u = uloz_poznamku(o.ctx(), o.e, "nova", "120");
    EXPECT_TRUE(u.dalsia);
    ASSERT_TRUE(u.poznamka.has_value());
    EXPECT_EQ(u.poznamka->text, "n4");
    EXPECT_EQ(o.e.pozn_aktualna, 4);
    EXPECT_EQ(o.zoznam(), QStringList({"n1|5|", "n2|5|", "nova|1|120", "n4|1|120", "n5|5|"}));
}

// A deletion, or a store that moves on to a note, brings the note then
// current into every field as choosing it does: its own kind and parcel, not
// those of the note before. Stored as shown, it stays as it was. A store that
// moves on to the row of a new note only empties the text: the kind chosen
// and the parcel shown carry over to the next note stored there.
TEST(NotesEditor, TheNoteThatBecomesCurrentKeepsItsKindAndParcel) {
    const struct {
        const char* nazov;
        int riadok;       // chosen first
        bool zmaz;        // deleted, else stored with a text of its own
        bool prenesene;   // the store hands no note: kind and parcel carry over
        QString text;     // the fields then shown
        int druh;
        int polozka;
        QStringList poznamky;  // after the note then current is stored as shown
    } pripady[] = {
        {"deleted", 1, true, false, "n2", pozn_typ_cely_vykaz, 0, {"n2|5|", "n3|2|120/1"}},
        {"stored", 1, false, false, "n2", pozn_typ_cely_vykaz, 0, {"ina|1|120", "n2|5|", "n3|2|120/1"}},
        {"stored, a kind 2 next", 2, false, false, "n3", pozn_typ_kn_novy, 1, {"n1|1|120", "ina|5|", "n3|2|120/1"}},
        {"deleted, the row of a new note next", 3, true, false, "", pozn_typ_cely_vykaz, 0,
         {"n1|1|120", "n2|5|", "|5|"}},
        {"stored, the row of a new note next", 3, false, true, "", pozn_typ_kn_novy, 1,
         {"n1|1|120", "n2|5|", "ina|2|120/1", "|2|120/1"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Editor o;
        o.kn("120", "", "100", s("orná pôda"), "120/1");
        o.poznamky({"n1|1|120", "n2|5|", "n3|2|120/1"});
        o.aktivuj();
        const VybranaPoznamka vybrana = vyber_poznamku(o.ctx(), o.e, p.riadok);
        const QString parcela = zoznam_parciel(o.v(), vybrana.druh)[vybrana.polozka];
        VybranaPoznamka dalsia;
        if (p.zmaz) {
            o.t.spravy.odpovedz(Odpoved::Yes);
            const std::optional<VybranaPoznamka> z = zmaz_poznamku(o.ctx(), o.e);
            ASSERT_TRUE(z.has_value());
            dalsia = *z;
        } else {
            const UlozenaPoznamka u = uloz_poznamku(o.ctx(), o.e, "ina", parcela);
            ASSERT_TRUE(u.dalsia);
            EXPECT_EQ(u.poznamka.has_value(), !p.prenesene);
            // Without a note the window empties the text and keeps the rest.
            dalsia = u.poznamka.value_or(VybranaPoznamka{QString(), vybrana.druh, vybrana.polozka});
        }
        EXPECT_EQ(dalsia.text, p.text);
        EXPECT_EQ(dalsia.druh, p.druh);
        EXPECT_EQ(dalsia.polozka, p.polozka);
        EXPECT_EQ(o.e.pozn_typ_vybrany, p.druh);
        EXPECT_TRUE(uloz_poznamku(o.ctx(), o.e, dalsia.text, zoznam_parciel(o.v(), p.druh)[dalsia.polozka]).ulozena);
        EXPECT_EQ(o.zoznam(), p.poznamky);
        EXPECT_EQ(o.t.spravy.texty(),
                  p.zmaz ? QStringList({s("Chcete naozaj odstrániť označenú poznámku ?")}) : QStringList());
    }
}

// Text1 is empty at opening: a text typed there, a predefined note or the
// note of a parcel made of several parts taken into it, is stored after the
// notes there are, none of which it replaces.
TEST(NotesEditor, AtOpeningATextIsStoredAsANewNote) {
    const struct {
        const char* nazov;
        QString (*text)(Editor&);
        QString poznamka;
    } pripady[] = {
        {"typed", [](Editor&) { return s("Vytýčené v teréne"); }, s("Vytýčené v teréne|5|")},
        {"predefined", [](Editor& o) { return vyber_preddefinovanu(o.ctx(), o.e, 2); }, "druha|5|"},
        {"parts", [](Editor& o) { return vyber_dielciu_parcelu(o.ctx(), o.e, 1); },
         s("Parcela č. 120 sa v registri C KN skladá z dvoch dielov ( 100 m2 orná pôda, 100 m2 orná pôda, ).|5|")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Editor o;
        o.kn("120", "1");
        o.kn("120", "2");
        o.zapis("prva\r\ndruha\r\n");
        o.poznamky({"n1|5|", "n2|1|120"});
        o.aktivuj();
        EXPECT_EQ(o.e.pozn_aktualna, 3);
        EXPECT_EQ(text_aktualnej(o.v(), o.e), QString());
        EXPECT_TRUE(uloz_poznamku(o.ctx(), o.e, p.text(o), QString()).ulozena);
        EXPECT_EQ(o.zoznam(), QStringList({"n1|5|", "n2|1|120", p.poznamka}));
    }
}

// A refused store changes nothing: not the notes, not the flag, not the grid.
TEST(NotesEditor, StoresRefused) {
    const QString chyba_uvodzoviek =
        s("Zadali ste nepovolený znak (\") !.  Odstráňte prosím uvedený znak(y) z textu.\r\nTento znak sa používa vo "
          "formáte XML na označenie dátových položiek.");
    const struct {
        const char* nazov;
        QString text;
        int druh;
        QString parcela;
        Sprava sprava;
    } pripady[] = {
        {"double quote", s("dom \"A\""), pozn_typ_cely_vykaz, "", {chyba_uvodzoviek, kTitulokSprava, Tlacidla::OK, Ikona::Kriticka, 0}},
        {"kind 1 without a parcel", "text", pozn_typ_kn_doterajsi, "",
         sprava("Vyberte parcelné číslo !", Ikona::Vykricnik, kTitulokSprava)},
        {"kind 4 without a parcel", "text", pozn_typ_ps_novy, "",
         sprava("Vyberte parcelné číslo !", Ikona::Vykricnik, kTitulokSprava)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Editor o;
        o.poznamky({"a|5|"});
        o.aktivuj();
        o.e.pozn_aktualna = 2;
        o.e.pozn_typ_vybrany = p.druh;
        EXPECT_FALSE(uloz_poznamku(o.ctx(), o.e, p.text, p.parcela).ulozena);
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0], p.sprava);
        EXPECT_EQ(o.zoznam(), QStringList({"a|5|"}));
        EXPECT_FALSE(o.v().vykaz_zmeneny);
        EXPECT_EQ(o.e.MSFlexGrid1.Rows(), 3);
    }
}

TEST(NotesEditor, TwoHundredNotes) {
    Editor o;
    QStringList z;
    for (int i = 1; i <= 200; ++i) z << QStringLiteral("p%1|5|").arg(i);
    o.poznamky(z);
    o.aktivuj();
    o.e.pozn_aktualna = 201;
    EXPECT_FALSE(uloz_poznamku(o.ctx(), o.e, "nova", QString()).ulozena);
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Maximálny počet poznámok je 200.")}));
    EXPECT_EQ(o.v().pozn_zoznam.pocet(), 200);
    EXPECT_EQ(o.e.MSFlexGrid1.Rows(), 202);
    EXPECT_FALSE(o.v().vykaz_zmeneny);

    // Replacing a note still works.
    o.e.pozn_aktualna = 200;
    EXPECT_TRUE(uloz_poznamku(o.ctx(), o.e, "posledna", QString()).ulozena);
    EXPECT_EQ(o.v().pozn_zoznam[200], "posledna|5|");
    EXPECT_EQ(o.e.pozn_aktualna, 201);

    // Deleting leaves 199 and the current row on the note that followed.
    o.v().vykaz_zmeneny = false;
    o.e.pozn_aktualna = 50;
    o.t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(zmaz_poznamku(o.ctx(), o.e));
    EXPECT_EQ(o.v().pozn_zoznam.pocet(), 199);
    EXPECT_EQ(o.e.pozn_aktualna, 50);
    EXPECT_EQ(o.v().pozn_zoznam[50], "p51|5|");
    EXPECT_EQ(text_aktualnej(o.v(), o.e), "p51");
    EXPECT_EQ(o.e.MSFlexGrid1.Rows(), 201);
    EXPECT_FALSE(o.v().vykaz_zmeneny);  // deleting alone does not raise it
}

TEST(NotesEditor, ChoosingANote) {
    const struct {
        QString zaznam;
        int druh;     // option selected, 0 stays
        int polozka;  // item of the parcel list
        QStringList spravy;
    } pripady[] = {
        {"a|1|120", 1, 1, {}},
        {"a|1|999", 1, 0, {s("Parcelné číslo nebolo nájdené vyberte nové !")}},
        {"a|2|", 2, 0, {}},  // the empty parcel is the empty first item
        {"a|7|120", 0, 0, {s("Chybná hodnota typu parcely pre XML !"), s("Parcelné číslo nebolo nájdené vyberte nové !")}},
        {"a|0|", 5, 0, {}},
        {"a|x|", 5, 0, {}},
        {s("Poznámka :"), 5, 0, {}},
        {"a|2.5|120/1", 2, 1, {}},  // halves to the even neighbour
        {"a|4.6|", 5, 0, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zaznam.toStdString());
        Editor o;
        o.kn("120", "1", "100", "orná pôda", "120/1");
        o.poznamky({"x|5|", p.zaznam});
        o.aktivuj();
        o.e.pozn_typ_vybrany = pozn_typ_cely_vykaz;
        const VybranaPoznamka v = vyber_poznamku(o.ctx(), o.e, 2);
        EXPECT_EQ(v.druh, p.druh);
        EXPECT_EQ(v.polozka, p.polozka);
        EXPECT_EQ(o.t.spravy.texty(), p.spravy);
        EXPECT_EQ(o.e.pozn_aktualna, 2);
        EXPECT_EQ(o.e.pozn_typ_vybrany, p.druh == 0 ? int(pozn_typ_cely_vykaz) : p.druh);
    }
    // The texts of the chosen rows, the empty row of a new note too.
    Editor o;
    o.poznamky({"prva|5|"});
    o.aktivuj();
    EXPECT_EQ(vyber_poznamku(o.ctx(), o.e, 1).text, "prva");
    EXPECT_EQ(vyber_poznamku(o.ctx(), o.e, 2).text, QString());
    EXPECT_EQ(o.e.pozn_aktualna, 2);
    // The header row: the first note.
    EXPECT_EQ(vyber_poznamku(o.ctx(), o.e, 0).text, "prva");
    EXPECT_EQ(o.e.pozn_aktualna, 1);
}

// An activation after the first (the save's progress window closing) keeps
// the rows chosen, so a store after a save goes to the note being edited.
TEST(NotesEditor, LaterActivationsKeepTheRowsChosen) {
    Editor o;
    o.kn("120", "1");
    o.kn("120", "2");
    o.zapis("a\r\nb\r\n");
    o.poznamky({"n1|5|", "n2|5|", "n3|5|"});
    o.aktivuj();
    vyber_poznamku(o.ctx(), o.e, 3);
    vyber_preddefinovanu(o.ctx(), o.e, 2);
    vyber_dielciu_parcelu(o.ctx(), o.e, 1);
    o.aktivuj();
    EXPECT_EQ(o.e.pozn_aktualna, 3);
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 2);
    EXPECT_EQ(o.e.dielcia_aktualna, 1);
    EXPECT_EQ(o.e.MSFlexGrid1.CellBackColor(3, 0), o.ctx().nastavenia.nast_farba_tabulka);
    uloz_poznamku(o.ctx(), o.e, "n3 opravena", QString());
    EXPECT_EQ(o.zoznam(), QStringList({"n1|5|", "n2|5|", "n3 opravena|5|"}));
    // A new opening starts on the row of a new note, the lists at the top.
    EditorPoznamok nove;
    aktivuj_editor(o.ctx(), nove);
    EXPECT_EQ(nove.pozn_aktualna, 4);
    EXPECT_EQ(nove.pozn_preddef_aktualna, 1);
    EXPECT_EQ(nove.dielcia_aktualna, 0);
}

TEST(NotesEditor, DeletingAndMoving) {
    Editor o;
    o.aktivuj();
    // No notes: nothing to delete, the first row does not move up, down does nothing.
    zmaz_poznamku(o.ctx(), o.e);
    posun_poznamku(o.ctx(), o.e, true);
    posun_poznamku(o.ctx(), o.e, false);
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>({sprava("Nemožno zmazať posledný záznam. ", Ikona::Informacia, kTitulokSprava),
                                   sprava("Nemožno presunúť prvý záznam !", Ikona::Vykricnik, kTitulokProgramu)}));

    QStringList z;
    for (int i = 1; i <= 10; ++i) z << QStringLiteral("p%1|5|").arg(i);
    o.poznamky(z);
    o.aktivuj();
    o.e.pozn_aktualna = 7;
    posun_poznamku(o.ctx(), o.e, false);
    EXPECT_EQ(o.v().pozn_zoznam[8], "p7|5|");
    EXPECT_EQ(o.v().pozn_zoznam[7], "p8|5|");
    EXPECT_EQ(o.e.pozn_aktualna, 8);
    EXPECT_EQ(o.e.MSFlexGrid1.Row(), 8);
    EXPECT_EQ(o.e.MSFlexGrid1.TopRow(), 4);
    posun_poznamku(o.ctx(), o.e, true);
    posun_poznamku(o.ctx(), o.e, true);
    EXPECT_EQ(o.v().pozn_zoznam[6], "p7|5|");
    EXPECT_EQ(o.e.pozn_aktualna, 6);
    EXPECT_EQ(o.e.MSFlexGrid1.TopRow(), 2);
    o.e.pozn_aktualna = 3;
    posun_poznamku(o.ctx(), o.e, true);
    EXPECT_EQ(o.e.MSFlexGrid1.TopRow(), 1);
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // From the last note down, from the first up; the new row moves nowhere.
    o.e.pozn_aktualna = 10;
    posun_poznamku(o.ctx(), o.e, false);
    o.e.pozn_aktualna = 11;
    posun_poznamku(o.ctx(), o.e, false);
    posun_poznamku(o.ctx(), o.e, true);
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Nemožno presunúť posledný záznam !")}));
    EXPECT_EQ(o.v().pozn_zoznam[10], "p10|5|");

    // No on the question keeps the note; Yes on the last leaves the new row current.
    o.t.spravy.vymaz();
    o.e.pozn_aktualna = 10;
    o.t.spravy.odpovedz(Odpoved::No);
    EXPECT_FALSE(zmaz_poznamku(o.ctx(), o.e));
    EXPECT_EQ(o.v().pozn_zoznam.pocet(), 10);
    EXPECT_EQ(o.t.spravy.spravy().back(), sprava("Chcete naozaj odstrániť označenú poznámku ?", Ikona::Otaznik,
                                                 kTitulokProgramu, Tlacidla::YesNo));
    o.t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(zmaz_poznamku(o.ctx(), o.e));
    EXPECT_EQ(o.v().pozn_zoznam.pocet(), 9);
    EXPECT_EQ(o.e.pozn_aktualna, 10);
    EXPECT_EQ(text_aktualnej(o.v(), o.e), QString());
    EXPECT_EQ(o.e.MSFlexGrid1.Rows(), 11);
    EXPECT_EQ(o.e.MSFlexGrid1.TextMatrix(10, 0), QString());
    EXPECT_FALSE(o.v().vykaz_zmeneny);  // neither moving nor deleting raises it
}

TEST(NotesEditor, PredefinedNotesFile) {
    // Three lines, the middle one empty: three notes, written back the same.
    {
        Editor o;
        o.zapis("prva \r\n\r\n  tretia\r\n");
        o.aktivuj();
        EXPECT_EQ(o.e.pozn_preddef, QStringList({"prva ", "", "  tretia"}));
        EXPECT_EQ(o.e.MSFlexGrid2.Rows(), 4);
        EXPECT_EQ(o.e.MSFlexGrid2.TextMatrix(0, 0), s("Preddefinované poznámky"));
        EXPECT_EQ(o.e.MSFlexGrid2.TextMatrix(3, 0), "  tretia");
        EXPECT_EQ(o.e.pozn_preddef_aktualna, 1);
        zatvor_poznamky(o.ctx(), o.e);
        EXPECT_EQ(o.obsah(), QByteArray("prva \r\n\r\n  tretia\r\n"));
    }
    // Missing: its message and an empty list; the one note added is the file at leaving.
    {
        Editor o;
        aktivuj_editor(o.ctx(), o.e);
        EXPECT_EQ(o.t.spravy.spravy(),
                  std::vector<Sprava>({sprava("Súbor s preddefinovanými poznámkami nebol nájdený ! ( poznamky.zqv )",
                                              Ikona::Kriticka, kTitulokSprava)}));
        EXPECT_EQ(o.e.MSFlexGrid2.Rows(), 1);
        QString text = "  nová poznámka ";
        EXPECT_TRUE(pridaj_preddefinovanu(o.ctx(), o.e, text));
        EXPECT_EQ(text, QString());
        // A later activation keeps the list (a save's progress window closing, say).
        o.aktivuj();
        EXPECT_EQ(o.e.pozn_preddef, QStringList({s("nová poznámka")}));
        zatvor_poznamky(o.ctx(), o.e);
        EXPECT_EQ(o.obsah(), QByteArray("nov\xe1 pozn\xe1mka\r\n"));  // code page 1250
    }
    // Sixty lines keep sixty; the file is found in any case of its name.
    {
        Editor o;
        QByteArray b;
        for (int i = 1; i <= 60; ++i) b += "p" + QByteArray::number(i) + "\r\n";
        o.zapis(b, "POZNAMKY.ZQV");
        o.aktivuj();
        EXPECT_EQ(o.e.pozn_preddef.size(), 60);
        zatvor_poznamky(o.ctx(), o.e);
        EXPECT_EQ(o.obsah("POZNAMKY.ZQV"), b);
        EXPECT_EQ(QDir(o.ctx().priecinok().cesta()).entryList(QDir::Files), QStringList({"POZNAMKY.ZQV"}));
    }
    // A file that cannot be read is reported and not replaced.
    {
        Editor o;
        QDir().mkpath(o.subor());
        aktivuj_editor(o.ctx(), o.e);
        ASSERT_EQ(o.t.spravy.texty().size(), 1);
        EXPECT_TRUE(o.t.spravy.texty()[0].startsWith(s("Systém Windows hlási chybu č. :  ")));
        EXPECT_TRUE(o.t.spravy.texty()[0].endsWith(s(" .  Kontaktujte prosím autora programu.")));
        EXPECT_EQ(o.e.MSFlexGrid1.TextMatrix(0, 0), s("Poznámky"));  // the notes are there all the same
        o.t.spravy.vymaz();
        zatvor_poznamky(o.ctx(), o.e);
        EXPECT_TRUE(o.t.spravy.spravy().empty());
        EXPECT_TRUE(QFileInfo(o.subor()).isDir());
    }
}

TEST(NotesEditor, ClosingStepsAnalyseTheNotesAndReportAFailedWrite) {
    Editor o;
    o.zapis("a\r\n");
    o.poznamky({"a|5|", "b|5|", "|5|"});
    o.aktivuj();
    o.e.pozn_preddef << "b";
    QFile(o.subor()).setPermissions(QFileDevice::ReadOwner);
    zatvor_poznamky(o.ctx(), o.e);
    EXPECT_EQ(o.v().pozn_posledna, 2);
    EXPECT_EQ(o.v().pozn_riadky_c, 2);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    const Sprava& sp = o.t.spravy.spravy()[0];
    EXPECT_TRUE(sp.text.startsWith(s("Vznikla chyba č. : "))) << sp.text.toStdString();
    EXPECT_TRUE(sp.text.endsWith(" ."));
    EXPECT_EQ(sp.titulok, kTitulokProgramu);
    EXPECT_EQ(sp.ikona, Ikona::Kriticka);
    EXPECT_EQ(o.obsah(), QByteArray("a\r\n"));
}

TEST(NotesEditor, PredefinedNotesAddDeleteMove) {
    Editor o;
    o.zapis("");
    o.aktivuj();
    EXPECT_TRUE(o.t.spravy.spravy().empty());  // an empty file is no fault
    // Moving in an empty list: up does nothing, down has no last note.
    posun_preddefinovanu(o.ctx(), o.e, true);
    posun_preddefinovanu(o.ctx(), o.e, false);
    zmaz_preddefinovanu(o.ctx(), o.e);
    QString prazdny = "   ";
    EXPECT_FALSE(pridaj_preddefinovanu(o.ctx(), o.e, prazdny));
    EXPECT_EQ(prazdny, QString());
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>({sprava("Nemožno presunúť posledný záznam !", Ikona::Vykricnik, kTitulokProgramu),
                                   sprava(" Nezadali ste poznámku ! ", Ikona::Vykricnik, kTitulokProgramu)}));
    o.t.spravy.vymaz();

    for (int i = 1; i <= 7; ++i) {
        QString t = QStringLiteral("p%1").arg(i);
        pridaj_preddefinovanu(o.ctx(), o.e, t);
    }
    EXPECT_EQ(o.e.MSFlexGrid2.Rows(), 8);
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 1);
    posun_preddefinovanu(o.ctx(), o.e, true);
    EXPECT_EQ(o.t.spravy.texty(), QStringList({s("Nemožno presunúť prvý záznam !")}));
    o.e.pozn_preddef_aktualna = 5;
    posun_preddefinovanu(o.ctx(), o.e, false);
    EXPECT_EQ(o.e.pozn_preddef[5], "p5");
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 6);
    EXPECT_EQ(o.e.MSFlexGrid2.TopRow(), 2);
    EXPECT_EQ(o.e.MSFlexGrid2.Row(), 6);

    // A double click takes the note; deleting asks first.
    EXPECT_EQ(vyber_preddefinovanu(o.ctx(), o.e, 7), "p7");
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 7);
    o.t.spravy.vymaz();
    o.t.spravy.odpovedz(Odpoved::No);
    zmaz_preddefinovanu(o.ctx(), o.e);
    EXPECT_EQ(o.e.pozn_preddef.size(), 7);
    EXPECT_EQ(o.t.spravy.spravy()[0], sprava("Chcete naozaj odstrániť označenú preddefinovanú poznámku ?",
                                             Ikona::Otaznik, kTitulokProgramu, Tlacidla::YesNo));
    o.t.spravy.odpovedz(Odpoved::Yes);
    zmaz_preddefinovanu(o.ctx(), o.e);
    EXPECT_EQ(o.e.pozn_preddef.size(), 6);
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 6);
    EXPECT_EQ(o.e.MSFlexGrid2.Rows(), 7);

    // Deleting the only note leaves the current row 0.
    o.e.pozn_preddef = QStringList({"jediná"});
    o.e.pozn_preddef_aktualna = 1;
    o.t.spravy.odpovedz(Odpoved::Yes);
    zmaz_preddefinovanu(o.ctx(), o.e);
    EXPECT_TRUE(o.e.pozn_preddef.isEmpty());
    EXPECT_EQ(o.e.pozn_preddef_aktualna, 0);
    EXPECT_EQ(o.e.MSFlexGrid2.Rows(), 1);
}

TEST(NotesEditor, ParcelsOfSeveralParts) {
    Editor o;
    o.kn("120", "1", "500", "orná pôda");
    o.kn("120", "2", "300", "záhrada");
    o.kn("130", "", "50", "lúka");  // no part digit: not listed
    o.kn("130", "", "60", "lúka");
    o.kn("140", "1", "70", "les");
    for (int i = 1; i <= 10; ++i) o.kn("150", i == 1 ? "1" : "2", "1", "lúka");
    o.aktivuj();
    const Grid& g = o.e.MSFlexGrid3;
    EXPECT_EQ(g.TextMatrix(0, 0), s("Dielčie parcely"));
    EXPECT_EQ(g.TextMatrix(0, 1), "PD");
    EXPECT_EQ(o.stlpec(g, 0), QStringList({"120", "140", "150"}));
    EXPECT_EQ(o.stlpec(g, 1), QStringList({"2", "1", "10"}));

    EXPECT_EQ(vyber_dielciu_parcelu(o.ctx(), o.e, 1),
              s("Parcela č. 120 sa v registri C KN skladá z dvoch dielov ( 500 m2 orná pôda, 300 m2 záhrada, )."));
    EXPECT_EQ(o.e.dielcia_aktualna, 1);
    EXPECT_EQ(g.CellBackColor(1, 0), o.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_EQ(g.CellBackColor(1, 1), o.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_EQ(vyber_dielciu_parcelu(o.ctx(), o.e, 2), s("Parcela č. 140 sa v registri C KN skladá z jedného dielu ( 70 m2 les, )."));
    EXPECT_TRUE(vyber_dielciu_parcelu(o.ctx(), o.e, 3).startsWith(s("Parcela č. 150 sa v registri C KN skladá  ( 1 m2 lúka, ")));

    const char* const frazy[] = {"",  "z jedného dielu", "z dvoch dielov", "z troch dielov", "zo štyroch dielov",
                                 "z piatich dielov", "zo šiestich dielov", "zo siedmich dielov", "z ôsmich dielov",
                                 "z deviatich dielov", ""};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(fraza_poctu_dielov(n), s(frazy[n])) << n;
}

// A table of many parts is counted in one pass.
TEST(NotesEditor, PartsListOfALongTable) {
    Editor o;
    for (int i = 1; i <= 11000; ++i) o.kn(QString::number(i), "1");
    o.kn("11000", "2");
    obnova_tabulky3(o.ctx(), o.e);
    EXPECT_EQ(o.e.MSFlexGrid3.Rows(), 11001);
    EXPECT_EQ(o.e.MSFlexGrid3.TextMatrix(11000, 1), "2");
    EXPECT_EQ(o.e.MSFlexGrid3.TextMatrix(1, 1), "1");
}
