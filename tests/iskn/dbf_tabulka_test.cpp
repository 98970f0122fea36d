/*
 * Tests citaj_dbf, which turns the bytes of a DBF table, an optional FPT memo file and a key field
 * name into an IsknTabulka whose row 0 holds the field names. Helpers write tables with zapis_dbf
 * into a temporary folder and read the bytes back. chyba returns the runtime error number a read
 * throws, or 0. The cases cover the text of each field type and the code page taken from the
 * header mark. They also cover ordering by key, leaving out deleted records and dropping null-flag
 * fields. Damaged tables and memo files must be rejected with their own error numbers.
 */
#include "iskn/dbf_tabulka.h"
#include "iskn/fpt_subor.h"
#include "platform/runtime.h"
#include "support/iskn_tabulky.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Writes a table into a temporary folder and gives back its bytes.
QByteArray dbf(const std::vector<DbfPole>& polia, const std::vector<DbfZaznam>& zaznamy,
               int znacka = kZnackaCp1250) {
    // The folder and file vanish when dir goes out of scope, so only the returned bytes outlive
    // the call.
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("t.dbf"));
    zapis_dbf(cesta, polia, zaznamy, znacka);
    return precitaj(cesta);
}

// Returns 0 when the read throws no runtime error, so tests can compare against kChybaFormatDbf or
// FptSubor::kChybaFpt.
int chyba(const QByteArray& tabulka, const QByteArray* fpt, const QString& kluc = {}) {
    try {
        citaj_dbf(tabulka, fpt, kluc);
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}

// Gives the cell texts of row r across every column; row 0 is the heading.
QStringList riadok(const IsknTabulka& t, int r) {
    QStringList s;
    for (int c = 0; c < t.Cols(); ++c) s << t.TextMatrix(r, c);
    return s;
}

}  // namespace

TEST(DbfTabulka, CellTextsAsTheTableReaderGivesThem) {
    // One field of each kind; each case is one record, the expected text its cell.
    struct Pripad {
        int pole;
        QByteArray hodnota;
        QString text;
    };
    // The fields are C, N(12,3), D, L, I, B, Y and T in this order, so each case's pole is its
    // column index.
    const std::vector<DbfPole> polia = {{"C", 'C', 12}, {"N", 'N', 12, 3}, {"D", 'D', 8}, {"L", 'L', 1},
                                        {"I", 'I', 4},  {"B", 'B', 8},     {"Y", 'Y', 8}, {"T", 'T', 8}};
    // A leap day's Julian day number feeds the T field cases.
    const int jd = static_cast<int>(QDate(2024, 2, 29).toJulianDay());
    // Numeric text drops leading and trailing zeros: "0012.500" gives 12.5, and "-0.000" gives 0.
    // Blanks and overflow stars give 0, while bad dates and logicals give blank. Y holds
    // ten-thousandths, so 123450 gives 12.345 and 5 gives 0.0005.
    const std::vector<Pripad> pripady = {
        {0, "  Nitra  ", "Nitra"},
        {0, "", ""},
        {1, "0012.500", "12.5"},
        {1, "-0.000", "0"},
        {1, "-000.250", "-0.25"},
        {1, "120.000", "120"},
        {1, "", "0"},
        {1, "7", "7"},
        {1, ".5", "0.5"},
        {1, "1.5E3", "1500"},
        {1, "**********", "0"},
        {2, "20240229", "29.2.2024"},
        {2, "", ""},
        {2, "20231332", ""},
        {3, "T", "True"},
        {3, "y", "True"},
        {3, "F", "False"},
        {3, "?", ""},
        {4, bin_int(-42), "-42"},
        {4, bin_int(0), "0"},
        {5, bin_double(2.5), "2.5"},
        {6, bin_int64(123450), "12.345"},
        {6, bin_int64(-10000), "-1"},
        {6, bin_int64(5), "0.0005"},
        {7, bin_datum_cas(jd, 0), "29.2.2024"},
        {7, bin_datum_cas(jd, (13 * 3600 + 5 * 60 + 9) * 1000), "29.2.2024 13:05:09"},
        {7, bin_datum_cas(0, 0), ""},
        {7, bin_datum_cas(jd, -1), ""},
    };
    std::vector<DbfZaznam> zaznamy;
    for (const Pripad& p : pripady) {
        DbfZaznam z;
        // Each record holds all eight values, blank except the one under test.
        z.hodnoty.resize(polia.size());
        z.hodnoty[static_cast<size_t>(p.pole)] = p.hodnota;
        zaznamy.push_back(z);
    }
    const IsknTabulka t = citaj_dbf(dbf(polia, zaznamy), nullptr, {});
    // There is one heading row plus one row per case.
    ASSERT_EQ(t.Rows(), static_cast<int>(pripady.size()) + 1);
    EXPECT_EQ(riadok(t, 0), QStringList({"C", "N", "D", "L", "I", "B", "Y", "T"}));
    for (size_t i = 0; i < pripady.size(); ++i)
        EXPECT_EQ(t.TextMatrix(static_cast<int>(i) + 1, pripady[i].pole), pripady[i].text)
            << "case " << i << ": " << pripady[i].hodnota.toHex().constData();
}

