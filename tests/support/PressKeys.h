#pragma once

#include <QtTest>

// The keys that press a button, as a test's rows: the column "key" (an int of Qt::Key) with Space, Return and the
// keypad's Enter.
inline void addPressKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}
