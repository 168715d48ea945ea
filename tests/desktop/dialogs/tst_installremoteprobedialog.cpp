// The remote probe installation against the simulated server: the confirmation, the polling of the log with a
// clock of the test's own, the approval, and every way the waiting ends.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/InstallRemoteProbeDialog.h"
#include "desktop/storage/Account.h"
#include "shared/SpinnerWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using VraxSim::Fault;

namespace {
// The id under which init() registers the simulated server's account and cleanup() removes it.
constexpr int accountId = 31;
// Both paths serve twice: to set the server's answer for a request and to look up the requests
// that arrived.
const QString installPath = QStringLiteral("/api/remoteinstallprobe.htm");
const QString logPath = QStringLiteral("/api/table.json");
// The capital S is needed: one row of the matching test differs from this name only in that letter
// and must not match.
const QString host = QStringLiteral("Srv-01.example");

// Wraps log entries in the object the dialog reads, under the key "messages", as the bytes of a
// server answer.
QByteArray messages(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("messages"), entries } }).toJson(QJsonDocument::Compact);
}

QJsonObject entry(const QString &name, int objId, int status)
{
    return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("objid"), objId },
        { QStringLiteral("status_raw"), status } };
}
} // namespace

// The tests that wait for a probe follow one pattern: set the answers for the installation and the
// log, start a dialog with installing(), then check how the waiting ends. The server runs for the
// whole test class, while the account, the faults and the recorded requests are renewed for each
// test.
class tst_InstallRemoteProbeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void confirmationOffersInstallOnlyWhereItCan_data();
    void confirmationOffersInstallOnlyWhereItCan();
    void newProbeIsTheNewestMatchingEntry_data();
    void newProbeIsTheNewestMatchingEntry();
    void pollsRepeatForOneMinuteThenGiveUp();
    void foundProbeIsApprovedOnTheServer();
    void installMessageIsPlainTextAndEndsTheWaiting();
    void failedInstallationEndsTheWaiting();
    void screens_data();
    void screens();

private:
    InstallRemoteProbeDialog *installing(QDateTime *clock);
    Account *account() const { return CentralInformationManager::instance()->account(accountId); }
    SimulatedServer m_server;
    // Both ids stay -1 until initTestCase() has found a fitting node in the simulated data.
    int m_device = -1;
    int m_probe = -1;
};

void tst_InstallRemoteProbeDialog::initTestCase()
{
    ThemedGallery::useDesktopStyle();
    QVERIFY(m_server.start());
    // Takes the first device with an id above 40, because the dialog treats 40 as a probe device
    // and offers no installation there. Without such a node the result is -1 and the check below
    // fails.
    m_device = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Device && node.id > 40)
                return node.id;
        }
        return -1;
    });
    // The probe must have an id above 40 as well, since findNewProbe() does not accept 40.
    m_probe = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Probe && node.id > 40)
                return node.id;
        }
        return -1;
    });
    QVERIFY(m_device > 0 && m_probe > 0);
}

void tst_InstallRemoteProbeDialog::init()
{
    // The requests are cleared along with the faults, so a test that counts polls starts from
    // zero.
    m_server.clearFaults();
    m_server.clearRequests();
    registerSimulatedAccount(accountId, m_server);
}

void tst_InstallRemoteProbeDialog::cleanup()
{
    // A pending deletion, such as that of a closed dialog, is carried out right after the account
    // is removed, so nothing is left for the next test.
    CentralInformationManager::instance()->removeAccount(accountId);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_InstallRemoteProbeDialog::confirmationOffersInstallOnlyWhereItCan_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("deviceHost");
    QTest::addColumn<bool>("installable");
    // Only the first row has both a host and an id other than 40; each of the other two lacks one
    // of these and ends in the same refusal.
    QTest::newRow("device with host") << 2001 << host << true;
    QTest::newRow("no host") << 2001 << QString() << false;
    QTest::newRow("probe device") << 40 << host << false;
}

void tst_InstallRemoteProbeDialog::confirmationOffersInstallOnlyWhereItCan()
{
    QFETCH(int, deviceId);
    QFETCH(QString, deviceHost);
    QFETCH(bool, installable);
    InstallRemoteProbeDialog dialog;
    // The device name carries markup on purpose: the title must show it unchanged, while the
    // details must contain it escaped, as "&lt;b&gt;".
    dialog.showConfirmation(accountId, deviceId, QStringLiteral("<b>Server</b>"), deviceHost);
    // Shown before the check, because isVisible() is false for any child of a hidden dialog.
    dialog.show();
    auto *install = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save);
    QCOMPARE(install->isVisible(), installable);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
        QStringLiteral("Install Remote Probe on \"<b>Server</b>\""));
    const QString details = dialog.findChild<QLabel *>(QStringLiteral("detailsLabel"))->text();
    if (installable)
        QVERIFY(details.contains(QStringLiteral("&lt;b&gt;Server")) && details.contains(QStringLiteral("#009cd6")));
    else
        QCOMPARE(details, QStringLiteral("You cannot install a remote probe on a probe device."));
}

