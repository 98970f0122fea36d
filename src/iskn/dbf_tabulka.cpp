#include "iskn/dbf_tabulka.h"

#include "iskn/fpt_subor.h"
#include "platform/cp1250.h"
#include "platform/cp852.h"
#include "platform/runtime.h"

#include <shapefil.h>

#include <QDate>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// ---- shapelib's file access -------------------------------------------------
// shapelib opens a table by name through its file hooks and looks for the
// name with ".dbf" or ".DBF". The table is found by the caller in any letter
// case, so the hooks open the very file (or bytes) they were given, whatever
// name shapelib asks for, and nothing else (no code-page file beside it).

struct Zdroj {
    const QByteArray* data = nullptr;  // the table's bytes, or
    QByteArray cesta;                  // the path of its file
};

struct OtvorenyZdroj {
    const QByteArray* data = nullptr;
    uint64_t pozicia = 0;
    FILE* subor = nullptr;
};

thread_local const Zdroj* t_zdroj = nullptr;

OtvorenyZdroj* zdroj(SAFile f) { return reinterpret_cast<OtvorenyZdroj*>(f); }

SAFile otvor(const char* meno, const char* pristup) {
    const size_t n = std::strlen(meno);
    if (!t_zdroj || pristup[0] != 'r' || n < 4 || std::strcmp(meno + n - 4, ".dbf") != 0) return nullptr;
    auto* o = new OtvorenyZdroj;
    if (t_zdroj->data) {
        o->data = t_zdroj->data;
    } else {
        o->subor = std::fopen(t_zdroj->cesta.constData(), "rb");
        if (!o->subor) {
            delete o;
            return nullptr;
        }
        // Records are read one after another: a larger buffer saves calls.
        std::setvbuf(o->subor, nullptr, _IOFBF, 1 << 16);
    }
    return reinterpret_cast<SAFile>(o);
}

SAOffset citaj(void* ciel, SAOffset velkost, SAOffset pocet, SAFile f) {
    OtvorenyZdroj* o = zdroj(f);
    if (o->subor) {
        const SAOffset precitane = std::fread(ciel, velkost, pocet, o->subor);
        o->pozicia = precitane == pocet ? o->pozicia + precitane * velkost : static_cast<uint64_t>(std::ftell(o->subor));
        return precitane;
    }
    const uint64_t dlzka = static_cast<uint64_t>(o->data->size());
    if (velkost == 0 || o->pozicia >= dlzka) return 0;
    const SAOffset celych = std::min<uint64_t>(pocet, (dlzka - o->pozicia) / velkost);
    std::memcpy(ciel, o->data->constData() + o->pozicia, celych * velkost);
    o->pozicia += celych * velkost;
    return celych;
}

SAOffset nezapisuj(void*, SAOffset, SAOffset, SAFile) { return 0; }

SAOffset posun(SAFile f, SAOffset kam, int odkial) {
    OtvorenyZdroj* o = zdroj(f);
    if (o->subor) {
        // shapelib seeks to every record before it reads it; the next record
        // needs no seek (a seek costs a system call).
        if (odkial == SEEK_SET && kam == o->pozicia) return 0;
        if (std::fseek(o->subor, static_cast<long>(kam), odkial) != 0) return static_cast<SAOffset>(-1);
        o->pozicia = static_cast<uint64_t>(std::ftell(o->subor));
        return 0;
    }
    const uint64_t dlzka = static_cast<uint64_t>(o->data->size());
    const uint64_t zaklad = odkial == SEEK_CUR ? o->pozicia : odkial == SEEK_END ? dlzka : 0;
    o->pozicia = zaklad + kam;
    return 0;
}

SAOffset pozicia(SAFile f) {
    OtvorenyZdroj* o = zdroj(f);
    return o->pozicia;
}
int vyprazdni(SAFile) { return 0; }
int zatvor(SAFile f) {
    OtvorenyZdroj* o = zdroj(f);
    if (o->subor) std::fclose(o->subor);
    delete o;
    return 0;
}
int nezmaz(const char*) { return -1; }
void ticho(const char*) {}

