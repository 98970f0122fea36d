#pragma once
// Facts the about box shows: the program's version, the project's addresses
// and the mail link built from them.

#include "shell/version.h"

#include <QString>
#include <QUrl>

// "6.4.0.12": major, minor, "0" and the revision in decimal, no blanks (the
// build's own version by default).
QString verzia_text(const VerziaProgramu& v = {});

// The project's addresses shown in the about box.
inline const QString kAdresaWeb = QStringLiteral("https://tarvix.example.org");
inline const QString kAdresaMail = QStringLiteral("tarvix@example.org");

// The mail link of the about box: mailto with the subject "Tarvix" and a
// short thank-you as the body, percent-encoded as mail links require.
QUrl mailovy_odkaz(const QString& adresa);
