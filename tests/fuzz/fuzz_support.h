#pragma once
// What the fuzzing harnesses share: a program context of their own (silent
// messages, no dialogs, a settings store and program folder in a temporary
// folder, a seeded random source, no pauses), the input written to a file,
// and a stop that names what went wrong.

#include "document/entry_fields.h"
#include "document/statement_file.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "support/priecinok_programu.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>

namespace fuzz {

struct Kontext {
    Kontext()
        : domov((vlastny_priecinok_programu(), 0)),
          store(dir.filePath(QStringLiteral("Tarvix.ini"))),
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

    // The file layer's own program folder (records of writes in place), a
    // temporary one of the program's, never the user's.
    int domov;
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

// An empty statement and no messages in each context, before the next input.
inline void nanovo(std::initializer_list<Kontext*> kontexty) {
    for (Kontext* k : kontexty) {
        k->ctx().vykaz = Statement();
        k->spravy.vymaz();
    }
}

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

// The protocol writer closes a line with "|||" once; the readers of the
// protocol ignore the empty fields, so a line and the line closed compare
// alike.
inline QString uzavrety(const QString& r) {
    static const QString k = QStringLiteral("|||");
    return r.endsWith(k) ? r : r + k;
}

inline QString porovnaj_zoznam(const Tabulka<QString>& a, const Tabulka<QString>& b, const char* co, bool protokol = false) {
    if (a.pocet() != b.pocet())
        return QStringLiteral("%1: %2 lines, then %3").arg(QLatin1String(co)).arg(a.pocet()).arg(b.pocet());
    for (int i = 1; i <= a.pocet(); ++i)
        if (protokol ? uzavrety(a[i]) != uzavrety(b[i]) : a[i] != b[i])
            return QStringLiteral("%1 %2: \"%3\", then \"%4\"").arg(QLatin1String(co)).arg(i).arg(a[i], b[i]);
    return {};
}

template <class R>
QString porovnaj_tabulku(const Tabulka<R>& a, const Tabulka<R>& b, const char* co) {
    if (a.pocet() != b.pocet())
        return QStringLiteral("%1: %2 rows, then %3").arg(QLatin1String(co)).arg(a.pocet()).arg(b.pocet());
    for (int i = 1; i <= a.pocet(); ++i)
        if (!(a[i] == b[i])) return QStringLiteral("%1: row %2 differs").arg(QLatin1String(co)).arg(i);
    return {};
}

// The first difference between two statements in what the file carries
// (header values, tables, lists, options, page starts, GP items, ZPMZ text,
// protocol); empty when there is none.
inline QString rozdiel(const Statement& a, const Statement& b) {
    if (a.vykaz_typ != b.vykaz_typ) return QStringLiteral("type");
    if (a.vykaz_sifrovany != b.vykaz_sifrovany) return QStringLiteral("scramble flag");
    for (size_t i = 3; i <= 7; ++i)
        if (a.vykaz_hlavicka[i] != b.vykaz_hlavicka[i]) return QStringLiteral("header field %1").arg(i);
    for (const QString& r : {porovnaj_tabulku(a.kn, b.kn, "KN"), porovnaj_tabulku(a.ps, b.ps, "legal state"),
                             porovnaj_tabulku(a.diely, b.diely, "parts"),
                             porovnaj_zoznam(a.pozn_zoznam, b.pozn_zoznam, "note"),
                             porovnaj_zoznam(a.vp_riadky_kn, b.vp_riadky_kn, "protocol K", true),
                             porovnaj_zoznam(a.vp_riadky_ps, b.vp_riadky_ps, "protocol P", true),
                             porovnaj_zoznam(a.vp_riadky_diely, b.vp_riadky_diely, "protocol D", true),
                             porovnaj_zoznam(a.vp_mapove_listy, b.vp_mapove_listy, "protocol M", true),
                             porovnaj_zoznam(a.kod_legenda_dp, b.kod_legenda_dp, "use-code legend"),
                             porovnaj_zoznam(a.kod_legenda_stavby, b.kod_legenda_stavby, "building legend"),
                             porovnaj_zoznam(a.stavba_rusene, b.stavba_rusene, "cancelled building"),
                             porovnaj_zoznam(a.stavba_najdene, b.stavba_najdene, "found building")})
        if (!r.isEmpty()) return r;
    if (a.ps_pocet_nacitanych != b.ps_pocet_nacitanych) return QStringLiteral("legal rows read");
    if (a.vykaz_parametre != b.vykaz_parametre) return QStringLiteral("options");
    if (a.strana_zac_c != b.strana_zac_c || a.strana_zac_e != b.strana_zac_e) return QStringLiteral("page starts");
    // Items 61 to 65 are kept from a long block but never written.
    for (size_t i = 1; i <= 60; ++i)
        if (a.gp_tabulka[i] != b.gp_tabulka[i]) return QStringLiteral("GP item %1").arg(i);
    if (a.zpmz_riadky != b.zpmz_riadky) return QStringLiteral("ZPMZ text");
    if (a.vp_cislo_gp != b.vp_cislo_gp || a.vp_datum != b.vp_datum || a.vp_mierka_kn != b.vp_mierka_kn ||
        a.vp_mierka_ps != b.vp_mierka_ps || a.vp_polozka != b.vp_polozka || a.vp_rok != b.vp_rok ||
        a.vp_priznak != b.vp_priznak || a.vp_vypocital != b.vp_vypocital || a.vp_cislo_zpmz != b.vp_cislo_zpmz)
        return QStringLiteral("protocol header");
    return {};
}

// The statement without the empty rows at the end of its KN and legal-state
// tables, which its file does not keep (nor counts as legal rows read).
inline Statement bez_prazdnych_na_konci(Statement v) {
    const int kn = kn_pocet_zapisanych(v);
    const int ps = ps_pocet_zapisanych(v);
    if (v.kn.pocet() > kn) v.kn.nastav_pocet(kn);
    if (v.ps.pocet() > ps) v.ps.nastav_pocet(ps);
    if (v.ps_pocet_nacitanych > ps) v.ps_pocet_nacitanych = ps < 0 ? 0 : ps;
    return v;
}

// The statement as its file keeps it: the empty rows at the end of the KN
// and legal-state tables left out, the header's values as numbers, the
// legal rows counted as read; a type without a legal state carries neither
// the legal owners nor the legal-state mark of a KN row, and reads a part's
// register kind 0 back as 3.
inline Statement ako_v_subore(Statement v) {
    v = bez_prazdnych_na_konci(std::move(v));
    for (size_t i = 3; i <= 7; ++i) v.vykaz_hlavicka[i] = rt::CStr(rt::Val(v.vykaz_hlavicka[i]));
    const bool pravny = v.vykaz_typ == 3 || v.vykaz_typ == 4 || v.vykaz_typ == 6 || v.vykaz_typ == 7;
    v.ps_pocet_nacitanych = pravny ? v.ps.pocet() : 0;
    if (pravny) return v;
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        v.kn[i].kn_v_pravnom_stave = false;
        v.kn[i].vlast_lvc = {};
    }
    for (int i = 1; i <= v.diely.pocet(); ++i)
        if (v.diely[i].diel_typ_ps == 0) v.diely[i].diel_typ_ps = 3;
    return v;
}

// Saves the statement of `prvy` and opens the file in `druhy`; stops unless
// both work and the statement read back is the one the file keeps.
inline void uloz_a_otvor(Kontext& prvy, Kontext& druhy) {
    const Statement& v = prvy.ctx().vykaz;
    const QString kopia = prvy.cesta(QStringLiteral("kopia.ZQ"));
    if (!zapis_vykaz_do_suboru(prvy.ctx(), kopia))
        Kontext::zastav(QStringLiteral("the statement was not saved: ") + prvy.spravy.texty().join(u' '));
    if (!nacitaj_vykaz_zo_suboru(kopia, druhy.ctx()))
        Kontext::zastav(QStringLiteral("the saved statement did not open: ") + druhy.spravy.texty().join(u' '));
    const QString r = rozdiel(ako_v_subore(v), druhy.ctx().vykaz);
    if (!r.isEmpty()) Kontext::zastav(QStringLiteral("the saved statement holds other tables: ") + r);
}

}  // namespace fuzz
