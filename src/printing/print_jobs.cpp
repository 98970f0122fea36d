/*
 * Runs the preview's print jobs and its printer set-up. A job of pages goes through vytlac: it
 * takes a device of the current printer with the job's settings (nastavenie_ulohy, whose
 * orientation follows the print kind), readies it with priprav_ulohu, draws each listed page
 * through kresli_stranu, and then puts back the page state, tlac_hdc and tlac_mierka the preview
 * draws with. The GP kinds print by tlac_GP instead. umiestni_v_nahlade runs the same preparation
 * on the printer device cached in the Nahlad, so the picture shows a page where a job would place
 * it.
 */
#include "printing/print_jobs.h"

#include "printing/form_e.h"
#include "printing/gp_sheet.h"
#include "program/app_context.h"
#include "program/print_font.h"
#include "platform/runtime.h"

#include <algorithm>
#include <new>

namespace {

// Exact, case-sensitive comparison of the print kind with an ASCII code.
bool je(const QString& typ, const char* kod) { return typ == QLatin1String(kod); }

// Codes 481 to 485 have their own texts; any other code, 7 for a failed allocation among them,
// gets the general text with its number.
QString sprava_nastavenia(int cislo) {
    switch (cislo) {
    case 481: return QStringLiteral("Chybný obrázok. Chybový kód : 481 ");
    case 482: return QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482");
    case 483:
        return QStringLiteral("Nastavená vlastnosť tlačiarne nie je podporovaná ovladačom tlačiarne !   Chybový kód : 483");
    case 484:
        return QStringLiteral(
            "Systém Windows nenašiel tlačiareň, alebo nemôže načítať parametre tlačiarne !    Chybový kód : 484");
    case 485: return QStringLiteral("Chybný typ obrázku !  Chybový kód : 485");
    default:
        return QStringLiteral("Nastavenie parametrov tlačiarne - vznikla chyba č.: ") + QString::number(cislo) +
               QStringLiteral(" !\r\nZvolený parameter je nesprávny alebo ho nepodporuje tlačiareň.");
    }
}

// Only the five printer codes carry the "Chyba" title.
QString titulok_nastavenia(int cislo) {
    return cislo >= 481 && cislo <= 485 ? QStringLiteral("Chyba") : kTitulokSprava;
}

// The kinds a job of more pages prints.
bool ma_strany(const QString& typ) { return je(typ, "ZPMZ") || je(typ, "ZQPD") || je(typ, "ZQ1") || je(typ, "ZQ2"); }

void neznamy_nahlad(AppContext& ctx) {
    ctx.spravy().msgbox(QStringLiteral("Neznámy typ náhľadu !!!"), Ikona::Informacia, kTitulokProgramu);
}

// A device of the current printer with the settings of a job of the print
// kind in force; null when there is no printer. `nazov` takes the printer's
// name.
std::unique_ptr<Dc> dc_tlaciarne(AppContext& ctx, QString* nazov = nullptr) {
    // The printer is asked for once, so the name and the device come from the same printer.
    const std::shared_ptr<Tlaciaren> t = ctx.tlac.aktualna_tlaciaren();
    if (t && nazov) *nazov = t->nazov();
    return t ? t->vytvor_dc(nastavenie_ulohy(ctx)) : nullptr;
}

// One document of the given pages on the current printer. The page shown,
// its rows and the device the preview draws on are put back afterwards,
// whatever happened. A page whose drawing failed has given its own message;
// any other failure gives the job's message. Either ends the job and
// abandons its document.
void vytlac(AppContext& ctx, Nahlad& n, const QString& nazov, const std::vector<int>& strany) {
    // An empty list, such as even pages of a one-page document, prints nothing and reports
    // nothing.
    if (strany.empty()) return;
    // priprav_ulohu and the page loop change these three, so they are saved before anything can
    // fail.
    const StavStrany povodny = n.stav;
    Dc* const hdc = ctx.tlac.tlac_hdc;
    const double mierka = ctx.tlac.tlac_mierka;
    std::unique_ptr<Dc> dc;
    QString tlaciaren;
    int chyba = 0;
    try {
        dc = dc_tlaciarne(ctx, &tlaciaren);
        // No printer is reported as 484, the code for a printer that cannot be found.
        if (!dc) throw rt::RuntimeError(484);
        priprav_ulohu(ctx, n, *dc);
        if (dc->StartDoc(nazov) <= 0) throw rt::RuntimeError(chyba_dokumentu(*dc));
        for (int p : strany) {
            // kresli_stranu draws s.aktualna_strana, so the number has to be set before each page.
            n.stav.aktualna_strana = static_cast<int16_t>(p);
            if (dc->StartPage() <= 0) throw rt::RuntimeError(482);
            // A page that failed (or gave up the document itself) has
            // reported it; the rest of the job is not printed.
            if (!kresli_na_papier(ctx, [&] { return kresli_stranu(ctx, n); }) || !dc->v_dokumente()) {
                // The document is abandoned only if the page has not done so already.
                if (dc->v_dokumente()) dc->AbortDoc();
                break;
            }
            if (dc->EndPage() <= 0) throw rt::RuntimeError(482);
        }
        // A job broken off above has left the document, so EndDoc is skipped for it.
        if (dc->v_dokumente() && dc->EndDoc() <= 0) throw rt::RuntimeError(chyba_dokumentu(*dc));
    } catch (const rt::RuntimeError& e) {
        chyba = e.cislo();
    } catch (const std::bad_alloc&) {
        chyba = 7;
    }
    // After an exception the document may still be open; it is abandoned before the device is
    // released.
    if (dc && dc->v_dokumente()) dc->AbortDoc();
    // The device goes before tlac_hdc is restored, because tlac_hdc pointed at it during the job.
    dc.reset();
    ctx.tlac.tlac_hdc = hdc;
    ctx.tlac.tlac_mierka = mierka;
    // A GP logo loaded during the job is kept when the saved state had none, so it is not loaded
    // again next time.
    QImage logo = n.stav.logo_gp;
    n.stav = povodny;
    if (n.stav.logo_gp.isNull()) n.stav.logo_gp = logo;
    if (chyba != 0) ohlas_chybu_tlace(ctx, chyba, tlaciaren);
}

// The GP table printed by its own route with item 18 set for the job and
// put back as it was.
void tlac_gp_s_typom(AppContext& ctx, Nahlad& n, const char* typ) {
    // The entry of the GP table at gp_typ_tabulky is set to the given text for tlac_GP to read,
    // then restored.
    QString& polozka = ctx.vykaz.gp_tabulka[gp_typ_tabulky];
    const QString predosla = polozka;
    polozka = QLatin1String(typ);
    tlac_GP(ctx, n.stav, n.podklady);
    polozka = predosla;
}

// Every krok-th page from od up to po: (2, 5, 2) gives 2 and 4; od above po gives an empty list.
std::vector<int> strany_od(int od, int po, int krok) {
    std::vector<int> v;
    for (int p = od; p <= po; p += krok) v.push_back(p);
    return v;
}

// The pages are checked against the kind before anything is printed; GP and blank forms are
// refused here.
void tlac_viac_stran(AppContext& ctx, Nahlad& n, const std::vector<int>& strany) {
    if (!ma_strany(ctx.program.nahlad_typ)) {
        neznamy_nahlad(ctx);
        return;
    }
    vytlac(ctx, n, nazov_ulohy(ctx, false), strany);
}

}  // namespace

