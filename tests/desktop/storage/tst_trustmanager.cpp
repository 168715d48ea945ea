/*
 * Runs TrustManager against real files in temporary folders. Some tests have a manager write the
 * store and compare its raw bytes; others write a store by hand with QDataStream and let load()
 * judge it, so the file format is held from both sides. A restart is played by a second manager
 * over the same folder, which knows nothing until load() is called. Each test has its own folder,
 * so the tests share only two certificates and need no order among themselves.
 */
#include "desktop/storage/TrustManager.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestTrustManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyStoreIsEightBytes();
    void storeFileLayout();
    void storeSurvivesARestart();
    void foreignStoreIsIgnored_data();
    void foreignStoreIsIgnored();
    void laterEntryOfAHostWins();
    void unreadableEntriesAreSkipped();
    void certificateIsPinnedToItsHost();
    void addReplacesAndAnnounces();
    void removeAlwaysRewritesAndAnnounces();

private:
    // A file that can't be opened gives an empty array. That never equals an expected store,
    // because even a store without entries has an eight-byte header.
    static QByteArray readAll(const QString &path);
    static void writeStore(
        const QString &path, quint32 magic, qint32 version, const QList<QPair<QString, QByteArray>> &entries);

    // Different subjects let a test tell which certificate a host holds. Both are null until
    // initTestCase() has run.
    QSslCertificate m_first;
    QSslCertificate m_second;
};

void TestTrustManager::initTestCase()
{
    m_first = createTestCertificate(QStringLiteral("/CN=first.test/O=Vrax Test")).certificate;
    m_second = createTestCertificate(QStringLiteral("/CN=second.test/O=Vrax Test")).certificate;
    QVERIFY(!m_first.isNull());
    QVERIFY(!m_second.isNull());
}

QByteArray TestTrustManager::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a store without the code under test, so load() can be given content that save() would not
// produce. The header parameters have fixed 32-bit types because QDataStream writes as many bytes
// as the type has. The function returns void since QVERIFY leaves it with a bare return.
void TestTrustManager::writeStore(
    const QString &path, quint32 magic, qint32 version, const QList<QPair<QString, QByteArray>> &entries)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    // Big-endian is the stream's default: 0xAA221181 and 100 become AA 22 11 81 00 00 00 64.
    stream << magic << version;
    for (const auto &entry : entries)
        stream << entry.first << entry.second;
}

void TestTrustManager::emptyStoreIsEightBytes()
{
    QTemporaryDir folder;
    // The test does not create the data folder, so it must have come into being by the time save()
    // writes.
    TrustManager manager(folder.filePath(QStringLiteral("data")));
    manager.save();
    QCOMPARE(readAll(manager.storePath()), QByteArray::fromHex("AA22118100000064"));
}

void TestTrustManager::storeFileLayout()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    manager.add(QStringLiteral("vrax.example"), m_first);

    // Header, then the host as big-endian UTF-16 with its byte length, then the PEM with its byte length.
    const QByteArray host = QByteArray::fromHex("0076007200610078002e006500780061006d0070006c0065");
    const QByteArray pem = m_first.toPem();
    QByteArray expected = QByteArray::fromHex("AA22118100000064");
    // Twelve characters of two bytes each make 24 bytes, which is 0x18.
    expected += QByteArray::fromHex("00000018") + host;
    QByteArray pemLength(4, '\0');
    // The PEM size depends on the generated certificate, so its length field is computed here, in
    // the byte order the stream uses.
    qToBigEndian<quint32>(pem.size(), pemLength.data());
    expected += pemLength + pem;
    QCOMPARE(readAll(manager.storePath()), expected);
}

void TestTrustManager::storeSurvivesARestart()
{
    QTemporaryDir folder;
    {
        // No save() is called in this scope: add() alone has to bring both entries to the file
        // before the manager is destroyed.
        TrustManager manager(folder.path());
        manager.add(QStringLiteral("one.example"), m_first);
        manager.add(QStringLiteral("two.example"), m_second);
    }
    TrustManager restarted(folder.path());
    restarted.load();
    QCOMPARE(restarted.certificates().size(), 2);
    QVERIFY(restarted.matches(QStringLiteral("one.example"), m_first));
    QVERIFY(restarted.matches(QStringLiteral("two.example"), m_second));
}

void TestTrustManager::foreignStoreIsIgnored_data()
{
    QTest::addColumn<quint32>("magic");
    QTest::addColumn<qint32>("version");
    QTest::addColumn<QString>("message");
    // Each row spoils one header field and leaves the other valid, so the message shows which of
    // the two checks stopped the load.
    QTest::newRow("other magic") << 0xAA221182u << 100 << "Magic does not match.";
    QTest::newRow("other version") << 0xAA221181u << 101 << "Version does not match.";
}

