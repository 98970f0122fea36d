/*
 * Converts a row's land-book text between its stored "parcel-entry" form and the parcel and entry
 * fields, and trims the LV list of land-book and railway rows.
 */
#include "entry_legal/legal_land_book.h"

#include "platform/messages.h"
#include "platform/runtime.h"

std::optional<PkUdaje> rozdel_lv_pk(const QString& lv_pk) {
    const int pomlcka = lv_pk.indexOf(u'-');
    if (pomlcka < 0) return std::nullopt;
    return PkUdaje{lv_pk.left(pomlcka), lv_pk.mid(pomlcka + 1, 6)};
}

std::optional<QString> lv_pk_z_udajov(const QString& vlozka, const QString& parcela, MessageService& spravy) {
    const QString v = rt::Trim(vlozka);
    const QString p = rt::Trim(parcela);
    if (v.isEmpty()) return QString();
    if (p.isEmpty()) {
        spravy.msgbox(QStringLiteral("Zadajte parcelné číslo."), Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
        return std::nullopt;
    }
    // The parcel comes first: entry " 12 " and parcel "345" give "345-12".
    return p + u'-' + v;
}

QString lv_pk_hluche(const QString& text19) { return rt::Trim(text19); }
