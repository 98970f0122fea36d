#pragma once
// Picking parcels on the register page of the ISKN viewer: marking rows, the
// sum of the marked areas, taking the marked rows into the ISKN selection
// (ctx.iskn_vyber) with its limit and duplicate check, and what a click on a
// parcel grid explains or opens: legal relations, land types with their use
// codes, building kinds, the evidence and ownership sheets.

#include "platform/grid.h"
#include "program/iskn_selection.h"

#include <QString>
#include <cstdint>

struct AppContext;
class MessageService;
class IsknPohlad;

// Fields of an entry of the selection, each in its column of IsknVyberRiadok.
enum IsknPoleVyberu {
    vyber_register = 1,  // "C", "E" or "S" (register C by house numbers)
    vyber_kmen,
    vyber_podlomenie,
    vyber_diel,
    vyber_vymera,
    vyber_lv,
    vyber_druh_pozemku,
    vyber_kod_vyuzitia,
};

// The text of a legal-relation code 1 to 9, "" for any other.
QString text_pravneho_vztahu(int64_t kod);
// "2  -  Orná pôda" and the like for the ten land types, "" for any other.
QString text_druhu_pozemku(int64_t kod);
// The whole-number value of a grid cell (0 when empty).
int64_t hodnota_bunky(const Grid& g, int r, int c);

// A page row is marked when its cells have the marking colour.
bool je_oznaceny(const Grid& g, int r, int c, int64_t farba);
// Marks the 16 cells of row r, or unmarks them (white) when cell (r, c) is marked.
void prepni_oznacenie(Grid& g, int r, int c, int64_t farba);
// The sum of the areas (column 3) of the marked page rows 1 to 22.
QString sucet_oznacenych(const Grid& g, int64_t farba);

// The entry of page row r of view `rezim`; with `lv_pri_vztahu_7` a parcel
// of legal relation 7 carries LV "0".
IsknVyberRiadok zaznam_vyberu(const Grid& g, int r, const QString& rezim, bool lv_pri_vztahu_7);
// "Parcela č. 123/4 diel č.1 sa už nachádza medzi vybranými parcelami." and
// its shapes without sub-number or part.
QString text_duplicity(const IsknVyberRiadok& z);

enum class Pridanie { Pridana, Plna, Duplicita };
// Appends the entry unless the selection holds 100 entries or one of the same
// register, stem, sub-number and part (each with its message).
Pridanie Vyber_parcelu(IsknVyber& vyber, const IsknVyberRiadok& z, MessageService& spravy);
// Appends every marked page row 1 to 22 in order; returns how many rows were
// marked ("Nebola označená parcela." when none).
int prevezmi_oznacene(const Grid& g, int64_t farba, const QString& rezim, bool lv_pri_vztahu_7, IsknVyber& vyber,
                      MessageService& spravy);

// What a click on a parcel grid asks of the window.
enum class KlikParcely { Nic, Oznac, EvidencnyList, ListVlastnictva };
// Element `index` of the page grids was clicked in cell (r, c) of view
// `rezim` ("" before a register view was opened): shows the explanation of a
// legal relation (column 12) or a land type (columns 4 and 5); column 7 in
// the views C and S asks for the evidence sheet (vybrany_el set), column 8
// for the ownership sheet (vybrany_lv set); what is left marks the row of the
// register page (element 1).
KlikParcely klik_parcely(AppContext& ctx, IsknPohlad& p, int index, int r, int c, const QString& rezim);

// Shows the text of a building kind from Kody_ISKN_4.zqv; code 0 shows nothing.
void vyhladaj_kod_stavby(AppContext& ctx, int64_t kod);
