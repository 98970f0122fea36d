/*
 * Converts a GOK statement, delivered as a set of DBF tables, into the open statement.
 * ImportGokDos is driven in order. aktivuj reads the land-type translation file. vyber_sadu opens
 * the main table, reads its kind (1 to 4), opens the companion tables named by the main file's
 * base name plus one letter, and creates an empty statement of the matching type. konverzia_udajov
 * recreates that statement and runs a Beh, which fills the parts, legal and KN tables, the notes
 * and the owners according to the kind. A value missing from the translation ends only the current
 * step, is kept in chybajuca_ for the window, and uloz_par can add it so that a rerun gets past
 * it.
 */
#include "import/gok_dos.h"

#include "document/new_statement.h"
#include "document/routines.h"
#include "document/statement_file.h"
#include "iskn/dbf_tabulka.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const QString kNeznamyDruh = QStringLiteral(" Neznámy typ výkazu výmer GOK. ");
const QString kChybaTabulka = QStringLiteral("Jeden z databázových súborov nebol nájdený. Tarvix GOK nie je kompletný.");
const QString kDoplnPar = QStringLiteral(" Doplň nový druh pozemku a znovu spusti konverziu údajov. ");

// The text used for every numbered runtime error that the conversion reports.
QString chyba_cislo(int cislo) { return QStringLiteral("Nastala chyba č. : ") + rt::CStr(cislo) + u'.'; }

// A trunk number or area of "0" is no value.
QString bez_nuly(const QString& s) { return s == u"0" ? QString() : s; }

// The parcel number of a trunk and a sub-number as delivered.
QString parcela(const QString& kmen, const QString& podlomenie) {
    QString p = bez_nuly(kmen);
    // For example, "125" and "3" give "125/3", while "125" with "0" or an empty sub-number gives
    // "125".
    if (podlomenie != u"0" && !podlomenie.isEmpty()) p += u'/' + podlomenie;
    return p;
}

// The nearest whole number of a text's numeric value, a half to the even one.
double cele(const QString& s) { return rt::zaokruhli_parne(rt::Val(s)); }

// Register kind of a source parcel ("ps" 1 C, 2 E, 3 land book) as the
// statement's legal kind; 0 for any other value.
int16_t typ_ps(const QString& ps) {
    const double v = rt::Val(ps);
    if (v == 1) return ps_typ_lv_c;
    if (v == 2) return ps_typ_lv_e;
    if (v == 3) return ps_typ_pk_vlozka;
    // Any value other than 1, 2 or 3, including text that is no number, gives 0, and callers treat
    // 0 as no known register.
    return 0;
}

// The owner-line presets GOK writes as words.
QString predvolba(const QString& s) {
    if (s == u"doterajsi") return QStringLiteral("doterajší");
    if (s == u"ako v stave prav.") return QStringLiteral("ako v právnom stave");
    return s;
}

// A value the table lacks and that must be known ends the loop reading it.
struct ChybajuciPar {};

// Runs one conversion of a selected table set. It holds references to the context, statement,
// tables, translation, the missing-value text and the progress callback, so it must not outlive
// konverzia_udajov, which creates it for a single run.
class Beh {
public:
    Beh(AppContext& ctx, const SadaGok& sada, const KonverziaGok& k, QString& chybajuca,
        const std::function<void(int, int)>& priebeh)
        : ctx_(ctx), v_(ctx.vykaz), s_(sada), k_(k), chybajuca_(chybajuca), priebeh_(priebeh) {}