struct ZatvorDbf {
    void operator()(DBFHandle h) const { DBFClose(h); }
};
using Dbf = std::unique_ptr<DBFInfo, ZatvorDbf>;

Dbf otvor_dbf(const Zdroj& z) {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = otvor;
    hooks.FRead = citaj;
    hooks.FWrite = nezapisuj;
    hooks.FSeek = posun;
    hooks.FTell = pozicia;
    hooks.FFlush = vyprazdni;
    hooks.FClose = zatvor;
    hooks.Remove = nezmaz;
    hooks.Error = ticho;
    t_zdroj = &z;
    Dbf h(DBFOpenLL("tabulka.dbf", "rb", &hooks));
    t_zdroj = nullptr;
    return h;
}

// ---- header ------------------------------------------------------------------

uint32_t little_endian(const char* p, int bajtov) {
    uint32_t v = 0;
    for (int i = bajtov - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

[[noreturn]] void zly_format() { throw rt::RuntimeError(kChybaFormatDbf); }

struct Hlavicka {
    uint32_t zaznamov = 0;
    int dlzka_hlavicky = 0;
    int dlzka_zaznamu = 0;
    bool cp852 = false;
    bool len_koncove = false;  // character fields keep their leading blanks
};

// The sizes of the header (its first 32 bytes), checked against the file's
// size before anything reads the fields or the records.
Hlavicka citaj_hlavicku(const QByteArray& zaciatok, qint64 velkost, const MoznostiDbf& m) {
    if (zaciatok.size() < 32 || velkost < 32) zly_format();
    Hlavicka h;
    h.zaznamov = little_endian(zaciatok.constData() + 4, 4);
    h.dlzka_hlavicky = static_cast<int>(little_endian(zaciatok.constData() + 8, 2));
    h.dlzka_zaznamu = static_cast<int>(little_endian(zaciatok.constData() + 10, 2));
    const auto znacka = static_cast<unsigned char>(zaciatok[29]);
    h.cp852 = znacka == 0x64 || (znacka == 0 && m.cp852_bez_znacky);
    // At least one field descriptor, and a record of the deletion mark and one byte.
    if (h.dlzka_hlavicky < 64 || h.dlzka_hlavicky > velkost || h.dlzka_zaznamu < 2) zly_format();
    // Rows are counted in int, the heading row included.
    if (h.zaznamov >= static_cast<uint32_t>(std::numeric_limits<int>::max())) zly_format();
    const uint64_t potrebne = static_cast<uint64_t>(h.dlzka_hlavicky) +
                              static_cast<uint64_t>(h.zaznamov) * static_cast<uint64_t>(h.dlzka_zaznamu);
    if (potrebne > static_cast<uint64_t>(velkost)) zly_format();
    return h;
}

struct Pole {
    QString meno;
    char typ = 'C';
    int odsadenie = 0;
    int sirka = 0;
};

bool je_memo(char typ) { return typ == 'M' || typ == 'G' || typ == 'P' || typ == 'W'; }
bool je_ciselne(char typ) { return typ == 'N' || typ == 'F' || typ == 'I' || typ == 'B' || typ == 'Y' || typ == 'T'; }

QString dekoduj(const char* p, qsizetype n, bool cp852) {
    const QByteArray b = QByteArray::fromRawData(p, n);
    return cp852 ? cp852::dekoduj(b) : cp1250::dekoduj(b);
}

// Decodes into a buffer that is reused from cell to cell.
void dekoduj_do(std::u16string& ciel, const char* p, qsizetype n, bool cp852) {
    ciel.resize(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const auto kod = static_cast<unsigned char>(p[i]);
        ciel[static_cast<size_t>(i)] = (cp852 ? cp852::znak(kod) : cp1250::znak(kod)).unicode();
    }
}

// The fields as shapelib read them from the header, checked against the
// record length so that no field reaches past its record.
std::vector<Pole> citaj_polia(DBFHandle h, const Hlavicka& hl) {
    if (h->nRecords != static_cast<int>(hl.zaznamov) || h->nRecordLength != hl.dlzka_zaznamu ||
        h->nHeaderLength != hl.dlzka_hlavicky || h->nFields < 1)
        zly_format();
    std::vector<Pole> polia;
    for (int i = 0; i < h->nFields; ++i) {
        char meno[XBASE_FLDNAME_LEN_READ + 1] = {};
        int sirka = 0, desatinne = 0;
        DBFGetFieldInfo(h, i, meno, &sirka, &desatinne);
        Pole p;
        p.typ = DBFGetNativeFieldType(h, i);
        p.odsadenie = h->panFieldOffset[i];
        p.sirka = sirka;
        p.meno = rt::Trim(dekoduj(meno, static_cast<qsizetype>(std::strlen(meno)), hl.cp852));
        if (p.sirka < 1 || p.sirka > 255 || p.odsadenie < 1 || p.odsadenie > hl.dlzka_zaznamu - p.sirka) zly_format();
        const bool binarne_4 = p.typ == 'I';
        const bool binarne_8 = p.typ == 'B' || p.typ == 'Y' || p.typ == 'T';
        if ((binarne_4 && p.sirka != 4) || (binarne_8 && p.sirka != 8)) zly_format();
        if (je_memo(p.typ) && p.sirka != 4 && p.sirka != 10) zly_format();
        polia.push_back(p);
    }
    return polia;
}

// ---- cell texts ----------------------------------------------------------------

// The bounds of a field's text without blanks (and the zero bytes some
// programs pad with) on either side.
std::pair<const char*, const char*> orez(const char* p, int n) {
    const char* z = p;
    const char* k = p + n;
    while (z < k && (*z == ' ' || *z == '\0')) ++z;
    while (k > z && (k[-1] == ' ' || k[-1] == '\0')) --k;
    return {z, k};
}

bool cislica(char c) { return c >= '0' && c <= '9'; }

// A number as the table reader gives it: no blanks, no leading zeros, no
// trailing decimal zeros.
void text_cisla(std::u16string& ciel, const char* p, int n, bool cp852) {
    auto [z, k] = orez(p, n);
    if (z == k) {
        ciel = u"0";
        return;
    }
    const char* i = z;
    const bool zaporne = *i == '-';
    if (*i == '-' || *i == '+') ++i;
    const char* cele_z = i;
    while (i < k && cislica(*i)) ++i;
    const char* cele_k = i;
    const char* des_z = i;
    const char* des_k = i;
    if (i < k && *i == '.') {
        des_z = ++i;
        while (i < k && cislica(*i)) ++i;
        des_k = i;
    }
    if (i != k || (cele_z == cele_k && des_z == des_k)) {
        // Not plain decimal digits (an exponent, an overflow mark of stars):
        // the value that the text begins with.
        const QString t = rt::CStr(rt::Val(dekoduj(z, k - z, cp852)));
        ciel.assign(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<size_t>(t.size()));
        return;
    }
    while (cele_z < cele_k && *cele_z == '0') ++cele_z;
    while (des_k > des_z && des_k[-1] == '0') --des_k;
    ciel.clear();
    if (zaporne && (cele_z < cele_k || des_z < des_k)) ciel += u'-';
    if (cele_z == cele_k) ciel += u'0';
    for (const char* c = cele_z; c < cele_k; ++c) ciel += static_cast<char16_t>(*c);
    if (des_z < des_k) {
        ciel += u'.';
        for (const char* c = des_z; c < des_k; ++c) ciel += static_cast<char16_t>(*c);
    }
}

QString text_datumu(const QDate& d) {
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString text_datumu_dbf(const char* p) {
    for (int i = 0; i < 8; ++i)
        if (!cislica(p[i])) return {};
    auto cislo = [&](int od, int dlzka) { return QByteArray(p + od, dlzka).toInt(); };
    const QDate d(cislo(0, 4), cislo(4, 2), cislo(6, 2));
    return d.isValid() ? text_datumu(d) : QString();
}

QString text_logickej(char c) {
    switch (c) {
    case 'T': case 't': case 'Y': case 'y': return QStringLiteral("True");
    case 'F': case 'f': case 'N': case 'n': return QStringLiteral("False");
    default: return {};
    }
}

int64_t cele_64(const char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return static_cast<int64_t>(v);
}

QString text_meny(int64_t hodnota) {
    // Currency counts ten-thousandths.
    const bool zaporne = hodnota < 0;
    const uint64_t abs = zaporne ? 0 - static_cast<uint64_t>(hodnota) : static_cast<uint64_t>(hodnota);
    QString s = (zaporne ? QStringLiteral("-") : QString()) + QString::number(abs / 10000);
    QString zlomok = QStringLiteral("%1").arg(abs % 10000, 4, 10, QChar(u'0'));
    while (zlomok.endsWith(u'0')) zlomok.chop(1);
    if (!zlomok.isEmpty()) s += u'.' + zlomok;
    return s;
}

QString text_casu(const char* p) {
    const int32_t den = static_cast<int32_t>(little_endian(p, 4));
    const int32_t ms = static_cast<int32_t>(little_endian(p + 4, 4));
    if (den <= 0 || ms < 0 || ms >= 86400000) return {};
    const QDate d = QDate::fromJulianDay(den);
    if (!d.isValid()) return {};
    if (ms == 0) return text_datumu(d);
    const int sekund = ms / 1000;
    return text_datumu(d) + QStringLiteral(" %1:%2:%3")
                                .arg(sekund / 3600)
                                .arg(sekund / 60 % 60, 2, 10, QChar(u'0'))
                                .arg(sekund % 60, 2, 10, QChar(u'0'));
}

uint64_t cislo_bloku(const char* p, int sirka) {
    if (sirka == 4) return little_endian(p, 4);
    auto [z, k] = orez(p, sirka);
    uint64_t blok = 0;
    for (const char* i = z; i < k; ++i) {
        if (!cislica(*i)) zly_format();
        blok = blok * 10 + static_cast<uint64_t>(*i - '0');
    }
    return blok;
}

// The text of a cell of any field but a memo, into a reused buffer.
void text_bunky(std::u16string& ciel, const Pole& p, const char* b, bool cp852, bool len_koncove) {
    QString t;
    switch (p.typ) {
    case 'N': case 'F': text_cisla(ciel, b, p.sirka, cp852); return;
    case 'D': t = p.sirka >= 8 ? text_datumu_dbf(b) : QString(); break;
    case 'L': t = text_logickej(b[0]); break;
    case 'I': t = QString::number(static_cast<int32_t>(little_endian(b, 4))); break;
    case 'B': {
        double d;
        std::memcpy(&d, b, 8);
        t = rt::CStr(d);
        break;
    }
    case 'Y': t = text_meny(cele_64(b)); break;
    case 'T': t = text_casu(b); break;
    default: {
        auto [z, k] = orez(b, p.sirka);
        if (len_koncove && z == k) k = b;
        if (len_koncove) z = b;
        dekoduj_do(ciel, z, k - z, cp852);
        return;
    }
    }
    ciel.assign(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<size_t>(t.size()));
}

QStringView pohlad(const std::u16string& s) { return QStringView(s.data(), static_cast<qsizetype>(s.size())); }

// Repeated values of a column (codes, flags, small numbers, dates) share one
// text instead of every cell holding a copy of its own, which saves most of
// the memory and the time of a large table. A column whose values seldom
// repeat stops looking them up after its first records.
class OpakovaneTexty {
public:
    // The row that already holds the text of these bytes in this column, or
    // -1; zapamataj then notes the row where the text was written.
    int najdi(const std::string_view bajty) {
        if (!zapnute_) return -1;
        ++pokusov_;
        if (const auto it = mapa_.find(bajty); it != mapa_.end()) {
            ++zasahov_;
            return it->second;
        }
        return -1;
    }
    void zapamataj(std::string_view bajty, int riadok) {
        if (!zapnute_) return;
        if (mapa_.size() < kNajviac) mapa_.emplace(std::string(bajty), riadok);
        if (pokusov_ >= kSkuska && zasahov_ * 2 < pokusov_) {
            zapnute_ = false;
            mapa_ = {};
        }
    }

private:
    static constexpr size_t kNajviac = 4096;
    static constexpr int kSkuska = 1024;
    // Lookups by a view need a hash that takes one.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> mapa_;
    int pokusov_ = 0;
    int zasahov_ = 0;
    bool zapnute_ = true;
};

// The value by which a numeric key orders its records; never NaN, so that
// the order stays a strict weak order.
double ciselna_hodnota(const Pole& p, const char* b, const QString& text) {
    double v = 0;
    switch (p.typ) {
    case 'I': v = static_cast<int32_t>(little_endian(b, 4)); break;
    case 'B': std::memcpy(&v, b, 8); break;
    case 'Y': v = static_cast<double>(cele_64(b)) / 10000.0; break;
    case 'T':
        v = static_cast<double>(static_cast<int32_t>(little_endian(b, 4))) * 86400000.0 +
            static_cast<int32_t>(little_endian(b + 4, 4));
        break;
    default: v = rt::Val(text);
    }
    return std::isnan(v) ? 0.0 : v;
}

IsknTabulka citaj(const Zdroj& zdroj, const Hlavicka& hl, const QByteArray* fpt, const QString& kluc) {
    const Dbf h = otvor_dbf(zdroj);
    if (!h) zly_format();
    const std::vector<Pole> polia = citaj_polia(h.get(), hl);

    int pole_kluca = -1;
    if (!kluc.isEmpty()) {
        for (size_t i = 0; i < polia.size() && pole_kluca < 0; ++i)
            if (polia[i].typ != '0' && polia[i].meno.compare(kluc, Qt::CaseInsensitive) == 0)
                pole_kluca = static_cast<int>(i);
        if (pole_kluca < 0) zly_format();
    }
    std::optional<FptSubor> memo;
    if (std::any_of(polia.begin(), polia.end(), [](const Pole& p) { return je_memo(p.typ); })) {
        if (!fpt) throw rt::RuntimeError(FptSubor::kChybaFpt);
        memo.emplace(*fpt);
    }

    // The heading row: the field names, `_NullFlags` left out.
    std::vector<const Pole*> stlpce;
    for (const Pole& p : polia)
        if (p.typ != '0') stlpce.push_back(&p);
    const int pocet_stlpcov = static_cast<int>(stlpce.size());
    IsknTabulka t;
    t.setCols(pocet_stlpcov);
    t.setRows(static_cast<int>(hl.zaznamov) + 1);
    for (int s = 0; s < pocet_stlpcov; ++s) t.setTextMatrix(0, s, stlpce[static_cast<size_t>(s)]->meno);
    // A cell's text is rarely longer than its field: room for every byte of
    // the records and of the memos, so the texts are not moved while they grow.
    t.rezervuj(static_cast<qsizetype>(hl.zaznamov) * hl.dlzka_zaznamu + (memo ? fpt->size() : 0));

    const Pole* kluc_pole = pole_kluca >= 0 ? &polia[static_cast<size_t>(pole_kluca)] : nullptr;
    const int kluc_stlpec =
        kluc_pole ? static_cast<int>(std::find(stlpce.begin(), stlpce.end(), kluc_pole) - stlpce.begin()) : -1;
    const bool ciselny_kluc = kluc_pole && je_ciselne(kluc_pole->typ);
    std::vector<double> ciselne_kluce;
    std::vector<char> bajtove_kluce;  // the key field's bytes, record after record
    std::vector<OpakovaneTexty> opakovane(stlpce.size());
    std::u16string text;
    int r = 0;
    for (int z = 0; z < static_cast<int>(hl.zaznamov); ++z) {
        if (DBFIsRecordDeleted(h.get(), z)) continue;
        // A file that became shorter since its size was checked ends here.
        const char* zaznam = DBFReadTuple(h.get(), z);
        if (!zaznam) zly_format();
        ++r;
        for (int s = 0; s < pocet_stlpcov; ++s) {
            const Pole& p = *stlpce[static_cast<size_t>(s)];
            const char* b = zaznam + p.odsadenie;
            if (je_memo(p.typ)) {
                const QByteArrayView m = memo->memo(cislo_bloku(b, p.sirka));
                dekoduj_do(text, m.constData(), m.size(), hl.cp852);
                t.setTextMatrix(r, s, pohlad(text));
                continue;
            }
            const std::string_view bajty(b, static_cast<size_t>(p.sirka));
            OpakovaneTexty& o = opakovane[static_cast<size_t>(s)];
            if (const int r0 = o.najdi(bajty); r0 >= 0) {
                t.zdielaj(r, s, r0, s);
                continue;
            }
            text_bunky(text, p, b, hl.cp852, hl.len_koncove);
            t.setTextMatrix(r, s, pohlad(text));
            o.zapamataj(bajty, r);
        }
        if (ciselny_kluc) {
            ciselne_kluce.push_back(
                ciselna_hodnota(*kluc_pole, zaznam + kluc_pole->odsadenie, t.TextMatrix(r, kluc_stlpec)));
        } else if (kluc_pole) {
            bajtove_kluce.insert(bajtove_kluce.end(), zaznam + kluc_pole->odsadenie,
                                 zaznam + kluc_pole->odsadenie + kluc_pole->sirka);
        }
    }
    t.setRows(r + 1);

    if (kluc_pole) {
        // Stable: records of equal keys keep the table's order.
        std::vector<int> poradie(static_cast<size_t>(r));
        std::iota(poradie.begin(), poradie.end(), 1);
        auto podla = [&poradie](const auto& kluce) {
            std::stable_sort(poradie.begin(), poradie.end(), [&](int a, int b) {
                return kluce[static_cast<size_t>(a - 1)] < kluce[static_cast<size_t>(b - 1)];
            });
        };
        if (ciselny_kluc) {
            podla(ciselne_kluce);
        } else {
            const size_t sirka = static_cast<size_t>(kluc_pole->sirka);
            std::vector<std::string_view> kluce;
            kluce.reserve(static_cast<size_t>(r));
            for (size_t i = 0; i < static_cast<size_t>(r); ++i) kluce.emplace_back(bajtove_kluce.data() + i * sirka, sirka);
            podla(kluce);
        }
        t.usporiadaj(poradie);
    }
    return t;
}

}  // namespace

IsknTabulka citaj_dbf(const QByteArray& dbf, const QByteArray* fpt, const QString& kluc, const MoznostiDbf& m) {
    Zdroj z;
    z.data = &dbf;
    Hlavicka hl = citaj_hlavicku(dbf.left(32), dbf.size(), m);
    hl.len_koncove = m.len_koncove_medzery;
    return citaj(z, hl, fpt, kluc);
}

IsknTabulka citaj_dbf_subor(const QString& cesta, const QByteArray* fpt, const QString& kluc, const MoznostiDbf& m) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) throw rt::RuntimeError(rt::kChybaPristup);
    Hlavicka hl = citaj_hlavicku(f.read(32), f.size(), m);
    hl.len_koncove = m.len_koncove_medzery;
    f.close();
    Zdroj z;
    z.cesta = QFile::encodeName(cesta);
    return citaj(z, hl, fpt, kluc);
}

int stlpec_pola(const IsknTabulka& tabulka, const QString& meno) {
    if (tabulka.Rows() < 1) return -1;
    for (int c = 0; c < tabulka.Cols(); ++c)
        if (tabulka.TextMatrix(0, c).compare(meno, Qt::CaseInsensitive) == 0) return c;
    return -1;
}
