/*
 * Checks how FPU text files are loaded into the eight ISKN tables, through citaj_fpu on bytes in
 * memory and Nacitaj_fpu on a file path, and how nacitaj_podkultury reads the subculture list. The
 * helpers build CP1250 files out of groups: a marker, a count line, two filler lines, a
 * field-names line and then semicolon-separated records. stavy and priznaky reduce the per-table
 * result and the loaded flags of IsknData to eight-character strings in load order, so each case
 * compares a single string. The tests cover line splitting, faults and their Windows-style
 * messages, the field-to-column maps, clearing what an earlier load left, and an unreadable file
 * that changes nothing.
 */
#include "iskn/iskn_pohlad.h"
#include "iskn/nacitanie_fpu.h"
#include "iskn/podkultury.h"
#include "platform/cp1250.h"
#include "platform/messages.h"
#include "support/test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A record line of `n` fields "<prefix><field number>".
QString zaznam(const QString& predpona, int n) {
    QStringList p;
    // Field numbers start at 0, so zaznam("c", 3) gives "c0;c1;c2"; the expected rows further down
    // name fields by these numbers.
    for (int i = 0; i < n; ++i) p << predpona + QString::number(i);
    return p.join(u';');
}

// A group: its marker, three lines between (the count line first), the field
// names' line and the records.
QStringList skupina(const QString& znacka, const QString& pocet, const QStringList& zaznamy) {
    // With this layout the first record sits at index 5 of the list, which is why the tests below
    // overwrite index 1 for the count and index 6 for the second record.
    return QStringList{znacka, pocet, QStringLiteral(".."), QStringLiteral(".."), QStringLiteral("..POLIA")} + zaznamy;
}

QStringList skupina(const QString& znacka, int poli, int pocet, const QString& predpona) {
    QStringList z;
    // Record k with prefix "c" holds "ck_0", "ck_1" and so on, so every cell read back shows both
    // its record and its field; skupina("..SKUPINA KN-PK", 3, 1, "k") ends with the one record
    // "k1_0;k1_1;k1_2".
    for (int i = 0; i < pocet; ++i) z << zaznam(predpona + QString::number(i + 1) + u'_', poli);
    return skupina(znacka, QStringLiteral("..POCET ") + QString::number(pocet), z);
}

