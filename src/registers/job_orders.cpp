/*
 * Locates, creates and reads the job-order book and turns its lines into the order table. The
 * location passes through uprav_umiestnenie before cesta_knihy and zaloz_knihu, which append the
 * file name directly to it.
 */
#include "registers/job_orders.h"

#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QFileInfo>

namespace zakazky {

// Example: " C:/data " becomes "C:/data/". An empty input becomes "/" and so returns empty.
QString uprav_umiestnenie(const QString& umiestnenie) {
    QString u = rt::Trim(umiestnenie);
    if (!u.endsWith(u'/')) u += u'/';
    return u == QStringLiteral("/") ? QString() : u;
}

QString cesta_knihy(const QString& umiestnenie) {
    if (umiestnenie.isEmpty()) return QString();
    // Trailing slashes are cut for the folder test, but one character is kept so "/" stays a path.
    QString priecinok = umiestnenie;
    while (priecinok.size() > 1 && priecinok.endsWith(u'/')) priecinok.chop(1);
    // A folder that does not exist holds no book (and is not created by looking).
    if (!QFileInfo(priecinok).isDir()) return umiestnenie + kSuborKnihy;
    return ProgramFolder(priecinok).subor(kSuborKnihy);
}

bool kniha_existuje(const QString& umiestnenie) {
    const QString cesta = cesta_knihy(umiestnenie);
    return !cesta.isEmpty() && QFileInfo(cesta).isFile();
}

// A line too short for field 1 gives an empty prefix, since QStringList::value returns an empty
// string.
QString kluc_zakazky(const QStringList& polia) {
    const QString cislo = polia.value(0);
    return polia.value(1) + u'.' + rt::Format(rt::Val(cislo), QStringLiteral("0000"));
}

// Redrawing stays off until the sort is done. Column c takes field c + 1, so field 1 shows only
// within the key.
void napln_tabulku(Grid& g, const QStringList& riadky) {
    g.setRedraw(false);
    g.setCols(kStlpcov);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, QStringLiteral("Zákazka"));
    for (const QString& riadok : riadky) {
        if (riadok.isEmpty()) continue;
        const QStringList polia = riadok.split(u'|');
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, 0, kluc_zakazky(polia));
        for (int c = 1; c < kStlpcov; ++c) g.setTextMatrix(r, c, polia.value(c + 1));
    }
    // The fixed header row stays on top while the data rows are sorted.
    g.zorad_riadky({0}, Grid::Triedenie::Text);
    g.setRedraw(true);
}

void nacitaj_knihu(Grid& g, const QString& cesta) { napln_tabulku(g, subory::citaj_riadky(cesta)); }

void zaloz_knihu(const QString& umiestnenie) {
    subory::zapis_riadky(umiestnenie + kSuborKnihy, {});
}

}  // namespace zakazky
