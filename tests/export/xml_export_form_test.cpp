/*
 * Tests the XML export form's logic: filling form fields from the statement's GP items, loading
 * and switching author and verifier profiles, the completeness check and its messages, the
 * cancelled and found building lists kept in the statement, and adding an unknown land type. Each
 * test builds a TestContext whose folder holds the files the code reads and whose message sink
 * records every message raised. Assertions therefore compare file lines, form fields and recorded
 * messages, with no dialog shown. Two helpers supply a nine-record profile file and a field set
 * that passes the check.
 */
#include "export/xml_export_form.h"

#include "document/code_lists.h"
#include "document/statement.h"
#include "platform/files.h"
#include "registers/profile_files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace xml_export;

namespace {

// Every file a test writes or reads is resolved in the context's folder, which is the folder the
// code under test reads its profile and code files from.
QString v_priecinku(TestContext& t, const QString& meno) { return t.priecinok->subor(meno); }
QStringList riadky_suboru(TestContext& t, const QString& meno) { return subory::citaj_riadky(v_priecinku(t, meno)); }

// A profile file of nine records whose fields name their record and place.
QStringList profily_suborov(const QString& vybrany) {
    // Line one holds the selected record number, as the UpDown test shows when it becomes "3";
    // nine records follow.
    QStringList r{vybrany};
    for (int n = 1; n <= 9; ++n) {
        QStringList f{QString::number(n)};
        // Each record has its number and then 14 fields tagged with their record and place, so a
        // form box shows where it was read from: record 3, field 6 gives "r3f6".
        for (int k = 1; k <= 14; ++k) f << QStringLiteral("r%1f%2").arg(n).arg(k);
        r << f.join(u'|');
    }
    return r;
}

// A complete set of fields that passes the check.
PoliaXml uplne_polia() {
    PoliaXml p;
    p.Text1 = "Geodet s.r.o.";
    p.Text3 = "12345678";
    p.Text9 = "01.02.2026";
    p.Text10 = "Ján Novák";
    p.Text17 = "123/2020";
    p.Text13 = "Peter";
    p.Text14 = "Kováč";
    p.Text11 = "03.02.2026";
    p.Text19 = "800001";
    p.Text20 = "101";
    p.Text21 = "Staré Mesto";
    p.Text22 = "Bratislava I";
    p.Text24 = "12/2026";
    // Text29 holds the ZPMZ number, which the check replaces with its numeric value.
    p.Text29 = "123";
    p.Text25 = "rozdelenie pozemku";
    return p;
}

}  // namespace

TEST(XmlExportForm, FieldsFromTheGpItems) {
    struct Pripad {
        QString polozka, cislo;
    } zpmz[] = {{"E0123", "0123"}, {"0", ""}, {"", ""}, {"125", "125"}, {"12a", "12"}, {" E12345678901", "1234567890"}};
    // These cases show that a leading E and blanks are dropped and trailing non-digits are cut
    // ("12a" gives "12"). "0" gives empty, leading zeros stay ("E0123" gives "0123"), and at most
    // ten digits are kept.
    for (const auto& c : zpmz) EXPECT_EQ(cislo_zpmz(c.polozka), c.cislo) << c.polozka.toStdString();

    struct Datum {
        QString polozka, text;
    } datumy[] = {{"1.2.2026", "01.02.2026"}, {"", ""}, {"31.12.2025", "31.12.2025"}, {"vcera", "vcera"},
                  {"30.2.2026", "30.2.2026"}, {"1.2.26", "1.2.26"}};
    // Only a valid d.m.yyyy date is padded to two-digit day and month. An impossible date such as
    // 30.2, a two-digit year or plain text comes back unchanged.
    for (const auto& c : datumy) EXPECT_EQ(datum_polozky(c.polozka), c.text) << c.polozka.toStdString();

    Statement v;
    v.gp_tabulka[gp_mapovy_list1] = "25-43";
    v.gp_tabulka[gp_mapovy_list2] = "25-44";
    v.gp_tabulka[gp_ucel1] = "a";
    v.gp_tabulka[gp_ucel3] = "b";
    v.gp_tabulka[gp_ucel4] = "  ";
    v.gp_tabulka[gp_skratka_ku] = "nr";
    v.gp_tabulka[gp_vyhotovil_datum] = "5.6.2026";
    PoliaXml p;
    napln_z_gp(v, p);
    // The two map sheets are joined with two spaces.
    EXPECT_EQ(p.Text23, "25-43  25-44");
    // The purposes are joined with one space; the unset second purpose and the blank fourth are
    // skipped.
    EXPECT_EQ(p.Text25, "a b");
    EXPECT_EQ(p.Text36, "nr");
    EXPECT_EQ(p.Text9, "05.06.2026");
    // A blank second sheet leaves the first alone, with no separator.
    EXPECT_EQ(mapove_listy("25-43", "   "), "25-43");
}

