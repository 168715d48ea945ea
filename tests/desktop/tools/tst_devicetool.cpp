/*
 * Follows a device tool from its fields to a started program. A DeviceTool yields a command line;
 * DeviceToolHelper splits it into words, fills the placeholders from an object, a sensor or a
 * model row, and starts the result. DeviceToolModel keeps the tools in the customTools table and
 * writes each change back, and menus and function keys take their tools from the model installed
 * in the CentralInformationManager. That manager and the object storage are shared by the whole
 * run, so tests that need an empty table open a fresh database and then reload the model.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolDBAccess.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/tools/DeviceToolShortcutController.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingProgram.h"
#include "support/ShownText.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace LocalDatabaseFixture;

namespace {
// Without a parent the caller owns the tool, so the tests wrap it in a QScopedPointer. "None"
// stands for running the command without an interpreter, and the empty string after it means no
// shortcut.
DeviceTool *tool(const QString &command, const QString &parameters, const QString &interpreter = "None",
    bool closeWhenFinished = false, int version = 3, QObject *parent = nullptr)
{
    return new DeviceTool(
        QStringLiteral("tool"), command, parameters, interpreter, QString(), closeWhenFinished, version, parent);
}

// The stored rows of the device tools table: name and shortcut.
QList<QVariantList> storedTools()
{
    // Callers pick columns by position: 0 is the id, 1 the name. Sorting by id returns the rows in
    // the order they were inserted.
    return rows(QStringLiteral("SELECT _id, name, shortcut, deviceToolVersion FROM customTools ORDER BY _id"));
}
} // namespace

class TestDeviceTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Enough for the tests that never look at the table. Those that count rows call
        // openFresh() again themselves.
        QVERIFY(openFresh());
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("interpreter");
        QTest::addColumn<bool>("closeWhenFinished");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("expected");
        // Even an empty command is quoted, and with no parameters there is no trailing space.
        QTest::newRow("new tool") << "None" << false << 3 << ""
                                  << ""
                                  << "\"\"";
        QTest::newRow("program quoted") << "None" << false << 3 << "/usr/bin/ssh"
                                        << "-l admin %host"
                                        << "\"/usr/bin/ssh\" -l admin %host";
        // Version 1 without an interpreter leaves the command bare, so a path with spaces would
        // fall apart into several words.
        QTest::newRow("legacy unquoted") << "None" << false << 1 << "C:/Tools/tool.exe"
                                         << "-x"
                                         << "C:/Tools/tool.exe -x";
        // /k leaves the console open after the command and /c closes it, which is how
        // closeWhenFinished reaches cmd.exe.
        QTest::newRow("cmd keeps open") << "cmd.exe" << false << 3 << "ping"
                                        << "-t %host"
                                        << "cmd.exe /k \"ping\" -t %host";
        // Version 1 again, but quoted this time: behind cmd.exe the old rule for bare commands
        // does not apply.
        QTest::newRow("cmd closes") << "cmd.exe" << true << 1 << "a/b"
                                    << ""
                                    << "cmd.exe /c \"a/b\"";
        // PowerShell gets the whole call as one quoted argument, with the script in single quotes
        // behind the call operator &. Parameters go inside the double quotes.
        QTest::newRow("powershell keeps open") << "powershell.exe" << false << 3 << "s.ps1"
                                               << "%id"
                                               << "powershell.exe -NoExit \"& 's.ps1' %id\"";
        // The space between script and parameters stays even when there are no parameters. Closing
        // is PowerShell's normal behaviour, so only -NoExit is dropped.
        QTest::newRow("powershell closes") << "powershell.exe" << true << 3 << "s.ps1"
                                           << ""
                                           << "powershell.exe \"& 's.ps1' \"";
        QTest::newRow("other interpreter kept") << "bash" << false << 3 << "x"
                                                << "y"
                                                << "bash \"x\" y";
        // Chained QString::arg() calls would take the %1 to %3 in the user's own text for their
        // markers and fill them in. The text must come out as typed.
        QTest::newRow("markers not substituted twice") << "None" << false << 3 << "%3"
                                                       << "%2 %1"
                                                       << "\"%3\" %2 %1";
    }

    void commandLine()
    {
        QFETCH(QString, interpreter);
        QFETCH(bool, closeWhenFinished);
        QFETCH(int, version);
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(QString, expected);
        QScopedPointer<DeviceTool> made(tool(command, parameters, interpreter, closeWhenFinished, version));
        QCOMPARE(made->commandLine(), expected);
    }

    void shortcutsOutsideF6ToF12AreRefused_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("valid");
        QTest::newRow("F6") << "F6" << true;
        QTest::newRow("F12") << "F12" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("lower case") << "f6" << false;
        QTest::newRow("F5") << "F5" << false;
        QTest::newRow("F13") << "F13" << false;
        QTest::newRow("modifier") << "Ctrl+F6" << false;
    }

    void shortcutsOutsideF6ToF12AreRefused()
    {
        QFETCH(QString, shortcut);
        QFETCH(bool, valid);
        DeviceTool made;
        // A known valid key, so that a refused one can be seen to leave the old value in place.
        QVERIFY(made.setShortcut(QStringLiteral("F9")));
        QSignalSpy changed(&made, &DeviceTool::notifyChanged);
        QCOMPARE(made.setShortcut(shortcut), valid);
        QCOMPARE(made.shortcut(), valid ? shortcut : QStringLiteral("F9"));
        // One signal for an accepted change, none for a refused key. The F9 clause covers a row
        // that would set the key the tool already has.
        QCOMPARE(changed.size(), valid && shortcut != QLatin1String("F9") ? 1 : 0);
        // Setting the present value again is accepted but silent, so the count below must not
        // move.
        QCOMPARE(made.setShortcut(made.shortcut()), true);
        QCOMPARE(changed.size(), valid && shortcut != QLatin1String("F9") ? 1 : 0);
        // The constructor has no earlier key to keep, so a refused one becomes empty here instead
        // of F9.
        const DeviceTool constructed(
            QStringLiteral("n"), QString(), QString(), QStringLiteral("None"), shortcut, false, 3);
        QCOMPARE(constructed.shortcut(), valid ? shortcut : QString());
    }

    void copiesEqualityAndAssignment()
    {
        DeviceTool stored(QStringLiteral("ssh"), QStringLiteral("/usr/bin/ssh"), QStringLiteral("%host"),
            QStringLiteral("None"), QStringLiteral("F7"), false, 3);
        stored.setId(7);
        const DeviceTool copy(stored, nullptr);
        // A copy is a new tool without a row of its own. Had it kept id 7, saving it would
        // overwrite the original.
        QCOMPARE(copy.id(), -1);
        QVERIFY(copy == stored);
        DeviceTool otherKey(stored, nullptr);
        otherKey.setShortcut(QStringLiteral("F8"));
        // Equality leaves out the id and the shortcut but does include closeWhenFinished, as the
        // next two checks show.
        QVERIFY(otherKey == stored);
        otherKey.setCloseWhenFinished(true);
        QVERIFY(otherKey != stored);

        DeviceTool target;
        QSignalSpy changed(&target, &DeviceTool::notifyChanged);
        // Unlike the copy constructor, assign() takes over the id as well, so the target then
        // stands for the same row.
        target.assign(stored);
        QCOMPARE(target.id(), 7);
        QCOMPARE(target.shortcut(), QStringLiteral("F7"));
        target.assign(stored);
        // assign() signals on each call, even when nothing differs, whereas the setters stay
        // silent for an equal value.
        QCOMPARE(changed.size(), 2);
    }

    void jsonRoundTripAndMissingKeys()
    {
        const DeviceTool stored(QStringLiteral("ssh"), QStringLiteral("/usr/bin/ssh"), QStringLiteral("-l %name"),
            QStringLiteral("None"), QStringLiteral("F7"), true, 3);
        const QJsonObject object = stored.toJson();
        // One key for each of the seven values the constructor takes. The id stays out because it
        // only has meaning within one database.
        QCOMPARE(object.keys().size(), 7);
        QVERIFY(!object.contains(QStringLiteral("id")));
        QScopedPointer<DeviceTool> read(DeviceTool::fromJson(object));
        QVERIFY(*read == stored);
        // Needs its own check, since operator== does not look at the shortcut.
        QCOMPARE(read->shortcut(), QStringLiteral("F7"));
        QCOMPARE(read->id(), -1);

        // Absent keys give empty and zero values, not the defaults of a new tool: the interpreter
        // is empty instead of "None" and the version is 0. Such a tool still has to behave like
        // one without an interpreter, and its command is quoted, so version 0 is not treated like
        // version 1.
        QScopedPointer<DeviceTool> empty(DeviceTool::fromJson(QJsonObject()));
        QCOMPARE(empty->interpreter(), QString());
        QCOMPARE(empty->deviceToolVersion(), 0);
        QCOMPARE(empty->closeWhenFinished(), false);
        QCOMPARE(empty->commandLine(), QStringLiteral("\"\""));
        QScopedPointer<DeviceTool> wrongTypes(DeviceTool::fromJson(QJsonObject {
            { "name", 5 }, { "shortcut", "F5" }, { "closeWhenFinished", "yes" }, { "deviceToolVersion", "3" } }));
        // Values of the wrong JSON type are not converted: 5 gives no name, "yes" gives false and
        // "3" gives 0. F5 has the right type but is refused as a key.
        QCOMPARE(wrongTypes->name(), QString());
        QCOMPARE(wrongTypes->shortcut(), QString());
        QCOMPARE(wrongTypes->closeWhenFinished(), false);
        QCOMPARE(wrongTypes->deviceToolVersion(), 0);
    }

    // An object's values land inside the one word that held their placeholder, whatever they contain.
    void placeholdersStayInsideTheirWord_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << "-t %host"
                               << "n"
                               << "10.0.0.1" << QStringList { "-t", "10.0.0.1" };
        // The words are split before the values go in, so spaces in a name can't create further
        // arguments.
        QTest::newRow("name with spaces") << "%name"
                                          << "core switch 1"
                                          << "h" << QStringList { "core switch 1" };
        // Semicolons, backticks and quotes have no meaning here, as no shell reads the words.
        QTest::newRow("shell words") << "%name x"
                                     << "a; rm -rf / $(id) `id` \"q\" 'q'"
                                     << "h" << QStringList { "a; rm -rf / $(id) `id` \"q\" 'q'", "x" };
        // Each placeholder is filled once: the %host that arrives as the object's name is text and
        // is not looked at again.
        QTest::newRow("placeholder in a value") << "%name %host"
                                                << "%host"
                                                << "h1" << QStringList { "%host", "h1" };
        // No word boundary is required, so %id is found at the start of %identity and 42 replaces
        // just those three characters.
        QTest::newRow("id prefix") << "%identity"
                                   << "n"
                                   << "h" << QStringList { "42entity" };
        // Quotes typed in the parameters hold words together and are then removed. A quote that
        // arrives with a value is kept and groups nothing.
        QTest::newRow("quoted word") << "\"%name and more\""
                                     << "a\"b"
                                     << "h" << QStringList { "a\"b and more" };
        // Objects without message, value and type fill in nothing, yet the word around the
        // placeholders remains.
        QTest::newRow("empty group values") << "[%message][%value][%type]"
                                            << "n"
                                            << "h" << QStringList { "[][][]" };
    }

    void placeholdersStayInsideTheirWord()
    {
        QFETCH(QString, parameters);
        QFETCH(QString, name);
        QFETCH(QString, host);
        QFETCH(QStringList, expected);
        QScopedPointer<DeviceTool> made(tool(QStringLiteral("/bin/prog"), parameters));
        const DeviceToolCommand command
            = DeviceToolHelper::resolvePlaceholders(made.data(), 42, name, host, QString(), QString(), QString());
        QCOMPARE(command.program(), QStringLiteral("/bin/prog"));
        // The first word is the program itself, so the words made from the parameters start at
        // index 1.
        QCOMPARE(command.arguments.mid(1), expected);
        QCOMPARE(command.toolName, QStringLiteral("tool"));
    }

    void sensorValuesReachTheirPlaceholders()
    {
        Sensor sensor;
        sensor.setObjId(2041);
        sensor.setName(QStringLiteral("Ping"));
        sensor.setMessage(QStringLiteral("OK; fine"));
        sensor.setLastValue(QStringLiteral("3 msec"));
        sensor.setTypeName(QStringLiteral("Ping v2"));
        QScopedPointer<DeviceTool> made(
            tool(QStringLiteral("p"), QStringLiteral("%id %name %host %message %value %type")));
        // The host is passed separately because a sensor has none of its own; it belongs to the
        // device above it.
        const DeviceToolCommand command = DeviceToolHelper::sensorParameters(made.data(), sensor, QStringLiteral("h"));
        QCOMPARE(command.arguments, QStringList({ "p", "2041", "Ping", "h", "OK; fine", "3 msec", "Ping v2" }));
    }

    void sensorRowsGetTheHostOfTheirDevice_data()
    {
        QTest::addColumn<bool>("underDevice");
        QTest::newRow("flat list") << false;
        QTest::newRow("device tree") << true;
    }

    // A sensor's row in the alarms or sensors list has no device row above it; %host is its device's all the same.
    void sensorRowsGetTheHostOfTheirDevice()
    {
        QFETCH(bool, underDevice);
        // An account key used by no other test here, so its objects in the shared storage don't
        // mix with theirs.
        const AccountKey account(QStringLiteral("{tools-host}"), QStringLiteral("user"));
        PGDObject device;
        device.setObjId(3010);
        device.setType(Vrax::DeviceType);
        device.setName(QStringLiteral("Server"));
        device.setHost(QStringLiteral("10.1.2.3"));
        const StorageId deviceId = RAMObjectDataStorage::instance()->updateItem(device, account);
        Sensor sensor;
        sensor.setObjId(3011);
        // In the flat list this parent id, looked up under the same account, is the only way from
        // the sensor to its device.
        sensor.setParentId(3010);
        sensor.setName(QStringLiteral("Ping"));
        const StorageId sensorId = RAMObjectDataStorage::instance()->updateItem(sensor, account);

        QStandardItemModel model;
        auto *sensorItem = new QStandardItem(sensor.name());
        sensorItem->setData(int(Vrax::SensorType), ObjectRoles::ObjectTypeRole);
        sensorItem->setData(QVariant::fromValue(sensor), ObjectRoles::ObjectRole);
        // The storage id connects the row with the stored objects. Without it a flat row would
        // carry only the sensor, not where its device is kept.
        sensorItem->setData(QVariant::fromValue(sensorId), ObjectRoles::StorageIdRole);
        if (underDevice) {
            auto *deviceItem = new QStandardItem(device.name());
            deviceItem->setData(int(Vrax::DeviceType), ObjectRoles::ObjectTypeRole);
            deviceItem->setData(QVariant::fromValue(device), ObjectRoles::ObjectRole);
            deviceItem->setData(QVariant::fromValue(deviceId), ObjectRoles::StorageIdRole);
            // appendRow() passes ownership on: the device item owns the sensor item, and the model
            // owns whatever is put into it.
            deviceItem->appendRow(sensorItem);
            model.appendRow(deviceItem);
        } else {
            model.appendRow(sensorItem);
        }
        QScopedPointer<DeviceTool> made(tool(QStringLiteral("p"), QStringLiteral("%host %id")));
        const std::optional<DeviceToolCommand> command
            = DeviceToolHelper::rowParameters(made.data(), model.indexFromItem(sensorItem));
        // The result is optional, so it has to be checked before it is read below.
        QVERIFY(command);
        QCOMPARE(command->arguments, QStringList({ "p", "10.1.2.3", "3011" }));
    }

    void startedProgramGetsTheArgumentsInItsOwnSession()
    {
        const RecordingProgram program(m_dir.filePath(QStringLiteral("recorder")));
        QScopedPointer<DeviceTool> made(tool(program.path(), QStringLiteral("--host %host %name")));
        PGDObject device;
        device.setObjId(12);
        // Would run a command, end a quoted string and ask for another placeholder if anything
        // between here and the program interpreted it.
        device.setName(QStringLiteral("$(touch pwned); \"x\" %host"));
        // A host that tries to bring its own option along. It must arrive as one argument, so the
        // program sees a strange host name and no --evil switch.
        device.setHost(QStringLiteral("10.0.0.1 --evil"));
        const DeviceToolCommand command = DeviceToolHelper::objectParameters(made.data(), device);
        QVERIFY(DeviceToolHelper::startProcess(command, nullptr));
        // The program runs on its own after startProcess() returns, so the test has to wait until
        // it has recorded what it was given.
        QCOMPARE(
            program.waitForArguments(), QStringList({ "--host", "10.0.0.1 --evil", "$(touch pwned); \"x\" %host" }));
        // The file would exist if a shell had carried out the text in the device's name.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        const qint64 session = program.sessionId();
        QVERIFY(session > 0);
        // A session different from the test's own means the program isn't tied to the terminal or
        // process group that started it.
        QVERIFY(session != getsid(0));
    }

    void anUnstartableProgramIsReportedByName()
    {
        // Has to exist before startProcess(), which reports the failure in a message box that no
        // user is there to close.
        MessageBoxAnswerer answerer;
        // Chosen as a program that can't be started on the Unix system this test is built for.
        QScopedPointer<DeviceTool> made(tool(QStringLiteral("cmd.exe"), QString()));
        made->setName(QStringLiteral("<b>Remote</b>"));
        const DeviceToolCommand command = DeviceToolHelper::resolvePlaceholders(
            made.data(), 1, QString(), QString(), QString(), QString(), QString());
        QVERIFY(!DeviceToolHelper::startProcess(command, nullptr));
        QCOMPARE(answerer.shown().size(), 1);
        // The message names the tool as the user called it, with the angle brackets still in the
        // text.
        QVERIFY(answerer.shown().first().text.contains(QStringLiteral("<b>Remote</b>")));
    }

    void anEmptyCommandStartsNothing()
    {
        MessageBoxAnswerer answerer;
        QScopedPointer<DeviceTool> made(tool(QString(), QString()));
        // The legacy version leaves the empty command unquoted, so splitting finds no word at all.
        // Version 3 would give a pair of quotes instead.
        made->setDeviceToolVersion(DeviceTool::LegacyVersion);
        const DeviceToolCommand command = DeviceToolHelper::resolvePlaceholders(
            made.data(), 1, QString(), QString(), QString(), QString(), QString());
        QVERIFY(command.isEmpty());
        QVERIFY(!DeviceToolHelper::startProcess(command, nullptr));
        // Nothing to start is not treated as a failed start: the result is false, but no message
        // appears.
        QVERIFY(answerer.shown().isEmpty());
    }

    void modelStoresEveryChange()
    {
        QVERIFY(openFresh());
        // Declared before the model that uses it, so it is destroyed after it.
        DeviceToolDBAccess access;
        DeviceToolModel model(nullptr, &access);
        QCOMPARE(model.rowCount(), 0);
        DeviceTool *fresh = model.addDeviceTool();
        // A tool added blank exists only in the model. Its row is inserted with the first change,
        // which also gives it its id.
        QVERIFY(storedTools().isEmpty());
        QSignalSpy saved(&model, &DeviceToolModel::notifyDeviceToolChanged);
        fresh->setName(QStringLiteral("first"));
        QVERIFY(fresh->id() > 0);
        QCOMPARE(storedTools().size(), 1);
        QCOMPARE(storedTools().first().at(1).toString(), QStringLiteral("first"));
        // Forgets what the first change announced, so the counts below belong to the renaming
        // alone.
        saved.clear();
        fresh->setName(QStringLiteral("renamed"));
        QCOMPARE(saved.size(), 1);
        fresh->setName(QStringLiteral("renamed"));
        // The same name again is no change, so there is neither a signal nor a reason to write.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(storedTools().first().at(1).toString(), QStringLiteral("renamed"));

        DeviceTool *copy = model.addDeviceTool(fresh);
        // A tool copied from another already has content and is stored at once, without waiting
        // for a change.
        QVERIFY(copy->id() > fresh->id());
        DeviceTool *third = model.addDeviceTool(fresh);
        third->setName(QStringLiteral("third"));
        QCOMPARE(storedTools().size(), 3);

        // Read beforehand, since the tool must not be touched once the model has removed it.
        const int copyId = copy->id();
        model.removeDeviceTool(copy);
        QCOMPARE(model.rowCount(), 2);
        // Removing the middle tool moves the third from row 2 to row 1, and the index for that row
        // has to lead to it as well.
        QCOMPARE(model.deviceTools().at(1), third);
        QCOMPARE(static_cast<DeviceTool *>(model.index(1, 0).internalPointer()), third);
        for (const QVariantList &row : storedTools())
            QVERIFY(row.first().toInt() != copyId);

        // A stored key outside F6 to F12 is read as none.
        QVERIFY(exec(QStringLiteral("UPDATE customTools SET shortcut='F5'")));
        // Drops the tools in memory and reads the table anew, so every DeviceTool pointer taken
        // before this is no longer usable.
        model.reload();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.deviceTools().constFirst()->name(), QStringLiteral("renamed"));
        QCOMPARE(model.deviceTools().constFirst()->shortcut(), QString());
    }

    void reloadFreesTheDroppedTools()
    {
        QVERIFY(openFresh());
        DeviceToolDBAccess access;
        DeviceToolModel model(nullptr, &access);
        model.addDeviceTool()->setName(QStringLiteral("a"));
        // A QPointer turns null when its object is deleted, which makes the deletion visible
        // without touching freed memory.
        QPointer<DeviceTool> before = model.deviceTools().constFirst();
        model.reload();
        // Checked with no event loop in between, so the old tools must be gone when reload()
        // returns and not merely be marked for later deletion.
        QVERIFY(before.isNull());
        QCOMPARE(model.rowCount(), 1);
    }

    void menuEntriesCarryTheirCommand()
    {
        QVERIFY(openFresh());
        DeviceToolModel::install(CentralInformationManager::instance());
        DeviceToolModel *model = CentralInformationManager::instance()->deviceToolModel();
        QVERIFY(model);
        // The model belongs to the shared manager and may still hold tools from an earlier test;
        // reading the fresh table empties it.
        model->reload();
        PGDObject group;
        group.setObjId(5);
        group.setName(QStringLiteral("%id group"));
        QMenu empty;
        DeviceToolHelper::addObjectMenuEntries(&empty, group);
        // Without tools not even the separator is added, so the menu doesn't end in a stray line.
        QVERIFY(empty.actions().isEmpty());

        DeviceTool *added = model->addDeviceTool();
        // The user's own name of the tool, "&" and all.
        added->setName(QStringLiteral("%id & tool"));
        added->setCommand(QStringLiteral("/bin/echo"));
        added->setParameters(QStringLiteral("%name"));
        QMenu menu;
        DeviceToolHelper::addObjectMenuEntries(&menu, group);
        // The separator comes first, then one entry for the single tool.
        QCOMPARE(menu.actions().size(), 2);
        QVERIFY(menu.actions().first()->isSeparator());
        QAction *entry = menu.actions().at(1);
        // Placeholders apply to the command, not to the label: %id stays as it is, and the
        // ampersand is shown instead of marking a mnemonic.
        QCOMPARE(shownMnemonicText(entry->text()), QStringLiteral("%id & tool"));
        QCOMPARE(entry->objectName(), DeviceToolHelper::menuEntryName);
        // Comes after the menu was built. The entry keeps the command resolved at that time, so it
        // still holds the group's name and not "changed".
        added->setParameters(QStringLiteral("changed"));
        QCOMPARE(entry->data().value<DeviceToolCommand>().arguments, QStringList({ "/bin/echo", "%id group" }));
        // Leaves the shared model without this tool for the tests that follow.
        model->removeDeviceTool(added);
    }

    void functionKeysNameTheFirstToolOfTheirKey()
    {
        QVERIFY(openFresh());
        DeviceToolModel::install(CentralInformationManager::instance());
        DeviceToolModel *model = CentralInformationManager::instance()->deviceToolModel();
        model->reload();
        // The name goes first and so inserts the row; the key is then an update to it. The
        // returned tool still belongs to the model.
        const auto addTool = [model](const QString &name, const QString &key) {
            DeviceTool *added = model->addDeviceTool();
            added->setName(name);
            added->setShortcut(key);
            return added;
        };
        DeviceTool *first = addTool(QStringLiteral("first"), QStringLiteral("F7"));
        // A tool without a key stands between the two that share F7, so the search has to pass
        // over it.
        addTool(QStringLiteral("second"), QString());
        DeviceTool *third = addTool(QStringLiteral("third"), QStringLiteral("F7"));
        DeviceTool *fourth = addTool(QStringLiteral("fourth"), QStringLiteral("F9"));

        QWidget view;
        DeviceToolShortcutController controller(&view);
        QSignalSpy triggered(&controller, &DeviceToolShortcutController::deviceToolTriggered);
        view.show();
        // Shortcuts react only in the active window. Without this wait the key presses could go
        // nowhere.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_F7);
        QCOMPARE(triggered.size(), 1);
        // The first row with the key wins over the third, which has F7 too. takeFirst() also
        // empties the spy, so each later count starts from zero.
        QCOMPARE(triggered.takeFirst().first().value<const DeviceTool *>(), first);
        QTest::keyClick(&view, Qt::Key_F6);
        QVERIFY(triggered.isEmpty());

        // After the tool of row 0 went, F7 belongs to the next tool that has it, and F9 still to its own.
        model->removeDeviceTool(first);
        // Objects given to deleteLater() live on until the event loop runs, which doesn't happen
        // here by itself. Sending these events removes them before the next key press.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(&view, Qt::Key_F7);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.takeFirst().first().value<const DeviceTool *>(), third);
        // Shows that keys stay bound to their tool and not to a row number, as the fourth tool has
        // moved up by one.
        QTest::keyClick(&view, Qt::Key_F9);
        QCOMPARE(triggered.takeFirst().first().value<const DeviceTool *>(), fourth);

        // A renamed key is bound at once.
        fourth->setShortcut(QStringLiteral("F12"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old key has to be released too, not just the new one added.
        QTest::keyClick(&view, Qt::Key_F9);
        QVERIFY(triggered.isEmpty());
        QTest::keyClick(&view, Qt::Key_F12);
        QCOMPARE(triggered.size(), 1);
    }
};

VRAX_TEST_MAIN(TestDeviceTool)

#include "tst_devicetool.moc"
