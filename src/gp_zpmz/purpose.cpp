/*
 * Lays out the GP purpose text and keeps its template list. Words are measured at 9 points and
 * packed into at most four lines. Non-empty lines are centred in a preview whose vertical
 * positions depend on how many lines there are. Parcel numbers replace the first placeholder. The
 * template list keeps a copy of the file's content, so a failed write can roll the list back.
 */
#include "gp_zpmz/purpose.h"

#include "gp_zpmz/name_lists.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

namespace gp {

namespace {
constexpr double kBodyUcelu = 9;
constexpr int kSirkaNahladu = 3500;
}  // namespace

ZalomenieUcelu vypln_text(const QString& text, const MeracTextu& merac) {
    ZalomenieUcelu z;
    // Each width is rounded on its own, so a line's test adds the rounded widths of "line + blank"
    // and of the word rather than measuring the joined text.
    const auto sirka = [&](const QString& t) { return static_cast<int64_t>(rt::CLng(merac(t, kBodyUcelu))); };
    size_t riadok = 0;
    for (const QString& slovo : text.split(u' ')) {
        if (slovo.isEmpty()) continue;
        QString& aktualny = z.riadky[riadok];
        // Example: a line measuring 3000 with its blank plus a word of 400 gives 3400 ≥ 3350, so
        // the word starts the next line. When the line is already the fourth, the loop stops
        // instead.
        if (!aktualny.isEmpty() && sirka(aktualny + u' ') + sirka(slovo) >= kSirkaRiadkuUcelu) {
            if (riadok + 1 == z.riadky.size()) {
                z.prilis_dlhy = true;
                break;
            }
            ++riadok;
        }
        // This reference is taken again after the index may have moved. Trimming removes the
        // joining blank when the line is still empty.
        QString& ciel = z.riadky[riadok];
        ciel = rt::Trim(ciel + u' ' + slovo);
    }
    return z;
}

std::vector<RiadokNahladu> nahlad_ucelu(const std::array<QString, 4>& riadky, const MeracTextu& merac) {
    // The table is indexed by the count of non-empty lines (0 to 4), so empty lines close up. For
    // example, two lines sit at y 360 and 600.
    static const std::vector<int> polohy[] = {{}, {480}, {360, 600}, {250, 500, 720}, {110, 330, 550, 770}};
    QStringList plne;
    for (const QString& r : riadky)
        if (!r.isEmpty()) plne << r;
    std::vector<RiadokNahladu> n;
    for (int i = 0; i < plne.size(); ++i) {
        const int sirka = rt::CLng(merac(plne[i], kBodyUcelu));
        n.push_back({plne[i], (kSirkaNahladu - sirka) / 2, polohy[plne.size()][static_cast<size_t>(i)]});
    }
    return n;
}

VysledokVlozenia vloz_parcely(QString& text_ucelu, const QString& parcely) {
    const QString cisla = rt::Trim(parcely);
    if (cisla.isEmpty()) return VysledokVlozenia::PrazdneCisla;
    const qsizetype i = text_ucelu.indexOf(kZnackaParciel);
    if (i < 0) return VysledokVlozenia::ChybaZnacka;
    // Only up to 500 characters after the marker are kept. For "Oddelenie XXX pre" and "12/1" the
    // result is "Oddelenie 12/1 pre".
    text_ucelu = rt::Trim(text_ucelu.left(i) + cisla + text_ucelu.mid(i + kZnackaParciel.size(), kZaZnackou));
    return VysledokVlozenia::Vlozene;
}

void SablonyUcelu::nacitaj(AppContext& ctx) {
    texty_.clear();
    v_subore_.clear();
    zapisovat_ = true;
    try {
        // Both lists are assigned only when the read returns, so after any failure they stay
        // cleared.
        texty_ = v_subore_ = subory::citaj_riadky(ctx.priecinok().subor(kSuborSablonUcelu));
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == rt::kChybaSuborNenajdeny) {
            ctx.spravy().msgbox(QStringLiteral("Súbor obsahujúci zoznam predvolených textov nebol nájdený !"),
                                Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        zapisovat_ = false;
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní zoznamu predvolených textov k tabuľke GP\r\nnastala chyba č. ") +
                                rt::Str(e.cislo()) +
                                QStringLiteral(" .  Zoznam textov pravdepodobne\r\nchýba alebo je poškodený. V prípade "
                                               "pretrvávajúcich \r\nproblémov kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

bool SablonyUcelu::uloz(AppContext& ctx) {
    if (!zapisovat_) return false;
    try {
        subory::zapis_riadky(ctx.priecinok().subor(kSuborSablonUcelu), texty_);
        v_subore_ = texty_;
        return true;
    } catch (const rt::RuntimeError& e) {
        sprava_chyby_zapisu(ctx, e.cislo());
        // Edits made since the last read or write are discarded, and the list again matches the
        // file.
        texty_ = v_subore_;
        return false;
    }
}

int SablonyUcelu::presun(AppContext& ctx, int index, bool hore) {
    const auto info = [&](const QString& t) {
        ctx.spravy().msgbox(t, Ikona::Informacia, kTitulokProgramu);
        return -1;
    };
    if (index < 0 || index >= texty_.size()) return info(QStringLiteral("  Označ text ktorý je potrebné presunúť.  "));
    if (hore && index == 0) return info(QStringLiteral("Nemožno presunúť prvý záznam."));
    if (!hore && index == texty_.size() - 1) return info(QStringLiteral("Nemožno presunúť posledný záznam."));
    const int ciel = hore ? index - 1 : index + 1;
    // The new index lets the caller select the moved entry again. Example: index 2 moved down
    // swaps entries 2 and 3 and returns 3.
    texty_.swapItemsAt(index, ciel);
    return ciel;
}

}  // namespace gp
