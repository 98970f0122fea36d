#include "iskn/iskn_tabulka.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <QByteArray>
#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace {
// Out of memory: the texts of one table outgrow the 32-bit places of its cells.
constexpr int kChybaPamat = 7;
}  // namespace

void IsknTabulka::over_bunku(int r, int c) const {
    if (r < 0 || r >= riadkov_ || c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

void IsknTabulka::over_stlpec(int c) const {
    if (c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

void IsknTabulka::setRows(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    riadkov_ = n;
    bunky_.resize(static_cast<size_t>(n) * static_cast<size_t>(stlpcov_));
    if (n == 0) zhustni();
}

void IsknTabulka::setCols(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    if (n == stlpcov_) return;
    const bool orezane = n < stlpcov_;
    std::vector<Bunka> nove(static_cast<size_t>(riadkov_) * static_cast<size_t>(n));
    const int spolocne = std::min(n, stlpcov_);
    for (int r = 0; r < riadkov_; ++r)
        for (int c = 0; c < spolocne; ++c)
            nove[static_cast<size_t>(r) * static_cast<size_t>(n) + static_cast<size_t>(c)] = bunka(r, c);
    bunky_ = std::move(nove);
    stlpcov_ = n;
    if (orezane) zhustni();
}

QStringView IsknTabulka::pohlad(int r, int c) const {
    const Bunka& b = bunka(r, c);
    return QStringView(texty_.data() + b.od, static_cast<qsizetype>(b.dlzka));
}

QString IsknTabulka::TextMatrix(int r, int c) const {
    over_bunku(r, c);
    const Bunka& b = bunka(r, c);
    if (b.dlzka == 0) return {};
    return pohlad(r, c).toString();
}

void IsknTabulka::setTextMatrix(int r, int c, QStringView text) {
    over_bunku(r, c);
    Bunka& b = bunka(r, c);
    odpad_ += b.dlzka;
    if (static_cast<uint64_t>(texty_.size()) + static_cast<uint64_t>(text.size()) >
        std::numeric_limits<uint32_t>::max())
        throw rt::RuntimeError(kChybaPamat);
    b.od = static_cast<uint32_t>(texty_.size());
    b.dlzka = static_cast<uint32_t>(text.size());
    const char16_t* zdroj = reinterpret_cast<const char16_t*>(text.utf16());
    texty_.insert(texty_.end(), zdroj, zdroj + text.size());
    // A table rewritten cell by cell does not keep every old text.
    if (odpad_ > (1u << 20) && odpad_ > texty_.size() / 2) zhustni();
}

void IsknTabulka::Clear() {
    std::fill(bunky_.begin(), bunky_.end(), Bunka{});
    zhustni();
}

void IsknTabulka::rezervuj(qsizetype znakov) {
    if (znakov > 0) texty_.reserve(static_cast<size_t>(znakov));
}

void IsknTabulka::zdielaj(int r, int c, int r0, int c0) {
    over_bunku(r, c);
    over_bunku(r0, c0);
    odpad_ += bunka(r, c).dlzka;
    bunka(r, c) = bunka(r0, c0);
}

void IsknTabulka::zhustni() {
    std::vector<char16_t> nove;
    // Cells that shared a text keep sharing it.
    std::unordered_map<uint32_t, uint32_t> presunute;
    for (Bunka& b : bunky_) {
        if (b.dlzka == 0) {
            b.od = 0;
            continue;
        }
        const auto [it, novy] = presunute.try_emplace(b.od, static_cast<uint32_t>(nove.size()));
        if (novy) nove.insert(nove.end(), texty_.begin() + b.od, texty_.begin() + b.od + b.dlzka);
        b.od = it->second;
    }
    texty_ = std::move(nove);
    odpad_ = 0;
}

void IsknTabulka::usporiadaj(const std::vector<int>& poradie) {
    if (riadkov_ < 1 || poradie.size() != static_cast<size_t>(riadkov_ - 1))
        throw rt::RuntimeError(rt::kChybaArgument);
    std::vector<Bunka> nove(bunky_.size());
    const size_t s = static_cast<size_t>(stlpcov_);
    std::copy_n(bunky_.begin(), s, nove.begin());
    std::vector<bool> pouzity(static_cast<size_t>(riadkov_));
    for (size_t i = 0; i < poradie.size(); ++i) {
        const int z = poradie[i];
        if (z < 1 || z >= riadkov_ || pouzity[static_cast<size_t>(z)]) throw rt::RuntimeError(rt::kChybaArgument);
        pouzity[static_cast<size_t>(z)] = true;
        std::copy_n(bunky_.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(z) * s), s,
                    nove.begin() + static_cast<ptrdiff_t>((i + 1) * s));
    }
    bunky_ = std::move(nove);
}

// Sorts rows 1 on by one key per record (kluce[i] belongs to row i + 1),
// keeping the order of equal keys.
template <typename Kluc>
void IsknTabulka::zorad_podla(const std::vector<Kluc>& kluce) {
    std::vector<int> poradie(kluce.size());
    std::iota(poradie.begin(), poradie.end(), 1);
    std::stable_sort(poradie.begin(), poradie.end(),
                     [&](int a, int b) { return kluce[static_cast<size_t>(a - 1)] < kluce[static_cast<size_t>(b - 1)]; });
    usporiadaj(poradie);
}

void IsknTabulka::zorad_ciselne(std::initializer_list<int> stlpce) { zorad_ciselne(std::vector<int>(stlpce)); }

void IsknTabulka::zorad_ciselne(const std::vector<int>& stlpce) {
    for (int c : stlpce) over_stlpec(c);
    if (riadkov_ < 3 || stlpce.empty()) return;
    std::vector<std::vector<double>> kluce(static_cast<size_t>(riadkov_ - 1));
    for (int r = 1; r < riadkov_; ++r) {
        auto& k = kluce[static_cast<size_t>(r - 1)];
        k.reserve(stlpce.size());
        for (int c : stlpce) k.push_back(rt::Val(pohlad(r, c).toString()));
    }
    zorad_podla(kluce);
}

void IsknTabulka::zorad_textovo(int stlpec) {
    over_stlpec(stlpec);
    if (riadkov_ < 3) return;
    // Byte arrays compare byte by byte as unsigned values: the code-page order.
    std::vector<QByteArray> kluce(static_cast<size_t>(riadkov_ - 1));
    for (int r = 1; r < riadkov_; ++r) kluce[static_cast<size_t>(r - 1)] = cp1250::koduj(pohlad(r, stlpec).toString());
    zorad_podla(kluce);
}

int IsknTabulka::prvy_riadok_od(int stlpec, double hodnota) const {
    over_stlpec(stlpec);
    int od = 1;
    int po = riadkov_;
    while (od < po) {
        const int stred = od + (po - od) / 2;
        if (rt::Val(pohlad(stred, stlpec).toString()) < hodnota)
            od = stred + 1;
        else
            po = stred;
    }
    return std::min(od, riadkov_);
}
