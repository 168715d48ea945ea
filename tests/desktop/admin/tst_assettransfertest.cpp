// The transfer test window against the simulated server, in a private network namespace with an address of its own
// (as the end-to-end transfer test). Each theme run saves "asset-transfer-success", "asset-transfer-failed" and
// "asset-transfer-copy" pictures beside the test binary; VRAX_GALLERY_SECONDS keeps the window open for a screenshot.
#include "desktop/admin/AssetTransferTest.h"
#include "desktop/api/FileTransferLog.h"
#include "support/PrivateNetwork.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

// The server and the account are set up once and shared by the test functions, which run once per
// theme where they have theme rows. A test that changes either one has to put it back.
class TestAssetTransferTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectionTest_data() { ThemedGallery::addThemeRows(); }
    void connectionTest();
    void templateCopy_data() { ThemedGallery::addThemeRows(); }
    void templateCopy();
    void logViewIsPlainMaskedAndBounded();
    void localServerButton();

private:
    // Finds a widget by its object name. A renamed widget gives null, which the callers use
    // without a check.
    template<typename T> static T *part(QWidget &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    static void save(QWidget &dialog, const QString &name, bool dark);

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

void TestAssetTransferTest::initTestCase()
{
    // Both ends of the virtual pair are brought up because a link has a carrier only then. The
    // address given to v0 is the one localServerButton connects to.
    for (const QString &command :
        { QStringLiteral("ip link add v0 type veth peer name v1"), QStringLiteral("ip addr add 10.77.0.1/24 dev v0"),
            QStringLiteral("ip link set v0 up"), QStringLiteral("ip link set v1 up") }) {
        QVERIFY2(QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0, qPrintable(command));
    }
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    m_account = registerSimulatedAccount(3, m_server);
    m_account->setName(QStringLiteral("Simulated Server"));
    m_account->setIsAdmin(true);
    m_account->setValidity(true, VraxError::None);
}

// The short wait lets pending layout and painting finish before the window is grabbed. A failed
// check in here returns only from this helper; the calling test goes on.
void TestAssetTransferTest::save(QWidget &dialog, const QString &name, bool dark)
{
    QTest::qWait(50);
    ThemedGallery::lingerIfAsked();
    QVERIFY(ThemedGallery::saveBesideBinary(dialog.grab().toImage(), name, dark));
}

void TestAssetTransferTest::connectionTest()
{
    QFETCH(bool, dark);
    ThemedGallery::Run run(dark);
    // Set before the window is built, because its information label is checked for this version
    // before any click.
    m_account->setVersion(QStringLiteral("24.2.96.1000"));
    FileTransfer::AssetTransferTest dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *result = part<QLabel>(dialog, "lblTestResult");
    auto *button = part<QPushButton>(dialog, "btnTestConnection");
    QVERIFY(
        part<QLabel>(dialog, "lblServerInformation")->text().contains(QStringLiteral("Vrax Version: 24.2.96.1000")));
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(result->text(), QStringLiteral("SUCCESS."), TestWaits::bound);
    QCOMPARE(result->styleSheet(), QStringLiteral("QLabel { color : green; font-weight: bold; }"));
    QCOMPARE(button->text(), QStringLiteral("Connection Test"));
    QTRY_COMPARE(part<QLabel>(dialog, "lblHttpServerStatus")->text(), QStringLiteral("Server not running."));
    save(dialog, QStringLiteral("asset-transfer-success"), dark);

    // One below the required 23.4.91, so the check is tried right at its limit. The same window is
    // used again, which also shows that a failure replaces the earlier success text and colour.
    m_account->setVersion(QStringLiteral("23.4.90"));
    button->click();
    QTRY_VERIFY(result->text().startsWith(QStringLiteral("! FAILED !")));
    QCOMPARE(result->text(),
        QStringLiteral("! FAILED !\nThe Vrax version of the system is too low. Make sure that you update the system to "
                       "the latest Vrax version.\nVrax version 23.4.91 or later is required!"));
    QCOMPARE(result->styleSheet(), QStringLiteral("QLabel { color : red; font-weight: bold; }"));
    save(dialog, QStringLiteral("asset-transfer-failed"), dark);
    // The account is shared, so the accepted version is restored for the next theme run and the
    // later tests.
    m_account->setVersion(QStringLiteral("24.2.96.1000"));
    run.stopCollecting();
    QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
}

void TestAssetTransferTest::templateCopy()
{
    QFETCH(bool, dark);
    ThemedGallery::Run run(dark);
    // The requests of the previous theme run would otherwise spoil the count of exactly one below.
    m_server.clearRequests();
    // The call-back's upload is held back a little, so the picture shows the copy under way.
    m_server.setFault(QStringLiteral("/api/getasset.htm"), VraxSim::Fault::delay(1500));
    FileTransfer::AssetTransferTest dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    part<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    auto *left = part<QTableWidget>(dialog, "tableLeft");
    // The list fills some time after the tab is shown. Waiting for more than two rows means that
    // the two selected ones are not the whole list.
    QTRY_VERIFY_WITH_TIMEOUT(left->rowCount() > 2, TestWaits::bound);
    auto *toRight = part<QToolButton>(dialog, "btnTemplateToRight");
    QVERIFY(!toRight->isEnabled());
    left->selectRow(0);
    // This call has to add to the selection of row 0, as the request is expected to name both
    // rows.
    left->selectRow(1);
    QVERIFY(toRight->isEnabled());
    const QStringList names { left->item(0, 0)->text(), left->item(1, 0)->text() };
    toRight->click();
    // Either sign proves that the copy has begun, so the picture is not taken before it; the delay
    // set above leaves time for it.
    QTRY_VERIFY(!m_server.requests(QStringLiteral("/api/getasset.htm")).isEmpty()
        || part<QLabel>(dialog, "lblHttpServerStatus")->text().startsWith(QStringLiteral("Server running")));
    save(dialog, QStringLiteral("asset-transfer-copy"), dark);
    auto *log = part<QPlainTextEdit>(dialog, "log");
    QTRY_VERIFY_WITH_TIMEOUT(
        log->toPlainText().contains(QStringLiteral("Elements successfully transfered.")), TestWaits::bound);
    // Both elements have to travel in a single request, with their names as a JSON array in table
    // order.
    const auto gets = m_server.requests(QStringLiteral("/api/getasset.htm"));
    QCOMPARE(gets.size(), 1);
    QCOMPARE(gets.first().item(QStringLiteral("filenames")),
        QStringLiteral("[\"%1\",\"%2\"]").arg(names.at(0), names.at(1)));
    // Upload and retrieval carry their own tokens, and each token leads to its own transfer record
    // on the simulated server.
    const QString token = gets.first().item(QStringLiteral("token"));
    const QString fetchToken
        = m_server.requests(QStringLiteral("/api/retrieveasset.htm")).first().item(QStringLiteral("token"));
    // The pair copies both records out of the server's data, so the comparisons below work on a
    // snapshot.
    const auto transfers = m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        return std::make_pair(data.assetTransfers().value(token), data.assetTransfers().value(fetchToken));
    });
    // The target fetched exactly the archive the source uploaded.
    QVERIFY(!transfers.first.uploaded.isEmpty());
    QCOMPARE(transfers.second.fetched, transfers.first.uploaded);
    // The log view must not reveal the token that was used for the transfer.
    QVERIFY(!log->toPlainText().contains(token));
    // Removes the delay for later tests. A failed check above returns before this line, but the
    // next theme run sets the same delay anyway.
    m_server.clearFaults();
}

