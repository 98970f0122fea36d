// The settings file Tarvix.ini: an input is read as the store and every
// setting of the catalogue taken from it, as the start-up reads them. A text
// that does not convert is the start-up's run-time error, no finding. When
// the settings were read, each catalogue text is written into a new store
// and read back: the texts must come back as written and the settings read
// from the new file must equal those read from the input.

#include "fuzz_support.h"

#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "program/settings.h"

#include <QFile>
#include <variant>

namespace {

// The name of the first setting whose variables differ; empty when none does.
QString rozdiel(const Settings& a, const Settings& b) {
    for (const Settings::Polozka& p : Settings::katalog()) {
        const bool ine = std::visit(
            [&](auto m) {
                if constexpr (std::is_same_v<decltype(m), std::monostate>) return false;
                else return !(a.*m == b.*m);
            },
            p.premenna);
        if (ine) return QString::fromUtf8(p.sekcia) + u'/' + QString::fromUtf8(p.kluc);
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    // Each run has files of its own names: the settings layer keeps what it
    // read of a file and would not notice a file rewritten within a second.
    static unsigned beh = 0;
    ++beh;
    const QString vstup = k.cesta(QStringLiteral("vstup%1.ini").arg(beh));
    const QString kopia = k.cesta(QStringLiteral("kopia%1.ini").arg(beh));
    {
        QFile f(vstup);
        if (!f.open(QIODevice::WriteOnly)) fuzz::Kontext::zastav(QStringLiteral("cannot write the input"));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    struct Upratanie {
        QString a, b;
        ~Upratanie() {
            QFile::remove(a);
            QFile::remove(b);
        }
    } upratanie{vstup, kopia};

    const SettingsStore store(vstup);
    Settings s;
    try {
        s.nacitaj(store);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    QStringList texty;
    {
        SettingsStore novy(kopia);
        Settings zapisane;
        for (const Settings::Polozka& p : Settings::katalog()) {
            const QString sekcia = QString::fromUtf8(p.sekcia), kluc = QString::fromUtf8(p.kluc);
            texty << Settings::citaj_text(store, sekcia, kluc);
            zapisane.nastav(novy, sekcia, kluc, texty.back());
        }
        novy.synchronizuj();
    }
    const SettingsStore precitany(kopia);
    int i = 0;
    for (const Settings::Polozka& p : Settings::katalog()) {
        const QString sekcia = QString::fromUtf8(p.sekcia), kluc = QString::fromUtf8(p.kluc);
        if (precitany.citaj(sekcia, kluc) != texty[i++])
            fuzz::Kontext::zastav(QStringLiteral("the text of %1/%2 came back otherwise").arg(sekcia, kluc));
    }
    Settings znova;
    try {
        znova.nacitaj(precitany);
    } catch (const rt::RuntimeError& e) {
        fuzz::Kontext::zastav(QStringLiteral("settings written back do not read: error %1").arg(e.cislo()));
    }
    const QString r = rozdiel(s, znova);
    if (!r.isEmpty()) fuzz::Kontext::zastav(QStringLiteral("settings written back read otherwise: ") + r);
    return 0;
}
