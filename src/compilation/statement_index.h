#pragma once
// What the blocks of the compiled statement look up for every record, by
// parcel number: the parts that leave or reach a parcel, whether some part
// reaches it, whether it is a new parcel of a KN row, and the first KN row of
// a new parcel. Every parcel number of the KN rows, the parts and the legal
// rows gets a number of its own, so that a build looks nothing up by text.
// The index keeps the parcel numbers, marks and part states it was made from
// and is made anew whenever any of them differs, so a build after any change
// of the statement finds what a fresh index would give.

#include "document/statement.h"

#include <QString>
#include <cstdint>
#include <vector>

class IndexVykazu {
public:
    // Makes the index fit `v`: keeps it when the KN rows, parts and legal rows
    // hold the parcel numbers, marks and part states it was made from, and
    // makes it anew otherwise.
    void aktualizuj(const Statement& v);

    // Numbers of the parcel numbers of KN row k (1 to the KN count) and of
    // legal row i (1 to the legal count): former and new parcel. The empty
    // number is 0.
    int kn_dot(int k) const { return kn_[static_cast<size_t>(k)].dot; }
    int kn_nov(int k) const { return kn_[static_cast<size_t>(k)].nov; }
    int ps_dot(int i) const { return ps_[static_cast<size_t>(i)].dot; }
    int ps_nov(int i) const { return ps_[static_cast<size_t>(i)].nov; }

    // Of a parcel number: whether it is the new parcel of some KN row;
    // whether some part reaches it; whether a legal part (state below 2)
    // reaches it; whether it is the new parcel of a KN row marked as subject
    // of the legal arrangement; the first KN row with it as the new parcel
    // (0 none).
    bool je_nova(int p) const { return parcely_[static_cast<size_t>(p)].nova; }
    bool je_ciel(int p) const { return parcely_[static_cast<size_t>(p)].ciel; }
    bool je_ciel_pravny(int p) const { return parcely_[static_cast<size_t>(p)].ciel_pravny; }
    bool je_oznacena(int p) const { return parcely_[static_cast<size_t>(p)].oznacena; }
    int prvy_kn_s_novou(int p) const { return parcely_[static_cast<size_t>(p)].prvy_kn; }
    // Whether a legal part reaches any parcel.
    bool ma_ciele_pravne() const { return ma_ciele_pravne_; }

    // Parts (positions in the parts table, in its order) of state 2 (KN) or
    // 1 (legal) leaving or reaching a parcel.
    const std::vector<int>& kn_od(int p) const { return zoznam(parcely_[static_cast<size_t>(p)].kn_od); }
    const std::vector<int>& kn_k(int p) const { return zoznam(parcely_[static_cast<size_t>(p)].kn_k); }
    const std::vector<int>& pravne_od(int p) const { return zoznam(parcely_[static_cast<size_t>(p)].pravne_od); }
    const std::vector<int>& pravne_k(int p) const { return zoznam(parcely_[static_cast<size_t>(p)].pravne_k); }

private:
    struct Parcely {
        int dot = 0;
        int nov = 0;
    };
    struct Parcela {
        bool nova = false;
        bool ciel = false;
        bool ciel_pravny = false;
        bool oznacena = false;
        int prvy_kn = 0;
        // Lists of parts in zoznamy_; 0 is the empty list.
        int kn_od = 0;
        int kn_k = 0;
        int pravne_od = 0;
        int pravne_k = 0;
    };
    // The texts and states the index is made from, in a fixed order: the
    // counts, each KN row's parcels and mark, each part's parcels and state,
    // each legal row's parcels.
    template <typename Text, typename Stav>
    static bool prejdi(const Statement& v, Text&& text, Stav&& stav);
    bool zodpoveda(const Statement& v) const;
    void vytvor(const Statement& v);
    const std::vector<int>& zoznam(int z) const { return zoznamy_[static_cast<size_t>(z)]; }

    bool platny_ = false;
    std::vector<QString> texty_;
    std::vector<int> stavy_;
    std::vector<Parcely> kn_;
    std::vector<Parcely> ps_;
    std::vector<Parcela> parcely_;
    std::vector<std::vector<int>> zoznamy_;
    bool ma_ciele_pravne_ = false;
};
