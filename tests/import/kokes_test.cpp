/*
 * Tests ImportKokes and riadky_kokes: which input lines survive reading, the kMaxRiadkovKokes
 * limit, the stored definition text, the land-type conversion table file, and the conversion of
 * records, parts, owners and notes into a Statement. The fixture writes lines to a file, reads it
 * with citaj_subor and runs konverzia with the loaded definition. nacitaj is called first so that
 * the definition and the conversion table exist. vzor builds a three-parcel sample that several
 * tests change one line at a time, and the last test writes each input with every line-end style.
 */
#include "document/statement_file.h"
#include "import/gok_txv.h"
#include "import/kokes.h"
#include "import/import_path.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

// A Kokeš line of the given cells (numbered from 0), joined by ";".
QString riadok(const std::map<int, QString>& bunky) {
    // Cells run from 0 up to the highest key given, with missing ones left empty. For example,
    // riadok({{1, "D"}}) gives ";D", and an empty map gives one empty cell, the empty string.
    const int posledna = bunky.empty() ? 0 : bunky.rbegin()->first;
    QStringList c;
    for (int i = 0; i <= posledna; ++i) {
        const auto it = bunky.find(i);
        c.append(it != bunky.end() ? it->second : QString());
    }
    return c.join(u';');
}

// A parcel line (letter D) with the cells of a record or a following line.
QString parcelny(const std::map<int, QString>& bunky) {
    std::map<int, QString> b = bunky;
    // Cell 1 holds the line letter. Cell 19 is always present, so the line reaches its owner cell
    // even when no owner is given.
    b[1] = QStringLiteral("D");
    if (!b.count(19)) b[19] = QString();
    return riadok(b);
}

// A line with only a letter in cell 1 and a text in cell 2, the form the captions, notes and
// totals take here.
QString typ(const QString& pismeno, const QString& text = QString()) { return riadok({{1, pismeno}, {2, text}}); }

struct Kokes : ::testing::Test {
    TestContext t;
    // Members initialise in declaration order, so t exists before imp takes its context.
    ImportKokes imp{t.ctx()};

    QString subor(const QString& meno, const QStringList& riadky) {
        const QString cesta = t.cesta(meno);
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        // spoj_riadky ends each line with two bytes, the ones the last test chops off to put its
        // own line end.
        f.write(subory::spoj_riadky(riadky));
        return cesta;
    }
    // Reads the lines as a file and runs the conversion with the default definition.
    void prevod(const QStringList& riadky) {
        ASSERT_TRUE(imp.citaj_subor(subor(QStringLiteral("PLAN.TXT"), riadky)));
        // Messages from the read are cleared so that tests see only those of the conversion.
        t.spravy.vymaz();
        imp.konverzia(imp.definicia);
    }
    // KN rows are numbered from 1.
    const KnRiadok& kn(int r) { return t.ctx().vykaz.kn[r]; }
};

TEST(KokesCitanie, KeepsLinesWithASeparatorWhoseLetterIsNotV) {
    // Dropped: a line whose cell 1 is V and a line with no ';'. Kept: a lower-case v, other
    // letters, and VD even with a V later in the line.
    const QStringList kept = riadky_kokes(subory::spoj_riadky({
        QStringLiteral("x;V;1"),
        QStringLiteral("bez oddeľovača"),
        QStringLiteral("x;v;1"),
        QStringLiteral("x;X;poznámka"),
        parcelny({{6, QStringLiteral("12")}, {19, QStringLiteral("Varga")}}),
        QStringLiteral("x;VD;;;;;;V"),
    }));
    EXPECT_EQ(kept, (QStringList{QStringLiteral("x;v;1"), QStringLiteral("x;X;poznámka"),
                                 parcelny({{6, QStringLiteral("12")}, {19, QStringLiteral("Varga")}}),
                                 QStringLiteral("x;VD;;;;;;V")}));

    // Exactly kMaxRiadkovKokes lines are accepted; one more throws rt::RuntimeError with number 9.
    const QStringList plny(kMaxRiadkovKokes, QStringLiteral("x;X;a"));
    EXPECT_EQ(riadky_kokes(subory::spoj_riadky(plny)).size(), kMaxRiadkovKokes);
    try {
        riadky_kokes(subory::spoj_riadky(plny + QStringList{QStringLiteral("x;X;b")}));
        FAIL() << "a 3001st line was kept";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), 9);
    }
}

