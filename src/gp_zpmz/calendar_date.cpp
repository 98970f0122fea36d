/*
 * Reproduces how a month calendar control reaches a date by setting one field at a time. krok
 * checks each intermediate date against the 1753–9999 range and QDate::isValid, and it throws
 * kChybaDatum instead of adjusting the date. nastav returns to 1 January before it applies the
 * year, month and day, while nastav_kalendar_po_krokoch skips any step that throws.
 */
#include "gp_zpmz/calendar_date.h"

#include "platform/runtime.h"

#include <QStringList>
#include <functional>

namespace gp {
namespace {

// The range the month calendar accepts.
constexpr int kRokOd = 1753;
constexpr int kRokDo = 9999;

QDate krok(int d, int m, int r) {
    if (r < kRokOd || r > kRokDo || !QDate::isValid(r, m, d)) throw rt::RuntimeError(kChybaDatum);
    return QDate(r, m, d);
}

QDate nastav(const QDate& aktualny, int rok_zaciatku, int r, int m, int d) {
    QDate k = aktualny.isValid() ? aktualny : QDate(rok_zaciatku, 1, 1);
    // An aktualny whose year is outside 1753–9999 already throws here, before the target is
    // touched.
    k = krok(1, k.month(), k.year());
    k = krok(1, 1, k.year());
    k = krok(1, 1, rok_zaciatku);
    k = krok(k.day(), k.month(), r);
    k = krok(k.day(), m, k.year());
    // "31.2.2020" passes the year and month steps while the day is 1, then fails here with
    // kChybaDatum.
    return krok(d, k.month(), k.year());
}

}  // namespace

QDate nastav_kalendar(const QDate& aktualny, int rok_zaciatku, const QString& datum) {
    const QStringList casti = datum.split(u'.');
    if (casti.size() < 3) throw rt::RuntimeError(rt::kChybaIndex);
    const int r = rt::CInt(rt::Val(casti[2]));
    const int m = rt::CInt(rt::Val(casti[1]));
    const int d = rt::CInt(rt::Val(casti[0]));
    return nastav(aktualny, rok_zaciatku, r, m, d);
}

QDate nastav_kalendar(const QDate& aktualny, int rok_zaciatku, const QDate& datum) {
    return nastav(aktualny, rok_zaciatku, datum.year(), datum.month(), datum.day());
}

QDate nastav_kalendar_po_krokoch(int rok_zaciatku, const QString& datum) {
    const QStringList casti = datum.split(u'.');
    QDate k(rok_zaciatku, 1, 1);
    auto cast = [&](int i) {
        if (i >= casti.size()) throw rt::RuntimeError(rt::kChybaIndex);
        return rt::CInt(rt::Val(casti[i]));
    };
    // A throwing step leaves k as it was, so the later steps start from the last accepted date.
    auto skus = [&](const std::function<QDate()>& f) {
        try {
            k = f();
        } catch (const rt::RuntimeError&) {
        }
    };
    skus([&] { return krok(k.day(), k.month(), cast(2)); });
    skus([&] { return krok(k.day(), cast(1), k.year()); });
    // "31.2.2021" ends as 1 February 2021: the year and month are taken, and the day is refused.
    skus([&] { return krok(cast(0), k.month(), k.year()); });
    return k;
}

QString text_datumu(const QDate& datum) {
    return QString::number(datum.day()) + u'.' + QString::number(datum.month()) + u'.' +
           QString::number(datum.year());
}

}  // namespace gp
