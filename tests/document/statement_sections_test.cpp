// The sections of the seven statement types: records, notes, legal state,
// parts, options, the fixed columns of old files, and their failures.

#include "support/sample_statement.h"
#include "zq_pomocky.h"

using namespace zq_test;

namespace {

// A parcel record of `polia` fields (20 or 31) as the program writes it,
// field 30 holding `pravny`.
QString parcela(int polia, const QString& pravny = QStringLiteral("False")) {
    // Builds a record of exactly `polia` fields: nine filled values, then empty strings up to
    // `polia`. For example, parcela(20) joins 9 values and 11 empties with 19 separators and then
    // adds "|||".
    QStringList f = {QStringLiteral("1"), QStringLiteral("12/1"), QStringLiteral("120"), QStringLiteral("orná pôda"),
                     QStringLiteral("1"), QStringLiteral("12/1"), QStringLiteral("120"), QStringLiteral("orná pôda"),
                     QStringLiteral("1")};
    while (f.size() < polia) f << QString();
    // Index 30 is the last of 31 zero-based fields. Only the 31-field form has this slot, so
    // `pravny` has no effect when `polia` is 20.
    if (polia == 31) f[30] = pravny;
    // The trailing "|||" comes after the join, so the record's last field is followed by three
    // extra separators, as in the other hand-written records of these tests.
    return f.join(u'|') + QStringLiteral("|||");
}
// Both samples are built once and shared. The 20-field one is used for types 1, 2 and 5, and the
// 31-field one for the others (see the type check in PartFieldsFollowTheType).
const QString kParcela20 = parcela(20);
const QString kParcela31 = parcela(31);

// An options block: the opening marker, six option lines in the padded form the writer prints (see
// OptionLinesArePrintedNumbers), then "#Koniec". Tests that cut or change options work on this
// list.
QStringList parametre() {
    return {QStringLiteral("#Parametre"), QStringLiteral(" 1 "), QStringLiteral(" 0 "), QStringLiteral(" 1 "),
            QStringLiteral(" 3 "),        QStringLiteral(" 0 "), QStringLiteral(" 1 "), QStringLiteral("#Koniec")};
}

// The body of a file of type `typ` with the given records of each section.
QStringList telo(int typ, const QStringList& parcely, const QStringList& poznamky = {},
                 const QStringList& pravny = {}, const QStringList& diely = {}) {
    // Section order is parcels, notes, legal state, parts, options. "#PStav" appears only for
    // types 3, 4, 6 and 7, and "#Diely" for every type but 1. An empty list still writes its
    // marker, so each section is present even when it has no records.
    QStringList r = parcely;
    r << QStringLiteral("#Poznamky") << poznamky;
    if (typ == 3 || typ == 4 || typ == 6 || typ == 7) r << QStringLiteral("#PStav") << pravny;
    if (typ != 1) r << QStringLiteral("#Diely") << diely;
    return r + parametre();
}

// Opens a file of type `typ` with the given body; the result of the opening.
VysledokOtvorenia otvor(TestContext& t, int typ, const QStringList& body, int verzia = 44) {
    // Each call uses a fresh progress object, so step counts never carry over between openings in
    // the same context. Messages still collect in `t`.
    Priebeh p;
    return otvor_vykaz(subor(t, hlavicka(typ, verzia), body), t.ctx(), p);
}

// A line of fixed columns: each text from its column (counted from 1).
QString stlpce(std::initializer_list<std::pair<int, QString>> polia) {
    // Starts from 300 blanks, so a text given at column `od` lands at index od-1 and any gap
    // between columns stays blank.
    QString r(300, u' ');
    int koniec = 0;
    for (const auto& [od, text] : polia) {
        // replace() swaps the same number of characters it inserts, so the line stays 300 long and
        // a later field overwrites an earlier one where they overlap.
        r.replace(od - 1, text.size(), text);
        koniec = std::max(koniec, od - 1 + static_cast<int>(text.size()));
    }
    // Trims to the end of the rightmost text. For example, {{1,"7"},{10,"45/6"}} ends at index 13,
    // giving "7", eight blanks and "45/6".
    return r.left(koniec);
}

}  // namespace