TEST(XmlExportForm, MissingProfileFilesAreCreatedAndTheGpVerifierIsShown) {
    TestContext t;
    AppContext& ctx = t.ctx();
    // Only the verifier file exists here; the author file is missing and is made from the
    // template.
    subory::zapis_riadky(v_priecinku(t, profily::kSuborOverovatelov), profily_suborov("1"));
    ctx.program.gp_overovatel_cislo = 3;
    PoliaXml p;
    ProfilyOkna pr;
    ASSERT_TRUE(nacitaj_okno(ctx, p, pr));
    EXPECT_EQ(riadky_suboru(t, profily::kSuborAutorov), profily::sablona_profilov());
    EXPECT_EQ(riadky_suboru(t, profily::kSuborAutorov)[9], "9||||||||||||||||||||");
    EXPECT_EQ(pr.UpDown1, 1);
    EXPECT_EQ(p.Text1, "");
    EXPECT_EQ(pr.UpDown2, 3);
    EXPECT_EQ(p.Text12, "r3f1");
    EXPECT_EQ(p.Text17, "r3f6");
    EXPECT_EQ(riadky_suboru(t, profily::kSuborOverovatelov)[0], "1");
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(XmlExportForm, UpDownRewritesLineOneAndShowsTheRecordAsRead) {
    TestContext t;
    AppContext& ctx = t.ctx();
    const QStringList subor = profily_suborov("2");
    subory::zapis_riadky(v_priecinku(t, profily::kSuborAutorov), subor);
    PoliaXml p;
    ProfilyOkna pr;
    ASSERT_TRUE(nacitaj_okno(ctx, p, pr));
    // Loading shows the selected record 2 and also takes its ninth field into the logo setting.
    EXPECT_EQ(p.Text1, "r2f1");
    EXPECT_EQ(ctx.nastavenia.nast_logo, "r2f9");
    p.Text1 = "edited";
    // Another program changed the file meanwhile: the records written are those read.
    QStringList zmeneny = subor;
    zmeneny[4] = "changed";
    subory::zapis_riadky(v_priecinku(t, profily::kSuborAutorov), zmeneny);
    // Switching to record 3 writes back the records as they were read at load time, with only line
    // one changed. Both the outside change to line four and the unsaved edit of Text1 are absent
    // from the file.
    ASSERT_TRUE(zmen_profil(ctx, true, 3, pr, p));
    QStringList ocakavane = subor;
    ocakavane[0] = "3";
    EXPECT_EQ(riadky_suboru(t, profily::kSuborAutorov), ocakavane);
    EXPECT_EQ(p.Text1, "r3f1");
    EXPECT_EQ(p.Text30, "r3f8");
    EXPECT_EQ(ctx.nastavenia.nast_logo, "r3f9");
}

TEST(XmlExportForm, ProfileFailuresStopTheLoadWithTheirMessage) {
    struct Pripad {
        const char* nazov;
        bool autor;
        QStringList obsah;
        QString titul;
    } pripady[] = {
        {"eleven lines", true, profily_suborov("1") << "x", "Správa"},
        {"short author record", true, QStringList{"1", "1|a|b|c"}, "Správa"},
        {"short verifier record", false, QStringList{"1", "1|a|b|c|d|e"}, "Správa"},
    };
    // Each broken file must stop the load with exactly one critical "error 9" message. These are
    // an author file of eleven lines (selector, nine records, one extra), an author record of four
    // fields and a verifier record of six fields.
    for (const auto& c : pripady) {
        TestContext t;
        subory::zapis_riadky(v_priecinku(t, c.autor ? profily::kSuborAutorov : profily::kSuborOverovatelov), c.obsah);
        PoliaXml p;
        ProfilyOkna pr;
        EXPECT_FALSE(nacitaj_okno(t.ctx(), p, pr)) << c.nazov;
        ASSERT_EQ(t.spravy.spravy().size(), 1u) << c.nazov;
        EXPECT_EQ(t.spravy.spravy()[0], (Sprava{"Vznikla chyba č.: 9 !", c.titul, Tlacidla::OK, Ikona::Kriticka, 0}))
            << c.nazov;
        // A failing author file skips the verifier: its file is not created.
        EXPECT_EQ(QFile::exists(v_priecinku(t, profily::kSuborOverovatelov)), !c.autor) << c.nazov;
    }

    TestContext t;
    // A verifier record of seven fields loads where six failed. Record 2 ("2|x") is short but is
    // only read when it is selected.
    subory::zapis_riadky(v_priecinku(t, profily::kSuborOverovatelov), QStringList{"1", "1|a|b|c|d|e|f", "2|x"});
    PoliaXml p;
    ProfilyOkna pr;
    ASSERT_TRUE(nacitaj_okno(t.ctx(), p, pr));
    // Selecting the short record fails on switching; the last message carries the save title
    // instead of the load error title.
    EXPECT_FALSE(zmen_profil(t.ctx(), false, 2, pr, p));
    EXPECT_EQ(t.spravy.spravy().back().titulok, "Uloženie údajov overovateľa");
}

TEST(XmlExportForm, AddressColourAndPredefinedNotes) {
    // The first value and any of the four list items decide the colour. "8" or a single blank
    // first value makes it Povinna. All empty makes it Nepovinna. An empty first value with a
    // blank item makes it Bez.
    EXPECT_EQ(farba_adresy("8", {"", "", "", "8"}), FarbaAdresy::Povinna);
    EXPECT_EQ(farba_adresy("", {"", "", "", ""}), FarbaAdresy::Nepovinna);
    EXPECT_EQ(farba_adresy("", {"", " ", "", ""}), FarbaAdresy::Bez);
    EXPECT_EQ(farba_adresy(" ", {"", " ", "", ""}), FarbaAdresy::Povinna);
    const QString n = preddefinovane_poznamky()[2];
    // The blank starting text is dropped, and a second note joins the first after one space.
    EXPECT_EQ(pridaj_poznamku(pridaj_poznamku("  ", n), n), "Stav právny. Stav právny.");
}

TEST(XmlExportForm, CheckReportsInTableOrderAndSums) {
    TestContext t;
    PoliaXml p = uplne_polia();
    // A complete set gives true and a single information message.
    EXPECT_TRUE(kontrola(p, t.spravy));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{"Kontrola ukončená. Údaje vyhotoviteľa, autorizačného overovateľa a popisu GP sú kompletné.\r\n"
                      "Za správnosť údajov zodpovedá vyhotoviteľ výkazu výmer.",
                      "Správa", Tlacidla::OK, Ikona::Informacia, 0}));

    t.spravy.vymaz();
    p.Text1 = "Geodet \"A\"";
    p.Text10 = "   ";
    p.Text8 = "";
    p.Text5 = " ";  // one blank runs the address tests
    p.Text20 = "1\"";
    p.Text29 = "0";
    // Each failing field gives its own critical message in table order: the quote in Text1, the
    // three address fields that the blank Text5 makes required, the blank Text10, and the quote in
    // Text20. Text29 "0" counts as a missing ZPMZ. A closing information message comes last.
    EXPECT_FALSE(kontrola(p, t.spravy));
    const QString q = "Zadali ste nepovolený znak (\") ! Odstráňte prosím tento znak z textu.";
    const std::vector<Sprava> ocakavane{
        {q, "Vyhotoviteľ GP - Názov/Meno", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Zadajte číslo domu vyhotoviteľa !", "Vyhotoviteľ GP - Číslo domu", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Zadajte názov sídla vyhotoviteľa !", "Vyhotoviteľ GP - Mesto", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Zadajte PSČ vyhotoviteľa !", "Vyhotoviteľ GP - PSČ", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Zadajte meno  !", "Vyhotoviteľ GP - Vyhotovil meno", Tlacidla::OK, Ikona::Kriticka, 0},
        {q, "Popis GP-číslo okresu", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Zadajte číslo ZPMZ !", "Popis GP - číslo ZPMZ", Tlacidla::OK, Ikona::Kriticka, 0},
        {"Boli nájdené chýbajúce alebo chybné údaje. Doplňte prosím chýbajúce údaje do\r\n"
         "červených položiek. Žlto označené položky sú nepovinné.",
         "Správa", Tlacidla::OK, Ikona::Informacia, 0},
    };
    EXPECT_EQ(t.spravy.spravy(), ocakavane);

    // Text29 becomes its number; a text that is no number is 0 and missing.
    t.spravy.vymaz();
    // The sink is cleared only once here.
    p = uplne_polia();
    p.Text29 = "12a";
    EXPECT_TRUE(kontrola(p, t.spravy));
    EXPECT_EQ(p.Text29, "12");
    p.Text29 = "abc";
    // The message at index 1 is this call's ZPMZ error, because index 0 still holds the success
    // message from the "12a" run.
    EXPECT_FALSE(kontrola(p, t.spravy));
    EXPECT_EQ(t.spravy.spravy()[1].text, "Zadajte číslo ZPMZ !");
}

