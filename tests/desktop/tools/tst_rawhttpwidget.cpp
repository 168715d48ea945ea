/*
 * Drives the raw HTTP tool through whole requests over loopback and checks its output lines, its
 * running state and what the server received. Most tests give the shared server a fault for one
 * path and then call run(), which fills in the path field, starts the request and waits for the
 * stop signal. Faults and recorded requests are cleared before each test, so a test sees just its
 * own traffic. The tests for certificates and for markup in headers set up a local peer instead.
 */
#include "desktop/tools/RawHTTPWidget.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// The raw HTTP tool against the simulated server on loopback, and against a loopback peer of the test's own that
// answers with markup in its headers.
class TestRawHTTPWidget : public QObject
{
    Q_OBJECT

    SimulatedServer m_server;

    // host:port of the server, as typed into the tools view.
    QString hostOf(const SimulatedServer &server) const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }

    // Runs one request to its end and returns the output lines. A tool that does not start, or
    // does not stop within timeoutMs, yields a single placeholder line, so the caller's
    // comparisons fail instead of the test hanging.
    static QStringList run(RawHTTPWidget &tool, const QString &host, const QString &path, int timeoutMs = 10000)
    {
        tool.findChild<QLineEdit *>(QStringLiteral("subWebsiteLabel"))->setText(path);
        QSignalSpy stopped(&tool, &RawHTTPWidget::emitStopped);
        tool.rawHTTPCommand(host);
        // QSignalSpy::wait() reports only a signal that arrives while it waits. Asking isRunning()
        // first keeps a tool that is already idle from costing the whole time-out.
        if (!tool.isRunning() || !stopped.wait(timeoutMs))
            return { QStringLiteral("<no end>") };
        return tool.outputLines();
    }

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    // The server lives as long as the test object, so without this reset a fault would leak into
    // the next test and the request count of exactly one could not hold.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void getsThePathAndShowsHeadersThenBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("without slash") << "status";
        QTest::newRow("with slash") << "/status";
    }

    // Both spellings of the path must reach the server as /status, once and as a GET: "status"
    // gains the slash, "/status" does not get a second one.
    void getsThePathAndShowsHeadersThenBody()
    {
        QFETCH(QString, path);
        m_server.setFault(QStringLiteral("/status"), VraxSim::Fault::cannedBody("running"));
        RawHTTPWidget tool;
        const QStringList lines = run(tool, QStringLiteral("http://") + hostOf(m_server), path);
        QCOMPARE(tool.findChild<QComboBox *>()->currentText(), QStringLiteral("HTTP"));
        const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/status"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines.first().startsWith(QLatin1String("<b>")));
        // The body is the last output line and carries a leading line break, which sets it apart
        // from the header lines.
        QCOMPARE(lines.last(), QStringLiteral("\nrunning"));
    }

    // Neither control has a label of its own: the combo box is named, and the text before the path names the field.
    void controlsAreNamedForAScreenReader()
    {
        RawHTTPWidget tool;
        const auto name = [](QWidget *widget) {
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
            return read ? read->text(QAccessible::Name) : QString();
        };
        QCOMPARE(name(tool.findChild<QComboBox *>()), QStringLiteral("Protocol"));
        QCOMPARE(name(tool.findChild<QLineEdit *>()), QStringLiteral("GET /"));
    }

    // A 404 is an answer like any other: headers and body are shown, and the text used for failed
    // connections must not appear.
    void anErrorStatusStillShowsTheAnswer()
    {
        m_server.setFault(QStringLiteral("/missing"), VraxSim::Fault::httpStatus(404));
        RawHTTPWidget tool;
        const QStringList lines = run(tool, QStringLiteral("http://") + hostOf(m_server), QStringLiteral("missing"));
        QVERIFY(lines.size() >= 2);
        QVERIFY(!lines.join(QLatin1Char(' ')).contains(QLatin1String("Unable to resolve host")));
        // One character would be just the leading line break, so more than one means that there is
        // body text.
        QVERIFY(lines.last().size() > 1);
    }

    void aLargeBodyIsReadOnlyAsFarAsShown_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("5 MB") << qint64(5 * 1024 * 1024);
        // A body without end ends the request all the same: the tool never reads past what it shows.
        QTest::newRow("endless") << qint64(-1);
    }

    // Both rows must give the same result, because the tool stops at its own limit and not at the
    // end of the body. With -1 the server would go on sending, so run() returns only if the tool
    // ends the request itself.
    void aLargeBodyIsReadOnlyAsFarAsShown()
    {
        QFETCH(qint64, bytes);
        m_server.setFault(QStringLiteral("/big"), VraxSim::Fault::streamedBody(bytes, bytes));
        RawHTTPWidget tool;
        const QStringList lines = run(tool, QStringLiteral("http://") + hostOf(m_server), QStringLiteral("big"));
        // The leading line break counts towards the limit: the whole last line, break included, is
        // exactly MaximumBodyCharacters long.
        QCOMPARE(lines.last().size(), RawHTTPWidget::MaximumBodyCharacters);
        QVERIFY(lines.last().startsWith(QLatin1Char('\n')));
        QVERIFY(!tool.isRunning());
        // The connection is closed, so the server stops making the body.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.simulation().faults().openStreams(), 0, TestWaits::bound);
    }

    // The server accepts the request but gives no answer, so the tool's own time-out of 500 ms has
    // to end it. The outcome is one error line that quotes the address with its scheme and port.
    void aSilentServerEndsAfterTheTimeOut()
    {
        m_server.setFault(QStringLiteral("/silent"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        RawHTTPWidget tool;
        tool.setTimeout(500);
        QElapsedTimer timer;
        timer.start();
        const QStringList lines = run(tool, QStringLiteral("http://") + hostOf(m_server), QStringLiteral("silent"));
        // The lower bound shows that the tool really waited; 50 ms are left for a timer that fires
        // a little early. The upper bound is the 10 seconds that run() allows.
        QVERIFY(timer.elapsed() >= 450);
        QCOMPARE(lines.size(), 1);
        QVERIFY(
            lines.first().startsWith(QStringLiteral("Unable to resolve host \"http://%1\": ").arg(hostOf(m_server))));
    }

    // Does not use run(), since the stop has to come while the request is still open.
    void aStopCancelsTheRequest()
    {
        m_server.setFault(QStringLiteral("/silent"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        RawHTTPWidget tool;
        QSignalSpy stopped(&tool, &RawHTTPWidget::emitStopped);
        tool.findChild<QLineEdit *>(QStringLiteral("subWebsiteLabel"))->setText(QStringLiteral("silent"));
        tool.rawHTTPCommand(QStringLiteral("http://") + hostOf(m_server));
        // Lets the event loop run so that the request is under way before it is stopped.
        QTest::qWait(200);
        tool.stopLookUp();
        // Checked without returning to the event loop: stopLookUp() must leave the running state
        // at once, while the stop signals may still arrive later.
        QVERIFY(!tool.isRunning());
        // The spy has been counting since before the start, and two emissions are expected by the
        // time the cancelled request is over.
        QTRY_COMPARE(stopped.size(), 2);
        QCOMPARE(tool.outputLines(), QStringList { QStringLiteral("HTTP Raw request was cancelled.") });
    }

    // The server uses a certificate made for the test. The tool must report the failure as its
    // only line and must not go on with the request.
    void anUntrustedCertificateIsNeverIgnored()
    {
        SimulatedServer tls;
        QVERIFY(tls.startTls(createTestCertificate()));
        RawHTTPWidget tool;
        const QStringList lines = run(tool, QStringLiteral("https://") + hostOf(tls), QString());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QLatin1String("Unable to resolve host \"https://")));
        // An empty list shows that the connection was given up before any HTTP request was sent
        // over it.
        QVERIFY(tls.requests().isEmpty());
    }

    // Header lines are rich text with the name in bold, so the value has to be escaped; the body
    // is shown in a plain text label and keeps its characters as they are.
    void hostileHeadersStayText()
    {
        QTcpServer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost));
        connect(&peer, &QTcpServer::newConnection, &peer, [&peer] {
            QTcpSocket *socket = peer.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // The answer is fixed and the request is not parsed. Content-Length has to match
                // the body: 3 characters for the opening tag, 2 for the text and 4 for the closing
                // tag make 9.
                socket->write("HTTP/1.1 200 OK\r\nX-Note: <img src=x onerror=alert(1)><b>bold</b>\r\n"
                              "Content-Length: 9\r\nConnection: close\r\n\r\n<i>hi</i>");
                socket->disconnectFromHost();
            });
        });
        RawHTTPWidget tool;
        const QStringList lines = run(tool, QStringLiteral("http://127.0.0.1:%1").arg(peer.serverPort()), QString());
        QVERIFY(
            lines.contains(QStringLiteral("<b>X-Note</b>: &lt;img src=x onerror=alert(1)&gt;&lt;b&gt;bold&lt;/b&gt;")));
        // The output lines do not tell how a label renders its text, so the body's label is looked
        // up by its exact text and its format is checked.
        const QList<QLabel *> labels = tool.findChildren<QLabel *>();
        const auto body = std::find_if(labels.cbegin(), labels.cend(),
            [](const QLabel *label) { return label->text() == QLatin1String("\n<i>hi</i>"); });
        QVERIFY(body != labels.cend());
        QCOMPARE((*body)->textFormat(), Qt::PlainText);
    }
};

VRAX_TEST_MAIN(TestRawHTTPWidget)

#include "tst_rawhttpwidget.moc"