// Every line, the last included, ends with CRLF and the text is encoded as CP1250; an empty list
// still gives one CRLF.
QByteArray subor(const QStringList& riadky) { return cp1250::koduj(riadky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// The states of the eight tables in load order: N read, X not in the file or
// no records, Z failed, D not supplied, - not reached.
QString stavy(const VysledokNacitania& v) {
    QString s;
    for (const VysledokTabulky& t : v.tabulky) {
        // One character per table in the order of v.tabulky; a state the switch does not list adds
        // nothing.
        switch (t.stav) {
            case StavTabulky::Nacitana: s += u'N'; break;
            case StavTabulky::Chyba: s += u'X'; break;
            case StavTabulky::Zlyhala: s += u'Z'; break;
            case StavTabulky::Nedodava: s += u'D'; break;
            case StavTabulky::Nedosiahnuta: s += u'-'; break;
        }
    }
    return s;
}

QString priznaky(const IsknData& d) {
    QString s;
    // Same order as stavy (Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv), so the positions of the two strings
    // line up.
    for (bool b : {d.nacitane_pa, d.nacitane_ep, d.nacitane_cs, d.nacitane_bp, d.nacitane_vl, d.nacitane_uz,
                   d.nacitane_pk, d.nacitane_pv})
        s += b ? u'1' : u'0';
    return s;
}

QString riadok(const IsknTabulka& t, int r) {
    QStringList s;
    // An empty cell leaves nothing between the bars, so an empty 16-column row reads as 15 bars.
    for (int c = 0; c < t.Cols(); ++c) s << t.TextMatrix(r, c);
    return s.join(u'|');
}

}  // namespace

TEST(Fpu, LinesEndAtCarriageReturns) {
    // Only CR ends a line: a LF right after it is dropped, a LF elsewhere stays in the text, a
    // final CR opens no empty line, and bytes decode as CP1250.
    const struct {
        QByteArray vstup;
        QStringList riadky;
    } pripady[] = {
        {"", {}},
        {"a\r\nb\rc\n d", {"a", "b", "c\n d"}},
        {"a\r", {"a"}},
        {"a\r\r\nb\n", {"a", "", "b\n"}},
        {"\x8Eilina", {QStringLiteral("Žilina")}},
    };
    for (const auto& p : pripady) EXPECT_EQ(riadky_fpu(p.vstup), p.riadky) << p.vstup.toStdString();
}

TEST(Fpu, GroupsAndFaultsOfSmallFiles) {
    const QStringList pa2 = skupina("..SKUPINA KN-PA", 22, 2, "c");
    const QStringList pk1 = skupina("..SKUPINA KN-PK", 3, 1, "k");
    QStringList kratky = skupina("..SKUPINA KN-PA", 22, 2, "c");
    // The second record gets 21 fields instead of 22, which makes the group fail with error 9.
    kratky[6] = zaznam("c", 21);
    QStringList vela = skupina("..SKUPINA KN-PA", 22, 1, "c");
    // A count above 32767 fails with error 6 and stops the load.
    vela[1] = "..POCET 40000";
    QStringList za_koncom = skupina("..SKUPINA KN-PA", 22, 2, "c");
    // Three records are counted but only two are present, so reading runs past the end of the file
    // and also gives error 9.
    za_koncom[1] = "..POCET 3";
    QStringList bez_poctu = skupina("..SKUPINA KN-EP", 14, 1, "e");
    // Like the filler lines, ".." holds no count.
    bez_poctu[1] = "..";
    QStringList nula = skupina("..SKUPINA KN-PA", 22, 1, "c");
    // A count of 0 reads as a group with no records: state X and no message.
    nula[1] = "..POCET 0";
    const QString chyba9 = QStringLiteral(" Systém Windows hlási chybu 9 !");
    const struct {
        const char* nazov;
        QStringList riadky;
        QString stavy;
        QString priznaky;
        QStringList spravy;
    } pripady[] = {
        {"empty file", {}, "XXXDXDXX", "00000000", {}},
        {"register C", pa2, "NXXDXDXX", "10000000", {}},
        {"count line alone", {"..SKUPINA KN-PA", "..POCET"}, "Z-------", "00000000",
         {" Systém Windows hlási chybu 5 !"}},
        {"count 0", nula, "XXXDXDXX", "00000000", {}},
        {"count above 32767", vela, "Z-------", "00000000", {" Systém Windows hlási chybu 6 !"}},
        {"short record", kratky, "Z-------", "00000000", {chyba9}},
        {"count beyond the file", za_koncom, "Z-------", "00000000", {chyba9}},
        {"a later group fails", pa2 + skupina("..SKUPINA KN-EP", 13, 1, "e"), "NZ------", "10000000", {chyba9}},
        {"Pk without Pv", pk1, "XXXDXDNX", "00000010", {}},
        {"Pv without Pk", skupina("..SKUPINA KN-PV", 5, 1, "v"), "XXXDXDXN", "00000001", {}},
        // No count line of its own: the next one below the marker counts.
        {"count of the next group", bez_poctu + skupina("..SKUPINA KN-VL", 29, 1, "o"), "XNXDNDXX", "01001000", {}},
        {"two LATIN2 lines", QStringList{".LATIN2", ".LATIN2"} + pa2, "NXXDXDXX", "10000000",
         {QStringLiteral(" Texty v načítanom súbore FPU sú kódované v zastaranej kódovej stránke LATIN2 !\r\n"
                         "Texty s diakritikou nebudú zobrazené správne. Požadujte súbory FPU s kódovaním Windows-1250.")}},
    };
    // The cases show that a failed group (Z) stops the load: later tables stay unreached (-),
    // while a table read before it keeps its records and flag. "count line alone" fails with error
    // 5, and two LATIN2 lines raise the warning only once.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        IsknData d;
        // These flags are set before every load, and every case expects both of them cleared, so a
        // load resets the flags of the tables the file does not supply.
        d.nacitane_bp = d.nacitane_uz = true;
        ScriptedMessageService spravy;
        const VysledokFpu v = citaj_fpu(subor(p.riadky), QStringLiteral("1.2.2025 8:00:00"), d, spravy);
        EXPECT_EQ(stavy(v), p.stavy);
        EXPECT_EQ(priznaky(d), p.priznaky);
        EXPECT_EQ(spravy.texty(), p.spravy);
        // Even after a failed group, zaverecne_kroky stays set and register E is marked as coming
        // from FPU.
        EXPECT_TRUE(v.zaverecne_kroky);
        EXPECT_EQ(d.zdroj_ep, IsknZdroj::Fpu);
        for (const Sprava& s : spravy.spravy()) EXPECT_EQ(s.titulok, kTitulokSprava);
        // A table that was not read whole is empty: no record of a failed group.
        if (v[IsknDbf::Pa].stav != StavTabulky::Nacitana) {
            // Once the bars are removed, the string is empty only if every cell of the row is
            // empty.
            for (int r = 0; r < d.HFG1.Rows(); ++r) EXPECT_EQ(riadok(d.HFG1, r).remove(u'|'), QString());
        }
        if (v[IsknDbf::Bp].stav == StavTabulky::Nedodava) {
            // A table the file does not supply still gets a date label with no date and a load
            // time of zero.
            EXPECT_EQ(v[IsknDbf::Bp].datum, QStringLiteral("Dátum poslednej zmeny :  "));
            EXPECT_EQ(v[IsknDbf::Bp].cas, QStringLiteral("Načítané za 0.000 sekundy"));
        }
    }
}