QString nadpis_info(const AppContext& ctx) {
    QString meno;
    try {
        // A failure while naming the printer leaves the name empty rather than stopping the Info
        // frame.
        if (const std::shared_ptr<Tlaciaren> t = ctx.tlac.aktualna_tlaciaren()) meno = t->nazov();
    } catch (const rt::RuntimeError&) {
        // A printer that cannot be reached shows no name.
    }
    return QStringLiteral("Tlač na :  ") + meno;
}

// The plural follows the Slovak forms: 1 "kópia", 2 to 4 "kópie", 5 or more "kópií".
std::optional<TextKopii> text_kopii(int kopie) {
    if (kopie <= 0) return std::nullopt;
    if (kopie == 1) return TextKopii{QStringLiteral("Tlačiť sa bude :"), QStringLiteral("1 kópia")};
    if (kopie <= 4) return TextKopii{QStringLiteral("Tlačiť sa budú :"), QString::number(kopie) + QStringLiteral(" kópie")};
    return TextKopii{QStringLiteral("Tlačiť sa bude :"), QString::number(kopie) + QStringLiteral(" kópií")};
}

bool nastav_tlaciaren(AppContext& ctx) {
    // krok names the step reached; a failure reports it in a second message after the error
    // itself.
    int krok = 4;
    try {
        const std::shared_ptr<ZoznamTlaciarni> zoznam = ctx.tlac.tlaciarne;
        std::vector<std::shared_ptr<Tlaciaren>> tlaciarne;
        if (zoznam) tlaciarne = zoznam->tlaciarne();
        QStringList mena;
        for (const auto& t : tlaciarne)
            if (t) mena << t->nazov();
        // The PDF printer is added only when no listed printer bears that exact name.
        if (!mena.contains(QStringLiteral("PDF"))) {
            tlaciarne.push_back(std::make_shared<PdfTlaciaren>());
            mena << QStringLiteral("PDF");
        }
        krok = 5;
        const std::shared_ptr<Tlaciaren> aktualna = ctx.tlac.aktualna_tlaciaren();
        VolbaTlaciarne start;
        start.tlaciaren = aktualna ? aktualna->nazov() : QString();
        start.papier = ctx.tlac.nastavenie.papier;
        start.zasobnik = ctx.tlac.nastavenie.zasobnik;
        start.orientacia = ctx.tlac.nastavenie.orientacia;
        start.kopie = ctx.tlac.nastavenie.kopie;
        krok = 11;
        const std::optional<VolbaTlaciarne> volba = ctx.dialogy().nastav_tlaciaren(mena, start);
        // Cancel leaves printer, paper and copies as they were.
        if (!volba) return false;
        krok = 13;
        const QString meno = volba->tlaciaren.toUpper();
        krok = 15;
        // Another printer is searched for only when the name has changed; without a break in the
        // loop the last match wins, and no match keeps the printer in force.
        if (!aktualna || aktualna->nazov() != volba->tlaciaren) {
            std::shared_ptr<Tlaciaren> najdena;
            for (const auto& t : tlaciarne)
                if (t && t->nazov().toUpper() == meno) najdena = t;
            if (najdena) ctx.tlac.zvolena = najdena;
        }
        krok = 17;
        ctx.tlac.nastavenie.orientacia = volba->orientacia;
        krok = 18;
        ctx.tlac.nastavenie.papier = volba->papier;
        ctx.tlac.nastavenie.zasobnik = volba->zasobnik;
        krok = 22;
        ctx.tlac.nastavenie.kopie = volba->kopie;
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(sprava_nastavenia(e.cislo()), Ikona::Kriticka, titulok_nastavenia(e.cislo()));
    } catch (const std::bad_alloc&) {
        ctx.spravy().msgbox(sprava_nastavenia(7), Ikona::Kriticka, kTitulokSprava);
    }
    // Reached only after a caught failure, since a confirmed or cancelled dialog has returned
    // already.
    ctx.spravy().msgbox(QStringLiteral("Podrobný kód chyby : ") + QString::number(krok) + QStringLiteral("   ."),
                        Ikona::Kriticka, kTitulokSprava);
    return false;
}