void tst_InstallRemoteProbeDialog::newProbeIsTheNewestMatchingEntry_data()
{
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<int>("found");
    // The matching entry is the base for the next three rows, each of which changes a single
    // thing: the id from 41 to 40, the status from 611 to 610, or the case of the host.
    QTest::newRow("match") << QJsonArray { entry(QStringLiteral("Probe on Srv-01.example"), 41, 611) } << 41;
    QTest::newRow("id 40") << QJsonArray { entry(QStringLiteral("Probe on Srv-01.example"), 40, 611) } << -1;
    QTest::newRow("status 610") << QJsonArray { entry(QStringLiteral("Probe on Srv-01.example"), 41, 610) } << -1;
    QTest::newRow("other case") << QJsonArray { entry(QStringLiteral("Probe on srv-01.example"), 41, 611) } << -1;
    // The first entry has a high enough id and status but does not name the host, so it is passed
    // over. Of the two that do, 77 stands before 66 in the list and is the one expected.
    QTest::newRow("newest wins") << QJsonArray { entry(QStringLiteral("x"), 50, 700),
        entry(QStringLiteral("Srv-01.example new"), 77, 612), entry(QStringLiteral("Srv-01.example old"), 66, 612) }
                                 << 77;
    QTest::newRow("no messages") << QJsonArray() << -1;
}

void tst_InstallRemoteProbeDialog::newProbeIsTheNewestMatchingEntry()
{
    QFETCH(QJsonArray, entries);
    QFETCH(int, found);
    QCOMPARE(
        InstallRemoteProbeDialog::findNewProbe(QJsonObject { { QStringLiteral("messages"), entries } }, host), found);
}

// Opens a dialog for m_device and clicks its install button, so the server's answers must be set
// before the call. The clock is read through the pointer on every use: a test moves the time by
// changing its variable, which has to outlive the polling. The dialog has no parent, and callers
// hold it in a QPointer because it may delete itself when it closes.
InstallRemoteProbeDialog *tst_InstallRemoteProbeDialog::installing(QDateTime *clock)
{
    auto *dialog = new InstallRemoteProbeDialog;
    dialog->setClock([clock] { return *clock; });
    dialog->setPollInterval(40);
    dialog->showConfirmation(accountId, m_device, QStringLiteral("Server"), host);
    dialog->show();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    return dialog;
}

void tst_InstallRemoteProbeDialog::pollsRepeatForOneMinuteThenGiveUp()
{
    // The installation request stays unanswered, so only the log and the clock can end the
    // waiting.
    m_server.setFault(installPath, Fault::of(Fault::NoAnswer));
    // The log always holds one entry that does not name the host, so each poll succeeds without
    // finding a probe.
    m_server.setFault(logPath, Fault::replacedBody(messages({ entry(QStringLiteral("unrelated"), 99, 700) })));
    QDateTime clock(QDate(2026, 12, 14), QTime(17, 5, 9));
    QPointer<InstallRemoteProbeDialog> dialog = installing(&clock);
    QVERIFY(!dialog->findChild<QDialogButtonBox *>()->isVisible());
    // While the dialog waits, the install button is not just hidden with its box but no longer
    // part of it.
    QVERIFY(!dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save));
    QTRY_VERIFY(m_server.requests(logPath).size() >= 3);
    const VraxSim::HttpRequest first = m_server.requests(logPath).first();
    // The start of the search is the clock's time with padded numbers: 17, 5 and 9 become
    // 17-05-09.
    QCOMPARE(first.item(QStringLiteral("filter_dstart")), QStringLiteral("2026-12-14-17-05-09"));
    QCOMPARE(first.item(QStringLiteral("filter_type_raw")), QStringLiteral("probenode"));
    QCOMPARE(first.item(QStringLiteral("sortby")), QStringLiteral("-datetime"));
    QVERIFY(!first.hasItem(QStringLiteral("id")));
    // 61 seconds is just past the limit of one minute. Only the test's clock jumps, so the test
    // does not take that long.
    clock = clock.addSecs(61);
    QTRY_VERIFY(dialog->findChild<QDialogButtonBox *>()->isVisible());
    const int sent = int(m_server.requests(logPath).size());
    // installing() set a poll interval of 40, so this pause leaves room for several more polls; an
    // unchanged count shows that polling has stopped.
    QTest::qWait(200);
    QCOMPARE(int(m_server.requests(logPath).size()), sent);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("detailsLabel"))->text().contains(QStringLiteral("60 seconds")));
    // The button keeps its Cancel role and only its text changes, which is why it is still looked
    // up as Cancel.
    QCOMPARE(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("OK"));
    QVERIFY(!dialog->findChild<SpinnerWidget *>()->isVisible());
    dialog->close();
}

