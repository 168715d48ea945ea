/*
 * Drives a CommentsWidget in its two modes: after load() a click on Save posts the text to the
 * server and reports it once the reply is in, while after updateCommentText() the click just emits
 * the text. The slots share one simulated server, one registered account and one device id,
 * prepared once in initTestCase(), and init() undoes what a test changed in them. Results are read
 * from the editor, the commentUpdated signal and the server's request log.
 */
#include "desktop/api/SetCommentsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr int accountId = 61;

// button() returns null when the box has no Save button, and the callers use the result unchecked.
QPushButton *saveButton(const CommentsWidget &widget)
{
    return widget.buttonBox()->button(QDialogButtonBox::Save);
}

} // namespace

// The comments tab in both modes against the simulated server's request log.
class tst_CommentsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        // The comment needs an existing object to belong to, so the first device of the server's
        // data is taken.
        m_deviceId = m_server.firstNode(VraxSim::NodeKind::Device).id;
        QVERIFY(m_deviceId > 0);
    }

    // Runs before every test and every data row. A read-only account, a delay or an error status
    // left by one test would otherwise change the next, and old requests would spoil the checks of
    // the log.
    void init()
    {
        m_account->setReadOnly(false);
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void rightsOfTheAccount_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("handOver");

        QTest::newRow("writable, saving") << false << false;
        QTest::newRow("read-only, saving") << true << false;
        QTest::newRow("writable, hand-over") << false << true;
        QTest::newRow("read-only, hand-over") << true << true;
    }

    // With load() the widget learns the right from the account, with updateCommentText() from the
    // flag. Both have to lead to the same state of editor and button, and the tags in the text
    // have to stay visible as typed.
    void rightsOfTheAccount()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, handOver);

        m_account->setReadOnly(readOnly);
        QWidget host;
        auto *widget = new CommentsWidget(&host);
        if (handOver)
            widget->updateCommentText(QStringLiteral("<b>kept</b> as typed"), readOnly);
        else
            widget->load(m_account, VraxClient::instance(), m_deviceId, QStringLiteral("<b>kept</b> as typed"));
        // Needed before the isVisible() check, which is false for any child of a window not shown.
        host.show();

        QCOMPARE(widget->editor()->toPlainText(), QStringLiteral("<b>kept</b> as typed"));
        QCOMPARE(widget->editor()->isEnabled(), !readOnly);
        QCOMPARE(saveButton(*widget)->isVisible(), !readOnly);
        // Loading is no change: Save waits for the user's first edit.
        QVERIFY(!saveButton(*widget)->isEnabled());
        // Inserting by code works on a disabled editor too, so Save becomes enabled in the
        // read-only rows as well, where the button was found not visible.
        widget->editor()->insertPlainText(QStringLiteral("!"));
        QVERIFY(saveButton(*widget)->isEnabled());
    }

    void oneRequestPerClickCarryingTheTextOfTheClick()
    {
        QWidget host;
        auto *widget = new CommentsWidget(&host);
        // Three loads before a single click: if each load added another connection to the button,
        // the click would send three requests.
        for (int load = 0; load < 3; ++load)
            widget->load(m_account, VraxClient::instance(), m_deviceId, QStringLiteral("old"));
        QSignalSpy updated(widget, &CommentsWidget::commentUpdated);
        // The server answers late: the user types on meanwhile.
        m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::delay(500));
        // The characters +, &, %, = and the line break have a meaning of their own in form data,
        // so they arrive unchanged only if the text is encoded.
        const QString comment = QStringLiteral("a + b & 100% = c\nsecond line");
        widget->editor()->setPlainText(comment);
        saveButton(*widget)->click();
        // Replaces the text while the reply is still 500 ms away. Signal and request must both
        // carry the text from the moment of the click.
        widget->editor()->setPlainText(QStringLiteral("typed after the click"));

        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(updated.first().first().toString(), comment);
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/editsettings"), "POST",
            { { QStringLiteral("id"), QString::number(m_deviceId) }, { QStringLiteral("comments_"), comment } });
        // The request object lives below the host until it is done, then has to go, or each save
        // would leave one behind.
        QTRY_VERIFY(host.findChildren<SetCommentsRequest *>().isEmpty());
    }

    void failedSaveIsReportedAndKeepsTheText()
    {
        // Set up before the click, so that it is in place when the warning opens.
        MessageBoxAnswerer answerer;
        QWidget host;
        auto *widget = new CommentsWidget(&host);
        widget->load(m_account, VraxClient::instance(), m_deviceId, QStringLiteral("old"));
        QSignalSpy updated(widget, &CommentsWidget::commentUpdated);
        m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::httpStatus(500));
        widget->editor()->setPlainText(QStringLiteral("new text"));
        saveButton(*widget)->click();

        QTRY_COMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().icon, QMessageBox::Warning);
        QVERIFY(answerer.shown().first().text.startsWith(QStringLiteral("The comment could not be saved.")));
        // A failed save must not announce the new text as saved, and the editor keeps it so that
        // the user can try again.
        QVERIFY(updated.isEmpty());
        QCOMPARE(widget->editor()->toPlainText(), QStringLiteral("new text"));
        QTRY_VERIFY(host.findChildren<SetCommentsRequest *>().isEmpty());
    }

    void handOverEmitsAtOnceWithoutRequest()
    {
        QWidget host;
        auto *widget = new CommentsWidget(&host);
        widget->updateCommentText(QString(), false);
        QVERIFY(widget->editor()->toPlainText().isEmpty());
        // An empty comment leaves the editor empty and shows this hint, which is not part of its
        // text.
        QCOMPARE(widget->editor()->placeholderText(), QStringLiteral("No comments have been entered."));
        QSignalSpy updated(widget, &CommentsWidget::commentUpdated);
        widget->editor()->setPlainText(QStringLiteral("library note"));
        saveButton(*widget)->click();
        // Compared without waiting: in this mode the signal comes within click() itself.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().first().toString(), QStringLiteral("library note"));
        // Gives a request sent by mistake time to reach the server before the log is read as
        // empty.
        QTest::qWait(200);
        QVERIFY(m_server.requests(QStringLiteral("/editsettings")).isEmpty());
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    // Stays -1 until initTestCase() finds a device, which checks for an id above 0.
    int m_deviceId = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_CommentsWidget)
#include "tst_commentswidget.moc"
