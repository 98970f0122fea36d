/*
 * Holds the statement's reset, its default page starts, the split of its file path and the page
 * layout of forms C and E. The page functions all rest on dlzka_behu, the run of ascending starts
 * from entry 1 of the form's table. Pages inside the run take their start from the table, and
 * pages past it are spaced by the default page length.
 */
#include "document/statement.h"

#include <QFileInfo>

#include <algorithm>

Statement::Statement() = default;

void Statement::vymaz_vykaz() {
    kn.vymaz();
    pozn_zoznam.vymaz();
    ps.vymaz();
    diely.vymaz();
    for (QString& p : gp_tabulka) p.clear();
    zpmz_riadky.clear();
    stavba_rusene.vymaz();
    stavba_najdene.vymaz();
    ps_pocet_nacitanych = 0;
    pozn_posledna = 0;
    pozn_riadky_c = 0;
    pozn_riadky_e = 0;
}

void Statement::nastav_predvolene_strany() {
    strana_zac_c[0] = 0;
    strana_zac_e[0] = 0;
    strana_zac_c[1] = 4;
    for (int i = 2; i <= kPocetStranC; ++i)
        strana_zac_c[i] = static_cast<int16_t>(strana_zac_c[i - 1] + kRiadkovStranyC);
    strana_zac_e[1] = 4;
    for (int i = 2; i <= kPocetStranE; ++i)
        strana_zac_e[i] = static_cast<int16_t>(strana_zac_e[i - 1] + kRiadkovStranyE);
}

// For "C:/a/b.zq" the name is "b.zq" and the folder is "C:/a/", the path with the name cut off its
// end.
void Statement::nastav_subor(const QString& cesta) {
    vykaz_cesta = cesta;
    vykaz_subor = QFileInfo(cesta).fileName();
    vykaz_adresar = cesta.left(cesta.size() - vykaz_subor.size());
}

namespace {

const int16_t* tabulka_stran(const Statement& v, bool tlacivo_e) {
    return tlacivo_e ? v.strana_zac_e.data() : v.strana_zac_c.data();
}

// Starts of the table that define pages: from start 1 while they ascend.
int dlzka_behu(const Statement& v, bool tlacivo_e) {
    const int16_t* t = tabulka_stran(v, tlacivo_e);
    const int n = pocet_zaciatkov(tlacivo_e);
    // The loop stops at the first start not above the one before, or at the last entry. It reads
    // t[k + 1] only while k < n, so it never passes the array. With the defaults every start
    // ascends, so k is 600 on form C.
    int k = 1;
    while (k < n && t[k + 1] > t[k]) ++k;
    return k;
}

int riadkov_strany(bool tlacivo_e) { return tlacivo_e ? kRiadkovStranyE : kRiadkovStranyC; }

}  // namespace

int pocet_zaciatkov(bool tlacivo_e) { return tlacivo_e ? kPocetStranE : kPocetStranC; }

int zaciatok_strany(const Statement& v, bool tlacivo_e, int p) {
    if (p < 1) return 0;
    const int16_t* t = tabulka_stran(v, tlacivo_e);
    const int k = dlzka_behu(v, tlacivo_e);
    if (p <= k) return t[p];
    // On default form C, page 601 starts at 29954 + 50 = 30004.
    return t[k] + (p - k) * riadkov_strany(tlacivo_e);
}

int strana_riadku(const Statement& v, bool tlacivo_e, int riadok) {
    const int16_t* t = tabulka_stran(v, tlacivo_e);
    const int k = dlzka_behu(v, tlacivo_e);
    // On default form C, row 30000 gives 600 + (30000 - 29954) / 50 = 600.
    if (riadok >= t[k]) return k + (riadok - t[k]) / riadkov_strany(tlacivo_e);
    // Within the run, which ascends: the page is the number of its starts at
    // or above the row.
    const int16_t* koniec = std::upper_bound(t + 1, t + 1 + k, riadok, [](int r, int16_t s) { return r < s; });
    return std::max(1, static_cast<int>(koniec - (t + 1)));
}

bool zaciatok_v_tabulke(const Statement& v, bool tlacivo_e, int p) {
    return p >= 1 && p <= dlzka_behu(v, tlacivo_e);
}

int zaciatkov_v_tabulke(const Statement& v, bool tlacivo_e) { return dlzka_behu(v, tlacivo_e); }
