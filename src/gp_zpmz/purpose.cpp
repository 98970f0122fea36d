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
    const auto sirka = [&](const QString& t) { return static_cast<int64_t>(rt::CLng(merac(t, kBodyUcelu))); };
    size_t riadok = 0;
    for (const QString& slovo : text.split(u' ')) {
        if (slovo.isEmpty()) continue;
        QString& aktualny = z.riadky[riadok];
        if (!aktualny.isEmpty() && sirka(aktualny + u' ') + sirka(slovo) >= kSirkaRiadkuUcelu) {
            if (riadok + 1 == z.riadky.size()) {
                z.prilis_dlhy = true;
                break;
            }
            ++riadok;
        }
        QString& ciel = z.riadky[riadok];
        ciel = rt::Trim(ciel + u' ' + slovo);
    }
    return z;
}

std::vector<RiadokNahladu> nahlad_ucelu(const std::array<QString, 4>& riadky, const MeracTextu& merac) {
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
    text_ucelu = rt::Trim(text_ucelu.left(i) + cisla + text_ucelu.mid(i + kZnackaParciel.size(), kZaZnackou));
    return VysledokVlozenia::Vlozene;
}

bool SablonyUcelu::uloz(AppContext& ctx) {
    if (!zoznam_.zapisovat()) return false;
    return zoznam_.zapis(ctx, [&](int cislo) { sprava_chyby_zapisu(ctx, cislo); });
}

int SablonyUcelu::presun(AppContext& ctx, int index, bool hore) {
    return zoznam_.presun(ctx, index, hore, QStringLiteral("  Označ text ktorý je potrebné presunúť.  "));
}

}  // namespace gp
