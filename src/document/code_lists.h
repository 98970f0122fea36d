#pragma once
// Code lists of the program folder and their copies in memory.
//
// Seven text files (code page 1250, CR LF, nothing scrambled), found in the
// program folder without regard to letter case:
//  - KDP.zqv, the land-type conversion table: lines of a land-book or
//    railway-book land type, "|" and a KN land-type code ("lúka|7"); held in
//    memory as kod_konverzia_dp (at most 100 entries, each line as read);
//  - the short lists of use codes and building codes, one pair in use at a
//    time (setting KodyDP/Kody): Kody_DP.zqv and Kody_stavby.zqv for the
//    codes valid from 1.12.2009, Kody_ISKN_9.zqv and Kody_ISKN_8.zqv for the
//    codes before; each line a code line (riadok_kodu);
//  - the full texts of use codes and building codes, Kody_ISKN_1.zqv and
//    Kody_ISKN_4.zqv; each line a full-text line (riadok_plneho_kodu).

#include "document/table.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppContext;

inline const QString kSuborKdp = QStringLiteral("KDP.zqv");
inline const QString kSuborKodyDp = QStringLiteral("Kody_DP.zqv");
inline const QString kSuborKodyStavby = QStringLiteral("Kody_stavby.zqv");
inline const QString kSuborKodyIskn9 = QStringLiteral("Kody_ISKN_9.zqv");
inline const QString kSuborKodyIskn8 = QStringLiteral("Kody_ISKN_8.zqv");
inline const QString kSuborKodyIskn1 = QStringLiteral("Kody_ISKN_1.zqv");
inline const QString kSuborKodyIskn4 = QStringLiteral("Kody_ISKN_4.zqv");
// The subculture list of the ISKN viewer (iskn/podkultury.h).
inline const QString kSuborPodkultur = QStringLiteral("Kody_iskn_2.zqv");

// Entries the conversion table holds at most.
inline constexpr int kKapacitaKonverzieDp = 100;
// Code columns of the full-text lists (the blank follows, the text after it).
inline constexpr int kStlpceKodyIskn1 = 5;
inline constexpr int kStlpceKodyIskn4 = 3;

// One of the ten KN land types.
struct DruhPozemku {
    int kod;
    const char* nazov;  // UTF-8
};
// The ten KN land types in the order of kod_nazvy_druhov_pozemkov 1 to 10.
extern const std::array<DruhPozemku, 10> kDruhyPozemkov;
// True for 2, 3, 4, 5, 6, 7, 10, 11, 13 and 14.
bool je_kod_druhu_pozemku(int kod);

struct KodoveZoznamy {
    KodoveZoznamy();

    // The land-type conversion table: entries 1 to kod_konverzia_dp.pocet().
    Tabulka<QString> kod_konverzia_dp{kKapacitaKonverzieDp};
    // False when KDP.zqv held more lines than the table: the table is then
    // only its beginning and must not replace the file.
    bool kod_konverzia_dp_cela = true;
    // Names of the ten KN land types at 1 to 10; entry 11 is empty (0 unused).
    std::array<QString, 12> kod_nazvy_druhov_pozemkov;
};

// The two short lists and the pair in use.
enum class KratkyZoznam { Vyuzitie, Stavby };
struct ZoznamKodov {
    QString subor;
    int sirka;  // code width of the line format
};
// File and code width of a short list; `od_2009` is the setting KodyDP/Kody.
ZoznamKodov kratky_zoznam(KratkyZoznam druh, bool od_2009);

// A code line: the code (trimmed), blanks up to `sirka` (none when the code is
// as long or longer), "* " and the trimmed text.
QString riadok_kodu(const QString& kod, int sirka, const QString& text);
// A full-text line: the code without blanks, blanks up to `stlpce` (before
// the code when `vpravo`, so the code stands right-aligned), one blank and the
// trimmed text.
QString riadok_plneho_kodu(const QString& kod, int stlpce, const QString& text, bool vpravo = false);
// Code (its columns, trimmed) and text (from the column after the blank,
// trimmed) of a full-text line.
struct PlnyKod {
    QString kod;
    QString text;
};
PlnyKod rozober_plny_riadok(const QString& riadok, int stlpce);

