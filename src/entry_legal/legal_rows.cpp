/*
 * Edits the legal-state rows of the statement: the 1-based v.ps table and its current row
 * v.ps.aktualny, which the window sets before calling and which the editing calls here read or
 * move. obnova_tabulky_ps writes the rows into the grid one row lower (table row 1 on grid row 2)
 * and returns the totals texts. uloz_zaznam_ps writes the window's fields into the current row
 * and, through zmena_dielov, moves the legal parts of its parcel when the row's kind changes.
 * Adding and inserting stop at kMaxRiadkovPs rows, and vykaz_novy_zaznam marks a row that was
 * added but not yet saved.
 */
#include "entry_legal/legal_rows.h"

#include "document/code_lists.h"
#include "document/entry_fields.h"
#include "document/routines.h"
#include "entry_legal/legal_kinds.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <cmath>
#include <utility>

namespace {
const QString kVzorSumy = QStringLiteral("#### ## #0");
const QString kSprava = QStringLiteral("Správa");
const QString kLimit = QStringLiteral("Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!");

// Land-book data of an LV row: "parcel-entry" with at least one character
// before the "-"; nothing otherwise.
std::optional<std::pair<QString, QString>> pk_udaje(const QString& lv_pk) {
    // InStr is 1-based: "345-12" has the "-" at 4 and gives "345" and "12"; 0 (no "-") or 1 ("-"
    // first) gives nothing.
    const int pomlcka = rt::InStr(lv_pk, QStringLiteral("-"));
    if (pomlcka <= 1) return std::nullopt;
    return std::pair{rt::Left(lv_pk, pomlcka - 1), rt::Mid(lv_pk, pomlcka + 1, 6)};
}

QString spoj_kody(const QString& vyuzitie, const QString& stavba) {
    // An empty use code drops the building code too: ("", "5") gives "", ("12", "") gives "12",
    // and ("12", "5") gives "12+5".
    if (vyuzitie.isEmpty()) return {};
    if (stavba.isEmpty()) return vyuzitie;
    return vyuzitie + u'+' + stavba;
}

bool je_druh(int typ) { return (typ >= 0 && typ <= 3) || (typ >= 40 && typ <= 43); }
}  // namespace

