#pragma once
// What the fuzzing harnesses share: a program context of their own (silent
// messages, no dialogs, a settings store and program folder in a temporary
// folder, a seeded random source, no pauses), the input written to a file,
// and a stop that names what went wrong.

#include "program/app_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

struct Kontext {
    Kontext()
        : store(dir.filePath(QStringLiteral("Tarvix.ini"))),
          priecinok(dir.filePath(QStringLiteral("program"))),
          sluzby{&spravy, &dialogy, &store, &priecinok, &datum, &nahoda, &pauza},
          app(std::make_unique<AppContext>(sluzby)) {}

    // Writes the input as the file `meno` in the program folder (created on
    // first use) and gives its path.
    QString zapis(const QString& meno, const uint8_t* data, size_t size) const {
        const QString cesta = priecinok.cesta() + u'/' + meno;
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) zastav("cannot write the input file");
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        return cesta;
    }
    QString cesta(const QString& meno) const { return dir.filePath(meno); }

    [[noreturn]] static void zastav(const QString& co) {
        std::fprintf(stderr, "FUZZ FINDING: %s\n", qPrintable(co));
        std::abort();
    }

    QTemporaryDir dir;
    ScriptedMessageService spravy;
    NullDialogService dialogy;
    SettingsStore store;
    ProgramFolder priecinok;
    FixedDateSource datum{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    RandomSource nahoda{42};
    NoPauseService pauza;
    Services sluzby;
    std::unique_ptr<AppContext> app;
    AppContext& ctx() { return *app; }
};

}  // namespace fuzz
