#pragma once
// The lines of a statement file as its writers produce them: kept as lines of
// text, or encoded at once into the file's bytes (code page 1250, CR LF after
// every line) and written to the file piece by piece, so that a large
// statement is never held a second time while it is saved.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class RandomSource;
namespace subory {
class ZapisSuboru;
}

class VystupVykazu {
public:
    explicit VystupVykazu(QStringList& riadky) : riadky_(&riadky) {}
    // Lines handed to the file's writer, which passes them on a piece at a
    // time, so the file is never held whole.
    explicit VystupVykazu(subory::ZapisSuboru& subor) : subor_(&subor) {}

    // A line as it stands.
    void pis(QStringView riadok);
    // A line scrambled by the line scrambler (an empty line stays empty).
    void pis_zasifrovany(QStringView riadok, RandomSource& nahoda);
    void pis(QStringView riadok, bool sifruj, RandomSource& nahoda) {
        if (sifruj) pis_zasifrovany(riadok, nahoda);
        else pis(riadok);
    }

private:
    QStringList* riadky_ = nullptr;
    subory::ZapisSuboru* subor_ = nullptr;
    QByteArray zasifrovany_;  // the bytes of one scrambled line
};
