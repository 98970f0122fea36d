/*
 * Supports the parcel pages of the ISKN viewer. A row of a page's grid is marked by giving every
 * cell one background colour. The marked rows' areas can be summed, and prevezmi_oznacene copies
 * each marked row into the selection list through Vyber_parcelu, which refuses additions to a full
 * list and duplicates. klik_parcely reads a click as a request to explain a code, open an EL or
 * LV, or mark the row. The code texts come from fixed tables or, for building kinds, from a code
 * list file in the program folder.
 */
#include "iskn/vyber_parciel.h"

#include "document/code_lists.h"
#include "iskn/iskn_pohlad.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <array>

namespace {

// The texts of legal relation codes 1 to 9, stored at index code − 1.
const std::array<QString, 9> kPravneVztahy = {
    QStringLiteral("          1 - Držba             "),
    QStringLiteral("          2 - Nájom             "),
    QStringLiteral("   3 - Spoluvlastníctvo pozemku   "),
    QStringLiteral("   4 - Stavba na pozemku       "),
    QStringLiteral("   5 - Vlastníctvo stavby na cudzom pozemku "),
    QStringLiteral("   6 - Nevhodný pozemok odovzdaný do dočasného užívania "),
    QStringLiteral("   7 - Neusporiadaný vlastnícky vzťah  "),
    QStringLiteral("   8 - Stavba na majetkovoprávne neusporiadanom majetku "),
    QStringLiteral("   9 - Správa iného majetku ako štátneho "),
};

struct TextDruhu {
    int kod;
    const char* nazov;
};
// Land kind codes are not consecutive; a code not listed has no text.
const std::array<TextDruhu, 10> kDruhy = {{{2, "Orná pôda"},
                                             {3, "Chmelnica"},
                                             {4, "Vinica"},
                                             {5, "Záhrada"},
                                             {6, "Ovocný sad"},
                                             {7, "Trvalý trávnatý porast"},
                                             {10, "Lesný pozemok"},
                                             {11, "Vodná plocha"},
                                             {13, "Zastavaná plocha"},
                                             {14, "Ostatná plocha"}}};

// The grid columns of the area and of the legal relation code.
constexpr int kStlpecVymery = 3;
constexpr int kStlpecVztahu = 12;

int32_t na_int32(int64_t h) { return static_cast<int32_t>(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)); }

}  // namespace

QString text_pravneho_vztahu(int64_t kod) {
    if (kod < 1 || kod > 9) return {};
    return kPravneVztahy[static_cast<size_t>(kod - 1)];
}

// Example: 7 gives "7  -  Trvalý trávnatý porast"; an unlisted code gives an empty text.
QString text_druhu_pozemku(int64_t kod) {
    for (const TextDruhu& d : kDruhy)
        if (d.kod == kod) return QString::number(d.kod) + QStringLiteral("  -  ") + QString::fromUtf8(d.nazov);
    return {};
}

int64_t hodnota_bunky(const Grid& g, int r, int c) {
    const double h = rt::zaokruhli_parne(rt::Val(g.TextMatrix(r, c)));
    // NaN, or a value at or beyond ±9e18, gives 0, so the cast stays in range.
    if (!(h > -9.0e18 && h < 9.0e18)) return 0;
    return static_cast<int64_t>(h);
}

bool je_oznaceny(const Grid& g, int r, int c, int64_t farba) { return g.CellBackColor(r, c) == farba; }

void prepni_oznacenie(Grid& g, int r, int c, int64_t farba) {
    // The clicked cell decides: if it is marked, the whole row turns white; if it has any other
    // colour, the whole row is marked, whatever the other cells hold.
    const int64_t nova = je_oznaceny(g, r, c, farba) ? static_cast<int64_t>(farby::kBiela) : farba;
    g.setRedraw(false);
    for (int s = 0; s < g.Cols(); ++s) g.setCellBackColor(r, s, nova);
    g.setRedraw(true);
}

