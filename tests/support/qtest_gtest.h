#pragma once
// The window test programs run under GoogleTest, not under a QtTest run: a
// failed QVERIFY, QCOMPARE or QTRY_... would only return from the test body
// and the test would pass. This header is put in front of every window test
// source, so each of those macros also fails the running GoogleTest test.
#include <QTest>
#include <gtest/gtest.h>

#undef QVERIFY
#define QVERIFY(statement)                                            \
    do {                                                              \
        if (!static_cast<bool>(statement)) {                          \
            ADD_FAILURE() << "QVERIFY(" #statement ") failed";        \
            return;                                                   \
        }                                                             \
    } while (false)

#undef QVERIFY2
#define QVERIFY2(statement, description)                              \
    do {                                                              \
        if (!static_cast<bool>(statement)) {                          \
            ADD_FAILURE() << "QVERIFY2(" #statement ") failed: "      \
                          << (description);                           \
            return;                                                   \
        }                                                             \
    } while (false)

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                    \
    do {                                                              \
        if (!QTest::qCompare(actual, expected, #actual, #expected,    \
                             __FILE__, __LINE__)) {                   \
            ADD_FAILURE() << "QCOMPARE(" #actual ", " #expected       \
                             ") failed";                              \
            return;                                                   \
        }                                                             \
    } while (false)

#undef QFAIL
#define QFAIL(message)                                                \
    do {                                                              \
        ADD_FAILURE() << (message);                                   \
        return;                                                       \
    } while (false)