// The part record's fifth and sixth fields trade roles by type. With "…|2|1", types 2 and 5 expect
// state 2 and kind 1, while types 3 to 7 expect state 1 and kind 2.
TEST(StatementSections, PartFieldsFollowTheType) {
    // The same part record: types 2 and 5 keep the state first, types 3 to 7 the kind.
    struct Pripad {
        int typ;
        QString zaznam;
        int16_t stav, typ_ps;
    };
    const QString d = QStringLiteral("5|12/1|12/3|40|2|1|||");
    const QString nula = QStringLiteral("5|12/1|12/3|40|2|0|||");
    // For type 2, a sixth field of "0" or an empty one both give kind 3, while the state still
    // comes from the fifth field.
    const std::vector<Pripad> pripady = {
        {2, d, 2, 1}, {5, d, 2, 1}, {2, nula, 2, 3}, {2, QStringLiteral("5|12/1|12/3|40|2||||"), 2, 3},
        {3, d, 1, 2}, {4, d, 1, 2}, {6, d, 1, 2},    {7, d, 1, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        TestContext t;
        // Types 1, 2 and 5 take the 20-field parcel; the other types take the 31-field one with
        // its legal flag.
        const QStringList parcely{p.typ <= 2 || p.typ == 5 ? kParcela20 : kParcela31};
        ASSERT_EQ(otvor(t, p.typ, telo(p.typ, parcely, {}, {}, {p.zaznam})), VysledokOtvorenia::Nacitany);
        const Statement& v = t.ctx().vykaz;
        ASSERT_EQ(v.diely.pocet(), 1);
        EXPECT_EQ(v.diely[1].diel_cislo, QStringLiteral("5"));
        EXPECT_EQ(v.diely[1].diel_k_parcele, QStringLiteral("12/3"));
        EXPECT_EQ(v.diely[1].diel_vymera, QStringLiteral("40"));
        EXPECT_EQ(v.diely[1].diel_stav, p.stav);
        EXPECT_EQ(v.diely[1].diel_typ_ps, p.typ_ps);
    }
}

TEST(StatementSections, MissingMarkersAndTooManyParts) {
    const QString kNekompletne = QStringLiteral("Nekompletné alebo poškodené údaje - súbor nebol načítaný");
    const QString kDiely = QStringLiteral("Prekročený maximálny počet dielov ( 3000 ). Zoznam dielov nebol načítaný ! ");
    QStringList dielov3001;
    // Builds 3001 numbered parts, one more than the limit of 3000 named in the message; the last
    // case uses the first 3000.
    for (int i = 1; i <= 3001; ++i) dielov3001 << QStringLiteral("%1|1|2|3|2|1|||").arg(i);
    struct Pripad {
        const char* nazov;
        int typ;
        QStringList body;
        QString text;
        int kn, pozn, ps, diely;
    };
    QStringList bez_pstav = telo(3, {kParcela31, kParcela31}, {QStringLiteral("p")});
    // A trailing blank keeps "#PStav " from matching the marker, so the legal-state section is
    // never found. The two parcels were already read (kn 2) when the opening stops.
    bez_pstav.replace(bez_pstav.indexOf(QStringLiteral("#PStav")), QStringLiteral("#PStav "));
    QStringList bez_diely2 = telo(2, {kParcela20}, {QStringLiteral("p")});
    // Removing "#Diely" leaves a type-2 body without its parts marker. For type 4 the same removal
    // still leaves one note counted, as the expected counts show.
    bez_diely2.removeAll(QStringLiteral("#Diely"));
    QStringList bez_diely3 = telo(4, {kParcela31}, {QStringLiteral("p")}, {});
    bez_diely3.removeAll(QStringLiteral("#Diely"));
    const std::vector<Pripad> pripady = {
        {"no #Poznamky", 1, {kParcela20, QStringLiteral("#Koniec")}, kNekompletne, 0, 0, 0, 0},
        {"#PStav with a blank", 3, bez_pstav, kNekompletne, 2, 0, 0, 0},
        {"type 2 without #Diely", 2, bez_diely2, kNekompletne, 1, 0, 0, 0},
        {"type 4 without #Diely", 4, bez_diely3, kNekompletne, 1, 1, 0, 0},
        {"3001 parts, type 2", 2, telo(2, {kParcela20}, {QStringLiteral("p")}, {}, dielov3001), kDiely, 1, 1, 0, 0},
        {"3001 parts, type 3", 3, telo(3, {kParcela31}, {QStringLiteral("p")}, {}, dielov3001), kDiely, 1, 1, 0, 0},
        {"3000 parts", 5, telo(5, {kParcela20}, {}, {}, dielov3001.mid(0, 3000)), QString(), 1, 0, 0, 3000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        const VysledokOtvorenia r = otvor(t, p.typ, p.body);
        const Statement& v = t.ctx().vykaz;
        // An empty expected text marks a case that must open fully with no message. Every other
        // case must open partly with exactly one critical message titled "Správa".
        if (p.text.isEmpty()) {
            EXPECT_EQ(r, VysledokOtvorenia::Nacitany);
            EXPECT_TRUE(t.spravy.spravy().empty());
        } else {
            EXPECT_EQ(r, VysledokOtvorenia::NacitanyCiastocne);
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0].text, p.text);
            EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
            EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        }
        // The counts show how far each case got: sections read before the failure keep their rows,
        // and the refused or missing ones stay at zero.
        EXPECT_EQ(v.kn.pocet(), p.kn);
        EXPECT_EQ(v.pozn_zoznam.pocet(), p.pozn);
        EXPECT_EQ(v.ps.pocet(), p.ps);
        EXPECT_EQ(v.diely.pocet(), p.diely);
    }
    // After too many parts, a good file opens with its parts.
    TestContext t;
    // The first opening hits the part limit and its result is ignored. The second opening, in the
    // same context, must still take its two parts, so the refusal does not stick to the context.
    otvor(t, 2, telo(2, {kParcela20}, {}, {}, dielov3001));
    ASSERT_EQ(otvor(t, 2, telo(2, {kParcela20}, {}, {}, dielov3001.mid(0, 2))), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(t.ctx().vykaz.diely.pocet(), 2);
}

TEST(StatementSections, RuntimeFailuresOfRecordsEndTheOpening) {
    struct Pripad {
        const char* nazov;
        int typ;
        QStringList body;
        // The number each case expects inside "Nastala chyba č. : %1.".
        int chyba;
    };
    QStringList poznamok201;
    // 201 notes overflow the notes list and expect code 9, the same code as the wrong field
    // counts.
    for (int i = 0; i < 201; ++i) poznamok201 << QStringLiteral("n");
    // A legal-state record of `polia` fields with the kind `druh`.
    auto pravny = [](int polia, const QString& druh) {
        // Fields 1 to 9 hold their own numbers, and the rest start empty before the kind and the
        // cadastral-area text are set.
        QStringList f;
        for (int i = 0; i < 23; ++i) f << (i < 9 ? QString::number(i + 1) : QString());
        f[20] = druh;
        f[21] = QStringLiteral("Devín+804012");
        // Cutting with mid() drops fields from the end. For example, pravny(22, "1") keeps fields
        // 0 to 21 and gets no trailing "|||", while a 23-field record does get it.
        return f.mid(0, polia).join(u'|') + (polia == 23 ? QStringLiteral("|||") : QString());
    };
    QStringList pravnych1502;
    for (int i = 0; i < 1502; ++i) pravnych1502 << pravny(23, QStringLiteral("3"));
    // A 31-field parcel whose last field holds the given text, used to test the truth-value field.
    auto pole30 = [](const QString& hodnota) { return parcela(31, hodnota); };
    const std::vector<Pripad> pripady = {
        {"19-field parcel record", 1, telo(1, {QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19")}), 9},
        {"empty parcel line", 2, telo(2, {QString()}), 9},
        {"30-field parcel record", 3, telo(3, {kParcela31, QStringLiteral("a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z|1|2|3|4")}), 9},
        {"field 30 empty", 3, telo(3, {pole30(QString())}), 13},
        {"field 30 a word", 6, telo(6, {pole30(QStringLiteral("ano"))}), 13},
        {"201 notes", 1, telo(1, {}, poznamok201), 9},
        {"1502 legal rows", 4, telo(4, {}, {}, pravnych1502), 9},
        {"legal kind not a number", 7, telo(7, {}, {}, {pravny(23, QStringLiteral("x"))}), 13},
        {"legal record of 22 fields", 7, telo(7, {}, {}, {pravny(22, QStringLiteral("1"))}), 9},
        {"part state empty", 2, telo(2, {}, {}, {}, {QStringLiteral("1|2|3|4||1|||")}), 13},
        {"part of 5 fields", 3, telo(3, {}, {}, {}, {QStringLiteral("1|2|3|4|5")}), 9},
        {"option beyond 16 bits", 1, telo(1, {}).replaceInStrings(QStringLiteral(" 3 "), QStringLiteral(" 40000 ")), 6},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        EXPECT_EQ(otvor(t, p.typ, p.body), VysledokOtvorenia::Chyba);
        EXPECT_EQ(texty(t), QStringList{QStringLiteral("Nastala chyba č. : %1.").arg(p.chyba)});
        const Statement& v = t.ctx().vykaz;
        // Even when the record that overflows a list fails, the list never reports more rows than
        // its capacity, and no statement path is kept.
        EXPECT_LE(v.ps.pocet(), v.ps.kapacita());
        EXPECT_LE(v.pozn_zoznam.pocet(), v.pozn_zoznam.kapacita());
        EXPECT_TRUE(v.vykaz_cesta.isEmpty());
    }
    // The rows before the failing record stay; kn_pocet is not set yet.
    TestContext t;
    // A good parcel followed by a 30-field record. The opening ends with code 9, and the state
    // left behind is then checked.
    otvor(t, 3, telo(3, {kParcela31, QStringLiteral("a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z|1|2|3|4")}));
    // The parcel count stays 0 even though rows were stored, so the count is only set once the
    // section finishes.
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 0);
    EXPECT_EQ(t.ctx().vykaz.kn[1].kn_parcela_dot, QStringLiteral("12/1"));
    // The failing record's fields were still stored: its last value, "4", lands in the second
    // row's vlast_lvc[10].
    EXPECT_EQ(t.ctx().vykaz.kn[2].vlast_lvc[10], QStringLiteral("4"));
}

TEST(StatementSections, TruthValueOfField30) {
    // Field 30 accepts true and false in any letter case, as well as "1" and "0". Case-insensitive
    // matching is what lets "TRUE" and "True" give the same value.
    const std::vector<std::pair<QString, bool>> pripady = {
        {QStringLiteral("TRUE"), true}, {QStringLiteral("false"), false}, {QStringLiteral("1"), true},
        {QStringLiteral("0"), false},   {QStringLiteral("True"), true},
    };
    for (const auto& [text, hodnota] : pripady) {
        SCOPED_TRACE(text.toStdString());
        TestContext t;
        ASSERT_EQ(otvor(t, 4, telo(4, {parcela(31, text)})), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(t.ctx().vykaz.kn[1].kn_v_pravnom_stave, hodnota);
    }
}

TEST(StatementSections, OptionsWithoutParametersOrWithFiveLines) {
    struct Pripad {
        int typ;
        bool bez_parametrov;
        std::array<int16_t, 7> ocakavane;
    };
    // Without options, element 4 defaults to 2 for types 1 and 2 and to 1 for types 3 and 4, and
    // the rest stay 0. With five lines " 1 "," 0 "," 1 "," 3 "," 0 ", lines one to five fill
    // elements 1 to 5, giving {0,1,0,1,3,0,0}.
    const std::vector<Pripad> pripady = {
        {1, true, {0, 0, 0, 0, 2, 0, 0}}, {2, true, {0, 0, 0, 0, 2, 0, 0}}, {3, true, {0, 0, 0, 0, 1, 0, 0}},
        {4, true, {0, 0, 0, 0, 1, 0, 0}}, {1, false, {0, 1, 0, 1, 3, 0, 0}}, {7, false, {0, 1, 0, 1, 3, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        TestContext t;
        QStringList body = telo(p.typ, {}, {QStringLiteral("n")}, {}, {QStringLiteral("1|2|3|4|2|1|||")});
        // The marker's position is cast to int, because indexOf returns a wider size type.
        const int r = static_cast<int>(body.indexOf(QStringLiteral("#Parametre")));
        if (p.bez_parametrov)
            body = body.mid(0, r) + QStringList{QStringLiteral("#Koniec")};
        else
            body.removeAt(r + 6);  // five option lines, then "#Koniec"
        ASSERT_EQ(otvor(t, p.typ, body), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(t.ctx().vykaz.vykaz_parametre, p.ocakavane);
        EXPECT_EQ(t.ctx().vykaz.pozn_zoznam.pocet(), 1);
        // Without "#Parametre" the parts end at the last line but one ("#Koniec").
        if (p.typ != 1) { EXPECT_EQ(t.ctx().vykaz.diely.pocet(), 1); }
    }
    // A type-1 file without "#Parametre" and "#Koniec" takes every line after "#Poznamky" as notes.
    TestContext t;
    // With no options and no closing marker, both remaining lines are read as notes.
    ASSERT_EQ(otvor(t, 1, {QStringLiteral("#Poznamky"), QStringLiteral("a"), QStringLiteral("b")}), VysledokOtvorenia::Nacitany);
    EXPECT_EQ(t.ctx().vykaz.pozn_zoznam.pocet(), 2);
}

TEST(StatementSections, OptionLinesArePrintedNumbers) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    napln_vzorovy_vykaz(v, 1, {0, 0, 0, 0});
    // Element 0 is not written. The six lines after the marker carry elements 1 to 6: 2, -1, 0, 4,
    // 0, 1.
    v.vykaz_parametre = {0, 2, -1, 0, 4, 0, 1};
    Priebeh p;
    QStringList r = riadky_vykazu(t.ctx(), p);
    const int i = static_cast<int>(r.indexOf(QStringLiteral("#Parametre")));
    // Each value is followed by a blank, and non-negative ones also get a leading blank, so -1
    // becomes "-1 " while 2 becomes " 2 ".
    EXPECT_EQ(r.mid(i + 1, 6), (QStringList{QStringLiteral(" 2 "), QStringLiteral("-1 "), QStringLiteral(" 0 "),
                                             QStringLiteral(" 4 "), QStringLiteral(" 0 "), QStringLiteral(" 1 ")}));
    v.vykaz_sifrovany = 1;
    r = riadky_vykazu(t.ctx(), p);
    // Once decoded, a scrambled option line no longer has its trailing blank.
    EXPECT_EQ(odsifruj_riadok(r[i + 1]), QStringLiteral(" 2"));
    EXPECT_EQ(odsifruj_riadok(r[i + 2]), QStringLiteral("-1"));
}

TEST(StatementSections, FixedColumnsOfVersion19) {
    // Columns counted from 1; old land-type names are replaced only here.
    {
        TestContext t;
        // In type-2 fixed columns the checks show these positions: list at column 1, parcel at 10,
        // land type at 30, use at 45, new land type at 80, first owner at 110, third owner at 150.
        // The abbreviated land types come back as their full names.
        const QString parcela = stlpce({{1, QStringLiteral("123")}, {10, QStringLiteral("45/6")},
                                        {20, QStringLiteral("900")}, {30, QStringLiteral("zast. plocha")},
                                        {45, QStringLiteral("18+15")}, {80, QStringLiteral("ostat.plocha")},
                                        {110, QStringLiteral("Majiteľ Jeden")}, {150, QStringLiteral("Tretí")}});
        // A kind of "0" in column 50 gives state 2 and kind 3, just as the zero in the delimited
        // type-2 case does.
        const QString diel = stlpce({{1, QStringLiteral("7")}, {10, QStringLiteral("45/6")}, {20, QStringLiteral("45/7")},
                                     {30, QStringLiteral("12")}, {50, QStringLiteral("0")}});
        ASSERT_EQ(otvor(t, 2, telo(2, {parcela}, {}, {}, {diel}), 19), VysledokOtvorenia::Nacitany);
        const Statement& v = t.ctx().vykaz;
        EXPECT_EQ(v.kn[1].kn_lv, QStringLiteral("123"));
        EXPECT_EQ(v.kn[1].kn_parcela_dot, QStringLiteral("45/6"));
        EXPECT_EQ(v.kn[1].kn_druh_dot, QStringLiteral("zastav. plocha"));
        EXPECT_EQ(v.kn[1].kn_vyuzitie_dot, QStringLiteral("18+15"));
        EXPECT_EQ(v.kn[1].kn_druh_nov, QStringLiteral("ostatná plocha"));
        EXPECT_EQ(v.kn[1].vlast_kn[1], QStringLiteral("Majiteľ Jeden"));
        EXPECT_EQ(v.kn[1].vlast_kn[3], QStringLiteral("Tretí"));
        EXPECT_TRUE(v.kn[1].vlast_kn[4].isEmpty());
        EXPECT_TRUE(v.kn[1].kn_diel.isEmpty());
        EXPECT_EQ(v.diely[1].diel_k_parcele, QStringLiteral("45/7"));
        EXPECT_EQ(v.diely[1].diel_stav, 2);
        EXPECT_EQ(v.diely[1].diel_typ_ps, 3);
    }
    {
        // Types 3 to 7: 15-character land-type columns, the second owner set, the legal flag.
        TestContext t;
        const QString parcela = stlpce({{30, QStringLiteral("tr.tráv.por.")}, {45, QStringLiteral("123456789012345")},
                                        {200, QStringLiteral("LV C prvý")}, {290, QStringLiteral("True")}});
        // A line that ends at column 10 has no legal-flag column, so the second parcel reads as
        // not in legal state.
        const QString kratka = stlpce({{10, QStringLiteral("8")}});
        // "41x" at column 200 still yields the kind 41, as the expected value shows.
        const QString pravny = stlpce({{1, QStringLiteral("PKV 12")}, {30, QStringLiteral("lesný pozem.")},
                                       {190, QStringLiteral("1234567")}, {200, QStringLiteral("41x")},
                                       {210, QStringLiteral("Devín+804012")}, {240, QStringLiteral("12-3")}});
        const QString diel = stlpce({{1, QStringLiteral("1")}, {40, QStringLiteral("40")}, {50, QStringLiteral("0")}});
        ASSERT_EQ(otvor(t, 3, telo(3, {parcela, kratka}, {}, {pravny}, {diel}), 19), VysledokOtvorenia::Nacitany);
        const Statement& v = t.ctx().vykaz;
        EXPECT_EQ(v.kn[1].kn_druh_dot, QStringLiteral("trv.tráv.porast"));
        EXPECT_EQ(v.kn[1].kn_vyuzitie_dot, QStringLiteral("123456789012345"));
        EXPECT_EQ(v.kn[1].vlast_lvc[1], QStringLiteral("LV C prvý"));
        EXPECT_TRUE(v.kn[1].kn_v_pravnom_stave);
        EXPECT_FALSE(v.kn[2].kn_v_pravnom_stave);
        EXPECT_EQ(v.ps[1].ps_vlozka_lv, QStringLiteral("PKV 12"));
        EXPECT_EQ(v.ps[1].ps_druh_dot, QStringLiteral("lesný pozemok"));
        EXPECT_EQ(v.ps[1].ps_diel, QStringLiteral("1234567"));
        EXPECT_EQ(v.ps[1].ps_typ, 41);
        EXPECT_EQ(v.ps[1].ps_povodne_ku, QStringLiteral("Devín+804012"));
        EXPECT_EQ(v.ps[1].ps_lv_pk, QStringLiteral("12-3"));
        EXPECT_EQ(v.diely[1].diel_typ_ps, 40);
        EXPECT_EQ(v.diely[1].diel_stav, 1);
    }
    {
        // The same old names in a version-20 file stay as they are.
        TestContext t;
        // The same abbreviation in today's delimited layout is kept exactly as written, with no
        // replacement.
        QString r = kParcela20;
        r.replace(QStringLiteral("orná pôda"), QStringLiteral("tr.tráv.por."));
        ASSERT_EQ(otvor(t, 1, telo(1, {r})), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(t.ctx().vykaz.kn[1].kn_druh_dot, QStringLiteral("tr.tráv.por."));
    }
}

TEST(StatementSections, RecordSeparatorInFixedColumnsIsKeptOutOfTheSavedRecords) {
    // Old files of fixed columns may hold "|" in any text; saved as it is, it
    // would split the record, and the saved statement would not open again.
    TestContext t;
    // Every fixed-column field here holds "|". After opening, each one must hold "¦" instead, so
    // that no field can split a saved record.
    const QString parcela = stlpce({{1, QStringLiteral("12|3")}, {10, QStringLiteral("45|6")},
                                    {110, QStringLiteral("Majiteľ | Jeden")}, {200, QStringLiteral("LV|C")},
                                    {290, QStringLiteral("True")}});
    const QString pravny = stlpce({{1, QStringLiteral("PKV|12")}, {190, QStringLiteral("1|2")},
                                   {200, QStringLiteral("41")}, {210, QStringLiteral("Devín|804012")}});
    const QString diel = stlpce({{1, QStringLiteral("1|a")}, {30, QStringLiteral("12|")}, {40, QStringLiteral("2")},
                                 {50, QStringLiteral("1")}});
    ASSERT_EQ(otvor(t, 3, telo(3, {parcela}, {}, {pravny}, {diel}), 19), VysledokOtvorenia::Nacitany);
    const Statement& v = t.ctx().vykaz;
    EXPECT_EQ(v.kn[1].kn_lv, QStringLiteral("12¦3"));
    EXPECT_EQ(v.kn[1].kn_parcela_dot, QStringLiteral("45¦6"));
    EXPECT_EQ(v.kn[1].vlast_kn[1], QStringLiteral("Majiteľ ¦ Jeden"));
    EXPECT_EQ(v.kn[1].vlast_lvc[1], QStringLiteral("LV¦C"));
    EXPECT_EQ(v.ps[1].ps_vlozka_lv, QStringLiteral("PKV¦12"));
    EXPECT_EQ(v.ps[1].ps_diel, QStringLiteral("1¦2"));
    EXPECT_EQ(v.ps[1].ps_povodne_ku, QStringLiteral("Devín¦804012"));
    EXPECT_EQ(v.diely[1].diel_cislo, QStringLiteral("1¦a"));
    EXPECT_EQ(v.diely[1].diel_vymera, QStringLiteral("12¦"));

    // Saved in today's layout, the statement opens again unchanged.
    const QString ulozeny = t.cesta(QStringLiteral("ulozeny.ZQ"));
    // Saving and reopening must give back the same statement, with no message, including the
    // fields where the bar was replaced.
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), ulozeny));
    TestContext u;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(ulozeny, u.ctx()));
    porovnaj(v, u.ctx().vykaz);
    EXPECT_TRUE(u.spravy.spravy().empty());
}

TEST(StatementSections, EveryTypeRoundTripsPlainAndScrambled) {
    for (int16_t typ : {1, 2, 3, 4, 5, 6, 7}) {
        for (int16_t sifrovany : {0, 1}) {
            SCOPED_TRACE(std::to_string(typ) + (sifrovany ? " scrambled" : " plain"));
            TestContext a, b;
            // Fills a sample statement of each type and writes it plain or scrambled. The four
            // counts feed the step totals checked below.
            napln_vzorovy_vykaz(a.ctx().vykaz, typ, {60, 20, 30, 15});
            a.ctx().vykaz.vykaz_sifrovany = sifrovany;
            const QString cesta = a.cesta(QStringLiteral("r.ZQ"));
            Priebeh zapis;
            ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), cesta, &zapis));
            // One step per record, plus the 60 GP items of a plain file.
            const bool pravny = typ == 3 || typ == 4 || typ == 6 || typ == 7;
            // The 20 term counts only for legal-state types, the 30 only for types with parts, and
            // the last 60 only for plain files. For example, type 3 plain: 60+15+20+30+60 = 185.
            EXPECT_EQ(zapis.hodnota(), 60 + 15 + (pravny ? 20 : 0) + (typ != 1 ? 30 : 0) + (sifrovany ? 0 : 60));
            Priebeh citanie;
            ASSERT_EQ(otvor_vykaz(cesta, b.ctx(), citanie), VysledokOtvorenia::Nacitany);
            porovnaj(a.ctx().vykaz, b.ctx().vykaz);
            // After reading, the count of legal rows read equals the size of the legal-state list.
            EXPECT_EQ(b.ctx().vykaz.ps_pocet_nacitanych, b.ctx().vykaz.ps.pocet());
            // Reading takes the same record steps, one for the options and
            // one per GP item, within the bar's maximum.
            EXPECT_EQ(citanie.hodnota(), 60 + 15 + (pravny ? 20 : 0) + (typ != 1 ? 30 : 0) + 1 + 60);
            EXPECT_LE(citanie.hodnota(), citanie.maximum());
            // Written twice with scrambling, the files differ and read alike.
            if (sifrovany) {
                const QString druhy = a.cesta(QStringLiteral("r2.ZQ"));
                ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), druhy));
                // Two scrambled writes of the same statement give different bytes, yet both decode
                // to equal statements.
                EXPECT_NE(obsah(druhy), obsah(cesta));
                TestContext c;
                ASSERT_TRUE(nacitaj_vykaz_zo_suboru(druhy, c.ctx()));
                porovnaj(a.ctx().vykaz, c.ctx().vykaz);
            }
        }
    }
}