TEST(DbfTabulka, CodePageFromTheHeaderMarkForCellsNamesAndMemos) {
    // "Žilina" and "čšťž" in code page 852 and in 1250.
    const QByteArray zilina852("\xA6ilina"), zilina1250("\x8Eilina");
    const QByteArray memo852("\x9F\xE7\x9C\xA7\r\nriadok"), memo1250("\xE8\x9A\x9D\x9E\r\nriadok");
    // Each header mark is paired with the same two texts in its code page. A mark of 0 uses the
    // 1250 bytes, so it is read as 1250.
    for (auto [znacka, text, memo] : {std::tuple{kZnackaCp852, zilina852, memo852},
                                      {kZnackaCp1250, zilina1250, memo1250},
                                      {0, zilina1250, memo1250}}) {
        FptZapisovac fpt;
        // pridaj stores the memo and returns its block number, which pole turns into the memo
        // field's text.
        const uint32_t blok = fpt.pridaj(memo);
        const IsknTabulka t =
            citaj_dbf(dbf({{"NAZOV", 'C', 20}, {"TEXT", 'M', 10}}, {{{text, FptZapisovac::pole(blok)}}}, znacka),
                      &fpt.data(), QStringLiteral("nazov"));
        EXPECT_EQ(t.TextMatrix(1, 0), QStringLiteral("Žilina")) << znacka;
        EXPECT_EQ(t.TextMatrix(1, 1), QStringLiteral("čšťž\r\nriadok")) << znacka;
    }
}

