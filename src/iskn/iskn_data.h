#pragma once
// The ISKN data of the viewer window: the eight hidden tables of one
// territory, their loaded flags, where they came from, the territories of
// origin and the subculture list. The viewer window owns one; the DBF load and
// the FPU reader fill it, the views read it.

#include "iskn/iskn_tabulka.h"

#include <QString>
#include <QStringList>

enum class IsknZdroj { Ziadny, Dbf, Fpu };

struct IsknData {
    IsknTabulka HFG1;  // parcels of register C (Pa)
    IsknTabulka HFG2;  // parcels of register E (Ep)
    IsknTabulka HFG3;  // users (Uz)
    IsknTabulka HFG4;  // owners (Vl)
    IsknTabulka HFG5;  // buildings (Cs)
    IsknTabulka HFG6;  // cadastral territories of origin (Pk)
    IsknTabulka HFG7;  // legal relations (Pv)
    IsknTabulka HFG8;  // flats and non-residential premises (Bp)
    // HFG1 to HFG8 by number; error 9 outside 1 to 8.
    IsknTabulka& tabulka(int cislo);

    // True when the table was read by the last load that reached it.
    bool nacitane_pa = false;
    bool nacitane_ep = false;
    bool nacitane_cs = false;
    bool nacitane_bp = false;
    bool nacitane_vl = false;
    bool nacitane_uz = false;
    bool nacitane_pk = false;
    bool nacitane_pv = false;

    // Where HFG2's rows came from: only a DBF table of register E gives in
    // its column 1 the order number of a territory of origin (an FPU file
    // has the LV number there).
    IsknZdroj zdroj_ep = IsknZdroj::Ziadny;

    // Territories of origin: element 0 holds the field names of HFG6's row 0,
    // the territories follow from element 1 (order number from column 0, name
    // from column 2). Filled only by skopiruj_povodne_ku, after a DBF load
    // read the Pk table; an FPU load leaves them as they were.
    QStringList povodne_ku_poradie;
    QStringList povodne_ku_nazvy;
    int povodne_ku_pocet = 0;
    // Takes the territories of origin from HFG6, one element per row (row 0
    // included); an empty HFG6 empties them.
    void skopiruj_povodne_ku();

    // Lines of the subculture list, read by the window's activation.
    QStringList podkultury;

    // Set while a DBF load runs; a second load is refused meanwhile.
    bool nacitava_sa = false;
};