SuctyPs obnova_tabulky_ps(Grid& g, const Statement& v, const QString& text12, int64_t farba_tabulka) {
    const int pocet = std::max(v.ps.pocet(), 0);
    g.setRedraw(false);
    g.setFixedCols(0);
    g.setCols(kPsStlpcov);
    g.setRows(2);
    definicia_tabulky_ps(g);
    g.setRows(pocet + 2);
    g.setFixedRows(2);
    for (int i = 1; i <= pocet; ++i) {
        const PsRiadok& p = v.ps[i];
        const int r = i + 1;
        const int typ = p.ps_typ;
        // LV rows of registers E and C split their land-book text: the entry goes to column 0, the
        // LV number to column 1 and the land-book parcel to column 2; other rows put their
        // document number in column 0 and, for kinds 0 and 1, their LV list in column 1.
        const bool lv = typ == ps_typ_lv_e || typ == ps_typ_lv_c;
        const auto pk = lv ? pk_udaje(p.ps_lv_pk) : std::nullopt;
        if (!lv) g.setTextMatrix(r, 0, p.ps_vlozka_lv);
        else if (pk) g.setTextMatrix(r, 0, pk->second);
        if (lv) g.setTextMatrix(r, 1, p.ps_vlozka_lv);
        else if (typ <= 1 && typ >= 0 && !p.ps_lv_pk.isEmpty()) g.setTextMatrix(r, 1, p.ps_lv_pk);
        // Kinds past 43 show as 40; 4 to 39 and negative ones get no parcel cell.
        if (const VlastnostiDruhu* d = vlastnosti_druhu(typ > 43 ? 40 : typ)) {
            // The parcel's column and colour come from its kind: kinds 0, 1 and 40 upward use
            // column 2, kind 2 column 3 and kind 3 column 4.
            g.setTextMatrix(r, d->stlpec_parcely, p.ps_parcela_dot);
            g.setCellForeColor(r, d->stlpec_parcely, d->farba);
        }
        if (pk) g.setTextMatrix(r, 2, pk->first);
        g.setTextMatrix(r, 5, p.ps_diel);
        g.setTextMatrix(r, 6, p.ps_vymera_dot);
        g.setTextMatrix(r, 7, p.ps_druh_dot);
        g.setTextMatrix(r, 8, p.ps_vyuzitie_dot);
        g.setTextMatrix(r, 10, p.ps_parcela_nov);
        g.setTextMatrix(r, 11, p.ps_vymera_nov);
        g.setTextMatrix(r, 12, p.ps_druh_nov);
        g.setTextMatrix(r, 13, p.ps_vyuzitie_nov);
        for (int c : {7, 8, 12, 13}) g.setCellAlignment(r, c, Qt::AlignCenter);
    }

    SuctyPs s;
    // The scan stops at the first row with a former parcel but a former area of 0.
    for (int i = 1; i <= pocet && !s.bez_vymery; ++i)
        s.bez_vymery = !v.ps[i].ps_parcela_dot.isEmpty() && rt::Val(v.ps[i].ps_vymera_dot) == 0;
    int64_t dot = 0, nov = 0;
    for (int i = 1; i <= pocet; ++i) {
        dot = pripocitaj_vymeru(dot, v.ps[i].ps_vymera_dot);
        nov = pripocitaj_vymeru(nov, v.ps[i].ps_vymera_nov);
    }
    s.text8 = rt::Format(static_cast<double>(nov), kVzorSumy + QStringLiteral(" m2"));
    if (s.bez_vymery) {
        // Without every former area the totals cannot be compared: no difference.
        s.text22 = s.text23 = QStringLiteral("-");
    } else {
        // Example: former 1000, new 700 and parts 300 give equal totals and no difference; parts
        // 350 give a total of 1050, set frame5 and make text24 "+50", while parts 250 give text24
        // the negative difference without a "+".
        const int64_t spolu = pripocitaj_vymeru(nov, rt::Val(text12));
        s.text22 = rt::Format(static_cast<double>(dot), kVzorSumy);
        s.text23 = rt::Format(static_cast<double>(spolu), kVzorSumy);
        if (spolu != dot) {
            const int64_t rozdiel = spolu - dot;
            s.frame5 = true;
            s.text24 = rt::Format(static_cast<double>(rozdiel), kVzorSumy);
            if (rozdiel > 0) s.text24.prepend(u'+');
        }
    }

    const int akt = v.ps.aktualny;
    // Grid row aktualny + 1 shows the current row; an aktualny outside the table highlights
    // nothing.
    if (akt >= 1 && akt <= pocet)
        for (int c = 0; c < kPsStlpcov; ++c) g.setCellBackColor(akt + 1, c, farba_tabulka);
    g.setRedraw(true);
    return s;
}

int16_t druh_z_moznosti(int moznost, int combo5) {
    switch (moznost) {
        case 1: return ps_typ_pk_vlozka;
        case 2: return ps_typ_lv_e;
        case 3: return ps_typ_lv_c;
        // Option 4 takes the mapping list's index 0 to 3 as kinds 40 to 43, and any other index
        // gives 0; every option outside 1 to 4 gives ps_typ_zeleznicna_vlozka.
        case 4: return combo5 >= 0 && combo5 <= 3 ? static_cast<int16_t>(ps_typ_lv_thm + combo5) : int16_t{0};
        default: return ps_typ_zeleznicna_vlozka;
    }
}

namespace {
// Kind 3: a code longer than its columns is cut, and only a cut code is
// tested for a value of at least 1 (a message; the save goes on).
void orez_kod_c(QString& kod, int dlzka, const QString& sprava, MessageService& spravy) {
    // Example: "123456" with length 5 becomes "12345" and, being worth at least 1, passes
    // silently; a code within its length is never tested.
    if (kod.size() <= dlzka) return;
    kod = rt::Left(kod, dlzka);
    if (rt::Val(kod) < 1) spravy.msgbox(sprava, Tlacidla::OK, Ikona::Kriticka, kSprava);
}

void orez_kod(QString& kod, MessageService& spravy) {
    // Other kinds allow 15 characters, and the message comes before the cut.
    if (kod.size() <= 15) return;
    spravy.msgbox(QStringLiteral(" Text bol upravený na maximálny počet 15 znakov. "), Tlacidla::OK, Ikona::Vykricnik,
                  QStringLiteral("Využitie nehnuteľnosti - doterajší stav."));
    kod = rt::Left(kod, 15);
}
}  // namespace