TEST(XmlExportForm, CancelledBuildingsAddRefuseAndRemove) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    QString t31 = " 145 ", t33 = "  stodola";
    // The súpisné číslo is trimmed and the code is cut at its asterisk and trimmed: " 10* rodinný
    // dom" gives "10". The entry gets four more empty fields.
    EXPECT_EQ(pridaj_rusenu(v, "12/3", t31, " 10* rodinný dom", t33, t.spravy), PridanieRusenej::Pridana);
    EXPECT_EQ(v.stavba_rusene[1], "12/3|145|10|stodola||||");
    // On success both text boxes are cleared and the statement is marked changed.
    EXPECT_TRUE(t31.isEmpty() && t33.isEmpty());
    EXPECT_TRUE(v.vykaz_zmeneny);
    ASSERT_EQ(riadky_rusenych(v).size(), 1u);
    // Only the first four fields of an entry are shown as a row.
    EXPECT_EQ(riadky_rusenych(v)[0], (std::array<QString, 4>{"12/3", "145", "10", "stodola"}));

    struct Odmietnutie {
        QString combo1, t31, combo2, t33, sprava;
        PridanieRusenej fokus;
    } odmietnutia[] = {
        {"", "1", "10", "", "Vyberte parcelné číslo na ktorom sa nachádza rušená stavba !", PridanieRusenej::Combo1},
        {"5", "  ", "10", "", "Zadajte súpisné číslo stavby !", PridanieRusenej::Text31},
        {"5", "1", "", "", "Zadajte kód stavby !", PridanieRusenej::Combo2},
        {"5", "1", "10", "a\"b",
         "Zadali ste nepovolený znak (\"). Odstráňte prosím uvedený znak(y) z textu !\r\n"
         "Tento znak sa používa vo formáte XML na označenie dátových položiek.",
         PridanieRusenej::Odmietnuta},
    };
    // Each refusal returns the box to focus, or Odmietnuta for the quote. It raises one critical
    // message and adds nothing, so the count stays 1.
    for (auto& c : odmietnutia) {
        t.spravy.vymaz();
        EXPECT_EQ(pridaj_rusenu(v, c.combo1, c.t31, c.combo2, c.t33, t.spravy), c.fokus);
        ASSERT_EQ(t.spravy.texty(), QStringList{c.sprava});
        EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    }
    EXPECT_EQ(v.stavba_rusene.pocet(), 1);

    for (int n = 2; n <= 50; ++n) {
        QString a = QString::number(n), b;
        ASSERT_EQ(pridaj_rusenu(v, "7", a, "9", b, t.spravy), PridanieRusenej::Pridana);
    }
    t.spravy.vymaz();
    QString a = "51", b;
    // The list holds at most 50 entries; the 51st is refused with its own message.
    EXPECT_EQ(pridaj_rusenu(v, "7", a, "9", b, t.spravy), PridanieRusenej::Odmietnuta);
    EXPECT_EQ(t.spravy.texty(), QStringList{"Možno uložiť maximálne 50 rušených stavieb !"});
    EXPECT_EQ(v.stavba_rusene.pocet(), 50);
    int oznaceny = 50;
    // Removing row 50 frees a place, so the same add then succeeds.
    EXPECT_TRUE(odober_rusenu(v, oznaceny, t.spravy));
    EXPECT_EQ(pridaj_rusenu(v, "7", a, "9", b, t.spravy), PridanieRusenej::Pridana);
}

