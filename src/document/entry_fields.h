#pragma once
// The entry windows' fields. What the number fields may hold: whole numbers written
// with digits only, and areas no larger than the printed statement can show.
// The windows refuse a typed, pasted or dropped text through
// `odmietnutie_cisla`; the row and part saves refuse, with the same messages,
// a text that reached a field in another way (a loaded row, a conversion, a
// take-over). Every message names the field and says what is wrong.
// Also the questions about a row or part typed and not saved, and the empty
// rows the windows keep at the end of their tables.

#include "document/statement.h"
#include "platform/runtime.h"

#include <QString>
#include <cstdint>

// The largest area the printed statement shows: its hectare column holds four
// digits and the square-metre column the last four, so 9999 ha 9999 m2. The
// grids' grouped pattern "#### ## ##" holds the same eight digits. The totals
// of an area column are printed in the same two columns.
inline constexpr int64_t kNajvacsiaVymera = 99'999'999;

// A number field as its messages name it.
struct CiselnePole {
    QString nazov;  // "Výmera doterajšieho stavu", "Číslo dielu", ...
    // An area in whole square metres, at most kNajvacsiaVymera.
    bool vymera = false;
};

// The number fields both entry windows (KN and legal state) share, as their
// messages name them.
inline const CiselnePole kPoleVymeryDot{QStringLiteral("Výmera doterajšieho stavu"), true};
inline const CiselnePole kPoleVymeryNov{QStringLiteral("Výmera nového stavu"), true};
inline const CiselnePole kPoleDielu{QStringLiteral("Diel"), false};
inline const CiselnePole kPoleCislaDielu{QStringLiteral("Číslo dielu"), false};
inline const CiselnePole kPoleVymeryDielu{QStringLiteral("Výmera dielu"), true};

// The refusal of the text a field would hold (empty: the field may hold it).
// An empty text is allowed. In the order the user meets them: a minus sign
// (a negative number), any other character that is not a digit (the first one
// is named; a blank as "medzera"), then a value past the largest area.
QString odmietnutie_cisla(const CiselnePole& pole, const QString& text);

// The refusal of a save that would raise the total of an area column
// (`nazov_suctu`, e.g. "Súčet výmer doterajšieho stavu") from `pred` to `po`
// past the largest area; empty when the total stays printable or does not
// grow (a statement loaded with a larger total can still be mended).
QString odmietnutie_suctu(const QString& nazov_suctu, double pred, double po);

// The refusal of an area field's text at a row's save: the field's own check,
// then the total of its column (`stlpec` of rows 1 to the count of `tabulka`)
// with row `r` holding `text` in place of its value. Empty: the save may go on.
template <class Tabulka, class Riadok>
QString odmietnutie_vymery(const CiselnePole& pole, const QString& nazov_suctu, const Tabulka& tabulka,
                           QString Riadok::*stlpec, int r, const QString& text) {
    if (QString o = odmietnutie_cisla(pole, text); !o.isEmpty()) return o;
    double pred = 0, ostatne = 0;
    for (int i = 1; i <= tabulka.pocet(); ++i) {
        const double h = rt::Val(tabulka[i].*stlpec);
        pred += h;
        if (i != r) ostatne += h;
    }
    return odmietnutie_suctu(nazov_suctu, pred, ostatne + rt::Val(text));
}

// A whole number with its digits in groups of three, as the messages write
// it: 99999999 gives "99 999 999".
QString cislo_v_skupinach(int64_t cislo);

// The question of an entry window closed while its fields hold a row typed
// but not saved (KN and legal state), and of the notes editor with a note
// typed but not stored; buttons Áno, Nie, Zrušiť, title "Správa".
inline const QString kOtazkaNeulozenehoZaznamu =
    QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred zatvorením okna ?");
// The same question when another row of the grid is chosen, and of the part
// fields of the KN window with parts and the legal-state window (closing the
// window, choosing another row).
inline const QString kOtazkaNeulozenehoZaznamuPriVybere =
    QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
inline const QString kOtazkaNeulozenehoDielu =
    QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred zatvorením okna ?");
inline const QString kOtazkaNeulozenehoDieluPriVybere =
    QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
// A KN or legal-state row that holds nothing: the row an entry window
// appends or inserts, or keeps as the one row of an empty table, before it
// is filled. A legal-state row's kind, taken over from the row before, does
// not count.
bool prazdny_riadok(const KnRiadok& r);
bool prazdny_riadok(PsRiadok r);
// The KN and legal-state rows up to the last one that holds anything: the
// rows the statement file takes. An empty row an entry window keeps at the
// end of its table to be filled is not written.
int kn_pocet_zapisanych(const Statement& v);
int ps_pocet_zapisanych(const Statement& v);

inline const QString kOtazkaNeulozenejPoznamky =
    QStringLiteral("Poznámka nie je uložená.\r\nUložiť ju pred zatvorením okna ?");
