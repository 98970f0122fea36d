/*
 * Finds the per-user program folder and the shipped data folder, fills the former with the files
 * it lacks, and resolves names in it without regard to case. `dopln_z` asks `existuje`, which goes
 * through `subor`, so a shipped file whose name differs only in case from one already there is not
 * copied.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include "tarvix_data_dir.h"

QString ProgramFolder::predvoleny_priecinok() {
    const QString env = qEnvironmentVariable("TARVIX_HOME");
    if (!env.isEmpty()) return env;
    return QDir::homePath() + QStringLiteral("/.local/share/Tarvix");
}

QString ProgramFolder::dodany_priecinok() {
    // `applicationDirPath` needs an application object; without one only the built-in data path is
    // used.
    if (QCoreApplication::instance()) {
        const QString vedla = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
        if (QFileInfo(vedla).isDir()) return vedla;
    }
    return QStringLiteral(TARVIX_DATA_DIR);
}

ProgramFolder::ProgramFolder(QString cesta) : cesta_(std::move(cesta)) {
    QDir().mkpath(cesta_);
}

bool ProgramFolder::dopln_z(const QString& zdroj) const {
    bool ok = true;
    const QDir zdroj_dir(zdroj);
    QDirIterator it(zdroj, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString z = it.next();
        const QString rel = zdroj_dir.relativeFilePath(z);
        if (existuje(rel)) continue;
        const QString ciel = cesta_ + u'/' + rel;
        QDir().mkpath(QFileInfo(ciel).absolutePath());
        // A failed copy makes the result false, but the remaining files are still tried.
        if (!QFile::copy(z, ciel)) {
            ok = false;
            continue;
        }
        // `QFile::copy` keeps the source's permissions, so copies are made writable by their
        // owner.
        QFile::setPermissions(ciel, QFile::permissions(ciel) | QFileDevice::WriteOwner);
    }
    return ok;
}

QString ProgramFolder::subor(const QString& meno) const {
    const QString priama = cesta_ + u'/' + meno;
    if (QFileInfo::exists(priama)) return priama;
    // Walk the parts of the name, matching each one without regard to case.
    const QStringList casti = meno.split(u'/', Qt::SkipEmptyParts);
    QString aktualna = cesta_;
    for (const QString& cast : casti) {
        const QDir d(aktualna);
        QString najdena;
        const QStringList polozky = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& p : polozky) {
            if (p.compare(cast, Qt::CaseInsensitive) == 0) {
                najdena = p;
                // An exact match ends the search; otherwise a later case-insensitive match
                // replaces an earlier one.
                if (p == cast) break;
            }
        }
        // Once a part is missing, the name as given is returned.
        if (najdena.isEmpty()) return priama;
        aktualna += u'/' + najdena;
    }
    return aktualna;
}

bool ProgramFolder::existuje(const QString& meno) const { return QFileInfo::exists(subor(meno)); }
