#include "support/test_context.h"

#include "support/fake_printer.h"

#include <QDir>
#include <QGuiApplication>
#include "tarvix_data_dir.h"

TestContext::TestContext() {
    const QString base = qEnvironmentVariable("TARVIX_TEST_TMP");
    if (!base.isEmpty()) dir = QTemporaryDir(base + QStringLiteral("/t-XXXXXX"));
    store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("Tarvix.ini")));
    priecinok = std::make_unique<ProgramFolder>(dir.filePath(QStringLiteral("program")));
    sluzby = Services{&spravy, &dialogy, store.get(), priecinok.get(), &datum, &nahoda, &pauza};
    app = std::make_unique<AppContext>(sluzby);
    // Without a GUI (the logic tests) there are no fonts to measure texts
    // with: the PDF printer, whose devices measure with them, gives way to
    // a listing printer of its name. A listing device only estimates a
    // text's extent (wider than the print fonts), so its page is an A3
    // sheet without margins, on which every page stays where it is drawn.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        pouzi_tlaciaren(*app, std::make_shared<FakeTlaciaren>(
                                  QStringLiteral("PDF"), QStringList{QStringLiteral("Arial CE")},
                                  geometria_papiera({297, 420}, PdfTlaciaren::kDpi, 0, false)));
}

void TestContext::dopln_data() { priecinok->dopln_z(QStringLiteral(TARVIX_DATA_DIR)); }

QString fixture(const QString& meno) { return QStringLiteral(TARVIX_FIXTURES) + u'/' + meno; }