TEST(XmlExportForm, RemovingMovesTheLastEntryIntoThePlace) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    for (int n = 1; n <= 5; ++n) v.stavba_rusene.pridaj(QStringLiteral("p%1|%1|10|||||").arg(n));
    int oznaceny = 0;
    // Zero means no row is selected; the call gives an information message and returns false.
    EXPECT_FALSE(odober_rusenu(v, oznaceny, t.spravy));
    EXPECT_EQ(t.spravy.spravy().back(),
              (Sprava{"Označte riadok ktorý chcete odstrániť !", "Správa", Tlacidla::OK, Ikona::Informacia, 0}));
    oznaceny = 2;
    // Removing row 2 of five moves the last entry, p5, into its place instead of shifting rows.
    // The selection is reset to 0.
    EXPECT_TRUE(odober_rusenu(v, oznaceny, t.spravy));
    EXPECT_EQ(oznaceny, 0);
    const auto r = riadky_rusenych(v);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1][0], "p5");
    EXPECT_EQ(r[3][0], "p4");
    oznaceny = 4;
    // Removing the last row just drops it.
    EXPECT_TRUE(odober_rusenu(v, oznaceny, t.spravy));
    EXPECT_EQ(riadky_rusenych(v).size(), 3u);
    EXPECT_EQ(riadky_rusenych(v)[2][0], "p3");
    // An entry of four fields or fewer shows as an empty row.
    v.stavba_rusene.pridaj("a|b|c|d");
    // The row is shown empty because the entry has only four fields.
    EXPECT_EQ(riadky_rusenych(v)[3], (std::array<QString, 4>{}));
}

