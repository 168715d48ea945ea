/*
 * Exercises the ping, traceroute and DNS tools, the ICMP echo they rest on and the tools page that
 * starts them, against loopback and a DNS server run by the test. Results arrive as signals, so a
 * spy is connected before the command that causes them. Tests of stopped runs follow one pattern:
 * start, stop, start again, then wait on to see that nothing from the first run turns up in the
 * second. Whether echoes are answered is a setting of the whole namespace, which is put back after
 * each test.
 */
#include "desktop/platform/IcmpEcho.h"
#include "desktop/tools/DnsWidget.h"
#include "desktop/tools/PingWidget.h"
#include "desktop/tools/TracerouteWidget.h"
#include "desktop/tools/WindowsPing.h"
#include "desktop/viewkit/ToolNavigationParameters.h"
#include "desktop/views/ToolsView.h"
#include "support/MessageBoxAnswerer.h"
#include "support/PrivateNetwork.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest>
#include <linux/capability.h>
#include <netdb.h>
#include <sys/syscall.h>

// The tools send ICMP echoes and DNS queries; the test runs in a private network namespace where only loopback
// exists, so nothing leaves the machine. Silent destinations are made by letting the namespace ignore echoes.
class TestNetworkTools : public QObject
{
    Q_OBJECT

    LoopbackDns m_dns;

    // A label that does not exist yields a text naming it, so the comparison fails with a readable
    // message instead of a null pointer ending the test program.
    static QString text(const QWidget &widget, const char *name)
    {
        const auto *label = widget.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }

    // Changes the kernel setting for the whole namespace, and it lasts until set back. The result
    // says whether the write worked, so callers verify it.
    static bool ignoreEchoes(bool ignore)
    {
        return PrivateNetwork::setSysctl(QStringLiteral("net/ipv4/icmp_echo_ignore_all"), ignore ? "1" : "0");
    }

    // One button serves all tabs. Its text shows the state the tests look at: the current tab's
    // own word when idle, "Stop" while a tool or the name lookup before it is under way.
    static QPushButton *button(const ToolsView &view)
    {
        return view.findChild<QPushButton *>(QStringLiteral("executeCmdButton"));
    }

private slots:
    void initTestCase()
    {
        // tools.test has an address, a TXT and an MX record. Names under slow.test are forwarded
        // to a loopback port that does not answer, so looking one up ends in a temporary failure
        // instead of "no such name".
        QVERIFY(m_dns.start({ "--host-record=tools.test,127.0.0.1", "--txt-record=tools.test,hello",
            "--mx-host=tools.test,mail.tools.test,10", "--server=/slow.test/127.0.0.2#5353" }));
    }

    // Runs after failed tests as well. A failing check leaves its test early, and echoes would
    // otherwise stay ignored for the next one.
    void cleanup() { QVERIFY(ignoreEchoes(false)); }

