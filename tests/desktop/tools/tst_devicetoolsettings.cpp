/*
 * Drives the device tool settings page, its edit dialog and its import dialog through their
 * widgets, then checks the outcome in the model, in the customTools table and in exported JSON.
 * One model is installed once on a fresh database and shared by the tests; the table is emptied
 * and the model reloaded before each of them. A dialog opened by a click runs its own event loop
 * and holds up the test function until it closes, so the helper that fills it in is created before
 * that click. Message boxes are handled in the same order: the answerer exists, with any needed
 * answer queued, before the action that asks.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/QuickTipsDialog.h"
#include "desktop/dialogs/QuickTipsPage.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolEditDialog.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/tools/ImportDeviceToolListDialog.h"
#include "desktop/tools/SettingsDeviceToolsWidget.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace LocalDatabaseFixture;

namespace {
// Acts on each window of type T that opens while it exists, once per window, the way a user would.
template<typename T> class WindowDriver : public QObject
{
public:
    // Polls instead of waiting for a signal, because the timer also fires inside the event loop of
    // a modal dialog. That lets the act run while the click() or exec() that opened the dialog has
    // not yet returned, so construct the driver before making such a call.
    explicit WindowDriver(std::function<void(T *)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *found = qobject_cast<T *>(window);
                // A dialog that is constructed but not shown is passed over and looked at again on
                // a later tick. A marked window is skipped until somebody clears the property.
                if (!found || !found->isVisible() || found->property("drivenByTest").toBool())
                    continue;
                // Marked before the act runs, so an act that sets the property back to false has
                // the last word and is called again for the same window. Marking afterwards would
                // overwrite that.
                found->setProperty("drivenByTest", true);
                ++runs;
                m_act(found);
            }
        });
        m_timer.start();
    }
    // Counts calls of the act rather than windows: a window whose mark is cleared adds one for
    // each further call.
    int runs = 0;

private:
    std::function<void(T *)> m_act;
    QTimer m_timer;
};

// Fills in only the name and the key and leaves the other fields as the dialog set them. The key
// is parsed as portable text, so "F8" means the same in any locale.
void save(DeviceToolEditDialog *dialog, const QString &name, const QString &key)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->setText(name);
    auto *shortcut = dialog->findChild<QKeySequenceEdit *>(QStringLiteral("shortcutKeySequenceEdit"));
    shortcut->setKeySequence(QKeySequence::fromString(key, QKeySequence::PortableText));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
}

// Goes through the setters and not through the edit dialog, so its check for taken keys does not
// apply and two tools can be given the same key. The name "ssh" yields the command "/usr/bin/ssh".
DeviceTool *addStored(DeviceToolModel *model, const QString &name, const QString &key, int version = 3)
{
    DeviceTool *tool = model->addDeviceTool();
    tool->setName(name);
    tool->setCommand(QStringLiteral("/usr/bin/") + name);
    tool->setShortcut(key);
    tool->setDeviceToolVersion(version);
    return tool;
}

// Gives one "name/shortcut" string per tool in model order, so a single comparison covers names,
// keys, order and count. A tool without a key ends in a slash, as in "b/".
QStringList names(const DeviceToolModel *model)
{
    QStringList result;
    for (const DeviceTool *tool : model->deviceTools())
        result.append(tool->name() + QLatin1Char('/') + tool->shortcut());
    return result;
}
} // namespace

class TestDeviceToolSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Fetched from the manager and not deleted here. The settings page is built without arguments
    // and still shows this model's tools, which is why tests can seed m_model first and then
    // create the page.
    DeviceToolModel *m_model = nullptr;

    // Opening with WriteOnly truncates, so data rows may reuse one file name. The QFile is closed
    // when the function returns, which puts the content on disk before the caller opens the path.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    // jq may print a bare number or boolean, which QJsonDocument does not take at the top level,
    // so the output is wrapped in an array and its first element returned: "2" becomes "[2]" and
    // then 2. Without output the array is empty and the result is undefined, which toInt() turns
    // into 0.
    static QJsonValue jq(const QString &file, const QString &filter)
    {
        QProcess process;
        process.start(QStringLiteral("jq"), { QStringLiteral("-c"), filter, file });
        process.waitForFinished();
        return QJsonDocument::fromJson("[" + process.readAllStandardOutput() + "]").array().first();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(openFresh());
        DeviceToolModel::install(CentralInformationManager::instance());
        m_model = CentralInformationManager::instance()->deviceToolModel();
        QVERIFY(m_model);
    }

    // Qt Test calls this before each test function and again before each of its data rows, so rows
    // do not see each other's tools.
    void init()
    {
        QVERIFY(exec(QStringLiteral("DELETE FROM customTools")));
        // The rows were deleted by SQL, behind the model's back; without the reload it would still
        // hold the previous test's tools.
        m_model->reload();
    }

    void withoutToolsOnlyAddIsOffered()
    {
        SettingsDeviceToolsWidget page;
        // Index 1 is the page shown while there are no tools, index 0 the one with the list. The
        // same widget is asked again after the first tool is saved, to see that the page switches
        // by itself.
        QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("deviceToolStackedWidget"))->currentIndex(), 1);
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("exportDeviceToolButton"))->isEnabled());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("removeButton"))->isEnabled());

        WindowDriver<DeviceToolEditDialog> driver(
            [](DeviceToolEditDialog *dialog) { save(dialog, QStringLiteral("ssh"), QStringLiteral("F8")); });
        // Returns only after the driver has saved the dialog, so the model and the table can be
        // checked straight away.
        page.findChild<QPushButton *>(QStringLiteral("addFirstToolButton"))->click();
        QCOMPARE(names(m_model), QStringList { "ssh/F8" });
        QCOMPARE(scalar(QStringLiteral("SELECT name FROM customTools")).toString(), QStringLiteral("ssh"));
        QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("deviceToolStackedWidget"))->currentIndex(), 0);
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("exportDeviceToolButton"))->isEnabled());
    }

    void aTakenKeyIsRefusedUntilChanged()
    {
        // Both stored tools hold F7, so a single refused save has to produce two messages, one for
        // each holder in model order. The later save with F9 adds none, which keeps the total at
        // two.
        addStored(m_model, QStringLiteral("first"), QStringLiteral("F7"));
        addStored(m_model, QStringLiteral("second"), QStringLiteral("F7"));
        SettingsDeviceToolsWidget page;
        MessageBoxAnswerer answerer;
        WindowDriver<DeviceToolEditDialog> driver([](DeviceToolEditDialog *dialog) {
            // The name tells the runs apart: it is empty when the dialog first opens and "third"
            // after the refused save.
            const bool first = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->text().isEmpty();
            // The second run keeps what the first entered; the user then picks a free key.
            if (!first)
                QCOMPARE(
                    dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->text(), QStringLiteral("third"));
            save(dialog, QStringLiteral("third"), first ? QStringLiteral("F7") : QStringLiteral("F9"));
            // Clears the driver's mark so that the dialog is acted on again after the refusal. The
            // repetition ends with the accepted save, since the closed dialog is no longer
            // visible.
            dialog->setProperty("drivenByTest", false);
        });
        page.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        QCOMPARE(answerer.shown().size(), 2);
        QCOMPARE(answerer.shown().at(0).text,
            QStringLiteral("You already set shortcut F7 for a different device tool (first)"));
        QCOMPARE(answerer.shown().at(1).text,
            QStringLiteral("You already set shortcut F7 for a different device tool (second)"));
        QCOMPARE(names(m_model), QStringList({ "first/F7", "second/F7", "third/F9" }));
    }

    void editingKeepsTheOwnKey()
    {
        addStored(m_model, QStringLiteral("first"), QStringLiteral("F7"));
        SettingsDeviceToolsWidget page;
        MessageBoxAnswerer answerer;
        WindowDriver<DeviceToolEditDialog> driver(
            [](DeviceToolEditDialog *dialog) { save(dialog, QStringLiteral("renamed"), QStringLiteral("F7")); });
        // The tool is saved with the F7 it already holds. Its own key must not count as taken, so
        // no message may appear, and the changed name proves that the save went through.
        page.editDeviceTool(m_model->index(0, 0));
        QVERIFY(answerer.shown().isEmpty());
        QCOMPARE(names(m_model), QStringList { "renamed/F7" });
        QCOMPARE(scalar(QStringLiteral("SELECT name FROM customTools")).toString(), QStringLiteral("renamed"));
    }

    void deleteRemovesExactlyTheSelectedTools()
    {
        // Rows 0 to 3 are a, b, c and d. Selecting rows 2 and 0 marks c and a, so b and d must
        // remain.
        for (const char *name : { "a", "b", "c", "d" })
            addStored(m_model, QLatin1String(name), QString());
        SettingsDeviceToolsWidget page;
        auto *list = page.findChild<VraxListView *>(QStringLiteral("listView"));
        auto *remove = page.findChild<QPushButton *>(QStringLiteral("removeButton"));
        // The later row first: removing by row positions would then take an unselected tool.
        list->selectionModel()->select(m_model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list->selectionModel()->select(m_model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(remove->isEnabled());
        MessageBoxAnswerer answerer;
        // Queued before the click, because the question is asked and answered inside click().
        answerer.answerNext(QMessageBox::Yes);
        remove->click();
        QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to delete these device tools?"));
        // Enter must not delete: the question opens on "No".
        QCOMPARE(answerer.shown().first().defaultButton, QMessageBox::No);
        QCOMPARE(answerer.shown().first().focusedButton, QMessageBox::No);
        QCOMPARE(names(m_model), QStringList({ "b/", "d/" }));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM customTools")).toInt(), 2);
        // The selected tools are gone and nothing else became selected, so there is nothing left
        // to remove.
        QVERIFY(!remove->isEnabled());
    }

    void removeButtonIsTheListsMinus_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Beside the plus, as on the accounts and certificates pages: a cross would read as closing the page.
    void removeButtonIsTheListsMinus()
    {
        QFETCH(bool, dark);
        applyApplicationStyleSheet(qApp, dark);
        // A failing check returns from the test function at once, so the application-wide style
        // sheet is reset by a guard. It is declared before the page and therefore runs after the
        // page is destroyed.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        SettingsDeviceToolsWidget page;
        // Qt polishes a widget when it is first shown, and that is when style sheet properties
        // take effect on it.
        page.show();
        auto *remove = page.findChild<QPushButton *>(QStringLiteral("removeButton"));
        const QString minus
            = StyleSheetBuilder::themeVariables(dark).value(QStringLiteral("settings_remove_icon")).toString();
        QVERIFY(!minus.isEmpty());
        const QImage shown = remove->icon().pixmap(24).toImage();
        QVERIFY(!shown.isNull());
        // A QIcon does not tell which file it came from, so both icons are rendered at 24 pixels
        // and the images compared. The earlier checks matter: two null images would also compare
        // equal.
        QCOMPARE(shown, QIcon(minus).pixmap(24).toImage());
    }

    void exportWritesTheSelectedCurrentTools()
    {
        // The tool with the legacy version is left out of the export, so three stored tools give
        // two entries, ssh and rdp.
        addStored(m_model, QStringLiteral("old"), QString(), DeviceTool::LegacyVersion);
        addStored(m_model, QStringLiteral("ssh"), QStringLiteral("F6"));
        addStored(m_model, QStringLiteral("rdp"), QString());
        SettingsDeviceToolsWidget page;
        const QString target = m_dir.filePath(QStringLiteral("export.json"));
        MessageBoxAnswerer answerer;
        answerer.answerNext(QMessageBox::Yes);
        QString proposed;
        // Stands in for the file dialog: it records the path the page proposes and returns the
        // test's own target.
        page.setSaveFileNameChooser([&](QWidget *, const QString &, const QString &path, const QString &) {
            proposed = path;
            return target;
        });
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        page.exportDeviceToolList();
        QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to export all device tools?"));
        QVERIFY(QFileInfo(proposed).fileName().startsWith(QLatin1String("Device Tools_")));
        // Checked before the other filters: if jq delivered nothing, this would read 0, while the
        // test for "id" would see false and pass.
        QCOMPARE(jq(target, QStringLiteral("length")).toInt(), 2);
        // Collects the key count of each entry and drops repeats. Two entries with 7 keys each
        // give [7]; a single entry with 8 would give [7,8].
        QCOMPARE(jq(target, QStringLiteral("map(keys | length) | unique")).toArray(), QJsonArray { 7 });
        QCOMPARE(jq(target, QStringLiteral("map(has(\"id\")) | any")).toBool(), false);
        QCOMPARE(jq(target, QStringLiteral("map(.name)")).toArray(), QJsonArray({ "ssh", "rdp" }));
        QCOMPARE(toasts.size(), 1);
        // The page remembers the folder of a successful export; the failing export below checks
        // that the folder then stays as it was.
        QCOMPARE(page.exportFolder(), m_dir.path());

        // What was exported imports again, here as duplicates that are left out.
        ImportDeviceToolListDialog dialog(target, m_model);
        // Without this setting the two exported tools would be added again and the model would
        // hold 5 tools instead of 3.
        dialog.findChild<QCheckBox *>(QStringLiteral("ignoreDuplicatesCheckBox"))->setChecked(true);
        dialog.importSelectedDeviceTools();
        QCOMPARE(m_model->rowCount(), 3);
    }

    void anExportThatCannotBeWrittenSaysSoAndSavesNothing()
    {
        addStored(m_model, QStringLiteral("ssh"), QString());
        SettingsDeviceToolsWidget page;
        const QString before = page.exportFolder();
        MessageBoxAnswerer answerer;
        answerer.answerNext(QMessageBox::Yes);
        page.setSaveFileNameChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            // The parent folders do not exist and QFile does not create them, so opening the file
            // for writing fails.
            return m_dir.filePath(QStringLiteral("missing/folder/export.json"));
        });
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        page.exportDeviceToolList();
        // The first box is the question whether to export, the second the error.
        QCOMPARE(answerer.shown().size(), 2);
        QCOMPARE(answerer.shown().at(1).title, QStringLiteral("Unable to save Device Tool List"));
        QVERIFY(toasts.isEmpty());
        QCOMPARE(page.exportFolder(), before);
    }

    void importTakesKeysAwayOnce()
    {
        // F8 is already held by a stored tool, so "a" is imported without a key. "b" gets the free
        // F9, and "c", which wants F9 as well, finds it taken by "b" and loses it. Stored tools
        // and earlier entries of the same file thus both count as holders.
        addStored(m_model, QStringLiteral("existing"), QStringLiteral("F8"));
        const QString file = writeFile(QStringLiteral("import.json"),
            R"([{"name":"a","command":"x","shortcut":"F8","deviceToolVersion":3},
                {"name":"b","command":"y","shortcut":"F9","deviceToolVersion":3},
                {"name":"c","command":"z","shortcut":"F9","deviceToolVersion":3},
                {"name":"legacy","command":"w","deviceToolVersion":1},
                {"name":"bare"}])");
        ImportDeviceToolListDialog dialog(file, m_model);
        // Five entries give four rows: the one with version 1 is left out, while "bare", which has
        // no version, is kept and stored with version 0. All four rows are selected from the
        // start.
        QCOMPARE(dialog.listView()->model()->rowCount(), 4);
        QCOMPARE(dialog.listView()->selectionModel()->selectedRows().size(), 4);
        dialog.importSelectedDeviceTools();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(names(m_model), QStringList({ "existing/F8", "a/", "b/F9", "c/", "bare/" }));
        QCOMPARE(m_model->deviceTools().last()->interpreter(), QString());
        QCOMPARE(m_model->deviceTools().last()->deviceToolVersion(), 0);
    }

    void badFilesOfferNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        // Text that does not parse gets a different title from JSON that parses but has the wrong
        // shape. One element that is not an object refuses the whole file, the valid tool before
        // it included.
        QTest::newRow("not JSON") << QByteArray("[{") << "ImportDeviceToolListDialog Error";
        QTest::newRow("no array") << QByteArray("{}") << "Invalid JSON";
        QTest::newRow("a number among tools") << QByteArray(R"([{"name":"a"}, 5])") << "Invalid JSON";
    }

    void badFilesOfferNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        // Must exist before the dialog, whose constructor already reads the file and reports the
        // error.
        MessageBoxAnswerer answerer;
        ImportDeviceToolListDialog dialog(writeFile(QStringLiteral("bad.json"), content), m_model);
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().title, title);
        QVERIFY(!dialog.listView()->model() || dialog.listView()->model()->rowCount() == 0);
        // Importing after the error must change nothing, whether or not the list was given a
        // model.
        dialog.importSelectedDeviceTools();
        QCOMPARE(m_model->rowCount(), 0);
    }

    void anEmptySelectionImportsNothing()
    {
        MessageBoxAnswerer answerer;
        ImportDeviceToolListDialog dialog(writeFile(QStringLiteral("one.json"), R"([{"name":"a"}])"), m_model);
        dialog.selectNone();
        dialog.importSelectedDeviceTools();
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().text, QStringLiteral("There are no device tools selected."));
        QCOMPARE(m_model->rowCount(), 0);
    }

    void editDialogFollowsTheInterpreterAndVersion()
    {
        // With the interpreter "None" there is no interpreter to close, so the check box is
        // disabled and unchecked. Choosing cmd.exe enables it.
        DeviceTool tool(QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("None"),
            QStringLiteral("F6"), true, 3);
        DeviceToolEditDialog dialog(&tool);
        auto *close = dialog.findChild<QCheckBox *>(QStringLiteral("closeInterpreterCheckBox"));
        auto *interpreter = dialog.findChild<QComboBox *>(QStringLiteral("interpreterComboBox"));
        QVERIFY(!close->isEnabled());
        QVERIFY(!close->isChecked());
        interpreter->setCurrentIndex(interpreter->findData(QStringLiteral("cmd.exe")));
        QVERIFY(close->isEnabled());
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("commandLineEdit"))->isReadOnly());

        DeviceTool legacy(QStringLiteral("l"), QStringLiteral("c x"), QStringLiteral("hidden"), QStringLiteral("bash"),
            QStringLiteral("F7"), false, DeviceTool::LegacyVersion);
        DeviceToolEditDialog legacyDialog(&legacy);
        // Asks isHidden() because nothing in a dialog that was never shown is visible. isHidden()
        // is true only for a field that would stay away when the dialog opens.
        QVERIFY(legacyDialog.findChild<QLineEdit *>(QStringLiteral("parametersLineEdit"))->isHidden());
        QVERIFY(!legacyDialog.findChild<QLineEdit *>(QStringLiteral("commandLineEdit"))->isReadOnly());
        // The earlier dialog is never shown, so the driver acts on the legacy one alone. Saving it
        // untouched must keep the parameters, although their field is hidden.
        WindowDriver<DeviceToolEditDialog> driver([](DeviceToolEditDialog *shown) {
            shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        });
        QCOMPARE(legacyDialog.exec(), int(QDialog::Accepted));
        QCOMPARE(legacy.interpreter(), QStringLiteral("bash"));
        QCOMPARE(legacy.parameters(), QStringLiteral("hidden"));
        QCOMPARE(legacy.shortcut(), QStringLiteral("F7"));
    }

    void quickTipButtonShowsTheShortcutsTip_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("escape") << false;
        QTest::newRow("title bar") << true;
    }

    void quickTipButtonShowsTheShortcutsTip()
    {
        QFETCH(bool, byTitleBar);
        DeviceTool tool(QStringLiteral("t"), QStringLiteral("c"), QString(), QStringLiteral("None"), QString(), false,
            DeviceTool::LegacyVersion);
        DeviceToolEditDialog dialog(&tool);
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("quickTipButton"));
        QVERIFY(button);
        QVERIFY(!button->isHidden());
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->toolTip(), QStringLiteral("Go to Quick Tip"));
        QVERIFY(!button->icon().pixmap(16).isNull());

        // The value -1 remains if the driver never ran or the dialog had no current page, so
        // neither case can pass for tip 1.
        int shownTip = -1;
        bool modal = false;
        bool allListed = false;
        WindowDriver<QuickTipsDialog> driver([&](QuickTipsDialog *tips) {
            shownTip = tips->currentPage() ? tips->currentPage()->id() : -1;
            modal = QApplication::activeModalWidget() == tips;
            allListed = tips->findChild<QListWidget *>()->isVisible();
            if (byTitleBar)
                tips->close();
            else
                QTest::keyClick(tips, Qt::Key_Escape);
        });
        button->click();
        QCOMPARE(driver.runs, 1);
        QCOMPARE(shownTip, 1);
        QVERIFY(modal);
        QVERIFY(allListed);
        const auto openTips = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::count_if(windows.cbegin(), windows.cend(),
                [](QWidget *window) { return qobject_cast<QuickTipsDialog *>(window) != nullptr; });
        };
        // topLevelWidgets() also lists hidden windows, so a count of 0 means that the dialog was
        // deleted and not merely closed. The check is retried because deletion may wait for the
        // event loop.
        QTRY_COMPARE(openTips(), 0);
    }
};

VRAX_TEST_MAIN(TestDeviceToolSettings)

#include "tst_devicetoolsettings.moc"