TEST(XmlExportForm, FoundBuildingDialogProposals) {
    TestContext t;
    AppContext& ctx = t.ctx();
    subory::zapis_riadky(v_priecinku(t, kSuborKodyIskn4), {"8   Budova obchodu", "10  Rodinný dom", "110 Iná"});
    Statement& v = ctx.vykaz;
    // Parcel 4 has a part number and parcel 5 is blank. The list built below leaves both out.
    v.kn.nastav_pocet(4);
    v.kn[1].kn_parcela_dot = "30";
    v.kn[2].kn_parcela_dot = "120/1";
    v.kn[3].kn_parcela_dot = "4";
    v.kn[3].kn_diel = "12";
    v.kn[4].kn_parcela_dot = "  ";

    // Land type 17 proposes "0" for both number boxes. Text3 is the register line for code 8, and
    // List1 holds the remaining parcels in text order, so "120/1" sorts before "30".
    NajdenaStavbaOkno d = otvor_najdenu_stavbu(ctx, {"120/5", "17", "8"});
    EXPECT_EQ(d.caption, "Nájdená stavba na p.č. 120/5");
    EXPECT_EQ(d.Label1, "Druh pozemku :  17 - Pozemky na ktorých sú postavené budovy bez súpisného čísla.");
    EXPECT_EQ(d.Label6, "Kód stavby : 8");
    EXPECT_EQ(d.Text3, "8   Budova obchodu");
    EXPECT_EQ(d.Text1, "0");
    EXPECT_EQ(d.Text2, "0");
    EXPECT_EQ(d.List1, (QStringList{"120/1", "30"}));

    // With land type 13100 the first box is left empty.
    d = otvor_najdenu_stavbu(ctx, {"120/5", "13100", "10"});
    EXPECT_EQ(d.Text4, "rodinný dom");
    EXPECT_EQ(d.Text1, "");
    struct Popis {
        QString kod, text;
    } popisy[] = {{"707", "rozostavaná budova"}, {"9", "bytový dom"}, {"7", "garáž"}, {"8", ""}, {"1a", ""}, {"", ""},
                  // by numeric value
                  {"7.0", "garáž"}, {"010", "rodinný dom"}, {" 21", "rozostavaná budova"}, {"370", "garáž"},
                  {"7.5", ""}, {"x7", ""}};
    // The description is chosen by the code's numeric value. 7 and 370 give garáž, 10 and "010"
    // give rodinný dom, 21 and 707 give rozostavaná budova, and 9 gives bytový dom. A fraction, a
    // non-number or any other value gives empty.
    for (const auto& c : popisy)
        EXPECT_EQ(otvor_najdenu_stavbu(ctx, {"1", "99", c.kod}).Text4, c.text) << c.kod.toStdString();
    // An unknown land type shows a dashed Label1.
    EXPECT_EQ(otvor_najdenu_stavbu(ctx, {"1", "99", "8"}).Label1, "---------------");
    EXPECT_TRUE(t.spravy.spravy().empty());

    QFile::remove(v_priecinku(t, kSuborKodyIskn4));
    // Without the code register the register line is empty and one message is raised.
    d = otvor_najdenu_stavbu(ctx, {"1", "13100", "8"});
    EXPECT_EQ(d.Text3, "");
    EXPECT_EQ(t.spravy.texty(), QStringList{"Register kódov stavieb nebol nájdený !!!"});
}

