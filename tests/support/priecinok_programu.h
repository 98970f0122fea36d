#pragma once
// Each test program keeps a program folder of its own (what the file layer
// keeps there, the records of writes in place among it, never reaches the
// user's folder or another test's), removed when the program ends.

#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

// A program that cannot make its folder stops rather than use the user's.
inline void vlastny_priecinok_programu() {
    if (!qEnvironmentVariableIsEmpty("TARVIX_HOME")) return;
    const QString zaklad = qEnvironmentVariable("TARVIX_TEST_TMP");
    static QTemporaryDir priecinok(zaklad.isEmpty() ? QString() : zaklad + QStringLiteral("/program-XXXXXX"));
    if (!priecinok.isValid() || priecinok.path().isEmpty()) {
        std::fprintf(stderr, "cannot make a program folder of the test's own: %s\n",
                     qPrintable(priecinok.errorString()));
        std::exit(1);
    }
    qputenv("TARVIX_HOME", priecinok.path().toLocal8Bit());
}
