#pragma once
// Facts the about box shows: the project's addresses and the mail link built
// from them (the version text is in shell/version.h).

#include "shell/version.h"

#include <QString>
#include <QUrl>

// The project's addresses shown in the about box.
inline const QString kAdresaWeb = QStringLiteral("https://tarvix.example.org");
inline const QString kAdresaMail = QStringLiteral("tarvix@example.org");

// The mail link of the about box: mailto with the subject "Tarvix" and a
// short thank-you as the body, percent-encoded as mail links require.
QUrl mailovy_odkaz(const QString& adresa);