TEST(XmlExportForm, ContinueStoresOneEntryPerParcel) {
    TestContext t;
    AppContext& ctx = t.ctx();
    subory::zapis_riadky(v_priecinku(t, kSuborKodyIskn4), {"8   Budova"});
    Statement& v = ctx.vykaz;
    v.stavba_najdene.pridaj("7|1|10|2|dom");
    const OtazkaStavby o{"120/5", "13100", "8"};
    NajdenaStavbaOkno d = otvor_najdenu_stavbu(ctx, o);
    EXPECT_EQ(d.Text4, "");
    // Blank number answers become "0", and the building code comes from the question. The entry is
    // stored as parcel|first number|code|second number|description.
    const OdpovedStavby a = pokracuj(v, o, "", " ", "", t.spravy);
    EXPECT_EQ(a.stavba_ds_cpa, "0");
    EXPECT_EQ(a.stavba_pec, "0");
    EXPECT_EQ(a.stavba_drs, "8");
    EXPECT_EQ(a.stavba_popis, "");
    EXPECT_EQ(v.stavba_najdene[2], "120/5|0|8|0|");
    EXPECT_TRUE(v.vykaz_zmeneny);

    // A second build offers the answers and replaces the entry in place.
    pokracuj(v, o, " 118 ", "45", " obchod ", t.spravy);
    // After the second answer, whose values were trimmed, reopening offers the stored answers. The
    // entry for the same parcel is replaced, not added, so the count stays 2.
    d = otvor_najdenu_stavbu(ctx, o);
    EXPECT_EQ(d.Text1, "118");
    EXPECT_EQ(d.Text2, "45");
    EXPECT_EQ(d.Text4, "obchod");
    EXPECT_EQ(v.stavba_najdene.pocet(), 2);
    EXPECT_EQ(v.stavba_najdene[2], "120/5|118|8|45|obchod");

    // The close box hands back the dialog as it opened and stores nothing.
    const OdpovedStavby z = odpoved_bez_ulozenia({"99", "17", "10"}, otvor_najdenu_stavbu(ctx, {"99", "17", "10"}));
    // The answers match what the dialog proposed for land type 17 and code 10, and nothing is
    // stored.
    EXPECT_EQ((QStringList{z.stavba_ds_cpa, z.stavba_pec, z.stavba_drs, z.stavba_popis}),
              (QStringList{"0", "0", "10", "rodinný dom"}));
    EXPECT_EQ(v.stavba_najdene.pocet(), 2);

    // A malformed entry is reported once at each opening.
    v.stavba_najdene.pridaj("bad|entry");
    // The malformed entry is reported on every opening, not just the first.
    t.spravy.vymaz();
    otvor_najdenu_stavbu(ctx, o);
    otvor_najdenu_stavbu(ctx, o);
    EXPECT_EQ(t.spravy.texty(), (QStringList{"Chybný riadok", "Chybný riadok"}));
    EXPECT_EQ(Vyber_parcelu("bez"), "");
    // The text before the first "|" is returned, or empty when there is none.
    EXPECT_EQ(Vyber_parcelu("a|b|c"), "a");
}