    void spusti(int druh) {
        // Kind 3 asks for a missing pair without an icon; the other kinds use the information
        // icon.
        bez_ikony_ = druh == 3;
        const QString koniec = druh <= 2 ? QStringLiteral("Konverzia údajov ukončená.")
                                         : QStringLiteral("  Konverzia údajov ukončená.  ");
        try {
            switch (druh) {
            // Kind 1 reads its parts before the legal rows because pravne_q(1) subtracts those
            // parts from each legal parcel. Notes and owners run outside krok because neither of
            // them asks for a pair.
            case 1:
                krok([&] { diely_q(1); });
                krok([&] { pravne_q(1); });
                krok([&] { kn_stav(); });
                poznamky();
                vlastnici();
                break;
            case 2:
                // Kind 2 empties the parts table because pravne_q(2) then creates one part per
                // legal row.
                v_.diely.vymaz();
                krok([&] { pravne_q(2); });
                krok([&] { kn_stav(); });
                poznamky();
                vlastnici();
                break;
            // Kind 3 reads parts first, then the former KN rows that subtract them, then the new
            // parcels, which are appended after those rows.
            case 3:
                krok([&] { diely_q(3); });
                krok([&] { dotknute_q(); });
                krok([&] { nove_parcely(); });
                poznamky();
                vlastnici();
                break;
            case 4:
                krok([&] { kn_stav(); });
                poznamky();
                vlastnici();
                break;
            }
        } catch (const rt::RuntimeError& e) {
            // A runtime error skips the remaining steps, and the closing message is still shown
            // after its own message.
            ctx_.spravy().msgbox(chyba_cislo(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        }
        ctx_.spravy().msgbox(koniec, Ikona::Informacia, kTitulokSprava);
    }

private:
    template <class F>
    void krok(F&& f) {
        // Only a missing pair is absorbed here. The step's rows up to that point stay, and the
        // next step runs.
        try {
            f();
        } catch (const ChybajuciPar&) {
        }
    }

    void ukaz(int maximum, int hodnota) {
        if (priebeh_) priebeh_(maximum, hodnota);
    }

    [[noreturn]] void nahlas(const QString& hodnota) {
        // The value is recorded for the window before the message, and the throw then ends the
        // current step.
        chybajuca_ = hodnota;
        ctx_.spravy().msgbox(kDoplnPar, bez_ikony_ ? Ikona::Ziadna : Ikona::Informacia, kTitulokSprava);
        throw ChybajuciPar{};
    }

    // A land type: translated when the table knows it.
    void preloz_druh(QString& ciel, const QString& hodnota, bool musi) {
        // The raw value stays when the table lacks it. Only a required, non-empty value stops the
        // step.
        ciel = hodnota;
        if (const auto p = k_.najdi(hodnota)) {
            ciel = *p;
        } else if (musi && !hodnota.isEmpty()) {
            nahlas(hodnota);
        }
    }
    // A use value: translated, or a house number of a built-up parcel.
    void preloz_vyuzitie(QString& ciel, const QString& hodnota) {
        ciel = hodnota;
        if (const auto p = k_.najdi(hodnota)) {
            ciel = *p;
        } else if (hodnota.left(5) == u"(s.c.") {
            ciel = QStringLiteral("(s.č.") + hodnota.mid(5);
        } else if (!hodnota.isEmpty()) {
            nahlas(hodnota);
        }
    }
    // The use of a new parcel of the main table: a house number first.
    void preloz_vyuzitie_novej(QString& ciel, const QString& hodnota) {
        // The house-number form is checked before the table, so for new parcels no table entry can
        // replace it.
        if (hodnota.left(5) == u"(s.c.") {
            ciel = QStringLiteral("(s.č.") + hodnota.mid(5);
            return;
        }
        preloz_vyuzitie(ciel, hodnota);
    }

    DielRiadok& novy_diel() {
        // A refused append, such as a full table, becomes an index error, and the rows are
        // numbered from 1, so the last row is the new one.
        if (!v_.diely.pridaj(DielRiadok{})) throw rt::RuntimeError(rt::kChybaIndex);
        return v_.diely[v_.diely.pocet()];
    }

    // KN state from the main table.
    void kn_stav() {
        const TabulkaGok& t = *s_.hlavna;
        const int n = t.pocet();
        // One row per main-table record is filled in place, and aktualny follows the row being
        // written.
        v_.kn.nastav_pocet(n);
        for (int z = 1; z <= n; ++z) {
            v_.kn.aktualny = z;
            ukaz(n, z);
            KnRiadok& r = v_.kn[z];
            r.kn_lv = text_do_vykazu(rt::Trim(t.pole(z, QStringLiteral("cis"))), true);
            const QString ps = rt::Trim(t.pole(z, QStringLiteral("ps")));
            // Only "1" and "2" set the flag; any other value leaves the row's flag as it was.
            if (ps == u"1") r.kn_v_pravnom_stave = true;
            else if (ps == u"2") r.kn_v_pravnom_stave = false;
            r.kn_parcela_dot = parcela(t.pole(z, QStringLiteral("knk")), t.pole(z, QStringLiteral("knp")));
            r.kn_vymera_dot = bez_nuly(t.pole(z, QStringLiteral("vyms")));
            preloz_druh(r.kn_druh_dot, t.pole(z, QStringLiteral("dps")), true);
            preloz_vyuzitie(r.kn_vyuzitie_dot, t.pole(z, QStringLiteral("chars")));
            r.kn_parcela_nov = parcela(t.pole(z, QStringLiteral("parn")), t.pole(z, QStringLiteral("podln")));
            r.kn_vymera_nov = bez_nuly(t.pole(z, QStringLiteral("vymn")));
            preloz_druh(r.kn_druh_nov, t.pole(z, QStringLiteral("dpn")), true);
            preloz_vyuzitie_novej(r.kn_vyuzitie_nov, t.pole(z, QStringLiteral("charn")));
        }
    }

    // The two notes of table w; the count is the notes written.
    void poznamky() {
        const TabulkaGok& t = *s_.w;
        QString p1, p2;
        // The loop keeps only the last record's pair of notes.
        for (int z = 1; z <= t.pocet(); ++z) {
            p1 = t.pole(z, QStringLiteral("p1"));
            p2 = t.pole(z, QStringLiteral("p2"));
        }
        // An empty table leaves the statement's notes untouched.
        if (t.pocet() < 1) return;
        // The count follows the last non-empty note, so an empty p1 with a filled p2 gives two
        // notes, the first one empty.
        const int pocet = !p2.isEmpty() ? 2 : !p1.isEmpty() ? 1 : 0;
        v_.pozn_zoznam.nastav_pocet(pocet);
        if (pocet >= 1) v_.pozn_zoznam[1] = text_do_vykazu(p1, true);
        if (pocet >= 2) v_.pozn_zoznam[2] = text_do_vykazu(p2, true);
        rozbor_poznamok(ctx_);
    }

    struct Vlastnik {
        QString parcn;
        QString vlast;
    };
    std::vector<Vlastnik> zoznam(const TabulkaGok& t) {
        // Records are read in table order, with progress shown from 0 to the record count.
        const int n = t.pocet();
        ukaz(n, 0);
        std::vector<Vlastnik> z(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            z[static_cast<size_t>(i - 1)] = {t.pole(i, QStringLiteral("parcn")), t.pole(i, QStringLiteral("vlast"))};
            ukaz(n, i);
        }
        return z;
    }

    // Lines 1 to 4 of one parcel from the group at record j (0-based).
    template <class Riadky>
    static void skupina(Riadky& ciel, const std::vector<Vlastnik>& z, size_t j, const QString& parcela) {
        ciel[1] = predvolba(z[j].vlast);
        for (size_t d = 1; d <= 3; ++d)
            if (j + d < z.size() && z[j + d].parcn == parcela) ciel[1 + d] = z[j + d].vlast;
    }

    // The records of each parcel, in table order.
    static QHash<QString, std::vector<size_t>> podla_parciel(const std::vector<Vlastnik>& z) {
        QHash<QString, std::vector<size_t>> h;
        // Parcel texts are matched exactly, and each list keeps the table order of its records.
        for (size_t j = 0; j < z.size(); ++j) h[z[j].parcn].push_back(j);
        return h;
    }

    void vlastnici() {
        const std::vector<Vlastnik> z = zoznam(*s_.data3);
        const QHash<QString, std::vector<size_t>> podla = podla_parciel(z);
        // Rows whose new parcel has no record keep their owner lines; the others take the group
        // starting at the parcel's first record.
        for (int k = 1; k <= v_.kn.pocet(); ++k) {
            KnRiadok& r = v_.kn[k];
            const auto it = podla.constFind(r.kn_parcela_nov);
            if (it != podla.cend()) skupina(r.vlast_kn, z, it->front(), r.kn_parcela_nov);
        }
        const int typ = v_.vykaz_typ;
        // The LV C owners are filled only for these statement types.
        if (typ != 3 && typ != 4 && typ != 6 && typ != 7) return;
        // data5 is opened only for kinds 1 and 2, so other kinds end here.
        if (!s_.data5) return;
        const std::vector<Vlastnik> z2 = zoznam(*s_.data5);
        const QHash<QString, std::vector<size_t>> podla2 = podla_parciel(z2);
        for (int k = 1; k <= v_.kn.pocet(); ++k) {
            KnRiadok& r = v_.kn[k];
            const auto it = podla2.constFind(r.kn_parcela_nov);
            if (it == podla2.cend()) continue;
            for (const size_t j : *it) {
                skupina(r.vlast_lvc, z2, j, r.kn_parcela_nov);
                // An owner line that only says "as before" waits for a later group.
                if (!r.vlast_lvc[1].isEmpty() && r.vlast_lvc[1] != u"doterajší") break;
            }
        }
    }

    // The sum of the parts leaving a parcel, 64-bit, rounded after each addition.
    int64_t sucet_dielov(const QString& parcela, std::optional<int16_t> typ) const {
        // Starting at 0, each part's area is added and rounded by pripocitaj_vymeru.
        int64_t sucet = 0;
        for (int d = 1; d <= v_.diely.pocet(); ++d) {
            const DielRiadok& p = v_.diely[d];
            if (p.diel_od_parcely != parcela) continue;
            // A legal parcel counts only parts of its own register kind; KN rows pass no kind and
            // count every part leaving the parcel.
            if (typ && p.diel_typ_ps != *typ) continue;
            sucet = pripocitaj_vymeru(sucet, p.diel_vymera);
        }
        return sucet;
    }

    void viac_ako_vymera(const QString& parcela) {
        ctx_.spravy().msgbox(QStringLiteral("Súčet výmer dielov parcely p.č. ") + parcela +
                                 QStringLiteral(" je väčší ako jej výmera."),
                             Ikona::Vykricnik, kTitulokSprava);
    }

    // The remaining KN parcel of the row kn_aktualny.
    void odpocitaj_diely() {
        KnRiadok& r = v_.kn[v_.kn.aktualny];
        // For example, an area of 1000 with parts of 300 and 200 leaves 500. The new columns then
        // repeat the parcel with 500 and the former land type and use.
        const int64_t zvysok = pripocitaj_vymeru(0, r.kn_vymera_dot) - sucet_dielov(r.kn_parcela_dot, std::nullopt);
        // No remainder leaves the new columns as they were, and an excess only shows the message.
        if (zvysok == 0) return;
        if (zvysok < 0) {
            viac_ako_vymera(r.kn_parcela_dot);
            return;
        }
        r.kn_parcela_nov = r.kn_parcela_dot;
        r.kn_vymera_nov = rt::CStr(zvysok);
        r.kn_druh_nov = r.kn_druh_dot;
        r.kn_vyuzitie_nov = r.kn_vyuzitie_dot;
    }

    // The remaining legal parcel of the row ps_aktualny.
    void odpocitaj_diely2() {
        PsRiadok& r = v_.ps[v_.ps.aktualny];
        const int64_t zvysok = pripocitaj_vymeru(0, r.ps_vymera_dot) - sucet_dielov(r.ps_parcela_dot, r.ps_typ);
        // Unlike the KN row, the new area is cleared first, so a zero or excess remainder leaves
        // it empty.
        r.ps_vymera_nov.clear();
        if (zvysok == 0) return;
        if (zvysok < 0) {
            viac_ako_vymera(r.ps_parcela_dot);
            return;
        }
        r.ps_vymera_nov = rt::CStr(zvysok);
        r.ps_parcela_nov = r.ps_parcela_dot;
        r.ps_druh_nov = r.ps_druh_dot;
        r.ps_vyuzitie_nov = r.ps_vyuzitie_dot;
    }

    // Parts from table q (kinds 1 and 3).
    void diely_q(int druh) {
        const TabulkaGok& t = *s_.q;
        const int n = t.pocet();
        for (int z = 1; z <= n; ++z) {
            ukaz(n, z);
            DielRiadok& d = novy_diel();
            const QString kpodl = t.pole(z, QStringLiteral("kpodl"));
            // The sub-numbers are rounded half to even, so "0.4" counts as 0. Kind 1 appends a
            // target sub-number only when it is positive; kind 3 appends it when it is non-zero.
            const double kp = cele(kpodl);
            d.diel_k_parcele = t.pole(z, QStringLiteral("kpar"));
            if (druh == 1 ? kp > 0 : kp != 0) d.diel_k_parcele += u'/' + kpodl;
            const QString odpodl = t.pole(z, QStringLiteral("odpodl"));
            d.diel_od_parcely = t.pole(z, QStringLiteral("odpar"));
            if (cele(odpodl) != 0) d.diel_od_parcely += u'/' + odpodl;
            d.diel_vymera = t.pole(z, QStringLiteral("vymd"));
            if (druh == 1) {
                // Kind 1 numbers parts by numeric value and sets a legal kind only for a known
                // register. Kind 3 keeps the trimmed text and the state 2.
                d.diel_cislo = rt::Trim(rt::CStr(rt::Val(t.pole(z, QStringLiteral("diel")))));
                if (const int16_t typ = typ_ps(t.pole(z, QStringLiteral("ps")))) d.diel_typ_ps = typ;
                d.diel_stav = 1;
            } else {
                d.diel_cislo = text_do_vykazu(rt::Trim(t.pole(z, QStringLiteral("diel"))), true);
                d.diel_stav = 2;
            }
        }
    }

    // Legal rows from table q (kinds 1 and 2); a reported row counts.
    void pravne_q(int druh) {
        const TabulkaGok& t = *s_.q;
        const int n = t.pocet();
        // aktualny is the running row index. Rows are written in place, and a skipped record steps
        // it back so that the next record reuses the row.
        v_.ps.aktualny = 0;
        try {
            for (int z = 1; z <= n; ++z) {
                ++v_.ps.aktualny;
                ukaz(n, v_.ps.aktualny);
                const QString ps = t.pole(z, QStringLiteral("ps"));
                // Kind 2 leaves out the records of register 1 entirely.
                if (druh == 2 && rt::Trim(ps) == u"1") {
                    --v_.ps.aktualny;
                    continue;
                }
                PsRiadok& r = v_.ps[v_.ps.aktualny];
                r.ps_vlozka_lv = text_do_vykazu(rt::Trim(t.pole(z, QStringLiteral("cis"))), true);
                int16_t typ = typ_ps(ps);
                // A record of no known register gives its part but no legal row.
                if (r.ps_vlozka_lv.isEmpty() || (druh == 1 && typ == 0)) {
                    --v_.ps.aktualny;
                    continue;
                }
                // Kind 2 infers an unknown register from whichever trunk number is positive,
                // checking the land book, E and C in that order.
                if (druh == 2 && typ == 0) {
                    if (rt::Val(t.pole(z, QStringLiteral("pkk"))) > 0) typ = ps_typ_pk_vlozka;
                    else if (rt::Val(t.pole(z, QStringLiteral("knek"))) > 0) typ = ps_typ_lv_e;
                    else if (rt::Val(t.pole(z, QStringLiteral("knk"))) > 0) typ = ps_typ_lv_c;
                }
                // With kind 0 the row keeps its earlier ps_typ, and that kind chooses the trunk
                // columns below.
                if (typ) r.ps_typ = typ;
                QString kmen, podl;
                switch (r.ps_typ) {
                case ps_typ_pk_vlozka: kmen = QStringLiteral("pkk"), podl = QStringLiteral("pkp"); break;
                case ps_typ_lv_e: kmen = QStringLiteral("knek"), podl = QStringLiteral("knep"); break;
                case ps_typ_lv_c: kmen = QStringLiteral("knk"), podl = QStringLiteral("knp"); break;
                default: break;
                }
                if (!kmen.isEmpty()) {
                    QString k = t.pole(z, kmen);
                    if (druh == 2) k = rt::Trim(k);
                    r.ps_parcela_dot = parcela(k, t.pole(z, podl));
                }
                r.ps_vymera_dot = bez_nuly(t.pole(z, QStringLiteral("vyms")));
                preloz_druh(r.ps_druh_dot, t.pole(z, QStringLiteral("dps")), true);
                preloz_vyuzitie(r.ps_vyuzitie_dot, t.pole(z, QStringLiteral("chars")));
                // Kind 1 subtracts the parts already read by diely_q, and then the record is done.
                if (druh == 1) {
                    odpocitaj_diely2();
                    continue;
                }
                DielRiadok& d = novy_diel();
                // The part is numbered by its position in the parts table and leaves the legal
                // parcel.
                d.diel_cislo = rt::CStr(v_.diely.pocet());
                d.diel_od_parcely = r.ps_parcela_dot;
                r.ps_parcela_nov = bez_nuly(rt::Trim(t.pole(z, QStringLiteral("Parn"))));
                const QString podln = rt::Trim(t.pole(z, QStringLiteral("Podln")));
                if (rt::Val(podln) > 0) r.ps_parcela_nov += u'/' + podln;
                r.ps_vymera_nov = bez_nuly(rt::Trim(rt::CStr(rt::Val(t.pole(z, QStringLiteral("Vymn"))))));
                // The part's area is the former area minus the new one; for example, 800 and 650
                // give 150.
                d.diel_vymera = rt::CStr(rt::Val(r.ps_vymera_dot) - rt::Val(r.ps_vymera_nov));
                d.diel_typ_ps = r.ps_typ;
                d.diel_stav = 1;
                preloz_druh(r.ps_druh_nov, rt::Trim(t.pole(z, QStringLiteral("Dpn"))), true);
                preloz_vyuzitie(r.ps_vyuzitie_nov, t.pole(z, QStringLiteral("Charn")));
            }
        } catch (...) {
            // A reported row counts; a row past the table's end does not.
            v_.ps.nastav_pocet(std::min(v_.ps.aktualny, v_.ps.kapacita()));
            throw;
        }
        v_.ps.nastav_pocet(v_.ps.aktualny);
    }

    // Former KN rows from table q (kind 3).
    void dotknute_q() {
        const TabulkaGok& t = *s_.q;
        const int n = t.pocet();
        v_.kn.aktualny = 0;
        try {
            for (int z = 1; z <= n; ++z) {
                // Progress is shown with the count before this record's row is taken.
                ukaz(n, v_.kn.aktualny);
                KnRiadok& r = v_.kn[++v_.kn.aktualny];
                r.kn_lv = text_do_vykazu(rt::Trim(t.pole(z, QStringLiteral("cis"))), true);
                r.kn_parcela_dot = bez_nuly(t.pole(z, QStringLiteral("knk")));
                // A record without a trunk number gives no row, and the next record reuses it.
                if (r.kn_parcela_dot.isEmpty()) {
                    --v_.kn.aktualny;
                    continue;
                }
                const QString knp = t.pole(z, QStringLiteral("knp"));
                if (knp != u"0" && !knp.isEmpty()) r.kn_parcela_dot += u'/' + knp;
                r.kn_vymera_dot = bez_nuly(t.pole(z, QStringLiteral("vyms")));
                preloz_druh(r.kn_druh_dot, t.pole(z, QStringLiteral("dps")), false);
                preloz_vyuzitie(r.kn_vyuzitie_dot, t.pole(z, QStringLiteral("chars")));
                // The parts from diely_q, which runs first for kind 3, are subtracted here.
                odpocitaj_diely();
            }
        } catch (...) {
            v_.kn.nastav_pocet(std::min(v_.kn.aktualny, v_.kn.kapacita()));
            throw;
        }
        v_.kn.nastav_pocet(v_.kn.aktualny);
    }

    // New KN parcels of the main table that receive a part (kind 3).
    void nove_parcely() {
        const TabulkaGok& t = *s_.hlavna;
        const int n = t.pocet();
        // aktualny continues after the former rows, so the new parcels are appended behind them
        // and the progress maximum includes those rows.
        const int maximum = n + v_.kn.pocet();
        QSet<QString> ciele;
        for (int d = 1; d <= v_.diely.pocet(); ++d) ciele.insert(v_.diely[d].diel_k_parcele);
        try {
            for (int z = 1; z <= n; ++z) {
                ukaz(maximum, v_.kn.aktualny);
                const QString parn = t.pole(z, QStringLiteral("parn"));
                const QString podln = t.pole(z, QStringLiteral("podln"));
                QString kluc = parn;
                if (podln != u"0") kluc += u'/' + podln;
                // A main-table record is taken only when its parcel is the target of some part.
                if (!ciele.contains(kluc)) continue;
                KnRiadok& r = v_.kn[++v_.kn.aktualny];
                r.kn_parcela_nov = parcela(parn, podln);
                r.kn_vymera_nov = bez_nuly(t.pole(z, QStringLiteral("vymn")));
                preloz_druh(r.kn_druh_nov, t.pole(z, QStringLiteral("dpn")), false);
                preloz_vyuzitie_novej(r.kn_vyuzitie_nov, t.pole(z, QStringLiteral("charn")));
            }
        } catch (...) {
            v_.kn.nastav_pocet(std::min(v_.kn.aktualny, v_.kn.kapacita()));
            throw;
        }
        v_.kn.nastav_pocet(v_.kn.aktualny);
    }

    AppContext& ctx_;
    Statement& v_;
    const SadaGok& s_;
    const KonverziaGok& k_;
    QString& chybajuca_;
    const std::function<void(int, int)>& priebeh_;
    bool bez_ikony_ = false;
};

}  // namespace

TabulkaGok::TabulkaGok(IsknTabulka t) : t_(std::move(t)) {
    if (t_.Rows() < 1) return;
    // Row 0 holds the column names, lowercased. A table without rows has no names, so every lookup
    // in it fails.
    for (int c = 0; c < t_.Cols(); ++c) mena_.push_back(t_.TextMatrix(0, c).toLower());
}

TabulkaGok TabulkaGok::citaj(const QString& cesta) {
    MoznostiDbf m;
    m.cp852_bez_znacky = true;
    m.len_koncove_medzery = true;
    return TabulkaGok(citaj_dbf_subor(cesta, nullptr, QString(), m));
}

QString TabulkaGok::pole(int zaznam, const QString& meno) const {
    const QString hladane = meno.toLower();
    const auto it = std::find(mena_.begin(), mena_.end(), hladane);
    // An unknown column name raises kChybaPole rather than returning an empty text.
    if (it == mena_.end()) throw rt::RuntimeError(kChybaPole);
    const int c = static_cast<int>(it - mena_.begin());
    // Records count from 1; row 0 is the header and is never returned.
    if (zaznam < 1 || zaznam > pocet()) throw rt::RuntimeError(rt::kChybaIndex);
    return text_do_vykazu(t_.TextMatrix(zaznam, c));
}

int typ_vykazu_gok(int druh) {
    switch (druh) {
    // Kinds outside 1 to 4 map to type 0.
    case 1: return vykaz_typ_netotozny_dielovat;
    case 2: return vykaz_typ_zjednodusene_diely;
    case 3: return vykaz_typ_totozny_dielovat;
    case 4: return vykaz_typ_totozny_nedielovat;
    default: return 0;
    }
}

int druh_gok_typu(int typ) {
    // The inverse mapping; a type of no GOK kind gives 0.
    for (int d = 1; d <= 4; ++d)
        if (typ_vykazu_gok(d) == typ) return d;
    return 0;
}

QString najdi_subor(const QString& priecinok, const QString& meno) {
    const QDir dir(priecinok);
    // Hidden and system files are listed too, and the first case-insensitive match wins; no match
    // gives an empty path.
    const QStringList mena = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& m : mena)
        if (m.compare(meno, Qt::CaseInsensitive) == 0) return dir.filePath(m);
    return {};
}

