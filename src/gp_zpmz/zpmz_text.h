#pragma once
// The ZPMZ text pages without their window: the page rule of the printed
// text, the status panel of the caret's page, the box's text from the stored
// lines, the store of the sheet's lower part (items 55 to 60) and the list of
// predefined texts kept in "Texty_ZPMZ.zqv" in the program folder.

#include "document/statement.h"
#include "gp_zpmz/text_list_file.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct AppContext;

namespace gp {

inline constexpr int kRiadkovPrvejStranyZpmz = 40;
inline constexpr int kRiadkovStranyZpmz = 60;
// Lines past 520 all count as page 10; the preview prints at most 580.
inline constexpr int kPoslednaStranaZpmz = 10;
inline constexpr int kTlacenychRiadkovZpmz = 580;
inline constexpr char kSuborTextovZpmz[] = "Texty_ZPMZ.zqv";

// The page of line n (from 1): 40 lines on page 1, 60 on each further page
// up to page 9, every line past 520 on page 10.
int strana_riadku_zpmz(int riadok);
// Status panel 6: the caret's page, " / " and the page count of `pocet`
// lines, each number with a leading blank (" 2 /  2").
QString panel_stran_zpmz(int riadok_kurzora, int pocet);

// The box's text from the stored lines, joined with CR LF (empty when none).
QString text_riadkov_zpmz(const Statement& v);
// Stores the box's display lines; an empty box is one empty line.
void uloz_riadky_zpmz(Statement& v, const QStringList& riadky);
// The warning when the box holds more lines than the preview prints.
inline const char16_t kPrilisVelaRiadkovZpmz[] =
    u"Text ZPMZ má viac ako 580 riadkov. Riadky nad 580 sa nevytlačia.";

// What the lower part of the ZPMZ sheet holds in the window.
struct DolnaCastZpmz {
    bool tlac_datumu = false;  // item 55
    bool tlac_podpisu = false; // item 56
    QDate datum;               // item 57, written "d.M.yyyy"
    QString podpis;            // item 58
    QString mierka;            // the scale text of item 60
};
// Items 55 to 58 and the scale text; then both ZPMZ records, positions off
// the sheet repaired, into items 59 and 60.
void zatvor_texty_zpmz(Statement& v, const DolnaCastZpmz& d);

// The list of predefined texts: one text a line, empty lines are entries.
class PredvoleneTextyZpmz {
public:
    // Reads the file; a missing file warns and leaves the list empty, any
    // other failure shows the error box and keeps what was read; the list
    // may then change on screen but is never written over the damaged file.
    // A failed write is reported and the list returns to the file's content.
    void nacitaj(AppContext& ctx) { zoznam_.nacitaj(ctx); }
    const QStringList& texty() const { return zoznam_.texty(); }
    // Appends the text without its trailing blanks and writes the file.
    void pridaj(AppContext& ctx, const QString& text);
    // Removes entry `index` (from 0; -1 when none is selected: the
    // information box) and writes the file either way.
    void odstran(AppContext& ctx, int index);
    // Swaps entry `index` with its neighbour above or below; gives the
    // entry's new index, or -1 with the information box when nothing moved.
    // The file keeps its order until the next add or remove.
    int presun(AppContext& ctx, int index, bool hore);

private:
    void uloz(AppContext& ctx);
    ZoznamTextovSuboru zoznam_{QString::fromLatin1(kSuborTextovZpmz)};
};

}  // namespace gp
