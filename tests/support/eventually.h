#pragma once

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// Waits, events running, until the condition holds, and fails the GoogleTest case when it
// does not in time. Qt Test's QTRY macros report to a Qt Test run, which GoogleTest never
// sees: a case using them passes whatever happens.
#define ASSERT_EVENTUALLY(condition, timeout)                                                      \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, timeout)) << #condition
#define ASSERT_EVENTUALLY_EQ(actual, expected, timeout)                                            \
    ASSERT_TRUE(QTest::qWaitFor([&] { return (actual) == (expected); }, timeout))                  \
        << #actual " is " << QString(actual).toStdString() << ", not "                             \
        << QString(expected).toStdString() << ' '
