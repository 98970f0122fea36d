#pragma once
// The shipped code lists and register of cadastral territories, built from
// their public sources: tab-separated UTF-8 tables (first line the column
// names) of the land types, the land-use codes and the building-type codes
// valid from 1.12.2009, and of the cadastral territories with their
// municipality, district and region. The tool `ciselniky` writes the files
// into data/; a test builds them again and compares them with the shipped
// ones, byte for byte.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Source tables, looked for in the folder given to zoznamy_zo_zdrojov.
inline const QString kZdrojDruhyPozemkov = QStringLiteral("druh_pozemku_2009.tsv");
inline const QString kZdrojVyuzitie = QStringLiteral("sposob_vyuzivania_2009.tsv");
inline const QString kZdrojStavby = QStringLiteral("druh_stavby_2009.tsv");
inline const QString kZdrojRegister = QStringLiteral("katastralne_uzemia.tsv");

// Longest short text of a land-use code: it is also the subculture text of
// the ISKN viewer, which shows 30 characters. Building codes take the short
// text of a code line, 40 characters.
inline constexpr int kDlzkaTextuVyuzitia = 30;
inline constexpr int kDlzkaTextuStavby = 40;

struct ZoznamyZoZdrojov {
    // Each file of the program folder with its lines, in the order written:
    // KDP.zqv, Kody_DP.zqv, Kody_stavby.zqv, Kody_ISKN_1.zqv,
    // Kody_ISKN_4.zqv, Kody_iskn_2.zqv, setup.zqv (scrambled).
    std::vector<std::pair<QString, QStringList>> subory;
    // Why the sources were refused (file, line and fault); no files then.
    QString chyba;
};

// Reads the four source tables of folder `zdroje` and builds the files:
//  - KDP.zqv: the default land-book conversion lines, each of whose KN codes
//    must be one of the source's ten land types (which must be the program's
//    ten);
//  - Kody_DP.zqv and Kody_stavby.zqv: code lines of every code with its short
//    text (column short_text);
//  - Kody_ISKN_1.zqv: full-text lines of the land-use codes, the code
//    right-aligned in its five columns; Kody_ISKN_4.zqv: those of the
//    building codes, left-aligned;
//  - Kody_iskn_2.zqv: the land-use codes as full-text lines with the short
//    text (the ISKN viewer's subculture list);
//  - setup.zqv: one scrambled line per territory in the order of column
//    `record`, "number*name**municipality*district code*district name**",
//    drawn from a random source of fixed seed, so the file is the same at
//    every run.
// A source is refused when a file or column is missing, a row has another
// number of columns than the header, a code is not a whole number from 1 or
// stands twice, a short text is empty or too long, a text holds a character
// code page 1250 lacks, a field of the register holds "*", the records do
// not stand region by region (1 to 8, the region digit of the district code)
// or there are more than the register holds.
ZoznamyZoZdrojov zoznamy_zo_zdrojov(const QString& zdroje);
