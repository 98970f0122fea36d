/*
 * Builds an imported file's statement path from its file name only: "/a.b/vv.txt" gives
 * "/a.b/vv.ZQ".
 */
#include "import/import_path.h"

#include <QFileInfo>

QString cesta_importovaneho_vykazu(const QString& subor) {
    const QString meno = QFileInfo(subor).fileName();
    const qsizetype bodka = meno.lastIndexOf(u'.');
    const QString bez = bodka > 0 ? subor.left(subor.size() - (meno.size() - bodka)) : subor;
    return bez + QStringLiteral(".ZQ");
}