int orientacia_ulohy(const AppContext& ctx) {
    // je_na_sirku is asked first, so blank form 5 is landscape although "tlacivo" is portrait
    // otherwise.
    if (je_na_sirku(ctx)) return 2;
    const QString& typ = ctx.program.nahlad_typ;
    if (ma_strany(typ) || je(typ, "GP") || je(typ, "tlacivo")) return 1;
    return ctx.tlac.nastavenie.orientacia;
}

NastavenieTlace nastavenie_ulohy(const AppContext& ctx) {
    NastavenieTlace n = ctx.tlac.nastavenie;
    n.orientacia = orientacia_ulohy(ctx);
    return n;
}

// "3-7" with 5 pages gives 3 to 5, "0-2" gives 1 to 2, and "1-1234" reads only "123" after the
// dash.
std::optional<RozsahStran> citaj_rozsah(const QString& text, int pocet_stran) {
    const int pomlcka = text.indexOf(u'-');
    if (text.isEmpty() || pomlcka < 0) return std::nullopt;
    RozsahStran r;
    r.od = static_cast<int>(rt::zaokruhli_parne(rt::Val(text.left(pomlcka))));
    r.po = static_cast<int>(rt::zaokruhli_parne(rt::Val(text.mid(pomlcka + 1, 3))));
    if (r.od <= 0) r.od = 1;
    if (r.po > pocet_stran) r.po = pocet_stran;
    return r;
}