void TestTrustManager::foreignStoreIsIgnored()
{
    QFETCH(quint32, magic);
    QFETCH(qint32, version);
    QFETCH(QString, message);
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    // The entry itself is valid, so an empty result can only come from the header.
    writeStore(manager.storePath(), magic, version, { { QStringLiteral("one.example"), m_first.toPem() } });

    // Has to be registered before load(). QtTest also fails the test when the announced message
    // never comes.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    manager.load();
    QVERIFY(manager.certificates().isEmpty());
}

void TestTrustManager::laterEntryOfAHostWins()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    // One host twice, with different certificates: the second replaces the first instead of adding
    // to the count.
    writeStore(manager.storePath(), 0xAA221181u, 100,
        { { QStringLiteral("one.example"), m_first.toPem() }, { QStringLiteral("one.example"), m_second.toPem() } });
    manager.load();
    QCOMPARE(manager.certificates().size(), 1);
    QVERIFY(manager.matches(QStringLiteral("one.example"), m_second));
}

void TestTrustManager::unreadableEntriesAreSkipped()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    // The broken entry comes first, so the reader has to step over its bytes and still find the
    // valid one behind it.
    writeStore(manager.storePath(), 0xAA221181u, 100,
        { { QStringLiteral("broken.example"), QByteArray("not a certificate") },
            { QStringLiteral("one.example"), m_first.toPem() } });
    // A cut last entry: its length promises more bytes than the file holds.
    QFile file(manager.storePath());
    QVERIFY(file.open(QIODevice::Append));
    QDataStream cut(&file);
    cut << QStringLiteral("cut.example");
    // The length field says 0x1000, or 4096 bytes, and 40 follow. It is written past the stream,
    // which would have put the true length in front.
    file.write(QByteArray::fromHex("00001000") + m_second.toPem().left(40));
    // Closing flushes the appended bytes, which load() could otherwise miss when it reads the path
    // on its own.
    file.close();

    manager.load();
    QCOMPARE(manager.certificates().keys(), QStringList { QStringLiteral("one.example") });
}

void TestTrustManager::certificateIsPinnedToItsHost()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    manager.add(QStringLiteral("one.example"), m_first);

    QVERIFY(manager.matches(QStringLiteral("one.example"), m_first));
    QVERIFY(!manager.matches(QStringLiteral("one.example"), m_second));
    QVERIFY(!manager.matches(QStringLiteral("two.example"), m_first));
    // A lookup that yields a default certificate for an unknown host would compare equal to this
    // null one, so the host's presence must count too.
    QVERIFY(!manager.matches(QStringLiteral("two.example"), QSslCertificate()));
    // Asking matches() about a host must not create an entry for it.
    QVERIFY(!manager.contains(QStringLiteral("two.example")));
}

void TestTrustManager::addReplacesAndAnnounces()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    QSignalSpy added(&manager, &TrustManager::certificateAdded);
    manager.add(QStringLiteral("one.example"), m_first);
    manager.add(QStringLiteral("one.example"), m_second);

    // Replacing counts as adding: the second call announces the same host again.
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("one.example"));
    QVERIFY(manager.matches(QStringLiteral("one.example"), m_second));
    TrustManager reread(folder.path());
    reread.load();
    QVERIFY(reread.matches(QStringLiteral("one.example"), m_second));
}

void TestTrustManager::removeAlwaysRewritesAndAnnounces()
{
    QTemporaryDir folder;
    TrustManager manager(folder.path());
    manager.add(QStringLiteral("one.example"), m_first);
    QSignalSpy removed(&manager, &TrustManager::certificateRemoved);

    manager.remove(QStringLiteral("one.example"));
    QVERIFY(!manager.contains(QStringLiteral("one.example")));
    // Removing the last entry leaves the bare header, not an empty or deleted file.
    QCOMPARE(readAll(manager.storePath()), QByteArray::fromHex("AA22118100000064"));

    // With the file gone, only a fresh write can bring the header back, which proves that removing
    // an unknown host still saves and signals.
    QFile::remove(manager.storePath());
    manager.remove(QStringLiteral("never.example"));
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.at(1).at(0).toString(), QStringLiteral("never.example"));
    QCOMPARE(readAll(manager.storePath()), QByteArray::fromHex("AA22118100000064"));
}

VRAX_TEST_MAIN(TestTrustManager)
#include "tst_trustmanager.moc"
