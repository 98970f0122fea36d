#pragma once
// Dates of the descriptive tables held as "d.M.yyyy" items and shown in a
// month calendar. The calendar takes day, month and year one at a time; a
// step that would give an impossible date is refused with error 35773, as
// the calendar control refuses it.

#include <QDate>
#include <QString>

namespace gp {

inline constexpr int kChybaDatum = 35773;

// The calendar's state after setting day 1, month 1 of `rok_zaciatku`, then
// the item's year, month and day (parts 2, 1, 0 of the text split at "."),
// starting from `aktualny` (what the calendar showed). Passing through
// 1 January first means no step lands on a day such as 31 February. A text
// of fewer than three parts raises error 9, a part too large for a whole
// number error 6, an impossible step error 35773.
QDate nastav_kalendar(const QDate& aktualny, int rok_zaciatku, const QString& datum);

// Day 1, month 1 of `rok_zaciatku`, then the year, month and day of `datum`.
QDate nastav_kalendar(const QDate& aktualny, int rok_zaciatku, const QDate& datum);

// The calendar set to 1 January of `rok_zaciatku`, then to the year, month
// and day of `datum` (parts 2, 1, 0 of the text split at ".") one at a time,
// where a step that fails (its part missing or too large for a whole number,
// or a date the calendar refuses) is left out and the next one is tried:
// "15.13.2020" gives 15 January 2020.
QDate nastav_kalendar_po_krokoch(int rok_zaciatku, const QString& datum);

// A calendar date as the items hold it: day "." month "." year, no leading zeros.
QString text_datumu(const QDate& datum);

}  // namespace gp