QString sprava_prazdneho_rozsahu(const QString& text, int pocet_stran) {
    // Slovak plural of "page" for the count: 1, 2 to 4, then 5 or more (0 as well).
    const QString strany = pocet_stran == 1                       ? QStringLiteral("stranu")
                           : pocet_stran >= 2 && pocet_stran <= 4 ? QStringLiteral("strany")
                                                                  : QStringLiteral("strán");
    return QStringLiteral("Rozsah strán ''") + text + QStringLiteral("'' neobsahuje žiadnu stranu (dokument má ") +
           QString::number(pocet_stran) + u' ' + strany + QStringLiteral(") !");
}

int posun_prazdneho_e(double sirka_papiera_tw, double mierka, int okraj) {
    const double sirka_formy = kStlpceE.back();
    const int posun = static_cast<int>(rt::zaokruhli_parne(sirka_papiera_tw / 4.8 * mierka - sirka_formy * mierka)) / 2;
    return posun < 0 ? 4 : std::max(0, posun - okraj);
}

void priprav_ulohu(AppContext& ctx, Nahlad& n, Dc& dc) {
    // tlac_mierka is dots per inch / 300: 600 dpi gives 2, 300 dpi gives 1.
    const int dpi = dc.GetDeviceCaps(Schopnost::LOGPIXELSX);
    if (dpi <= 0) throw rt::RuntimeError(484);
    ctx.tlac.tlac_hdc = &dc;
    ctx.tlac.tlac_mierka = dpi / 300.0;
    const QString& typ = ctx.program.nahlad_typ;
    if (je(typ, "ZQ2")) {
        n.stav.posun_x = static_cast<int16_t>(n.stav.okraj_tlaciarne + ctx.nastavenia.nast_posun_e);
    } else if (je(typ, "tlacivo") && ctx.program.tlacivo_typ == 5) {
        // Physical width in device pixels converted to twips: 4960 pixels at 600 dpi give 11904.
        const double sirka_tw = dc.GetDeviceCaps(Schopnost::PHYSICALWIDTH) * 1440.0 / dpi;
        n.stav.posun_x = static_cast<int16_t>(
            posun_prazdneho_e(sirka_tw, ctx.tlac.tlac_mierka, dc.GetDeviceCaps(Schopnost::PHYSICALOFFSETX)));
    }
}

void umiestni_v_nahlade(AppContext& ctx, Nahlad& n, Dc& obrazok) {
    Umiestnenie u;
    // priprav_ulohu overwrites posun_x for form E, so the picture's own value is saved and
    // restored below.
    const int16_t posun_x = n.stav.posun_x;
    try {
        // The printer device is kept in the Nahlad and asked for only once a showing.
        if (!n.tlaciaren) n.tlaciaren = dc_tlaciarne(ctx);
        Dc* const tlaciaren = n.tlaciaren.get();
        if (tlaciaren && !tlaciaren->zrusene()) {
            priprav_ulohu(ctx, n, *tlaciaren);
            // Picture pixels per pixel of the printer, and where the
            // picture's form E stands against the job's.
            const double k = kMierkaNahladu / ctx.tlac.tlac_mierka;
            const double d = je_na_sirku(ctx) ? posun_x - k * n.stav.posun_x : 0;
            umiestni_na_papier(ctx, n.stav, [&] { return kresli_stranu(ctx, n); });
            const Umiestnenie& v = tlaciaren->umiestnenie();
            u.mierka = v.mierka;
            // d is scaled by (1 - mierka) so a job scale of 1 keeps the picture's own form E edge,
            // with no extra shift.
            u.posun = QPoint(rt::CLng(k * v.posun.x() + d * (1 - v.mierka)), rt::CLng(k * v.posun.y()));
        }
    } catch (const rt::RuntimeError&) {
        // A printer that tells nothing leaves the page as drawn.
    }
    // These steps run after a caught failure too, so the preview always draws on its picture at
    // its scale.
    n.stav.posun_x = posun_x;
    ctx.tlac.tlac_hdc = &obrazok;
    ctx.tlac.tlac_mierka = kMierkaNahladu;
    obrazok.nastav_umiestnenie(u);
}

