/*
 * Runs the main window's logic that needs no widget, on the shared AppContext and through
 * HlavneOkno. The activation step warns about a small screen, enables statement buttons when KN
 * rows exist and, once, opens the command-line file: over_hlavicku checks its first line, then the
 * CitacVykazu reader loads it, and krok names the stage that a run-time error reports.
 * otazka_ulozenia and ukoncenie_programu ask about unsaved work from vykaz_zmeneny and call the
 * save function handed in. volba_tlaciva derives form C or E from the PS rows, and
 * sirky_okna_vykazu turns that choice and the screen width into window widths.
 */
#include "shell/main_window.h"

#include "program/app_context.h"
#include "document/scrambler.h"
#include "document/statement_file.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

const QString kOtazkaUlozenia = QStringLiteral("Údaje doterajšieho výkazu výmer neboli uložené do súboru. Uložiť ?");

// Header of the file named on the command line, read the way the activation
// step reads it: false when the step ends here (the message was shown).
bool over_hlavicku(AppContext& ctx, HlavneOkno& okno, const QString& prvy, int& krok) {
    Statement& v = ctx.vykaz;
    if (prvy.startsWith(QLatin1Char('#'))) {
        // Whole numbers as the statement reader takes them: a value outside
        // the 16-bit range ("9e9") is the run time's overflow, error 6.
        v.vykaz_verzia_suboru = rt::CInt(rt::Val(rt::Mid(prvy, 20, 3)));
        v.vykaz_typ = rt::CInt(rt::Val(rt::Mid(prvy, 5, 1)));
    } else {
        const QStringList polia = odsifruj_riadok(prvy).split(QLatin1Char(';'));
        if (polia.size() < 18) {
            ctx.spravy().msgbox(QStringLiteral("Neznámy typ súboru !"), Ikona::Kriticka, kTitulokProgramu);
            return false;
        }
        v.vykaz_typ = rt::CInt(rt::Val(polia[0]));
        v.vykaz_verzia_suboru = rt::CInt(polia[1]);
    }
    krok = 10;
    if (v.vykaz_verzia_suboru > v.vykaz_verzia_programu) {
        okno.povol_tlacidlo(3, false);
        ctx.spravy().msgbox(QStringLiteral("Zvolený súbor bol vytvorený novšou verziou programu !"), Ikona::Kriticka,
                            QStringLiteral("Správa-aktivácia programu"));
        return false;
    }
    // Statement types run from 1 to 7; any other value disables the input-data button 3, like a
    // file version that is too new.
    if (v.vykaz_typ < 1 || v.vykaz_typ > 7) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer"), Ikona::Kriticka, kTitulokSprava);
        okno.povol_tlacidlo(3, false);
        return false;
    }
    return true;
}

