#include "iskn/dbf_tabulka.h"

#include "iskn/fpt_subor.h"
#include "platform/cp1250.h"
#include "platform/cp852.h"
#include "platform/runtime.h"

#include <shapefil.h>

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>

namespace {

// ---- shapelib over bytes already in memory ---------------------------------
// shapelib opens a table by name through its file hooks. The table has been
// read whole and its sizes checked against its header before shapelib sees
// it, so the hooks hand shapelib those bytes instead of a second open file.

struct PamatovySubor {
    const QByteArray* data;
    uint64_t pozicia = 0;
};

thread_local const QByteArray* t_otvarana_tabulka = nullptr;

PamatovySubor* subor(SAFile f) { return reinterpret_cast<PamatovySubor*>(f); }

SAFile otvor(const char* meno, const char* pristup) {
    // Only the table itself; a code-page file (.cpg) beside it does not exist.
    const size_t n = std::strlen(meno);
    if (!t_otvarana_tabulka || pristup[0] != 'r' || n < 4 || std::strcmp(meno + n - 4, ".dbf") != 0) return nullptr;
    return reinterpret_cast<SAFile>(new PamatovySubor{t_otvarana_tabulka});
}

SAOffset citaj(void* ciel, SAOffset velkost, SAOffset pocet, SAFile f) {
    PamatovySubor* s = subor(f);
    const uint64_t dlzka = static_cast<uint64_t>(s->data->size());
    if (velkost == 0 || s->pozicia >= dlzka) return 0;
    const SAOffset celych = std::min<uint64_t>(pocet, (dlzka - s->pozicia) / velkost);
    std::memcpy(ciel, s->data->constData() + s->pozicia, celych * velkost);
    s->pozicia += celych * velkost;
    return celych;
}

SAOffset nezapisuj(void*, SAOffset, SAOffset, SAFile) { return 0; }

SAOffset posun(SAFile f, SAOffset o, int odkial) {
    PamatovySubor* s = subor(f);
    const uint64_t dlzka = static_cast<uint64_t>(s->data->size());
    uint64_t zaklad = odkial == SEEK_CUR ? s->pozicia : odkial == SEEK_END ? dlzka : 0;
    s->pozicia = zaklad + o;
    return 0;
}

SAOffset pozicia(SAFile f) { return subor(f)->pozicia; }
int vyprazdni(SAFile) { return 0; }
int zatvor(SAFile f) {
    delete subor(f);
    return 0;
}
int nezmaz(const char*) { return -1; }
void ticho(const char*) {}

struct ZatvorDbf {
    void operator()(DBFHandle h) const { DBFClose(h); }
};
using Dbf = std::unique_ptr<DBFInfo, ZatvorDbf>;

Dbf otvor_z_pamate(const QByteArray& dbf) {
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
    t_otvarana_tabulka = &dbf;
    Dbf h(DBFOpenLL("tabulka.dbf", "rb", &hooks));
    t_otvarana_tabulka = nullptr;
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
};

// The sizes of the header, checked against the file before anything reads
// the records.
Hlavicka citaj_hlavicku(const QByteArray& dbf) {
    if (dbf.size() < 32) zly_format();
    Hlavicka h;
    h.zaznamov = little_endian(dbf.constData() + 4, 4);
    h.dlzka_hlavicky = static_cast<int>(little_endian(dbf.constData() + 8, 2));
    h.dlzka_zaznamu = static_cast<int>(little_endian(dbf.constData() + 10, 2));
    h.cp852 = static_cast<unsigned char>(dbf[29]) == 0x64;
    // At least one field descriptor, and a record of the deletion mark and one byte.
    if (h.dlzka_hlavicky < 64 || h.dlzka_hlavicky > dbf.size() || h.dlzka_zaznamu < 2) zly_format();
    // Rows are counted in int, the heading row included.
    if (h.zaznamov >= static_cast<uint32_t>(std::numeric_limits<int>::max())) zly_format();
    const uint64_t potrebne = static_cast<uint64_t>(h.dlzka_hlavicky) +
                              static_cast<uint64_t>(h.zaznamov) * static_cast<uint64_t>(h.dlzka_zaznamu);
    if (potrebne > static_cast<uint64_t>(dbf.size())) zly_format();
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
        if (p.sirka < 1 || p.odsadenie < 1 || p.odsadenie > hl.dlzka_zaznamu - p.sirka) zly_format();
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
QString text_cisla(const char* p, int n, bool cp852) {
    auto [z, k] = orez(p, n);
    if (z == k) return QStringLiteral("0");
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
        return rt::CStr(rt::Val(dekoduj(z, k - z, cp852)));
    }
    while (cele_z < cele_k && *cele_z == '0') ++cele_z;
    while (des_k > des_z && des_k[-1] == '0') --des_k;
    QString s;
    if (zaporne && (cele_z < cele_k || des_z < des_k)) s += u'-';
    s += cele_z < cele_k ? QString::fromLatin1(cele_z, cele_k - cele_z) : QStringLiteral("0");
    if (des_z < des_k) s += u'.' + QString::fromLatin1(des_z, des_k - des_z);
    return s;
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

}  // namespace

IsknTabulka citaj_dbf(const QByteArray& dbf, const QByteArray* fpt, const QString& kluc) {
    const Hlavicka hl = citaj_hlavicku(dbf);
    const Dbf h = otvor_z_pamate(dbf);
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
    std::vector<QString> hlavicka;
    for (const Pole& p : polia) {
        if (p.typ == '0') continue;
        stlpce.push_back(&p);
        hlavicka.push_back(p.meno);
    }
    const int pocet_stlpcov = static_cast<int>(stlpce.size());

    std::vector<std::vector<QString>> zaznamy;
    std::vector<double> ciselne_kluce;
    std::vector<QByteArrayView> bajtove_kluce;
    const Pole* kluc_pole = pole_kluca >= 0 ? &polia[static_cast<size_t>(pole_kluca)] : nullptr;
    const int kluc_stlpec = kluc_pole ? static_cast<int>(std::find(stlpce.begin(), stlpce.end(), kluc_pole) - stlpce.begin()) : -1;
    const bool ciselny_kluc = kluc_pole && je_ciselne(kluc_pole->typ);
    zaznamy.reserve(hl.zaznamov);
    for (int z = 0; z < static_cast<int>(hl.zaznamov); ++z) {
        if (DBFIsRecordDeleted(h.get(), z)) continue;
        const char* zaznam = DBFReadTuple(h.get(), z);
        if (!zaznam) zly_format();
        std::vector<QString> riadok(static_cast<size_t>(pocet_stlpcov));
        for (int s = 0; s < pocet_stlpcov; ++s) {
            const Pole& p = *stlpce[static_cast<size_t>(s)];
            const char* b = zaznam + p.odsadenie;
            QString& bunka = riadok[static_cast<size_t>(s)];
            switch (p.typ) {
            case 'N': case 'F': bunka = text_cisla(b, p.sirka, hl.cp852); break;
            case 'D': bunka = p.sirka >= 8 ? text_datumu_dbf(b) : QString(); break;
            case 'L': bunka = text_logickej(b[0]); break;
            case 'I': bunka = QString::number(static_cast<int32_t>(little_endian(b, 4))); break;
            case 'B': {
                double d;
                std::memcpy(&d, b, 8);
                bunka = rt::CStr(d);
                break;
            }
            case 'Y': bunka = text_meny(cele_64(b)); break;
            case 'T': bunka = text_casu(b); break;
            case 'M': case 'G': case 'P': case 'W': {
                const QByteArrayView m = memo->memo(cislo_bloku(b, p.sirka));
                bunka = dekoduj(m.constData(), m.size(), hl.cp852);
                break;
            }
            default: {
                auto [zac, kon] = orez(b, p.sirka);
                bunka = dekoduj(zac, kon - zac, hl.cp852);
            }
            }
        }
        if (ciselny_kluc) {
            ciselne_kluce.push_back(ciselna_hodnota(*kluc_pole, zaznam + kluc_pole->odsadenie,
                                                    riadok[static_cast<size_t>(kluc_stlpec)]));
        } else if (kluc_pole) {
            // The field's bytes in the file itself, not in shapelib's record buffer.
            const qsizetype od = hl.dlzka_hlavicky + static_cast<qsizetype>(z) * hl.dlzka_zaznamu + kluc_pole->odsadenie;
            bajtove_kluce.emplace_back(dbf.constData() + od, kluc_pole->sirka);
        }
        zaznamy.push_back(std::move(riadok));
    }

    std::vector<size_t> poradie(zaznamy.size());
    std::iota(poradie.begin(), poradie.end(), size_t{0});
    if (ciselny_kluc)
        std::stable_sort(poradie.begin(), poradie.end(),
                         [&](size_t a, size_t b) { return ciselne_kluce[a] < ciselne_kluce[b]; });
    else if (kluc_pole)
        std::stable_sort(poradie.begin(), poradie.end(), [&](size_t a, size_t b) {
            return std::memcmp(bajtove_kluce[a].data(), bajtove_kluce[b].data(),
                               static_cast<size_t>(bajtove_kluce[a].size())) < 0;
        });

    std::vector<std::vector<QString>> riadky;
    riadky.reserve(zaznamy.size() + 1);
    riadky.push_back(std::move(hlavicka));
    for (size_t i : poradie) riadky.push_back(std::move(zaznamy[i]));
    return IsknTabulka(std::move(riadky), pocet_stlpcov);
}