QString nazov_ulohy(const AppContext& ctx, bool aktualna) {
    const QString& typ = ctx.program.nahlad_typ;
    const QString tarvix = QStringLiteral("Tarvix");
    // The page shown and a job of more pages get different document names for ZPMZ and ZQPD.
    if (je(typ, "ZPMZ")) return aktualna ? QStringLiteral("ZPMZ") : QStringLiteral("Môj ZPMZ");
    if (je(typ, "ZQPD"))
        return aktualna ? QStringLiteral("Vypocet_vymer_parciel_a_dielov") : QStringLiteral("Vypocet vymer parciel a dielov");
    if (je(typ, "tlacivo")) {
        switch (ctx.program.tlacivo_typ) {
        case 3: return QStringLiteral("Vypocet_vymer_parciel_a_dielov");
        case 4: return QStringLiteral("ZPMZ");
        case 7: return QStringLiteral("Tlacivo_zapisnik_merania");
        default: return tarvix;
        }
    }
    return tarvix;
}

// GP goes its own route; blank forms 1 and 2 are GP tables with the set entry, 3 to 8 print page
// 1.
void tlac_aktualnu_stranu(AppContext& ctx, Nahlad& n) {
    const QString& typ = ctx.program.nahlad_typ;
    if (je(typ, "GP")) {
        tlac_GP(ctx, n.stav, n.podklady);
        return;
    }
    if (je(typ, "tlacivo")) {
        switch (ctx.program.tlacivo_typ) {
        case 1: tlac_gp_s_typom(ctx, n, "True"); return;
        case 2: tlac_gp_s_typom(ctx, n, "False"); return;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: vytlac(ctx, n, nazov_ulohy(ctx, true), {1}); return;
        default:
            ctx.spravy().msgbox(QStringLiteral("Neznámy typ tlačiva."), Ikona::Kriticka, kTitulokSprava);
            return;
        }
    }
    if (!ma_strany(typ)) {
        neznamy_nahlad(ctx);
        return;
    }
    // A page of 0 prints page 1.
    vytlac(ctx, n, nazov_ulohy(ctx, true), {std::max<int>(1, n.stav.aktualna_strana)});
}

// Odd pages start at 1, even pages at 2, both stepping by 2.
void tlac_vsetky_strany(AppContext& ctx, Nahlad& n) { tlac_viac_stran(ctx, n, strany_od(1, n.stav.pocet_stran, 1)); }

void tlac_neparne_strany(AppContext& ctx, Nahlad& n) { tlac_viac_stran(ctx, n, strany_od(1, n.stav.pocet_stran, 2)); }

void tlac_parne_strany(AppContext& ctx, Nahlad& n) { tlac_viac_stran(ctx, n, strany_od(2, n.stav.pocet_stran, 2)); }

void tlac_od_do(AppContext& ctx, Nahlad& n, int prva_strana, int posledna_strana) {
    tlac_viac_stran(ctx, n, strany_od(prva_strana, posledna_strana, 1));
}

// r is set only for a range, and only that case reads it below.
bool tlac_vyber(AppContext& ctx, Nahlad& n, VyberStran vyber, const QString& text) {
    std::optional<RozsahStran> r;
    if (vyber == VyberStran::OdDo) {
        r = citaj_rozsah(text, n.stav.pocet_stran);
        if (!r) {
            ctx.spravy().msgbox(QStringLiteral("Nebol zadaný rozsah tlačených strán ! (napr. 1-5) "), Ikona::Kriticka,
                                kTitulokSprava);
            return false;
        }
        // A range that holds no page prints nothing, and says so; the user
        // may type another.
        if (r->po < r->od) {
            ctx.spravy().msgbox(sprava_prazdneho_rozsahu(text, n.stav.pocet_stran), Ikona::Vykricnik, kTitulokSprava);
            return false;
        }
    }
    // The selections print in the print font the settings choose now.
    pouzi_pismo(ctx);
    switch (vyber) {
    case VyberStran::Parne: tlac_parne_strany(ctx, n); break;
    case VyberStran::Neparne: tlac_neparne_strany(ctx, n); break;
    case VyberStran::OdDo: tlac_od_do(ctx, n, r->od, r->po); break;
    }
    return true;
}
