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
    // Bytes handed to the file a piece at a time through `kus`, so the file
    // is never held whole; dokonci() hands over the rest.
    VystupVykazu(QByteArray& kus, subory::ZapisSuboru& subor) : bajty_(&kus), subor_(&subor) {}

    // A line as it stands.
    void pis(QStringView riadok);
    // A line scrambled by the line scrambler (an empty line stays empty).
    void pis_zasifrovany(QStringView riadok, RandomSource& nahoda);
    void pis(QStringView riadok, bool sifruj, RandomSource& nahoda) {
        if (sifruj) pis_zasifrovany(riadok, nahoda);
        else pis(riadok);
    }
    void dokonci();

private:
    QStringList* riadky_ = nullptr;
    QByteArray* bajty_ = nullptr;
    subory::ZapisSuboru* subor_ = nullptr;
    void odovzdaj();
};
