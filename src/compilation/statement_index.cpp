/*
 * Keeps a per-statement lookup of parcels and parts that is rebuilt only when the statement's
 * parcel data differs from what it was built from. prejdi walks the KN rows, the parts and the
 * legal rows in a fixed order and passes each parcel text and each count or state to two
 * callbacks. vytvor records these values, gives every distinct parcel text a number, and fills the
 * per-parcel flags and part lists. zodpoveda replays the same walk against the recorded values.
 * aktualizuj uses zodpoveda to decide whether vytvor must run.
 */
#include "compilation/statement_index.h"

#include <QHash>
#include <algorithm>

template <typename Text, typename Stav>
bool IndexVykazu::prejdi(const Statement& v, Text&& text, Stav&& stav) {
    // Negative counts are clamped to 0, so they give no rows. The counts go out before any row, so
    // a changed count fails the comparison at once.
    const int kn = std::max(v.kn.pocet(), 0);
    const int diely = std::max(v.diely.pocet(), 0);
    const int ps = std::max(v.ps.pocet(), 0);
    if (!stav(kn) || !stav(diely) || !stav(ps)) return false;
    for (int k = 1; k <= kn; ++k) {
        v.kn.predcitaj(k + 8, &KnRiadok::kn_parcela_dot, &KnRiadok::kn_parcela_nov, &KnRiadok::kn_v_pravnom_stave);
        const KnRiadok& r = v.kn[k];
        // The boolean mark goes through the integer callback as 0 or 1, so a changed mark is seen
        // as a changed state.
        if (!text(r.kn_parcela_dot) || !text(r.kn_parcela_nov) || !stav(r.kn_v_pravnom_stave ? 1 : 0)) return false;
    }
    for (int d = 1; d <= diely; ++d) {
        const DielRiadok& r = v.diely[d];
        if (!text(r.diel_od_parcely) || !text(r.diel_k_parcele) || !stav(r.diel_stav)) return false;
    }
    for (int i = 1; i <= ps; ++i) {
        v.ps.predcitaj(i + 8, &PsRiadok::ps_parcela_dot, &PsRiadok::ps_parcela_nov);
        const PsRiadok& r = v.ps[i];
        if (!text(r.ps_parcela_dot) || !text(r.ps_parcela_nov)) return false;
    }
    return true;
}

bool IndexVykazu::zodpoveda(const Statement& v) const {
    // t and s are read cursors into texty_ and stavy_, advanced as the walk hands over each value.
    size_t t = 0, s = 0;
    const bool rovnaky = prejdi(
        v,
        [&](const QString& text) {
            // A statement with more values than were recorded fails here, and prejdi stops at the
            // first false.
            if (t >= texty_.size()) return false;
            const QString& bol = texty_[t++];
            // A text kept from the statement shares its characters with it
            // until either changes.
            return (bol.constData() == text.constData() && bol.size() == text.size()) || bol == text;
        },
        [&](int stav) { return s < stavy_.size() && stavy_[s++] == stav; });
    // The walk must also use up every recorded value. A statement that shrank leaves some unread,
    // so it does not match.
    return rovnaky && t == texty_.size() && s == stavy_.size();
}

void IndexVykazu::aktualizuj(const Statement& v) {
    // Before the first build platny_ is false, so the first call always builds.
    if (platny_ && zodpoveda(v)) return;
    vytvor(v);
}

void IndexVykazu::vytvor(const Statement& v) {
    // The index counts as invalid until the end of the build.
    platny_ = false;
    texty_.clear();
    stavy_.clear();
    prejdi(
        v,
        [&](const QString& text) {
            texty_.push_back(text);
            return true;
        },
        [&](int stav) {
            stavy_.push_back(stav);
            return true;
        });

    // A number for every parcel number, the empty one 0.
    QHash<QString, int> cisla;
    cisla.reserve(static_cast<qsizetype>(texty_.size()));
    // The empty text is numbered 0, the same value as a default Parcely, so rows with no parcel
    // number point to entry 0.
    cisla.insert(QString(), 0);
    auto cislo = [&](const QString& text) {
        const auto it = cisla.constFind(text);
        if (it != cisla.cend()) return it.value();
        // Each new text gets the current map size. With only the empty text present, the first new
        // text gets 1 and the next gets 2, so the numbers stay dense from 0.
        const int c = static_cast<int>(cisla.size());
        cisla.insert(text, c);
        return c;
    };
    const int kn = std::max(v.kn.pocet(), 0);
    const int diely = std::max(v.diely.pocet(), 0);
    const int ps = std::max(v.ps.pocet(), 0);
    // The tables have one extra slot because rows are counted from 1; slot 0 stays zeroed.
    kn_.assign(static_cast<size_t>(kn) + 1, Parcely{});
    ps_.assign(static_cast<size_t>(ps) + 1, Parcely{});
    std::vector<Parcely> diel(static_cast<size_t>(diely) + 1);
    for (int k = 1; k <= kn; ++k) kn_[static_cast<size_t>(k)] = {cislo(v.kn[k].kn_parcela_dot), cislo(v.kn[k].kn_parcela_nov)};
    for (int d = 1; d <= diely; ++d)
        diel[static_cast<size_t>(d)] = {cislo(v.diely[d].diel_od_parcely), cislo(v.diely[d].diel_k_parcele)};
    for (int i = 1; i <= ps; ++i) ps_[static_cast<size_t>(i)] = {cislo(v.ps[i].ps_parcela_dot), cislo(v.ps[i].ps_parcela_nov)};

    // There is one Parcela per distinct number. Every number returned by cislo is below
    // cisla.size(), so the indexing below stays in range.
    parcely_.assign(static_cast<size_t>(cisla.size()), Parcela{});
    // Entry 0 is the shared empty list that the accessors return for a parcel with no parts.
    zoznamy_.assign(1, {});
    // A list is created the first time a parcel needs one, and its position is stored in the
    // Parcela field that was passed in.
    auto pridaj = [&](int& zoznam, int d) {
        if (zoznam == 0) {
            zoznam = static_cast<int>(zoznamy_.size());
            zoznamy_.emplace_back();
        }
        zoznamy_[static_cast<size_t>(zoznam)].push_back(d);
    };
    for (int k = 1; k <= kn; ++k) {
        Parcela& nova = parcely_[static_cast<size_t>(kn_[static_cast<size_t>(k)].nov)];
        nova.nova = true;
        // Rows are visited in ascending order, so the first row stored is the lowest KN row with
        // this new parcel.
        if (nova.prvy_kn == 0) nova.prvy_kn = k;
        if (v.kn[k].kn_v_pravnom_stave) nova.oznacena = true;
    }
    ma_ciele_pravne_ = false;
    for (int d = 1; d <= diely; ++d) {
        const int16_t stav = v.diely[d].diel_stav;
        Parcela& od = parcely_[static_cast<size_t>(diel[static_cast<size_t>(d)].dot)];
        Parcela& k = parcely_[static_cast<size_t>(diel[static_cast<size_t>(d)].nov)];
        k.ciel = true;
        // Both state 0 and state 1 mark a legal target. Only states 2 and 1 go into a list, so a
        // state-0 part is in no list at all.
        if (stav < 2) k.ciel_pravny = ma_ciele_pravne_ = true;
        if (stav == 2) {
            pridaj(od.kn_od, d);
            pridaj(k.kn_k, d);
        } else if (stav == 1) {
            pridaj(od.pravne_od, d);
            pridaj(k.pravne_k, d);
        }
    }
    // The index becomes valid only after every table is filled.
    platny_ = true;
}
