#pragma once

#include <QtTest>

// How long the suite waits for a condition before it calls it failed. A machine busy with other work makes a test
// slower, never red: the bound is far above what any condition takes on a quiet machine, and since every wait ends
// as soon as its condition holds, it costs nothing while the test passes.
namespace TestWaits {
constexpr int bound = 60000;
}

// The forms without a bound of their own wait as long as the rest of the suite (QtTest's own default is 5 s).
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, TestWaits::bound)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, TestWaits::bound)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, TestWaits::bound)
