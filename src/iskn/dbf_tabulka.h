#pragma once
// Reading of one dBase/FoxPro table into an ISKN table: row 0 the field
// names, then every record that is not deleted, as text, ordered by a key
// field. Cell texts:
// - characters: the text without surrounding blanks;
// - numbers (N, F): decimal digits without blanks, leading zeros or trailing
//   decimal zeros, "0" when blank;
// - dates: "d.M.yyyy", empty when blank; logicals: "True", "False" or empty;
// - binary fields of Visual FoxPro: integers (I), doubles (B), currency (Y,
//   four decimals at most) and date-times (T, "d.M.yyyy H:mm:ss", the date
//   alone at midnight);
// - memos (M, G, P, W): the memo's text from the .fpt file, line breaks kept.
// The column `_NullFlags` of Visual FoxPro is no column of the result.
// Texts are in the table's code page: 852 when the header's code-page mark
// (byte 29) is 0x64, otherwise 1250. Tables of other programs may be read
// with other choices (MoznostiDbf).

#include "iskn/iskn_tabulka.h"

#include <QByteArray>
#include <QString>

// Run-time error of a table that is no valid DBF file: a bad header, a file
// shorter than its header says, or no field of the key's name.
inline constexpr int kChybaFormatDbf = 321;

// Reads the table from its bytes. `fpt` holds the bytes of its memo file, or
// is null when there is none; a table with memo fields then raises 3166
// (FptSubor::kChybaFpt), as does a damaged memo file. Records are ordered by
// the value of the field named `kluc` (any case; numeric fields as numbers,
// the others by their bytes), records of equal keys in the table's order; an
// empty `kluc` keeps the table's order.
// How a table is read where the ISKN defaults do not fit.
struct MoznostiDbf {
    // A header without a code-page mark (byte 29 is 0) is read in code page
    // 852 (tables of DOS programs) instead of 1250; 0x64 and 0xC8 always
    // choose 852 and 1250.
    bool cp852_bez_znacky = false;
    // Character fields lose only their trailing blanks, not the leading ones.
    bool len_koncove_medzery = false;
};

IsknTabulka citaj_dbf(const QByteArray& dbf, const QByteArray* fpt, const QString& kluc,
                      const MoznostiDbf& moznosti = {});
// The same from the table's file, read record by record; a file that cannot
// be opened raises 70 (permission denied).
IsknTabulka citaj_dbf_subor(const QString& cesta, const QByteArray* fpt, const QString& kluc,
                            const MoznostiDbf& moznosti = {});

// The column of the field named `meno` in a table read by these readers
// (row 0 holds the field names), found without regard to letter case; -1
// when the table has no such field.
int stlpec_pola(const IsknTabulka& tabulka, const QString& meno);
