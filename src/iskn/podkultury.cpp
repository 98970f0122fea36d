/*
 * Reads the subculture list from the program folder into data.podkultury, clearing it first. A
 * missing or unreadable file therefore leaves the list empty, and each failure has its own
 * message; only a complete read returns true.
 */
#include "iskn/podkultury.h"

#include "iskn/iskn_data.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFileInfo>

bool nacitaj_podkultury(const QString& adresar_programu, IsknData& data, MessageService& spravy) {
    data.podkultury.clear();
    const QString cesta = QDir(adresar_programu).filePath(kSuborPodkultur);
    if (!QFileInfo(cesta).isFile()) {
        spravy.msgbox(QStringLiteral("Súbor ' Kody_iskn_2.zqv ' nebol nájdený (zoznam podkultúr )."), Ikona::Kriticka,
                      QStringLiteral("Chýbajúci súbor"));
        return false;
    }
    try {
        // The list is assigned only if the read succeeds; an exception leaves it as cleared above.
        data.podkultury = subory::citaj_riadky(cesta);
    } catch (const rt::RuntimeError& e) {
        spravy.msgbox(QStringLiteral("Vznikla chyba č. :") + QString::number(e.cislo()), Ikona::Kriticka,
                      kTitulokSprava);
        return false;
    }
    return true;
}
