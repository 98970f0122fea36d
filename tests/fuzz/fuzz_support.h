#pragma once
// What the fuzzing harnesses share: a program context of their own (silent
// messages, no dialogs, a settings store and program folder in a temporary
// folder, a seeded random source, no pauses), the input written to a file,
// and a stop that names what went wrong.

#include "document/statement_file.h"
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

// Whether two tables hold the same rows.
template <class R>
bool rovnake(const Tabulka<R>& a, const Tabulka<R>& b) {
    if (a.pocet() != b.pocet()) return false;
    for (int i = 1; i <= a.pocet(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

// Whether two statements hold the same type, tables and parameters.
inline bool rovnake(const Statement& a, const Statement& b) {
    return a.vykaz_typ == b.vykaz_typ && rovnake(a.kn, b.kn) && rovnake(a.ps, b.ps) && rovnake(a.diely, b.diely) &&
           rovnake(a.pozn_zoznam, b.pozn_zoznam) && a.vykaz_parametre == b.vykaz_parametre;
}

// The statement as its file keeps it: a type without a legal state carries
// neither the legal owners nor the legal-state mark of a KN row, and reads a
// part's register kind 0 back as 3.
inline Statement ako_v_subore(Statement v) {
    if (v.vykaz_typ == 3 || v.vykaz_typ == 4 || v.vykaz_typ == 6 || v.vykaz_typ == 7) return v;
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        v.kn[i].kn_v_pravnom_stave = false;
        v.kn[i].vlast_lvc = {};
    }
    for (int i = 1; i <= v.diely.pocet(); ++i)
        if (v.diely[i].diel_typ_ps == 0) v.diely[i].diel_typ_ps = 3;
    return v;
}

// Saves the statement of `prvy` and opens the file in `druhy`; stops unless
// both work and the tables read back are those the file keeps.
inline void uloz_a_otvor(Kontext& prvy, Kontext& druhy) {
    const Statement& v = prvy.ctx().vykaz;
    const QString kopia = prvy.cesta(QStringLiteral("kopia.ZQ"));
    if (!zapis_vykaz_do_suboru(prvy.ctx(), kopia))
        Kontext::zastav(QStringLiteral("the statement was not saved: ") + prvy.spravy.texty().join(u' '));
    if (!nacitaj_vykaz_zo_suboru(kopia, druhy.ctx()))
        Kontext::zastav(QStringLiteral("the saved statement did not open: ") + druhy.spravy.texty().join(u' '));
    const Statement& w = druhy.ctx().vykaz;
    const Statement u = ako_v_subore(v);
    if (!rovnake(u.kn, w.kn) || !rovnake(u.ps, w.ps) || !rovnake(u.diely, w.diely) ||
        !rovnake(u.pozn_zoznam, w.pozn_zoznam))
        Kontext::zastav(QStringLiteral("the saved statement holds other tables"));
}

}  // namespace fuzz
