#pragma once
// A list of predefined texts kept in a file of the program folder, one text a
// line: the purpose templates of the GP table and the ZPMZ window's texts.

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;

namespace gp {

class ZoznamTextovSuboru {
public:
    explicit ZoznamTextovSuboru(QString subor) : subor_(std::move(subor)) {}

    // Reads the file; a missing one gives its message and an empty list, any
    // other failure the error box, keeps what was read and refuses writing
    // over the damaged file.
    void nacitaj(AppContext& ctx);
    QStringList& texty() { return texty_; }
    const QStringList& texty() const { return texty_; }
    // False after a read that failed for another reason than a missing file.
    bool zapisovat() const { return zapisovat_; }
    // Writes the list whole. A failed write is handed to `pri_chybe` with its
    // error number and the list returns to the file's content. True when
    // written.
    bool zapis(AppContext& ctx, const std::function<void(int)>& pri_chybe);
    // Swaps entry `index` with its neighbour above or below; the entry's new
    // index, or -1 with the information box when nothing moved (`neoznaceny`
    // when no entry is chosen).
    int presun(AppContext& ctx, int index, bool hore, const QString& neoznaceny);

private:
    QString subor_;
    QStringList texty_;
    QStringList v_subore_;  // the file's content as last read or written
    bool zapisovat_ = true;
};

}  // namespace gp
