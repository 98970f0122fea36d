#include "iskn/iskn_data.h"

#include "platform/runtime.h"

IsknTabulka& IsknData::tabulka(int cislo) {
    IsknTabulka* const tabulky[] = {&HFG1, &HFG2, &HFG3, &HFG4, &HFG5, &HFG6, &HFG7, &HFG8};
    if (cislo < 1 || cislo > 8) throw rt::RuntimeError(rt::kChybaIndex);
    return *tabulky[cislo - 1];
}

void IsknData::skopiruj_povodne_ku() {
    povodne_ku_poradie.clear();
    povodne_ku_nazvy.clear();
    const int riadkov = HFG6.Rows();
    // A table of fewer than three columns has no name column: its cells read empty.
    auto bunka = [&](int r, int c) { return c < HFG6.Cols() ? HFG6.TextMatrix(r, c) : QString(); };
    for (int r = 0; r < riadkov; ++r) {
        povodne_ku_poradie << bunka(r, 0);
        povodne_ku_nazvy << bunka(r, 2);
    }
    povodne_ku_pocet = riadkov;
}