TEST(KokesCesta, ExtensionBecomesZqInAnyLetterCase) {
    // Only the last extension is replaced, so plan.2.Txt keeps its .2.
    const std::vector<std::pair<QString, QString>> pripady = {
        {"/data/PLAN.TXT", "/data/PLAN.ZQ"},
        {"/data/plan.txt", "/data/plan.ZQ"},
        {"/data/v.1/plan", "/data/v.1/plan.ZQ"},
        {"/data/plan.2.Txt", "/data/plan.2.ZQ"},
    };
    for (const auto& [subor, cesta] : pripady) EXPECT_EQ(cesta_importovaneho_vykazu(subor), cesta) << subor.toStdString();
}

TEST_F(Kokes, FailedReadKeepsNoLinesAndTheOldPath) {
    t.ctx().vykaz.nastav_subor(QStringLiteral("/stary/vykaz.ZQ"));
    ASSERT_TRUE(imp.citaj_subor(subor(QStringLiteral("a.txt"), {QStringLiteral("x;X;a")})));
    // A failed read empties the lines but keeps the path set by the last good read, a.ZQ, not the
    // older one. Too many lines gives error 9 and a missing file error 53.
    QStringList vela(kMaxRiadkovKokes + 1, QStringLiteral("x;X;a"));
    EXPECT_FALSE(imp.citaj_subor(subor(QStringLiteral("b.txt"), vela)));
    EXPECT_TRUE(imp.riadky().isEmpty());
    EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, t.cesta(QStringLiteral("a.ZQ")));
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Pri načítaní súboru KOKEŠ vznikla chyba č.: 9 !"));
    EXPECT_FALSE(imp.citaj_subor(t.cesta(QStringLiteral("chyba.txt"))));
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Pri načítaní súboru KOKEŠ vznikla chyba č.: 53 !"));
}

TEST_F(Kokes, DefinitionIsStoredAndReadBack) {
    EXPECT_EQ(DefiniciaKokes::nacitaj(t.ctx()), DefiniciaKokes{});
    DefiniciaKokes d;
    // The text is 14 fields joined by |: nine letters, the ';' separator and four empty fields.
    // Setting poznamka changes the sixth field from X to N. A new ImportKokes reads it back from
    // the store through nacitaj.
    EXPECT_EQ(d.text(), QStringLiteral("V|K|D|E|S|X|L|I|P|;||||"));
    d.pole[DefiniciaKokes::poznamka] = QStringLiteral("N");
    imp.uloz_definiciu(d);
    EXPECT_EQ(t.store->citaj(kSekciaKokes, kKlucDefiniciaKokes, {}), QStringLiteral("V|K|D|E|S|N|L|I|P|;||||"));
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Definícia uložená."));
    ImportKokes dalsi(t.ctx());
    dalsi.nacitaj();
    EXPECT_EQ(dalsi.definicia.pole[DefiniciaKokes::poznamka], QStringLiteral("N"));
    // Eleven fields or fewer are ignored.
    EXPECT_EQ(DefiniciaKokes::z_textu(QStringLiteral("A|B|C|D|E|F|G|H|I|J|")), DefiniciaKokes{});
}

