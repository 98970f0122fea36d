/*
 * Reads a GOK statement of areas from a text file into lines and converts those lines into the
 * program's statement. The lines are decoded from code page 1250 and capped at kMaxRiadkov. The
 * file reader returns them with a run-time error number, and nacitaj_subor_txv wraps it with a
 * dialog and resets the statement. konverzia then reads the type from the line after "##TY" and
 * calls the section readers in an order that depends on that type. gok_poznamky fills the notes
 * from the "##PO" section.
 */
#include "import/gok_txv.h"
#include "import/import_path.h"

#include "document/routines.h"
#include "document/statement_file.h"
#include "document/statement.h"
#include "platform/cp1250.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QDir>
#include <QFileInfo>

namespace gok_txv {

namespace {

// One more line; false once the limit is passed.
bool pridaj_riadok(const char* z, qsizetype n, QStringList& riadky) {
    // The check comes before appending, so a file with exactly kMaxRiadkov lines is accepted and
    // one more line fails.
    if (riadky.size() >= kMaxRiadkov) return false;
    riadky.append(cp1250::dekoduj(z, n));
    return true;
}

// An over-limit result carries no lines and the index error, as if an indexed array had
// overflowed.
CitanieTxv nad_limit() { return {QStringList(), rt::kChybaIndex}; }

}  // namespace

CitanieTxv citaj_txv(const QString& cesta) {
    CitanieTxv c;
    try {
        subory::CitacRiadkov citac(cesta);
        const char* z = nullptr;
        qsizetype n = 0;
        while (citac.dalsi(z, n))
            if (!pridaj_riadok(z, n, c.riadky)) return nad_limit();
    } catch (const rt::RuntimeError& e) {
        return {QStringList(), e.cislo()};
    }
    return c;
}

// The in-memory variant splits the whole content first and then applies the same limit as the file
// reader.
CitanieTxv citaj_txv(const QByteArray& obsah) {
    CitanieTxv c;
    c.riadky = subory::rozdel_riadky(obsah);
    if (c.riadky.size() > kMaxRiadkov) return nad_limit();
    return c;
}

bool nacitaj_subor_txv(AppContext& ctx, QStringList& riadky) {
    // The lines are cleared first, so a cancelled dialog or a failed read leaves them empty and
    // step 2 refuses to run.
    riadky.clear();
    SuborovyDialog d;
    d.priecinok = QDir::homePath();
    d.filter = QStringLiteral("Súbor výkazu výmer (*.TXV *.txv)");
    const QString cesta = ctx.dialogy().otvor_subor(d);
    if (cesta.isEmpty()) return false;
    CitanieTxv c = citaj_txv(cesta);
    if (c.chyba != 0) {
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní súboru vznikla chyba č.: ") + rt::Str(c.chyba) +
                                QStringLiteral(" !"),
                            Ikona::Kriticka, kTitulokProgramu);
        return false;
    }
    // The statement is cleared only after a successful read, so a failed load keeps the previous
    // statement.
    ctx.vykaz.vymaz_vykaz();
    ctx.vykaz.nastav_subor(cesta_importovaneho_vykazu(cesta));
    riadky = std::move(c.riadky);
    ctx.spravy().msgbox(QStringLiteral("Zvolený súbor bol načítaný."), Ikona::Informacia, kTitulokProgramu);
    return true;
}

// Returns the first line that begins with the mark, or -1; the match is by prefix, so "##TYP" also
// counts for "##TY".
int najdi_sekciu(const QStringList& riadky, QLatin1StringView znacka) {
    for (int i = 0; i < riadky.size(); ++i)
        if (riadky[i].startsWith(znacka)) return i;
    return -1;
}

int koniec_sekcie(const QStringList& riadky, int znacka) {
    int i = znacka + 1;
    while (i < riadky.size() && !riadky[i].startsWith(QLatin1StringView("##"))) ++i;
    return i;
}

// Exact match only: "orná p." becomes "orná pôda", and any unlisted text comes back unchanged.
QString preloz_druh(const QString& druh, bool riadok_ps) {
    struct Preklad {
        const char16_t* gok;
        const char16_t* druh;
    };
    static const Preklad tabulka[] = {
        {u"lesný poz.", u"lesný pozemok"},   {u"lesné poz.", u"lesný pozemok"}, {u"záhrady", u"záhrada"},
        {u"ostat.pl.", u"ostatná plocha"},   {u"trv.tráv.p", u"trv.tráv.porast"},
        {u"t.trávny p", u"trv.tráv.porast"}, {u"vodná pl.", u"vodná plocha"},  {u"zastav.pl.", u"zastav. plocha"},
        {u"zast.pl.", u"zastav. plocha"},    {u"orná p.", u"orná pôda"},
    };
    // On PS rows "lesné poz." is kept as GOK wrote it, while elsewhere it becomes "lesný pozemok".
    if (riadok_ps && druh == QStringView(u"lesné poz.")) return druh;
    for (const Preklad& p : tabulka)
        if (druh == QStringView(p.gok)) return QString::fromUtf16(p.druh);
    return druh;
}

