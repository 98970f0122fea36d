#pragma once
// The per-user settings store: application "Tarvix", sections and keys that
// hold text, on QSettings in INI form. Names are used exactly as given
// ("Tlač" and "Tlac" are two sections). Tests point it at a temporary file.

#include <QString>
#include <memory>

class QSettings;

class SettingsStore {
public:
    // The user's store (~/.config/Tarvix/Tarvix.ini, or TARVIX_CONFIG when set).
    static QString predvoleny_subor();
    explicit SettingsStore(const QString& subor);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // GetSetting: the stored text, or the default when the key does not exist.
    QString citaj(const QString& sekcia, const QString& kluc, const QString& predvolene = QString()) const;
    // SaveSetting: the key and its section are created when missing.
    void zapis(const QString& sekcia, const QString& kluc, const QString& hodnota);
    bool existuje(const QString& sekcia, const QString& kluc) const;
    QString subor() const;
    void synchronizuj();

private:
    std::unique_ptr<QSettings> s_;
};