VysledokUlozenia uloz_zaznam_ps(Statement& v, int16_t ps_typ_aktualny, PoliaPs& f, MessageService& spravy) {
    const int a = v.ps.aktualny;
    // Without a current row nothing is checked or saved.
    if (a == 0) return {};
    // The new-row mark is cleared before any check, so a refused save also ends it.
    v.vykaz_novy_zaznam = false;
    auto odmietni = [&](const QString& text, Ikona ikona, std::optional<PsPole> fokus) {
        spravy.msgbox(text, Tlacidla::OK, ikona, kSprava);
        return VysledokUlozenia{false, fokus};
    };
    // An area is whole square metres in digits, and neither it nor the total
    // of its column may pass what the printed statement shows.
    const QString dot = odmietnutie_vymery(kPoleVymeryDot, QStringLiteral("Súčet výmer doterajšieho stavu"), v.ps,
                                           &PsRiadok::ps_vymera_dot, a, rt::Trim(f.text4));
    if (!dot.isEmpty()) return odmietni(dot, Ikona::Vykricnik, PsPole::Text4);
    const QString nov = odmietnutie_vymery(kPoleVymeryNov, QStringLiteral("Súčet výmer zbytkových parciel"), v.ps,
                                           &PsRiadok::ps_vymera_nov, a, rt::Trim(f.text6));
    if (!nov.isEmpty()) return odmietni(nov, Ikona::Vykricnik, PsPole::Text6);
    // Kinds 2 and above are LV kinds: only they need a former or new area when the matching parcel
    // is filled.
    const bool lv = ps_typ_aktualny >= 2;
    if (rt::Val(f.text4) == 0 && !f.text2.isEmpty() && lv)
        return odmietni(QStringLiteral("Zadajte výmeru parcely doterajšieho stavu."), Ikona::Vykricnik, PsPole::Text4);
    if (rt::Val(f.text6) == 0 && !f.text5.isEmpty() && lv)
        return odmietni(QStringLiteral("Zadajte výmeru parcely v novom stave."), Ikona::Vykricnik, PsPole::Text6);
    // A new area without a new parcel is refused for every kind.
    if (f.text5.isEmpty() && rt::Val(f.text6) > 0)
        return odmietni(QStringLiteral("Doplňte parcelné číslo !"), Ikona::Ziadna, PsPole::Text5);

    if (ps_typ_aktualny == ps_typ_lv_c) {
        // "(s.č.)" at the start of the use code is refused outright; the codes are then cut to 5
        // and 3 characters, except a use code beginning with kZaciatokSupisnehoCisla.
        if (f.combo2.startsWith(QStringLiteral("(s.č.)")))
            return odmietni(QStringLiteral("Zadajte súpisné číslo stavby v doterajšom stave !"), Ikona::Kriticka,
                            std::nullopt);
        const QString pozemok = QStringLiteral("Zadajte kód druhu pozemku !");
        if (!f.combo2.startsWith(kZaciatokSupisnehoCisla)) orez_kod_c(f.combo2, 5, pozemok, spravy);
        orez_kod_c(f.combo6, 3, QStringLiteral("Zadajte kód druhu pozemku v doterajšom stave !"), spravy);
        orez_kod_c(f.combo4, 5, pozemok, spravy);
        orez_kod_c(f.combo7, 3, QStringLiteral("Zadajte kód druhu stavby !"), spravy);
    } else {
        for (QString* k : {&f.combo2, &f.combo6, &f.combo4, &f.combo7}) orez_kod(*k, spravy);
    }

    // A row may vanish under a handler that ran during a message; nothing is
    // written past the table.
    if (a < 1 || a > v.ps.pocet()) return {};
    // The changed flag is raised only after every refusal has been passed, just before the row is
    // written.
    v.zmena();
    f.text14 = rt::Trim(f.text14);
    f.text26 = rt::Trim(f.text26);
    // A former territory name without its number only warns; the row is still saved.
    if (f.text26.isEmpty() && !f.text14.isEmpty())
        spravy.msgbox(QStringLiteral("Zadali ste názov pôvodného kat. územia.\r\nZadajte prosím aj číslo pôvodného k.ú. "
                                     "pre XML."),
                      Tlacidla::OK, Ikona::Informacia, QStringLiteral("Upozornenie"));
    PsRiadok& r = v.ps[a];
    // Kept before the parcel is overwritten, so zmena_dielov can tell a row that kept its parcel
    // from one that was given a new one.
    const QString parcela_predtym = r.ps_parcela_dot;
    r.ps_vlozka_lv = rt::Trim(f.text1);
    r.ps_parcela_dot = rt::Trim(f.text2);
    r.ps_vymera_dot = rt::Trim(f.text4);
    r.ps_druh_dot = rt::Trim(f.combo1);
    r.ps_diel = rt::Trim(f.text3);
    // Always holds a "+", so two empty fields store "+", which rozdel_povodne_ku splits back into
    // two empty texts.
    r.ps_povodne_ku = f.text14 + u'+' + f.text26;

    // With option 4 the row takes the current kind, while zmena_dielov is given the kind the
    // mapping list selects; other options give both the same kind.
    const int16_t zvoleny = f.moznost == 4 ? ps_typ_aktualny : druh_z_moznosti(f.moznost, f.combo5);
    if (r.ps_parcela_dot.isEmpty()) {
        // A row without a former parcel owns no parts: it takes the chosen kind.
        r.ps_typ = zvoleny;
    } else if (r.ps_typ >= 0 && zmena_dielov(v, druh_z_moznosti(f.moznost, f.combo5), parcela_predtym, spravy)) {
        v.ps[a].ps_typ = zvoleny;
    }

    PsRiadok& w = v.ps[a];
    f.combo2 = rt::Trim(f.combo2);
    f.combo6 = rt::Trim(f.combo6);
    w.ps_vyuzitie_dot = spoj_kody(f.combo2, f.combo6);
    w.ps_parcela_nov = rt::Trim(f.text5);
    w.ps_vymera_nov = rt::Trim(f.text6);
    w.ps_druh_nov = rt::Trim(f.combo3);
    f.combo4 = rt::Trim(f.combo4);
    f.combo7 = rt::Trim(f.combo7);
    w.ps_vyuzitie_nov = spoj_kody(f.combo4, f.combo7);
    return {true, std::nullopt};
}

