/*
 * Checks FileDownloadHelper against a simulated server: what it leaves on disk, what it reports
 * through its error signal, and when it deletes itself. The tests share one server and the id of
 * one of its sensors, both set up before the first test, while each test downloads into a
 * temporary folder of its own. Tests that need just the outcome let a runner wait for the helper
 * to go; the others hold the helper themselves, to look at its progress dialog or to cancel it.
 * Faults are set on the shared server, so the test that sets one clears it at its end.
 */
#include "desktop/api/FileDownloadHelper.h"
#include "desktop/storage/TrustManager.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"

#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One expected row of the simulated export is about 20 bytes; a hundred of them follow the title line.
constexpr int exportRows = 100;

// Walks the simulation's nodes inside withState and returns the id of the first sensor, or -1 when
// there is none, which initTestCase turns into a failure.
int firstSensorId(SimulatedServer &server)
{
    return server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Sensor)
                return node.id;
        }
        return -1;
    });
}

QUrl exportUrl(SimulatedServer &server, int sensorId)
{
    // The user and the passhash go in through one arg call, which fills both places in a single
    // pass: a "%4" within the user name would not be taken for a placeholder.
    return QUrl(QStringLiteral("%1/api/historicdata.csv?id=%2&username=%3&passhash=%4")
                    .arg(server.url())
                    .arg(sensorId)
                    .arg(server.user(), server.passhash()));
}

// Runs one download to its end: the helper deletes itself when the transfer is over.
QStringList runDownload(const QUrl &url, const QString &path)
{
    // The QPointer turns null as the helper deletes itself, which is the sign that the transfer is
    // over. The spy keeps the errors it recorded after its sender is gone, so they can be read
    // afterwards.
    QPointer<FileDownloadHelper> helper = new FileDownloadHelper;
    QSignalSpy errors(helper.data(), &FileDownloadHelper::error);
    helper->download(url, path);
    if (!QTest::qWaitFor([&] { return helper.isNull(); }, TestWaits::bound))
        return { QStringLiteral("<still running>") };
    QStringList messages;
    for (const QVariantList &error : errors)
        messages << error.at(0).toString();
    return messages;
}

} // namespace

class TestFileDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Everything below needs the running server, and the sensor id can be asked of the
        // simulation just once here because the tests do not change its nodes.
        QVERIFY(m_server.start());
        m_sensorId = firstSensorId(m_server);
        QVERIFY(m_sensorId > 0);
    }

    void downloadsTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        QCOMPARE(runDownload(exportUrl(m_server, m_sensorId), path), QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The split is at '\n' alone, so the '\r' of the line end stays on the title.
        QCOMPARE(lines.first(), QByteArray("\"Date Time\",\"Value\"\r"));
        // The title, 100 rows and the empty piece that split leaves after the last newline make
        // 102.
        QCOMPARE(lines.size(), exportRows + 2);
    }

    void progressTracksTheLength()
    {
        QTemporaryDir dir;
        auto *helper = new FileDownloadHelper;
        helper->download(exportUrl(m_server, m_sensorId), dir.filePath(QStringLiteral("history.csv")));
        QPointer<QProgressDialog> dialog = helper->progressDialog();
        QVERIFY(dialog);
        // A maximum of 0 makes QProgressDialog show a busy bar, as the length is not known before
        // the server answers.
        QCOMPARE(dialog->maximum(), 0);
        QVERIFY(dialog->labelText().startsWith(QStringLiteral("Downloading historicdata.csv")));
        // A short transfer can end between two polls and take the dialog with it, so a dialog
        // already gone counts as well. Without that first check the next one would call into a
        // null pointer.
        QTRY_VERIFY(!dialog || dialog->maximum() > 0);
        QTRY_VERIFY(dialog.isNull());
    }

    void serverErrorLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        // The pattern has to be announced before the download runs. Qt Test also fails the test if
        // no such warning comes, so this checks that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download of .* failed")));
        const QStringList errors = runDownload(exportUrl(m_server, 999999), path);
        QCOMPARE(errors.size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void droppedConnectionLeavesNoFile()
    {
        m_server.setFault(QStringLiteral("/api/historicdata.csv"), VraxSim::Fault::of(VraxSim::Fault::DropConnection));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download of .* failed")));
        QCOMPARE(runDownload(exportUrl(m_server, m_sensorId), path).size(), 1);
        QVERIFY(!QFile::exists(path));
        // The server outlives this test; a fault left on the path would break the later downloads.
        m_server.clearFaults();
    }

    void missingFolderFailsWithoutRequest()
    {
        // The server's list of requests still holds those of earlier tests, which would spoil the
        // check for an empty one below.
        m_server.clearRequests();
        QTemporaryDir dir;
        auto *helper = new FileDownloadHelper;
        QSignalSpy errors(helper, &FileDownloadHelper::error);
        helper->download(exportUrl(m_server, m_sensorId), dir.filePath(QStringLiteral("missing/history.csv")));
        // There is no wait before this count: with no file to write to, the error comes from
        // within download() itself.
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/api/historicdata.csv")).isEmpty());
        // The user closes the dialog, which ends the helper.
        QPointer<FileDownloadHelper> guard(helper);
        helper->progressDialog()->close();
        QTRY_VERIFY(guard.isNull());
    }

    void unwritableFileIsNotRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.csv"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the user's data");
        existing.close();
        QVERIFY(existing.setPermissions(QFileDevice::ReadOwner));
        // File permissions do not bind an administrator such as root. There the open succeeds and
        // the case cannot be set up, so the test is skipped.
        if (QFile(path).open(QIODevice::WriteOnly))
            QSKIP("The test runs with rights that ignore file permissions.");
        QPointer<FileDownloadHelper> helper = new FileDownloadHelper;
        QSignalSpy errors(helper.data(), &FileDownloadHelper::error);
        helper->download(exportUrl(m_server, m_sensorId), path);
        QCOMPARE(errors.count(), 1);
        emit helper->progressDialog()->canceled();
        QTRY_VERIFY(helper.isNull());
        // The helper could not open this file, so it is not its own partial file, and ending the
        // helper must leave it in place.
        QVERIFY(QFile::exists(path));
    }

    void cancelRemovesThePartialFile()
    {
        // With no answer coming, the transfer is still pending when it is cancelled, whatever the
        // speed of the machine.
        m_server.setFault(QStringLiteral("/api/historicdata.csv"), VraxSim::Fault::of(VraxSim::Fault::NoAnswer));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        QPointer<FileDownloadHelper> helper = new FileDownloadHelper;
        QSignalSpy errors(helper.data(), &FileDownloadHelper::error);
        helper->download(exportUrl(m_server, m_sensorId), path);
        // The file is there as soon as download() returns, before any data, so the later check
        // that it is gone proves a removal.
        QVERIFY(QFile::exists(path));
        // What the dialog's Cancel button sends.
        emit helper->progressDialog()->canceled();
        QTRY_VERIFY(helper.isNull());
        QVERIFY(!QFile::exists(path));
        // Cancelling is the user's choice and is not reported as an error.
        QCOMPARE(errors.count(), 0);
        m_server.clearFaults();
    }

    void untrustedCertificateFails()
    {
        QTemporaryDir dir;
        const TestCertificate certificate = createTestCertificate();
        QVERIFY(certificate.isValid());
        SimulatedServer tls;
        QVERIFY(tls.startTls(certificate));
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download of .* failed")));
        QCOMPARE(runDownload(exportUrl(tls, firstSensorId(tls)), path).size(), 1);
        QVERIFY(!QFile::exists(path));
        // The connection fails in the TLS handshake, before the request with the user and passhash
        // in its URL is sent.
        QVERIFY(tls.requests(QStringLiteral("/api/historicdata.csv")).isEmpty());

        // A certificate the user trusted for this host before is honoured.
        TrustManager::instance()->add(QStringLiteral("127.0.0.1"), certificate.certificate);
        QCOMPARE(runDownload(exportUrl(tls, firstSensorId(tls)), path), QStringList());
        QVERIFY(QFileInfo(path).size() > 0);
        // The trust manager is a single instance shared by the whole process, so the entry is
        // taken out again.
        TrustManager::instance()->remove(QStringLiteral("127.0.0.1"));
    }

private:
    SimulatedServer m_server;
    int m_sensorId = -1;
};

// The test class is declared in a source file, so the moc output is included after it; without
// that include its Q_OBJECT parts would be undefined.
VRAX_TEST_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
