#pragma once
// The kinds of boundary marking without their window: the list kept in
// "Stabilizacia.zqv" in the program folder (one kind a line, empty lines
// skipped, written with the 15 usual kinds when missing) as a one-column grid
// under a header row, and the composing of the marking text from kinds
// separated by ", ".

#include "platform/grid.h"

#include <QString>
#include <QStringList>

struct AppContext;

namespace gp {

inline const QString kSuborStabilizacie = QStringLiteral("Stabilizacia.zqv");
// The kinds written into a missing file, in this order.
QStringList predvolene_stabilizacie();

class ZoznamStabilizacie {
public:
    // The header row "Zoznam" (bold, centred) and a column 4300 wide.
    ZoznamStabilizacie();
    Grid& grid() { return grid_; }
    const Grid& grid() const { return grid_; }
    // The kinds shown, top to bottom.
    QStringList druhy() const;

    // Writes the usual kinds when the file is missing, then reads it; the
    // rows read before a failure stay (the failure's box, title "Správa"),
    // and the list is then never written over the file.
    void nacitaj(AppContext& ctx);
    // Sorts the rows by their text, upper and lower case apart.
    void zorad(bool zostupne);
    // Adds a kind (trimmed; an empty one gives its box and false), sorts the
    // list by `zostupne` and writes the file. A failed write gives its box and
    // the list on screen stays as it was.
    bool pridaj(AppContext& ctx, const QString& text, bool zostupne);
    // Removes grid row `riadok` (1 = the first kind); nothing for a row that
    // is not a kind. The file is written first; a failed write leaves the
    // list as it was.
    bool odstran(AppContext& ctx, int riadok);

private:
    bool zapis(AppContext& ctx, const QStringList& druhy);
    void zobraz(const QStringList& druhy);
    Grid grid_;
    bool zapisovat_ = true;
};

// The marking text with a kind appended after ", " (alone when it is empty).
QString pripoj_druh(const QString& text, const QString& druh);
// The text without its last part: what stands before the last ",", or
// nothing when there is no comma.
QString bez_posledneho_druhu(const QString& text);

}  // namespace gp
