/*
 * Turns the text of an FPU exchange file into the viewer's hidden ISKN tables. riadky_fpu decodes
 * the bytes and splits them at carriage returns. citaj_fpu empties all eight tables and clears
 * every loaded flag, then walks the group list in its order. For each group it finds the marker
 * line, takes the record count from the next "..POCET" line, and fills a fresh table from that
 * many lines starting five lines after the marker, each split at ';' and placed by the group's
 * column map. Each group reports through the optional callbacks, and a run-time error ends the
 * walk. Nacitaj_fpu reads the file under a reentry flag and passes the bytes on.
 */
#include "iskn/nacitanie_fpu.h"

#include "platform/cp1250.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

// A column filled with the text "0" instead of a field.
constexpr int kNula = -1;

// One placement of a group's map: table column `stlpec` gets field `pole` of a split record line,
// or the text "0" when `pole` is kNula.
struct Stlpec {
    int stlpec;
    int pole;
};

// One group of the file and the hidden table it fills. `id` picks its slot in the result's
// tabulky, `hfg` is the table number passed to data.tabulka, `stlpcov` is the column count, and
// `nacitane` is the IsknData flag set once the group is read. Columns missing from `mapa` stay
// empty.
struct SkupinaFpu {
    IsknDbf id;
    const char* znacka;  // nullptr: not in the file
    int hfg;
    int stlpcov;
    bool IsknData::*nacitane;
    std::vector<Stlpec> mapa;
};

// The groups in the order they are loaded and reported. A fault stops the walk, so every group
// after the failing one stays empty. For PA the highest field used is 21, so each PA record line
// needs at least 22 fields.
const std::vector<SkupinaFpu>& skupiny() {
    static const std::vector<SkupinaFpu> s = {
        {IsknDbf::Pa, "..SKUPINA KN-PA", 1, 16, &IsknData::nacitane_pa,
         {{0, 5}, {1, 21}, {3, 14}, {5, 16}, {7, kNula}, {8, 1}, {9, 4}, {11, 20}, {12, 18}, {14, 3}, {15, 15}}},
        {IsknDbf::Ep, "..SKUPINA KN-EP", 2, 18, &IsknData::nacitane_ep,
         {{0, 4}, {1, 3}, {2, 13}, {4, 6}, {6, 8}, {8, kNula}, {9, kNula}, {10, 3}, {12, 12}, {13, 10}, {15, 2},
          {16, 7}}},
        {IsknDbf::Cs, "..SKUPINA KN-CS", 5, 17, &IsknData::nacitane_cs,
         {{0, 10}, {1, 0}, {3, 1}, {4, 5}, {5, 4}, {6, 9}, {7, 6}, {8, 8}, {9, 3}, {10, 7}, {12, 2}, {16, 11}}},
        {IsknDbf::Bp, nullptr, 8, 0, &IsknData::nacitane_bp, {}},
        {IsknDbf::Vl, "..SKUPINA KN-VL", 4, 30, &IsknData::nacitane_vl,
         {{0, 1},   {1, 10},  {2, 0},   {3, 6},   {4, 14},  {6, 5},   {7, 18},  {8, 19},  {9, 15},  {10, 20},
          {11, 27}, {12, 24}, {13, 25}, {14, 4},  {15, 11}, {16, 8},  {17, 16}, {18, 22}, {19, 12}, {20, 7},
          {21, 17}, {22, 23}, {23, 26}, {24, 2},  {25, 9},  {26, 13}, {27, 3},  {28, 21}, {29, 28}}},
        {IsknDbf::Uz, nullptr, 3, 0, &IsknData::nacitane_uz, {}},
        {IsknDbf::Pk, "..SKUPINA KN-PK", 6, 4, &IsknData::nacitane_pk, {{0, 2}, {1, 0}, {2, 1}}},
        {IsknDbf::Pv, "..SKUPINA KN-PV", 7, 12, &IsknData::nacitane_pv, {{5, 0}, {1, 1}, {2, 2}, {7, 3}, {8, 4}}},
    };
    return s;
}

// Line positions and counts are 16-bit numbers in the file's own terms.
constexpr int kNajviacRiadkov = 32767;

// The time and date texts of a group that was not read: not supplied, no marker, or a count below
// 1.
const QString kCasNula = QStringLiteral("Načítané za 0.000 sekundy");
const QString kDatumNazov = QStringLiteral("Dátum poslednej zmeny :  ");

// The groups after which citaj_fpu calls the pause callback, if one is set.
bool pauza_po(IsknDbf t) {
    return t == IsknDbf::Pa || t == IsknDbf::Ep || t == IsknDbf::Cs || t == IsknDbf::Bp || t == IsknDbf::Uz;
}

