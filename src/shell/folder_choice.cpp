#include "shell/folder_choice.h"

#include "program/app_context.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString vyber_adresar(AppContext& ctx, const QString& titulok) {
    QString plocha = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Without a desktop folder the browser starts in the home folder instead
    // of offering the name of a folder that does not exist.
    if (!QFileInfo(plocha).isDir()) plocha = QDir::homePath();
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
