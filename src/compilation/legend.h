#pragma once
// The legend of codes: the land-use codes and building codes that the KN
// table uses, each spelt out from the full-text code lists of the program
// folder (Kody_ISKN_1.zqv, Kody_ISKN_4.zqv), as the two lists of legend lines
// that travel with the statement (kod_legenda_dp, kod_legenda_stavby) and
// close the compiled statement.

#include <QString>
#include <vector>

struct AppContext;
class Statement;
class ZostavenyVykaz;

// A code the KN table uses: a land-use code, or a building code (the part
// after "+" of a use value).
struct PouzityKod {
    QString kod;
    bool stavba = false;
    bool operator==(const PouzityKod&) const = default;
};

// The codes of the use values of the KN rows, former parcel before new, in
// ascending order of their numeric values (equal values in the order found).
// A value whose leading number is not above 0 (a house number, 0) is no code.
// A use value without "+" is its code as written; with "+", the use code is
// the text before it and the building code at most 5 characters after it,
// both without blanks at their ends. Each code is listed once per kind.
std::vector<PouzityKod> pouzite_kody(const Statement& v);

// A legend line: the code trimmed (a code of one character gets a blank
// after it, so that its dash stands under that of a two-character code),
// " - " and the text, the whole trimmed: "1  - text", "10 - text",
// "13100 - text".
QString riadok_legendy_kodu(const QString& kod, const QString& text);

// Replaces both legend lists with the lines of the used codes
// (riadok_legendy_kodu) and builds the compiled statement again. A missing
// code list is reported by its path and counts as empty; a code missing from
// its list is reported and gets no line. Any other failure is reported
// ("Automatické vytváranie legendy kódov DP a stavieb, vznikla chyba č.: ");
// both lists then stay as they were and nothing is built. Returns whether the lists were replaced. The changed
// flag of the statement stays.
bool Legenda_Kodov(AppContext& ctx, bool tlacivo_e, ZostavenyVykaz& z);
