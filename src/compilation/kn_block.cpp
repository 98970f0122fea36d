#include "compilation/kn_block.h"

#include "compilation/compiled_statement.h"
#include "compilation/page_starts.h"
#include "compilation/wrapped_texts.h"
#include "document/note_entry.h"
#include "document/routines.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

const FormatBunky kNadpisBloku{true, Qt::AlignLeft | Qt::AlignVCenter, 0};

// A record whose part digit is above 1 continues the parcel of the record
// before it: its LV and parcel number are not repeated.
bool je_pokracovanie(const KnRiadok& k) { return rt::Val(k.kn_diel) > 1; }

// Builds the block; errors of the run time reach the caller.
class BlokKn {
public:
    BlokKn(AppContext& ctx, ZostavenyVykaz& z) : ctx_(ctx), v_(ctx.vykaz), z_(z), h_(z.index) {
        z.over_index(v_);
    }

    void zostav() {
        priprava();
        zaznamy();
        ciara_a_sucty();
        poznamky();
        legenda();
        koniec_zostavy(ctx_, z_);
    }

private:
    int& riadok() { return z_.zostava_riadok; }
    int s(int c) const { return z_.stlpec(c); }

    void priprava() {
        const int zaznamov = std::max(v_.kn.pocet(), 0);
        // Room for the records in one step; a statement that needs more rows
        // still gets them, as the grid grows to every row written.
        z_.grid.setRows(z_.grid.Rows() + 2 * zaznamov + 3 * v_.diely.pocet() + 100 + v_.pozn_zoznam.pocet());
        z_.zostava_koniec_lv = z_.zostava_koniec_dot = z_.zostava_koniec_diely = z_.zostava_koniec_nov =
            z_.zostava_koniec_vlast = 1;

        switch (v_.vykaz_typ) {
            case vykaz_typ_totozny_nedielovat:
            case vykaz_typ_totozny_dielovat:
            case vykaz_typ_vyrovnanie_hranice:
                riadok() = 5;
                break;
            default:
                if (ctx_.nastavenia.nast_kn_stav_tlac == 1) riadok() = Najdi_zaciatok_strany(ctx_, z_, riadok());
                else riadok() += 4;
                break;
        }

        z_.zabezpec_riadok(riadok());
        z_.grid.setMergeRow(riadok(), true);
        const QString nadpis = nadpis_stavu_kn(v_.vykaz_parametre[vykaz_par_oznacenie_kn], v_.vykaz_typ);
        for (int c = 0; c <= 5; ++c) z_.napis(riadok(), c, nadpis, kNadpisBloku);
        riadok() += 2;
    }