bool zmena_dielov(Statement& v, int16_t novy, const QString& parcela_predtym, MessageService& spravy) {
    const int a = v.ps.aktualny;
    const int16_t stary = v.ps[a].ps_typ;
    if (stary == novy) return false;
    // Called from uloz_zaznam_ps, this is the parcel just written; the scan covers every row,
    // including the current one, whose kind is still the old one and so never matches.
    const QString parcela = v.ps[a].ps_parcela_dot;
    for (int i = 1; i <= v.ps.pocet(); ++i) {
        if (v.ps[i].ps_parcela_dot == parcela && v.ps[i].ps_typ == novy) {
            spravy.msgbox(QStringLiteral("Zmena právneho stavu zamietnutá z dôvodu duplicity parciel."), Tlacidla::OK,
                          Ikona::Kriticka, kSprava);
            return false;
        }
    }
    // The parts follow only a row that kept its parcel: a row that was empty
    // or renumbered took over no parts of another row of that parcel.
    if (parcela_predtym == parcela) {
        // Example: a row of parcel 120 going from kind 2 to 3 is refused when any row of 120
        // already has kind 3; otherwise parts from 120 of kind 2 become kind 3.
        for (int j = 1; j <= v.diely.pocet(); ++j) {
            DielRiadok& d = v.diely[j];
            if (d.diel_od_parcely == parcela && d.diel_typ_ps == stary) d.diel_typ_ps = novy;
        }
    }
    return true;
}

bool kontrola_duplicity_ds(const Statement& v, const QString& text2, const QString& text3, int16_t typ,
                           MessageService& spravy) {
    // An empty former parcel never counts as a duplicate; the row being edited is skipped, and the
    // part and parcel are compared as given, untrimmed.
    if (rt::Trim(text2).isEmpty()) return false;
    for (int k = 1; k <= v.ps.pocet(); ++k) {
        if (k == v.ps.aktualny) continue;
        const PsRiadok& r = v.ps[k];
        if (r.ps_diel == text3 && r.ps_parcela_dot == text2 && r.ps_typ == typ) {
            spravy.msgbox(QStringLiteral("Duplicitné parcelné číslo !!!"), Tlacidla::OK, Ikona::Vykricnik, kSprava);
            return true;
        }
    }
    return false;
}

