/*
 * Takes former parcels into the legal-state rows from two sources: the ISKN selection, filtered by
 * the register of the row kind, or the KN rows that carry an LV. Both sources are shown in the
 * same six-column list and turned into items whose cells zapis writes. A single takeover copies
 * the list row last marked by oznac_riadok_zoznamu into the current row. A bulk takeover walks the
 * items from the current row on, asks before overwriting, skips duplicates and grows the table up
 * to kMaxRiadkovPs.
 */
#include "entry_legal/legal_takeover.h"

#include "entry_kn/iskn_takeover.h"
#include "entry_legal/legal_kinds.h"
#include "entry_legal/legal_rows.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

namespace {

// Another row than `okrem` with this former parcel, part and kind; 0 when none.
int duplicita(const Statement& v, int okrem, const QString& parcela, const QString& diel, int16_t typ) {
    // Rows are numbered from 1 and the first match is returned, so 0 alone means none.
    for (int k = 1; k <= v.ps.pocet(); ++k)
        if (k != okrem && v.ps[k].ps_parcela_dot == parcela && v.ps[k].ps_diel == diel && v.ps[k].ps_typ == typ)
            return k;
    return 0;
}

// Writes the six cells (LV, parcel, part, area, land type, use) into row r and raises the changed
// flag. The use code is kept only when the source is KN. From ISKN with aj_nove, the new parcel
// copies the former parcel, area and land type, so the row starts out unchanged.
void zapis(Statement& v, int r, const std::array<QString, 6>& b, const PravidlaPrevzatia& p) {
    v.zmena();
    PsRiadok& z = v.ps[r];
    z.ps_vlozka_lv = b[0];
    z.ps_parcela_dot = b[1];
    z.ps_diel = b[2];
    // A further part of a parcel carries no LV.
    if (rt::Val(z.ps_diel) > 1) z.ps_vlozka_lv.clear();
    z.ps_vymera_dot = b[3];
    z.ps_druh_dot = b[4];
    z.ps_vyuzitie_dot = p.z_kn ? b[5] : QString();
    z.ps_typ = p.typ_zapisu;
    if (!p.z_kn && p.aj_nove) {
        z.ps_parcela_nov = z.ps_parcela_dot;
        z.ps_vymera_nov = b[3];
        z.ps_druh_nov = b[4];
        z.ps_vyuzitie_nov.clear();
    }
}

const QString& bunka(const IsknVyberRiadok& e, int s) { return e[static_cast<size_t>(s)]; }

std::array<QString, 6> bunky_ISKN(const IsknVyberRiadok& e) {
    return {lv_iskn(e), parcela_iskn(e), bunka(e, iskn_diel), bunka(e, iskn_vymera), bunka(e, iskn_druh_pozemku),
            bunka(e, iskn_kod_vyuzitia)};
}

}  // namespace

void hlavicka_tabulky_ISKN(Grid& g) {
    static const char* hlavicky[] = {"LV", "Parcela", "Diel", "Výmera", "Druh poz.", "Vyuzitie"};
    static const int sirky[] = {750, 1000, 450, 1000, 1350, 1300};
    g.setRows(1);
    g.Clear();
    g.setCols(6);
    g.setFixedCols(0);
    g.setFixedRows(1);
    for (int c = 0; c < 6; ++c) {
        g.setColWidth(c, sirky[c]);
        g.setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
        // Only the first four headers are centred; the land type and use columns are centred as
        // whole columns below.
        if (c < 4) g.setCellAlignment(0, c, Qt::AlignCenter);
    }
    g.setColAlignment(4, Qt::AlignCenter);
    g.setColAlignment(5, Qt::AlignCenter);
}

namespace {
void napln(Grid& g, const std::vector<std::array<QString, 6>>& riadky) {
    g.setRedraw(false);
    hlavicka_tabulky_ISKN(g);
    // One header row plus one row per item; drawing stays off until every cell is set.
    g.setRows(static_cast<int>(riadky.size()) + 1);
    int r = 0;
    for (const auto& b : riadky) {
        ++r;
        for (int c = 0; c < 6; ++c) g.setTextMatrix(r, c, b[static_cast<size_t>(c)]);
    }
    g.setRedraw(true);
}
}  // namespace

