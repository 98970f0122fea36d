#include "support/test_context.h"

#include <QDir>

TestContext::TestContext() {
    const QString base = qEnvironmentVariable("TARVIX_TEST_TMP");
    if (!base.isEmpty()) dir = QTemporaryDir(base + QStringLiteral("/t-XXXXXX"));
    store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("Tarvix.ini")));
    priecinok = std::make_unique<ProgramFolder>(dir.filePath(QStringLiteral("program")));
    sluzby = Services{&spravy, &dialogy, store.get(), priecinok.get(), &datum, &nahoda, &pauza};
    app = std::make_unique<AppContext>(sluzby);
}

void TestContext::dopln_data() { priecinok->dopln_z(QStringLiteral(TARVIX_DATA_DIR)); }

QString fixture(const QString& meno) { return QStringLiteral(TARVIX_FIXTURES) + u'/' + meno; }
