/*
 * Checks the page shown in place of a failing account's views: its texts and buttons for each
 * error, and how it retries by hand and by itself. A test puts an error on the account, or lets a
 * real request fail, then hands the account to the page with setAccount and reads the labels and
 * buttons. Retries are judged from outside, by the status requests in the simulated server's log
 * and by the signals of the page and the account. Account, page, faults and log are fresh for each
 * row, so counts start at zero.
 */
#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"
#include "desktop/windows/SingleServerErrorWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/ReservedPort.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Used both to set faults and to count requests, so it must match the path GetStatusRequest asks
// for.
const QString statusPath = QStringLiteral("/api/getstatus.htm");

} // namespace

class tst_SingleServerErrorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    // The old account is destroyed while the old page still points to it, so the page must bear
    // losing its account, which forgottenAccountIsNotRetried tests on its own.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        m_account = std::make_unique<Account>();
        m_account->setName(QStringLiteral("Head office"));
        m_account->setServer(m_server.url());
        m_account->setUsername(m_server.user());
        m_account->setPasshash(m_server.passhash());
        m_page = std::make_unique<SingleServerErrorWidget>();
    }

    // Qt calls this after initTestCase but before init, so the server's address is known here
    // while the row's account does not exist yet.
    void textsAndButtonsPerErrorCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("spinner");

        const QString server = m_server.url() + QStringLiteral(": ");
        const QString unknownTitle = QStringLiteral("An unknown error occurred.");
        const QString unknownMessage = QStringLiteral("Please contact support@bremwick.com.");
        QTest::newRow("invalid password")
            << 1 << "The login with the account Head office has failed."
            << "Please check account settings." << QStringList { "Go to Account" } << false;
        QTest::newRow("invalid host name")
            << 2 << server + "Invalid hostname."
            << "Please check domain name or URL in the connection settings dialog." << QStringList { "Retry" } << false;
        // The one row with Cancel: the page is retrying by itself here, so it offers to stop that
        // instead of a Retry.
        QTest::newRow("could not connect")
            << 3 << server + "Connection refused."
            << "Please check if your Vrax Server service is running correctly." << QStringList { "Cancel" } << false;
        QTest::newRow("invalid operation")
            << 6 << server + "Invalid operation." << QString() << QStringList { "Retry" } << false;
        // The title is the bare address, without the colon and reason of the other server errors.
        // The page keeps asking by itself, so a spinner stands where the buttons would be of use.
        QTest::newRow("starting") << 8 << m_server.url()
                                  << "The Vrax server is unavailable. Vrax Desktop will keep trying to connect."
                                  << QStringList() << true;
        QTest::newRow("certificate") << 10 << server + "SSL error"
                                     << "The Vrax server uses a certificate that cannot be validated. Vrax Desktop "
                                        "does not trust this certificate."
                                     << QStringList { "Retry" } << false;
        QTest::newRow("broken server") << 11 << server + "Invalid Response."
                                       << "Vrax Desktop cannot process the data it received from the Vrax server."
                                       << QStringList() << false;
        // Codes without a text of their own share the unknown error, 0 included when the account
        // is marked as failed with it.
        for (int code : { 0, 4, 5, 7, 9, 12, 13, 14 })
            QTest::addRow("other code %d", code)
                << code << unknownTitle << unknownMessage << QStringList { "Retry" } << false;
    }

    void textsAndButtonsPerErrorCode()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        QFETCH(bool, spinner);

        m_account->setValidity(false, VraxError::ErrorCode(code));
        m_page->setAccount(m_account.get());
        QCOMPARE(label("errorTitle")->text(), title);
        QCOMPARE(label("errorMessage")->text(), message);
        QCOMPARE(shownButtons(), buttons);
        // The icon and the spinner take turns: exactly one of them is to be shown.
        QCOMPARE(!label("errorIconLabel")->isHidden(), !spinner);
        QCOMPARE(!m_page->findChild<QWidget *>(QStringLiteral("spinnerLabel"))->isHidden(), spinner);
        // The note about retrying comes with the Cancel button only.
        QCOMPARE(!label("retryTitle")->isHidden(), buttons == QStringList { "Cancel" });
    }

    // A time-out and a connection closed mid-reply are no refused connection: the page names what happened.
    void eachConnectionFailureShowsItsOwnReason_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("timed out") << VraxSim::Fault::of(VraxSim::Fault::NoAnswer) << "Timed out.";
        QTest::newRow("closed mid-reply")
            << VraxSim::Fault::streamedBody(1024, 4096) << "Connection closed by the server.";
        // A default Fault has the kind None, which the test reads as a sign to send the request to
        // the refusing port instead of the server.
        QTest::newRow("refused") << VraxSim::Fault() << "Connection refused.";
    }

    void eachConnectionFailureShowsItsOwnReason()
    {
        QFETCH(VraxSim::Fault, fault);
        QFETCH(QString, reason);
        m_server.setFault(statusPath, fault);
        if (fault.kind == VraxSim::Fault::None) {
            QVERIFY(m_refusing.port() != 0);
            // The account's address changes here, so the expected title is built from
            // account->server() and not from the simulated server.
            m_account->setServer(QStringLiteral("http://127.0.0.1:%1").arg(m_refusing.port()));
        }
        GetStatusRequest request(VraxClient::instance(), m_account.get());
        // Short enough for the unanswered request to give up before the wait below does.
        request.setTimeout(1);
        QSignalSpy failed(&request, &BaseRequest::error);
        // An expected message that never comes fails the test, so it is announced for the time-out
        // row alone.
        if (fault.kind == VraxSim::Fault::NoAnswer)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request failed due to internal timeout"));
        request.go();
        // The spy waits for the next signal, so this relies on the error arriving through the
        // event loop after go() has returned.
        QVERIFY(failed.wait(TestWaits::bound));
        // No validity is set by hand in this test: the reason on the page is what the failed
        // request left on the account.
        m_page->setAccount(m_account.get());
        QCOMPARE(label("errorTitle")->text(), m_account->server() + QStringLiteral(": ") + reason);
        QCOMPARE(label("errorMessage")->text(),
            QStringLiteral("Please check if your Vrax Server service is running correctly."));
    }

    void cancelStopsAutomaticRetriesUntilReset()
    {
        m_account->setValidity(false, VraxError::CouldNotConnect);
        m_page->setAccount(m_account.get());
        button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(shownButtons(), QStringList { "Retry" });
        QVERIFY(label("retryTitle")->isHidden());
        // Filling the page again with the same error must not bring the automatic retries back.
        // They return after resetRetryState, and Cancel with them.
        m_page->setAccount(m_account.get());
        QCOMPARE(shownButtons(), QStringList { "Retry" });
        m_page->resetRetryState();
        m_page->setAccount(m_account.get());
        QCOMPARE(shownButtons(), QStringList { "Cancel" });
    }

    void retryReachesTheServer_data()
    {
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<int>("announced");
        QTest::newRow("server back") << true << 1;
        // A retry that is refused again is not announced, since there is nothing yet for the
        // listener to load.
        QTest::newRow("still refused") << false << 0;
    }

    void retryReachesTheServer()
    {
        QFETCH(bool, serverAnswers);
        QFETCH(int, announced);

        if (!serverAnswers)
            m_server.setFault(statusPath, VraxSim::Fault::httpStatus(401));
        // Chosen because this error shows the Retry button and differs from the InvalidPassword
        // that the 401 leads to, so a changed code proves that the reply was read.
        m_account->setValidity(false, VraxError::InvalidHostname);
        m_page->setAccount(m_account.get());
        QSignalSpy retried(m_page.get(), &SingleServerErrorWidget::retryLastRequest);
        // Both spies start after the setup above, so the error set by hand is not counted.
        QSignalSpy validity(m_account.get(), &Account::validityChanged);
        button(QDialogButtonBox::Retry)->click();
        // Read straight after the click, before any event is handled, so the reply cannot have
        // replaced the text yet.
        QCOMPARE(label("errorMessage")->text(), QStringLiteral("Trying to connect..."));
        QTRY_COMPARE(m_server.requests(statusPath).size(), 1);
        QTRY_COMPARE(validity.count(), 1);
        QCOMPARE(retried.count(), announced);
        QCOMPARE(m_account->isValid(), serverAnswers);
        QCOMPARE(m_account->errorCode(), serverAnswers ? VraxError::None : VraxError::InvalidPassword);
    }

    void startingServerIsAskedAgainByItself()
    {
        m_account->setValidity(false, VraxError::Starting);
        m_page->setAccount(m_account.get());
        QSignalSpy retried(m_page.get(), &SingleServerErrorWidget::retryLastRequest);
        // The page's own delay has to pass first; the bound is added for the request and its
        // answer.
        QVERIFY(retried.wait(SingleServerErrorWidget::startingRetryMs + TestWaits::bound));
        QCOMPARE(m_server.requests(statusPath).size(), 1);
        // An automatic retry leaves the message line as it is.
        QCOMPARE(label("errorMessage")->text(),
            QStringLiteral("The Vrax server is unavailable. Vrax Desktop will keep trying to connect."));
    }

    void forgottenAccountIsNotRetried()
    {
        m_account->setValidity(false, VraxError::InvalidHostname);
        m_page->setAccount(m_account.get());
        m_account.reset();
        // The page still offers Retry for an account that is gone. The click must do nothing,
        // neither reach into the deleted account nor send a request.
        button(QDialogButtonBox::Retry)->click();
        QVERIFY(statusAnsweredAfterwards(m_server));
        // The single request is the one the helper sent; a retry from the click would make it two.
        QCOMPARE(m_server.requests(statusPath).size(), 1);
    }

private:
    QLabel *label(const char *name) const { return m_page->findChild<QLabel *>(QLatin1String(name)); }
    // Found by its role, which stays the same when the text changes: Ok is the button that reads
    // "Go to Account".
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_page->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Gives the texts in the fixed order Ok, Cancel, Retry, whatever order the platform lays them
    // out in, and without the ampersand that marks a shortcut. The page is never shown in these
    // tests, so isVisible would be false for all of them; isHidden tells what the page itself has
    // hidden.
    QStringList shownButtons() const
    {
        QStringList texts;
        for (auto which : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Retry }) {
            if (!button(which)->isHidden())
                texts.append(button(which)->text().remove(QLatin1Char('&')));
        }
        return texts;
    }

    SimulatedServer m_server;
    // Bound and never listening: connections to it are refused, and no other program is handed it meanwhile.
    ReservedPort m_refusing;
    std::unique_ptr<Account> m_account;
    // Declared last and so destroyed first, before the account it shows and the server it asks.
    std::unique_ptr<SingleServerErrorWidget> m_page;
};

VRAX_APPLICATION_TEST_MAIN(tst_SingleServerErrorWidget)
#include "tst_singleservererrorwidget.moc"
