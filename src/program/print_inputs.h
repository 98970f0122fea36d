#pragma once
// What the printed pages read of other windows: the compiled statement's grid
// with the rows that mark its parts and its page counts, the calculation
// protocol's layout grid and two check boxes. The windows that hold them
// register a source while they are loaded; the preview gathers the sources
// into one read-only PodkladyTlace each time it is shown. A window that is
// not open gives an empty grid and 0.

#include "platform/grid.h"

#include <QString>
#include <cstdint>
#include <functional>

// The compiled statement as the statement pages read it (rows may pass the
// 16-bit range).
struct ZostavaNaTlac {
    // The compiled grid (not owned); null when the statement window is not open.
    const Grid* mriezka = nullptr;
    // Printed pages of the statement as last counted, and the copy the
    // preview pages through.
    int strana_pocet = 0;
    int strana_pocet_tlac = 0;
    // The last row of the grid; no page goes beyond it.
    int zostava_posledny_riadok = 0;
    // The dashed line that closes the records.
    int zostava_riadok_ciary = 0;
    // The "Legenda: " row and the legend's number of rows (0: no legend).
    int vykaz_legenda_riadok = 0;
    int vykaz_legenda_pocet = 0;
    // The legal-state block: its base row, the row after its last record less
    // 3 and its totals row less 3.
    int ps_blok_zaciatok = 0;
    int ps_blok_koniec = 0;
    int ps_blok_sucet = 0;
};

// The sources the open windows register.
struct ZdrojeTlace {
    // The statement window: its compiled statement and its check box "print
    // the GP table with the statement" (1 ticked).
    std::function<ZostavaNaTlac()> zostava;
    std::function<int16_t()> tabulka_gp_s_vykazom;
    // The calculation-protocol window: its layout grid.
    std::function<const Grid*()> protokol;
    // The GP table window: its check box that strikes out the official
    // verification (1 ticked).
    std::function<int16_t()> preskrtnut_overenie;
};

// The inputs of one showing of the preview, read-only for the renderers.
class PodkladyTlace {
public:
    PodkladyTlace();
    PodkladyTlace(const PodkladyTlace&) = delete;
    PodkladyTlace& operator=(const PodkladyTlace&) = delete;

    // Takes what the registered sources give now; a missing source gives an
    // empty grid or 0.
    void zober(const ZdrojeTlace& zdroje);

    ZostavaNaTlac zostava;
    const Grid* protokol = nullptr;
    int16_t tabulka_gp_s_vykazom = 0;
    int16_t preskrtnut_overenie = 0;

    // The grids, empty (no rows) when their window is not open.
    const Grid& mriezka_zostavy() const { return zostava.mriezka ? *zostava.mriezka : prazdna_; }
    const Grid& mriezka_protokolu() const { return protokol ? *protokol : prazdna_; }

private:
    Grid prazdna_;
};