TEST(Fpu, RecordsStartAtTheFifthLineAfterTheMarkerAndGoToRowOne) {
    // ".ZACIATOK" plus 20 spaces fills 29 characters; the name starts right after them and is cut
    // to 30 characters, which gives "Nitra" and 25 of the 30 x.
    const QStringList riadky = QStringList{".ZACIATOK" + QString(20, u' ') + QStringLiteral("Nitra") + QString(30, u'x')} +
                               skupina("..SKUPINA KN-PA", 22, 1234, "c");
    IsknData d;
    ScriptedMessageService spravy;
    const VysledokFpu v = citaj_fpu(subor(riadky), QStringLiteral("1.2.2025 8:00:00"), d, spravy);
    EXPECT_EQ(v[IsknDbf::Pa].pocet, QStringLiteral("1234"));
    EXPECT_EQ(v[IsknDbf::Pa].datum, QStringLiteral("Dátum poslednej zmeny :  1.2.2025 8:00:00"));
    EXPECT_TRUE(v[IsknDbf::Pa].cas.startsWith(QStringLiteral("Načítané za ")));
    // Row 0 is a heading row left empty, so 1234 records need 1235 rows and record k lands on row
    // k.
    ASSERT_EQ(d.HFG1.Rows(), 1235);
    EXPECT_EQ(riadok(d.HFG1, 0), QString(15, u'|'));
    // Column 0 takes field 5 of the record, not field 0.
    EXPECT_EQ(d.HFG1.TextMatrix(1, 0), QStringLiteral("c1_5"));
    EXPECT_EQ(d.HFG1.TextMatrix(1234, 0), QStringLiteral("c1234_5"));
    EXPECT_EQ(v.nazov_ku, QStringLiteral("Nitra") + QString(25, u'x'));

    // A shorter territory line gives what it holds; none gives an empty name.
    EXPECT_EQ(citaj_fpu(subor({".ZACIATOK" + QString(20, u' ') + "Ab"}), {}, d, spravy).nazov_ku, QStringLiteral("Ab"));
    EXPECT_EQ(citaj_fpu(subor({".ZACIATOK"}), {}, d, spravy).nazov_ku, QString());
}

