#pragma once
// Import of a statement of areas written by Kokeš as a text file: one line of
// the statement a line, its cells separated by ";", the second cell a letter
// naming the kind of line. The reader keeps the lines that matter, the
// line-type definition (setting "Kokeš"/"Definicia") names the letters, and
// "KokesDP.zqv" translates Kokeš land types into the program's. The run
// fills the KN table, the parts and the notes of the open statement. The
// window Form43 only shows and asks.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct AppContext;
class HlavneOkno;

inline const QString kSuborKokesDp = QStringLiteral("KokesDP.zqv");
inline const QString kSekciaKokes = QStringLiteral("Kokeš");
inline const QString kKlucDefiniciaKokes = QStringLiteral("Definicia");
// The most lines a Kokeš file may keep.
inline constexpr int kMaxRiadkovKokes = 3000;

// The letters of the line types and the separator, as the window's boxes
// Text3 to Text12 hold them.
struct DefiniciaKokes {
    enum Pole {
        prazdny = 0, nadpis_totozny, parcely_1, parcely_2, sucty, poznamka, legenda, nadpis_kn, nadpis_pravny,
        oddelovac
    };
    std::array<QString, 10> pole{QStringLiteral("V"), QStringLiteral("K"), QStringLiteral("D"), QStringLiteral("E"),
                                 QStringLiteral("S"), QStringLiteral("X"), QStringLiteral("L"), QStringLiteral("I"),
                                 QStringLiteral("P"), QStringLiteral(";")};

    // The stored form: each field followed by "|", then "|||".
    QString text() const;
    // The definition of a stored text; the defaults when it is empty or
    // splits into fewer than 12 fields at "|".
    static DefiniciaKokes z_textu(const QString& text);
    static DefiniciaKokes nacitaj(const AppContext& ctx);
    void uloz(AppContext& ctx) const;
    bool operator==(const DefiniciaKokes&) const = default;
};

// The lines of a Kokeš file that are kept: lines with a ";" whose cell 1 is
// not the empty-line letter "V". More than kMaxRiadkovKokes kept lines raise
// error 9.
QStringList riadky_kokes(const QByteArray& bajty);

// One pair of the conversion table.
struct ParKokes {
    QString program;
    QString kokes;
    bool operator==(const ParKokes&) const = default;
};

// The ten pairs a missing "KokesDP.zqv" is created with.
std::vector<ParKokes> predvolena_konverzia_kokes();
// The pairs of the file's lines; a line without "|" is skipped.
std::vector<ParKokes> konverzia_kokes_z_riadkov(const QStringList& riadky);

// The state of the Kokeš window without its widgets.
class ImportKokes {
public:
    explicit ImportKokes(AppContext& ctx);

    // The window's load: the definition from the settings, the conversion
    // table (created when missing), sorted by the Kokeš land type.
    void nacitaj();
    // "Načítať súbor Kokeš": the open dialog, then the read.
    void vyber_subor();
    // Reads a chosen file. A failed read is reported and keeps no lines and
    // the statement's old path; a good one names the statement after it.
    bool citaj_subor(const QString& cesta);
    // "Uložiť definíciu" of the boxes' letters.
    void uloz_definiciu(const DefiniciaKokes& d);
    // "Uložiť": the pair (program land type, Kokeš land type) appended, the
    // table sorted by the program's land type and the file written anew.
    // False (with its warning) when a value is missing.
    bool pridaj_par(const QString& kokes, const QString& program);
    // "Spustiť konverziu" with the definition in the boxes.
    void konverzia(const DefiniciaKokes& d);

    // The program's land type of a Kokeš land type: "" for an empty one,
    // "zanika" for a ceasing parcel, "***" (reported) for one the table lacks.
    QString Vyhladaj_DP(const QString& kokes);

    DefiniciaKokes definicia;
    const QStringList& riadky() const { return riadky_; }
    const std::vector<ParKokes>& tabulka() const { return tabulka_; }
    bool konverzia_povolena() const { return povolena_; }
    bool konverzia_prerusena() const { return prerusena_; }
    // The Kokeš land type last missing from the table (the window's Text2).
    const QString& chybajuci_dp() const { return chybajuci_; }
    void vymaz_chybajuci() { chybajuci_.clear(); }

    // The progress bar PB1 (0 to 10).
    std::function<void(int)> priebeh;
    // The main window: its buttons and the file box.
    HlavneOkno* hlavne_okno = nullptr;

private:
    void KonverziaKN(int start, int ciel);
    void zapis_tabulku();

    AppContext& ctx_;
    QStringList riadky_;
    std::vector<ParKokes> tabulka_;
    QString chybajuci_;
    bool povolena_ = false;
    bool prerusena_ = false;
};
