#include "export/cadastral_xml.h"

#include "document/code_lists.h"
#include "document/statement.h"
#include "export/xml_text.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Stands in a stored line for its collected note text, which is formed only
// when the attachment's file name is known. No text of the statement or the
// window can hold it: xml_cisty() turns it into a blank, as XML does not
// allow it.
constexpr char16_t kZnackaPoznamky = 0xFFFF;
// A collected note text longer than this moves into the attachment.
constexpr int kMaxDlzkaPoznamky = 500;

const QString kRiadokDeklaracie =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?> ");
const QString kCrLf = QStringLiteral("\r\n");

// Any outside text as an attribute value.
QString hodnota(const QString& s) { return xml_hodnota_atributu(xml_cisty(s)); }

// A number by the numeric value of a text: "007" is 7, "12;15" is 12, an
// empty text or one without a number 0. Always in digits: a value too large
// or too small for the run time's text of a number ("1e+20", "1e-06") is
// written in full, the shortest digits that give the same value; a value
// past the range of numbers ("1e999") is the overflow error, which stops the
// build before anything is saved.
QString cislo(const QString& s) {
    const double v = rt::Val(s);
    if (!std::isfinite(v)) throw rt::RuntimeError(rt::kChybaPretecenie);
    const QString t = rt::CStr(v);
    if (!t.contains(u'e') && !t.contains(u'E')) return t;
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// One element line: indentation, "<", the name and its attributes in order.
class Prvok {
public:
    Prvok(int odsadenie, const char* meno) : s_(QString(odsadenie, u' ') + u'<' + QLatin1String(meno)) {}
    // An attribute from an outside text.
    Prvok& a(const char* meno, const QString& text) { return xml(meno, hodnota(text)); }
    // An attribute whose value is given as it is written (the mark of a collected note text).
    Prvok& xml(const char* meno, const QString& hodnota_xml) {
        s_ += u' ';
        s_ += QLatin1String(meno);
        s_ += QStringLiteral("=\"");
        s_ += hodnota_xml;
        s_ += u'"';
        return *this;
    }
    QString prazdny() const { return s_ + QStringLiteral("/>"); }
    QString otvoreny() const { return s_ + u'>'; }

private:
    QString s_;
};

QString zatvaraci(int odsadenie, const char* meno) {
    return QString(odsadenie, u' ') + QStringLiteral("</") + QLatin1String(meno) + u'>';
}

// Code of a KN land type by its name (compared exactly), empty for a name
// that is not one of the ten.
class DruhyKn {
public:
    DruhyKn() {
        for (size_t i = 0; i < kDruhyPozemkov.size(); ++i) {
            mena_[i] = QString::fromUtf8(kDruhyPozemkov[i].nazov);
            kody_[i] = QString::number(kDruhyPozemkov[i].kod);
        }
    }
    std::optional<QString> kod(const QString& druh) const {
        for (size_t i = 0; i < mena_.size(); ++i)
            if (mena_[i] == druh) return kody_[i];
        return std::nullopt;
    }

private:
    std::array<QString, 10> mena_;
    std::array<QString, 10> kody_;
};

// KN codes of land-book land types from KDP.zqv: lines of exactly two
// "|"-separated fields, the last line of a name counts. The file is read at
// the first question, once per build.
class KonverziaDp {
public:
    explicit KonverziaDp(const ProgramFolder& p) : priecinok_(p) {}
    std::optional<QString> kod(const QString& druh) {
        if (!nacitana_) {
            for (const QString& r : subory::citaj_riadky(priecinok_.subor(kSuborKdp))) {
                const QStringList f = r.split(u'|');
                if (f.size() == 2) kody_.insert(f[0], f[1]);
            }
            nacitana_ = true;
        }
        const auto it = kody_.constFind(druh);
        if (it == kody_.constEnd()) return std::nullopt;
        return *it;
    }

private:
    const ProgramFolder& priecinok_;
    bool nacitana_ = false;
    QHash<QString, QString> kody_;
};

// One entry of the statement's notes, read once for all walks.
struct Poznamka {
    bool bez_oddelovaca = false;  // no "|": the whole entry is a note of the statement
    bool chybna = false;          // a first "|" but no second one
    QString cela;                 // the whole entry (cleaned), for bez_oddelovaca
    QString text;                 // before the first "|" (cleaned)
    bool s_textom = false;        // text not empty after trimming
    double druh = 0;
    QString parcela;              // at most 100 characters after the second "|", trimmed
};

Poznamka rozober_poznamku(const QString& zaznam) {
    Poznamka p;
    const qsizetype prva = zaznam.indexOf(u'|');
    if (prva < 0) {
        p.bez_oddelovaca = true;
        p.cela = xml_cisty(zaznam);
        return p;
    }
    const qsizetype druha = zaznam.indexOf(u'|', prva + 1);
    if (druha < 0) {
        p.chybna = true;
        return p;
    }
    p.text = xml_cisty(zaznam.left(prva));
    p.s_textom = !rt::Trim(p.text).isEmpty();
    p.druh = rt::Val(zaznam.mid(prva + 1, druha - prva - 1));
    p.parcela = rt::Trim(zaznam.mid(druha + 1, 100));
    return p;
}

constexpr bool znamy_typ(int16_t typ) {
    return typ == ps_typ_zeleznicna_vlozka || typ == ps_typ_pk_vlozka || typ == ps_typ_lv_e ||
           (typ >= ps_typ_lv_thm && typ <= ps_typ_lv_nzl);
}
constexpr bool typ_pred_mapovanim(int16_t typ) { return typ >= ps_typ_lv_thm && typ <= ps_typ_lv_nzl; }
QString drn_pravneho_stavu(int16_t typ) { return typ == ps_typ_lv_e ? QStringLiteral("2") : QStringLiteral("5"); }

// Part suffix of a parcel: "/0/" and the part digit, or "/" and the digit
// when the parcel number has a sub-number.
QString s_dielom(const QString& parcela, const QString& diel) {
    return parcela + (parcela.contains(u'/') ? QStringLiteral("/") : QStringLiteral("/0/")) + diel;
}

// Territory prefix of a legal parcel: the (at most) two characters after the
// first "+" of the territory of origin, trimmed, and "-".
QString predpona_ku(const QString& povodne_ku) {
    const qsizetype plus = povodne_ku.indexOf(u'+');
    if (plus < 0) return {};
    const QString ku = rt::Trim(povodne_ku.mid(plus + 1, 2));
    return ku.isEmpty() ? QString() : ku + u'-';
}

class Zostavovac {
public:
    Zostavovac(const Statement& v, const PoliaXml& p, const ProgramFolder& priecinok, MessageService& spravy,
               const NajdenaStavba& stavba)
        : v_(v), p_(p), kdp_(priecinok), spravy_(spravy), stavba_(stavba) {
        subor_prilohy_ = predvoleny_nazov_xml(p.Text36, p.Text29) + QStringLiteral(".txt");
        const int pocet = std::max({v.pozn_zoznam.pocet(), v.pozn_posledna, 0});
        poznamky_.reserve(static_cast<size_t>(pocet));
        for (int i = 1; i <= pocet; ++i) poznamky_.push_back(rozober_poznamku(v.pozn_zoznam[i]));
    }

    void zostav();

    QStringList riadky;
    std::vector<ZbierkaPoznamok> zbierky;
    QString subor_prilohy_;
    std::optional<QString> Label40;
    // Line indices of the blocks the window shows.
    int ds_od = 0, ds_po = 0, zmeny_od = -1, zmeny_po = -1, ns_od = 0, ns_po = 0;

private:
    void zmeny_doterajsi_kn();
    void doterajsi_pravny();
    void novy_kn();
    void novy_pravny();
    void zanikajuce_pravne();
    void rusene_stavby();

    const Poznamka& poznamka(int i) const {
        const Poznamka& p = poznamky_[static_cast<size_t>(i - 1)];
        if (p.chybna) throw rt::RuntimeError(rt::kChybaArgument);
        return p;
    }
    // The notes of one kind for one parcel, entries 1 to `po`; `priebezne`
    // tests the length after every entry, else once at the end. Its mark
    // goes into the attribute.
    QString zbierka(int druh, const QString& parcela, int po, bool priebezne) {
        ZbierkaPoznamok z;
        z.priebezne = priebezne;
        for (int i = 1; i <= po; ++i) {
            const Poznamka& p = poznamka(i);
            if (!p.bez_oddelovaca && p.druh == druh && p.s_textom && p.parcela == parcela) z.texty.append(p.text);
        }
        zbierky.push_back(std::move(z));
        return QString(QChar(kZnackaPoznamky));
    }
    // The note of the GP and the notes of the whole statement.
    QString zbierka_gp() {
        ZbierkaPoznamok z;
        z.orezana = true;
        const QString gp = rt::Trim(xml_cisty(p_.Text27));
        if (!gp.isEmpty()) z.texty.append(gp);
        for (int i = 1; i <= v_.pozn_zoznam.pocet(); ++i) {
            const Poznamka& p = poznamka(i);
            if (p.bez_oddelovaca)
                z.texty.append(p.cela);
            else if ((p.druh == 5 || p.druh == 0) && p.s_textom)
                z.texty.append(p.text);
        }
        zbierky.push_back(std::move(z));
        return QString(QChar(kZnackaPoznamky));
    }
    void sprava(const QString& text, const QString& titulok) { spravy_.msgbox(text, Ikona::Kriticka, titulok); }

    const Statement& v_;
    const PoliaXml& p_;
    KonverziaDp kdp_;
    MessageService& spravy_;
    const NajdenaStavba& stavba_;
    DruhyKn druhy_;
    std::vector<Poznamka> poznamky_;
};

void Zostavovac::zostav() {
    const auto t = [](const QString& s) { return rt::Trim(xml_cisty(s)); };
    riadky.append(kRiadokDeklaracie);
    riadky.append(QStringLiteral("<ROOT>"));
    const QString pozn_gp = zbierka_gp();
    riadky.append(Prvok(2, "GP_POPIS")
                      .a("cku", t(p_.Text19))
                      .a("nku", t(p_.Text21))
                      .a("cok", t(p_.Text20))
                      .a("nok", t(p_.Text22))
                      .a("zpmz", t(p_.Text29))
                      .a("clm", t(p_.Text23))
                      .a("gpc", t(p_.Text24))
                      .a("ucel", t(p_.Text25))
                      .a("ozn_hranic", t(p_.Text26))
                      .xml("poznamka", pozn_gp)
                      .prazdny());
    riadky.append(Prvok(2, "VYHOTOVITEL")
                      .a("nazov", t(p_.Text1))
                      .a("ico", t(p_.Text3))
                      .a("tel", t(p_.Text4))
                      .a("email", t(p_.Text30))
                      .otvoreny());
    const bool adresa =
        !(t(p_.Text5).isEmpty() && t(p_.Text6).isEmpty() && t(p_.Text7).isEmpty() && t(p_.Text8).isEmpty());
    riadky.append(adresa ? Prvok(4, "ADRESA")
                               .a("ulica", t(p_.Text5))
                               .a("cislo", t(p_.Text6))
                               .a("mesto", t(p_.Text7))
                               .a("psc", t(p_.Text8))
                               .prazdny()
                         : QString());
    riadky.append(Prvok(4, "VYHOTOVIL").a("datum", t(p_.Text9)).a("meno", t(p_.Text10)).prazdny());
    riadky.append(zatvaraci(2, "VYHOTOVITEL"));
    riadky.append(Prvok(2, "AUT_OVER")
                      .a("datum", t(p_.Text11))
                      .a("ico", t(p_.Text12))
                      .a("meno", t(p_.Text13))
                      .a("priezvisko", t(p_.Text14))
                      .a("titul_pred", t(p_.Text15))
                      .a("titul_za", t(p_.Text16))
                      .a("cislo_opravnenia", t(p_.Text17))
                      .prazdny());
    riadky.append(Prvok(2, "KU").a("cku", t(p_.Text19)).otvoreny());

    ds_od = static_cast<int>(riadky.size());
    riadky.append(QStringLiteral("    <DS>"));
    zmeny_doterajsi_kn();
    doterajsi_pravny();
    ds_po = static_cast<int>(riadky.size());
    riadky.append(QStringLiteral("    </DS>"));

    if (v_.diely.pocet() >= 1) {
        zmeny_od = static_cast<int>(riadky.size());
        riadky.append(QStringLiteral("    <ZMENY>"));
        for (int i = 1; i <= v_.diely.pocet(); ++i) {
            const DielRiadok& d = v_.diely[i];
            const QString ds_drn = d.diel_typ_ps == ps_typ_lv_c   ? QStringLiteral("1")
                                   : d.diel_typ_ps == ps_typ_lv_e ? QStringLiteral("2")
                                                                  : QStringLiteral("5");
            riadky.append(Prvok(6, "DIEL")
                              .a("cdi", t(d.diel_cislo))
                              .a("ds_cpa", t(d.diel_od_parcely))
                              .a("ds_drn", ds_drn)
                              .a("ns_cpa", t(d.diel_k_parcele))
                              .a("ns_drn", QStringLiteral("1"))
                              .a("vym", t(d.diel_vymera))
                              .prazdny());
        }
        zmeny_po = static_cast<int>(riadky.size());
        riadky.append(QStringLiteral("    </ZMENY>"));
    }

    ns_od = static_cast<int>(riadky.size());
    riadky.append(QStringLiteral("    <NS>"));
    novy_kn();
    novy_pravny();
    zanikajuce_pravne();
    rusene_stavby();
    ns_po = static_cast<int>(riadky.size());
    riadky.append(QStringLiteral("    </NS>"));
    riadky.append(QStringLiteral("  </KU>"));
    riadky.append(QStringLiteral("</ROOT>"));
}

void Zostavovac::zmeny_doterajsi_kn() {
    for (int i = 1; i <= v_.kn.pocet(); ++i) {
        const KnRiadok& r = v_.kn[i];
        if (r.kn_parcela_dot.isEmpty()) continue;
        const std::optional<QString> drp = druhy_.kod(r.kn_druh_dot);
        if (!drp)
            sprava(QStringLiteral("Neznámy alebo chybný druh pozemku u p.č. ") + r.kn_parcela_dot + QStringLiteral("  !"),
                   kTitulokSprava);
        const QString cpa = rt::Val(r.kn_diel) != 0 ? s_dielom(r.kn_parcela_dot, r.kn_diel) : r.kn_parcela_dot;
        const QString pozn = zbierka(1, r.kn_parcela_dot, v_.pozn_zoznam.pocet(), false);
        riadky.append(Prvok(6, "PARCELA_DS")
                          .a("drn", QStringLiteral("1"))
                          .a("cpa", cpa)
                          .a("clv", cislo(r.kn_lv))
                          .a("vym", r.kn_vymera_dot)
                          .a("drp", drp.value_or(QString()))
                          .xml("poznamka", pozn)
                          .prazdny());
    }
}

void Zostavovac::doterajsi_pravny() {
    for (int i = 1; i <= v_.ps.pocet(); ++i) {
        const PsRiadok& r = v_.ps[i];
        if (r.ps_parcela_dot.isEmpty() || r.ps_typ == ps_typ_lv_c) continue;
        if (!znamy_typ(r.ps_typ)) {
            sprava(QStringLiteral("Neznámy typ právneho stavu !"), QStringLiteral("XML doterajší právny stav"));
            continue;
        }
        QString cpa = predpona_ku(r.ps_povodne_ku) + r.ps_parcela_dot;
        if (typ_pred_mapovanim(r.ps_typ) && rt::Val(r.ps_diel) > 0)
            cpa = predpona_ku(r.ps_povodne_ku) + s_dielom(r.ps_parcela_dot, rt::Trim(r.ps_diel));
        Prvok prvok(6, "PARCELA_DS");
        prvok.a("drn", drn_pravneho_stavu(r.ps_typ)).a("cpa", cpa);
        if (r.ps_typ == ps_typ_lv_e) {
            prvok.a("clv", rt::Trim(r.ps_vlozka_lv));
        } else {
            const qsizetype bodkociarka = r.ps_lv_pk.indexOf(u';');
            const QString clv = r.ps_lv_pk.isEmpty() ? QStringLiteral("0")
                                : bodkociarka >= 0   ? rt::Trim(r.ps_lv_pk.left(bodkociarka))
                                                     : cislo(r.ps_lv_pk);
            prvok.a("clv", clv).a("pkv", cislo(r.ps_vlozka_lv));
        }
        const QString drp = kdp_.kod(r.ps_druh_dot).value_or(QStringLiteral("0"));
        const QString pozn = zbierka(3, r.ps_parcela_dot, v_.pozn_zoznam.pocet(), false);
        riadky.append(prvok.a("vym", cislo(r.ps_vymera_dot)).a("drp", drp).xml("poznamka", pozn).prazdny());
    }
}

void Zostavovac::novy_kn() {
    static const QStringList kVyuzitieStavby = {QStringLiteral("13100"), QStringLiteral("13200"),
                                                QStringLiteral("13600"), QStringLiteral("13700")};
    for (int i = 1; i <= v_.kn.pocet(); ++i) {
        const KnRiadok& r = v_.kn[i];
        if (r.kn_parcela_nov.isEmpty()) continue;
        const qsizetype plus = r.kn_vyuzitie_nov.indexOf(u'+');
        const QString pkk = plus < 0 ? r.kn_vyuzitie_nov : r.kn_vyuzitie_nov.left(plus);
        const QString pozn = zbierka(2, r.kn_parcela_nov, v_.pozn_posledna, true);
        Prvok prvok(6, "PARCELA_NS");
        prvok.a("drn", QStringLiteral("1"))
            .a("cpa", r.kn_parcela_nov)
            .a("vym", r.kn_vymera_nov)
            .a("drp", druhy_.kod(r.kn_druh_nov).value_or(QString()))
            .a("pkk", pkk)
            .xml("poznamka", pozn);
        if (plus < 0) {
            riadky.append(prvok.prazdny());
            continue;
        }
        riadky.append(prvok.otvoreny());
        const QString kod_stavby = r.kn_vyuzitie_nov.mid(plus + 1, 3);
        const double kod = rt::Val(kod_stavby);
        if (kVyuzitieStavby.contains(pkk) || (kod > 0 && kod < 25)) {
            const OdpovedStavby o = stavba_(OtazkaStavby{r.kn_parcela_nov, pkk, kod_stavby});
            riadky.append(Prvok(8, "STAVBA")
                              .a("ds_cpa", o.stavba_ds_cpa)
                              .a("pec", o.stavba_pec)
                              .a("drs", o.stavba_drs)
                              .a("popis", o.stavba_popis)
                              .prazdny());
        }
        riadky.append(zatvaraci(6, "PARCELA_NS"));
    }
}

void Zostavovac::novy_pravny() {
    for (int i = 1; i <= v_.ps.pocet(); ++i) {
        const PsRiadok& r = v_.ps[i];
        if (r.ps_parcela_nov.isEmpty() || r.ps_typ == ps_typ_lv_c) continue;
        if (!znamy_typ(r.ps_typ)) {
            sprava(QStringLiteral("Neznámy typ právneho stavu !"), QStringLiteral("XML nový právny stav"));
            continue;
        }
        QString cpa = predpona_ku(r.ps_povodne_ku) + r.ps_parcela_nov;
        if (typ_pred_mapovanim(r.ps_typ) && rt::Val(r.ps_diel) > 0)
            cpa = predpona_ku(r.ps_povodne_ku) + s_dielom(r.ps_parcela_nov, r.ps_diel);
        const QString drp = rt::Trim(kdp_.kod(r.ps_druh_nov).value_or(QString()));
        if (drp.isEmpty()) Label40 = r.ps_druh_nov;
        const QString pozn = zbierka(4, r.ps_parcela_nov, v_.pozn_posledna, true);
        riadky.append(Prvok(6, "PARCELA_NS")
                          .a("drn", drn_pravneho_stavu(r.ps_typ))
                          .a("cpa", cpa)
                          .a("vym", r.ps_vymera_nov)
                          .a("drp", drp)
                          .a("pkk", QStringLiteral("0"))
                          .xml("poznamka", pozn)
                          .prazdny());
    }
}

void Zostavovac::zanikajuce_pravne() {
    for (int i = 1; i <= v_.ps.pocet(); ++i) {
        const PsRiadok& r = v_.ps[i];
        if (!r.ps_parcela_nov.isEmpty() || r.ps_parcela_dot.isEmpty() || r.ps_typ == ps_typ_lv_c) continue;
        if (!znamy_typ(r.ps_typ)) {
            sprava(QStringLiteral("Neznámy typ právneho stavu !"), QStringLiteral("XML nový právny stav"));
            continue;
        }
        QString cpa = r.ps_parcela_dot;
        QString drp = QStringLiteral("0");
        if (r.ps_typ == ps_typ_lv_e) {
            cpa = predpona_ku(r.ps_povodne_ku) + r.ps_parcela_dot;
            const std::optional<QString> kod = kdp_.kod(r.ps_druh_dot);
            if (!kod) Label40 = r.ps_druh_dot;
            drp = kod.value_or(QString());
        }
        riadky.append(Prvok(6, "PARCELA_NS")
                          .a("drn", drn_pravneho_stavu(r.ps_typ))
                          .a("cpa", cpa)
                          .a("vym", QStringLiteral("zanika"))
                          .a("drp", drp)
                          .a("pkk", QStringLiteral("0"))
                          .a("poznamka", QString())
                          .prazdny());
    }
}

void Zostavovac::rusene_stavby() {
    const int pocet = v_.stavba_rusene.pocet();
    if (pocet <= 0) return;
    riadky.append(QStringLiteral("      <RUSENE_STAVBY>"));
    for (int k = 1; k <= pocet; ++k) {
        // The list shows an entry of more than four fields; a shorter one
        // leaves its row empty.
        QStringList f = v_.stavba_rusene[k].split(u'|');
        if (f.size() <= 4) f = QStringList(4, QString());
        riadky.append(Prvok(8, "STAVBA").a("ds_cpa", f[0]).a("pec", f[1]).a("drs", f[2]).a("popis", f[3]).prazdny());
    }
    riadky.append(QStringLiteral("      </RUSENE_STAVBY>"));
}

QString zobrazenie(const QStringList& riadky, int od, int po) {
    QString s;
    for (int i = od; i <= po && i < riadky.size(); ++i) {
        s += riadky[i];
        s += kCrLf;
    }
    return s;
}

// A collected note text as it is saved with the attachment file `nazov`
// (cleaned): the texts, each followed by a blank; a text longer than 500
// characters moves into the next attachment entry and the reference to that
// entry, naming the file, takes its place. Counted with the name the file
// has, so that no attribute is saved longer.
QString text_zbierky(const ZbierkaPoznamok& z, const QString& nazov, QStringList& priloha) {
    QString t;
    auto presun = [&] {
        if (t.size() <= kMaxDlzkaPoznamky) return;
        priloha.append(t);
        t = QStringLiteral("Poznámka č. ") + rt::Str(priloha.size()) + QStringLiteral(" v príložnom súbore ") + nazov;
    };
    for (const QString& text : z.texty) {
        t += text;
        t += u' ';
        if (z.priebezne) presun();
    }
    if (!z.priebezne) presun();
    return z.orezana ? rt::Trim(t) : t;
}

}  // namespace

