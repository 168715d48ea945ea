/*
 * Runs the settings tab against a simulated server and judges it by what leaves it: the requests
 * the server logged, the addresses the URL recorder caught, and the signals of the tab and its
 * page. The server, the account and the sensor are set up once and shared, while init() clears the
 * traces before each test and each data row. Tests that load a form wait for the page's validation
 * signal or an enabled Save button before they act, because loading is asynchronous. links() loads
 * nothing and emits the page's click signal itself.
 */
#include "desktop/api/UrlFactory.h"
#include "desktop/pages/ObjectSettingsWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/web/WebPage.h"
#include "desktop/web/WebTestSupport.h"
#include "desktop/web/WebWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/UrlRecorder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebEngineView>

namespace {

constexpr int accountId = 91;

// Global because a Qt message handler is a plain function without a context argument, so
// recordMessage() has nowhere else to put its lines.
QStringList g_messages;

// Only stores the text. While it is installed nothing is printed, so it stays in place for a
// single call.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

// The settings tab with the server's form in a real web engine: the address it loads, what it logs, Save and the
// links of the form.
class tst_ObjectSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        m_sensorId = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        // The recorder also takes file and ftp, which no row expects to be opened: only with them
        // caught does an empty list show that such a link went nowhere.
        m_recorder.handle(QStringLiteral("http"));
        m_recorder.handle(QStringLiteral("https"));
        m_recorder.handle(QStringLiteral("file"));
        m_recorder.handle(QStringLiteral("ftp"));
    }

    // Runs before every data row as well. The read-only flag is reset here because
    // saveRightsOfTheAccountAndObject() changes it on the shared account.
    void init()
    {
        m_account->setReadOnly(false);
        m_server.clearRequests();
        m_recorder.urls.clear();
    }

    void loadsTheEncodedFormAndLogsNoCredential()
    {
        ObjectSettingsWidget tab;
        tab.show();
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // The handler goes back right after this call, so the log line has to be written inside
        // load() itself, not later when the page answers.
        tab.load(m_account, m_sensorId, QStringLiteral("sensor,aggregation"), true);
        qInstallMessageHandler(previous);

        // The path comes from the same factory that builds the address, so the test spells out
        // only the query it expects.
        const QString frame = UrlFactory::objectDataPageUrl(m_account, m_sensorId, QString()).path();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(frame).size(), 1, TestWaits::bound);
        // item() is compared with a plain comma, which would not tell how the comma was sent. The
        // raw query checked next shows that it travelled as %2C.
        QCOMPARE(m_server.requests(frame).first().item(QStringLiteral("action")),
            QStringLiteral("/controls/objectdata.htm?android=true&id=%1&objecttype=sensor,aggregation")
                .arg(m_sensorId));
        QVERIFY(QString::fromLatin1(m_server.requests(frame).first().rawQuery).contains("sensor%2Caggregation"));
        const QStringList lines = g_messages.filter(QStringLiteral("ObjectSettingsWidget::load("));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("passhash=***")));
        QVERIFY(!lines.first().contains(m_account->passhash()));

        QPushButton *save = tab.buttonBox()->button(QDialogButtonBox::Save);
        // Save is enabled only some time after load(), so this waits for the form before the
        // picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);
        keepPicture(tab.grab().toImage(), QStringLiteral("object-settings"));
    }

    void saveReportsOnce()
    {
        ObjectSettingsWidget tab;
        tab.show();
        QSignalSpy saved(&tab, &ObjectSettingsWidget::savedSettings);
        tab.load(m_account, m_sensorId, QStringLiteral("sensor"), true);
        QPushButton *save = tab.buttonBox()->button(QDialogButtonBox::Save);
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);
        save->click();
        // The whole box is disabled by the time click() returns, so the same edit cannot be
        // submitted twice while the server is working.
        QVERIFY(!tab.buttonBox()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, TestWaits::bound);
        QCOMPARE(m_server.requests(QStringLiteral("/editsettings")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/editsettings")).first().item(QStringLiteral("id")),
            QString::number(m_sensorId));

        // A second submission on the same tab is not reported again.
        QSignalSpy validated(tab.page(), &WebPage::checkedValidation);
        tab.load(m_account, m_sensorId, QStringLiteral("sensor"), true);
        QTRY_VERIFY_WITH_TIMEOUT(!validated.isEmpty(), TestWaits::bound);
        QVERIFY(save->isEnabled());
        save->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/editsettings")).size(), 2, TestWaits::bound);
        // That something does not happen can only be seen by waiting: the page's own report delay
        // plus half a second must pass before the count of 1 means that no second report came.
        QTest::qWait(WebPage::submitReportDelayMs + 500);
        QCOMPARE(saved.size(), 1);
    }

    // The two rows separate two effects: a writable account without the save right sees the box
    // with Save disabled, while a read-only account sees no box although saving is allowed.
    void saveRightsOfTheAccountAndObject_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("saveAllowed");

        QTest::newRow("disconnected probe") << false << false;
        QTest::newRow("read-only account") << true << true;
    }

    void saveRightsOfTheAccountAndObject()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, saveAllowed);

        m_account->setReadOnly(readOnly);
        ObjectSettingsWidget tab;
        tab.show();
        // Connected before load(), so the signal cannot be missed however quickly the page is
        // ready.
        QSignalSpy validated(tab.page(), &WebPage::checkedValidation);
        tab.load(m_account, m_sensorId, QStringLiteral("sensor"), saveAllowed);
        QTRY_VERIFY_WITH_TIMEOUT(!validated.isEmpty(), TestWaits::bound);
        QCOMPARE(tab.buttonBox()->isVisible(), !readOnly);
        // In the read-only row the box is hidden, yet Save still counts as enabled: hiding a
        // widget does not change isEnabled().
        QCOMPARE(tab.buttonBox()->button(QDialogButtonBox::Save)->isEnabled(), saveAllowed);
    }

    // Following a link of the form is no save: the tab neither reloads nor tells its host to reload, so an edit not
    // yet saved stays in the form.
    void linkClicksKeepTheEdit_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("browser");

        QTest::newRow("other object") << "/device.htm?id=2034" << false;
        QTest::newRow("help") << "http://127.0.0.1/help/sensor.htm" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/help/sensor.htm" << false;
    }

    void linkClicksKeepTheEdit()
    {
        QFETCH(QString, href);
        QFETCH(bool, browser);

        ObjectSettingsWidget tab;
        tab.show();
        QSignalSpy saved(&tab, &ObjectSettingsWidget::savedSettings);
        QSignalSpy validated(tab.page(), &WebPage::checkedValidation);
        tab.load(m_account, m_sensorId, QStringLiteral("device"), true);
        QTRY_VERIFY_WITH_TIMEOUT(!validated.isEmpty(), 30000);
        const QString frame = UrlFactory::objectDataPageUrl(m_account, m_sensorId, QString()).path();
        // The count before the click. The same 1 after it shows that the tab did not reload the
        // form.
        QCOMPARE(m_server.requests(frame).size(), 1);

        // A link of the page's top corner, clicked by the mouse: the engine leaves some schemes to the user's own
        // clicks.
        runScript(tab.page(),
            QStringLiteral("document.getElementById('name_').value = 'edited';"
                           " var a = document.createElement('a'); a.href = '%1'; a.textContent = 'link';"
                           " a.style = 'position:fixed; left:0; top:0; width:200px; height:40px; display:block;"
                           " background:#fff; z-index:9'; document.body.appendChild(a); true")
                .arg(href));
        // The web view passes mouse input to an inner widget, its focus proxy, so the click goes
        // there. The point 20, 20 lies inside the 200 by 40 pixel link placed in the corner above.
        auto *view = tab.findChild<QWebEngineView *>(QStringLiteral("SettingsWebView"));
        QVERIFY(view && view->focusProxy());
        QSignalSpy clicked(tab.page(), &WebPage::clickedBreadcrumb);
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.size(), 1, 30000);
        // Outlasts the delay after which a submission would be reported, so a click mistaken for a
        // save would show up in the checks below.
        QTest::qWait(WebPage::submitReportDelayMs + 500);

        QCOMPARE(saved.size(), 0);
        QCOMPARE(m_server.requests(frame).size(), 1);
        QCOMPARE(runScript(tab.page(), QStringLiteral("document.getElementById('name_').value")).toString(),
            QStringLiteral("edited"));
        QCOMPARE(m_recorder.urls.size(), browser ? 1 : 0);
    }

    void links_data()
    {
        // An internal value of -1 means that clickedInternalLink must not be emitted. A row with
        // -1 and both flags false expects the link to be ignored altogether.
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<int>("internal");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<bool>("webWindow");

        QTest::newRow("device") << QUrl("http://server/device.htm?id=2034") << 2034 << false << false;
        QTest::newRow("sensor with more items")
            << QUrl("http://server/sensor.htm?id=2034&tabid=1") << 2034 << false << false;
        QTest::newRow("device without id") << QUrl("http://server/device.htm?id") << -1 << false << false;
        QTest::newRow("other page") << QUrl("http://server/group.htm?id=5") << -1 << false << false;
        QTest::newRow("help") << QUrl("https://server/help/sensor.htm") << -1 << true << false;
        QTest::newRow("help by ftp") << QUrl("ftp://server/help/sensor.htm") << -1 << false << false;
        QTest::newRow("help file") << QUrl("file:///tmp/help/x.htm") << -1 << false << false;
        QTest::newRow("script") << QUrl("javascript:alert(1)") << -1 << false << false;
        QTest::newRow("knowledge base") << QUrl("https://kb.vrax.net/article/1") << -1 << false << true;
        // This host begins with the full name of the knowledge base but belongs to another domain,
        // so comparing only the start of the host would let it through.
        QTest::newRow("look-alike host") << QUrl("https://kb.vrax.net.example.org/article/1") << -1 << false << false;
        QTest::newRow("foreign host") << QUrl("https://example.org/page.htm") << -1 << false << false;
    }

    void links()
    {
        QFETCH(QUrl, link);
        QFETCH(int, internal);
        QFETCH(bool, browser);
        QFETCH(bool, webWindow);

        ObjectSettingsWidget tab;
        QSignalSpy internalLinks(&tab, &ObjectSettingsWidget::clickedInternalLink);
        // Emitted by hand, so the tab's choice is tested without a page, a request or an account.
        emit tab.page()->clickedBreadcrumb(link);
        QCOMPARE(internalLinks.size(), internal >= 0 ? 1 : 0);
        if (internal >= 0)
            QCOMPARE(internalLinks.first().first().toInt(), internal);
        QCOMPARE(m_recorder.urls, browser ? QList<QUrl> { link } : QList<QUrl> {});
        WebWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<WebWindow *>(widget))
                window = found;
        }
        QCOMPARE(window != nullptr, webWindow);
        if (window) {
            // A window left among the top-level widgets would be found by the next row too. It is
            // closed and the event loop gets 100 ms to finish with it.
            window->close();
            QTest::qWait(100);
        }
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensorId = -1;
    UrlRecorder m_recorder;
};

VRAX_APPLICATION_TEST_MAIN(tst_ObjectSettingsWidget)
#include "tst_objectsettingswidget.moc"