    void zaznamy() {
        const int pocet = v_.kn.pocet();
        const bool len_dom =
            v_.vykaz_parametre[vykaz_par_vb_pod_domom] != 0 && v_.vykaz_parametre[vykaz_par_len_dom] != 0;

        for (int i = 1; i <= pocet; ++i) {
            v_.kn.predcitaj(i + 3);
            const KnRiadok& k = v_.kn[i];
            if (ctx_.nastavenia.nast_oddelenie_kn == 1) ++riadok();
            const int r = riadok();
            const bool prvy = !je_pokracovanie(k);

            z_.napis_text(r, s(0), k.kn_lv);
            z_.zostava_koniec_lv = r + 1;
            if (len_dom && rt::Val(k.kn_lv) > 0 && h_.je_ciel(h_.kn_dot(i))) {
                z_.napis_text(r + 1, s(0), kLenDom);
                z_.zostava_koniec_lv = r + 2;
            }

            // Former parcel.
            if (prvy) z_.napis_text(r, s(2), k.kn_parcela_dot);
            const ParVymery dot = par_vymery(k.kn_vymera_dot);
            if (!dot.ha.isEmpty()) z_.napis_text(r, s(3), dot.ha);
            z_.napis_text(r, s(4), dot.m2);
            z_.napis(r, s(5), k.kn_druh_dot, kStred);
            z_.zostava_koniec_dot = z_.napis_kody(r, s(5), k.kn_vyuzitie_dot, r + 1);

            // New parcel. A former parcel that ceases (no new parcel on its
            // row, and no record's new parcel bears its number) shows its
            // number again, not bold, and "zaniká".
            const bool zanika = prvy && k.kn_parcela_nov.isEmpty() && !h_.je_nova(h_.kn_dot(i));
            if (prvy && !k.kn_parcela_nov.isEmpty()) z_.napis(r, s(11), k.kn_parcela_nov, kStredTucne);
            if (zanika) z_.napis(r, s(11), k.kn_parcela_dot, kStred);
            const ParVymery nov = par_vymery(k.kn_vymera_nov);
            if (!nov.ha.isEmpty()) z_.napis_text(r, s(12), nov.ha);
            z_.napis_text(r, s(13), nov.m2);
            if (!k.kn_druh_nov.isEmpty()) z_.napis(r, s(14), k.kn_druh_nov, kStred);
            if (zanika) z_.napis(r, s(14), kZanika, kStred);
            z_.zostava_koniec_nov = z_.napis_kody(r, s(14), k.kn_vyuzitie_nov, r + 1);

            if (prvy) {
                vlastnici(k, r);
                diely(i, r);
            }

            // The next record starts below everything this one wrote; a
            // continuation row goes back under the former land type (or the
            // new side, when it has a new parcel of its own), beside the
            // owner lines and parts of its first row.
            riadok() = std::max({riadok(), z_.zostava_koniec_lv, z_.zostava_koniec_dot, z_.zostava_koniec_diely,
                                 z_.zostava_koniec_nov, z_.zostava_koniec_vlast});
            if (i < pocet && je_pokracovanie(v_.kn[i + 1])) {
                riadok() = z_.zostava_koniec_dot;
                if (riadok() < z_.zostava_koniec_nov && !v_.kn[i + 1].kn_parcela_nov.isEmpty())
                    riadok() = z_.zostava_koniec_nov;
            }
        }
    }

    // Owner lines follow one another from row r + 1; line 1 alone takes
    // row r, which stays empty when it is.
    void vlastnici(const KnRiadok& k, int r) {
        int posledny = -1;
        for (int j = 1; j <= 10; ++j) {
            const QString& vlastnik = k.vlast_kn[static_cast<size_t>(j)];
            if (vlastnik.isEmpty()) continue;
            const int riadok_vlastnika = j == 1 ? r : (posledny >= 0 ? posledny + 1 : r + 1);
            z_.napis(riadok_vlastnika, s(15), vlastnik, kStred);
            posledny = riadok_vlastnika;
            z_.zostava_koniec_vlast = riadok_vlastnika + 1;
        }
    }

    // Parts, one a row from row r: first those leaving the former parcel
    // (with their source and area again when they go to the record's own new
    // parcel), then those reaching the new parcel from elsewhere. A parcel
    // that ceases (no new parcel number) receives no part.
    void diely(int i, int r) {
        const KnRiadok& k = v_.kn[i];
        int riadok_dielu = r;
        const bool ma_novu = !k.kn_parcela_nov.isEmpty();
        for (const int d : h_.kn_od(h_.kn_dot(i))) {
            const DielRiadok& diel = v_.diely[d];
            z_.napis_text(riadok_dielu, s(6), diel.diel_cislo);
            z_.napis_text(riadok_dielu, s(7), diel.diel_k_parcele);
            z_.napis_text(riadok_dielu, s(8), diel.diel_vymera);
            if (ma_novu && diel.diel_k_parcele == k.kn_parcela_nov) {
                z_.napis_text(riadok_dielu, s(9), diel.diel_od_parcely);
                z_.napis_text(riadok_dielu, s(10), diel.diel_vymera);
            }
            z_.zostava_koniec_diely = ++riadok_dielu;
        }
        if (!ma_novu) return;
        for (const int d : h_.kn_k(h_.kn_nov(i))) {
            const DielRiadok& diel = v_.diely[d];
            if (diel.diel_od_parcely == k.kn_parcela_dot) continue;
            z_.napis_text(riadok_dielu, s(6), diel.diel_cislo);
            z_.napis_text(riadok_dielu, s(9), diel.diel_od_parcely);
            z_.napis_text(riadok_dielu, s(10), diel.diel_vymera);
            z_.zostava_koniec_diely = ++riadok_dielu;
        }
    }