void otvor_z_prikazoveho_riadku(AppContext& ctx, HlavneOkno& okno, const CitacVykazu& citac) {
    Statement& v = ctx.vykaz;
    // Tried once: a failure is reported once, and a later activation never
    // reads this file over a statement the user has opened or created since.
    ctx.program.prikazovy_riadok_vybaveny = true;
    const QString cesta = QFileInfo(ctx.program.prikazovy_riadok).absoluteFilePath();
    // krok is the code shown with a run-time error: 9 while the header is read, 10 after it
    // parsed, 12 after the reader succeeded and 13 at the end. A first line that cannot be read
    // shows "Kód chyby : 9".
    int krok = 9;
    bool priebeh = false;
    try {
        okno.zobraz_priebeh(cesta);
        priebeh = true;
        const QString hlavicka = subory::citaj_prvy_riadok(cesta);
        // The header is looked at first for this opening's own messages; the
        // statement is then read by the same reader as an opening by the button.
        const int16_t typ = v.vykaz_typ;
        const int16_t verzia = v.vykaz_verzia_suboru;
        bool hlavicka_ok = false;
        try {
            hlavicka_ok = over_hlavicku(ctx, okno, hlavicka, krok);
        } catch (...) {
            v.vykaz_typ = typ;
            v.vykaz_verzia_suboru = verzia;
            throw;
        }
        v.vykaz_typ = typ;
        v.vykaz_verzia_suboru = verzia;
        // The reader runs only after a good header; either failure has already shown its own
        // message, so only the progress window is closed.
        if (!hlavicka_ok || !citac(cesta, ctx)) {
            okno.skry_priebeh();
            return;
        }
        krok = 12;
        // The progress window stays on screen for a second before it is hidden.
        ctx.pauza(1000);
        okno.skry_priebeh();
        // Cleared so that the handlers below do not hide the window a second time.
        priebeh = false;
        // A reader that found a damaged section leaves the file unnamed, so
        // that no save is aimed at that file unasked. The name is cut to 100
        // characters.
        if (!v.vykaz_cesta.isEmpty()) {
            v.nastav_subor(cesta);
            v.vykaz_subor = v.vykaz_subor.left(100);
        }
        okno.nastav_text1(v.vykaz_cesta);
        povol_tlacidla(okno, kTlacidlaOtvorenehoVykazu);
        krok = 13;
        // The statement just read counts as unchanged, so no save question follows for it.
        v.vykaz_zmeneny = false;
    } catch (const subory::SuborSaUklada&) {
        // As an opening by the button says it.
        if (priebeh) okno.skry_priebeh();
        hlas_ukladanie(ctx, cesta);
    } catch (const rt::RuntimeError& e) {
        if (priebeh) okno.skry_priebeh();
        ctx.spravy().msgbox(QStringLiteral("V systéme Windows nastala chyba č. : ") + QString::number(e.cislo()) +
                                QStringLiteral(".  Kód chyby : ") + QString::number(krok),
                            Ikona::Kriticka, QStringLiteral("Aktivácia výkazu výmer"));
    }
}

}  // namespace

CitacVykazu citac_vykazu(std::function<Priebeh&()> priebeh) {
    return [priebeh = std::move(priebeh)](const QString& cesta, AppContext& ctx) {
        return je_nacitany(otvor_vykaz(cesta, ctx, priebeh()));
    };
}

void povol_tlacidla(HlavneOkno& okno, std::initializer_list<int> cisla) {
    for (int c : cisla) okno.povol_tlacidlo(c, true);
}

// Example: the arguments {program, "\"C:/Moje", "subory/v.vv\""} join to "\"C:/Moje subory/v.vv\""
// and then lose both quotes. With no argument after the program's name the result is empty.
QString cesta_z_prikazoveho_riadku(const QStringList& argumenty) {
    QString s = argumenty.mid(1).join(QLatin1Char(' '));
    if (s.startsWith(QLatin1Char('"'))) s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"'))) s.chop(1);
    return s;
}

void aktivacia_hlavneho_okna(AppContext& ctx, HlavneOkno& okno, const CitacVykazu& citac) {
    Statement& v = ctx.vykaz;
    v.vykaz_verzia_programu = kVerziaProgramu;
    v.vykaz_verzia_zapisu = kVerziaProgramu;
    const int sirka = ctx.program.obrazovka_sirka;
    const int vyska = ctx.program.obrazovka_vyska;
    if (sirka > 0 && vyska > 0 && (sirka < 1024 || vyska < 768)) {
        ctx.spravy().msgbox(
            QStringLiteral("Pre správnu funkciu programu je nutné minimálne rozlíšenie obrazovky 1024x768 bodov.\r\n"
                           "Aktuálne rozlíšenie Vášho monitora podľa OS Windows je : ") +
                QString::number(sirka) + QStringLiteral(" x ") + QString::number(vyska) + QStringLiteral(" bodov. "),
            Ikona::Informacia, kTitulokSprava);
    }
    // Only enables: with no KN rows these buttons keep whatever state they had.
    if (v.kn.pocet() > 0) povol_tlacidla(okno, {4, 6, 7, 14});
    if (ctx.program.prikazovy_riadok_vybaveny || ctx.program.prikazovy_riadok.isEmpty()) return;
    otvor_z_prikazoveho_riadku(ctx, okno, citac);
}