bool pridaj_zaznam_ps(Statement& v, MessageService& spravy) {
    // The one empty row of a table without data becomes the new row: no
    // empty row stays above it.
    if (v.ps.pocet() == 1 && prazdny_riadok(v.ps[1])) {
        v.ps.aktualny = 1;
        v.vykaz_novy_zaznam = true;
        return true;
    }
    // The limit applies only after the empty-table case; a refused add leaves the current row as
    // it was.
    if (v.ps.pocet() >= kMaxRiadkovPs) {
        spravy.msgbox(kLimit, Tlacidla::OK, Ikona::Kriticka, kSprava);
        return false;
    }
    const int posledny = v.ps.pocet();
    v.ps.nastav_pocet(posledny + 1);
    PsRiadok novy;
    // The new row takes the last row's kind when that is a known kind, else keeps PsRiadok's
    // default.
    if (posledny >= 1 && je_druh(v.ps[posledny].ps_typ)) novy.ps_typ = v.ps[posledny].ps_typ;
    v.ps[posledny + 1] = std::move(novy);
    v.ps.aktualny = posledny + 1;
    v.vykaz_novy_zaznam = true;
    return true;
}

bool vloz_zaznam_ps(Statement& v, MessageService& spravy) {
    const int a = v.ps.aktualny;
    if (a < 1 || a > v.ps.pocet()) return false;
    v.zmena();
    if (v.ps.pocet() >= kMaxRiadkovPs) {
        spravy.msgbox(kLimit, Tlacidla::OK, Ikona::Kriticka, kSprava);
        return false;
    }
    v.ps.nastav_pocet(v.ps.pocet() + 1);
    // Rows from a + 1 shift one down, last first: with 4 rows and a = 2, row 5 takes row 4, row 4
    // takes row 3, and row 3 becomes an empty row of row 2's kind.
    for (int i = v.ps.pocet(); i >= a + 2; --i) v.ps[i] = std::move(v.ps[i - 1]);
    PsRiadok prazdny;
    prazdny.ps_typ = v.ps[a].ps_typ;
    v.ps[a + 1] = std::move(prazdny);
    v.ps.aktualny = a + 1;
    return true;
}

ZruseniePs zrus_zaznam_ps(Statement& v, MessageService& spravy) {
    const int a = v.ps.aktualny;
    if (a < 1 || a > v.ps.pocet()) {
        spravy.msgbox(QStringLiteral(" Nezvolili ste záznam na zrušenie "), Tlacidla::OK, Ikona::Vykricnik, kSprava);
        return ZruseniePs::Ziadne;
    }
    if (spravy.msgbox(QStringLiteral(" Zrušiť zvolený záznam ? "), Tlacidla::YesNo, Ikona::Otaznik, kSprava) !=
        Odpoved::Yes)
        return ZruseniePs::Ziadne;
    v.zmena();
    v.ps[a] = PsRiadok{};
    const int n = v.ps.pocet();
    // Deleting the last row clears it and drops it only when others remain, so a table of one row
    // keeps one empty row.
    if (a == n) {
        if (n > 1) v.ps.nastav_pocet(n - 1);
        v.ps.aktualny = v.ps.pocet();
        v.vykaz_novy_zaznam = false;
        return ZruseniePs::Posledny;
    }
    // Later rows move up one place, and the freed last row is cleared before the count shrinks.
    for (int i = a; i < n; ++i) v.ps[i] = std::move(v.ps[i + 1]);
    v.ps[n] = PsRiadok{};
    v.ps.nastav_pocet(n - 1);
    if (v.ps.aktualny > v.ps.pocet()) v.ps.aktualny = v.ps.pocet();
    return ZruseniePs::Iny;
}

