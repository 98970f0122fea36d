#pragma once
// Each test program keeps a program folder of its own (what the file layer
// keeps there, the records of writes in place among it, never reaches the
// user's folder or another test's), removed when the program ends.

#include <QTemporaryDir>
#include <QtGlobal>

inline void vlastny_priecinok_programu() {
    if (!qEnvironmentVariableIsEmpty("TARVIX_HOME")) return;
    const QString zaklad = qEnvironmentVariable("TARVIX_TEST_TMP");
    static QTemporaryDir priecinok(zaklad.isEmpty() ? QString() : zaklad + QStringLiteral("/program-XXXXXX"));
    qputenv("TARVIX_HOME", priecinok.path().toLocal8Bit());
}