TEST_F(Kokes, ConversionTableIsCreatedReadWholeAndExtended) {
    // The first nacitaj writes a default table of ten program|source lines to kSuborKokesDp.
    imp.nacitaj();
    const QString cesta = t.priecinok->subor(kSuborKokesDp);
    const QStringList zapisane = subory::citaj_riadky(cesta);
    ASSERT_EQ(zapisane.size(), 10);
    EXPECT_EQ(zapisane.first(), QStringLiteral("orná pôda|orná p."));
    EXPECT_EQ(zapisane.last(), QStringLiteral("ostatná plocha|ost.pl."));
    // Shown sorted by the Kokeš land type.
    EXPECT_EQ(imp.tabulka().front().kokes, QStringLiteral("chmelnica"));

    // A line without "|" is skipped; more than a hundred lines are read.
    QStringList riadky = zapisane;
    // The inserted line has no | and is skipped, so the 10 defaults plus the 120 added give 130
    // entries.
    riadky.insert(3, QStringLiteral("poškodený riadok"));
    for (int i = 0; i < 120; ++i) riadky.append(QStringLiteral("vinica|vin%1").arg(i));
    subory::zapis_riadky(cesta, riadky);
    ImportKokes druhy(t.ctx());
    druhy.nacitaj();
    EXPECT_EQ(druhy.tabulka().size(), 130u);

    struct Pripad {
        QString kokes, program, sprava;
        bool ulozene;
    };
    // pridaj_par refuses an empty source type and an empty program type, each with its own
    // message. A full pair is written to the file as program|source and reported with a prompt to
    // run again.
    for (const Pripad& p : {Pripad{"", "vinica", "Chýba DP z programu KOKEŠ !", false},
                            Pripad{"lúka", "", "Vyberte druh pozemku pre program Tarvix !", false},
                            Pripad{"lúka", "orná pôda",
                                   "Nový druh pozemku bol uložený do konverznej tabuľky.\r\nSpustite prosím znovu konverziu údajov.",
                                   true}}) {
        EXPECT_EQ(imp.pridaj_par(p.kokes, p.program), p.ulozene);
        EXPECT_EQ(t.spravy.texty().last(), p.sprava);
    }
    EXPECT_EQ(imp.tabulka().front(), (ParKokes{QStringLiteral("chmeľnica"), QStringLiteral("chmelnica")}));
    EXPECT_TRUE(subory::citaj_riadky(cesta).contains(QStringLiteral("orná pôda|lúka")));
    // After the pair is added, Vyhladaj_DP maps lúka to orná pôda and a conversion is allowed
    // again.
    EXPECT_EQ(imp.Vyhladaj_DP(QStringLiteral("lúka")), QStringLiteral("orná pôda"));
    EXPECT_TRUE(imp.konverzia_povolena());
}

// Three parcels: 10 passing a part to 20, 11 ceasing, 12 with seven lines.
QStringList vzor() {
    // Index 2 of the list is the record of parcel 10, and indexes 3 and 4 follow it with more use
    // codes and owners. Index 6 is the record of parcel 12, followed by five owner-only lines and
    // two part lines.
    return {
        typ(QStringLiteral("K"), QStringLiteral("Stav podľa registra C KN")),
        typ(QStringLiteral("X"), QStringLiteral("Prvá poznámka")),
        parcelny({{3, "5"}, {6, "10"}, {7, "1"}, {8, "200"}, {9, "orná p."}, {10, "1"}, {11, "20"}, {12, "50"},
                  {15, "20"}, {16, "50"}, {18, "zast.pl."}, {19, "  Novák Ján, Hlavná 1, 90101 Malacky  "}}),
        parcelny({{9, "3"}, {18, "18"}, {19, " Nováková Eva "}}),
        parcelny({{9, "9"}, {18, "7"}, {19, "Tretí"}}),
        parcelny({{6, "11"}, {7, ""}, {8, "30"}, {9, "ost.pl."}, {15, "  "}, {18, "zaniká"}}),
        parcelny({{6, "12"}, {8, "40"}, {9, "záhrada"}, {10, "2"}, {11, "20"}, {12, "5"}, {15, "12"}, {16, "35"},
                  {18, "záhrada"}, {19, "1"}}),
        parcelny({{19, "2"}}), parcelny({{19, "3"}}), parcelny({{19, "  4  "}}), parcelny({{19, "5"}}),
        parcelny({{19, "6"}}),
        parcelny({{10, "3"}, {11, "21"}, {12, "1"}, {19, "7"}}),
        parcelny({{10, "4"}, {12, "1"}}),
        typ(QStringLiteral("S"), QStringLiteral("Spolu:")),
        typ(QStringLiteral("X"), QStringLiteral("Druhá poznámka")),
    };
}

