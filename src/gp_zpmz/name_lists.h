#pragma once
// The name lists of the descriptive tables without their windows: the lists
// kept by these windows themselves ("uoverovatel.zqv" of the official
// verifiers, "Pristroje.zqv" of the instruments: one entry a line, code page
// 1250), the pick lists read from the register of users' files, and the named
// author blocks of the ZPMZ ("vyhotovitel2.zqv": key;line 1;line 2;IČO).
//
// A file that could not be read for a reason other than its absence is never
// written over from what the window holds; a failed write shows "Vznikla
// chyba č.: " with the run time's number and the list returns to the file's
// content.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct AppContext;

namespace gp {

inline const QString kSuborUradnychOverovatelov = QStringLiteral("uoverovatel.zqv");
inline const QString kSuborPristrojov = QStringLiteral("Pristroje.zqv");
inline const QString kSuborVyhotovitelov = QStringLiteral("vyhotovitel2.zqv");

// The message of a failed write of a list file (error icon, title "Tarvix").
void sprava_chyby_zapisu(AppContext& ctx, int cislo);

// An editable list of names kept in a file of the program folder.
class ZoznamVSubore {
public:
    explicit ZoznamVSubore(QString nazov) : nazov_(std::move(nazov)) {}

    // Reads the file into the list. A missing file leaves the list as it was
    // and gives false; any other failure leaves it as well, gives false and
    // refuses every later write until a read succeeds.
    bool nacitaj(AppContext& ctx);
    const QStringList& polozky() const { return polozky_; }

    // Keeps a new text: the text without leading and trailing blanks, when it
    // is not empty and the list has no equal entry, becomes the last entry
    // and the file's last line. True when it was added.
    bool pridaj(AppContext& ctx, const QString& text);
    // Removes entry `index` (nothing for -1) and writes the rest, each entry
    // trimmed. False when nothing was removed or the write failed.
    bool odstran(AppContext& ctx, int index);

private:
    bool zapis(AppContext& ctx, const QStringList& nove);
    QString nazov_;
    QStringList polozky_;
    QStringList v_subore_;
    bool zapisovat_ = true;
};

// A pick list: the lines of a register file of the program folder
// (`profily::kZoznamOsob` or `profily::kZoznamOverovatelov`); std::nullopt
// when the file is missing or cannot be read (the list keeps what it holds).
std::optional<QStringList> citaj_vyberovy_zoznam(AppContext& ctx, const QString& nazov);

// Where a pick list stands after it was entered: the entry equal to the shown
// name (trimmed), or -1 when the list lacks it and the name stays as text.
int index_mena(const QStringList& zoznam, const QString& meno);

// The named author blocks of the ZPMZ.
struct BlokVyhotovitela {
    QString kluc, riadok1, riadok2, ico;
};

class BlokyVyhotovitelov {
public:
    static constexpr int kNajviac = 16;

    // Reads "vyhotovitel2.zqv". A seventeenth line shows "Prekročený
    // maximálny počet vyhotoviteľov" and the first 16 blocks stay; a line of
    // fewer than four fields gives the missing ones empty. A missing file
    // leaves the blocks as they were and gives false.
    bool nacitaj(AppContext& ctx);
    const std::vector<BlokVyhotovitela>& bloky() const { return bloky_; }
    // The keys, the entries of the list field.
    QStringList kluce() const;

    // The block of the text (trimmed): the last one with that key.
    std::optional<BlokVyhotovitela> prevezmi(const QString& text) const;
    // Saves the block under the key as typed: the first block whose key is
    // the trimmed text is replaced, otherwise a new block comes last. A blank
    // key or a seventeenth block is refused with its message. True when the
    // file was written.
    bool uloz(AppContext& ctx, const BlokVyhotovitela& b);
    // Removes block `index` (the chosen entry; -1 or a blank text gives the
    // message) and writes the rest. True when the file was written.
    bool odstran(AppContext& ctx, int index, const QString& text);

private:
    bool zapis(AppContext& ctx, const std::vector<BlokVyhotovitela>& nove);
    std::vector<BlokVyhotovitela> bloky_;
    std::vector<BlokVyhotovitela> v_subore_;
    bool zapisovat_ = true;
};

// The blocks of the file's lines (at most 16; `prekrocene` set when there were
// more), and one block's line.
std::vector<BlokVyhotovitela> bloky_z_riadkov(const QStringList& riadky, bool* prekrocene = nullptr);
QString riadok_bloku(const BlokVyhotovitela& b);

}  // namespace gp
