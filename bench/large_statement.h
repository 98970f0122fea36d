#pragma once
// The largest statement of one type (11000 KN rows, 1500 legal rows, 3000
// parts, 200 notes, full common tail), or one of the sizes given, in a
// context of its own, with a temporary program folder and settings store,
// for the benchmarks.

#include "program/app_context.h"
#include "support/sample_statement.h"

#include <QTemporaryDir>

struct VelkyVykaz {
    VelkyVykaz(int16_t typ, bool sifrovany, const VelkostVykazu& velkost = {})
        : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
          ctx(sluzby.sluzby()) {
        napln_vzorovy_vykaz(ctx.vykaz, typ, velkost);
        ctx.vykaz.vykaz_sifrovany = sifrovany ? 1 : 0;
    }
    QString cesta(const QString& meno) const { return dir.filePath(meno); }

    QTemporaryDir dir;
    HeadlessServices sluzby;
    AppContext ctx;
};
