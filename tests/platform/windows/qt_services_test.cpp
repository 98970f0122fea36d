#include "platform/ui/qt_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include <utility>

// Qt's own dialogs are shown in Slovak wherever Qt's Slovak translation is
// installed; the English texts stay only where it is missing.
TEST(SlovenskyPreklad, QtDialogsSpeakSlovak) {
    const QString subor = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_sk.qm");
    if (!QFile::exists(subor)) GTEST_SKIP() << "Qt's Slovak translation is not installed";
    ASSERT_TRUE(pouzi_slovensky_preklad_qt());
    const std::pair<const char*, const char*> texty[] = {
        {"QFileDialog", "Save As"}, {"QFileDialog", "Look in:"}, {"QFileDialog", "Files of type:"},
        {"QColorDialog", "Select Color"}};
    for (const auto& [kontext, text] : texty)
        EXPECT_NE(QCoreApplication::translate(kontext, text), QString::fromLatin1(text)) << kontext << " " << text;
    // The translation ends with the test: later tests see Qt's own texts.
    for (QTranslator* p : QCoreApplication::instance()->findChildren<QTranslator*>()) delete p;
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
}
