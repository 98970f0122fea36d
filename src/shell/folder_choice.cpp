#include "shell/folder_choice.h"

#include "document/app_context.h"

#include <QStandardPaths>

QString vyber_adresar(AppContext& ctx, const QString& titulok) {
    const QString plocha = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString vybrany = ctx.dialogy().vyber_priecinok(titulok, plocha);
    if (vybrany.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral(" Nebol vybraný nový pracovný adresár."), Ikona::Informacia, kTitulokSprava);
        return {};
    }
    return vybrany;
}

QString s_oddelovacom(const QString& priecinok) {
    // The root folder already ends with the separator; it gets no second one.
    if (priecinok.endsWith(u'/')) return priecinok;
    return priecinok + u'/';
}