bool posun_zaznam_ps(Statement& v, bool dole, MessageService& spravy) {
    const int a = v.ps.aktualny;
    if (a < 1 || a > v.ps.pocet()) return false;
    const int b = dole ? a + 1 : a - 1;
    if (b < 1 || b > v.ps.pocet()) {
        spravy.msgbox(dole ? QStringLiteral("Nemožno presunúť posledný záznam !")
                           : QStringLiteral("Nemožno presunúť prvý záznam !"),
                      Tlacidla::OK, Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    std::swap(v.ps[a], v.ps[b]);
    v.ps.aktualny = b;
    v.zmena();
    return true;
}

void navrat_ps(Statement& v) {
    v.vykaz_novy_zaznam = false;
    // Rows past the count ps_pocet_zapisanych returns are dropped and the last kept row becomes
    // current; when none are dropped the current row stays.
    const int n = ps_pocet_zapisanych(v);
    if (n == v.ps.pocet()) return;
    v.ps.nastav_pocet(n);
    v.ps.aktualny = n;
}

int max_dlzka_text1(int16_t typ, const QString& text) {
    // LV kinds allow 6 characters; kinds below 2 allow 7 with a leading "+", and 0 once the text
    // holds a ";", whose items kontrola_text1 then checks.
    if (typ >= 2) return 6;
    if (text.contains(u';')) return 0;
    if (text.startsWith(u'+')) return 7;
    return 6;
}

bool kontrola_text1(const QString& text, MessageService& spravy) {
    const QString t = rt::Trim(text);
    if (!t.contains(u';')) return true;
    // Each ";" item may have 6 characters, or 7 with a leading "+": "12;+123456" passes and
    // "12;1234567" is refused; a text without ";" always passes.
    for (const QString& polozka : t.split(u';')) {
        if (polozka.size() <= 6) continue;
        if (polozka.size() == 7 && polozka.startsWith(u'+')) continue;
        spravy.msgbox(QStringLiteral("Jeden riadok z viacriadkového textu je dlhší ako povolená hodnota. Skrátte text na "
                                     "maximálne 6 znakov !"),
                      Tlacidla::OK, Ikona::Kriticka, kSprava);
        return false;
    }
    return true;
}

QString sprava_doklad(int16_t typ) {
    switch (typ) {
        case 0: return QStringLiteral(" Zadajte číslo železničnej vložky ");
        case 1: return QStringLiteral(" Zadajte číslo pozemnoknižnej vložky ");
        case 2:
        case 3: return QStringLiteral(" Zadajte číslo listu vlastníctva ");
        default: return QStringLiteral(" Zadajte číslo listu vlastníctva pred .....");
    }
}

QString cislo_dielu(const QString& text) {
    // "05" gives "5"; a text reading as 0 gives an empty field.
    const QString t = rt::CStr(rt::Val(text));
    return t == QStringLiteral("0") ? QString() : t;
}

QString siahy_na_m2(const QString& jutra, const QString& siahy) {
    // Half is added and the result truncated to round: 1 and 0 give 1600 × 3.59663639 = 5754.62,
    // which becomes 5755.
    const double m2 = std::trunc((rt::Val(jutra) * 1600 + rt::Val(siahy)) * 3.59663639 + 0.5);
    return rt::CStr(static_cast<int64_t>(rt::CLng(m2)));
}

KonverziaDp konverzia_dp(const Tabulka<QString>& kod_konverzia_dp, const std::array<QString, 12>& nazvy,
                         const QString& nazov) {
    static const char* const kKody[] = {"2", "3", "4", "5", "6", "7", "10", "11", "13", "14"};
    // Entries are "name|code": the first entry whose name equals nazov decides, and its trimmed
    // code at position k of kKody gives nazvy[k + 1], so "name|13" gives nazvy[9] and indexes 0
    // and 11 are never used.
    for (int i = 1; i <= kod_konverzia_dp.pocet(); ++i) {
        const QString& e = kod_konverzia_dp[i];
        const int zvislica = e.indexOf(u'|');
        if (zvislica < 0 || e.left(zvislica) != nazov) continue;
        const QString kod = rt::Trim(rt::Left(e.mid(zvislica + 1), 50));
        for (int k = 0; k < 10; ++k)
            if (kod == QLatin1String(kKody[k])) return {KonverziaDp::Stav::Nazov, nazvy[static_cast<size_t>(k + 1)]};
        // A matching name with a code outside the list is an error whose message names the code; a
        // name with no entry gives the default result.
        return {KonverziaDp::Stav::Chyba,
                QStringLiteral("Konverzia druhov pozemkov : Neznámy kód druhu pozemku  ''") + kod +
                    QStringLiteral("''  !\r\nOpravte chybný kód v okne Druhy pozemkov !")};
    }
    return {};
}
