#pragma once
// The program folder: a writable per-user folder (~/.local/share/Tarvix, or
// TARVIX_HOME when set) seeded from the shipped data/ folder with the files
// it lacks. File names in it are found without regard to letter case.

#include <QString>

class ProgramFolder {
public:
    // The folder named by TARVIX_HOME, else ~/.local/share/Tarvix.
    static QString predvoleny_priecinok();
    // The shipped data/ folder (beside the executable, else the source tree's).
    static QString dodany_priecinok();

    explicit ProgramFolder(QString cesta);
    const QString& cesta() const { return cesta_; }
    // Copies every file of `zdroj` (recursively) that the folder lacks; no file
    // that is already there is touched. Returns false when a copy failed.
    bool dopln_z(const QString& zdroj) const;
    // Full path of the file `meno` (may contain "/" for subfolders), found
    // without regard to letter case. When no such file exists, the path with
    // the name as given.
    QString subor(const QString& meno) const;
    bool existuje(const QString& meno) const;

private:
    QString cesta_;
};
