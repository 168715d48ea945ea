#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/Status.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/windows/StatusBar.h"
#include "support/ApplicationTestMain.h"
#include "support/UrlRecorder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {

constexpr int accountId = 12;
const QStringList counterNames { "downStatus", "downPartStatus", "downAckStatus", "warnStatus", "upStatus",
    "pausedStatus", "unusualStatus", "unknownStatus" };

} // namespace

class tst_StatusBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Status replies are stored in the local database.
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
        m_account = new Account;
        m_account->setSqlId(accountId);
        m_account->setName(QStringLiteral("Main"));
        m_account->setServer(QStringLiteral("https://vrax.example:8443"));
        CentralInformationManager::instance()->addOrUpdateAccount(m_account);
        m_urls.handle(QStringLiteral("http"));
        m_urls.handle(QStringLiteral("https"));
    }

    void init()
    {
        m_bar = std::make_unique<StatusBar>();
        m_bar->setAccount(m_account);
        m_bar->show();
        m_urls.urls.clear();
    }

    void countersFollowTheServerStatus()
    {
        const Status status(R"({"Alarms":"3","PartialAlarms":"0","AckAlarms":"1","UnusualSens":"0","UpSens":"1234",
            "WarnSens":"2","PausedSens":"0","UnknownSens":"5"})");
        QVERIFY(status.isValid());
        EventBus::instance()->updateStatus(accountId, StatusStore::fromStatus(status), false);
        QCOMPARE(shownCounters(),
            (QMap<QString, QString> { { "downStatus", "3" }, { "downAckStatus", "1" }, { "upStatus", formatted(1234) },
                { "warnStatus", "2" }, { "unknownStatus", "5" } }));
        // All zero hides every counter again.
        EventBus::instance()->updateStatus(accountId, StatusStore(), false);
        QVERIFY(shownCounters().isEmpty());
    }

    void acceptsOnlyItsOwnUpdates_data()
    {
        QTest::addColumn<bool>("overallMode");
        QTest::addColumn<int>("sqlId");
        QTest::addColumn<bool>("statusOverall");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("own account") << false << accountId << false << true;
        QTest::newRow("own account, overall flag ignored") << false << accountId << true << true;
        QTest::newRow("other account") << false << accountId + 1 << false << false;
        QTest::newRow("overall update in overall mode") << true << -1 << true << true;
        QTest::newRow("account update in overall mode") << true << accountId << false << false;
    }

    void acceptsOnlyItsOwnUpdates()
    {
        QFETCH(bool, overallMode);
        QFETCH(int, sqlId);
        QFETCH(bool, statusOverall);
        QFETCH(bool, accepted);

        m_bar->setOverallMode(overallMode);
        m_bar->showSpinner();
        StatusStore store;
        store.warning = 1;
        EventBus::instance()->updateStatus(sqlId, store, statusOverall);
        QCOMPARE(shownCounters().contains(QStringLiteral("warnStatus")), accepted);
        // Only an accepted update ends the busy state of the refresh button.
        QCOMPARE(refreshButton()->isEnabled(), accepted);
        QCOMPARE(refreshButton()->toolTip().contains(QStringLiteral("Last updated on")), accepted);
    }

    void counterClickAsksForSensorsOfThatState_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("flag");
        const QList<int> flags { 4, 16, 8, 32, 64, 128, 256, 512 };
        for (int i = 0; i < counterNames.size(); ++i)
            QTest::newRow(qPrintable(counterNames.at(i))) << counterNames.at(i) << flags.at(i);
    }

    void counterClickAsksForSensorsOfThatState()
    {
        QFETCH(QString, counter);
        QFETCH(int, flag);

        StatusStore store { 1, 1, 1, 1, 1, 1, 1, 1 };
        EventBus::instance()->updateStatus(accountId, store, false);
        QSignalSpy clicked(m_bar.get(), &StatusBar::widgetClicked);
        QTest::mouseClick(m_bar->findChild<StatusWidget *>(counter), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(int(clicked.first().first().value<Vrax::SensorsRequestType>()), flag);
    }

    void pausedCounterKeepsItsStyleName()
    {
        // The style sheet colours counters by this name; it must not follow the language.
        QCOMPARE(m_bar->findChild<StatusWidget *>(QStringLiteral("pausedStatus"))->property("statustype").toString(),
            QStringLiteral("paused"));
    }

    void nameLabelShowsServerAndView()
    {
        auto *label = m_bar->findChild<QLabel *>(QStringLiteral("nameLabel"));
        m_bar->clearViewName();
        QCOMPARE(label->text(), QString());
        m_bar->setServerName(QStringLiteral("Main <lab>"));
        m_bar->setViewName(QStringLiteral("Devices"));
        QCOMPARE(label->text(), QStringLiteral("Main &lt;lab&gt; > <b>Devices</b>"));
        m_bar->clearViewName();
        QCOMPARE(label->text(), QStringLiteral("Main &lt;lab&gt;"));
    }

    void additionalMessageByPrecedence()
    {
        auto *label = m_bar->findChild<QLabel *>(QStringLiteral("additionalMessageLabel"));
        m_bar->setOverloadProtectionActive(true);
        m_bar->setServerUpdateAvailable(true);
        QCOMPARE(label->text(), QStringLiteral("Overload protection is active"));
        m_bar->setOverloadProtectionActive(false);
        QCOMPARE(label->text(), QStringLiteral("A Vrax server update is available"));
        QVERIFY(label->isVisible());
        QMetaObject::invokeMethod(m_bar.get(), "additionalMessageClicked");
        QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://vrax.example:8443/autoupdate.htm")) });
        m_bar->setServerUpdateAvailable(false);
        QVERIFY(label->isHidden());
    }

    void backgroundTasksListAndToast()
    {
        m_account->applyStatus(Status(R"({"Alarms":"0","PartialAlarms":"0","AckAlarms":"0","UnusualSens":"0",
            "UpSens":"0","WarnSens":"0","PausedSens":"0","UnknownSens":"0","BackgroundTasks":"2",
            "ReportTasks":"0","AutoDiscoTasks":"1","CorrelationTasks":"0"})"),
            false);
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        m_bar->updateBackgroundTasks(Vrax::BackgroundTasksUpdate);
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("backgroundTasks"));
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Active Background Tasks\n2x Background\n1x Auto-Discovery"));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("2x Background\n1x Auto-Discovery"));
        QCOMPARE(toasts.first().at(2).toString(), QStringLiteral("Show Vrax Status"));
        QCOMPARE(toasts.first().at(6).value<Vrax::AppMessageType>(), Vrax::BackgroundTasksUpdate);
    }

    void timeoutButtonStaysOnceShown()
    {
        auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("timeoutWarning"));
        QVERIFY(button->isHidden());
        emit m_account->requestsTimeOutStatusUpdated(1);
        emit m_account->requestsTimeOutStatusUpdated(0);
        QVERIFY(button->isVisible());
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        button->click();
        QCOMPARE(toasts.count(), 1);
        QVERIFY(toasts.first().at(1).toString().startsWith(QStringLiteral("One or more requests timed out on Main.")));
    }

private:
    static QString formatted(int count)
    {
        StatusWidget probe;
        probe.setCount(count);
        return probe.countText();
    }

    QMap<QString, QString> shownCounters() const
    {
        QMap<QString, QString> shown;
        for (const QString &name : counterNames) {
            const auto *counter = m_bar->findChild<StatusWidget *>(name);
            if (counter->isVisible())
                shown.insert(name, counter->countText());
        }
        return shown;
    }

    QToolButton *refreshButton() const { return m_bar->findChild<QToolButton *>(QStringLiteral("refreshButton")); }

    Account *m_account = nullptr;
    UrlRecorder m_urls;
    std::unique_ptr<StatusBar> m_bar;
};

VRAX_APPLICATION_TEST_MAIN(tst_StatusBar)
#include "tst_statusbar.moc"
