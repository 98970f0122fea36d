#include "shell/o_programe.h"

#include <QUrlQuery>

#ifndef TARVIX_VERSION_REVISION
#define TARVIX_VERSION_REVISION 0
#endif

VerziaProgramu verzia_programu() {
    return {TARVIX_VERSION_MAJOR, TARVIX_VERSION_MINOR, TARVIX_VERSION_REVISION};
}

QString verzia_text(const VerziaProgramu& v) {
    return QStringLiteral("%1.%2.0.%3").arg(v.hlavna).arg(v.vedlajsia).arg(v.revizia);
}

QUrl mailovy_odkaz(const QString& adresa) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresa);
    QUrlQuery q;
    // QUrlQuery leaves "+", "&" and "=" alone in values; the fully encoded
    // form keeps a body with such characters in one piece.
    q.setQueryItems({{QStringLiteral("subject"), QStringLiteral("Tarvix")},
                     {QStringLiteral("body"), QStringLiteral("Za zaslanie Vašich pripomienok vopred ďakujeme.")}});
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}
