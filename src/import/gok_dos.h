#pragma once
// Import of a statement of areas kept by GOK for DOS as a set of dBase
// tables sharing one base name: the main table (the statement's kind and its
// KN state), "w" (two notes), "$" and "~" (owner lines) and "q" (legal state
// and parts, or former KN parcels and parts). Step 1 picks the main table,
// opens the tables of its kind and starts an empty statement of the matching
// type; step 2 fills the statement from the tables, translating GOK's land
// types and uses through konverzia.gok. The window Form10 only shows and asks.

#include "import/konverzia_gok.h"
#include "iskn/iskn_tabulka.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct AppContext;
class HlavneOkno;

// One table of the set: records from 1, fields by name in any letter case.
// Numbers arrive as plain decimal text ("0" for zero), characters without
// their trailing blanks and with "|" as "¦", as the statement keeps them.
class TabulkaGok {
public:
    // Run-time error of a field the table does not have.
    static constexpr int kChybaPole = 3265;

    explicit TabulkaGok(IsknTabulka t);
    // Reads the table's file (code page 852 when its header names none);
    // failures raise the reader's run-time errors.
    static TabulkaGok citaj(const QString& cesta);

    int pocet() const { return t_.Rows() - 1; }
    // The field `meno` of record `zaznam` (1 to pocet()).
    QString pole(int zaznam, const QString& meno) const;

private:
    IsknTabulka t_;
    std::vector<QString> mena_;  // the field names in lower case, by column
};

// Statement type of a GOK kind (1 → 3, 2 → 7, 3 → 2, 4 → 1), 0 for any other.
int typ_vykazu_gok(int druh);
// The GOK kind whose statement type this is, 0 for none.
int druh_gok_typu(int typ);

// A file named `meno` in the folder, found without regard to letter case;
// empty when the folder holds none.
QString najdi_subor(const QString& priecinok, const QString& meno);

// The tables of one selection, held as the window's data sources hold them.
struct SadaGok {
    int druh = 0;
    std::optional<TabulkaGok> hlavna;  // Data1
    std::optional<TabulkaGok> w;       // Data2
    std::optional<TabulkaGok> data3;   // table $, or ~ for kind 3
    std::optional<TabulkaGok> q;       // Data4
    std::optional<TabulkaGok> data5;   // table ~ for kinds 1 and 2
};

class ImportGokDos {
public:
    explicit ImportGokDos(AppContext& ctx);

    // The window's activation: reads konverzia.gok and disables step 2.
    // False when the file is missing (reported): the window goes back.
    bool aktivuj();
    // Step 1: the open dialog from the remembered folder, then the selection.
    void vyber_databazy();
    // The selection of a chosen main table.
    void vyber_sadu(const QString& cesta);
    // Step 2: the run of the selected kind.
    void konverzia_udajov();
    // "&Uložiť": the pair (text2, text1) appended and the file written anew;
    // text2 is trimmed in place. False (with its warning) when a value is missing.
    bool uloz_par(const QString& text1, QString& text2);

    const KonverziaGok& konverzia() const { return konverzia_; }
    // The ticked kind (0 none), whether step 2 is enabled, the remembered folder.
    int druh() const { return druh_; }
    bool krok2() const { return krok2_; }
    const QString& priecinok() const { return priecinok_; }
    const SadaGok& sada() const { return sada_; }
    // The value last reported as missing from the table (the window's Text1);
    // empty after a run that met none.
    const QString& chybajuca() const { return chybajuca_; }

    // Progress of a run: the maximum and the value.
    std::function<void(int maximum, int hodnota)> priebeh;
    // The main window, whose "V&stupné údaje" a selection enables.
    HlavneOkno* hlavne_okno = nullptr;

private:
    AppContext& ctx_;
    KonverziaGok konverzia_;
    SadaGok sada_;
    QString priecinok_;
    QString chybajuca_;
    int druh_ = 0;
    bool krok2_ = false;
};