XmlSubory XmlDokument::subory(const QString& subor_prilohy) const {
    XmlSubory s;
    s.riadky = riadky_;
    const QString nazov = xml_cisty(subor_prilohy);
    size_t k = 0;
    for (QString& r : s.riadky) {
        const qsizetype i = r.indexOf(QChar(kZnackaPoznamky));
        if (i < 0) continue;
        r.replace(i, 1, xml_hodnota_atributu(text_zbierky(zbierky_[k++], nazov, s.priloha)));
    }
    return s;
}

QString predvoleny_nazov_xml(const QString& Text36, const QString& Text29) {
    QString cislo_zpmz = Text29;
    if (!Text29.isEmpty()) {
        try {
            cislo_zpmz = rt::Format(rt::CDbl(Text29), QStringLiteral("0000"));
        } catch (const rt::RuntimeError&) {
            // Not a number: the text as it is.
        }
    }
    return rt::Trim(Text36) + cislo_zpmz;
}

XmlDokument vytvor_xml(const Statement& vykaz, const PoliaXml& polia, const ProgramFolder& priecinok,
                       MessageService& spravy, const NajdenaStavba& stavba) {
    XmlDokument d;
    std::optional<Zostavovac> z;
    try {
        z.emplace(vykaz, polia, priecinok, spravy, stavba);
        z->zostav();
    } catch (const rt::RuntimeError& e) {
        // No document: the save then says that none was built.
        spravy.msgbox(QStringLiteral("Vznikla chyba č.: ") + u' ' + QString::number(e.cislo()) + QStringLiteral(" !"),
                      Ikona::Kriticka, kTitulokSprava);
        if (z) d.Label40 = z->Label40;
        return d;
    }
    d.riadky_ = std::move(z->riadky);
    d.zbierky_ = std::move(z->zbierky);
    d.subor_prilohy_ = z->subor_prilohy_;
    d.vlastne_ = d.subory(d.subor_prilohy_);
    d.Label40 = z->Label40;
    const QStringList& r = d.vlastne_.riadky;
    d.Text28 = zobrazenie(r, 2, 7);
    d.Text32 = zobrazenie(r, z->ds_od, z->ds_po);
    if (z->zmeny_od >= 0) d.Text34 = zobrazenie(r, z->zmeny_od, z->zmeny_po);
    d.Text35 = zobrazenie(r, z->ns_od, z->ns_po);
    d.vytvoreny = true;
    return d;
}

QByteArray bajty_xml(const XmlDokument& dokument, const QString& subor_prilohy) {
    return subory::spoj_riadky(dokument.subory(subor_prilohy).riadky);
}
