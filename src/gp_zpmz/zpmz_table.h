#pragma once
// The ZPMZ descriptive table as its window's fields hold it: the texts of
// items 31 to 52, the assignment date of item 53 with its print switch, and
// the dates the two calendars show. The window copies its controls into this
// record and back; filling from the items, storing into them and taking
// the matching values over from the GP table work on the record alone.

#include "document/statement.h"

#include <QDate>
#include <QString>
#include <array>

namespace gp {

inline constexpr int kPrvaPolozkaZpmz = 31;   // the region, Text4
inline constexpr int kPoslednyTextZpmz = 52;  // the assigned PBPP numbers, Text19
// The first year the ZPMZ calendars pass through before a stored date.
inline constexpr int kRokKalendaraZpmz = 1990;

struct PoliaZpmz {
    std::array<QString, kPoslednyTextZpmz - kPrvaPolozkaZpmz + 1> texty;
    // The field of item `polozka` (31 to 52).
    QString& pole(int polozka) { return texty[static_cast<size_t>(polozka - kPrvaPolozkaZpmz)]; }
    const QString& pole(int polozka) const { return texty[static_cast<size_t>(polozka - kPrvaPolozkaZpmz)]; }

    bool tlac_datumu_pridelenia = false;  // Check1
    QDate datum_pridelenia;               // DTPicker1
    QDate kalendar_meral;                 // MonthView1
    QDate kalendar_overil;                // MonthView2
};

// What a fill asks of the window besides the texts: the surveyor's and the
// verifier's names of items 37 and 41 go to the top of their lists.
struct NacitanieZpmz {
    bool meral_do_zoznamu = false;
    bool overil_do_zoznamu = false;
};

// Fills the record from the items over what it held: items 42 to 44, 37 and
// 41 only when not blank, the calendars from items 36 and 40 only when not
// blank (step by step from 1 January 1990, each failing step left out), the
// assignment date only when item 53 reads as a date. Then the items the text
// pages print: empty items 55 and 56 become "0", an empty item 57 today's
// date, and items 59 and 60 are unpacked into the arrow and scale records.
NacitanieZpmz nacitaj_polia_zpmz(Statement& v, const QDate& dnes, PoliaZpmz& p);

// Items 31 to 52 from the texts, item 53 the assignment date ("d.M.yyyy")
// when it is printed and empty otherwise, item 54 a copy of item 19. The
// changed flag rises only when an item changes.
void uloz_polia_zpmz(Statement& v, const PoliaZpmz& p);

// The take-over from the GP table: territory, municipality, district and
// region, map sheets, boundary marking, GP and ZPMZ numbers and both dates
// with their calendars. The names of items 12 and 14 the window looks up in
// its lists itself.
void prevezmi_z_gp(const Statement& v, PoliaZpmz& p);

// The date of a text of item 53: "d.M.yyyy" as the table writes it, also
// "d. M. yyyy" and "dd.MM.yyyy"; an invalid date when the text is none.
QDate citaj_datum(const QString& text);

// The print switch of the assignment date when the window loads: ticked when
// item 53 holds a date (so opening and closing the window keeps it), else
// the program's setting.
bool zaciatocna_tlac_datumu(const Statement& v, int16_t nast_datum_pridelenia);

}  // namespace gp
