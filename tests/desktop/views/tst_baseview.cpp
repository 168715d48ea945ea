/*
 * Exercises BaseView through two small subclasses and checks what leaves it: recorded refresh
 * calls, toasts sent on the event bus, and the arguments that reach a launched program. The bus
 * comes from EventBus::instance(), so the tests share it, and each test builds its own view and
 * spies that disconnect when they go out of scope. The device tool tests select rows in a model,
 * trigger a tool on the view, then expect either a refusing toast, a started program or only a
 * debug message.
 */
#include "desktop/core/EventBus.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/views/BaseView.h"
#include "support/RecordingProgram.h"
#include "support/TestEnvironment.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Account the views under test belong to. Its neighbour, ownAccount + 1 (32), plays the foreign
// account.
constexpr int ownAccount = 31;

// Keeps the flag of every refresh in arrival order, so one comparison checks how many calls came,
// in which order and whether each was automatic.
class RefreshRecordingView : public BaseView
{
    Q_OBJECT
public:
    explicit RefreshRecordingView(EventBus *bus)
        : BaseView(ownAccount, bus, nullptr)
    { }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool automatic) override { refreshes.append(automatic); }

    QList<bool> refreshes;
};

// A view whose device tools act on the rows of a small model: a probe, a device and a group.
class SelectingView : public RefreshRecordingView
{
    Q_OBJECT
public:
    explicit SelectingView(EventBus *bus)
        : RefreshRecordingView(bus)
        , selection(&model)
    {
        // Tests pick rows by number, so this order matters: 0 is the probe, 1 the device, 2 the
        // group. The device name holds a space and shell characters to show that it reaches the
        // program unchanged.
        addRow(Vrax::ProbeType, QStringLiteral("probe"), QString());
        addRow(Vrax::DeviceType, QStringLiteral("router; $(id)"), QStringLiteral("10.0.0.1"));
        addRow(Vrax::GroupType, QStringLiteral("group"), QString());
    }
    QItemSelectionModel *selectionModel() const override { return withSelection ? &selection : nullptr; }
    // Replaces the previous selection; an empty list leaves nothing selected.
    void select(const QList<int> &rows)
    {
        selection.clear();
        for (int row : rows)
            selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Must stay declared before the selection, which is constructed with its address and has to be
    // destroyed first.
    QStandardItemModel model;
    // Mutable because the const selectionModel() hands out a non-const pointer to it.
    mutable QItemSelectionModel selection;
    // When false, selectionModel() returns null, as for a view that has no selection at all.
    bool withSelection = true;

private:
    void addRow(int type, const QString &name, const QString &host)
    {
        PGDObject object;
        // Read before the item is appended, so the ids follow the rows: row 0 gets 100, row 1 gets
        // 101, row 2 gets 102.
        object.setObjId(model.rowCount() + 100);
        object.setName(name);
        object.setHost(host);
        auto *item = new QStandardItem(name);
        item->setData(type, ObjectRoles::ObjectTypeRole);
        item->setData(QVariant::fromValue(object), ObjectRoles::ObjectRole);
        model.appendRow(item);
    }
};

} // namespace

class tst_BaseView : public QObject
{
    Q_OBJECT

private slots:
    void refreshFollowsOnlyTheOwnAccount()
    {
        EventBus *bus = EventBus::instance();
        RefreshRecordingView view(bus);
        // The foreign refresh is sent first on purpose. If it got through, the list would grow as
        // true, true, false and never equal the expected true, false, not even for a moment while
        // the final check polls.
        emit bus->refresh(ownAccount + 1, true);
        emit bus->refresh(ownAccount, true);
        // Queued: nothing runs inside the emitting code.
        QVERIFY(view.refreshes.isEmpty());
        emit bus->refresh(ownAccount, false);
        QTRY_COMPARE(view.refreshes, (QList<bool> { true, false }));
    }

    void toastWithoutButtonsSendsEmptyTextsAndNoObject()
    {
        EventBus *bus = EventBus::instance();
        RefreshRecordingView view(bus);
        // Created after the view, so that it counts only what showToast() itself sends.
        QSignalSpy toasts(bus, &EventBus::showToast);
        view.showToast(Vrax::Information, QStringLiteral("Title"), QStringLiteral("Message"));
        QCOMPARE(toasts.count(), 1);
        const QList<QVariant> toast = toasts.takeFirst();
        QCOMPARE(toast.at(0).toString(), QStringLiteral("Title"));
        QCOMPARE(toast.at(1).toString(), QStringLiteral("Message"));
        QVERIFY(toast.at(2).toString().isEmpty());
        QVERIFY(toast.at(3).toString().isEmpty());
        QVERIFY(toast.at(4).toString().isEmpty());
        // With no object involved, the id is -1. The message type, the first argument of
        // showToast(), travels last in the signal.
        QCOMPARE(toast.at(5).toInt(), -1);
        QCOMPARE(toast.at(6).value<Vrax::AppMessageType>(), Vrax::Information);
    }

    void deviceToolsActOnOneGroupOrDevice_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("toast");
        QTest::newRow("probe") << QList<int> { 0 } << true;
        // Device and group together: unlike the accepted device case below, more than one row is
        // selected.
        QTest::newRow("two rows") << QList<int> { 1, 2 } << true;
        QTest::newRow("nothing") << QList<int> {} << true;
        QTest::newRow("device") << QList<int> { 1 } << false;
    }

    void deviceToolsActOnOneGroupOrDevice()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, toast);
        // Declared before the program placed in it, so the directory is removed last.
        QTemporaryDir dir;
        const RecordingProgram program(dir.filePath(QStringLiteral("tool")));
        const DeviceTool tool(QStringLiteral("ssh"), program.path(), QStringLiteral("%name %host"),
            QStringLiteral("None"), QString(), false, 3);
        EventBus *bus = EventBus::instance();
        SelectingView view(bus);
        view.select(rows);
        QSignalSpy toasts(bus, &EventBus::showToast);
        view.deviceToolTriggered(&tool);
        QCOMPARE(toasts.size(), toast ? 1 : 0);
        if (toast) {
            QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("Invalid Operation"));
            QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("You cannot perform this shortcut operation."));
            return;
        }
        // The two placeholders yield exactly two arguments. The space in the name does not split
        // it, and "$(id)" arrives as plain text.
        QCOMPARE(program.waitForArguments(), QStringList({ "router; $(id)", "10.0.0.1" }));
    }

    void viewsWithoutSelectionOnlyLog()
    {
        const DeviceTool tool;
        EventBus *bus = EventBus::instance();
        SelectingView view(bus);
        view.withSelection = false;
        // Selects the device, a row the tool would accept, so that the null selection model is the
        // only reason for doing nothing.
        view.select({ 1 });
        QSignalSpy toasts(bus, &EventBus::showToast);
        // Has to come before the trigger. QtTest also fails the test if the announced message
        // never appears, so this line is a check as well.
        QTest::ignoreMessage(QtDebugMsg, "Invalid device tool triggered in BaseView!");
        view.deviceToolTriggered(&tool);
        QVERIFY(toasts.isEmpty());
    }
};

VRAX_TEST_MAIN(tst_BaseView)
#include "tst_baseview.moc"