// Gives the index of the first line at or after `od` that starts with `zaciatok`, or -1. A search
// from a group's marker meets that group's own lines before a later group's.
int najdi(const QStringList& riadky, int od, QLatin1StringView zaciatok) {
    for (int i = od; i < riadky.size(); ++i)
        if (riadky[i].startsWith(zaciatok)) return i;
    return -1;
}

// The count of the group whose marker stands at line `znacka`: the six
// characters from the first blank at or after character 8 of the next
// "..POCET" line, to the nearest whole number. No such line counts 0.
int pocet_skupiny(const QStringList& riadky, int znacka) {
    const int r = najdi(riadky, znacka, QLatin1StringView("..POCET"));
    if (r < 0) return 0;
    const QString& l = riadky[r];
    // The six characters read as the count start at this position. A run-time call that fails
    // throws rt::RuntimeError, which citaj_fpu catches as a fault of the group.
    const int medzera = rt::InStr(8, l, QStringLiteral(" "));
    // No blank: the start of the number is position 0, which the run time refuses.
    return rt::CInt(rt::Val(rt::Mid(l, medzera, 6)));
}

// Sets the flag on construction and clears it on destruction, so every way out of Nacitaj_fpu, by
// return or by exception, releases the reentry guard.
struct Straz {
    bool& b;
    explicit Straz(bool& x) : b(x) { b = true; }
    ~Straz() { b = false; }
};

}  // namespace

// Example: "a\r\nb\rc" gives "a", "b", "c". "a\r" gives only "a", because the loop ends once the
// position reaches the end. Empty input gives no lines.
QStringList riadky_fpu(const QByteArray& obsah) {
    const QString text = cp1250::dekoduj(obsah);
    QStringList riadky;
    qsizetype od = 0;
    const qsizetype n = text.size();
    while (od < n) {
        qsizetype cr = text.indexOf(QLatin1Char('\r'), od);
        if (cr < 0) {
            riadky << text.mid(od);
            break;
        }
        riadky << text.mid(od, cr - od);
        od = cr + 1;
        // A line feed is skipped only right after a carriage return, so "\r\n" ends one line, not
        // two.
        if (od < n && text[od] == QLatin1Char('\n')) ++od;
    }
    return riadky;
}