ImportGokDos::ImportGokDos(AppContext& ctx) : ctx_(ctx), priecinok_(QDir::homePath()) {}

bool ImportGokDos::aktivuj() {
    const QString cesta = ctx_.priecinok().subor(kSuborKonverzieGok);
    // Without the file the function stops and reports false.
    if (!QFileInfo(cesta).isFile()) {
        ctx_.spravy().msgbox(QStringLiteral("Súbor ' konverzia.gok ' nebol nájdený - funkcia ukončená."),
                             Ikona::Kriticka, kTitulokProgramu);
        return false;
    }
    try {
        // If reading throws, konverzia_ keeps what it held before.
        konverzia_ = KonverziaGok::citaj(cesta);
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == rt::kChybaSuborNenajdeny) {
            ctx_.spravy().msgbox(QStringLiteral("Súbor ' konverzia.gok ' nebol nájdený - funkcia ukončená."),
                                 Ikona::Kriticka, QStringLiteral("Chýbajúci súbor"));
            return false;
        }
        // Any other read error is reported, but the function still goes on and returns true.
        ctx_.spravy().msgbox(QStringLiteral("Systém Windows hlási neznámu chybu."), Ikona::Kriticka, kTitulokSprava);
    }
    krok2_ = false;
    return true;
}

void ImportGokDos::vyber_databazy() {
    if (priecinok_.isEmpty()) priecinok_ = QDir::homePath();
    // The progress display is reset before the dialog opens.
    if (priebeh) priebeh(0, 0);
    SuborovyDialog d;
    d.priecinok = priecinok_;
    d.filter = QStringLiteral("Databázový súbor FOXPRO (*.DBF)|*.dbf|");
    const QString cesta = ctx_.dialogy().otvor_subor(d);
    // A cancelled dialog keeps the current selection and folder.
    if (cesta.isEmpty()) return;
    vyber_sadu(cesta);
}

