/*
 * Lists the register-C entries of an ISKN selection in a grid, records a clicked row and copies
 * parcels into the statement's KN rows. klik_zoznamu_ISKN refills the grid and then copies the
 * clicked row into VyberZoznamu. prevezmi_parcelu works only from that copy, so it needs a click
 * first, while prevezmi_vsetky reads the buffer directly. Both write through zapis, which marks
 * the statement changed, and both refuse a parcel and part that another row already holds.
 */
#include "entry_kn/iskn_takeover.h"

#include "entry_kn/kn_rows.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

namespace {

// The enum's values, 1 to 8, index the entry directly.
const QString& bunka(const IsknVyberRiadok& e, IsknStlpec s) { return e[static_cast<size_t>(s)]; }

// The comparison is exact: "c" or " C" is not register C.
bool je_register_c(const IsknVyberRiadok& e) { return bunka(e, iskn_register) == QStringLiteral("C"); }

// The first row other than `okrem` holding the former parcel with that
// part (texts compared exactly); 0 when none.
int duplicita(const Statement& v, int okrem, const QString& parcela, const QString& diel) {
    // KN rows are numbered from 1. Example: if row 3 holds "120/2" part "1", taking the same pair
    // into row 5 returns 3, while taking it into row 3 itself returns 0.
    for (int k = 1; k <= v.kn.pocet(); ++k)
        if (k != okrem && v.kn[k].kn_parcela_dot == parcela && v.kn[k].kn_diel == diel) return k;
    return 0;
}

// LV, parcel, part, area, land type, use code into row r.
void zapis(Statement& v, int r, const std::array<QString, 6>& p, bool aj_nove) {
    v.zmena();
    KnRiadok& k = v.kn[r];
    k.kn_lv = p[0];
    k.kn_parcela_dot = p[1];
    k.kn_diel = p[2];
    // A continuation row of a parcel carries no LV.
    if (rt::Val(k.kn_diel) > 1) k.kn_lv.clear();
    k.kn_vymera_dot = p[3];
    k.kn_druh_dot = p[4];
    // Without aj_nove, only the former-state columns change, and the new-state columns keep what
    // they held.
    if (aj_nove) {
        k.kn_parcela_nov = k.kn_parcela_dot;
        k.kn_vymera_nov = p[3];
        k.kn_druh_nov = p[4];
        k.kn_vyuzitie_nov = p[5];
    }
}

std::array<QString, 6> polozky(const IsknVyberRiadok& e) {
    // The order matches both the indices zapis reads and the grid's column order, so one array
    // serves both.
    return {lv_iskn(e), parcela_iskn(e), bunka(e, iskn_diel), bunka(e, iskn_vymera), bunka(e, iskn_druh_pozemku),
            bunka(e, iskn_kod_vyuzitia)};
}

}  // namespace

QString parcela_iskn(const IsknVyberRiadok& e) {
    // Example: stem "120" with sub-number "3" gives "120/3"; a sub-number of "0" or blank gives
    // "120".
    if (rt::Val(bunka(e, iskn_podlomenie)) > 0)
        return bunka(e, iskn_kmen) + u'/' + bunka(e, iskn_podlomenie);
    return bunka(e, iskn_kmen);
}

// An LV of "0" or a blank LV gives an empty string.
QString lv_iskn(const IsknVyberRiadok& e) { return rt::Val(bunka(e, iskn_lv)) > 0 ? bunka(e, iskn_lv) : QString(); }

void vypln_tabulku_ISKN(Grid& g, const IsknVyber& vyber, const KnProfil& p) {
    static const int sirky04[] = {650, 900, 370, 700, 1160, 650};
    static const int sirky22[] = {700, 950, 350, 850, 1250, 700};
    static const char* hlavicky[] = {"LV", "Parcela", "Diel", "Výmera", "Druh poz.", "Využitie"};
    g.setRedraw(false);
    g.Clear();
    g.setCols(6);
    g.setFixedCols(0);
    // The grid starts with the heading row and grows one row per kept entry.
    g.setRows(1);
    g.setFixedRows(1);
    for (int c = 0; c < 6; ++c) {
        g.setColWidth(c, p.je_form04() ? sirky04[c] : sirky22[c]);
        g.setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
        g.setCellAlignment(0, c, Qt::AlignCenter);
    }
    int r = 0;
    for (const IsknVyberRiadok& e : vyber) {
        // Because non-C entries are skipped, grid rows do not line up with buffer indices. That is
        // why a click copies the grid's cells rather than a buffer entry.
        if (!je_register_c(e)) continue;
        ++r;
        g.setRows(r + 1);
        const auto bunky = polozky(e);
        for (int c = 0; c < 6; ++c) g.setTextMatrix(r, c, bunky[static_cast<size_t>(c)]);
    }
    g.setRedraw(true);
}

