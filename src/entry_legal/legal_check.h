#pragma once
// The check of the legal state and its parts without a window: the list of
// the compiled parcels (the new KN parcels receiving legal parts, or in type
// 7 the parcels marked as subject of the legal arrangement), the legal parts
// of the chosen parcel, and the errors found, all as grids the check window
// shows. The check changes nothing in the statement but the chosen parcel.

#include "document/statement.h"

#include <QString>
#include <cstdint>

class Grid;
class MessageService;

inline constexpr int64_t kCervenaKontrolyPs = 0x0000FF;  // &HBBGGRR
inline constexpr int64_t kZltaKontrolyPs = 0x00FFFF;
inline constexpr int64_t kCiernaKontrolyPs = 0x000000;

// The three lists of the check window.
struct ZoznamyKontrolyPs {
    Grid& zostava;  // compiled parcels: parcel, area, parts total, difference
    Grid& diely;    // legal parts of the chosen parcel
    Grid& chyby;    // one message a row under the heading
};

// The totals of type 7 the lists end with.
struct SuctyKontrolyPs {
    int64_t sucet_vymer_dielov = 0;   // all parts of the table
    int64_t sucet_vymer_parciel = 0;  // all KN rows marked as subject of the arrangement
};

// Runs the whole check. `text22` and `text23` are the former and the new
// legal-state totals as the legal-state window shows them ("-" for a former
// total that cannot be summed). `vybrana` is the chosen compiled parcel: the
// first listed one (types 3, 4, 6), empty in type 7, else kept. Without parts
// only the message is shown and false returned. A run-time error ends the
// check with its message; the lists keep what was written.
bool kontrola_ps(const Statement& v, const QString& text22, const QString& text23, QString& vybrana,
                 ZoznamyKontrolyPs zoznamy, MessageService& spravy, SuctyKontrolyPs* sucty = nullptr);

// Refills the parts list with the legal parts going to `vybrana` (type 7:
// `vybrana` is emptied, all legal parts without a target are listed, and a
// red "Spolu:" row with the total of every part ends the list). Returns that
// total (0 outside type 7). Raises the overflow error past 64 bits.
int64_t vypln_diely_kontroly_ps(const Statement& v, QString& vybrana, Grid& diely);

// A click on row `riadok` of the compiled-parcel list: the parcel becomes the
// chosen one (type 7: none), its cells in column 0 are red and bold, the
// others black, and the parts list is refilled. A run-time error is reported
// as the check reports it.
void vyber_zostavenej_parcely(const Statement& v, int riadok, QString& vybrana, Grid& zostava, Grid& diely,
                              MessageService& spravy);