TEST(DbfTabulka, RecordsOrderedByKeyStablyDeletedLeftOut) {
    const std::vector<DbfPole> polia = {{"CPA", 'N', 10}, {"MENO", 'C', 6}, {"POR", 'N', 3}};
    // Record 3 is marked deleted. The POR column tags each record, so the order can be read off
    // the rows.
    const std::vector<DbfZaznam> zaznamy = {
        {{"100", "b", "1"}}, {{"20", "a", "2"}}, {{"100", "a", "3"}, true}, {{"3", "B", "4"}},
        {{"20", "c", "5"}},  {{"", "a", "6"}},   {{"-1", "A", "7"}},
    };
    const QByteArray b = dbf(polia, zaznamy);
    auto poradie = [](const IsknTabulka& t) {
        QStringList s;
        for (int r = 1; r < t.Rows(); ++r) s << t.TextMatrix(r, 2);
        return s;
    };
    // Numbers as numbers (blank is 0), equal keys in table order, record 3 deleted.
    EXPECT_EQ(poradie(citaj_dbf(b, nullptr, QStringLiteral("CPA"))), QStringList({"7", "6", "4", "2", "5", "1"}));
    // Characters by their bytes: upper case before lower case.
    EXPECT_EQ(poradie(citaj_dbf(b, nullptr, QStringLiteral("meno"))), QStringList({"7", "4", "2", "6", "1", "5"}));
    // Without a key, records keep table order, with only the deleted one missing.
    EXPECT_EQ(poradie(citaj_dbf(b, nullptr, {})), QStringList({"1", "2", "4", "5", "6", "7"}));
    // A key that names no field is a format error, not an unsorted read.
    EXPECT_EQ(chyba(b, nullptr, QStringLiteral("CLV")), kChybaFormatDbf) << "no field of the key's name";

    // Binary keys order by value, not by their little-endian bytes.
    const QByteArray i = dbf({{"CPA", 'I', 4}}, {{{bin_int(256)}}, {{bin_int(1)}}, {{bin_int(-1)}}});
    const IsknTabulka ti = citaj_dbf(i, nullptr, QStringLiteral("CPA"));
    // The three cells joined give -1, 1 and 256.
    EXPECT_EQ(ti.TextMatrix(1, 0) + ti.TextMatrix(2, 0) + ti.TextMatrix(3, 0), QStringLiteral("-11256"));
}

TEST(DbfTabulka, EmptyTableIsItsHeadingAndNullFlagsAreNoColumn) {
    // A table with no records still yields its heading row, with a key given as well.
    const IsknTabulka prazdna = citaj_dbf(dbf({{"CPA", 'N', 10}}, {}), nullptr, QStringLiteral("CPA"));
    EXPECT_EQ(prazdna.Rows(), 1);
    EXPECT_EQ(prazdna.TextMatrix(0, 0), QStringLiteral("CPA"));

    const IsknTabulka t =
        citaj_dbf(dbf({{"CPA", 'N', 5}, {"_NullFlags", '0', 1}, {"NAZOV", 'C', 5}}, {{{"1", "\x01", "x"}}}), nullptr,
                  QStringLiteral("CPA"));
    EXPECT_EQ(t.Cols(), 2);
    EXPECT_EQ(riadok(t, 0), QStringList({"CPA", "NAZOV"}));
    EXPECT_EQ(riadok(t, 1), QStringList({"1", "x"}));
}

TEST(DbfTabulka, DamagedTableIsInvalidFormatNeverAReadPastTheEnd) {
    const QByteArray dobra = dbf({{"CPA", 'N', 10}, {"NAZOV", 'C', 20}}, {{{"1", "a"}}, {{"2", "b"}}, {{"3", "c"}}});
    ASSERT_EQ(chyba(dobra, nullptr, QStringLiteral("CPA")), 0);
    // Copies the good table and overwrites its bytes from offset od.
    auto zmen = [&](int od, QByteArray bajty) {
        QByteArray b = dobra;
        b.replace(od, bajty.size(), bajty);
        return b;
    };
    struct Pripad {
        const char* nazov;
        QByteArray data;
    };
    // These are 3000 bytes of a fixed pattern, the same on every run.
    QByteArray nahodne(3000, '\0');
    for (int i = 0; i < nahodne.size(); ++i) nahodne[i] = static_cast<char>((i * 7919 + 13) % 251);
    // The offsets follow the DBF header: 4 holds the record count, 8 the header length and 10 the
    // record length. A header length of 0x21, 33 bytes, leaves room for the 32-byte header and its
    // terminator only. 32 + 11 is the type byte of the first field.
    const std::vector<Pripad> pripady = {
        {"empty", QByteArray()},
        {"shorter than a header", dobra.left(31)},
        {"cut inside the field list", dobra.left(70)},
        {"cut inside the last record", dobra.left(dobra.size() - 3)},
        {"more records than the file holds", zmen(4, QByteArray("\x04\x00\x00\x00", 4))},
        {"header longer than the file", zmen(8, QByteArray("\xFF\xFF", 2))},
        {"header without a field", zmen(8, QByteArray("\x21\x00", 2))},
        {"record length 0", zmen(10, QByteArray("\x00\x00", 2))},
        {"fields longer than the record", zmen(10, QByteArray("\x0B\x00", 2))},
        {"a record count past int", zmen(4, QByteArray("\xFF\xFF\xFF\x7F", 4))},
        {"an integer field of 3 bytes", zmen(32 + 11, QByteArray("I", 1))},
        {"random bytes", nahodne},
    };
    // Every damaged form must end in the format error, not in a read beyond the buffer.
    for (const Pripad& p : pripady) EXPECT_EQ(chyba(p.data, nullptr), kChybaFormatDbf) << p.nazov;

    // The end-of-file mark is no part of a record: a file without it reads whole.
    EXPECT_EQ(citaj_dbf(dobra.left(dobra.size() - 1), nullptr, {}).Rows(), 4);
}

