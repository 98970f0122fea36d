#pragma once
// The land-book data of a legal-state row (ps_lv_pk) as its three small
// frames edit it: for LV rows of registers E and C the land-book parcel and
// entry written "parcel-entry", for land-book and railway rows the list of
// "hluché" LV numbers.

#include <QString>
#include <optional>

class MessageService;

// The parcel (before the first "-") and at most 6 characters of the entry
// after it; none when the text holds no "-".
struct PkUdaje {
    QString parcela;
    QString vlozka;
};
std::optional<PkUdaje> rozdel_lv_pk(const QString& lv_pk);

// The text an "Ok" stores from the entry and parcel fields: empty without an
// entry; an entry without parcel is refused (message, none), as it could
// not be shown.
std::optional<QString> lv_pk_z_udajov(const QString& vlozka, const QString& parcela, MessageService& spravy);

// The LV list of a land-book or railway row: the text without outer blanks.
QString lv_pk_hluche(const QString& text19);