// A stored answer longer than the dialog's boxes (a statement file may hold
// one) is cut to them: the súpisné číslo to 6 characters, the description to
// 50, in the boxes, in the answers handed back and in the stored entry.
TEST(XmlExportForm, StoredAnswersAreCutToTheBoxes) {
    TestContext t;
    AppContext& ctx = t.ctx();
    subory::zapis_riadky(v_priecinku(t, kSuborKodyIskn4), {"10  Rodinný dom"});
    Statement& v = ctx.vykaz;
    const QString dlhy = QStringLiteral("rodinný dom so záhradou a garážou na okraji obce 123");
    // 52 characters, two over the description box.
    ASSERT_EQ(dlhy.size(), 52);
    struct Pripad {
        QString pec, popis;          // stored
        QString box_pec, box_popis;  // in the boxes and handed back
    };
    const std::vector<Pripad> pripady = {
        {"1234567", dlhy, "123456", dlhy.left(50)},
        {"123456", dlhy.left(50), "123456", dlhy.left(50)},
        {"12", QString(60, u'x'), "12", QString(50, u'x')},
    };
    const OtazkaStavby o{"57", "13100", "10"};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pec.toStdString());
        v.stavba_najdene.vymaz();
        // One stored entry per case, replaced each time, so index 1 is always the parcel's entry.
        v.stavba_najdene.pridaj("57|12|10|" + p.pec + "|" + p.popis);
        const NajdenaStavbaOkno d = otvor_najdenu_stavbu(ctx, o);
        EXPECT_EQ(d.Text2, p.box_pec);
        EXPECT_EQ(d.Text4, p.box_popis);
        const OdpovedStavby z = odpoved_bez_ulozenia(o, d);
        EXPECT_EQ(z.stavba_pec, p.box_pec);
        EXPECT_EQ(z.stavba_popis, p.box_popis);
        // Typed past the boxes (pasted), the answers are cut as well.
        const OdpovedStavby a = pokracuj(v, o, "12", " " + p.pec + " ", p.popis, t.spravy);
        // The answer is trimmed before it is cut: " 1234567 " gives "123456".
        EXPECT_EQ(a.stavba_pec, p.box_pec);
        EXPECT_EQ(a.stavba_popis, p.box_popis);
        EXPECT_EQ(v.stavba_najdene[1], "57|12|10|" + p.box_pec + "|" + p.box_popis);
    }
}

// The dialog's list of former parcels: made once per build and handed to
// each opening, or made at the opening when none is given.
TEST(XmlExportForm, FormerParcelListIsMadeOnceAndHandedToTheDialog) {
    TestContext t;
    AppContext& ctx = t.ctx();
    subory::zapis_riadky(v_priecinku(t, kSuborKodyIskn4), {"10  Rodinný dom"});
    Statement& v = ctx.vykaz;
    for (const char* p : {"30", "120/1", "4", "  ", "Ábel", "abc"}) {
        KnRiadok r;
        r.kn_parcela_dot = p;
        v.kn.pridaj(r);
    }
    v.kn[3].kn_diel = "12";
    const QStringList parcely = parcely_najdenej_stavby(v);
    // Blank parcels and the one with a part number are left out. The rest are compared as plain
    // text, so "Ábel" sorts after "abc".
    EXPECT_EQ(parcely, (QStringList{"120/1", "30", "abc", "Ábel"}));
    const OtazkaStavby o{"57", "13100", "10"};
    EXPECT_EQ(otvor_najdenu_stavbu(ctx, o).List1, parcely);
    const QStringList dane{"dané"};
    // A list handed in is used as it is, and the statement's parcels are not read.
    EXPECT_EQ(otvor_najdenu_stavbu(ctx, o, &dane).List1, dane);
}

