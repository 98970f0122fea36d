/*
 * Keeps the GP author's text logo in a program-folder file of nine seven-line blocks (a "##n"
 * header and six rows), followed by "## Koniec" and the selected profile number.
 * nacitaj_vyhotovitela writes the default file when it is missing, reads it, takes the number
 * after "## Koniec" and copies that profile's six rows into ctx.program.logo_riadky. Every
 * run-time error ends in a message rather than reaching the caller.
 */
#include "shell/text_logo.h"

#include "program/app_context.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace {

// The default file has 9 x 7 + 2 = 65 lines; a file of more than 90 lines raises the index error
// reported below.
constexpr int kMaxRiadkovPriStarte = 90;

}  // namespace

QStringList predvoleny_subor_vyhotovitela() {
    QStringList r;
    for (int n = 1; n <= 9; ++n) {
        r << QStringLiteral("##%1").arg(n);
        for (int i = 0; i < 6; ++i) r << QString();
    }
    r << QStringLiteral("## Koniec") << QStringLiteral("1");
    return r;
}

std::array<QString, 9> predvoleny_riadok_loga() {
    return {QString(),
            QStringLiteral("Arial"),
            QStringLiteral("8"),
            QStringLiteral("True"),
            QStringLiteral("False"),
            QStringLiteral("False"),
            QStringLiteral("False"),
            QStringLiteral("8388608"),
            QString()};
}

void nacitaj_vyhotovitela(AppContext& ctx) {
    try {
        ProgramFolder& p = ctx.priecinok();
        if (!p.existuje(kSuborVyhotovitela)) subory::zapis_riadky(p.subor(kSuborVyhotovitela), predvoleny_subor_vyhotovitela());
        const QStringList riadky = subory::citaj_riadky(p.subor(kSuborVyhotovitela));
        if (riadky.size() > kMaxRiadkovPriStarte) throw rt::RuntimeError(rt::kChybaIndex);

        double n = 0;
        for (int i = 0; i < riadky.size(); ++i) {
            if (rt::Trim(riadky[i]) == QStringLiteral("## Koniec")) {
                // A missing "## Koniec", or no line after it, leaves n at 0, which fails the check
                // below; "2.5" and "10" fail it too.
                if (i + 1 < riadky.size()) n = rt::Val(riadky[i + 1]);
                break;
            }
        }
        if (n < 1 || n > 9 || n != rt::Int(n)) {
            ctx.spravy().msgbox(QStringLiteral("Chyba v textových údajoch vyhotovitela GP !!!"), Ikona::Kriticka,
                                kTitulokSprava);
            return;
        }
        const int profil = static_cast<int>(n);
        for (int r = 1; r <= 6; ++r) {
            const int index = 7 * profil - 6 + r;  // 1-based line number
            const QString riadok = index <= riadky.size() ? riadky[index - 1] : QString();
            const QStringList casti = riadok.split(QLatin1Char(';'));
            auto& ciel = ctx.program.logo_riadky[r];
            // With nine or more fields, the first eight fill ciel[1] to ciel[8] and ciel[0] keeps
            // its value. An empty line, as in the default file, has one field and takes the whole
            // default row.
            if (casti.size() >= 9) {
                for (int k = 1; k <= 8; ++k) ciel[k] = casti[k - 1];
            } else {
                ciel = predvoleny_riadok_loga();
            }
        }
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Načítanie údajov vyhotoviteľa GP pri štarte programu - vznikla chyba č.: ") +
                                QString::number(e.cislo()) + QStringLiteral(" !!!!"),
                            Ikona::Kriticka, kTitulokSprava);
    }
}
