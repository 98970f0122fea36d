#pragma once
// The land-type and use conversion table of the GOK for DOS import,
// "konverzia.gok" in the program folder: one pair a line, the program's
// value in columns 1 to 19 and the GOK value from column 20 to the line's
// end. Both values are trimmed when read; pairs keep the file's order and
// the first pair of a GOK value wins.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

inline const QString kSuborKonverzieGok = QStringLiteral("konverzia.gok");

struct ParKonverzieGok {
    QString program;
    QString gok;
    bool operator==(const ParKonverzieGok&) const = default;
};

class KonverziaGok {
public:
    // The pairs of the file's lines.
    static KonverziaGok z_riadkov(const QStringList& riadky);
    // Reads the file (code page 1250); a missing file raises 53.
    static KonverziaGok citaj(const QString& cesta);

    // The program's value of the first pair whose GOK value equals `gok`
    // (exact text, letter case and blanks count); nullopt when there is none.
    std::optional<QString> najdi(const QString& gok) const;
    void pridaj(const QString& program, const QString& gok) { pary_.push_back({program, gok}); }
    // The file's lines: the program's value filled with blanks to column 19,
    // then the GOK value whole.
    QStringList riadky() const;
    // Writes the file anew (through a temporary file).
    void uloz(const QString& cesta) const;

    const std::vector<ParKonverzieGok>& pary() const { return pary_; }

private:
    std::vector<ParKonverzieGok> pary_;
};