    void echoAnswersOnLoopback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("IPv4") << "127.0.0.1";
        QTest::newRow("IPv6") << "::1";
    }

    void echoAnswersOnLoopback()
    {
        QFETCH(QString, address);
        IcmpEcho echo;
        QSignalSpy finished(&echo, &IcmpEcho::finished);
        QVERIFY2(echo.send(QHostAddress(address), 64), qPrintable(QString::number(echo.errorCode())));
        QVERIFY(finished.wait(TestWaits::bound));
        QCOMPARE(finished.first().at(0).toInt(), int(IcmpEcho::Success));
        QCOMPARE(finished.first().at(1).toString(), address);
        QVERIFY(finished.first().at(2).toInt() >= 0);
    }

    void silentDestinationTimesOutOnce()
    {
        QVERIFY(ignoreEchoes(true));
        IcmpEcho echo;
        QSignalSpy finished(&echo, &IcmpEcho::finished);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(echo.send(QHostAddress::LocalHost, 64));
        QVERIFY(finished.wait(TestWaits::bound));
        // Up to 50 ms less than the time-out is accepted, so a timer that fires slightly early
        // does not fail the test.
        QVERIFY(timer.elapsed() >= IcmpEcho::TimeoutMs - 50);
        QCOMPARE(finished.first().at(0).toInt(), int(IcmpEcho::TimedOut));
        QVERIFY(finished.first().at(1).toString().isEmpty());
        // Keeps the event loop running a little longer, since a second finished signal for the
        // same echo would only show up after the first.
        QTest::qWait(300);
        QCOMPARE(finished.size(), 1);
    }

    void pingCountsEveryEcho()
    {
        PingWidget ping;
        ping.resize(500, 400);
        QSignalSpy stopped(&ping, &PingWidget::emitStopped);
        ping.pingCommand(QStringLiteral("127.0.0.1"));
        // The run is under way as soon as the command returns; the echoes themselves need the
        // event loop.
        QVERIFY(ping.isRunning());
        QVERIFY(stopped.wait(TestWaits::bound));
        QVERIFY(!ping.isRunning());
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(text(ping, "sentNumberLabel"), QStringLiteral("4"));
        QCOMPARE(text(ping, "receivedNumberLabel"), QStringLiteral("4"));
        QCOMPARE(text(ping, "lostNumberLabel"), QStringLiteral("0"));
        QCOMPARE(text(ping, "lossNumberLabel"), QStringLiteral("0%"));
        QVERIFY(text(ping, "averageNumberLabel").endsWith(QLatin1String(" ms")));
        // The check for " ms" alone would also accept "- ms", the text without an average.
        QVERIFY(text(ping, "averageNumberLabel") != QLatin1String("- ms"));
    }

    // The echo under way when a run is stopped never counts in the next run.
    void aStoppedRunsEchoNeverReachesTheNextRun()
    {
        QVERIFY(ignoreEchoes(true));
        PingWidget ping;
        QSignalSpy stopped(&ping, &PingWidget::emitStopped);
        ping.pingCommand(QStringLiteral("127.0.0.1"));
        // Leaves the first echo sent but unanswered, so the stop comes while it is still pending.
        QTest::qWait(200);
        ping.stopLookUp();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(ignoreEchoes(false));
        // Index 1 selects two echoes, a count different from the default of 4, so the labels must
        // belong to the second run.
        ping.findChild<QComboBox *>(QStringLiteral("packagesCountComboBox"))->setCurrentIndex(1);
        ping.pingCommand(QStringLiteral("127.0.0.1"));
        QVERIFY(stopped.wait(TestWaits::bound));
        // Leaves time for the stopped run's echo to come to its end. If it were counted, the
        // labels would no longer read 2 and 2 or a further stop would be signalled.
        QTest::qWait(2500);
        QCOMPARE(text(ping, "sentNumberLabel"), QStringLiteral("2"));
        QCOMPARE(text(ping, "receivedNumberLabel"), QStringLiteral("2"));
        QCOMPARE(stopped.size(), 2);
    }

    void anUnresolvedNameReportsTheResolversCode_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("code");
        // A name that does not exist and an empty one give the same code, while a name server that
        // stays silent gives EAI_AGAIN. The code must reach the signal unchanged.
        QTest::newRow("empty") << "" << int(EAI_NONAME);
        QTest::newRow("unknown name") << "nowhere.test" << int(EAI_NONAME);
        QTest::newRow("silent name server") << "late.slow.test" << int(EAI_AGAIN);
    }

    void anUnresolvedNameReportsTheResolversCode()
    {
        QFETCH(QString, host);
        QFETCH(int, code);
        WindowsPing ping(nullptr, host, 64);
        QSignalSpy failed(&ping, &WindowsPing::pingOutputError);
        QSignalSpy answered(&ping, &WindowsPing::pingOutput);
        ping.ping();
        // The lookup's result is waited for, and the failure must come exactly once, without an
        // address and without an ordinary ping result.
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), code);
        QVERIFY(failed.first().at(1).toString().isEmpty());
        QCOMPARE(answered.size(), 0);
    }

    void traceOfLoopbackEndsAtTheFirstHop()
    {
        TracerouteWidget trace;
        QSignalSpy stopped(&trace, &TracerouteWidget::emitStopped);
        trace.tracerouteCommand(QStringLiteral("127.0.0.1"));
        QVERIFY(stopped.wait(TestWaits::bound));
        QVERIFY(!trace.isRunning());
        // The destination itself answers the first probe, so the trace ends with a single row for
        // hop 1.
        QCOMPARE(trace.model()->rowCount(), 1);
        const QModelIndex hop = trace.model()->index(0, 0);
        QCOMPARE(hop.data(TracerouteWidget::IpAddressRole).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(hop.data(TracerouteWidget::HopNumberRole).toString(), QStringLiteral("1"));
    }

    void aStoppedTraceAddsNoHopToTheNext()
    {
        QVERIFY(ignoreEchoes(true));
        TracerouteWidget trace;
        QSignalSpy stopped(&trace, &TracerouteWidget::emitStopped);
        trace.tracerouteCommand(QStringLiteral("127.0.0.1"));
        QTest::qWait(200);
        // A command given while a trace is running stops that trace and starts no new one: one
        // stop is signalled and nothing runs. Only the third command starts the next trace.
        trace.tracerouteCommand(QStringLiteral("127.0.0.1"));
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!trace.isRunning());
        QVERIFY(ignoreEchoes(false));
        trace.tracerouteCommand(QStringLiteral("127.0.0.1"));
        QVERIFY(stopped.wait(TestWaits::bound));
        QTest::qWait(2500);
        // A late hop from the stopped trace would show up as a second row.
        QCOMPARE(trace.model()->rowCount(), 1);
        QCOMPARE(stopped.size(), 2);
    }

    void dnsListsTheRecordsOfTheName()
    {
        DnsWidget dns;
        QSignalSpy stopped(&dns, &DnsWidget::emitStopped);
        dns.dnsCommand(QStringLiteral("tools.test"));
        QVERIFY(dns.isRunning());
        QVERIFY(stopped.wait(TestWaits::bound));
        QStandardItemModel *rows = dns.model();
        // Only a lower bound is checked, along with the first and last rows. A row can also say
        // that a type has no records, so the first row's NoRecordsRole is checked besides its
        // type.
        QVERIFY(rows->rowCount() >= 3);
        QCOMPARE(rows->index(0, 0).data(DnsWidget::RecordTypeRole).toString(), QStringLiteral("A"));
        QVERIFY(!rows->index(0, 0).data(DnsWidget::NoRecordsRole).toBool());
        QCOMPARE(rows->index(0, 0).data(DnsWidget::ValueRole).toString(), QStringLiteral("IP: 127.0.0.1"));
        const QModelIndex last = rows->index(rows->rowCount() - 1, 0);
        QCOMPARE(last.data(DnsWidget::RecordTypeRole).toString(), QStringLiteral("TXT"));
    }

    void aStoppedLookupLeavesTheNextOneAlone()
    {
        DnsWidget dns;
        QSignalSpy stopped(&dns, &DnsWidget::emitStopped);
        dns.dnsCommand(QStringLiteral("tools.test"));
        // The stop is signalled before the call returns and leaves no rows. Answers to the stopped
        // lookup may still arrive later, which the wait further down allows for.
        dns.stopLookUp(false);
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(dns.model()->rowCount(), 0);
        dns.dnsCommand(QStringLiteral("tools.test"));
        QVERIFY(stopped.wait(TestWaits::bound));
        const int rows = dns.model()->rowCount();
        QVERIFY(rows >= 3);
        QTest::qWait(1500);
        // Compared with the count taken when the second lookup ended; late answers from the first
        // one would raise it.
        QCOMPARE(dns.model()->rowCount(), rows);
        QCOMPARE(stopped.size(), 2);
    }

    void buttonTextFitsTheTabFromTheStart_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("idle");
        QTest::newRow("ping") << 0 << "Ping";
        QTest::newRow("traceroute") << 1 << "Traceroute";
        QTest::newRow("dns") << 2 << "Lookup";
        QTest::newRow("raw http") << 3 << "Go";
    }

    void buttonTextFitsTheTabFromTheStart()
    {
        QFETCH(int, tab);
        QFETCH(QString, idle);
        ToolNavigationParameters parameters;
        // An empty host selects the tab without starting a tool, so the button shows the idle
        // text. Tab 1, for example, must give "Traceroute" on construction, without a tab change
        // to trigger it.
        parameters.setValues(tab, QString(), 1);
        ToolsView view(&parameters, 1);
        QCOMPARE(view.findChild<QTabWidget *>()->currentIndex(), tab);
        QCOMPARE(button(view)->text(), idle);
        QCOMPARE(view.title(false), QStringLiteral("Tools"));
    }

    void parametersWithAHostStartTheTool()
    {
        ToolNavigationParameters parameters;
        // With a host in the parameters the constructor itself starts the tool, so the button
        // already reads "Stop" before any event is processed.
        parameters.setValues(ToolsView::TracerouteTab, QStringLiteral("127.0.0.1"), 1);
        ToolsView view(&parameters, 1);
        QCOMPARE(button(view)->text(), QStringLiteral("Stop"));
        auto *trace = view.findChild<TracerouteWidget *>();
        QTRY_COMPARE_WITH_TIMEOUT(trace->model()->rowCount(), 1, TestWaits::bound);
        QTRY_COMPARE(button(view)->text(), QStringLiteral("Traceroute"));
    }

    void anUnresolvableHostShowsTheErrorAndStartsNothing()
    {
        ToolsView view(nullptr, 1);
        view.findChild<QLineEdit *>(QStringLiteral("hostOrIPEdit"))->setText(QStringLiteral("nowhere.test"));
        button(view)->click();
        // The name is looked up first and the button offers "Stop" during that time too, although
        // no ping is running yet.
        QCOMPARE(button(view)->text(), QStringLiteral("Stop"));
        auto *error = view.findChild<QLabel *>(QStringLiteral("invalidHostnameLabel"));
        // The view is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the label has been switched on.
        QTRY_VERIFY_WITH_TIMEOUT(!error->isHidden(), TestWaits::bound);
        QVERIFY(!error->text().isEmpty());
        QCOMPARE(button(view)->text(), QStringLiteral("Ping"));
        QVERIFY(!view.findChild<PingWidget *>()->isRunning());
    }

    void aStoppedLookupNeverStartsATool()
    {
        ToolsView view(nullptr, 1);
        view.findChild<QTabWidget *>()->setCurrentIndex(ToolsView::DnsTab);
        auto *host = view.findChild<QLineEdit *>(QStringLiteral("hostOrIPEdit"));
        host->setText(QStringLiteral("late.slow.test"));
        button(view)->click();
        QCOMPARE(button(view)->text(), QStringLiteral("Stop"));
        // The second click comes while the name is still being looked up, so it cancels the lookup
        // and the idle text returns at once.
        button(view)->click();
        QCOMPARE(button(view)->text(), QStringLiteral("Lookup"));
        auto *dns = view.findChild<DnsWidget *>();
        QSignalSpy stopped(dns, &DnsWidget::emitStopped);
        // The resolver gives up on the silent server within its time-out; its answer must start nothing.
        QTest::qWait(3000);
        QVERIFY(!dns->isRunning());
        QCOMPARE(dns->model()->rowCount(), 0);
        QVERIFY(view.findChild<QLabel *>(QStringLiteral("invalidHostnameLabel"))->isHidden());
        QCOMPARE(button(view)->text(), QStringLiteral("Lookup"));
    }

    void dnsTabGetsTheTypedName()
    {
        ToolsView view(nullptr, 1);
        view.findChild<QTabWidget *>()->setCurrentIndex(ToolsView::DnsTab);
        // The typed text carries a scheme that is not part of the name. The address record found
        // below shows that tools.test itself was looked up.
        view.findChild<QLineEdit *>(QStringLiteral("hostOrIPEdit"))->setText(QStringLiteral("http://tools.test"));
        auto *dns = view.findChild<DnsWidget *>();
        QSignalSpy stopped(dns, &DnsWidget::emitStopped);
        button(view)->click();
        QVERIFY(stopped.wait(TestWaits::bound));
        QCOMPARE(dns->model()->index(0, 0).data(DnsWidget::RecordTypeRole).toString(), QStringLiteral("A"));
        QVERIFY(!dns->model()->index(0, 0).data(DnsWidget::NoRecordsRole).toBool());
        QCOMPARE(button(view)->text(), QStringLiteral("Lookup"));
    }

    // Last, as it takes the right to raw sockets from the whole test process; the namespace allows no datagram
    // ICMP sockets either, so no echo can be sent at all.
    void withoutAnIcmpSocketTheRunEndsWithOneMessage()
    {
        // Process id 0 means the caller. Version 3 of the interface holds the capabilities in two
        // 32-bit blocks, so the array needs two elements even though only the first is changed.
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct data[2] {};
        QCOMPARE(syscall(SYS_capget, &header, data), 0L);
        // CAP_NET_RAW is number 13, so the mask is 0x2000 in the first block. It is cleared in
        // both sets because the kernel refuses an effective capability that is not permitted, and
        // a permitted one could be raised again.
        data[0].effective &= ~(1u << CAP_NET_RAW);
        data[0].permitted &= ~(1u << CAP_NET_RAW);
        QCOMPARE(syscall(SYS_capset, &header, data), 0L);

        MessageBoxAnswerer answerer;
        PingWidget ping;
        QSignalSpy stopped(&ping, &PingWidget::emitStopped);
        ping.pingCommand(QStringLiteral("127.0.0.1"));
        // Sending fails immediately, so the run is over before pingCommand() returns and no wait
        // is needed. It ends after the first of its echoes, with 1 sent, 1 lost and a loss of
        // 100%, so the user gets one message instead of one per echo.
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!ping.isRunning());
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().title, QStringLiteral("Error"));
        QCOMPARE(text(ping, "sentNumberLabel"), QStringLiteral("1"));
        QCOMPARE(text(ping, "lostNumberLabel"), QStringLiteral("1"));
        QCOMPARE(text(ping, "lossNumberLabel"), QStringLiteral("100%"));

        TracerouteWidget trace;
        QSignalSpy traceStopped(&trace, &TracerouteWidget::emitStopped);
        trace.tracerouteCommand(QStringLiteral("127.0.0.1"));
        QCOMPARE(traceStopped.size(), 1);
        QVERIFY(!trace.isRunning());
        // The failed hop still leaves its row. The answerer has seen one message from the ping and
        // one from the trace, hence two.
        QCOMPARE(trace.model()->rowCount(), 1);
        QCOMPARE(answerer.shown().size(), 2);
    }
};

VRAX_PRIVATE_NETWORK_TEST_MAIN(TestNetworkTools)

#include "tst_networktools.moc"