void vypln_tabulku_ISKN_ps(Grid& g, const IsknVyber& vyber, int16_t typ, ZoznamPrevzatia& z) {
    // The register is kept in z for later calls; an empty register lists nothing.
    z.register_ = register_druhu(typ);
    std::vector<std::array<QString, 6>> riadky;
    for (const PolozkaPrevzatia& p : polozky_ISKN(vyber, z.register_)) riadky.push_back(p.bunky);
    napln(g, riadky);
}

void vypln_tabulku_KN_ps(Grid& g, const Statement& v) {
    std::vector<std::array<QString, 6>> riadky;
    for (int k = 1; k <= v.kn.pocet(); ++k) {
        const KnRiadok& r = v.kn[k];
        // Only KN rows with an LV are offered.
        if (r.kn_lv.isEmpty()) continue;
        riadky.push_back({r.kn_lv, r.kn_parcela_dot, r.kn_diel, r.kn_vymera_dot, r.kn_druh_dot, r.kn_vyuzitie_dot});
    }
    napln(g, riadky);
}

void oznac_riadok_zoznamu(Grid& g, int riadok, int64_t farba, ZoznamPrevzatia& z) {
    // The header and rows outside the list leave the marked row unchanged.
    if (riadok < 1 || riadok >= g.Rows()) return;
    z.prevzatie_riadok = riadok;
    g.setRow(riadok);
    for (int c = 0; c < 6; ++c) {
        // The cell texts are copied into z, so the takeover later reads these copies rather than
        // the grid.
        z.prevzatie_udaje[static_cast<size_t>(c)] = g.TextMatrix(riadok, c);
        g.setCellBackColor(riadok, c, farba);
    }
}

std::vector<PolozkaPrevzatia> polozky_ISKN(const IsknVyber& vyber, const QString& register_) {
    std::vector<PolozkaPrevzatia> l;
    const int n = vyber.pocet();
    // Kinds 0 and 1 take no register: nothing is listed.
    if (register_.isEmpty()) return l;
    for (int i = 1; i <= n; ++i)
        if (bunka(vyber[i], iskn_register) == register_) l.push_back({bunky_ISKN(vyber[i]), i == n});
    return l;
}

std::vector<PolozkaPrevzatia> polozky_KN(const Grid& zoznam) {
    std::vector<PolozkaPrevzatia> l;
    for (int r = 1; r < zoznam.Rows(); ++r) {
        PolozkaPrevzatia p;
        for (int c = 0; c < 6; ++c) p.bunky[static_cast<size_t>(c)] = zoznam.TextMatrix(r, c);
        // An LV cell whose numeric value is 0 is emptied; the last grid row marks the last item.
        if (rt::Val(p.bunky[0]) == 0) p.bunky[0].clear();
        p.posledna = r == zoznam.Rows() - 1;
        l.push_back(std::move(p));
    }
    return l;
}