bool ukaz_okno_tlacidla(AppContext& ctx, const std::function<void()>& ukaz, const QString& sprava_339) {
    try {
        ukaz();
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(e.cislo() == rt::kChybaKomponent ? sprava_339
                                                             : QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()),
                            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
}

bool otazka_ulozenia(AppContext& ctx, const QString& titulok, const UkladanieVykazu& uloz) {
    if (!ctx.vykaz.vykaz_zmeneny) return true;
    switch (ctx.spravy().msgbox(kOtazkaUlozenia, Tlacidla::YesNoCancel, Ikona::Ziadna, titulok)) {
        case Odpoved::Yes:
            uloz(ctx);
            return false;
        case Odpoved::No:
            return true;
        default:
            return false;
    }
}

bool ukoncenie_programu(AppContext& ctx, const UkladanieVykazu& uloz) {
    if (ctx.vykaz.vykaz_zmeneny) {
        switch (ctx.spravy().msgbox(kOtazkaUlozenia, Tlacidla::YesNoCancel, Ikona::Otaznik,
                                    QStringLiteral("Ukončenie programu"))) {
            case Odpoved::Yes:
                uloz(ctx);
                // A cancelled dialog or a failed save leaves the flag raised:
                // the user stays with the unsaved statement.
                if (ctx.vykaz.vykaz_zmeneny) return false;
                break;
            case Odpoved::No:
                break;
            default:
                return false;
        }
    }
    // The backup file is removed only when the program really ends; the result of the removal is
    // not checked.
    const QString zaloha = QStringLiteral("zaloha.bak");
    if (ctx.priecinok().existuje(zaloha)) QFile::remove(ctx.priecinok().subor(zaloha));
    return true;
}

// Example: rows A (plain) then B (type LV-E). A sets form C (0) with the check box enabled; B
// forces form E (-1), sets option 3 to 1 and disables the box. With no PS rows, check3 stays
// nullopt and the form variable is untouched unless option 3 is already 1.
std::optional<bool> volba_tlaciva(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    int16_t& tlacivo_e = ctx.program.vykaz_tlacivo_e;
    std::optional<bool> check3;
    auto vynut_e = [&] {
        tlacivo_e = -1;
        v.vykaz_parametre[vykaz_par_tlacivo_e] = 1;
        check3 = false;
    };
    for (int i = 1; i <= v.ps.pocet(); ++i) {
        const PsRiadok& r = v.ps[i];
        if (r.ps_typ == ps_typ_lv_e || !r.ps_lv_pk.isEmpty()) {
            vynut_e();
            break;
        }
        tlacivo_e = 0;
        check3 = true;
    }
    if (v.vykaz_parametre[vykaz_par_tlacivo_e] == 1) tlacivo_e = -1;
    for (int i = 1; i <= v.ps.pocet(); ++i) {
        const PsRiadok& r = v.ps[i];
        if (r.ps_typ < ps_typ_lv_e && r.ps_vlozka_lv.startsWith(QLatin1Char('+'))) {
            vynut_e();
            break;
        }
    }
    return check3;
}

// Example: width 1280 with form E gives 16000/15750, and with form C it gives 14450/14250. Width
// 1024 gives 14450/14250 even with form E, since only widths above 1100 take the wide form.
std::optional<SirkyOknaVykazu> sirky_okna_vykazu(int obrazovka_sirka, int vykaz_tlacivo_e) {
    if (obrazovka_sirka > 1100 && vykaz_tlacivo_e == -1) return SirkyOknaVykazu{16000, 15750};
    if (obrazovka_sirka >= 1024) return SirkyOknaVykazu{14450, 14250};
    return std::nullopt;
}