    void ciara_a_sucty() {
        z_.napis_ciaru(riadok());
        z_.zostava_riadok_ciary = riadok();

        if (v_.vykaz_parametre[vykaz_par_bez_suctov] == 0 && v_.vykaz_parametre[vykaz_par_vb_pod_domom] == 0) {
            ++riadok();
            z_.zostava_riadok_ciary = riadok();
            z_.napis(riadok(), 0, kSpolu, kStred);

            int64_t dot = 0, nov = 0;
            for (int i = 1; i <= v_.kn.pocet(); ++i) {
                v_.kn.predcitaj(i + 16, &KnRiadok::kn_vymera_dot, &KnRiadok::kn_vymera_nov);
                v_.kn.predcitaj_texty(i + 8, &KnRiadok::kn_vymera_dot, &KnRiadok::kn_vymera_nov);
                dot = pripocitaj_vymeru(dot, v_.kn[i].kn_vymera_dot);
                nov = pripocitaj_vymeru(nov, v_.kn[i].kn_vymera_nov);
            }
            // The remaining areas of the legal rows are new parcels too.
            if (v_.vykaz_typ == vykaz_typ_totozny_dielovat)
                for (int i = 1; i <= v_.ps_pocet_nacitanych; ++i) nov = pripocitaj_vymeru(nov, v_.ps[i].ps_vymera_nov);
            const ParVymery p_dot = par_vymery(dot);
            const ParVymery p_nov = par_vymery(nov);
            z_.napis_text(riadok(), s(3), p_dot.ha);
            z_.napis_text(riadok(), s(4), p_dot.m2);
            z_.napis_text(riadok(), s(12), p_nov.ha);
            z_.napis_text(riadok(), s(13), p_nov.m2);

            // What goes out equals what comes in.
            if (v_.vykaz_typ == vykaz_typ_totozny_dielovat || v_.vykaz_typ == vykaz_typ_netotozny_aj_kn ||
                v_.vykaz_typ == vykaz_typ_vyrovnanie_hranice) {
                int64_t diely = 0;
                for (int d = 1; d <= v_.diely.pocet(); ++d)
                    if (v_.diely[d].diel_stav == 2) diely = pripocitaj_vymeru(diely, v_.diely[d].diel_vymera);
                if (diely != 0) {
                    z_.napis_text(riadok(), s(8), QString::number(diely));
                    z_.napis_text(riadok(), s(10), QString::number(diely));
                }
            }
        }
        z_.grid.setRows(riadok() + 1);
    }

    void poznamky() {
        if (v_.pozn_posledna < 1) return;
        z_.grid.setRows(riadok() + 100 + 2 * v_.pozn_zoznam.pocet());
        riadok() += 2;
        const int n = riadok();
        for (int r = n; r < z_.grid.Rows(); ++r) z_.grid.setMergeRow(r, true);
        z_.pozn_nadpis = v_.pozn_posledna > 1 ? QStringLiteral("Poznámky:") : QStringLiteral("Poznámka:");

        const bool od_okraja = ctx_.nastavenia.nast_tlac_poznamky;
        if (od_okraja) z_.napis_cez_riadok(n, z_.pozn_nadpis, kDrobne);
        else --riadok();  // the first note stands on the caption's row
        const bool e = z_.tlacivo_e;
        const int sirka = od_okraja ? (e ? kSirkaPoznamkyE : kSirkaPoznamkyC)
                                    : (e ? kSirkaPoznamkyOdsadenaE : kSirkaPoznamkyOdsadenaC);

        z_.pozn_riadky_navyse = 0;
        for (int i = 1; i <= v_.pozn_posledna; ++i) {
            riadok() += 1 + z_.pozn_riadky_navyse;
            z_.pozn_riadky_navyse = 0;
            const QString text = text_poznamky(v_.pozn_zoznam[i]);
            if (text.size() > sirka) {
                Rozdel_text_poznamky(z_, riadok(), sirka, text, od_okraja, i == 1);
                continue;
            }
            QString riadok_textu;
            if (od_okraja) riadok_textu = rt::Trim(text);
            else if (i == 1) riadok_textu = z_.pozn_nadpis + u' ' + rt::Trim(text);
            else riadok_textu = kOdsadeniePoznamky + rt::Trim(text);
            z_.napis_cez_riadok(riadok(), riadok_textu, kDrobne);
        }
        riadok() += z_.pozn_riadky_navyse;
        // The notes analysis wraps the same way, so its count ends the grid
        // one empty row below the last note line under a caption row, and on
        // the last note line when the notes are indented.
        z_.grid.setRows(n + (e ? v_.pozn_riadky_e : v_.pozn_riadky_c) + (od_okraja ? 2 : 0));
    }

