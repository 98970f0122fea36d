/*
 * Builds freedesktop text files and writes them to the user's folders. hodnota and exec_argument
 * escape values, desktop_zaznam and mime_balik assemble the contents, and zapis stores each file
 * whole through a temporary file. registruj_priponu writes the MIME package and then the
 * file-opening entry, stopping at the first failure, and then asks the installed cache tools to
 * refresh. vytvor_zastupcu writes one executable launcher to the desktop folder. Both report
 * through the context's message boxes and return whether they succeeded, and CiestyPlochy lets a
 * caller choose the target folders.
 */
#include "shell/desktop_integration.h"

#include "program/app_context.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Escapes of a string value of a desktop entry.
QString hodnota(const QString& s) {
    // Escapes backslash, newline, carriage return and tab one character at a time; for example,
    // a\b becomes a\\b.
    QString r;
    for (QChar c : s) {
        if (c == u'\\') r += QStringLiteral("\\\\");
        else if (c == u'\n') r += QStringLiteral("\\n");
        else if (c == u'\r') r += QStringLiteral("\\r");
        else if (c == u'\t') r += QStringLiteral("\\t");
        else r += c;
    }
    return r;
}

// Writes the text as UTF-8 through a temporary file; the run time's error
// number on failure, 0 when written.
int zapis(const QString& cesta, const QString& text, bool spustitelny = false) {
    // The user's data folders are made when missing; the desktop folder is not.
    const QString priecinok = QFileInfo(cesta).absolutePath();
    if (spustitelny ? !QFileInfo(priecinok).isDir() : !QDir().mkpath(priecinok)) return rt::kChybaCesta;
    // QSaveFile writes a temporary file and replaces the target only on commit, so a failed write
    // leaves any old file untouched.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return rt::kChybaPristup;
    f.write(text.toUtf8());
    if (!f.commit()) return rt::kChybaCestaSubor;
    if (spustitelny)
        QFile::setPermissions(cesta, QFile::permissions(cesta) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return 0;
}

// Refreshes a cache of the desktop when its tool is installed; the files
// written are what counts, so a missing tool or a failure is left alone.
void obnov_cache(const QString& nastroj, const QString& priecinok) {
    const QString cesta = QStandardPaths::findExecutable(nastroj);
    if (cesta.isEmpty()) return;
    QProcess p;
    p.start(cesta, {priecinok});
    // Waits at most 10000 ms and never reads the exit status; a tool still running when p is
    // destroyed is killed by QProcess.
    p.waitForFinished(10000);
}

}  // namespace

// writableLocation can return an empty desktop path, and vytvor_zastupcu turns that into
// kChybaCesta.
CiestyPlochy CiestyPlochy::predvolene() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

// Quotes the path, puts a backslash before " ` $ and \, and doubles %; hodnota then doubles every
// backslash again. For example, /opt/x$y becomes "/opt/x\$y" and then "/opt/x\\$y", and 50%
// becomes "50%%".
QString exec_argument(const QString& cesta) {
    QString r = QStringLiteral("\"");
    for (QChar c : cesta) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
        if (c == u'%') r += u'%';
        r += c;
    }
    r += u'"';
    // The string value's own escapes apply on top of the quoting.
    return hodnota(r);
}

QString desktop_zaznam(const QString& program, const QString& pracovny_adresar, bool otvara_subor) {
    QString s = QStringLiteral("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Version=1.0\n"
                               "Name=Tarvix\n"
                               "Comment=Súbor programu Tarvix\n");
    // Only the file-opening entry gets %f, the field code for one file passed to the program.
    s += QStringLiteral("Exec=") + exec_argument(program) + (otvara_subor ? QStringLiteral(" %f") : QString()) + u'\n';
    if (!pracovny_adresar.isEmpty()) s += QStringLiteral("Path=") + hodnota(pracovny_adresar) + u'\n';
    s += QStringLiteral("Terminal=false\n");
    // The file-opening entry names the statement MIME type and sets NoDisplay, which hides it from
    // menus while it still serves to open files.
    if (otvara_subor) s += QStringLiteral("MimeType=") + kMimeTypVykazu + QStringLiteral(";\nNoDisplay=true\n");
    return s;
}

QString mime_balik() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"") +
           kMimeTypVykazu +
           QStringLiteral("\">\n"
                          "    <comment>Súbor programu Tarvix</comment>\n"
                          "    <glob pattern=\"*.ZQ\"/>\n"
                          "    <glob pattern=\"*.zq\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n");
}

// When the second file fails, the package written first stays in place and no cache is refreshed.
bool registruj_priponu(AppContext& ctx, const QString& program, const CiestyPlochy& ciesty) {
    const QString mime = ciesty.data + QStringLiteral("/mime");
    const QString aplikacie = ciesty.data + QStringLiteral("/applications");
    const QString balik = mime + QStringLiteral("/packages/tarvix-zq.xml");
    const QString zaznam = aplikacie + QStringLiteral("/tarvix.desktop");
    for (const auto& [cesta, text] : {std::pair{balik, mime_balik()},
                                      std::pair{zaznam, desktop_zaznam(program, QString(), true)}}) {
        if (const int chyba = zapis(cesta, text)) {
            ctx.spravy().msgbox(QStringLiteral("Príponu dátového súboru programu Tarvix sa nepodarilo zaregistrovať, "
                                               "súbor ") +
                                    QDir::toNativeSeparators(cesta) + QStringLiteral(" nebol zapísaný (chyba č.: ") +
                                    QString::number(chyba) + QStringLiteral(")."),
                                Ikona::Kriticka, kTitulokSprava);
            return false;
        }
    }
    // Runs only after both files have been written.
    obnov_cache(QStringLiteral("update-mime-database"), mime);
    obnov_cache(QStringLiteral("update-desktop-database"), aplikacie);
    ctx.spravy().msgbox(QStringLiteral("Prípona dátového súboru programu Tarvix bola zaregistrovaná do systému Windows."),
                        Ikona::Informacia, kTitulokProgramu);
    return true;
}

bool vytvor_zastupcu(AppContext& ctx, const QString& program, const CiestyPlochy& ciesty) {
    // An empty desktop path counts as kChybaCesta without touching the disk. The launcher works in
    // the program folder, and zapis with spustitelny set requires the desktop folder to exist
    // already.
    const int chyba = ciesty.plocha.isEmpty()
                          ? rt::kChybaCesta
                          : zapis(ciesty.plocha + QStringLiteral("/Tarvix.desktop"),
                                  desktop_zaznam(program, ctx.priecinok().cesta(), false), true);
    if (chyba) {
        ctx.spravy().msgbox(QStringLiteral("Pri vytváraní zástupcu na pracovnej ploche OS Windows vznikla chyba č.: ") +
                                QString::number(chyba) + QStringLiteral(" !!"),
                            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    ctx.spravy().msgbox(QStringLiteral(" Na Vašej ploche bol vytvorený zástupca programu Tarvix. "), Ikona::Informacia,
                        kTitulokProgramu);
    return true;
}