TEST_F(Kokes, ConvertsRecordsPartsNotesAndOwners) {
    imp.nacitaj();
    prevod(vzor());
    const Statement& v = t.ctx().vykaz;
    // The K caption, three D records and the S totals give three KN rows; cell 3 of a record
    // becomes kn_lv.
    ASSERT_EQ(v.kn.pocet(), 3);
    EXPECT_EQ(kn(1).kn_lv, QStringLiteral("5"));
    // 1200 is built from cell 7, 1, and cell 8, 200, of the record.
    EXPECT_EQ(kn(1).kn_vymera_dot, QStringLiteral("1200"));
    EXPECT_EQ(kn(1).kn_druh_dot, QStringLiteral("orná pôda"));
    // The record's cell 9 is the land type, and cell 9 of each following line is joined with +
    // into the former use text; cell 18 works the same way for the new side.
    EXPECT_EQ(kn(1).kn_vyuzitie_dot, QStringLiteral("3+9"));
    EXPECT_EQ(kn(1).kn_vyuzitie_nov, QStringLiteral("18+7"));
    EXPECT_EQ(kn(1).kn_druh_nov, QStringLiteral("zastav. plocha"));
    // Owner lines are trimmed and cut to 26 characters.
    EXPECT_EQ(kn(1).vlast_kn[1], QStringLiteral("Novák Ján, Hlavná 1, 90101"));
    EXPECT_EQ(kn(1).vlast_kn[2], QStringLiteral("Nováková Eva"));
    // A ceasing parcel keeps no new parcel or land type.
    EXPECT_EQ(kn(2).kn_parcela_nov, QString());
    EXPECT_EQ(kn(2).kn_druh_nov, QString());
    EXPECT_EQ(kn(2).kn_vymera_dot, QStringLiteral("30"));
    // Seven following lines: owners 2 to 7 from the first six; the fourth keeps its blanks.
    const KnRiadok& r = kn(3);
    EXPECT_EQ((std::vector<QString>{r.vlast_kn[1], r.vlast_kn[2], r.vlast_kn[3], r.vlast_kn[4], r.vlast_kn[5],
                                    r.vlast_kn[6], r.vlast_kn[7], r.vlast_kn[8]}),
              (std::vector<QString>{"1", "2", "3", "  4  ", "5", "6", "7", ""}));
    // Parts: the source parcel carries over; a part needs its target.
    ASSERT_EQ(v.diely.pocet(), 3);
    EXPECT_EQ(v.diely[1], (DielRiadok{"1", "10", "20", "50", 0, 2}));
    EXPECT_EQ(v.diely[2], (DielRiadok{"2", "12", "20", "5", 0, 2}));
    EXPECT_EQ(v.diely[3], (DielRiadok{"3", "12", "21", "1", 0, 2}));
    EXPECT_EQ(v.pozn_zoznam.pocet(), 2);
    EXPECT_EQ(v.pozn_zoznam[2], QStringLiteral("Druhá poznámka"));
    // With this caption the parameter is 1; with the empty caption in ShortLinesAndManyNotes it is
    // 2.
    EXPECT_EQ(v.vykaz_parametre[vykaz_par_oznacenie_kn], 1);
    EXPECT_EQ(v.gp_tabulka[gp_typ_tabulky], QStringLiteral("True"));
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Konverzia údajov prebehla bez závad")});
    // A finished conversion turns konverzia_povolena off again.
    EXPECT_FALSE(imp.konverzia_povolena());
}

