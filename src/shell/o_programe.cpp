#include "shell/o_programe.h"

#include <QUrlQuery>

QUrl mailovy_odkaz(const QString& adresa) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresa);
    QUrlQuery q;
    // Set in its fully encoded form: blanks and the Slovak letters of the
    // body travel as UTF-8 percent escapes.
    q.setQueryItems({{QStringLiteral("subject"), QStringLiteral("Tarvix")},
                     {QStringLiteral("body"), QStringLiteral("Za zaslanie Vašich pripomienok vopred ďakujeme.")}});
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}
