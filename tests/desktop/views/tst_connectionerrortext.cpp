/*
 * Checks the text that connectionErrorText gives for an integer code, one comparison per table
 * row: the _data function fills the table and Qt Test then runs the test function once for each
 * row. Codes 4, 5 and 99 expect the same generic text, so a code without wording of its own still
 * yields a message, while 0 yields an empty string.
 */
#include "desktop/storage/VraxError.h"
#include "desktop/views/ConnectionErrorText.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestConnectionErrorText : public QObject
{
    Q_OBJECT

private slots:
    void textOfEachCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("password") << 1 << "Login failed.";
        QTest::newRow("host name") << 2 << "Invalid hostname.";
        QTest::newRow("no connection") << 3 << "Connection refused.";
        QTest::newRow("operation") << 6 << "Invalid operation.";
        QTest::newRow("starting") << 8 << "The Vrax server is unavailable. Vrax Desktop will keep trying to connect.";
        QTest::newRow("ssl") << 10 << "SSL error.";
        QTest::newRow("unknown") << 5 << "An unknown error occurred.";
        QTest::newRow("json") << 4 << "An unknown error occurred.";
        QTest::newRow("outside the codes") << 99 << "An unknown error occurred.";
    }

    void textOfEachCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(connectionErrorText(code), text);
    }
};

VRAX_TEST_MAIN(TestConnectionErrorText)
#include "tst_connectionerrortext.moc"
