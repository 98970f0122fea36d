/*
 * Runs start-up in a fixed order: settings keys are read one by one from ctx.store() into
 * ctx.nastavenia, along with the territory register, the GP author's logo and the code conversion.
 * These reads are interleaved with the window steps of StartKroky, and each step is skipped when
 * it is not set. etapa is raised at fixed points (0, 1, 15 to 18) and handed to the caller on
 * every return. Any run-time error stops the sequence at once, shows the error and then the stage
 * number, and yields chyba.
 */
#include "shell/startup.h"

#include "program/app_context.h"
#include "document/code_lists.h"
#include "document/ku_register.h"
#include "platform/runtime.h"
#include "shell/text_logo.h"

#include <QDir>
#include <QLibraryInfo>
#include <cmath>

namespace {

void citaj(AppContext& ctx, const char* sekcia, const char* kluc) {
    ctx.nastavenia.nacitaj_kluc(ctx.store(), QString::fromUtf8(sekcia), QString::fromUtf8(kluc));
}

// The folder of the system's shared libraries, with one trailing separator.
QString systemovy_adresar() {
    // Trailing separators are cut down to one: "/usr/lib//" becomes "/usr/lib/".
    QString a = QDir::fromNativeSeparators(QLibraryInfo::path(QLibraryInfo::LibrariesPath));
    while (a.endsWith(QLatin1Char('/')) && a.size() > 1) a.chop(1);
    return a + QLatin1Char('/');
}

}  // namespace

QPoint umiestnenie_hlavneho_okna(QSize pixely, double twipy_na_pixel) {
    // Rounding to whole units comes before halving. Example: 1920 x 1080 pixels at 15 units per
    // pixel give 28800 x 16200 units and the corner (7300, 5500); an 800 x 600 screen gives
    // (-1100, 1900).
    const long sirka = std::lround(pixely.width() * twipy_na_pixel);
    const long vyska = std::lround(pixely.height() * twipy_na_pixel);
    return QPoint(static_cast<int>(sirka / 2 - 7100), static_cast<int>(vyska / 2 - 2600));
}

VysledokStartu start_programu(AppContext& ctx, const StartKroky& kroky, int* etapa_von) {
    // A failure before the first marker reports stage 0.
    int etapa = 0;
    auto hlas = [&] {
        if (etapa_von) *etapa_von = etapa;
    };
    try {
        ctx.program.gp_overovatel_cislo = 0;
        citaj(ctx, "Zostavenie", "Bez_Vymery");
        citaj(ctx, "Zostavenie", "Text");
        citaj(ctx, "Zostavenie", "Oddelenie");
        citaj(ctx, "Zostavenie", "KodyDP");
        citaj(ctx, "Zostavenie", "OddelenieKN");
        citaj(ctx, "Zostavenie", "OddeleniePS");
        ctx.program.adresar_systemu = systemovy_adresar();
        nacitaj_register_ku(ctx);
        nacitaj_vyhotovitela(ctx);
        if (kroky.ikony) kroky.ikony();
        // Without a printer the sequence ends here, before the status bar and all the later reads.
        if (kroky.kontrola_tlaciarne && !kroky.kontrola_tlaciarne()) {
            hlas();
            return VysledokStartu::koniec;
        }
        if (kroky.stavovy_riadok) kroky.stavovy_riadok();
        // A count of -1 keeps the activation step's pocet() > 0 check from enabling the KN buttons
        // before a statement is loaded.
        ctx.vykaz.kn.nastav_pocet(-1);
        citaj(ctx, "Vypoctovy protokol", "Autor");
        citaj(ctx, "Vypoctovy protokol", "Polozka VP");
        citaj(ctx, "TlacivoZQ", "ZQ");
        citaj(ctx, "TlacivoZQ", "VN");
        citaj(ctx, "Farba_new", "Tabulka");
        citaj(ctx, "Farba_new", "Podklad");
        citaj(ctx, "KodyDP", "Kody");
        citaj(ctx, "Vecne bremeno1", "Nastavenie");
        nacitaj_konverziu_dp(ctx);
        citaj(ctx, "Pracadresar", "1");
        citaj(ctx, "Katastralne uzemie", "Vypis");
        nastav_rozsah_ku(ctx);
        citaj(ctx, "Datum_pridelenia", "Tlac");
        citaj(ctx, "Tlač", "Písmo");
        if (kroky.start_pismo) kroky.start_pismo();
        ctx.nastavenia.nast_sifrovanie = 0;
        citaj(ctx, "Tlač", "ZQ");
        citaj(ctx, "Logo", "Logo");
        citaj(ctx, "PosunE", "Posun");
        citaj(ctx, "Diakritika", "Nastavenie");
        citaj(ctx, "Tlač", "Napisy");
        etapa = 1;
        citaj(ctx, "Tlač", "Poznamky");
        citaj(ctx, "Vypoctovy protokol", "Farba");
        for (const char* k : {"Nastavenie_1", "Nastavenie_2", "Nastavenie_3", "Nastavenie_4"}) citaj(ctx, "Tabulka_GP", k);
        for (const char* k : {"Nastavenie_1", "Nastavenie_2", "Nastavenie_3", "Nastavenie_4", "Nastavenie_5", "Nastavenie_6"})
            citaj(ctx, "Tabulka_ZPMZ", k);
        citaj(ctx, "Ukladanie údajov", "Povolenie");
        citaj(ctx, "Ukladanie udajov", "Klavesa");
        citaj(ctx, "Ukladanie udajov", "Sposob");
        citaj(ctx, "Ukladanie údajov", "Prepisanie");
        citaj(ctx, "DP", "Povolenie");
        citaj(ctx, "DP", "PK");
        citaj(ctx, "DP", "ZK");
        if (kroky.obrazovka) {
            const QSize s = kroky.obrazovka();
            // Stored as 16-bit values, which the activation step compares with 1024 x 768.
            ctx.program.obrazovka_sirka = static_cast<int16_t>(s.width());
            ctx.program.obrazovka_vyska = static_cast<int16_t>(s.height());
        }
        if (kroky.umiestnenie) kroky.umiestnenie();
        etapa = 15;
        citaj(ctx, "TlacCislaStranyX", "Nastavenie");
        etapa = 16;
        citaj(ctx, "TlacCislaStranyX", "Format");
        etapa = 17;
        citaj(ctx, "TlacCislaTlacivaX", "Nastavenie");
        citaj(ctx, "KnStavTlac", "Nastavenie");
        etapa = 18;
        hlas();
        return VysledokStartu::ok;
    } catch (const rt::RuntimeError& e) {
        // Example: a failure while reading TlacCislaStranyX/Format shows the error and then "16".
        hlas();
        ctx.spravy().msgbox(QStringLiteral("Pri štarte programu nastala chyba č. : ") + QString::number(e.cislo()) +
                                QStringLiteral(". ( Load exe error. ) "),
                            Ikona::Kriticka, kTitulokProgramu);
        ctx.spravy().msgbox(QString::number(etapa), Tlacidla::OK, Ikona::Ziadna, kTitulokProgramu);
        return VysledokStartu::chyba;
    }
}