bool prevezmi_parcelu_ps(Statement& v, const ZoznamPrevzatia& z, const PravidlaPrevzatia& p, MessageService& spravy) {
    const QString zdroj = p.z_kn ? QStringLiteral("KN") : QStringLiteral("ISKN");
    // Without a marked row the takeover stops with a hint that names the source.
    if (z.prevzatie_riadok == 0) {
        spravy.msgbox(QStringLiteral("  Označte parcelu %1 !  ").arg(zdroj), Tlacidla::OK, Ikona::Informacia,
                      kTitulokProgramu);
        return false;
    }
    const int r = v.ps.aktualny;
    if (r < 1 || r > v.ps.pocet()) return false;
    bool prepisat = true;
    // Only a row that already holds a former parcel asks. Declining keeps the row as it is, yet
    // the call still returns true and clears the new-entry flag below.
    if (const QString& stara = v.ps[r].ps_parcela_dot; !stara.isEmpty()) {
        const QString otazka = p.z_kn ? QStringLiteral("Zvolený záznam už obsahuje zadané údaje p.č. ") + stara +
                                            QStringLiteral(". Prepísať ?")
                                      : QStringLiteral("Zvolený záznam už obsahuje zadané údaje výkazu výmer. Prepísať ?");
        if (spravy.msgbox(otazka, Tlacidla::YesNo, Ikona::Otaznik, kTitulokProgramu) != Odpoved::Yes) {
            spravy.msgbox(QStringLiteral("Parcela z %1 nebola prevzatá do doterajšieho stavu.").arg(zdroj), Tlacidla::OK,
                          Ikona::Informacia, kTitulokProgramu);
            prepisat = false;
        }
    }
    if (prepisat) {
        const auto& b = z.prevzatie_udaje;
        // The duplicate test uses the current kind ps_typ_aktualny, while zapis writes typ_zapisu.
        if (duplicita(v, r, b[1], b[2], p.ps_typ_aktualny)) {
            spravy.msgbox(QStringLiteral(" Duplicitná parcela doterajšieho stavu ! "), Tlacidla::OK, Ikona::Vykricnik,
                          kTitulokProgramu);
            return false;
        }
        zapis(v, r, b, p);
    }
    v.vykaz_novy_zaznam = false;
    return true;
}

void prevezmi_vsetky_ps(Statement& v, const std::vector<PolozkaPrevzatia>& polozky, const PravidlaPrevzatia& p,
                        MessageService& spravy) {
    // Moving on to the next row, growing the table at its end; false at the limit.
    const auto dalej = [&v, &spravy] {
        const int r = v.ps.aktualny + 1;
        if (r > kMaxRiadkovPs) {
            spravy.msgbox(QStringLiteral("Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!"), Tlacidla::OK,
                          Ikona::Kriticka, kTitulokProgramu);
            return false;
        }
        // A row past the end grows the table by one; an existing row is reused as it is.
        if (r > v.ps.pocet()) v.ps.nastav_pocet(r);
        v.ps.aktualny = r;
        return true;
    };
    // The walk starts at the current row (at least row 1), and the table is grown to reach it.
    if (v.ps.aktualny < 1) v.ps.aktualny = 1;
    if (v.ps.aktualny > v.ps.pocet()) v.ps.nastav_pocet(v.ps.aktualny);
    for (const PolozkaPrevzatia& e : polozky) {
        bool koniec = false;
        bool zapisat = true;
        // Yes overwrites this row. No moves on and asks again if the next row is also filled. Any
        // other answer, or reaching the limit, ends the whole walk.
        while (true) {
            const QString& stara = v.ps[v.ps.aktualny].ps_parcela_dot;
            if (stara.isEmpty()) break;
            const Odpoved o = spravy.msgbox(QStringLiteral("Zvolený záznam už obsahuje údaje parcely č. ") + stara +
                                                QStringLiteral(" . Prepísať ?"),
                                            Tlacidla::YesNoCancel, Ikona::Otaznik, kTitulokProgramu);
            if (o == Odpoved::Yes) break;
            if (o == Odpoved::No && dalej()) continue;
            koniec = true;
            break;
        }
        if (koniec) break;
        // A duplicate skips the item without moving on, so the next item is offered the same row.
        // Example: with row 2 current and item 10/1 already in row 3 under that kind, nothing is
        // written and row 2 stays current.
        if (const int k = duplicita(v, v.ps.aktualny, e.bunky[1], e.bunky[2], p.ps_typ_aktualny)) {
            spravy.msgbox(QStringLiteral(" Duplicitná parcela ( ") + v.ps[k].ps_parcela_dot +
                              QStringLiteral(" )  doterajšieho stavu ! "),
                          Tlacidla::OK, Ikona::Vykricnik, kTitulokProgramu);
            zapisat = false;
        }
        if (!zapisat) continue;
        zapis(v, v.ps.aktualny, e.bunky, p);
        // After the last item the current row stays on it; otherwise the walk moves on and stops
        // at the limit.
        if (!e.posledna && !dalej()) break;
    }
    v.vykaz_novy_zaznam = false;
}
