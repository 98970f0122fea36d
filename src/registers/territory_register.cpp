/*
 * Fills two grids from a KuRegister: a district's territory table and a search result. Records are
 * numbered 1 to ku_pocet. Field 4 is the district code, whose first digit gives the region, and
 * field 5 is the district name. The priprav_ functions set the columns and header row and must run
 * before the fill functions. Those reset the grid to its header row and then append one row per
 * record.
 */
#include "registers/territory_register.h"

#include "platform/runtime.h"

namespace rku {

namespace {

// The headers, kSirky and kPolia are indexed by table column in the same order.
const char* const kHlavicky[kStlpcovZoznamu] = {"Katastrálne územie", "Prac.číslo", "Skratka", "Číslo k.ú.",
                                                "Názov obce"};
constexpr int kSirky[kStlpcovZoznamu] = {2600, 950, 850, 1100, 2600};
// Register fields of the table's columns.
constexpr int kPolia[kStlpcovZoznamu] = {1, 6, 7, 0, 3};

}  // namespace

int kraj_zaznamu(const KuRegister& reg, int zaznam) {
    const QString kod = reg.pole(zaznam, 4);
    // isDigit also accepts non-ASCII digits, and the > '9' test rejects them, so only '0' to '9'
    // yield a region; '0' yields 0, the same as "no region".
    if (kod.isEmpty() || !kod[0].isDigit() || kod[0].unicode() > '9') return 0;
    return kod[0].unicode() - '0';
}

QStringList okresy_kraja(const KuRegister& reg, int kraj) {
    QStringList okresy;
    for (int n = 1; n <= reg.ku_pocet; ++n) {
        // With kraj 0 the list is always empty, so records with code '0' or no digit are never
        // listed as a region's districts.
        if (kraj_zaznamu(reg, n) != kraj || kraj == 0) continue;
        const QString okres = reg.pole(n, 5);
        // Duplicates are skipped and the first-met order is kept; contains() is linear, so the
        // loop grows with districts times records.
        if (!okresy.contains(okres)) okresy.append(okres);
    }
    return okresy;
}

void priprav_zoznam(Grid& g) {
    g.setCols(kStlpcovZoznamu);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < kStlpcovZoznamu; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(kHlavicky[c]));
        g.setColWidth(c, kSirky[c]);
        g.setColAlignment(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        g.setCellFontBold(0, c, c == 0);
    }
}

void zoznam_ku(Grid& g, const KuRegister& reg, const QString& okres) {
    g.setRedraw(false);
    // Drops the previous district's rows and keeps the header.
    g.setRows(1);
    for (int n = 1; n <= reg.ku_pocet; ++n) {
        if (reg.pole(n, 5) != okres) continue;
        const int r = g.Rows();
        g.setRows(r + 1);
        for (int c = 0; c < kStlpcovZoznamu; ++c) g.setTextMatrix(r, c, reg.pole(n, kPolia[c]));
    }
    // The sort is by name. Bold goes back to header 0, since an earlier header click may have
    // bolded another column.
    g.zorad_riadky({0}, Grid::Triedenie::Text);
    for (int c = 0; c < kStlpcovZoznamu; ++c) g.setCellFontBold(0, c, c == 0);
    g.setRedraw(true);
}

void zorad_podla_hlavicky(Grid& g, int stlpec) {
    if (stlpec < 0 || stlpec >= kStlpcovZoznamu) return;
    // Columns 1 (working number) and 3 (territory number) sort as numbers.
    const bool cisla = stlpec == 1 || stlpec == 3;
    g.zorad_riadky({stlpec}, cisla ? Grid::Triedenie::Ciselne : Grid::Triedenie::Text);
    for (int c = 0; c < kStlpcovZoznamu; ++c) g.setCellFontBold(0, c, c == stlpec);
}

void priprav_hladanie(Grid& g) {
    g.setCols(kStlpcovHladania);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, QStringLiteral("Katastrálne územie"));
    g.setTextMatrix(0, 1, QStringLiteral("Okres"));
    g.setColWidth(0, 3200);
    g.setColWidth(1, 3100);
    // Columns 2 and 3 are zero-width, so the record number and district code ride along with each
    // row unseen.
    g.setColWidth(2, 0);
    g.setColWidth(3, 0);
    g.setColAlignment(0, Qt::AlignCenter);
    g.setColAlignment(1, Qt::AlignCenter);
}

int hladaj(Grid& g, const KuRegister& reg, const QString& text, KuRozsah rozsah,
           const std::function<void(int)>& pokrok) {
    // Old results are cleared before the search runs, so they do not stay visible while `pokrok`
    // reports progress.
    g.setRows(1);
    const std::vector<NajdeneKu> najdene = hladaj_ku_podla_zaciatku(reg, text, rozsah, true, pokrok);
    g.setRedraw(false);
    // All rows are made at once: the header plus one per match.
    g.setRows(static_cast<int>(najdene.size()) + 1);
    int r = 1;
    for (const NajdeneKu& k : najdene) {
        g.setTextMatrix(r, 0, k.nazov);
        g.setTextMatrix(r, 1, reg.pole(k.zaznam, 5));
        g.setTextMatrix(r, 2, QString::number(k.zaznam));
        g.setTextMatrix(r, 3, reg.pole(k.zaznam, 4));
        ++r;
    }
    g.setRedraw(true);
    return static_cast<int>(najdene.size());
}

QString sprava_najdenych(int pocet) {
    // The double blank in the header's example ("Nájdených  12") comes from rt::Str's output for
    // the number.
    return QStringLiteral("Nájdených ") + rt::Str(pocet) + QStringLiteral(" záznamov.");
}

Poloha poloha_okresu(const KuRegister& reg, const QString& kod_okresu, const QString& okres) {
    Poloha p;
    if (kod_okresu.isEmpty() || !kod_okresu[0].isDigit() || kod_okresu[0].unicode() > '9') return p;
    const int kraj = kod_okresu[0].unicode() - '0';
    // Only digits 1 to 8 give a position. For example, code "305" gives kraj 2 (0-based); digit 9
    // or 0 leaves both fields at -1.
    if (kraj < 1 || kraj > 8) return p;
    p.kraj = kraj - 1;
    // indexOf gives -1 when the name is not among that region's districts.
    p.okres = static_cast<int>(okresy_kraja(reg, kraj).indexOf(okres));
    return p;
}

int riadok_nazvu(const Grid& g, const QString& nazov) {
    const QString hladany = rt::Trim(nazov);
    // The scan starts at row 1 to skip the header, which is why 0 can mean "not found".
    for (int r = 1; r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, 0)) == hladany) return r;
    return 0;
}

}  // namespace rku
