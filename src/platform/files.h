#pragma once
// Text files of the program: code page 1250, read with CR LF or lone LF line
// ends, written with CR LF. Failures raise rt::RuntimeError with the run
// time's numbers (53 file not found, 75 access error, 76 path not found, 70
// permission denied). Only ordinary files are read or replaced: a folder, a
// pipe or a device in the file's place is an access error (75).

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QSaveFile;


namespace subory {

// All lines of a file. A last line without a line end is a line; a file that
// ends with a line end has no empty line after it.
QStringList citaj_riadky(const QString& cesta);
// The first line of a file (empty for an empty file), with the same failures.
QString citaj_prvy_riadok(const QString& cesta);
// Writes the lines, each followed by CR LF, through a temporary file renamed
// over the target only after a complete write; on failure the old file stays.
void zapis_riadky(const QString& cesta, const QStringList& riadky);
// Writes several files that belong together (bytes as given), each through
// its temporary file; the targets are replaced only after every one of them
// was written completely, so a failed write leaves all of them as they were.
void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory);
// A file written in parts that takes the target's place only when it is
// complete. Opening checks the target as zapis_subory does and fails as it
// would; the parts go to a temporary file; dokonci() renames it over the
// target. An object destroyed unfinished removes its temporary file and the
// old file stays.
class PostupnyZapis {
public:
    explicit PostupnyZapis(const QString& cesta);
    ~PostupnyZapis();
    PostupnyZapis(const PostupnyZapis&) = delete;
    PostupnyZapis& operator=(const PostupnyZapis&) = delete;
    // Appends the lines, each followed by CR LF, in code page 1250.
    void zapis(const QStringList& riadky);
    void dokonci();

private:
    QString cesta_;
    std::unique_ptr<QSaveFile> subor_;
};
// Splits bytes of code page 1250 into lines (CR LF, LF or a lone CR at the end).
QStringList rozdel_riadky(const QByteArray& bajty);
// Joins lines with CR LF after each line, in code page 1250.
QByteArray spoj_riadky(const QStringList& riadky);

// Error number of the run time for a failed file operation.
int cislo_chyby(QFileDevice::FileError chyba, const QString& cesta);

}  // namespace subory
