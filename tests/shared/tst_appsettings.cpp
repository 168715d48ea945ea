/*
 * Tests AppSettings against the files it leaves on disk. Values go in through the object and are
 * read back through a second object or through plain QSettings on the file, which shows both that
 * the accessors use the right keys and that writes arrive. Two stores take part: the native file
 * under the test environment's directory, and the file at configFilePath() that is used while a
 * PortableMode object lives. The slots share these files, so cleanup() empties both after each
 * test and each table row, and the tests count on starting without stored values.
 */
#include "shared/AppSettings.h"
#include "shared/Paths.h"
#include "support/PortableMode.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QtTest>
#include <optional>

using Reader = std::function<QVariant(AppSettings &)>;

namespace {
// On Linux, QSettings turns an organisation and an application name into this path below the
// configuration directory, so it has to match the two names used in cleanup().
QString nativeFile()
{
    return testEnvironment().path(QStringLiteral(".config/Bremwick/VraxDesktop.conf"));
}

// What is durably stored, read past every cache of the running process.
QVariant storedValue(const QString &file, const QString &key)
{
    return QSettings(file, QSettings::IniFormat).value(key);
}
} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Bremwick")); }

    // QSettings objects on the same file in one process share their values in memory, so deleting
    // the files alone could let old values come back; clear() empties that shared state first.
    void cleanup()
    {
        QSettings(QStringLiteral("Bremwick"), QStringLiteral("VraxDesktop")).clear();
        QSettings(configFilePath(), QSettings::IniFormat).clear();
        // The clears above are written out when their temporaries end, which may leave empty
        // files. Removing them matters to storeLocationFollowsPortableMode(), which expects no
        // file at configFilePath().
        QFile::remove(nativeFile());
        QFile::remove(configFilePath());
    }

    // absent is what the accessor returns with nothing stored, stored is the raw value under key,
    // and expected is what the accessor makes of it. QVariant lets bool, text and number accessors
    // share one table.
    void accessors_data()
    {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("absent");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        auto row
            = [](const char *name, Reader read, const char *key, QVariant absent, QVariant stored, QVariant expected) {
                  QTest::newRow(name) << read << QString::fromLatin1(key) << absent << stored << expected;
              };
        row(
            "employeeOfTheMonth", [](AppSettings &s) { return QVariant(s.employeeOfTheMonth()); }, "employeeOfTheMonth",
            false, true, true);
        row(
            "probeTransferDebug", [](AppSettings &s) { return QVariant(s.probeTransferDebug()); }, "ProbeTransferDebug",
            false, true, true);
        row(
            "classicTree", [](AppSettings &s) { return QVariant(s.classicTree()); }, "classicTree", false, true, true);
        row(
            "lastUsedContactEmail", [](AppSettings &s) { return QVariant(s.lastUsedContactEmail()); },
            "lastUsedContactEmail", QString(), QStringLiteral("a@b.example"), QStringLiteral("a@b.example"));
        // A port counts when it is a number from 1 to 65535. Text, -1, 0 and 65536 lead back to
        // the default 44387, while 65535 is still taken.
        Reader port = [](AppSettings &s) { return QVariant(s.fileTransferLocalHttpServerPort()); };
        row("port number", port, "FileTransferLocalHttpServerPort", 44387u, 8080, 8080u);
        row("port text", port, "FileTransferLocalHttpServerPort", 44387u, QStringLiteral("abc"), 44387u);
        row("port negative", port, "FileTransferLocalHttpServerPort", 44387u, -1, 44387u);
        row("port zero", port, "FileTransferLocalHttpServerPort", 44387u, 0, 44387u);
        row("port above 16 bits", port, "FileTransferLocalHttpServerPort", 44387u, 65536, 44387u);
        row("highest port", port, "FileTransferLocalHttpServerPort", 44387u, 65535, 65535u);
        row(
            "blinkTrayOnError", [](AppSettings &s) { return QVariant(s.blinkTrayOnError()); },
            "notifications/blinktrayError", true, false, false);
        row(
            "blinkTrayOnWarning", [](AppSettings &s) { return QVariant(s.blinkTrayOnWarning()); },
            "notifications/blinktrayWarning", true, false, false);
        row(
            "errorNotificationsEnabled", [](AppSettings &s) { return QVariant(s.errorNotificationsEnabled()); },
            "notifications/errors/enabled", false, true, true);
        row(
            "errorSound", [](AppSettings &s) { return QVariant(s.errorSound()); }, "notifications/errors/sound",
            QString(), QStringLiteral("-1"), QStringLiteral("-1"));
        row(
            "errorMinimumPriority", [](AppSettings &s) { return QVariant(s.errorMinimumPriority()); },
            "notifications/errors/minimumPriority", 0, 4, 4);
        row(
            "warningNotificationsEnabled", [](AppSettings &s) { return QVariant(s.warningNotificationsEnabled()); },
            "notifications/warnings/enabled", false, true, true);
        row(
            "warningSound", [](AppSettings &s) { return QVariant(s.warningSound()); }, "notifications/warnings/sound",
            QString(), QStringLiteral("qrc:///sounds/w.wav"), QStringLiteral("qrc:///sounds/w.wav"));
        row(
            "warningMinimumPriority", [](AppSettings &s) { return QVariant(s.warningMinimumPriority()); },
            "notifications/warnings/minimumPriority", 0, 2, 2);
        row(
            "allOkNotificationsEnabled", [](AppSettings &s) { return QVariant(s.allOkNotificationsEnabled()); },
            "notifications/allok/enabled", false, true, true);
        row(
            "allOkSound", [](AppSettings &s) { return QVariant(s.allOkSound()); }, "notifications/allok/sound",
            QString(), QStringLiteral("file:///a.wav"), QStringLiteral("file:///a.wav"));
    }

    void accessors()
    {
        QFETCH(Reader, read);
        QFETCH(QString, key);
        QFETCH(QVariant, absent);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        AppSettings settings;
        // The default is checked before anything is stored, so this fails if a value from an
        // earlier row is still there.
        QCOMPARE(read(settings), absent);
        settings.setValue(key, stored);
        QCOMPARE(read(settings), expected);
        // A fresh store object sees the value without an explicit sync.
        AppSettings other;
        QCOMPARE(read(other), expected);
    }

    // The accessors of single settings work on the root of the store even while groups are open,
    // and must leave those groups as they were: what follows still lands in the group the caller
    // opened.
    void rootAccessorsKeepTheOpenGroups()
    {
        AppSettings settings;
        settings.setValue(QStringLiteral("classicTree"), true);
        settings.beginGroup(QStringLiteral("outer"));
        settings.beginGroup(QStringLiteral("inner/deeper"));
        // Stored as outer/inner/deeper/classicTree, a decoy: the accessor must return the true at
        // the root, not this false.
        settings.setValue(QStringLiteral("classicTree"), false);
        QVERIFY(settings.classicTree());
        settings.setLastUsedContactEmail(QStringLiteral("x@y.example"));
        settings.setValue(QStringLiteral("k"), 1);
        // Ends the last beginGroup() as a whole, both levels of inner/deeper, so the next k goes
        // to outer/k.
        settings.endGroup();
        settings.setValue(QStringLiteral("k"), 2);
        settings.endGroup();
        QCOMPARE(settings.value(QStringLiteral("outer/inner/deeper/k")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("outer/k")).toInt(), 2);
        // settings is still alive here, so the address must have reached the file through the
        // setter itself, not through the destructor.
        QCOMPARE(storedValue(nativeFile(), QStringLiteral("lastUsedContactEmail")).toString(),
            QStringLiteral("x@y.example"));
    }

    void notificationSettersWriteTheirKindAndSync()
    {
        AppSettings settings;
        settings.setErrorNotifications(QStringLiteral("-1"), false, 3);
        QSettings stored(nativeFile(), QSettings::IniFormat);
        stored.beginGroup(QStringLiteral("notifications/errors"));
        // childKeys() comes sorted by name. The exact list shows that the setter writes these
        // three keys and adds no other to the group.
        QCOMPARE(stored.childKeys(), (QStringList { "enabled", "minimumPriority", "sound" }));
        QCOMPARE(stored.value(QStringLiteral("minimumPriority")).toInt(), 3);
        QCOMPARE(stored.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(stored.value(QStringLiteral("sound")).toString(), QStringLiteral("-1"));

        settings.setWarningNotifications(QStringLiteral("w"), true, 1);
        settings.setAllOkNotifications(QStringLiteral("ok"), true);
        settings.setBlinkTrayOnError(false);
        settings.setBlinkTrayOnWarning(false);
        QCOMPARE(storedValue(nativeFile(), QStringLiteral("notifications/warnings/minimumPriority")).toInt(), 1);
        QCOMPARE(
            storedValue(nativeFile(), QStringLiteral("notifications/allok/sound")).toString(), QStringLiteral("ok"));
        QVERIFY(!storedValue(nativeFile(), QStringLiteral("notifications/allok/minimumPriority")).isValid());
        QCOMPARE(storedValue(nativeFile(), QStringLiteral("notifications/blinktrayWarning")).toBool(), false);
    }

    void storeLocationFollowsPortableMode()
    {
        {
            AppSettings settings;
            settings.setValue(QStringLiteral("where"), QStringLiteral("native"));
        }
        QVERIFY(!QFileInfo::exists(configFilePath()));
        {
            // Declared before AppSettings so that the mode is set when the store is chosen and
            // lasts until the store is closed.
            PortableMode portable;
            AppSettings settings;
            QVERIFY(!settings.contains(QStringLiteral("where")));
            settings.setValue(QStringLiteral("where"), QStringLiteral("portable"));
        }
        // The two stores keep their own values under the same key: nothing was copied or
        // overwritten when the mode changed.
        QCOMPARE(storedValue(configFilePath(), QStringLiteral("where")).toString(), QStringLiteral("portable"));
        QCOMPARE(storedValue(nativeFile(), QStringLiteral("where")).toString(), QStringLiteral("native"));
    }

    // Qt takes over a lock that names no owner only once it is half a minute old, and every write waits until then;
    // a lock that names its owner it judges itself at once, and one that is held is not to be taken.
    void onlyAnOwnerlessLockIsRemoved_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("held");
        QTest::newRow("ownerless") << false << false;
        QTest::newRow("ownerless, portable") << true << false;
        QTest::newRow("held by a running process") << false << true;
    }

    void onlyAnOwnerlessLockIsRemoved()
    {
        QFETCH(bool, portable);
        QFETCH(bool, held);
        std::optional<PortableMode> mode;
        if (portable)
            mode.emplace();
        // QSettings guards a write with a lock file named after the settings file plus .lock, so
        // removeOwnerlessLock() has to look at this path.
        const QString path = (portable ? configFilePath() : nativeFile()) + QStringLiteral(".lock");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Creating the object makes no file. In the held row it owns the lock until the function
        // returns and then deletes it, before cleanup() needs to write.
        QLockFile owner(path);
        if (held) {
            QVERIFY(owner.tryLock(0));
        } else {
            QFile ownerless(path);
            QVERIFY(ownerless.open(QIODevice::WriteOnly));
        }
        AppSettings::removeOwnerlessLock();
        // held doubles as the expectation: the lock of a running process stays, the ownerless one
        // is gone.
        QCOMPARE(QFileInfo::exists(path), held);
    }

    void groupsArraysAndRemoval()
    {
        AppSettings settings;
        settings.setGroupValue(QStringLiteral("g"), QStringLiteral("a"), 1);
        // Array indexes count from 0 in the calls but from 1 in the stored keys: index 0 becomes
        // g/list/1/v, and index 2, with the value 20, becomes g/list/3/v.
        settings.beginWriteArray(QStringLiteral("g/list"));
        for (int i = 0; i < 3; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("v"), i * 10);
        }
        settings.endArray();
        QCOMPARE(settings.beginReadArray(QStringLiteral("g/list")), 3);
        settings.setArrayIndex(2);
        QCOMPARE(settings.value(QStringLiteral("v")).toInt(), 20);
        settings.endArray();
        settings.beginGroup(QStringLiteral("g"));
        QVERIFY(settings.allKeys().contains(QStringLiteral("list/1/v")));
        settings.endGroup();
        // Removes the group with everything below it, the array included. Removing a key that was
        // never there must do nothing.
        settings.remove(QStringLiteral("g"));
        settings.remove(QStringLiteral("never-there"));
        QVERIFY(!settings.contains(QStringLiteral("g/a")));
        QVERIFY(settings.allKeys().isEmpty());
    }

    // legacy goes into the group settings-tray and current into the present keys; expected is what
    // the present keys hold after the migration.
    void legacyTraySettingsAreCarriedOver_data()
    {
        QTest::addColumn<QVariantMap>("legacy");
        QTest::addColumn<QVariantMap>("current");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap currentLayout { { "notifications/errors/sound", "old-e" },
            { "notifications/warnings/sound", "old-w" }, { "notifications/allok/sound", "old-ok" },
            { "notifications/blinktrayError", false } };
        // One old flag feeds two new ones: 0-shownotifications sets enabled for errors and for
        // warnings, and 0-blinktray sets both blink flags.
        QTest::newRow("full") << QVariantMap { { "0-shownotifications", true }, { "0-errorsound", "e.wav" },
            { "0-warningsound", "w.wav" }, { "0-blinktray", true }, { "0-alloksound", "ok.wav" } }
                              << currentLayout
                              << QVariantMap { { "notifications/errors/enabled", true },
                                     { "notifications/errors/sound", "e.wav" },
                                     { "notifications/warnings/enabled", true },
                                     { "notifications/warnings/sound", "w.wav" },
                                     { "notifications/blinktrayError", true },
                                     { "notifications/blinktrayWarning", true },
                                     { "notifications/allok/sound", "ok.wav" } };
        // Missing error and warning sounds replace old-e and old-w with empty text, whereas the
        // missing all-ok sound leaves old-ok in place.
        QTest::newRow("no sounds") << QVariantMap { { "0-shownotifications", false } } << currentLayout
                                   << QVariantMap { { "notifications/errors/enabled", false },
                                          { "notifications/errors/sound", "" },
                                          { "notifications/warnings/enabled", false },
                                          { "notifications/warnings/sound", "" },
                                          { "notifications/blinktrayError", false },
                                          { "notifications/allok/sound", "old-ok" } };
        // Without 0-shownotifications nothing is carried over, even though other old keys exist.
        QTest::newRow("no trigger") << QVariantMap { { "0-errorsound", "e.wav" }, { "0-blinktray", true } }
                                    << currentLayout << currentLayout;
    }

    void legacyTraySettingsAreCarriedOver()
    {
        QFETCH(QVariantMap, legacy);
        QFETCH(QVariantMap, current);
        QFETCH(QVariantMap, expected);
        const bool triggered = legacy.contains(QStringLiteral("0-shownotifications"));
        {
            AppSettings settings;
            for (auto it = legacy.cbegin(); it != legacy.cend(); ++it)
                settings.setGroupValue(QStringLiteral("settings-tray"), it.key(), it.value());
            for (auto it = current.cbegin(); it != current.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.migrateLegacyTraySettings();
        }
        // The first pass checks the migration, and the call at its end runs it again; the second
        // pass checks that this changed nothing.
        for (int run = 0; run < 2; ++run) {
            QSettings stored(nativeFile(), QSettings::IniFormat);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(stored.value(it.key()).toString(), it.value().toString());
            stored.beginGroup(QStringLiteral("settings-tray"));
            // A migration empties the old group, and with the trigger gone the next one has
            // nothing to do; without the trigger the old keys stay.
            QCOMPARE(stored.childKeys().isEmpty(), triggered);
            stored.endGroup();
            // A later start finds nothing to carry over and changes nothing.
            AppSettings again;
            again.migrateLegacyTraySettings();
        }
        AppSettings settings;
        QCOMPARE(settings.errorSound(), expected.value(QStringLiteral("notifications/errors/sound")).toString());
    }
};

VRAX_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
