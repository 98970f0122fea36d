#pragma once
// Text files of the program: code page 1250, read with CR LF or lone LF line
// ends, written with CR LF. Failures raise rt::RuntimeError with the run
// time's numbers (53 file not found, 75 access error, 76 path not found, 70
// permission denied). Only ordinary files are read or replaced: a folder, a
// pipe or a device in the file's place is an access error (75).

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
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
// The lines of a file as bytes, read a piece at a time so that a large file
// is never held whole. The constructor opens the file with the failures of
// citaj_riadky; the lines follow the same rules.
class CitacRiadkov {
public:
    explicit CitacRiadkov(const QString& cesta);
    ~CitacRiadkov();
    CitacRiadkov(const CitacRiadkov&) = delete;
    CitacRiadkov& operator=(const CitacRiadkov&) = delete;
    // The next line without its line end, valid until the next call; false
    // after the last line. A failed read is the access error 75.
    bool dalsi(const char*& zaciatok, qsizetype& dlzka);

private:
    std::unique_ptr<QFile> subor_;
    QByteArray kus_;
    qsizetype od_ = 0;
    bool koniec_ = false;
};
// The first line of a file (empty for an empty file), with the same failures.
QString citaj_prvy_riadok(const QString& cesta);
// Writes the lines, each followed by CR LF, as "<target>.tarvix-save" renamed over the target after a complete write
// (what an interrupted save left under that name goes at the next save); on failure the old file stays.
void zapis_riadky(const QString& cesta, const QStringList& riadky);
// Writes several files that belong together (bytes as given), each through
// its temporary file; the targets are replaced only after every one of them
// was written completely, so a failed write leaves all of them as they were.
void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory);
// A file written in pieces, with the checks and failures of zapis_riadky:
// the constructor checks the target and opens a temporary file beside it,
// dokonci() renames it over the target. Without dokonci() (an object
// destroyed unfinished, or a failed write) the target stays as it was.
class ZapisSuboru {
public:
    explicit ZapisSuboru(const QString& cesta);
    ~ZapisSuboru();
    ZapisSuboru(const ZapisSuboru&) = delete;
    ZapisSuboru& operator=(const ZapisSuboru&) = delete;
    // Appends bytes as they stand. What is appended is gathered into pieces
    // of a fixed size before it reaches the file, so that a file of any
    // length is written with the same memory.
    void pridaj(const char* bajty, qsizetype dlzka);
    // Appends one line and CR LF, in code page 1250.
    void zapis_riadok(QStringView riadok);
    // Appends the lines, each followed by CR LF, in code page 1250.
    void zapis(const QStringList& riadky);
    void dokonci();

private:
    static constexpr qsizetype kKus = 64 * 1024;
    void odovzdaj_kus();
    void zapis_bajty(const char* bajty, qsizetype dlzka);
    QString cesta_;
    std::unique_ptr<QSaveFile> subor_;
    QByteArray kus_;
};
// Splits bytes of code page 1250 into lines (CR LF, LF or a lone CR at the end).
QStringList rozdel_riadky(const QByteArray& bajty);
// Joins lines with CR LF after each line, in code page 1250.
QByteArray spoj_riadky(const QStringList& riadky);

// Error number of the run time for a failed file operation.
int cislo_chyby(QFileDevice::FileError chyba, const QString& cesta);

}  // namespace subory
