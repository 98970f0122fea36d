/*
 * Moves the ZPMZ descriptive table between the statement's items and the PoliaZpmz record that the
 * window edits. nacitaj_polia_zpmz fills the record, and it also writes to the statement: it seeds
 * the print and date items and unpacks the ZPMZ records. uloz_polia_zpmz writes the record back
 * through nastav_polozku. prevezmi_z_gp fills only the record, so the statement changes at the
 * next store. citaj_datum is the single reader of item 53, shared by the load and by the initial
 * print switch.
 */
#include "gp_zpmz/zpmz_table.h"

#include "document/gp_items.h"
#include "gp_zpmz/calendar_date.h"
#include "platform/runtime.h"

namespace gp {
namespace {

// The text is trimmed first, so a field of blanks counts as blank here. The print items further
// down use isEmpty instead, which keeps a field of blanks as it is.
bool je_prazdna(const QString& s) { return rt::Trim(s).isEmpty(); }

}  // namespace

QDate citaj_datum(const QString& text) {
    const QString t = text.trimmed();
    // The formats are tried in order and the first valid date wins. A text with blanks after the
    // dots fails "d.M.yyyy" and is caught by "d. M. yyyy".
    for (const QString& f : {QStringLiteral("d.M.yyyy"), QStringLiteral("d. M. yyyy"), QStringLiteral("dd.MM.yyyy")}) {
        const QDate d = QDate::fromString(t, f);
        if (d.isValid()) return d;
    }
    // A default QDate is invalid, and every caller tests isValid rather than comparing texts.
    return {};
}

bool zaciatocna_tlac_datumu(const Statement& v, int16_t nast_datum_pridelenia) {
    // A readable stored date overrides the setting, so a loaded date keeps its switch ticked.
    if (citaj_datum(v.gp_tabulka[gp_zpmz_datum_pridelenia]).isValid()) return true;
    // Only the value 1 ticks the switch; any other setting value leaves it off.
    return nast_datum_pridelenia == 1;
}

NacitanieZpmz nacitaj_polia_zpmz(Statement& v, const QDate& dnes, PoliaZpmz& p) {
    const auto& t = v.gp_tabulka;
    NacitanieZpmz n;
    for (int i = kPrvaPolozkaZpmz; i <= kPoslednyTextZpmz; ++i) {
        // These five items are skipped when blank, so the record keeps what it already held for
        // them. Every other text is overwritten, even with an empty one.
        const bool len_neprazdna = i == gp_zpmz_meral || i == gp_zpmz_aut_overil || i == gp_zpmz_vyhotovitel1 ||
                                   i == gp_zpmz_vyhotovitel2 || i == gp_zpmz_ico;
        if (len_neprazdna && je_prazdna(t[i])) continue;
        p.pole(i) = t[i];
    }
    n.meral_do_zoznamu = !je_prazdna(t[gp_zpmz_meral]);
    n.overil_do_zoznamu = !je_prazdna(t[gp_zpmz_aut_overil]);
    if (!je_prazdna(t[gp_zpmz_meral_datum]))
        p.kalendar_meral = nastav_kalendar_po_krokoch(kRokKalendaraZpmz, t[gp_zpmz_meral_datum]);
    if (!je_prazdna(t[gp_zpmz_aut_overil_datum]))
        p.kalendar_overil = nastav_kalendar_po_krokoch(kRokKalendaraZpmz, t[gp_zpmz_aut_overil_datum]);
    // An unreadable item 53 leaves the record's earlier assignment date in place.
    const QDate pridelenie = citaj_datum(t[gp_zpmz_datum_pridelenia]);
    if (pridelenie.isValid()) p.datum_pridelenia = pridelenie;

    // Only items that are exactly empty are seeded. These writes go into the statement, not the
    // record, so a load alone can change the statement.
    if (t[gp_zpmz_tlac_datumu].isEmpty()) nastav_polozku(v, gp_zpmz_tlac_datumu, QStringLiteral("0"));
    if (t[gp_zpmz_tlac_podpisu].isEmpty()) nastav_polozku(v, gp_zpmz_tlac_podpisu, QStringLiteral("0"));
    if (t[gp_zpmz_datum].isEmpty()) nastav_polozku(v, gp_zpmz_datum, text_datumu(dnes));
    // The ZPMZ records are unpacked only after the seeds above are in place.
    rozbal_zaznamy_zpmz(v);
    return n;
}

void uloz_polia_zpmz(Statement& v, const PoliaZpmz& p) {
    // Every text item is written, blanks included, so clearing a field in the window clears its
    // item.
    for (int i = kPrvaPolozkaZpmz; i <= kPoslednyTextZpmz; ++i) nastav_polozku(v, i, p.pole(i));
    // When the switch is off or the date is invalid, item 53 becomes empty. The next load then
    // falls back to the program's setting for the switch.
    nastav_polozku(v, gp_zpmz_datum_pridelenia,
                   p.tlac_datumu_pridelenia && p.datum_pridelenia.isValid() ? text_datumu(p.datum_pridelenia)
                                                                            : QString());
    nastav_polozku(v, gp_zpmz_urad_overil, v.gp_tabulka[gp_urad_overil]);
}

void prevezmi_z_gp(const Statement& v, PoliaZpmz& p) {
    // Only the record changes; the statement stays as it was until uloz_polia_zpmz.
    const auto& t = v.gp_tabulka;
    p.pole(gp_zpmz_kraj) = t[gp_kraj];
    p.pole(gp_zpmz_okres) = t[gp_okres];
    p.pole(gp_zpmz_obec) = t[gp_obec];
    p.pole(gp_zpmz_nazov_ku) = t[gp_nazov_ku];
    p.pole(gp_zpmz_mapovy_list1) = t[gp_mapovy_list1];
    p.pole(gp_zpmz_mapovy_list2) = t[gp_mapovy_list2];
    // The date texts are copied even when blank. The calendars move only for a non-blank date, so
    // a blank GP date clears the text but leaves the calendar where it was.
    p.pole(gp_zpmz_meral_datum) = t[gp_vyhotovil_datum];
    if (!je_prazdna(t[gp_vyhotovil_datum]))
        p.kalendar_meral = nastav_kalendar_po_krokoch(kRokKalendaraZpmz, t[gp_vyhotovil_datum]);
    p.pole(gp_zpmz_aut_overil_datum) = t[gp_aut_overil_datum];
    if (!je_prazdna(t[gp_aut_overil_datum]))
        p.kalendar_overil = nastav_kalendar_po_krokoch(kRokKalendaraZpmz, t[gp_aut_overil_datum]);
    p.pole(gp_zpmz_oznacenie_hranic) = t[gp_oznacenie_hranic];
    p.pole(gp_zpmz_cislo_gp) = t[gp_cislo_planu];
    p.pole(gp_zpmz_cislo) = t[gp_cislo_zpmz];
}

}  // namespace gp
