/*
 * Loads the eight ISKN tables of one territory from a folder, in the fixed order of kTabulky, and
 * reports each to the window through the callbacks. For each table, the DBF file is found by its
 * prefix, the territory number and ".dbf" in any letter case. A memo file with the same base name
 * is read whole when present. The table read is checked against the field positions of
 * citane_polia before it replaces its hidden table. The same positions let je_nacitana judge a
 * hidden table however it was filled. A guard flag in IsknData covers the whole load, so a second
 * load started meanwhile is refused.
 */
#include "iskn/nacitanie_dbf.h"

#include "iskn/dbf_tabulka.h"
#include "iskn/fpt_subor.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The load order; a pause follows Ep, Bp, Uz and Pk.
constexpr PopisDbf kTabulky[kPocetIsknDbf] = {
    {IsknDbf::Pa, "Pa", "CPA", 1, &IsknData::nacitane_pa}, {IsknDbf::Ep, "Ep", "CPA", 2, &IsknData::nacitane_ep},
    {IsknDbf::Cs, "Cs", "CPA", 5, &IsknData::nacitane_cs}, {IsknDbf::Bp, "Bp", "CLV", 8, &IsknData::nacitane_bp},
    {IsknDbf::Vl, "Vl", "VLA", 4, &IsknData::nacitane_vl}, {IsknDbf::Uz, "Uz", "UZI", 3, &IsknData::nacitane_uz},
    {IsknDbf::Pk, "Pk", "NPK", 6, &IsknData::nacitane_pk}, {IsknDbf::Pv, "Pv", "CLV", 7, &IsknData::nacitane_pv},
};

// The fields the views, searches, checks and the selection read, by position.
struct CitanePole {
    // Field position counted from 0, compared with the read table's column count.
    int stlpec;
    // What the field holds, as UTF-8 text, named in the missing-fields message.
    const char* obsah;
};
// Built once. The outer array is indexed by the enum's value, so its entries must follow the
// enum's order Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv.
const std::vector<CitanePole>& citane_polia(IsknDbf t) {
    static const std::array<std::vector<CitanePole>, kPocetIsknDbf> polia = {{
        // Pa
        {{0, "kód parcely"}, {1, "výmera"}, {3, "druh pozemku"}, {5, "spôsob využívania"}, {7, "súpisné číslo"},
         {8, "číslo EL"}, {9, "číslo LV"}, {11, "umiestnenie"}, {12, "PVZ"}, {14, "list mapy"},
         {15, "právny vzťah"}},
        // Ep
        {{0, "kód parcely"}, {1, "pôvodné k.ú."}, {2, "výmera"}, {4, "druh pozemku"}, {6, "spôsob využívania"},
         {8, "súpisné číslo"}, {9, "číslo EL"}, {10, "číslo LV"}, {12, "umiestnenie"}, {13, "PVZ"},
         {15, "list mapy"}, {16, "právny vzťah"}},
        // Cs
        {{1, "číslo LV"}, {2, "číslo EL"}, {3, "kód parcely"}, {4, "súpisné číslo"}, {5, "výmera na LV"},
         {6, "výmera v zozname stavieb"}, {7, "druh stavby"}, {8, "PVZ na LV"}, {9, "kód druhu stavby"},
         {10, "PVZ v zozname stavieb"}},
        // Bp
        {{1, "číslo LV"}, {2, "poradové číslo"}, {4, "poschodie"}, {5, "číslo bytu"}, {7, "číslo vchodu"},
         {8, "VYM"}, {10, "čitateľ podielu"}, {11, "menovateľ podielu"}, {12, "PVZ"}},
        // Vl
        {{0, "číslo LV"}, {1, "poradové číslo"}, {2, "čitateľ podielu"}, {3, "menovateľ podielu"}, {4, "PVZ"},
         {5, "druh identifikácie"}, {6, "identifikácia"}, {7, "ďalšia identifikácia"}, {11, "meno vlastníka"}},
        // Uz
        {{0, "číslo EL"}, {4, "PVZ"}, {7, "počet parciel"}, {8, "IČO alebo rodné číslo"}, {9, "meno užívateľa"}},
        // Pk
        {{0, "poradové číslo"}, {1, "číslo k.ú."}, {2, "názov k.ú."}},
        // Pv
        {{1, "číslo LV"}, {2, "poradové číslo"}, {5, "časť listu"}, {7, "text"}},
    }};
    return polia[static_cast<size_t>(t)];
}

bool pauza_po(IsknDbf t) { return t == IsknDbf::Ep || t == IsknDbf::Bp || t == IsknDbf::Uz || t == IsknDbf::Pk; }