void TestAssetTransferTest::logViewIsPlainMaskedAndBounded()
{
    FileTransfer::AssetTransferTest dialog;
    auto *log = part<QPlainTextEdit>(dialog, "log");
    FileTransfer::Log::write(QStringLiteral("<b>bold</b> from /login?token=0a1b2c3d"), FileTransfer::Log::Info);
    // Writes 100 lines more than the view may hold. Counting starts at 0, so the last line carries
    // maxLogLines + 99, and the oldest lines, including the bold one, must have dropped out.
    for (int i = 0; i < FileTransfer::AssetTransferTest::maxLogLines + 100; ++i)
        FileTransfer::Log::write(QStringLiteral("line %1").arg(i), FileTransfer::Log::Debug);
    QTRY_VERIFY(
        log->toPlainText().endsWith(QStringLiteral("line %1").arg(FileTransfer::AssetTransferTest::maxLogLines + 99)));
    QCOMPARE(log->document()->blockCount(), FileTransfer::AssetTransferTest::maxLogLines);
    // The first window has already dropped the bold line, so the masking is checked in a new one.
    // The tags must appear literally: a view that took them as HTML would return only "bold" in
    // its plain text.
    FileTransfer::AssetTransferTest fresh;
    FileTransfer::Log::write(QStringLiteral("<b>bold</b> from /login?token=0a1b2c3d"), FileTransfer::Log::Info);
    auto *freshLog = part<QPlainTextEdit>(fresh, "log");
    QTRY_VERIFY(freshLog->toPlainText().contains(QStringLiteral("<b>bold</b> from /login?token=***")));
    QVERIFY(!freshLog->toPlainText().contains(QStringLiteral("0a1b2c3d")));
}

void TestAssetTransferTest::localServerButton()
{
    FileTransfer::AssetTransferTest dialog;
    auto *spin = part<QSpinBox>(dialog, "spinHttpServerPort");
    // The limits are the usable TCP ports; port 0 would let the system choose one.
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 65535);
    QCOMPARE(spin->value(), 44387);
    spin->setValue(44390);
    auto *button = part<QPushButton>(dialog, "btnStartStopHttpServer");
    auto *status = part<QLabel>(dialog, "lblHttpServerStatus");
    button->click();
    // Compared without waiting, so starting and stopping must be complete when click returns.
    QCOMPARE(status->text(), QStringLiteral("Server running on Port 44390."));
    QCOMPARE(button->text(), QStringLiteral("Stop Server"));
    QTcpSocket probe;
    // Connecting through the interface address instead of loopback shows that other hosts could
    // reach the server too.
    probe.connectToHost(QStringLiteral("10.77.0.1"), 44390);
    QVERIFY(probe.waitForConnected(2000));
    button->click();
    QCOMPARE(status->text(), QStringLiteral("Server not running."));
    QCOMPARE(button->text(), QStringLiteral("Start Server"));
    // A port in use leaves it stopped.
    QTcpServer holder;
    // The port is taken before the click, so the start must fail, and the status has to say so
    // instead of claiming a running server. The holder frees the port when the test returns.
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, 44391));
    spin->setValue(44391);
    button->click();
    QCOMPARE(status->text(), QStringLiteral("Server not running."));
}

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestAssetTransferTest)

#include "tst_assettransfertest.moc"