    // The lines of one legend list from the row below the cursor on: the
    // first after the caption of its list; a line too long for the width
    // goes over two or three rows.
    void riadky_legendy(const Tabulka<QString>& zoznam, const QString& nadpis, int medzera) {
        const int sirka = z_.tlacivo_e ? kSirkaLegendyE : kSirkaLegendyC;
        for (int i = 1; i <= zoznam.pocet(); ++i) {
            ++riadok();
            const QString& riadok_legendy = zoznam[i];
            if (riadok_legendy.size() > sirka) {
                riadok() = Rozdel_text_kodu(z_, riadok(), sirka, i == 1 ? nadpis + riadok_legendy : riadok_legendy,
                                            z_.posledny_stlpec(), medzera);
                continue;
            }
            z_.napis_cez_riadok(riadok(), (i == 1 ? nadpis : QString()) + rt::Trim(riadok_legendy), kDrobne);
        }
        z_.grid.setRows(riadok() + 1);
    }

    void oznac_zlucovanie_od(int od) {
        for (int r = od; r < z_.grid.Rows(); ++r) z_.grid.setMergeRow(r, true);
    }

    void legenda() {
        z_.vykaz_legenda_pocet = 0;
        if (v_.kod_legenda_dp.pocet() > 0) {
            z_.grid.setRows(riadok() + v_.kod_legenda_dp.pocet() + 25);
            riadok() += 2;
            oznac_zlucovanie_od(riadok());
            z_.vykaz_legenda_riadok = z_.zostava_legenda_riadok = z_.vykaz_legenda_pocet = riadok();
            z_.napis_cez_riadok(riadok(), kLegenda, kDrobne);
            riadky_legendy(v_.kod_legenda_dp, kKodSposobuVyuzivania, 8);
        }
        if (v_.kod_legenda_stavby.pocet() > 0) {
            z_.grid.setRows(riadok() + v_.kod_legenda_stavby.pocet() + 20);
            ++riadok();
            oznac_zlucovanie_od(riadok());
            riadky_legendy(v_.kod_legenda_stavby, kKodDruhuStavby, 6);
        }
        if (z_.vykaz_legenda_pocet > 0) z_.vykaz_legenda_pocet = riadok() - z_.vykaz_legenda_riadok + 1;
    }

    AppContext& ctx_;
    const Statement& v_;
    ZostavenyVykaz& z_;
    // The KN parts (diel_stav 2) by the parcel they leave and by the parcel
    // they reach, each in the order of the table; the parcels that any part
    // reaches (for "len dom"); the new parcels of the KN rows.
    IndexVykazu& h_;
};

}  // namespace

QString nadpis_stavu_kn(int oznacenie_kn, int vykaz_typ) {
    switch (oznacenie_kn) {
        case 1:
            return QStringLiteral("Stav podľa registra C KN");
        case 2:
            return QStringLiteral("Stav právny je totožný s registrom C KN");
        case 3:
            return QStringLiteral("Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN");
        case 4:
            return vykaz_typ == vykaz_typ_netotozny_dielovat ? QStringLiteral("Stav podľa registra C KN")
                                                             : QStringLiteral("Stav právny je totožný s registrom C KN - VB");
        default:
            return {};
    }
}

bool Stav_KN(AppContext& ctx, ZostavenyVykaz& z) {
    try {
        BlokKn(ctx, z).zostav();
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()), Tlacidla::OK, Ikona::Kriticka,
                            QStringLiteral("Chyba zostavenia - KN stav"));
    } catch (const std::bad_alloc&) {
        // The grid could not grow to the rows the statement needs.
        ctx.spravy().msgbox(QStringLiteral("Run-time error 30006 - Unable to allocate Memory for Microsoft FlexGrid !"),
                            Tlacidla::OK, Ikona::Kriticka, QStringLiteral("Microsoft Component Error"));
        ctx.spravy().msgbox(QStringLiteral("Tarvix je veľmi veľký !"), Tlacidla::OK, Ikona::Kriticka,
                            QStringLiteral("Tarvix6 - hlásenie chyby"));
    }
    return false;
}