VysledokFpu citaj_fpu(const QByteArray& obsah, const QString& datum, IsknData& data, MessageService& spravy,
                      const IsknUdalostiNacitania& udalosti) {
    VysledokFpu vysledok;
    const QStringList riadky = riadky_fpu(obsah);

    // Tables and flags are reset before any group is read, so a group that is absent or faulty
    // leaves its table empty rather than holding the previous load.
    for (int n = 1; n <= 8; ++n) data.tabulka(n).Clear();
    for (const SkupinaFpu& s : skupiny()) data.*s.nacitane = false;
    data.zdroj_ep = IsknZdroj::Fpu;
    vysledok.nacitany = true;

    // Only a notice: riadky_fpu has already decoded the text as code page 1250.
    if (najdi(riadky, 0, QLatin1StringView(".LATIN2")) >= 0)
        spravy.msgbox(QStringLiteral(" Texty v načítanom súbore FPU sú kódované v zastaranej kódovej stránke LATIN2 !") +
                          QStringLiteral("\r\n") +
                          QStringLiteral("Texty s diakritikou nebudú zobrazené správne. Požadujte súbory FPU s "
                                         "kódovaním Windows-1250."),
                      Ikona::Informacia, kTitulokSprava);
    const int zaciatok = najdi(riadky, 0, QLatin1StringView(".ZACIATOK"));
    // Takes up to 30 characters from index 29; a shorter line gives a shorter or empty name.
    if (zaciatok >= 0) vysledok.nazov_ku = riadky[zaciatok].mid(29, 30);

    for (const SkupinaFpu& s : skupiny()) {
        VysledokTabulky& v = vysledok.tabulky[static_cast<size_t>(s.id)];
        // Groups without a marker (BP, UZ) keep their cleared tables and report Nedodava.
        if (!s.znacka) {
            v.stav = StavTabulky::Nedodava;
            v.cas = kCasNula;
            v.datum = kDatumNazov;
        } else {
            QElapsedTimer cas;
            cas.start();
            try {
                const int znacka = najdi(riadky, 0, QLatin1StringView(s.znacka));
                IsknTabulka& t = data.tabulka(s.hfg);
                // Only PK gets its column count set on the live table, before its count is known,
                // so it has 4 columns even if the group turns out to be missing.
                if (s.id == IsknDbf::Pk) t.setCols(s.stlpcov);
                const int pocet = znacka < 0 ? 0 : pocet_skupiny(riadky, znacka);
                if (pocet < 1) {
                    v.stav = StavTabulky::Chyba;
                    v.cas = kCasNula;
                    v.datum = kDatumNazov;
                } else {
                    const int prvy = znacka + 5;
                    // Example: a marker at 32760 gives a first line of 32765, and a count of 3
                    // reaches 32768, which throws the overflow fault.
                    if (prvy > kNajviacRiadkov || prvy + pocet > kNajviacRiadkov) throw rt::RuntimeError(rt::kChybaPretecenie);
                    int potrebnych = 0;
                    // The smallest field count a record line may have; kNula's -1 adds nothing to
                    // it.
                    for (const Stlpec& m : s.mapa) potrebnych = std::max(potrebnych, m.pole + 1);
                    // The table is filled separately and moved in only after every line is read,
                    // so a fault partway through leaves the live table as cleared above.
                    IsknTabulka nova;
                    nova.setCols(s.stlpcov);
                    nova.setRows(pocet + 1);
                    for (int i = 0; i < pocet; ++i) {
                        // A file that ends before `pocet` records, or a line with too few
                        // ';'-separated fields, throws the index fault.
                        if (prvy + i >= riadky.size()) throw rt::RuntimeError(rt::kChybaIndex);
                        const QStringList polia = riadky[prvy + i].split(QLatin1Char(';'));
                        if (polia.size() < potrebnych) throw rt::RuntimeError(rt::kChybaIndex);
                        for (const Stlpec& m : s.mapa)
                            nova.setTextMatrix(i + 1, m.stlpec, m.pole == kNula ? QStringLiteral("0") : polia[m.pole]);
                    }
                    t = std::move(nova);
                    v.stav = StavTabulky::Nacitana;
                    v.pocet = QString::number(pocet);
                    // Nanoseconds become seconds with three decimals: 1 234 000 000 ns shows as
                    // 1.234.
                    v.cas = QStringLiteral("Načítané za ") +
                            rt::Format(static_cast<double>(cas.nsecsElapsed()) / 1e9, QStringLiteral("###0.000")) +
                            QStringLiteral(" sekundy");
                    v.datum = kDatumNazov + datum;
                    data.*s.nacitane = true;
                }
            } catch (const rt::RuntimeError& e) {
                v.stav = StavTabulky::Zlyhala;
                spravy.msgbox(QStringLiteral(" Systém Windows hlási chybu ") + QString::number(e.cislo()) +
                                  QStringLiteral(" !"),
                              Ikona::Kriticka, kTitulokSprava);
                // Leaves the loop before the callbacks below, so the failing group is not reported
                // through po_tabulke and no later group is read.
                break;
            }
        }
        // Called once per group in skupiny order, after its state is set.
        if (udalosti.po_tabulke) udalosti.po_tabulke(s.id, v);
        if (pauza_po(s.id) && udalosti.pauza) udalosti.pauza();
    }
    // The tables changed whether or not the load ran to its end: the views'
    // starts and the owners grid are set up again either way.
    vysledok.zaverecne_kroky = true;
    return vysledok;
}

VysledokFpu Nacitaj_fpu(const QString& cesta, IsknData& data, MessageService& spravy,
                        const IsknUdalostiNacitania& udalosti) {
    // A load already running makes this return an empty result with nacitany false and no message.
    if (data.nacitava_sa) return {};
    const Straz straz(data.nacitava_sa);
    QFile f(cesta);
    int chyba = 0;
    QByteArray obsah;
    // Each failure keeps its own error number for the message: not a file, not openable, or a read
    // error.
    if (!QFileInfo(cesta).isFile()) {
        chyba = rt::kChybaSuborNenajdeny;
    } else if (!f.open(QIODevice::ReadOnly)) {
        chyba = rt::kChybaPristup;
    } else {
        obsah = f.readAll();
        if (f.error() != QFileDevice::NoError) chyba = rt::kChybaCestaSubor;
    }
    if (chyba) {
        spravy.msgbox(QStringLiteral(" Systém Windows hlási chybu ") + QString::number(chyba) + QStringLiteral(" !"),
                      Ikona::Kriticka, kTitulokSprava);
        return {};
    }
    // The file's date is passed along for the load screen's date line.
    return citaj_fpu(obsah, datum_suboru(cesta), data, spravy, udalosti);
}
