#pragma once
// Files of the register of users in the program folder, code page 1250.
// "XML_vyhotovitel.zqv", the author profiles: line 1 the number (1 to 9) of
// the selected profile, then nine profile lines of "|"-separated fields;
// field 1 is the author's name, field 9 the path of the author's logo.

#include <QString>
#include <QStringList>

namespace profily {

inline const QString kSuborProfilov = QStringLiteral("XML_vyhotovitel.zqv");

struct ProfilyAutorov {
    QString vybrany;         // line 1 as read
    QStringList profily;     // the lines after it (up to nine)
};

// The file's template: "1", then "1" .. "9" each followed by twenty "|".
QStringList sablona_profilov();
// Writes the template when no file is at `cesta`; true when it wrote one.
bool zaloz_profily(const QString& cesta);
// Reads up to ten lines (failures raise the run time's errors, 53 missing).
ProfilyAutorov citaj_profily(const QString& cesta);
// Rewrites the file with `vybrany` in line 1 and the nine profile lines
// (missing ones written empty).
void zapis_profily(const QString& cesta, int vybrany, const QStringList& profily);

// Profile n (1 to 9) of a list; empty when the file has no such line.
QString profil(const ProfilyAutorov& p, int n);
// Field i of a profile line ("|"-separated, 0-based); empty when missing.
QString pole_profilu(const QString& riadok, int i);
// The author's name (field 1) and the logo path (field 9, trimmed).
QString meno_autora(const QString& riadok);
QString logo_autora(const QString& riadok);

}  // namespace profily
