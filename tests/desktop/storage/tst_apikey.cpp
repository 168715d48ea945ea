/*
 * Pins the texts that APIkey::accessLevelToString gives for the levels 0 to 4, and the null text
 * it gives for a number outside them.
 */
#include "desktop/storage/APIkey.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class TestApiKey : public QObject
{
    Q_OBJECT
private slots:
    void accessLevelNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("not set") << 0 << QStringLiteral("NOT_SET");
        QTest::newRow("read") << 1 << QStringLiteral("READ");
        QTest::newRow("acknowledge") << 2 << QStringLiteral("ACKNOWLEDGE");
        QTest::newRow("write") << 3 << QStringLiteral("WRITE");
        QTest::newRow("full") << 4 << QStringLiteral("FULL");
    }
    void accessLevelNames()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(APIkey::accessLevelToString(level), name);
    }

    // The rows lie directly on both sides of the named range, -1 and 5, where a wrong bound would
    // show first.
    void unnamedLevelsGiveNullText_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the last") << 5;
    }
    void unnamedLevelsGiveNullText()
    {
        QFETCH(int, level);
        // An empty but non-null string would fail here, so callers can tell an unnamed level by
        // isNull.
        QVERIFY(APIkey::accessLevelToString(level).isNull());
    }
};

VRAX_TEST_MAIN(TestApiKey)
#include "tst_apikey.moc"