// All lines of a list file of the program folder (error 53 when missing).
QStringList citaj_zoznam(const AppContext& ctx, const QString& meno);

// Lines a window keeps of each code list it loads.
inline constexpr int kRiadkovZoznamuOkna = 90;
// Writes a list file of the program folder anew, every line in order; the
// old file stays when the write fails (the run time's error is raised).
void zapis_zoznam(const AppContext& ctx, const QString& meno, const QStringList& riadky);

// The fifteen lines KDP.zqv is created with.
QStringList predvolene_riadky_kdp();
// Start-up: reads KDP.zqv into kod_konverzia_dp (its first 100 lines, each
// as read; kod_konverzia_dp_cela tells whether that was all of it); a
// missing file is created with the default lines, which the table then holds.
void nacitaj_konverziu_dp(AppContext& ctx);
// Writes kod_konverzia_dp (entries 1 to the count) to KDP.zqv anew.
void uloz_konverziu_dp(const AppContext& ctx);
// Writes the given table (the land types window saves its grid this way).
void uloz_konverziu_dp(const AppContext& ctx, const Tabulka<QString>& t);
// Appends "name|code" (both trimmed) to KDP.zqv and to the table in memory.
// A full table refuses with error 9 before the file is touched.
void pripoj_konverziu_dp(AppContext& ctx, const QString& nazov, const QString& kod);

// The item the former use list offers for built-up land: it opens the
// house-number frame; and the beginning of the house-number form.
inline const QString kPolozkaSupisneCislo = QStringLiteral("s.č.");
inline const QString kZaciatokSupisnehoCisla = QStringLiteral("(s.č.");

// A list an entry window reads when it is loaded.
struct ZoznamOkna {
    QStringList riadky;     // the lines kept, in file order
    bool najdeny = false;   // the file was there
    bool orezany = false;   // the file held more lines than were kept
};
// Reads the list file `meno` of the program folder for an entry window:
// each line trimmed when `orezat`, else as read; at most `limit` lines are
// kept (0: no limit). A missing file is reported ("Súbor  '' path ''  nebol
// nájdený !!!", critical) and gives an empty list; a longer file keeps its
// first `limit` lines and is reported once ("... má viac ako N riadkov,
// načítaných bolo prvých N.", warning). Both messages are titled "Správa" and
// name the native path; the caller goes on with its next list either way.
// Errors of reading an existing file are raised.
ZoznamOkna nacitaj_zoznam_okna(const AppContext& ctx, const QString& meno, int limit, bool orezat);
// The two messages, for callers that report on their own.
QString sprava_zoznam_nenajdeny(const QString& cesta);
QString sprava_zoznam_orezany(const QString& cesta, int limit);

// Full texts of codes, as the entry windows show them for `hlkod` (the first
// five characters of a use field, the first three of a building field): the
// first line whose code (its first word: the lists hold trimmed lines, codes
// of one to five characters) has the same numeric value, or the message why
// there is none.
QString plny_text_vyuzitia(const QStringList& kod_plne_dp, const QString& hlkod);
QString plny_text_stavby(const QStringList& kod_plne_stavby, const QString& hlkod);

// The land-type clipboard's description: land type, then "  -  " and the use
// code and "  -  " and the building code as far as they are given (a building
// code brings the use code along even when empty).
QString popis_schranky(const QString& druh, const QString& vyuzitie, const QString& stavba);
// Text of a click on a clipboard image.
QString text_schranky(const QString& hlavicka, const QString& popis);

// The form of a typed house number: "(s.č." number trimmed ")".
QString supisne_cislo(const QString& cislo);
