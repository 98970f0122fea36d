#pragma once
// Facts the about box shows: the program's version, the project's addresses
// and the mail link built from them.

#include <QString>
#include <QUrl>

struct VerziaProgramu {
    int hlavna = 0;
    int vedlajsia = 0;
    int revizia = 0;
};

// The version of this build (major and minor from the project, the revision
// from the fourth part of the project's version, 0 when it has none).
VerziaProgramu verzia_programu();
// "6.4.0.12": major, minor, "0" and the revision in decimal, no blanks.
QString verzia_text(const VerziaProgramu& v);

// The project's addresses shown in the about box.
inline const QString kAdresaWeb = QStringLiteral("https://tarvix.example.org");
inline const QString kAdresaMail = QStringLiteral("tarvix@example.org");

// The mail link of the about box: mailto with the subject "Tarvix" and a
// short thank-you as the body, percent-encoded as mail links require.
QUrl mailovy_odkaz(const QString& adresa);
