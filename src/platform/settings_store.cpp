/*
 * Keeps text settings in an INI-format QSettings it owns; reads, writes and existence checks all
 * use the same "section/key" path, and synchronizuj pushes pending writes to the file.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>

namespace {
// QSettings treats "/" and "\" as group separators; the program's names hold
// neither, so the section/key pair maps to "section/key" directly.
QString cesta(const QString& sekcia, const QString& kluc) { return sekcia + u'/' + kluc; }
}  // namespace

// An empty TARVIX_CONFIG counts as unset and falls back to the file under the home folder.
QString SettingsStore::predvoleny_subor() {
    const QString env = qEnvironmentVariable("TARVIX_CONFIG");
    if (!env.isEmpty()) return env;
    return QDir::homePath() + QStringLiteral("/.config/Tarvix/Tarvix.ini");
}

SettingsStore::SettingsStore(const QString& subor) : s_(std::make_unique<QSettings>(subor, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

// A key stored with an empty text returns that empty text; only a missing key gives the default.
QString SettingsStore::citaj(const QString& sekcia, const QString& kluc, const QString& predvolene) const {
    const QString k = cesta(sekcia, kluc);
    if (!s_->contains(k)) return predvolene;
    return s_->value(k).toString();
}

void SettingsStore::zapis(const QString& sekcia, const QString& kluc, const QString& hodnota) {
    s_->setValue(cesta(sekcia, kluc), hodnota);
}

bool SettingsStore::existuje(const QString& sekcia, const QString& kluc) const { return s_->contains(cesta(sekcia, kluc)); }

QString SettingsStore::subor() const { return s_->fileName(); }

void SettingsStore::synchronizuj() { s_->sync(); }