// Example: "dvor" with "12" gives "(dvor+s.č. 12)", blank with "12" gives "(s.č. 12)", "dvor" with
// "0" gives "(dvor)", and both empty give an empty text.
QString text_vyuzitia(const QString& vyuzitie, const QString& supisne) {
    QString t = vyuzitie;
    if (rt::Val(supisne) > 0) {
        if (rt::Trim(t).isEmpty()) t = QStringLiteral("s.č. ") + supisne;
        else t += QStringLiteral("+s.č. ") + supisne;
    }
    if (!t.isEmpty()) t = u'(' + t + u')';
    return t;
}

int druh_ps(const QString& pole0, int combo1) {
    if (pole0 == QLatin1StringView("PK") || pole0 == QLatin1StringView("PK+")) return ps_typ_pk_vlozka;
    if (pole0 == QLatin1StringView("KN")) return ps_typ_lv_c;
    if (pole0 == QLatin1StringView("KNE")) return ps_typ_lv_e;
    // KN+ adds combo1 only within 0 to 3; for example, combo1 = 5 gives ps_typ_lv_thm + 1. Unknown
    // marks give -1.
    if (pole0 == QLatin1StringView("KN+")) return ps_typ_lv_thm + (combo1 >= 0 && combo1 <= 3 ? combo1 : 1);
    return -1;
}

void konverzia(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    MessageService& spravy = k.ctx.spravy();
    auto kurzor = [&k](bool cakaj) {
        if (k.kurzor) k.kurzor(cakaj);
    };
    kurzor(true);
    k.stat = Statistika{};
    if (k.riadky.isEmpty()) {
        kurzor(false);
        spravy.msgbox(QStringLiteral("Načítaj súbor výkazu výmer GOK  !!"), Ikona::Vykricnik, kTitulokProgramu);
        return;
    }
    const int ty = najdi_sekciu(k.riadky, QLatin1StringView("##TY"));
    // The type needs a line after "##TY"; the statement is untouched on every early return.
    if (ty < 0 || ty + 1 >= k.riadky.size()) {
        spravy.msgbox(
            QStringLiteral("Chyba pri načítaní súboru - nebol načítaný alebo nájdený typ výkazu výmer."),
            Ikona::Kriticka, kTitulokProgramu);
        kurzor(false);
        return;
    }
    // Fix truncates, so a line "2.7" counts as type 2.
    const double typ_gok = rt::Fix(rt::Val(k.riadky[ty + 1]));
    if (typ_gok != 1 && typ_gok != 2 && typ_gok != 3) {
        spravy.msgbox(QStringLiteral("Neznámy typ výkazu výmer GOK !! "), Ikona::Kriticka, kTitulokProgramu);
        kurzor(false);
        return;
    }
    // A second run converts the same lines into the same statement.
    v.kn.vymaz();
    v.ps.vymaz();
    v.diely.vymaz();
    v.pozn_zoznam.vymaz();
    v.kn.aktualny = 0;
    v.ps.aktualny = 0;
    v.zmena();
    if (typ_gok == 3) {
        v.vykaz_typ = vykaz_typ_totozny_nedielovat;
        kn_stav(k);
        gok_poznamky(k);
    } else if (typ_gok == 2) {
        v.vykaz_typ = vykaz_typ_totozny_dielovat;
        nacitaj_diely(k);
        gok_poznamky(k);
        pravny_stav(k);
        kn_stav(k);
        novy_stav(k);
    } else {
        v.vykaz_typ = vykaz_typ_netotozny_dielovat;
        nacitaj_diely(k);
        gok_poznamky(k);
        v.ps.aktualny = 0;
        pravny_stav2(k);
        v.kn.aktualny = 0;
        kn_stav(k);
        novy_stav_ps(k);
    }
    rozbor_poznamok(k.ctx);
    // These parameters are set the same way for every GOK type after the sections are read.
    v.vykaz_parametre[vykaz_par_vb_pod_domom] = 0;
    v.vykaz_parametre[vykaz_par_bez_suctov] = 0;
    v.vykaz_parametre[vykaz_par_tlacivo_e] = 0;
    v.vykaz_parametre[vykaz_par_oznacenie_kn] = 2;
    v.vykaz_parametre[vykaz_par_len_dom] = 0;
    spravy.msgbox(QStringLiteral(" Konverzia údajov sa skončila. "), Ikona::Informacia, kTitulokProgramu);
    kurzor(false);
}

void gok_poznamky(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    const int po = najdi_sekciu(k.riadky, QLatin1StringView("##PO"));
    if (po < 0 || po + 1 >= k.riadky.size()) return;
    const int koniec = koniec_sekcie(k.riadky, po);
    const int n = koniec - (po + 2) > 0 ? koniec - (po + 2) : 0;
    v.pozn_zoznam.vymaz();
    // The header is singular or plural by n and counts toward kMaxPoznamok, so at most
    // kMaxPoznamok - 1 note lines follow it.
    if (!v.pozn_zoznam.pridaj(n > 1 ? QStringLiteral("Poznámky :") : QStringLiteral("Poznámka :"))) return;
    k.stat.Text4 = QString::number(n);
    for (int i = po + 2; i < koniec && v.pozn_zoznam.pocet() < kMaxPoznamok; ++i)
        if (!v.pozn_zoznam.pridaj(text_do_vykazu(k.riadky[i], true))) return;
}

}  // namespace gok_txv