void klik_zoznamu_ISKN(Grid& g, const IsknVyber& vyber, const KnProfil& p, int riadok, int64_t farba,
                       VyberZoznamu& vz) {
    if (riadok < 1 || riadok >= g.Rows()) return;
    // The row number is recorded before the refill.
    vz.zoznam_vybrany_riadok = riadok;
    vypln_tabulku_ISKN(g, vyber, p);
    // If the refilled list is now shorter than the clicked row, nothing is highlighted and the
    // earlier cell copy stays.
    if (riadok >= g.Rows()) return;
    g.setRow(riadok);
    for (int c = 0; c < 6; ++c) {
        vz.zoznam_vybrana_parcela[static_cast<size_t>(c)] = g.TextMatrix(riadok, c);
        g.setCellBackColor(riadok, c, farba);
    }
}

bool prevezmi_parcelu(Statement& v, const VyberZoznamu& vz, bool aj_nove, MessageService& spravy) {
    // 0 means no list row has been clicked.
    if (vz.zoznam_vybrany_riadok == 0) {
        spravy.msgbox(QStringLiteral("  Označ parcelu ISKN !  "), Tlacidla::OK, Ikona::Informacia, kTitulokProgramu);
        return false;
    }
    const int r = v.kn.aktualny;
    // A current row outside the table's capacity returns false without a message.
    if (r < 1 || r > v.kn.kapacita()) return false;
    bool prepisat = true;
    // A row with an empty former parcel is overwritten without asking. If the user answers No,
    // nothing is written, but the function still returns true and lowers the flag.
    if (!v.kn[r].kn_parcela_dot.isEmpty() &&
        spravy.msgbox(QStringLiteral("Zvolený záznam už obsahuje zadané údaje výkazu výmer. Prepísať ?"), Tlacidla::YesNo,
                      Ikona::Otaznik, kTitulokProgramu) == Odpoved::No) {
        spravy.msgbox(QStringLiteral("Parcela z ISKN nebola prevzatá do doterajšieho stavu."), Tlacidla::OK,
                      Ikona::Informacia, kTitulokProgramu);
        prepisat = false;
    }
    if (prepisat) {
        const auto& p = vz.zoznam_vybrana_parcela;
        // The row itself is excluded, so taking a parcel again into its own row passes the check.
        if (duplicita(v, r, p[1], p[2])) {
            spravy.msgbox(QStringLiteral(" Duplicitná parcela doterajšieho stavu KN ! "), Tlacidla::OK, Ikona::Vykricnik,
                          kTitulokProgramu);
            return false;
        }
        zapis(v, r, p, aj_nove);
    }
    v.vykaz_novy_zaznam = false;
    return true;
}

void prevezmi_vsetky(Statement& v, const IsknVyber& vyber, const KnProfil& p, bool aj_nove, MessageService& spravy) {
    // Moving on: the next row, the table growing by it when it was the last.
    auto posun = [&]() {
        // Example: with a limit of 50 and the current row at 50, the move is refused with the
        // profile's message.
        if (v.kn.aktualny + 1 > p.max_riadkov_pridanie) {
            odmietni_pridanie(p, spravy);
            return false;
        }
        ++v.kn.aktualny;
        // Moving past the last row grows the table to the new current row and marks the statement
        // changed.
        if (v.kn.aktualny > v.kn.pocet()) {
            v.zmena();
            v.kn.nastav_pocet(v.kn.aktualny);
        }
        return true;
    };
    const int n = vyber.pocet();
    // A current row below 1 takes nothing; only the flag is lowered.
    bool koniec = v.kn.aktualny < 1;
    for (int i = 1; i <= n && !koniec; ++i) {
        const IsknVyberRiadok& e = vyber[i];
        if (!je_register_c(e)) continue;
        const auto bunky = polozky(e);
        // After No, the loop retries the same entry at the next row.
        for (;;) {
            const QString& dot = v.kn[v.kn.aktualny].kn_parcela_dot;
            if (!dot.isEmpty()) {
                const Odpoved o = spravy.msgbox(
                    QStringLiteral("Zvolený záznam už obsahuje údaje parcely č. ") + dot + QStringLiteral(" . Prepísať ?"),
                    Tlacidla::YesNoCancel, Ikona::Otaznik, kTitulokProgramu);
                if (o == Odpoved::Cancel) {
                    koniec = true;
                    break;
                }
                if (o == Odpoved::No) {
                    if (!posun()) {
                        koniec = true;
                        break;
                    }
                    continue;
                }
            }
            if (const int k = duplicita(v, v.kn.aktualny, bunky[1], bunky[2])) {
                const QString& ina = v.kn[k].kn_parcela_dot;
                const QString text = p.je_form04() ? QStringLiteral(" Duplicitná parcela ( p.č. ") + ina +
                                                         QStringLiteral(" )  doterajšieho stavu KN ! ")
                                                   : QStringLiteral(" Duplicitná parcela ( ") + ina +
                                                         QStringLiteral(" )  doterajšieho stavu KN ! ");
                spravy.msgbox(text, Tlacidla::OK, Ikona::Vykricnik, kTitulokProgramu);
                // A duplicate entry is skipped without moving on, so the next entry is tried in
                // the same row.
                break;
            }
            zapis(v, v.kn.aktualny, bunky, aj_nove);
            // Moving on is skipped only after the buffer's last entry (i == n). A refusal to move
            // on ends the whole walk.
            if (i != n && !posun()) koniec = true;
            break;
        }
    }
    v.vykaz_novy_zaznam = false;
}
