#pragma once
// The purpose of the GP without its window: the wrapping of the composed text
// into the four printed lines (items 7 to 10) by printed width, the layout of
// the preview, the parcel numbers put in place of the placeholder "XXX", and
// the templates kept in "Tabulka_GP.zqv" in the program folder.

#include "gp_zpmz/field_gauge.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct AppContext;

namespace gp {

inline const QString kSuborSablonUcelu = QStringLiteral("Tabulka_GP.zqv");
inline const QString kZnackaParciel = QStringLiteral("XXX");
// A line holds what is narrower than this (window units; the lines are 3375).
inline constexpr int kSirkaRiadkuUcelu = 3350;
// Text kept after the placeholder, in characters.
inline constexpr int kZaZnackou = 500;

struct ZalomenieUcelu {
    std::array<QString, 4> riadky;
    bool prilis_dlhy = false;  // words did not fit; they are dropped
};

// Splits the text at every single blank into words and fills the lines:
// a word goes to the next line when the line, one blank and the word measure
// 3350 or more ("Times New Roman CE" 9 bold, each width rounded), except off
// an empty line, so an over-wide word stands alone rather than leave a line
// empty. Empty words (double blanks) leave no trace.
ZalomenieUcelu vypln_text(const QString& text, const MeracTextu& merac);
inline const QString kPrilisDlhyUcel = QStringLiteral("Dĺžka textu prekročila maximálnu povolenú dĺžku.");

// The preview: where each non-empty line is drawn (x, y in window units from
// the picture's corner), centred on a width of 3500.
struct RiadokNahladu {
    QString text;
    int x = 0, y = 0;
};
std::vector<RiadokNahladu> nahlad_ucelu(const std::array<QString, 4>& riadky, const MeracTextu& merac);

// Puts the parcel numbers in place of the first placeholder.
enum class VysledokVlozenia { Vlozene, PrazdneCisla, ChybaZnacka };
VysledokVlozenia vloz_parcely(QString& text_ucelu, const QString& parcely);
inline const QString kZadajteParcely = QStringLiteral("Zadajte parcelné číslo(a) ktoré chcete vložiť do účelu GP.");
inline const QString kNenajdenaZnacka =
    QStringLiteral("Nenájdený text '' XXX '' za ktorý treba zameniť parcelné číslo(a).");

// The templates: one a line in file order.
class SablonyUcelu {
public:
    // Reads the file; a missing one gives its message and an empty list, any
    // other failure the error box, keeps what was read and refuses writing
    // over the damaged file.
    void nacitaj(AppContext& ctx);
    QStringList& texty() { return texty_; }
    const QStringList& texty() const { return texty_; }
    // Writes the list whole; a failed write gives "Vznikla chyba č.: " and the
    // list returns to the file's content. True when written.
    bool uloz(AppContext& ctx);
    // Swaps entry `index` with its neighbour; the entry's new index, or -1
    // with the information box when nothing moved.
    int presun(AppContext& ctx, int index, bool hore);

private:
    QStringList texty_;
    QStringList v_subore_;
    bool zapisovat_ = true;
};

}  // namespace gp
