#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/lifecycle/MaintenanceHelper.h"
#include "desktop/lifecycle/UpdateManager.h"
#include "shared/AppSettings.h"
#include "shared/DebugLog.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"
#include "support/UpdateService.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestMaintenanceHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QtTest put its own handler in place of the application's.
        qInstallMessageHandler(debugLogMessageHandler);
        UpdateManager::setManifestUrl(m_service.url("/manifest.json"));
        m_service.routes.insert("/notes.txt", { 200, "Better than ever" });
        m_tray = new RecordingTrayManager(qApp);
        VraxDesktopApplication::instance()->setTrayManager(m_tray);
    }

    void init()
    {
        m_tray->notified.clear();
        AppSettings().remove(QStringLiteral("update_notifications"));
        AppSettings().remove(QStringLiteral("enableAutoUpdate"));
    }

    void theLogRotatesFromTheSecondTickOn()
    {
        AppSettings().setValue(QStringLiteral("enableAutoUpdate"), false);
        QFile::remove(rotatedDebugLogPath());
        MaintenanceHelper helper;
        qInfo() << "before the first tick";
        helper.tick();
        QVERIFY(!QFileInfo::exists(rotatedDebugLogPath()));
        QVERIFY(readText(debugLogPath()).contains(QLatin1String("before the first tick")));
        qInfo() << "before the second tick";
        helper.tick();
        QVERIFY(readText(rotatedDebugLogPath()).contains(QLatin1String("before the second tick")));
        QVERIFY(
            readText(debugLogPath()).contains(QRegularExpression(QStringLiteral("^\\S+ \\S+ INFO: Log rotated\n"))));
        QVERIFY(helper.findChildren<UpdateManager *>().isEmpty());
    }

    void aNewerVersionIsAnnouncedOnce_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QStringList>("notified");
        QTest::newRow("newer") << QByteArray(R"({"version":"26.4.0","releaseNotes":"notes.txt"})")
                               << QStringList { "26.4.0" };
        QTest::newRow("same") << QByteArray(R"({"version":"26.3.0","releaseNotes":"notes.txt"})") << QStringList();
        QTest::newRow("older") << QByteArray(R"({"version":"26.2.9","releaseNotes":"notes.txt"})") << QStringList();
    }

    void aNewerVersionIsAnnouncedOnce()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(QStringList, notified);
        m_service.routes.insert("/manifest.json", { 200, manifest });
        MaintenanceHelper helper;
        for (int tick = 0; tick < 2; ++tick) {
            helper.tick();
            QVERIFY(helper.findChild<UpdateManager *>());
            // The check ends by dropping its update manager.
            QTRY_VERIFY(helper.findChildren<UpdateManager *>().isEmpty());
        }
        QCOMPARE(m_tray->notified, notified);
        if (!notified.isEmpty())
            QVERIFY(readText(debugLogPath()).contains(QLatin1String("with release note: \"Better than ever\"")));
    }

    // The counters of the quick search and the saved dashboard tiles reach the record of an automatic check.
    void theAutomaticCheckRecordsTheUsage()
    {
        AppSettings().remove(QStringLiteral("SplunkAnalytics"));
        for (int i = 0; i < 2; ++i)
            SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::PolyvaneQuickSearchResultClicked);
        SplunkAnalyticsTrackingData::incValue(SplunkAnalyticsTrackingData::PolyvaneFullSearchButtonClicked);
        {
            AppSettings settings;
            settings.beginGroup(QStringLiteral("multiCoreWidgets"));
            settings.beginWriteArray(QStringLiteral("widgetArray"));
            const QList<QVariantMap> tiles { { { "widgetType", 1 }, { "widgetTitle", "meow" } },
                { { "widgetType", 1 }, { "widgetTitle", "Servers" } }, { { "widgetType", 1 } }, { { "widgetType", 2 } },
                { { "widgetType", 6 } } };
            for (int i = 0; i < tiles.size(); ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("multiCores"), tiles.at(i));
            }
            settings.endArray();
            settings.endGroup();
        }
        QFile::remove(debugLogPath());
        m_service.routes.insert("/manifest.json", { 200, R"({"version":"26.3.0","releaseNotes":"notes.txt"})" });
        MaintenanceHelper helper;
        helper.tick();
        QTRY_VERIFY(helper.findChildren<UpdateManager *>().isEmpty());
        const QRegularExpressionMatch line
            = QRegularExpression(QStringLiteral("INFO: Usage record: (.*)\n")).match(readText(debugLogPath()));
        QVERIFY(line.hasMatch());
        const QJsonObject record = QJsonDocument::fromJson(line.captured(1).toUtf8()).object();
        QCOMPARE(record.value(QLatin1String("counters")).toObject(),
            QJsonObject({ { "PolyvaneQuickSearchResultClicked", 2 }, { "PolyvaneFullSearchButtonClicked", 1 } }));
        QCOMPARE(record.value(QLatin1String("dashboardWidgets")).toObject(),
            QJsonObject({ { "Kitten", 1 }, { "Donut", 2 }, { "List", 1 } }));
    }

    void aFailedCheckIsLogged_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("manifest");
        QTest::newRow("server error") << 500 << QByteArray("down");
        QTest::newRow("unreadable manifest") << 200 << QByteArray("<html>maintenance</html>");
        QTest::newRow("notes missing") << 200 << QByteArray(R"({"version":"27.0.0","releaseNotes":"gone.txt"})");
    }

    void aFailedCheckIsLogged()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, manifest);
        QFile::remove(debugLogPath());
        m_service.routes.insert("/manifest.json", { status, manifest });
        MaintenanceHelper helper;
        helper.tick();
        QTRY_VERIFY(helper.findChildren<UpdateManager *>().isEmpty());
        QVERIFY(readText(debugLogPath()).contains(QLatin1String("WARNING: An error occured with the updates: \"")));
        QVERIFY(m_tray->notified.isEmpty());
    }

private:
    UpdateService m_service;
    RecordingTrayManager *m_tray = nullptr;
};

int main(int argc, char *argv[])
{
    testEnvironment();
    QCoreApplication::setApplicationName(QStringLiteral("Bremwick"));
    QDir().mkpath(dataFolderPath());
    VraxDesktopApplication app(argc, argv, QStringLiteral("26.3.0"));
    TestMaintenanceHelper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_maintenancehelper.moc"