TEST(Fpu, FieldMapsFillTheColumnsTheViewsRead) {
    const QStringList riadky = skupina("..SKUPINA KN-PA", 22, 1, "c") + skupina("..SKUPINA KN-EP", 14, 1, "e") +
                               skupina("..SKUPINA KN-CS", 12, 1, "s") + skupina("..SKUPINA KN-VL", 29, 1, "o") +
                               skupina("..SKUPINA KN-PK", 3, 1, "k") + skupina("..SKUPINA KN-PV", 5, 1, "v");
    IsknData d;
    ScriptedMessageService spravy;
    EXPECT_EQ(stavy(citaj_fpu(subor(riadky), {}, d, spravy)), QStringLiteral("NNNDNDNN"));
    // Each expected row lists which record field every grid column takes: in HFG1 column 0 gets
    // field 5 and column 1 gets field 21, empty columns get nothing, and the "0" is a constant
    // rather than a field.
    EXPECT_EQ(riadok(d.HFG1, 1), QStringLiteral("c1_5|c1_21||c1_14||c1_16||0|c1_1|c1_4||c1_20|c1_18||c1_3|c1_15"));
    EXPECT_EQ(riadok(d.HFG2, 1),
              QStringLiteral("e1_4|e1_3|e1_13||e1_6||e1_8||0|0|e1_3||e1_12|e1_10||e1_2|e1_7|"));
    EXPECT_EQ(riadok(d.HFG5, 1),
              QStringLiteral("s1_10|s1_0||s1_1|s1_5|s1_4|s1_9|s1_6|s1_8|s1_3|s1_7||s1_2||||s1_11"));
    // All 29 VL fields appear exactly once across the 30 columns of HFG4.
    EXPECT_EQ(riadok(d.HFG4, 1),
              QStringLiteral("o1_1|o1_10|o1_0|o1_6|o1_14||o1_5|o1_18|o1_19|o1_15|o1_20|o1_27|o1_24|o1_25|o1_4|"
                             "o1_11|o1_8|o1_16|o1_22|o1_12|o1_7|o1_17|o1_23|o1_26|o1_2|o1_9|o1_13|o1_3|o1_21|o1_28"));
    EXPECT_EQ(riadok(d.HFG6, 1), QStringLiteral("k1_2|k1_0|k1_1|"));
    EXPECT_EQ(riadok(d.HFG7, 1), QStringLiteral("|v1_1|v1_2|||v1_0||v1_3|v1_4|||"));
    // The territories of origin are not taken from the Pk group.
    EXPECT_EQ(d.povodne_ku_pocet, 0);
    EXPECT_EQ(d.zdroj_ep, IsknZdroj::Fpu);
}

TEST(Fpu, ALoadReplacesWhatAnEarlierLoadLeft) {
    IsknData d;
    ScriptedMessageService spravy;
    // As after a DBF load of every table and its territories of origin.
    for (int n = 1; n <= 8; ++n) {
        // Each table gets a 3 × 3 grid with one marked cell, so any change the load makes to it
        // can be seen.
        d.tabulka(n).setCols(3);
        d.tabulka(n).setRows(3);
        d.tabulka(n).setTextMatrix(1, 0, u"stare");
    }
    d.nacitane_pa = d.nacitane_bp = d.nacitane_uz = d.nacitane_pk = d.nacitane_pv = true;
    d.zdroj_ep = IsknZdroj::Dbf;
    d.skopiruj_povodne_ku();
    const VysledokFpu v = citaj_fpu(subor(skupina("..SKUPINA KN-PA", 22, 1, "c")), {}, d, spravy);
    EXPECT_EQ(stavy(v), QStringLiteral("NXXDXDXX"));
    EXPECT_EQ(priznaky(d), QStringLiteral("10000000"));
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // Tables the file lacks keep their size but lose their contents: they still have 3 rows
        // and the marked cell is emptied.
        EXPECT_EQ(d.tabulka(n).Rows(), 3);
        EXPECT_EQ(d.tabulka(n).TextMatrix(1, 0), QString());
    }
    // The earlier territories of origin stay, but register E is the file's
    // now and names none of them.
    EXPECT_EQ(d.povodne_ku_pocet, 3);
    EXPECT_EQ(d.zdroj_ep, IsknZdroj::Fpu);
}

TEST(Fpu, RegisterERowsOfAFileNameNoTerritoryOfOrigin) {
    // Territories of origin of an earlier DBF load, and an FPU file whose
    // register E parcels have LV numbers 1 and 2 (the file puts the LV where
    // a DBF table has the origin's order number) and whose Pk group lists
    // origins 1 and 2 too.
    TestContext t;
    IsknData d;
    // Entry 0 is a heading, so the two named territories have order numbers 1 and 2, the same as
    // the LV numbers below.
    d.povodne_ku_poradie = {"NPK", "1", "2"};
    d.povodne_ku_nazvy = {"NAZOV", "Ťapešovo", "Horná Ves"};
    d.povodne_ku_pocet = 3;
    d.zdroj_ep = IsknZdroj::Dbf;
    QStringList ep;
    for (int lv = 1; lv <= 2; ++lv) {
        // Field 3 carries the LV and field 4 the code shown in column 0 of page 1, where a code of
        // lv × 10000 shows as lv.
        QStringList f = zaznam(QStringLiteral("e"), 14).split(u';');
        f[3] = QString::number(lv);
        f[4] = QString::number(lv * 10000);
        f[13] = QStringLiteral("100");
        ep << f.join(u';');
    }
    const QStringList riadky = skupina("..SKUPINA KN-EP", "..POCET 2", ep) +
                               skupina("..SKUPINA KN-PK", "..POCET 2", {"801001;Ťapešovo;1", "801002;Horná Ves;2"});
    ScriptedMessageService spravy;
    citaj_fpu(subor(riadky), {}, d, spravy);
    ASSERT_TRUE(d.nacitane_ep);

    IsknPohlad p(t.ctx(), d);
    // The view reads the loaded data: page 1 after obnova_tabulky_E and page 7 after
    // List_vlastnictva, with column 15 checked on both.
    p.nastav();
    p.zaciatok_strany_e = 1;
    p.aktivna_tabulka = 1;
    p.obnova_tabulky_E();
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(p.stranka(1).TextMatrix(r, 0), QString::number(r)) << r;
        EXPECT_EQ(p.stranka(1).TextMatrix(r, 15), QString()) << r;
    }
    for (int lv = 1; lv <= 2; ++lv) {
        p.vybrany_lv = lv;
        p.aktivna_tabulka = 3;
        p.List_vlastnictva();
        ASSERT_EQ(p.stranka(7).Rows(), 1) << lv;
        EXPECT_EQ(p.stranka(7).TextMatrix(0, 15), QString()) << lv;
    }
}

