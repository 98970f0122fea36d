#pragma once
// Files of the register of users in the program folder, code page 1250,
// CR LF, written whole:
// - "XML_vyhotovitel.zqv", the author profiles, and "XML_overovatel.zqv", the
//   verifier profiles: line 1 the number (1 to 9) of the selected profile,
//   then nine profile lines of "|"-separated fields (field 0 the profile's
//   number, which readers ignore). A reader keeps the lines in a table indexed
//   from 0: element 0 is line 1, element k is profile k.
// - "vyhotovitel.zqv", the verifiers' names derived from the verifier
//   profiles, and "vyhotovil.zqv", the persons who make or survey a plan: one
//   name a line.
// The register of users, the author box of the GP table and the XML export
// share these routines.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace profily {

inline const QString kSuborProfilov = QStringLiteral("XML_vyhotovitel.zqv");
inline const QString kSuborAutorov = QStringLiteral("XML_vyhotovitel.zqv");
inline const QString kSuborOverovatelov = QStringLiteral("XML_overovatel.zqv");
inline const QString kZoznamOverovatelov = QStringLiteral("vyhotovitel.zqv");
inline const QString kZoznamOsob = QStringLiteral("vyhotovil.zqv");

// How many lines a reader keeps: an author file 10, a verifier file 20 (lines
// 11 to 20 are kept but never used; the next write drops them).
constexpr int kRiadkovAutorov = 10;
constexpr int kRiadkovOverovatelov = 20;
// How many fields the shown profile's line must have.
constexpr int kPoliAutoraRegister = 11;  // the register's author view
constexpr int kPoliAutoraTabulka = 10;   // the author box of the GP table
constexpr int kPoliOverovatela = 7;      // the register's verifier view

struct ProfilyAutorov {
    QString vybrany;         // line 1 as read
    QStringList profily;     // the lines after it (up to nine)
};

// The file's template: "1", then "1" .. "9" each followed by twenty "|".
QStringList sablona_profilov();
// Writes the template when no file is at `cesta`; true when it wrote one.
bool zaloz_profily(const QString& cesta);
// Reads an author file: more than ten lines raise error 9 (subscript out of
// range); other failures raise the run time's errors, 53 missing.
ProfilyAutorov citaj_profily(const QString& cesta);
// Rewrites the file with `vybrany` in line 1 and the nine profile lines
// (missing ones written empty).
void zapis_profily(const QString& cesta, int vybrany, const QStringList& profily);

// Reads a profile file into `tabulka` (element 0 = line 1). A line past
// `najviac` raises error 9 with the lines before it kept in `tabulka`.
void citaj_tabulku(const QString& cesta, int najviac, QStringList& tabulka);
// The selected number of a table: the whole-number value of element 0; a
// value outside 1 to 9 gives profile 1 (the next write corrects the file).
int vybrane_cislo(const QStringList& tabulka);
// Rewrites a profile file from a table: `vybrany` as line 1, elements 1 to 9
// (missing ones empty) as lines 2 to 10.
void zapis_tabulku(const QString& cesta, int vybrany, const QStringList& tabulka);
// Element k of a table, empty when the table is shorter.
QString prvok(const QStringList& tabulka, int k);

// The fields of a profile line; fewer than `potrebne` raise error 9.
QStringList polia_profilu(const QString& riadok, int potrebne);

// Profile n (1 to 9) of a list; empty when the file has no such line.
QString profil(const ProfilyAutorov& p, int n);
// Field i of a profile line ("|"-separated, 0-based); empty when missing.
QString pole_profilu(const QString& riadok, int i);
// The author's name (field 1) and the logo path (field 9, trimmed).
QString meno_autora(const QString& riadok);
QString logo_autora(const QString& riadok);

// A saved profile line: n, the named fields, then empty fields up to field
// 14. An author has ten named fields (name, IČO, telephone, street, house
// number, town, postcode, e-mail, logo path, web), a verifier six (IČO, first
// name, surname, title before, title after, licence number).
QString riadok_autora(int n, const std::array<QString, 10>& polia);
QString riadok_overovatela(int n, const std::array<QString, 6>& polia);

// The verifier names of a verifier file's lines: for every line of at least
// ten fields, title before, first name, surname and title after joined by
// blanks and trimmed, when longer than one character.
QStringList mena_overovatelov(const QStringList& riadky);
// Writes "vyhotovitel.zqv" (`ciel`) anew from the verifier file `zdroj`.
void zapis_mena_overovatelov(const QString& zdroj, const QString& ciel);

// A name list ("vyhotovil.zqv" or "vyhotovitel.zqv") as the pick lists of
// the descriptive tables read it: every line whole, std::nullopt when the
// file is missing; other failures raise the run time's errors.
std::optional<QStringList> citaj_zoznam_mien(const QString& cesta);
// The person list: every line of the file; an empty list when it is missing.
QStringList citaj_osoby(const QString& cesta);
// Writes the person list whole, creating the file when it is missing.
void zapis_osoby(const QString& cesta, const QStringList& mena);

}  // namespace profily
