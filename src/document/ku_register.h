#pragma once
// Register of cadastral territories, read at start from the scrambled
// setup.zqv of the program folder (one territory a line, every line
// scrambled). A territory is addressed by its record number, the line number
// in the file. A record's fields are separated by "*":
//   0 territory number, 1 territory name, 2 (not read), 3 municipality,
//   4 district code (its first character is the region number 1 to 8),
//   5 district name, 6 working number, 7 abbreviation.
// The records stand region by region, region 1 first; the block of record
// numbers of each region is taken from the records themselves.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct AppContext;

inline const QString kSuborRegistraKu = QStringLiteral("setup.zqv");
// Records the register holds at most.
inline constexpr int kKapacitaRegistraKu = 3600;
// Fields every record has.
inline constexpr int kPocetPoliKu = 8;

// A block of record numbers, both ends included; {0, 0} holds none.
struct KuRozsah {
    int od = 0;
    int po = 0;
    bool operator==(const KuRozsah&) const = default;
};

struct KuRegister {
    KuRegister();

    // Record n (descrambled, fields joined by "*") at index n, 1 to ku_pocet;
    // index 0 and the indices above ku_pocet are empty.
    std::vector<QString> ku_register;
    int ku_pocet = 0;
    // Region names at 1 to 8 (0 unused).
    std::array<QString, 9> ku_kraje;
    // Working number (field 6) of the record last named by vrat_nazov_ku.
    QString ku_pracovne_cislo;

    // Fields of record n; an empty list outside 1 to ku_pocet.
    QStringList zaznam(int n) const;
    // Field i of record n; empty when the record has no such field.
    QString pole(int n, int i) const;
    // First and last record of region `kraj` (1 to 8); {0, 0} when the
    // register holds none of it.
    KuRozsah blok_kraja(int kraj) const;
    // The records the territory searches scan for the setting
    // "Katastralne uzemie"/"Vypis": 1 all records, 2 to 9 the regions 1 to 8,
    // anything else none.
    KuRozsah rozsah_vypisu(int vypis) const;
};

// Start-up: reads setup.zqv into ctx.ku. A missing file is reported and
// leaves the register empty. A record of fewer than eight fields (or a line
// that does not descramble) is kept at its number and reported once. A
// 3601st line ends the loading with error 9 (the first 3600 records stay).
void nacitaj_register_ku(AppContext& ctx);

// Sets ctx.nastavenia.ku_rozsah_od/do from nast_ku_vypis.
void nastav_rozsah_ku(AppContext& ctx);

// Name (field 1) of the territory whose record number is the numeric value of
// `cislo` ("12abc" is 12, halves round to even); keeps the record's working
// number in ctx.ku.ku_pracovne_cislo. A number outside 0 to 3600 or a record
// without a name field raises error 9.
QString vrat_nazov_ku(AppContext& ctx, const QString& cislo);

// A territory found by the start of its name: its name and record number.
struct NajdeneKu {
    QString nazov;
    int zaznam = 0;
    bool operator==(const NajdeneKu&) const = default;
};

// The territories of records rozsah.od to rozsah.po whose names begin with
// `zaciatok`, upper and lower case alike; with `bez_diakritiky` an accented
// letter and its plain letter count as the same (odstran_diakritiku). The
// text is taken as given (the caller trims it); an empty text finds every
// named record. A record without a name (empty, or beyond the loaded
// records) is skipped. Sorted by name without regard to case, in the order
// of the code page; equal names keep their record order. `pokrok` is told
// the record number at every 30th record scanned.
std::vector<NajdeneKu> hladaj_ku_podla_zaciatku(const KuRegister& reg, const QString& zaciatok, KuRozsah rozsah,
                                                bool bez_diakritiky,
                                                const std::function<void(int)>& pokrok = {});

// What a window fills in from one territory of the register.
struct UdajeKu {
    QString cislo;       // field 0, territory number
    QString nazov;       // field 1
    QString obec;        // field 3, municipality
    QString kod_okresu;  // field 4
    QString okres;       // field 5, district name
    QString skratka;     // field 7, abbreviation
    QString kraj;        // region name by the first character of field 4; empty unless it is 1 to 8
};
// The fields of record `zaznam`; a field the record lacks is empty.
UdajeKu udaje_ku(const KuRegister& reg, int zaznam);