void tst_InstallRemoteProbeDialog::foundProbeIsApprovedOnTheServer()
{
    m_server.setFault(installPath, Fault::of(Fault::NoAnswer));
    // The entry carries the id of a probe that exists in the simulation, so the approval is sent
    // for a real node.
    m_server.setFault(
        logPath, Fault::replacedBody(messages({ entry(QStringLiteral("Probe Srv-01.example"), m_probe, 612) })));
    QDateTime clock = QDateTime::currentDateTime();
    QPointer<InstallRemoteProbeDialog> dialog = installing(&clock);
    // The spy is connected before the approval and can still be read after the dialog has been
    // deleted.
    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    auto *stack = dialog->findChild<QStackedWidget *>();
    QTRY_COMPARE(stack->currentWidget()->objectName(), QStringLiteral("approveProbePage"));
    QCOMPARE(dialog->newProbeId(), m_probe);
    dialog->findChild<QPushButton *>(QStringLiteral("allow2Button"))->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(accepted.size(), 1);
    // value(0) gives a default request if none arrived, so the comparisons below fail instead of
    // reading past the list.
    const VraxSim::HttpRequest answer = m_server.requests(QStringLiteral("/api/probestate.htm")).value(0);
    QCOMPARE(answer.item(QStringLiteral("id")), QString::number(m_probe));
    QCOMPARE(answer.item(QStringLiteral("action")), QStringLiteral("allow"));
}

void tst_InstallRemoteProbeDialog::installMessageIsPlainTextAndEndsTheWaiting()
{
    // The installation is answered with a message while the log stays empty, so the message alone
    // must end the waiting.
    m_server.setFault(installPath, Fault::cannedBody("<b>Installation failed</b>: no credentials"));
    m_server.setFault(logPath, Fault::replacedBody(messages({})));
    QDateTime clock = QDateTime::currentDateTime();
    QPointer<InstallRemoteProbeDialog> dialog = installing(&clock);
    auto *details = dialog->findChild<QLabel *>(QStringLiteral("detailsLabel"));
    // The tags are expected literally in the label's text, and the plain text format keeps them
    // from being read as markup.
    QTRY_VERIFY(details->text().startsWith(QStringLiteral("<b>Installation failed</b>: no credentials\n\n\nNote")));
    QCOMPARE(details->textFormat(), Qt::PlainText);
    auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    // Counted after the message has appeared; the number must not grow during the pause.
    const int sent = int(m_server.requests(logPath).size());
    QTest::qWait(200);
    QCOMPARE(int(m_server.requests(logPath).size()), sent);
    // The closing button does more than hide the dialog: the QPointer must turn null, so the
    // dialog is deleted.
    ok->click();
    QTRY_VERIFY(dialog.isNull());
}

void tst_InstallRemoteProbeDialog::failedInstallationEndsTheWaiting()
{
    m_server.setFault(installPath, Fault::httpStatus(500));
    // The log gives no answer either, so the failed installation is the only thing that can end
    // the waiting.
    m_server.setFault(logPath, Fault::of(Fault::NoAnswer));
    QDateTime clock = QDateTime::currentDateTime();
    QPointer<InstallRemoteProbeDialog> dialog = installing(&clock);
    auto *details = dialog->findChild<QLabel *>(QStringLiteral("detailsLabel"));
    QTRY_VERIFY(details->text().startsWith(QStringLiteral("The remote probe could not be installed.")));
    QVERIFY(dialog->findChild<QDialogButtonBox *>()->isVisible());
    dialog->close();
}

void tst_InstallRemoteProbeDialog::screens_data()
{
    ThemedGallery::addThemeRows();
}

void tst_InstallRemoteProbeDialog::screens()
{
    QFETCH(bool, dark);
    ThemedGallery::Run theme(dark);
    m_server.setFault(installPath, Fault::of(Fault::NoAnswer));
    // The id only has to pass the filter here, as the approval page is shown but not answered.
    m_server.setFault(
        logPath, Fault::replacedBody(messages({ entry(QStringLiteral("Probe Srv-01.example"), 4242, 612) })));
    // This dialog stays at its first page for the picture; a second one is started below to reach
    // the approval.
    InstallRemoteProbeDialog confirm;
    confirm.showConfirmation(accountId, m_device, QStringLiteral("Server"), host);
    confirm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&confirm));
    QVERIFY(ThemedGallery::saveBesideBinary(confirm.grab().toImage(), QStringLiteral("remoteprobe-confirm"), dark));
    QDateTime clock = QDateTime::currentDateTime();
    QPointer<InstallRemoteProbeDialog> dialog = installing(&clock);
    QTRY_COMPARE(dialog->findChild<QStackedWidget *>()->currentIndex(), 2);
    QTest::qWait(50);
    QVERIFY(ThemedGallery::saveBesideBinary(dialog->grab().toImage(), QStringLiteral("remoteprobe-approve"), dark));
    ThemedGallery::lingerIfAsked();
    // Closed before the warnings are compared, so the check covers both dialogs over their whole
    // time on the screen.
    dialog->close();
    QCOMPARE(theme.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(tst_InstallRemoteProbeDialog)
#include "tst_installremoteprobedialog.moc"