TEST_F(Kokes, TextsThatWouldBreakTheStatementFileAreKeptAsItKeepsThem) {
    // "|" would split the record it goes into; a note or a first field that
    // reads as a section marker would end its section early.
    imp.nacitaj();
    QStringList r = vzor();
    // Index 1 is the first note, and in the record at index 2 cell 3 becomes #Diely; index 3 holds
    // the second owner line.
    r[1] = typ(QStringLiteral("X"), QStringLiteral("#Koniec"));
    r[2].replace(QStringLiteral(";5;"), QStringLiteral(";#Diely;"));
    r[3].replace(QStringLiteral("Nováková Eva"), QStringLiteral("Nováková | Eva"));
    prevod(r);
    const Statement& v = t.ctx().vykaz;
    ASSERT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Konverzia údajov prebehla bez závad")});
    EXPECT_EQ(kn(1).kn_lv, QStringLiteral(" #Diely"));
    EXPECT_EQ(kn(1).vlast_kn[2], QStringLiteral("Nováková ¦ Eva"));
    EXPECT_EQ(v.pozn_zoznam[1], QStringLiteral(" #Koniec"));

    // The statement saves and opens again with the same rows and notes.
    t.ctx().vykaz.vykaz_typ = 3;
    const QString cesta = t.cesta(QStringLiteral("prevedeny.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    TestContext druhy;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, druhy.ctx()));
    const Statement& w = druhy.ctx().vykaz;
    ASSERT_EQ(w.kn.pocet(), v.kn.pocet());
    EXPECT_EQ(w.kn[1].kn_lv, v.kn[1].kn_lv);
    EXPECT_EQ(w.kn[1].vlast_kn[2], v.kn[1].vlast_kn[2]);
    ASSERT_EQ(w.pozn_zoznam.pocet(), v.pozn_zoznam.pocet());
    EXPECT_EQ(w.pozn_zoznam[1], v.pozn_zoznam[1]);
}

TEST_F(Kokes, UnknownLandTypeStopsAtItsRecordAndARerunAfterThePairConvertsAll) {
    imp.nacitaj();
    QStringList r = vzor();
    // Parcel 12's record gets lúka, which the table lacks. Its row still appears, with *** as its
    // land type, chybajuci_dp returns lúka, the run counts as broken off, and the success message
    // is missing.
    r[6].replace(QStringLiteral("záhrada"), QStringLiteral("lúka"));
    prevod(r);
    const Statement& v = t.ctx().vykaz;
    EXPECT_EQ(v.kn.pocet(), 3);
    EXPECT_EQ(kn(3).kn_druh_dot, QStringLiteral("***"));
    EXPECT_EQ(imp.chybajuci_dp(), QStringLiteral("lúka"));
    EXPECT_TRUE(imp.konverzia_prerusena());
    EXPECT_FALSE(t.spravy.texty().contains(QStringLiteral("Konverzia údajov prebehla bez závad")));
    EXPECT_EQ(v.diely.pocet(), 3);

    // After the pair is saved, a rerun on the same lines replaces the rows and parts, still three
    // of each, and both land types now translate.
    ASSERT_TRUE(imp.pridaj_par(imp.chybajuci_dp(), QStringLiteral("záhrada")));
    t.spravy.vymaz();
    imp.konverzia(imp.definicia);
    EXPECT_EQ(v.kn.pocet(), 3);
    EXPECT_EQ(kn(3).kn_druh_dot, QStringLiteral("záhrada"));
    EXPECT_EQ(kn(3).kn_druh_nov, QStringLiteral("záhrada"));
    EXPECT_EQ(v.diely.pocet(), 3);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Konverzia údajov prebehla bez závad")});
}

TEST_F(Kokes, IncompleteFilesAreRefused) {
    imp.nacitaj();
    const QString zaznam = parcelny({{6, "1"}, {9, "ost.pl."}, {15, "1"}, {18, "ost.pl."}});
    struct Pripad {
        const char* nazov;
        QStringList riadky;
        QString sprava;
        int kn_pocet;  // -1: the KN table as it was
    };
    const std::vector<Pripad> pripady = {
        {"caption without totals", {typ("K", "Stav"), zaznam}, "Nekompletný súbor - súčty KN stavu neboli nájdené !", -1},
        {"no caption", {zaznam, typ("S")}, "Nekompletný súbor, nebol načítaný KN stav !", -1},
        {"no legal caption", {typ("I"), zaznam, typ("S")}, "Nekompletný súbor, nebol načítaný právny stav !", 1},
        {"by register C", {typ("I"), zaznam, typ("S"), typ("P")}, "Konverzia údajov prebehla bez závad", 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Statement& v = t.ctx().vykaz;
        // The tables are filled before each case, so a case that leaves them can be told from one
        // that rebuilds them.
        v.kn.nastav_pocet(5);
        v.diely.nastav_pocet(2);
        prevod(p.riadky);
        EXPECT_EQ(t.spravy.texty().last(), p.sprava);
        EXPECT_EQ(v.kn.pocet(), p.kn_pocet < 0 ? 5 : p.kn_pocet);
        EXPECT_EQ(v.diely.pocet(), p.kn_pocet < 0 ? 2 : 0);
        // No case, not even the successful one, leaves konverzia_povolena on.
        EXPECT_FALSE(imp.konverzia_povolena());
        // The register-C way leaves the GP table's kind and the KN caption.
        EXPECT_EQ(v.gp_tabulka[gp_typ_tabulky], QString());
    }
}

TEST_F(Kokes, ShortLinesAndManyNotes) {
    imp.nacitaj();
    // The record x;D;;;;;9 ends at cell 6, and the K caption is empty, so the 205 notes test only
    // the note cap.
    QStringList r = {typ("K"), QStringLiteral("x;D;;;;;9")};
    for (int i = 1; i <= 205; ++i) r.append(typ(QStringLiteral("X"), QString::number(i)));
    r.append(QStringLiteral("x;S"));
    prevod(r);
    const Statement& v = t.ctx().vykaz;
    // Cells past a line's end are empty: the short record converts.
    ASSERT_EQ(v.kn.pocet(), 1);
    EXPECT_EQ(kn(1).kn_parcela_dot, QStringLiteral("9"));
    EXPECT_EQ(v.vykaz_parametre[vykaz_par_oznacenie_kn], 2);
    // Notes are numbered from 1 with no heading, so entry 200 is note 200, and the rest are
    // dropped with one message.
    EXPECT_EQ(v.pozn_zoznam.pocet(), 200);
    EXPECT_EQ(v.pozn_zoznam[200], QStringLiteral("200"));
    EXPECT_TRUE(t.spravy.texty().contains(QStringLiteral("Poznámok je viac ako 200, ďalšie neboli prevzaté.")));
}

}  // namespace

namespace {

// The Kokeš file and its conversion table, and a TXV file, written by
// another program with any line end (CR LF, LF, a lone CR, all mixed) are
// read line by line, with no CR kept.
TEST_F(Kokes, ImportFilesAreReadAtEveryLineEnd) {
    // The empty second line has no ';' and is dropped, so two lines remain.
    const QStringList kokes = {typ(QStringLiteral("X"), QStringLiteral("poznámka")), QString(),
                               typ(QStringLiteral("Y"), QStringLiteral("ďalšia"))};
    const QStringList konverzia = {QStringLiteral("orná pôda|orná p."), QStringLiteral("záhrada|záhr.")};
    const QStringList txv = {QStringLiteral("  orná pôda; 12"), QString(), QStringLiteral("koniec")};
    const std::pair<const char*, QList<QByteArray>> konce[] = {
        {"CR LF", {"\r\n"}}, {"LF", {"\n"}}, {"CR", {"\r"}}, {"mixed", {"\n", "\r", "\r\n"}}};
    for (const auto& [nazov, koniec] : konce) {
        SCOPED_TRACE(nazov);
        // Each line is encoded by spoj_riadky, its two-byte end chopped, and the next end from the
        // list appended in turn. The mixed case therefore cycles LF, CR, CR LF.
        const auto zapis = [&koniec = koniec](const QString& cesta, const QStringList& riadky) {
            QByteArray b;
            for (qsizetype i = 0; i < riadky.size(); ++i)
                b += subory::spoj_riadky({riadky[i]}).chopped(2) + koniec[i % koniec.size()];
            QFile f(cesta);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(b);
            return cesta;
        };
        ASSERT_TRUE(imp.citaj_subor(zapis(t.cesta(QStringLiteral("PLAN.TXT")), kokes)));
        EXPECT_EQ(imp.riadky(), (QStringList{kokes[0], kokes[2]}));

        // The conversion table file is overwritten and read by a fresh ImportKokes. Sorted by
        // source type, záhr. comes after orná p. as entry 1.
        zapis(t.priecinok->subor(kSuborKokesDp), konverzia);
        ImportKokes druhy(t.ctx());
        druhy.nacitaj();
        ASSERT_EQ(druhy.tabulka().size(), 2u);
        EXPECT_EQ(druhy.tabulka()[1].kokes, QStringLiteral("záhr."));

        // citaj_txv reads both from the path here and from the file's bytes below. Both give the
        // same lines, with leading blanks and the empty line kept.
        const gok_txv::CitanieTxv c = gok_txv::citaj_txv(zapis(t.cesta(QStringLiteral("a.TXV")), txv));
        EXPECT_EQ(c.chyba, 0);
        EXPECT_EQ(c.riadky, txv);
        QFile f(t.cesta(QStringLiteral("a.TXV")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(gok_txv::citaj_txv(f.readAll()).riadky, txv);
    }
}

}  // namespace
