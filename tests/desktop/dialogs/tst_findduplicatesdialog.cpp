// The duplicates dialog: the server's answer shown without fetching anything it names, links turned into
// navigation only when they name an object, and a failed request that ends the waiting.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/FindDuplicatesDialog.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "shared/SpinnerWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"
#include "support/UrlRecorder.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {
// Used to register, look up and remove the account, and compared with the account id that a
// navigation carries.
constexpr int accountId = 12;
const QString duplicatesPath = QStringLiteral("/api/findduplicates.htm");
} // namespace

class tst_FindDuplicatesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answerIsShownWithColouredLinks();
    void answerLoadsNothingAndOpensNothing();
    void onlyIdLinksNavigate_data();
    void onlyIdLinksNavigate();
    void failedRequestEndsTheSpinner();
    void screens_data();
    void screens();

private:
    // Looked up on each call, because init() registers the account anew for every test and a kept
    // pointer would go stale.
    Account *account() const { return CentralInformationManager::instance()->account(accountId); }
    int m_object = -1;
    SimulatedServer m_server;
};

void tst_FindDuplicatesDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    // The id is taken from the simulator's own data, so the unfaulted requests ask about an object
    // the server knows.
    m_object = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.nodes().value(3).id; });
}

void tst_FindDuplicatesDialog::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
    registerSimulatedAccount(accountId, m_server);
}

