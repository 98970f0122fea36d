#include "shell/file_scrambling.h"

#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

void zasifruj_textovy_subor(const ProgramFolder& priecinok, RandomSource& nahoda) {
    // Fixed names only: the tool never reads or writes outside the program folder.
    const QString vstup = priecinok.subor(QStringLiteral("SEX.TXT"));
    const QString vystup = priecinok.subor(QStringLiteral("SEX2.TXT"));
    const QStringList riadky = subory::citaj_riadky(vstup);
    QStringList zasifrovane;
    zasifrovane.reserve(riadky.size());
    for (const QString& r : riadky) zasifrovane << zasifruj_riadok(r, nahoda);
    subory::zapis_riadky(vystup, zasifrovane);
}