void ImportGokDos::vyber_sadu(const QString& cesta) {
    const QFileInfo fi(cesta);
    priecinok_ = fi.absolutePath();
    // Whatever fails below, no run may read an earlier selection's tables.
    krok2_ = false;
    sada_ = SadaGok{};
    SadaGok sada;
    try {
        sada.hlavna = TabulkaGok::citaj(cesta);
        // An empty main table raises error 3021, which the outer handler reports.
        if (sada.hlavna->pocet() < 1) throw rt::RuntimeError(3021);
        const double typ = rt::zaokruhli_parne(rt::Val(sada.hlavna->pole(1, QStringLiteral("Typ"))));
        // The Typ of the first record is rounded half to even; anything outside 1 to 4 leaves the
        // set unselected.
        sada.druh = typ >= 1 && typ <= 4 ? static_cast<int>(typ) : 0;
        if (sada.druh == 0) {
            ctx_.spravy().msgbox(kNeznamyDruh, Ikona::Vykricnik, kTitulokSprava);
            return;
        }
        // The base name ends at the first dot; for example, "ABC.DBF" gives "ABC", and its notes
        // table is "ABCw.dbf".
        const QString zaklad = fi.fileName().section(u'.', 0, 0);
        auto otvor = [&](const QChar znak) {
            const QString najdeny = najdi_subor(priecinok_, zaklad + znak + QStringLiteral(".dbf"));
            if (najdeny.isEmpty()) throw rt::RuntimeError(rt::kChybaSuborNenajdeny);
            return TabulkaGok::citaj(najdeny);
        };
        try {
            // Kind 3 takes data3 from the "~" table instead of "$"; kind 4 has no q table; only
            // kinds 1 and 2 open data5.
            sada.w = otvor(u'w');
            if (sada.druh != 3) sada.data3 = otvor(u'$');
            if (sada.druh != 4) sada.q = otvor(u'q');
            if (sada.druh == 3) sada.data3 = otvor(u'~');
            if (sada.druh <= 2) sada.data5 = otvor(u'~');
        } catch (const rt::RuntimeError& e) {
            // A missing companion table gets one message, while any other error goes to the outer
            // handler.
            if (e.cislo() != rt::kChybaSuborNenajdeny) throw;
            ctx_.spravy().msgbox(kChybaTabulka, Ikona::Kriticka, kTitulokSprava);
            return;
        }
    } catch (const rt::RuntimeError& e) {
        ctx_.spravy().msgbox(chyba_cislo(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // The set is kept only after every table has opened. Then the empty statement of its type is
    // created, and button 3 of the main window is enabled.
    sada_ = std::move(sada);
    krok2_ = true;
    ctx_.spravy().msgbox(QStringLiteral(" Databázové súbory boli načítané. "), Ikona::Informacia, kTitulokSprava);
    druh_ = sada_.druh;
    if (hlavne_okno) hlavne_okno->povol_tlacidlo(3, true);
    zaloz_vykaz(ctx_, typ_vykazu_gok(druh_));
}

void ImportGokDos::konverzia_udajov() {
    chybajuca_.clear();
    // Without a selection only the message is shown, but the parameters below are still set.
    if (druh_ == 0 || !sada_.hlavna) {
        ctx_.spravy().msgbox(QStringLiteral("Neznámy typ databázových súborov."), Ikona::Vykricnik, kTitulokSprava);
    } else {
        // Every run starts from the empty statement of the selection, so a
        // rerun after a pair was added writes the same rows again.
        zaloz_vykaz(ctx_, typ_vykazu_gok(druh_));
        ctx_.vykaz.zmena();
        Beh(ctx_, sada_, konverzia_, chybajuca_, priebeh).spusti(druh_);
    }
    // These statement parameters are set after every call, whether or not a run took place.
    auto& par = ctx_.vykaz.vykaz_parametre;
    par[vykaz_par_vb_pod_domom] = 0;
    par[vykaz_par_bez_suctov] = 0;
    par[vykaz_par_tlacivo_e] = 0;
    par[vykaz_par_oznacenie_kn] = 2;
    par[vykaz_par_len_dom] = 0;
}

bool ImportGokDos::uloz_par(const QString& text1, QString& text2) {
    if (rt::Trim(text1).isEmpty()) {
        ctx_.spravy().msgbox(QStringLiteral(" Chýba DP z výkazu výmer GOK !"), Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    text2 = rt::Trim(text2);
    if (text2.isEmpty()) {
        ctx_.spravy().msgbox(QStringLiteral(" Zadajte druh pozemku ! "), Ikona::Vykricnik, kTitulokSprava);
        return false;
    }
    // The pair is stored in memory before the save, so it takes effect in this session even when
    // the save fails; the function returns true in both cases.
    konverzia_.pridaj(text2, text1);
    try {
        konverzia_.uloz(ctx_.priecinok().subor(kSuborKonverzieGok));
    } catch (const rt::RuntimeError& e) {
        ctx_.spravy().msgbox(chyba_cislo(e.cislo()), Ikona::Kriticka, kTitulokSprava);
    }
    return true;
}
