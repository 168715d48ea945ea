/*
 * Checks that balloon text is HTML-escaped when org.kde.StatusNotifierWatcher is registered on the
 * session bus and left as written when it is not. The data rows pair the bus state with the
 * expected text. The test takes the watcher name itself to play the tray host and hands it back at
 * the end, since both rows use the same bus connection.
 */
#include "desktop/platform/TrayBalloonText.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

// Balloon texts carry server texts: where the notification service reads markup they are escaped, elsewhere they
// stay as written.
class TestTrayBalloonText : public QObject
{
    Q_OBJECT
private slots:
    void textFollowsTheNotificationService_data();
    void textFollowsTheNotificationService();
};

void TestTrayBalloonText::textFollowsTheNotificationService_data()
{
    QTest::addColumn<bool>("statusNotifierHost");
    QTest::addColumn<QString>("shown");
    QTest::newRow("XEmbed tray") << false << "1 new error(s): <b>Ping</b> & \"DNS\" @ web (https://a.example)";
    QTest::newRow("notification service")
        << true << "1 new error(s): &lt;b&gt;Ping&lt;/b&gt; &amp; &quot;DNS&quot; @ web (https://a.example)";
}

void TestTrayBalloonText::textFollowsTheNotificationService()
{
    QFETCH(bool, statusNotifierHost);
    QFETCH(QString, shown);
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "the tests run on a session bus of their own");
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    if (statusNotifierHost)
        QVERIFY(bus.registerService(watcher));
    // The rows run in one process with different answers, so the function has to look at the bus
    // again and not reuse an earlier result.
    QCOMPARE(trayBalloonsReadMarkup(), statusNotifierHost);
    QCOMPARE(trayBalloonText(QStringLiteral("1 new error(s): <b>Ping</b> & \"DNS\" @ web (https://a.example)")), shown);
    if (statusNotifierHost)
        bus.unregisterService(watcher);
}

VRAX_TEST_MAIN(TestTrayBalloonText)
#include "tst_trayballoontext.moc"
