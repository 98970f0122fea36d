#pragma once
// Program-wide state that start-up sets and the main window keeps: the
// system folder, the screen size, the verifier chosen in the GP table, the
// GP author's text logo, the form flag of the compiled statement, the
// statement file named on the command line, the permitted area deviation,
// and what the print preview is asked to show with the sources of its pages.

#include "program/print_inputs.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The text logo of the GP author: element [r][k] is attribute k (1 font,
// 2 size, 3 bold, 4 italic, 5 underline, 6 strike-out, 7 colour, 8 text) of
// row r (1 to 6; the table has room for rows 0 to 9 and attributes 0 to 8).
using LogoRiadky = std::array<std::array<QString, 9>, 10>;

struct StavProgramu {
    // The system folder with one trailing separator.
    QString adresar_systemu;
    // Screen size in pixels.
    int16_t obrazovka_sirka = 0;
    int16_t obrazovka_vyska = 0;
    // The authorised verifier chosen in the GP table (1 to 9), 0 for none.
    int16_t gp_overovatel_cislo = 0;
    LogoRiadky logo_riadky{};
    // Form of the compiled statement: -1 form E, 0 form C.
    int16_t vykaz_tlacivo_e = 0;
    // The statement file named on the command line (as given, quotes removed),
    // empty when there is none, and whether it has been dealt with (opened, or
    // its failure reported once).
    QString prikazovy_riadok;
    bool prikazovy_riadok_vybaveny = false;
    // The area deviation in whole square metres last permitted by the
    // calculation protocol or the geodetic calculator (32 bits: a large area
    // at a small scale passes 16 bits).
    int32_t vp_povolena_odchylka = 0;
    // What the protocol editing window hands to the protocol table: print the
    // ZPMZ number and the list of map sheets (1 or 0; the settings "VP" /
    // "TlacZPMZ" and "VP" / "TlacML"), and the sums of the averages,
    // corrections and reductions of the KN lines as "Zostavenie VP" found them.
    int16_t vp_tlac_zpmz = 1;
    int16_t vp_tlac_ml = 1;
    double vp_celkom_priemerov = 0;
    double vp_celkom_oprav = 0;
    double vp_celkom_zraziek = 0;
    // The kind of legal state last shown or chosen in the legal-state window
    // (0 before its first use); the next opening starts from it.
    int16_t ps_typ_aktualny = 0;
    // The new KN parcel last chosen in the list of compiled parcels of a
    // check window; it keeps its value after the window closes.
    QString kn_vybrana_parcela;
    // What the print preview draws: the print-kind code ("ZQ1", "ZQ2",
    // "ZQPD", "GP", "ZPMZ", "tlacivo", "Parc_C", "Parc_E") and, for
    // "tlacivo", the blank form 1 to 8.
    QString nahlad_typ;
    int16_t tlacivo_typ = 0;
    // The windows that hold the pages' inputs register here while loaded.
    ZdrojeTlace zdroje_tlace;
    // The building the XML build asks about in the found-building dialog
    // (new parcel, use code, building code), set before the dialog opens,
    // and the answers it hands back (former parcel, súpisné číslo, building
    // code, description).
    QString stavba_parcela_ns, stavba_kod_vyuzitia, stavba_kod_stavby;
    QString stavba_ds_cpa, stavba_pec, stavba_drs, stavba_popis;
    // The dialog's sorted list of former parcels, made once per build at its
    // first building (none before it).
    std::optional<QStringList> stavba_parcely_ds;
};
