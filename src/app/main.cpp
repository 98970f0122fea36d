// Tarvix: statement of areas of a geometric plan.

#include "document/print_support.h"
#include "program/app_context.h"
#include "platform/ui/aplikacia.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_printers.h"
#include "platform/ui/qt_services.h"
#include "shell/main_window.h"
#include "shell/windows/form01.h"

int main(int argc, char** argv) {
    Aplikacia app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvix"));
    pouzi_slovensky_preklad_qt();

    QtMessageService spravy;
    QtDialogService dialogy;
    SettingsStore store(SettingsStore::predvoleny_subor());
    ProgramFolder priecinok(ProgramFolder::predvoleny_priecinok());
    priecinok.dopln_z(ProgramFolder::dodany_priecinok());
    DateSource datum;
    RandomSource nahoda;
    PauseService pauza;
    // Services keeps the addresses of the locals above, so each of them must stay alive as long as
    // ctx and the forms that use it, which holds since all live until main returns.
    Services sluzby{&spravy, &dialogy, &store, &priecinok, &datum, &nahoda, &pauza};

    AppContext ctx(sluzby);
    // The print system's printers (asked for in the background) and the PDF
    // printer, which asks where to save each document, proposing the
    // statement's name and folder.
    ctx.tlac.tlaciarne = std::make_shared<SystemovyZoznamTlaciarni>(std::make_shared<QtTlacovySystem>(), std::make_shared<PdfTlaciaren>([&dialogy, &ctx](const QString& dokument) {
        // Runs for each PDF document, reading ctx at that moment, so the proposed name and folder
        // follow whichever statement is open then.
        const NavrhPdf navrh = navrh_pdf(ctx, dokument);
        SuborovyDialog d;
        d.titulok = QStringLiteral("PDF");
        d.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
        d.priecinok = navrh.priecinok;
        d.meno = navrh.meno;
        d.pytaj_prepisanie = true;
        return dialogy.uloz_subor(d);
    }), dialogy);
    ctx.program.prikazovy_riadok = cesta_z_prikazoveho_riadku(QCoreApplication::arguments());
    FormRegistry forms(ctx);
    Form01& hlavne = forms.get<Form01>();
    // When startup ends in koniec, the main window is never shown and no event loop runs; the
    // program exits with 1.
    if (hlavne.spusti() == VysledokStartu::koniec) {
        forms.unload_all();
        return 1;
    }
    hlavne.Show();
    const int vysledok = QApplication::exec();
    // Forms are unloaded on both exit paths before returning, while ctx and the services they were
    // built on still exist.
    forms.unload_all();
    return vysledok;
}
