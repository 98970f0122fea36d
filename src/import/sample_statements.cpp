/*
 * Loads a sample statement from the program folder into the open statement, and asks whether to
 * save a changed statement before it is replaced. nacitaj_vzor reads the whole file before it
 * touches anything, so a missing or unreadable sample leaves the open statement as it was. Only
 * then does it clear the statement and run, in this order, the header reader, the descrambling,
 * the version test, the section readers and the notes analysis. Every refusal after the clearing
 * goes through one path that drops the statement's file, hides the progress and reports. The main
 * window and the progress window are passed in by the caller.
 */
#include "import/sample_statements.h"

#include "document/gp_items.h"
#include "document/routines.h"
#include "document/statement_file.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "shell/main_window.h"

namespace {

// A file with fewer lines than this is short: its readers pause after each record.
constexpr int kMalySubor = 200;

// Leaves the open statement without a file: path, file name, folder and lines are emptied and the
// main window's file box is cleared. It serves both the refusals and the end of a good load, which
// sets vykaz_subor again afterwards.
void bez_suboru(AppContext& ctx, HlavneOkno& hlavne) {
    Statement& v = ctx.vykaz;
    v.vykaz_cesta.clear();
    v.vykaz_subor.clear();
    v.vykaz_adresar.clear();
    v.vykaz_riadky.clear();
    hlavne.nastav_text1(QString());
}

}  // namespace

const QString kOtazkaJestvujuci =
    QStringLiteral("Údaje jestvujúceho výkazu výmer neboli uložené do súboru. Uložiť ?");
const QString kOtazkaVykaz = QStringLiteral("Údaje výkazu výmer neboli uložené do súboru. Uložiť ?");

QStringList zoznam_vzorov() {
    QStringList z;
    // Each number is padded to two digits: i = 3 gives "Vzor03" and i = 25 gives "Vzor25".
    for (int i = 1; i <= kPocetVzorov; ++i) z << QStringLiteral("Vzor%1").arg(i, 2, 10, QLatin1Char('0'));
    return z;
}

QString cesta_vzoru(const AppContext& ctx, const QString& meno) {
    // "Vzor07" becomes "vzory/Vzor07.zq" under the program folder.
    return ctx.priecinok().subor(QStringLiteral("vzory/") + meno + QStringLiteral(".zq"));
}

bool otazka_ulozenia_pomocnych(AppContext& ctx, const QString& otazka, const std::function<void()>& uloz) {
    if (!ctx.vykaz.vykaz_zmeneny) return true;
    // Any answer other than Yes counts as No and lets the action go on without saving.
    if (ctx.spravy().msgbox(otazka, Tlacidla::YesNo, Ikona::Otaznik, QStringLiteral("Správa ")) != Odpoved::Yes)
        return true;
    uloz();
    return !ctx.vykaz.vykaz_zmeneny;
}

VysledokVzoru nacitaj_vzor(AppContext& ctx, HlavneOkno& hlavne, Priebeh& priebeh, const QString& meno) {
    if (meno.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Vyberte jeden zo vzorov ZQ."), Ikona::Vykricnik, kTitulokSprava);
        return VysledokVzoru::Nevybrany;
    }
    Statement& v = ctx.vykaz;
    const QString cesta = cesta_vzoru(ctx, meno);
    // Reports the error number and yields Chyba, so each failure path is a single return.
    const auto chyba = [&](int cislo) {
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní vzoru ZQ vznikla chyba č.: ") + QString::number(cislo) +
                                QStringLiteral(" ."),
                            Ikona::Kriticka, kTitulokSprava);
        return VysledokVzoru::Chyba;
    };

    // The whole file is read before anything of the open statement changes.
    QStringList riadky;
    try {
        riadky = subory::citaj_riadky(cesta, subory::KonceRiadkov::Vykaz);
    } catch (const rt::RuntimeError& e) {
        // Only a missing file or a missing folder gets the "not found" message. Every other read
        // error goes through chyba with its number.
        if (e.cislo() == rt::kChybaSuborNenajdeny || e.cislo() == rt::kChybaCesta) {
            ctx.spravy().msgbox(QStringLiteral(" Zvolený vzor nebol nájdený. "), Ikona::Kriticka, kTitulokSprava);
            return VysledokVzoru::Nenajdeny;
        }
        return chyba(e.cislo());
    }

    priebeh.zobraz(QStringLiteral("Načítanie súboru"), QStringLiteral("Načítavam súbor :"), cesta, false);
    // The maximum is the line count plus 2, so a file of 120 lines gives 122. At the end the bar
    // is set to this maximum, whatever value the readers reached.
    priebeh.nastav_maximum(static_cast<int>(riadky.size()) + 2);
    priebeh.nastav_hodnotu(0);
    const auto odmietni = [&](const QString& text, const QString& titulok, VysledokVzoru vysledok, bool zakaz) {
        bez_suboru(ctx, hlavne);
        // Button 3 of the main window is disabled only for the newer-version and unknown-type
        // refusals.
        if (zakaz) hlavne.povol_tlacidlo(3, false);
        priebeh.skry();
        ctx.spravy().msgbox(text, Ikona::Kriticka, titulok);
        return vysledok;
    };

    // From here on the open statement is changed. The returns above this point left it untouched.
    v.vymaz_vykaz();
    try {
        v.vykaz_riadky = std::move(riadky);
        // A file of 150 lines counts as small and 200 lines does not.
        v.vykaz_maly_subor = v.vykaz_pocet_riadkov() < kMalySubor;
        if (!nacitaj_hlavicku(ctx))
            return odmietni(QStringLiteral("Neznámy typ súboru !"), kTitulokProgramu, VysledokVzoru::NeznamySubor,
                            false);
        // Descrambling runs only when the header's flag is 1, and it comes before the version
        // test.
        if (v.vykaz_sifrovany == 1) odsifruj_riadky(ctx);
        if (v.vykaz_verzia_programu < v.vykaz_verzia_suboru)
            return odmietni(QStringLiteral("Súbor bol vytvorený novšou verziou programu !"), kTitulokSprava,
                            VysledokVzoru::NovsiaVerzia, true);
        bool neznamy = false;
        // A damaged section is reported by its reader; the rest is still read.
        citaj_sekcie(ctx, priebeh, neznamy);
        if (neznamy)
            return odmietni(QStringLiteral("Neznámy typ výkazu výmer"), kTitulokSprava, VysledokVzoru::NeznamyTyp,
                            true);
        rozbor_poznamok(ctx);
    } catch (const rt::RuntimeError& e) {
        bez_suboru(ctx, hlavne);
        priebeh.skry();
        return chyba(e.cislo());
    }

    // The bar is filled and kept on screen for a second. It is then hidden and reset to 0, so its
    // next use starts empty.
    priebeh.nastav_hodnotu(priebeh.maximum());
    ctx.pauza(1000);
    priebeh.skry();
    priebeh.nastav_hodnotu(0);

    // Untitled: the first save asks where to write, never into the sample.
    bez_suboru(ctx, hlavne);
    v.vykaz_subor = meno + QStringLiteral(".zq");
    rozbal_zaznamy(v);
    // Cleared after rozbal_zaznamy, so the loading itself does not count as an unsaved change.
    v.vykaz_zmeneny = false;
    povol_tlacidla(hlavne, kTlacidlaOtvorenehoVykazu);
    return VysledokVzoru::Nacitany;
}