void tst_FindDuplicatesDialog::cleanup()
{
    CentralInformationManager::instance()->removeAccount(accountId);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FindDuplicatesDialog::answerIsShownWithColouredLinks()
{
    QPointer<FindDuplicatesDialog> dialog = new FindDuplicatesDialog(account(), m_object);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Find Duplicates Result"));
    auto *browser = dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // Runs before the event loop has handled a reply, so the browser must still be hidden; the
    // next line waits for it to appear.
    QVERIFY(!browser->isVisible());
    QTRY_VERIFY(browser->isVisible());
    QVERIFY(!dialog->findChild<SpinnerWidget *>()->isVisible());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Possible duplicates of")));
    QVERIFY(!browser->toPlainText().contains(QStringLiteral("Open in the web interface")));
    // The link colour is looked for in the HTML, as the plain text carries no formatting.
    QVERIFY(browser->toHtml().contains(QStringLiteral("#3498db")));
    dialog->close();
}

void tst_FindDuplicatesDialog::answerLoadsNothingAndOpensNothing()
{
    UrlRecorder urls;
    // With these schemes registered, a URL handed to the desktop is recorded in urls and can be
    // checked at the end.
    for (const QString &scheme : { QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https") })
        urls.handle(scheme);
    // The reply names a local picture, a picture on the simulated server, a script and a link to a
    // local file. %1 is the server's own address, so that fetching the second picture would show
    // up among its recorded requests.
    const QByteArray hostile
        = QStringLiteral("<p>Twins:<img src=\"file:///etc/hostname\"><img src=\"%1/chart.png?id=1\">"
                         "<script>document.write('x')</script><a href=\"file:///etc/hosts\">local</a></p>")
              .arg(m_server.url())
              .toUtf8();
    m_server.setFault(duplicatesPath, VraxSim::Fault::cannedBody(hostile));
    QPointer<FindDuplicatesDialog> dialog = new FindDuplicatesDialog(account(), m_object);
    QSignalSpy navigated(dialog.data(), &FindDuplicatesDialog::navigateTo);
    dialog->show();
    auto *browser = dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QTRY_VERIFY(browser->isVisible());
    // Something that must not happen cannot be waited for, so a short pause gives a stray load
    // time to show itself.
    QTest::qWait(200);
    QVERIFY(m_server.requests(QStringLiteral("/chart.png")).isEmpty());
    // An invalid variant means that the document holds no data for the local picture.
    QVERIFY(!browser->document()
                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                 .isValid());
    // QTextBrowser follows links by itself while openLinks is on; with it off, a click only emits
    // anchorClicked.
    QVERIFY(!browser->openLinks());
    // Emitting the signal stands in for a click and needs no mouse position. The dialog closes and
    // frees itself even though the link leads nowhere.
    emit browser->anchorClicked(QUrl(QStringLiteral("file:///etc/hosts")));
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(navigated.size(), 0);
    QCOMPARE(urls.urls, QList<QUrl>());
}

void tst_FindDuplicatesDialog::onlyIdLinksNavigate_data()
{
    QTest::addColumn<QString>("link");
    // An expected id of 0 stands for no navigation. The link must have id as its first query item
    // with nothing after the digits, and the number must be above 1: id=2345 navigates, while
    // id=1, id=2345x and tabid=2&id=2345 do not.
    QTest::addColumn<int>("objectId");
    QTest::newRow("device") << QStringLiteral("/device.htm?id=2345") << 2345;
    QTest::newRow("one") << QStringLiteral("/device.htm?id=1") << 0;
    QTest::newRow("zero") << QStringLiteral("/device.htm?id=0") << 0;
    QTest::newRow("id not first") << QStringLiteral("/device.htm?tabid=2&id=2345") << 0;
    QTest::newRow("trailing text") << QStringLiteral("/device.htm?id=2345x") << 0;
    QTest::newRow("no query") << QStringLiteral("https://example.org/") << 0;
}

void tst_FindDuplicatesDialog::onlyIdLinksNavigate()
{
    QFETCH(QString, link);
    QFETCH(int, objectId);
    QPointer<FindDuplicatesDialog> dialog = new FindDuplicatesDialog(account(), m_object);
    QSignalSpy navigated(dialog.data(), &FindDuplicatesDialog::navigateTo);
    dialog->show();
    auto *browser = dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QTRY_VERIFY(browser->isVisible());
    emit browser->anchorClicked(QUrl(link));
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(navigated.size(), objectId > 1 ? 1 : 0);
    if (objectId > 1) {
        // The signal's first argument is the destination, the second a pointer to the base
        // parameter class. The Devices destination is what justifies the cast below.
        QCOMPARE(navigated.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
        auto *parameters
            = static_cast<DevicesNavigationParameters *>(navigated.first().at(1).value<BaseNavigationParameters *>());
        QCOMPARE(parameters->objId(), objectId);
        // The target object also serves as its own fallback.
        QCOMPARE(parameters->fallbackObjId(), objectId);
        QCOMPARE(parameters->accountSqlId(), accountId);
        // The signal hands over a raw pointer and nothing else receives it here, so the test frees
        // it.
        delete parameters;
    }
}

void tst_FindDuplicatesDialog::failedRequestEndsTheSpinner()
{
    m_server.setFault(duplicatesPath, VraxSim::Fault::httpStatus(500));
    QPointer<FindDuplicatesDialog> dialog = new FindDuplicatesDialog(account(), m_object);
    dialog->show();
    auto *error = dialog->findChild<QLabel *>(QStringLiteral("errorLabel"));
    QTRY_VERIFY(error->isVisible());
    QVERIFY(error->text().startsWith(QStringLiteral("The duplicates could not be loaded.")));
    // Spinner and browser must both be hidden, leaving the error label as the only one of the
    // three on view.
    QVERIFY(!dialog->findChild<SpinnerWidget *>()->isVisible());
    QVERIFY(!dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->isVisible());
    dialog->close();
}

void tst_FindDuplicatesDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_FindDuplicatesDialog::screens()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    QPointer<FindDuplicatesDialog> dialog = new FindDuplicatesDialog(account(), m_object);
    dialog->show();
    // No fault is set here, so the picture shows the simulator's regular answer, taken only once
    // it has replaced the spinner.
    QTRY_VERIFY(dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->isVisible());
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("duplicates"), dark));
    ThemedGallery::lingerIfAsked();
    dialog->close();
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_FindDuplicatesDialog)
#include "tst_findduplicatesdialog.moc"
