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

// The numeric value of a cell as rt::Val gives it. Whole numbers of up to 15
// digits (most keys of the tables) are read here without a copy of the text;
// any other text goes to rt::Val.
double hodnota(QStringView text) {
    qsizetype i = 0;
    const bool zaporne = !text.isEmpty() && text[0] == u'-';
    if (zaporne) i = 1;
    const qsizetype cislic = text.size() - i;
    if (cislic >= 1 && cislic <= 15) {
        int64_t v = 0;
        for (; i < text.size(); ++i) {
            const char16_t z = text[i].unicode();
            if (z < u'0' || z > u'9') break;
            v = v * 10 + (z - u'0');
        }
        if (i == text.size()) return zaporne ? -static_cast<double>(v) : static_cast<double>(v);
    }
    return rt::Val(text.toString());
}
}  // namespace

void IsknTabulka::over_bunku(int r, int c) const {
    if (r < 0 || r >= riadkov_ || c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

void IsknTabulka::over_stlpec(int c) const {
    if (c < 0 || c >= stlpcov_) throw rt::RuntimeError(kChybaBunka);
}

void IsknTabulka::setRows(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    zoradene_podla_.clear();
    riadkov_ = n;
    bunky_.resize(static_cast<size_t>(n) * static_cast<size_t>(stlpcov_));
    if (n == 0) zhustni();
}

void IsknTabulka::setCols(int n) {
    if (n < 0) throw rt::RuntimeError(kChybaBunka);
    if (n == stlpcov_) return;
    zoradene_podla_.clear();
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
    zoradene_podla_.clear();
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
    zoradene_podla_.clear();
    zhustni();
}

void IsknTabulka::rezervuj(qsizetype znakov) {
    if (znakov > 0) texty_.reserve(static_cast<size_t>(znakov));
}

void IsknTabulka::zdielaj(int r, int c, int r0, int c0) {
    over_bunku(r, c);
    over_bunku(r0, c0);
    zoradene_podla_.clear();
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
    std::vector<bool> pouzity(static_cast<size_t>(riadkov_));
    for (const int z : poradie) {
        if (z < 1 || z >= riadkov_ || pouzity[static_cast<size_t>(z)]) throw rt::RuntimeError(rt::kChybaArgument);
        pouzity[static_cast<size_t>(z)] = true;
    }
    zoradene_podla_.clear();
    // Rows move in place along the cycles of the order, one row held aside:
    // a second copy of a large table would cost more than the moves.
    const size_t s = static_cast<size_t>(stlpcov_);
    std::vector<Bunka> odlozeny(s);
    const auto riadok = [&](int r) { return bunky_.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(r) * s); };
    std::vector<bool> hotovy(static_cast<size_t>(riadkov_));
    for (int zaciatok = 1; zaciatok < riadkov_; ++zaciatok) {
        if (hotovy[static_cast<size_t>(zaciatok)]) continue;
        std::copy_n(riadok(zaciatok), s, odlozeny.begin());
        int ciel = zaciatok;
        for (;;) {
            hotovy[static_cast<size_t>(ciel)] = true;
            const int zdroj = poradie[static_cast<size_t>(ciel - 1)];
            if (zdroj == zaciatok) {
                std::copy_n(odlozeny.begin(), s, riadok(ciel));
                break;
            }
            std::copy_n(riadok(zdroj), s, riadok(ciel));
            ciel = zdroj;
        }
    }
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
    // A table not changed since it was sorted by these columns, or by these
    // followed by others, is in their order already: a stable sort keeps it.
    if (stlpce.size() <= zoradene_podla_.size() && std::equal(stlpce.begin(), stlpce.end(), zoradene_podla_.begin()))
        return;
    // The keys of all records side by side, one run of stlpce.size() per record.
    const size_t k = stlpce.size();
    std::vector<double> kluce(static_cast<size_t>(riadkov_ - 1) * k);
    for (int r = 1; r < riadkov_; ++r)
        for (size_t i = 0; i < k; ++i)
            kluce[static_cast<size_t>(r - 1) * k + i] = hodnota(pohlad(r, stlpce[i]));
    std::vector<int> poradie(static_cast<size_t>(riadkov_ - 1));
    std::iota(poradie.begin(), poradie.end(), 1);
    std::stable_sort(poradie.begin(), poradie.end(), [&](int a, int b) {
        const double* ka = kluce.data() + static_cast<size_t>(a - 1) * k;
        const double* kb = kluce.data() + static_cast<size_t>(b - 1) * k;
        return std::lexicographical_compare(ka, ka + k, kb, kb + k);
    });
    usporiadaj(poradie);
    zoradene_podla_ = stlpce;
}

void IsknTabulka::zorad_textovo(int stlpec) {
    over_stlpec(stlpec);
    if (riadkov_ < 3) return;
    // Byte arrays compare byte by byte as unsigned values: the code-page order.
    std::vector<QByteArray> kluce(static_cast<size_t>(riadkov_ - 1));
    for (int r = 1; r < riadkov_; ++r) kluce[static_cast<size_t>(r - 1)] = cp1250::koduj(pohlad(r, stlpec).toString());
    zorad_podla(kluce);
}

int IsknTabulka::prvy_riadok_od(int stlpec, double hladana) const {
    over_stlpec(stlpec);
    int od = 1;
    int po = riadkov_;
    while (od < po) {
        const int stred = od + (po - od) / 2;
        if (hodnota(pohlad(stred, stlpec)) < hladana)
            od = stred + 1;
        else
            po = stred;
    }
    return std::min(od, riadkov_);
}
