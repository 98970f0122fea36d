#pragma once
// A table of the statement: rows numbered from 1 up to a fixed capacity, a
// count of the rows in use and a current-row index. Storage grows as rows are
// used; nothing is ever written past the capacity (error 9 of the run time,
// or a refused append).

#include "platform/runtime.h"

#include <cstdint>
#include <vector>

template <class Row>
class Tabulka {
public:
    explicit Tabulka(int kapacita, int pocet = 0) : kapacita_(kapacita), pocet_(pocet) {}

    int kapacita() const { return kapacita_; }
    // The rows in use are 1 to pocet(); the KN table reads -1 before any statement.
    int pocet() const { return pocet_; }
    // Sets the count; -1 to the capacity, else error 9.
    void nastav_pocet(int n) {
        if (n < -1 || n > kapacita_) throw rt::RuntimeError(rt::kChybaIndex);
        pocet_ = n;
        if (n > 0 && static_cast<size_t>(n) > riadky_.size()) riadky_.resize(static_cast<size_t>(n));
    }
    bool plna() const { return pocet_ >= kapacita_; }
    // Room for rows 1 to n (at most the capacity) before they are filled one
    // by one, so the storage is not moved as it grows; the count stays.
    void rezervuj(int n) {
        if (n > 0) riadky_.reserve(static_cast<size_t>(n < kapacita_ ? n : kapacita_));
    }

    // Row i (1-based, 1 to the capacity, else error 9). Rows above the count
    // may be written (they hold no meaning until the count covers them).
    Row& operator[](int i) {
        over(i);
        if (static_cast<size_t>(i) > riadky_.size()) riadky_.resize(static_cast<size_t>(i));
        return riadky_[static_cast<size_t>(i) - 1];
    }
    const Row& operator[](int i) const {
        over(i);
        if (static_cast<size_t>(i) > riadky_.size()) return prazdny_;
        return riadky_[static_cast<size_t>(i) - 1];
    }

    // Appends a row after the count; false (and nothing written) when full.
    bool pridaj(const Row& r) {
        const int n = pocet_ < 0 ? 0 : pocet_;
        if (n >= kapacita_) return false;
        (*this)[n + 1] = r;
        pocet_ = n + 1;
        return true;
    }
    // Empties every entry and sets the count to 0; the current row stays.
    void vymaz() {
        riadky_.clear();
        riadky_.shrink_to_fit();
        pocet_ = 0;
    }
    // Rows 1 to pocet() for range-for loops.
    auto begin() { return riadky_.begin(); }
    auto end() { return riadky_.begin() + (pocet_ > 0 ? pocet_ : 0); }
    auto begin() const { return riadky_.begin(); }
    auto end() const { return riadky_.begin() + (pocet_ > 0 ? pocet_ : 0); }

    // Asks the processor to bring row i (whole, or only the members named)
    // into its cache ahead of its use: a pass along a table larger than the
    // cache otherwise waits on every row it reaches. A row the table does
    // not hold is left alone.
    void predcitaj(int i) const {
        if (i < 1 || static_cast<size_t>(i) > riadky_.size()) return;
        const char* p = reinterpret_cast<const char*>(&riadky_[static_cast<size_t>(i) - 1]);
        const char* koniec = p + sizeof(Row);
        for (p = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t{63}); p < koniec; p += 64)
            __builtin_prefetch(p);
    }
    template <typename... Clen>
    void predcitaj(int i, Clen Row::*... clenovia) const {
        if (i < 1 || static_cast<size_t>(i) > riadky_.size()) return;
        const Row& r = riadky_[static_cast<size_t>(i) - 1];
        (__builtin_prefetch(&(r.*clenovia)), ...);
    }
    // The characters of row i's texts named; the row itself should be in the
    // cache by then (asked for some rows before).
    template <typename... Clen>
    void predcitaj_texty(int i, Clen Row::*... clenovia) const {
        if (i < 1 || static_cast<size_t>(i) > riadky_.size()) return;
        const Row& r = riadky_[static_cast<size_t>(i) - 1];
        (__builtin_prefetch((r.*clenovia).constData()), ...);
    }

    int aktualny = 0;

private:
    void over(int i) const {
        if (i < 1 || i > kapacita_) throw rt::RuntimeError(rt::kChybaIndex);
    }
    int kapacita_;
    int pocet_;
    std::vector<Row> riadky_;
    inline static const Row prazdny_{};
};
