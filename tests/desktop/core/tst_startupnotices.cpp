/*
 * Checks what a start of version 26.3.0 does with the settings left by an earlier start: whether
 * the version record is rewritten and whether the API v2 toast is raised. A test first brings the
 * two settings into a known state, then puts a spy on the EventBus and calls StartupNotices,
 * because a spy misses signals sent before it exists. The outcome is read from two sides, the
 * toasts the spy caught and the settings read back through a new AppSettings.
 */
#include "desktop/core/EventBus.h"
#include "desktop/core/StartupNotices.h"
#include "shared/AppSettings.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

class TestStartupNotices : public QObject
{
    Q_OBJECT

    static void resetSettings(const QVariant &lastVersion, const QVariant &noticeShown)
    {
        AppSettings settings;
        // An invalid QVariant stands for a key that is absent, so both keys go first; a value
        // stored by the row before would otherwise remain.
        settings.remove(QStringLiteral("lastVersionStarted"));
        settings.remove(QStringLiteral("versionnotificationsettings"));
        if (lastVersion.isValid())
            settings.setValue(QStringLiteral("lastVersionStarted"), lastVersion);
        if (noticeShown.isValid())
            settings.setGroupValue(
                QStringLiteral("versionnotificationsettings"), QStringLiteral("firstapiv2versioncheck"), noticeShown);
    }

private slots:
    // Qt Test runs this after each data row too, not just after each test function, so a row's spy
    // has to be made from a new EventBus::instance() call.
    void cleanup() { EventBus::release(); }

    void versionRecordAndApiV2Notice_data()
    {
        QTest::addColumn<QVariant>("lastVersion");
        QTest::addColumn<QVariant>("noticeShown");
        QTest::addColumn<int>("notices");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("first start") << QVariant() << QVariant() << 1 << true;
        QTest::newRow("first start, notice seen") << QVariant() << QVariant(true) << 0 << true;
        // This row and the next enclose the limit for the notice: coming from 24.12.5 raises it,
        // coming from 25.1.0 does not.
        QTest::newRow("from 24.12.5") << QVariant("24.12.5") << QVariant() << 1 << true;
        QTest::newRow("from 25.1.0") << QVariant("25.1.0") << QVariant() << 0 << true;
        QTest::newRow("same version") << QVariant("26.3.0") << QVariant() << 0 << false;
        // 26.3 and 26.3.0 are different records here: the stored text is replaced by the full one,
        // yet no notice comes.
        QTest::newRow("same, fewer segments") << QVariant("26.3") << QVariant() << 0 << true;
        QTest::newRow("downgrade") << QVariant("27.1.0") << QVariant() << 0 << true;
        QTest::newRow("no version number") << QVariant("beta") << QVariant() << 1 << true;
        // The text is not cut down to its leading 26.3.0, which would give no notice as in "same
        // version"; it is treated like "beta".
        QTest::newRow("number with text") << QVariant("26.3.0-rc1") << QVariant() << 1 << true;
    }

    void versionRecordAndApiV2Notice()
    {
        QFETCH(QVariant, lastVersion);
        QFETCH(QVariant, noticeShown);
        QFETCH(int, notices);
        QFETCH(bool, recorded);
        resetSettings(lastVersion, noticeShown);
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);

        StartupNotices().recordStartedVersion(QStringLiteral("26.3.0"));

        QCOMPARE(toasts.size(), notices);
        QCOMPARE(AppSettings().value(QStringLiteral("lastVersionStarted")).toString(),
            recorded ? QStringLiteral("26.3.0") : lastVersion.toString());
        if (notices) {
            // The spy lists a signal's arguments by position, so a changed parameter order in
            // showToast has to be followed here.
            const QVariantList toast = toasts.first();
            QCOMPARE(toast.at(0).toString(), QStringLiteral("Enable API v2 Features"));
            QVERIFY(toast.at(2).toString().isEmpty());
            QCOMPARE(toast.at(5).toInt(), -1);
            QCOMPARE(toast.at(6).value<Vrax::AppMessageType>(), Vrax::AppMessageType::InstallationNotice);
        }
    }

    void apiV2NoticeComesOnce()
    {
        resetSettings(QVariant(), QVariant());
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        StartupNotices notices;
        notices.showApiV2Notice(QVersionNumber(24, 12, 5), QVersionNumber(26, 3, 0));
        // The versions still call for a notice, so what keeps the second call silent is the flag
        // stored by the first.
        notices.showApiV2Notice(QVersionNumber(24, 12, 5), QVersionNumber(26, 3, 0));
        QCOMPARE(toasts.size(), 1);
        AppSettings settings;
        settings.beginGroup(QStringLiteral("versionnotificationsettings"));
        QCOMPARE(settings.value(QStringLiteral("firstapiv2versioncheck")).toBool(), true);
    }

    // Only two Windows Server releases get it; this system is none of them.
    void deprecatedWindowsNoticeNeverOnThisSystem()
    {
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        StartupNotices().showDeprecatedWindowsNotice();
        QCOMPARE(toasts.size(), 0);
    }
};

VRAX_TEST_MAIN(TestStartupNotices)
#include "tst_startupnotices.moc"
