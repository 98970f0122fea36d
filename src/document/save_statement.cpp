#include "document/save_statement.h"

#include "program/app_context.h"
#include "document/progress.h"
#include "document/statement_file.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder or an empty name cannot be the file the statement is written to.
bool platny_nazov_suboru(const QString& cesta) {
    const QFileInfo info(cesta);
    const QString meno = info.fileName();
    if (meno.isEmpty() || meno == u'.' || meno == QStringLiteral("..")) return false;
    if (meno.toUtf8().size() > 255) return false;
    return !info.isDir();
}

// The save dialog; false when it was cancelled or its answer was refused.
// The file variables take the chosen file.
bool vyber_subor(AppContext& ctx, VysledokUlozenia& vysledok) {
    Statement& v = ctx.vykaz;
    SuborovyDialog d;
    d.filter = QStringLiteral("Súbor Výkazu výmer (*.ZQ)|*.ZQ|");
    d.priecinok = v.vykaz_adresar;
    d.meno = v.vykaz_subor;
    d.pytaj_prepisanie = false;
    QString cesta = ctx.dialogy().uloz_subor(d);
    if (cesta.isEmpty()) {
        vysledok = VysledokUlozenia::Zruseny;
        return false;
    }
    cesta = QDir::toNativeSeparators(cesta);
    // The name as chosen and the name with the default extension: a folder
    // may stand under either, and the extension may make a name too long.
    const bool bez_pripony = QFileInfo(cesta).suffix().isEmpty();
    const QString s_priponou = bez_pripony ? cesta + QStringLiteral(".zq") : cesta;
    if (!platny_nazov_suboru(cesta) || !platny_nazov_suboru(s_priponou)) {
        // The user may choose another name at the next save.
        ctx.spravy().msgbox(
            QStringLiteral("Operačný systém hlási nasledujúcu chybu :  ''  Chybný názov súboru ! '' ."),
            Ikona::Kriticka, QStringLiteral("Windows"));
        vysledok = VysledokUlozenia::Chyba;
        return false;
    }
    v.nastav_subor(s_priponou);
    return true;
}

// An ordinary file, not hidden and not a folder, is asked about.
bool existuje_subor(const QString& cesta) {
    const QFileInfo info(cesta);
    return info.exists() && info.isFile() && !info.isHidden();
}

}  // namespace

VysledokUlozenia uloz_subor(AppContext& ctx, Priebeh& priebeh, int& uloz_s_dialogom, QString& zobrazena_cesta) {
    Statement& v = ctx.vykaz;
    const bool dialog = ctx.nastavenia.nast_ukladanie_sposob || uloz_s_dialogom != 0 ||
                        !QDir::isAbsolutePath(zobrazena_cesta) || !QDir::isAbsolutePath(v.vykaz_cesta);
    if (dialog) {
        VysledokUlozenia vysledok = VysledokUlozenia::Chyba;
        if (!vyber_subor(ctx, vysledok)) return vysledok;
    }
    zobrazena_cesta = v.vykaz_cesta;
    uloz_s_dialogom = 0;

    const auto pocet = [](int n) { return n > 0 ? n : 0; };
    priebeh.nastav_maximum(pocet(v.kn.pocet()) + pocet(v.ps.pocet()) + pocet(v.diely.pocet()) +
                           pocet(v.pozn_zoznam.pocet()) + 84);
    priebeh.nastav_hodnotu(0);

    if (existuje_subor(v.vykaz_cesta) && ctx.nastavenia.nast_ukladanie_prepisanie == 1 &&
        ctx.spravy().msgbox(QStringLiteral(" Zadaný súbor už existuje. Chcete ho prepísať ? "), Tlacidla::YesNo,
                            Ikona::Vykricnik, kTitulokSprava) == Odpoved::No) {
        priebeh.skry();
        return VysledokUlozenia::Neprepisany;
    }

    priebeh.zobraz(QStringLiteral("Uloženie súboru"), QStringLiteral("Ukladám súbor :"), v.vykaz_cesta, true);
    const bool zapisany = zapis_vykaz_do_suboru(ctx, v.vykaz_cesta, &priebeh);
    if (zapisany) v.vykaz_zmeneny = false;
    if (zapisany || hlasi_cez_chybu_ulozenia(v.vykaz_typ)) {
        // After a complete write, and after a failure that the writer of
        // types 2, 4 and 5 reported, the full bar stays a moment.
        priebeh.nastav_hodnotu(priebeh.maximum());
        ctx.pauza(1000);
    }
    priebeh.skry();
    priebeh.nastav_hodnotu(0);
    return zapisany ? VysledokUlozenia::Ulozeny : VysledokUlozenia::Chyba;
}