const QString kDatumNazov = QStringLiteral("Dátum poslednej zmeny :  ");

// The ordinary files of the folder, for lookups without regard to case.
class ObsahPriecinka {
public:
    // The listing is taken once, hidden files included and sorted by name, so a file added to the
    // folder later is not found through this object.
    explicit ObsahPriecinka(const QString& priecinok) : dir_(priecinok) {
        // An empty folder name would be the working folder: no files at all.
        if (!priecinok.isEmpty()) mena_ = dir_.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Path of the file of that name in any letter case, or "" when there is none.
    QString najdi(const QString& meno) const {
        // The first name in the listing's order that matches wins, and it must still be an
        // ordinary file at lookup.
        for (const QString& m : mena_)
            if (m.compare(meno, Qt::CaseInsensitive) == 0 && QFileInfo(dir_.filePath(m)).isFile())
                return dir_.filePath(m);
        return {};
    }

private:
    QDir dir_;
    QStringList mena_;
};

// A failed open and a read error both throw RuntimeError with the caller's number, so the load
// reports either as that error.
QByteArray precitaj(const QString& cesta, int chyba) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) throw rt::RuntimeError(chyba);
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) throw rt::RuntimeError(chyba);
    return b;
}

// ASCII digits only: empty text, blanks and signs are refused, so "805" passes and " 805" does
// not.
bool su_cislice(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Sets the flag for its lifetime and clears it in its destructor, on every return and on an
// exception leaving the load.
struct Straz {
    bool& b;
    explicit Straz(bool& x) : b(x) { b = true; }
    ~Straz() { b = false; }
};

}  // namespace

const PopisDbf& popis_dbf(IsknDbf t) { return kTabulky[static_cast<size_t>(t)]; }

// Example: a Vl table of 10 fields lacks field 11 (the owner's name), giving {11}, which the
// message shows as "12. (meno vlastníka)".
std::vector<int> chybajuce_polia(IsknDbf t, int poli) {
    std::vector<int> v;
    for (const CitanePole& p : citane_polia(t))
        if (p.stlpec >= poli) v.push_back(p.stlpec);
    return v;
}

// The pointer array follows HFG1 to HFG8, so hfg 1 picks index 0. A set flag is not enough when
// the hidden table has fewer columns than the highest position read.
bool je_nacitana(const IsknData& data, IsknDbf t) {
    const PopisDbf& p = popis_dbf(t);
    if (!(data.*p.nacitane)) return false;
    const IsknTabulka* tabulky[] = {&data.HFG1, &data.HFG2, &data.HFG3, &data.HFG4,
                                    &data.HFG5, &data.HFG6, &data.HFG7, &data.HFG8};
    const int poli = tabulky[p.hfg - 1]->Cols();
    for (const CitanePole& c : citane_polia(t))
        if (c.stlpec >= poli) return false;
    return true;
}

// A position not in the table's list gets no name. The message lines are joined with CR LF.
QString sprava_chybajucich_poli(IsknDbf t, const QString& subor, const std::vector<int>& polia) {
    QStringList mena;
    for (int c : polia)
        for (const CitanePole& p : citane_polia(t))
            if (p.stlpec == c) mena << QString::number(c + 1) + QStringLiteral(". (") + QString::fromUtf8(p.obsah) + u')';
    return QStringLiteral("Tabuľka  ") + subor + QStringLiteral("  nemá všetky polia, ktoré prehliadač číta.\r\n") +
           QStringLiteral("Chýbajúce polia :  ") + mena.join(QStringLiteral(", ")) +
           QStringLiteral("\r\nTabuľka nebola načítaná.");
}

