#pragma once
// Loading the ISKN tables of one cadastral territory from a folder of DBF
// tables into the viewer's data, and the two small routines of the load
// screen: the date of a file and the choice of the tables' folder.

#include "iskn/iskn_data.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class DialogService;
class MessageService;

// The eight tables in the order of the load.
enum class IsknDbf { Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv };
inline constexpr int kPocetIsknDbf = 8;

// What the load and the views know of each table: its file's prefix, the
// field the load orders it by, its hidden table (HFG1 to HFG8) and its
// loaded flag.
struct PopisDbf {
    IsknDbf id;
    const char* predpona;
    const char* kluc;
    int hfg;
    bool IsknData::*nacitane;
};
const PopisDbf& popis_dbf(IsknDbf t);

// The views take a table's fields by position. The positions (0 the first
// field) that the views read of table `t` and a table of `poli` fields lacks;
// empty when it has them all.
std::vector<int> chybajuce_polia(IsknDbf t, int poli);
// The load's message for a table that lacks fields the views read: the
// table's file name and each missing field by its number (from 1) and what
// it holds.
QString sprava_chybajucich_poli(IsknDbf t, const QString& subor, const std::vector<int>& polia);

// Whether the views may read table `t`: its flag is set and its hidden table
// has every field they read (a table filled otherwise than by a load counts
// as not loaded when it lacks one).
bool je_nacitana(const IsknData& data, IsknDbf t);

// What the load did with one table.
enum class StavTabulky {
    Nedosiahnuta,  // the load ended before it (or never started)
    Nacitana,      // read whole and put into its hidden table
    Chyba,         // no file of its name in the folder
    Zlyhala,       // the load ended on it with a message
    Nedodava,      // the FPU file carries no such table (flats, users)
};

struct VysledokTabulky {
    StavTabulky stav = StavTabulky::Nedosiahnuta;
    // The load screen's texts, set for a table read or missing: the count of
    // records (empty when missing), "Načítané za 0.123 sekundy" and
    // "Dátum poslednej zmeny :  " with the file's date.
    QString pocet;
    QString cas;
    QString datum;
};

struct VysledokNacitania {
    std::array<VysledokTabulky, kPocetIsknDbf> tabulky;
    // True when the load ran to its end: the window then takes its final
    // steps (buildings button, page starts, territory captions, owners grid).
    bool zaverecne_kroky = false;
    const VysledokTabulky& operator[](IsknDbf t) const { return tabulky[static_cast<size_t>(t)]; }
};

struct IsknUdalostiNacitania {
    // After each table read or missing, in load order: the window shows the
    // table's texts and mark and repaints them (and after the buildings and
    // the flats read selects its buildings option).
    std::function<void(IsknDbf, const VysledokTabulky&)> po_tabulke;
    // At the four pauses of the load (after Ep, Bp, Uz and Pk): the window
    // lets pending events run, user input excepted.
    std::function<void()> pauza;
};

// Loads the tables Pa, Ep, Cs, Bp, Vl, Uz, Pk and Pv of the territory
// `cislo_ku` (digits only) from `priecinok`; a file is found by its name in
// any letter case, in that folder only. A table read replaces its hidden
// table and sets its flag; a missing one keeps its hidden table and clears
// its flag. After Pk is read the territories of origin are copied from it.
// A table that cannot be read ends the load with a message: error 3166
// (memo file) clears that table's flag, any other error keeps it; later
// tables are not reached. A table that lacks a field the views read ends the
// load the same way (information, "Správa", naming the table and the
// fields), keeps its hidden table and clears its flag. A territory number that is empty or not digits is
// refused with "Vyberte katastrálne územie !!", and a load started while one
// runs is refused silently; nothing changes then.
VysledokNacitania Nacitaj_dbf(const QString& priecinok, const QString& cislo_ku, IsknData& data,
                              MessageService& spravy, const IsknUdalostiNacitania& udalosti = {});

// The file's date and time of last change as "d.M.yyyy H:mm:ss", or
// " neznámy " when it cannot be read.
QString datum_suboru(const QString& cesta);

// The folder dialog of the load screen: the chosen folder without surrounding
// blanks, or "" after "Nebol vybraný žiadny adresár" when nothing was chosen.
QString vyber_adresara(DialogService& dialogy, MessageService& spravy, const QString& titulok);