TEST(Fpu, AFileThatCannotBeReadChangesNothing) {
    QTemporaryDir dir;
    IsknData d;
    d.nacitane_pa = true;
    ScriptedMessageService spravy;
    // A missing file reports Windows error 53 and leaves the data as it was, so nacitane_pa stays
    // set.
    const VysledokFpu v = Nacitaj_fpu(dir.filePath("chyba.fpu"), d, spravy);
    EXPECT_FALSE(v.nacitany);
    EXPECT_FALSE(v.zaverecne_kroky);
    EXPECT_TRUE(d.nacitane_pa);
    EXPECT_EQ(spravy.texty(), QStringList{QStringLiteral(" Systém Windows hlási chybu 53 !")});

    // A real file: its date goes to the loaded groups.
    QFile f(dir.filePath("a.fpu"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(subor(skupina("..SKUPINA KN-PK", 3, 2, "k")));
    f.close();
    spravy.vymaz();
    const VysledokFpu w = Nacitaj_fpu(f.fileName(), d, spravy);
    EXPECT_TRUE(w.nacitany);
    // A loaded group's date is the file's own date as datum_suboru gives it, not a passed-in
    // string.
    EXPECT_EQ(w[IsknDbf::Pk].datum, QStringLiteral("Dátum poslednej zmeny :  ") + datum_suboru(f.fileName()));
    EXPECT_EQ(w[IsknDbf::Pk].pocet, QStringLiteral("2"));
    EXPECT_TRUE(spravy.texty().isEmpty());
}

TEST(Podkultury, TheListIsReadWholeOrReportedMissing) {
    QTemporaryDir dir;
    IsknData d;
    d.podkultury = {QStringLiteral("stare")};
    ScriptedMessageService spravy;
    // A missing list returns false, empties d.podkultury and raises one critical message.
    EXPECT_FALSE(nacitaj_podkultury(dir.path(), d, spravy));
    EXPECT_TRUE(d.podkultury.isEmpty());
    ASSERT_EQ(spravy.spravy().size(), 1u);
    EXPECT_EQ(spravy.spravy()[0].text, QStringLiteral("Súbor ' Kody_iskn_2.zqv ' nebol nájdený (zoznam podkultúr )."));
    EXPECT_EQ(spravy.spravy()[0].titulok, QStringLiteral("Chýbajúci súbor"));
    EXPECT_EQ(spravy.spravy()[0].ikona, Ikona::Kriticka);

    // More lines than a 16-bit count would hold.
    QFile f(dir.filePath(kSuborPodkultur));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray b;
    // Each line is the number padded to five characters, then a space and a CP1250 word; 40000
    // fills its five characters, so the last entry has no padding.
    for (int i = 1; i <= 40000; ++i) b += QByteArray::number(i).leftJustified(5, ' ') + " Z\xE1hrada\r\n";
    f.write(b);
    f.close();
    spravy.vymaz();
    EXPECT_TRUE(nacitaj_podkultury(dir.path(), d, spravy));
    // Every line is kept, well past 32767, and the CRLF endings are removed.
    ASSERT_EQ(d.podkultury.size(), 40000);
    EXPECT_EQ(d.podkultury.last(), QStringLiteral("40000 Záhrada"));
    EXPECT_TRUE(spravy.texty().isEmpty());
}