QString sucet_oznacenych(const Grid& g, int64_t farba) {
    double sucet = 0;
    // Only the page's rows 1 to kRiadkovStrany are summed, and a row counts when its area cell
    // carries the mark colour.
    for (int r = 1; r <= kRiadkovStrany && r < g.Rows(); ++r)
        if (je_oznaceny(g, r, kStlpecVymery, farba)) sucet += rt::Val(g.TextMatrix(r, kStlpecVymery));
    return rt::CStr(sucet);
}

IsknVyberRiadok zaznam_vyberu(const Grid& g, int r, const QString& rezim, bool lv_pri_vztahu_7) {
    IsknVyberRiadok z;
    z[vyber_register] = rezim;
    z[vyber_kmen] = g.TextMatrix(r, 0);
    z[vyber_podlomenie] = g.TextMatrix(r, 1);
    z[vyber_diel] = g.TextMatrix(r, 2);
    z[vyber_vymera] = g.TextMatrix(r, 3);
    z[vyber_lv] = g.TextMatrix(r, 8);
    z[vyber_druh_pozemku] = g.TextMatrix(r, 13);
    z[vyber_kod_vyuzitia] = g.TextMatrix(r, 5);
    // With the flag set, a row with legal relation 7 goes in with LV "0".
    if (lv_pri_vztahu_7 && hodnota_bunky(g, r, kStlpecVztahu) == 7) z[vyber_lv] = QStringLiteral("0");
    return z;
}

QString text_duplicity(const IsknVyberRiadok& z) {
    QString t = QStringLiteral("Parcela č. ") + z[vyber_kmen];
    // Example: stem 123, sub-number 4 and part 2 give "Parcela č. 123/4 diel č.2 ..."; empty parts
    // are left out.
    if (!z[vyber_podlomenie].isEmpty()) t += u'/' + z[vyber_podlomenie];
    if (!z[vyber_diel].isEmpty()) t += QStringLiteral(" diel č.") + z[vyber_diel];
    return t + QStringLiteral(" sa už nachádza medzi vybranými parcelami.");
}

Pridanie Vyber_parcelu(IsknVyber& vyber, const IsknVyberRiadok& z, MessageService& spravy) {
    // A full list is reported, and its count is set to the capacity.
    if (vyber.pocet() >= kKapacitaIsknVyber) {
        spravy.msgbox(QStringLiteral("Maximálny počet vybraných parciel je 100."), Ikona::Vykricnik, kTitulokSprava);
        vyber.nastav_pocet(kKapacitaIsknVyber);
        return Pridanie::Plna;
    }
    // Slots are numbered from 1; a negative count counts as 0.
    const int n = std::max(vyber.pocet(), 0) + 1;
    // The row is written to slot n before the duplicate test. A duplicate leaves the count
    // unchanged, so slot n lies past the list and the next addition writes over it.
    vyber[n] = z;
    // Duplicates are matched on register, stem, sub-number and part only; area and LV are not
    // compared.
    const auto kluc = [](const IsknVyberRiadok& e) {
        return std::array<QString, 4>{e[vyber_register], e[vyber_kmen], e[vyber_podlomenie], e[vyber_diel]};
    };
    for (int i = 1; i < n; ++i) {
        if (kluc(vyber[i]) == kluc(z)) {
            spravy.msgbox(text_duplicity(z), Ikona::Vykricnik, QStringLiteral("Duplicita vybranej parcely"));
            return Pridanie::Duplicita;
        }
    }
    vyber.nastav_pocet(n);
    return Pridanie::Pridana;
}

int prevezmi_oznacene(const Grid& g, int64_t farba, const QString& rezim, bool lv_pri_vztahu_7, IsknVyber& vyber,
                      MessageService& spravy) {
    int oznacenych = 0;
    for (int r = 1; r <= kRiadkovStrany && r < g.Rows(); ++r) {
        // Marking is read from column 0 alone.
        if (!je_oznaceny(g, r, 0, farba)) continue;
        // Counts every marked row, whether or not Vyber_parcelu added it; a full list or a
        // duplicate shows its own message for each such row.
        ++oznacenych;
        Vyber_parcelu(vyber, zaznam_vyberu(g, r, rezim, lv_pri_vztahu_7), spravy);
    }
    if (oznacenych == 0) spravy.msgbox(QStringLiteral("Nebola označená parcela."), Ikona::Informacia, kTitulokSprava);
    return oznacenych;
}