VysledokNacitania Nacitaj_dbf(const QString& priecinok, const QString& cislo_ku, IsknData& data,
                              MessageService& spravy, const IsknUdalostiNacitania& udalosti) {
    VysledokNacitania vysledok;
    // A load already running gets an empty result: every table stays Nedosiahnuta and there are no
    // final steps.
    if (data.nacitava_sa) return vysledok;
    if (!su_cislice(cislo_ku)) {
        spravy.msgbox(QStringLiteral("Vyberte katastrálne územie !!"), Ikona::Kriticka, kTitulokSprava);
        return vysledok;
    }
    // The guard comes after the refusals, so a refused call leaves the flag as it was.
    const Straz straz(data.nacitava_sa);
    const ObsahPriecinka obsah(priecinok);

    for (const PopisDbf& t : kTabulky) {
        VysledokTabulky& v = vysledok.tabulky[static_cast<size_t>(t.id)];
        // Example: prefix "Pa" and territory "805" look for Pa805.dbf in any letter case.
        const QString subor = obsah.najdi(QLatin1String(t.predpona) + cislo_ku + QStringLiteral(".dbf"));
        // A missing file keeps the old hidden table but clears its flag, and the load goes on to
        // the next table.
        if (subor.isEmpty()) {
            v.stav = StavTabulky::Chyba;
            v.cas = QStringLiteral("Načítané za 0.000 sekundy");
            v.datum = kDatumNazov;
            data.*t.nacitane = false;
        } else {
            QElapsedTimer cas;
            cas.start();
            try {
                const QFileInfo fi(subor);
                // The memo file has the found DBF's base name and is read whole before the table.
                // When there is none, the reader gets nullptr.
                const QString fpt_cesta = obsah.najdi(fi.completeBaseName() + QStringLiteral(".fpt"));
                QByteArray fpt;
                if (!fpt_cesta.isEmpty()) fpt = precitaj(fpt_cesta, FptSubor::kChybaFpt);
                IsknTabulka nova =
                    citaj_dbf_subor(subor, fpt_cesta.isEmpty() ? nullptr : &fpt, QLatin1String(t.kluc));
                // The check comes before the replacement, so on missing fields the earlier hidden
                // table stays.
                const std::vector<int> chybajuce = chybajuce_polia(t.id, nova.Cols());
                if (!chybajuce.empty()) {
                    // The views could not read it: it counts as not loaded.
                    v.stav = StavTabulky::Zlyhala;
                    data.*t.nacitane = false;
                    spravy.msgbox(sprava_chybajucich_poli(t.id, fi.fileName(), chybajuce), Ikona::Informacia,
                                  kTitulokSprava);
                    return vysledok;
                }
                // The heading row is not counted among the records.
                v.pocet = QString::number(nova.Rows() - 1);
                data.tabulka(t.hfg) = std::move(nova);
            } catch (const rt::RuntimeError& e) {
                v.stav = StavTabulky::Zlyhala;
                if (e.cislo() == FptSubor::kChybaFpt) {
                    data.*t.nacitane = false;
                    spravy.msgbox(QStringLiteral("Pri načítaní databázy vznikla chyba č.:") + rt::Str(e.cislo()) +
                                      QStringLiteral(". Súbor  ") + QDir::toNativeSeparators(subor) +
                                      QStringLiteral("\r\nje pravdepodobne nekompletný (BAD OR MISSING FPT FILE)"),
                                  Ikona::Kriticka, QStringLiteral("Microsoft Database Engine"));
                } else {
                    spravy.msgbox(QStringLiteral("Pri načítaní databázy vznikla chyba č.:") + rt::Str(e.cislo()) +
                                      QStringLiteral(" !!!!"),
                                  Ikona::Kriticka, kTitulokSprava);
                }
                return vysledok;
            }
            v.stav = StavTabulky::Nacitana;
            // Nanoseconds are turned into seconds: 123456789 ns shows as "Načítané za 0.123
            // sekundy".
            v.cas = QStringLiteral("Načítané za ") + rt::Format(static_cast<double>(cas.nsecsElapsed()) / 1e9, QStringLiteral("###0.000")) +
                    QStringLiteral(" sekundy");
            v.datum = kDatumNazov + datum_suboru(subor);
            data.*t.nacitane = true;
            // An Ep read by this load marks the register E source as DBF.
            if (t.id == IsknDbf::Ep) data.zdroj_ep = IsknZdroj::Dbf;
            if (t.id == IsknDbf::Pk) data.skopiruj_povodne_ku();
        }
        // Only a table read or missing reaches the callback, since every failure has returned
        // above.
        if (udalosti.po_tabulke) udalosti.po_tabulke(t.id, v);
        if (pauza_po(t.id) && udalosti.pauza) udalosti.pauza();
    }
    // Set only when all eight tables were passed.
    vysledok.zaverecne_kroky = true;
    return vysledok;
}

QString datum_suboru(const QString& cesta) {
    const QFileInfo fi(cesta);
    const QDateTime d = fi.exists() ? fi.lastModified() : QDateTime();
    // A missing file gives an invalid date and so " neznámy ".
    if (!d.isValid()) return QStringLiteral(" neznámy ");
    return d.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
}

QString vyber_adresara(DialogService& dialogy, MessageService& spravy, const QString& titulok) {
    const QString vybrany = dialogy.vyber_priecinok(titulok, QString());
    // The empty test comes before the trimming, so a choice of blanks alone gives "" without the
    // message.
    if (vybrany.isEmpty()) {
        spravy.msgbox(QStringLiteral("Nebol vybraný žiadny adresár"), Ikona::Informacia, kTitulokSprava);
        return {};
    }
    return rt::Trim(vybrany);
}