TEST(DbfTabulka, MissingOrDamagedMemoFileIs3166) {
    FptZapisovac zapisovac;
    const uint32_t blok = zapisovac.pridaj(QByteArray(100, 'x'));
    // One 100-byte memo. The cases damage its block or bytes 6 and 7, the big-endian block size of
    // the FPT header.
    const QByteArray fpt = zapisovac.data();
    // A table of a numeric and a memo field. A width of 4 is used for binary block pointers.
    auto tabulka = [](const QByteArray& pole, int sirka = 10) {
        return dbf({{"CLV", 'N', 5}, {"TEXT", 'M', sirka}}, {{{"1", pole}}});
    };
    const QByteArray dobra = tabulka(FptZapisovac::pole(blok));
    ASSERT_EQ(citaj_dbf(dobra, &fpt, {}).TextMatrix(1, 1), QString(100, u'x'));

    auto s_velkostou_bloku = [&](int v) {
        QByteArray b = fpt;
        b[6] = static_cast<char>(v >> 8);
        b[7] = static_cast<char>(v & 0xFF);
        return b;
    };
    // One byte short of the memo: the 512-byte header, an 8-byte block header and 99 of its 100
    // bytes.
    const QByteArray orezana = fpt.left(512 + 8 + 99);
    // One byte shorter than the 512-byte file header.
    const QByteArray kratka = fpt.left(511);
    const QByteArray nula = s_velkostou_bloku(0);
    const QByteArray velky_blok = s_velkostou_bloku(0xFFFF);
    struct Pripad {
        const char* nazov;
        QByteArray tabulka;
        const QByteArray* fpt;
    };
    const std::vector<Pripad> pripady = {
        {"no memo file", dobra, nullptr},
        {"memo cut short", dobra, &orezana},
        {"header cut short", dobra, &kratka},
        {"block size 0", dobra, &nula},
        {"block beyond the file", dobra, &velky_blok},
        {"block number past the file", tabulka(FptZapisovac::pole(4000000000u)), &fpt},
        {"block inside the header", tabulka(FptZapisovac::pole(1)), &fpt},
        {"binary block number past the file", tabulka(bin_int(-1), 4), &fpt},
    };
    // Each case throws the memo error, not the table format error.
    for (const Pripad& p : pripady) EXPECT_EQ(chyba(p.tabulka, p.fpt), FptSubor::kChybaFpt) << p.nazov;

    // A blank memo field is an empty memo, also with no memo file needed at all
    // beyond its header; a memo pointer that is no number is a damaged table.
    EXPECT_EQ(citaj_dbf(tabulka(""), &fpt, {}).TextMatrix(1, 1), QString());
    EXPECT_EQ(chyba(tabulka("12x"), &fpt), kChybaFormatDbf);
    // Binary block numbers (Visual FoxPro) read as well.
    EXPECT_EQ(citaj_dbf(tabulka(bin_int(static_cast<int32_t>(blok)), 4), &fpt, {}).TextMatrix(1, 1), QString(100, u'x'));
}
