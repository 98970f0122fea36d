#include "iskn/iskn_tabulka.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <algorithm>
#include <numeric>

IsknTabulka::IsknTabulka(std::vector<std::vector<QString>> riadky, int stlpcov)
    : riadky_(std::move(riadky)), stlpcov_(std::max(stlpcov, 0)) {
    for (auto& r : riadky_) r.resize(static_cast<size_t>(stlpcov_));
}

void IsknTabulka::setRows(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    riadky_.resize(static_cast<size_t>(n), std::vector<QString>(static_cast<size_t>(stlpcov_)));
}

void IsknTabulka::setCols(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    stlpcov_ = n;
    for (auto& r : riadky_) r.resize(static_cast<size_t>(n));
}

void IsknTabulka::over_bunku(int r, int c) const {
    if (r < 0 || r >= Rows() || c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

void IsknTabulka::over_stlpec(int c) const {
    if (c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

QString IsknTabulka::TextMatrix(int r, int c) const {
    over_bunku(r, c);
    return riadky_[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

void IsknTabulka::setTextMatrix(int r, int c, const QString& text) {
    over_bunku(r, c);
    riadky_[static_cast<size_t>(r)][static_cast<size_t>(c)] = text;
}

void IsknTabulka::Clear() {
    for (auto& r : riadky_)
        for (QString& s : r) s.clear();
}

// Sorts rows 1 on by one key per record (keys[i] belongs to row i + 1),
// keeping the order of equal keys.
template <typename Kluc>
void IsknTabulka::preusporiadaj(std::vector<Kluc>& kluce) {
    std::vector<size_t> poradie(kluce.size());
    std::iota(poradie.begin(), poradie.end(), size_t{0});
    std::stable_sort(poradie.begin(), poradie.end(), [&](size_t a, size_t b) { return kluce[a] < kluce[b]; });
    std::vector<std::vector<QString>> nove;
    nove.reserve(riadky_.size());
    nove.push_back(std::move(riadky_[0]));
    for (size_t i : poradie) nove.push_back(std::move(riadky_[i + 1]));
    riadky_ = std::move(nove);
}

void IsknTabulka::zorad_ciselne(std::initializer_list<int> stlpce) {
    zorad_ciselne(std::vector<int>(stlpce));
}

void IsknTabulka::zorad_ciselne(const std::vector<int>& stlpce) {
    for (int c : stlpce) over_stlpec(c);
    if (Rows() < 3 || stlpce.empty()) return;
    std::vector<std::vector<double>> kluce(riadky_.size() - 1);
    for (size_t i = 1; i < riadky_.size(); ++i) {
        auto& k = kluce[i - 1];
        k.reserve(stlpce.size());
        for (int c : stlpce) k.push_back(rt::Val(riadky_[i][static_cast<size_t>(c)]));
    }
    preusporiadaj(kluce);
}

void IsknTabulka::zorad_textovo(int stlpec) {
    over_stlpec(stlpec);
    if (Rows() < 3) return;
    // Byte arrays compare byte by byte as unsigned values: the code-page order.
    std::vector<QByteArray> kluce(riadky_.size() - 1);
    for (size_t i = 1; i < riadky_.size(); ++i) kluce[i - 1] = cp1250::koduj(riadky_[i][static_cast<size_t>(stlpec)]);
    preusporiadaj(kluce);
}

int IsknTabulka::prvy_riadok_od(int stlpec, double hodnota) const {
    over_stlpec(stlpec);
    int od = 1;
    int po = Rows();
    while (od < po) {
        const int stred = od + (po - od) / 2;
        if (rt::Val(riadky_[static_cast<size_t>(stred)][static_cast<size_t>(stlpec)]) < hodnota)
            od = stred + 1;
        else
            po = stred;
    }
    return std::min(od, Rows());
}