KlikParcely klik_parcely(AppContext& ctx, IsknPohlad& p, int index, int r, int c, const QString& rezim) {
    Grid& g = p.stranka(index);
    MessageService& spravy = ctx.spravy();
    // A relation code 1 to 9 is explained, 0 shows nothing, and any other code is reported. This
    // branch then falls through, so on page 1 the click also marks the row.
    if (c == kStlpecVztahu) {
        const int64_t kod = hodnota_bunky(g, r, c);
        if (kod >= 1 && kod <= 9)
            spravy.msgbox(text_pravneho_vztahu(kod), Ikona::Informacia, QStringLiteral("Typ právneho vzťahu"));
        else if (kod != 0)
            spravy.msgbox(QStringLiteral(" Neznámy kód právneho vzťahu ! "), Ikona::Kriticka, kTitulokSprava);
    } else if (c == 4 || c == 5) {
        // A click in column 4 or 5 shows the land kind from column 4 together with the use text
        // for the code in column 5.
        const int64_t druh = hodnota_bunky(g, r, 4);
        const QString vyuzitie = p.Podkult_ISKN(na_int32(hodnota_bunky(g, r, 5)));
        spravy.msgbox(text_druhu_pozemku(druh) + QStringLiteral("\r\n") + vyuzitie, Ikona::Informacia,
                      QStringLiteral("Druh pozemku"));
        return KlikParcely::Nic;
    } else if (c == 7 && (rezim == QStringLiteral("C") || rezim == QStringLiteral("S"))) {
        // Column 7 opens an EL only in modes "C" and "S"; in other modes the click falls to the
        // last return.
        p.vybrany_el = na_int32(hodnota_bunky(g, r, c));
        return KlikParcely::EvidencnyList;
    } else if (c == 8) {
        p.vybrany_lv = na_int32(hodnota_bunky(g, r, c));
        return KlikParcely::ListVlastnictva;
    }
    // Any other click marks the row on page 1 and does nothing on other pages.
    return index == 1 ? KlikParcely::Oznac : KlikParcely::Nic;
}

void vyhladaj_kod_stavby(AppContext& ctx, int64_t kod) {
    // Code 0 shows nothing.
    if (kod == 0) return;
    const ProgramFolder& priecinok = ctx.priecinok();
    MessageService& spravy = ctx.spravy();
    QStringList riadky;
    // A missing file and a read failure give the same not-found message.
    bool precitany = priecinok.existuje(kSuborKodyIskn4);
    if (precitany) {
        try {
            riadky = citaj_zoznam(ctx, kSuborKodyIskn4);
        } catch (const rt::RuntimeError&) {
            precitany = false;
        }
    }
    if (!precitany) {
        spravy.msgbox(QStringLiteral(" Súbor  ''") + priecinok.subor(kSuborKodyIskn4) + QStringLiteral("''  nebol nájdený !"),
                      Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // The whole list is read, however long it has grown.
    for (const QString& l : riadky) {
        // The first line whose three-character code slice has the value `kod` wins, and no later
        // line is checked.
        if (rt::Val(rt::Mid(l, 1, 3)) == static_cast<double>(kod)) {
            spravy.msgbox(rt::CStr(kod) + QStringLiteral(" - ") + rt::Mid(l, 5, 250), Ikona::Informacia,
                          QStringLiteral("Kód druhu stavby"));
            return;
        }
    }
    // Shown when no line matched the code.
    spravy.msgbox(QStringLiteral("Kód stavby nebol nájdený, doplňte prosím chýbajúci kód do textového súboru "
                                 "''Kody_ISKN_4.zqv''. "),
                  Ikona::Informacia, kTitulokSprava);
}