TEST(XmlExportForm, The201stFoundBuildingIsRefusedBeforeItIsAdded) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    for (int n = 1; n <= 200; ++n) v.stavba_najdene.pridaj(QStringLiteral("%1|0|8|0|").arg(n));
    // With 200 entries a new parcel is refused with "error 9 !!!". The typed answers are still
    // handed back, but nothing is stored.
    const OdpovedStavby a = pokracuj(v, {"201", "13100", "8"}, "3", "4", "x", t.spravy);
    EXPECT_EQ(a.stavba_ds_cpa, "3");
    EXPECT_EQ(v.stavba_najdene.pocet(), 200);
    EXPECT_EQ(t.spravy.spravy(),
              (std::vector<Sprava>{{"Vznikla chyba č.: 9 !!!", "Správa", Tlacidla::OK, Ikona::Kriticka, 0}}));
    // A parcel that has its entry is still answered in place.
    t.spravy.vymaz();
    // An existing parcel is updated in place even at the limit, with no message.
    pokracuj(v, {"200", "13100", "8"}, "3", "4", "x", t.spravy);
    EXPECT_EQ(v.stavba_najdene[200], "200|3|8|4|x");
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(XmlExportForm, UnknownLandTypeIsAppendedToFileAndTable) {
    TestContext t;
    AppContext& ctx = t.ctx();
    subory::zapis_riadky(v_priecinku(t, kSuborKdp), {"role|2"});
    ctx.kody.kod_konverzia_dp.vymaz();
    ctx.kody.kod_konverzia_dp.pridaj("role|2");
    // An empty KN code is refused with a message before the file or table is touched.
    EXPECT_FALSE(dopln_druh_pozemku(ctx, "pasienok", ""));
    EXPECT_EQ(t.spravy.texty(), QStringList{"Vyberte číselný kód KN pre zadaný druh pozemku !"});
    t.spravy.vymaz();
    // The name is trimmed and appended as name|code both to the code file and to the in-memory
    // table. The user is then asked to build the XML again.
    EXPECT_TRUE(dopln_druh_pozemku(ctx, " močiar ", "11"));
    EXPECT_EQ(riadky_suboru(t, kSuborKdp), (QStringList{"role|2", "močiar|11"}));
    EXPECT_EQ(ctx.kody.kod_konverzia_dp.pocet(), 2);
    EXPECT_EQ(ctx.kody.kod_konverzia_dp[2], "močiar|11");
    EXPECT_EQ(t.spravy.spravy(),
              (std::vector<Sprava>{{"Nový druh pozemku bol doplnený do zoznamu druhov pozemkov\r\n\r\n"
                                    "              Vytvorte prosím znovu súbor XML.",
                                    "Správa", Tlacidla::OK, Ikona::Informacia, 0}}));

    // A full table: the error, and neither file nor table grows.
    while (!ctx.kody.kod_konverzia_dp.plna()) ctx.kody.kod_konverzia_dp.pridaj("x|2");
    t.spravy.vymaz();
    // Once the table is full, the add fails with a titled error, and the file keeps its two lines.
    EXPECT_FALSE(dopln_druh_pozemku(ctx, "iný", "13"));
    EXPECT_EQ(t.spravy.spravy(), (std::vector<Sprava>{{"Vznikla chyba č.: 9 !", "XML-Uloženie druhu pozemku",
                                                         Tlacidla::OK, Ikona::Kriticka, 0}}));
    EXPECT_EQ(riadky_suboru(t, kSuborKdp).size(), 2);
}
