// The configuration viewer fetching a server's configuration file through the file transfer, against the simulated
// server, in a private network namespace with an address of its own (as the end-to-end transfer test).
#include "desktop/admin/AbstractConfigStorage.h"
#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/TreeModel.h"
#include "desktop/admin/TreeView.h"
#include "desktop/admin/TreeWindow.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/MessageBoxAnswerer.h"
#include "support/PrivateNetwork.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"

#include <QDir>
#include <QSplitter>
#include <QtTest>

// Both tests talk to the one server started in initTestCase. Its faults outlast a test, so each
// test sets up the state it needs.
class TestConfigViewerFetch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fetchedFileOpensInAPane();
    void refusedFetchShowsTheReasons();

private:
    static void submitServerChoice(VraxConfigViewer::TreeWindow &window);
    static QStringList transferFiles();

    SimulatedServer m_server;
};

void TestConfigViewerFetch::initTestCase()
{
    // The pair has to exist before it can get an address or be brought up. A veth end has a
    // carrier only while its peer is up too, so v1 is raised although it gets no address.
    for (const QString &command :
        { QStringLiteral("ip link add v0 type veth peer name v1"), QStringLiteral("ip addr add 10.77.0.1/24 dev v0"),
            QStringLiteral("ip link set v0 up"), QStringLiteral("ip link set v1 up") }) {
        QVERIFY2(QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"), command }) == 0, qPrintable(command));
    }
    QVERIFY(m_server.start());
    Account *account = registerSimulatedAccount(5, m_server);
    // The name comes back in the title of the pane: "Sim Server : Vrax Configuration.dat".
    account->setName(QStringLiteral("Sim Server"));
    account->setIsAdmin(true);
    account->setVersion(QStringLiteral("24.2.96.1000"));
    account->setValidity(true, VraxError::None);
}

// The dialog may not exist yet when this is called, so the condition tests the pointer before the
// visibility and is tried again until both hold. Submitting without touching anything accepts the
// choice the dialog offers by itself.
void TestConfigViewerFetch::submitServerChoice(VraxConfigViewer::TreeWindow &window)
{
    QTRY_VERIFY(window.selectionDialog() && window.selectionDialog()->isVisible());
    window.selectionDialog()->findChild<CustomToolButton *>(QStringLiteral("btnSubmit"))->click();
}

// Lists files only, without subfolders, so an empty list means that no fetched copy is left.
QStringList TestConfigViewerFetch::transferFiles()
{
    return QDir(FileTransfer::temporaryFolder()).entryList(QDir::Files);
}

void TestConfigViewerFetch::fetchedFileOpensInAPane()
{
    // A fault left over from another test would turn this fetch down.
    m_server.clearFaults();
    // Without files to open, the window asks for one through its selection dialog.
    VraxConfigViewer::TreeWindow window({});
    window.show();
    submitServerChoice(window);
    QTRY_COMPARE_WITH_TIMEOUT(window.splitter()->count(), 1, TestWaits::bound);
    QWidget *pane = window.splitter()->widget(0);
    QCOMPARE(pane->findChild<CustomLineEdit *>(QStringLiteral("lineFileName"))->text(),
        QStringLiteral("Sim Server : Vrax Configuration.dat"));
    // The pane can be there before its storage. Reading the rows without this wait could find a
    // model that is still empty.
    QTRY_VERIFY(pane->findChild<VraxConfigViewer::AbstractConfigStorage *>());
    // The server's file holds its tree: the pane shows it, and nothing is said against it.
    const auto *tree = qobject_cast<VraxConfigViewer::TreeView *>(pane);
    QVERIFY(tree);
    QCOMPARE(tree->model()->rowCount(), 1);
    QVERIFY(tree->model()->index(0, 0).data().toString().startsWith(QLatin1String("root")));
    // The fetched copy is removed once it has been read.
    QTRY_COMPARE(transferFiles(), QStringList());
    const auto gets = m_server.requests(QStringLiteral("/api/getasset.htm"));
    // Exactly one request: a fetch that was repeated unnoticed would show here as 2.
    QCOMPARE(gets.size(), 1);
    QCOMPARE(gets.first().item(QStringLiteral("filename")), QStringLiteral("Vrax Configuration.dat"));
}

void TestConfigViewerFetch::refusedFetchShowsTheReasons()
{
    // The request arrives and is answered with an error status, so this covers a refusal by the
    // server and not a broken connection.
    VraxSim::Fault refusal = VraxSim::Fault::httpStatus(400);
    refusal.body = "Configuration file transfer disabled by registry";
    m_server.setFault(QStringLiteral("/api/getasset.htm"), refusal);
    // Created before the window, so that it is in place when the error box opens.
    MessageBoxAnswerer answerer;
    VraxConfigViewer::TreeWindow window({});
    window.show();
    submitServerChoice(window);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.shown().size(), 1, TestWaits::bound);
    QCOMPARE(answerer.shown().first().text, QStringLiteral("Error"));
    QCOMPARE(answerer.shown().first().informativeText,
        QStringLiteral("The connection to the system cannot be established.\n"));
    // Nothing opened: the selection dialog comes back.
    QTRY_VERIFY(window.selectionDialog() && window.selectionDialog()->isVisible());
    // No empty pane may stay behind for a file that never came.
    QCOMPARE(window.splitter()->count(), 0);
    m_server.clearFaults();
}

VRAX_PRIVATE_NETWORK_APPLICATION_TEST_MAIN(TestConfigViewerFetch)

#include "support/TestWaits.h"
#include "tst_configviewerfetch.moc"
