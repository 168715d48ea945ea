/*
 * Runs the classic and the modern tree view through the same clipboard and delete key checks, then
 * covers the classic tree's cursor keys and header, and finally the switcher widget that holds one
 * of the two trees. Views are driven by real key presses and selections; results are read from
 * signal spies, the system clipboard and the drops recorded by the fixture model. QtTest runs the
 * slots in declaration order, which the two switcher tests at the end depend on, because the
 * application's classic flag stays on once set.
 */
#include "TreeTestSupport.h"
#include "desktop/core/Clipboard.h"
#include "desktop/views/ClassicTreeSwitcherWidget.h"
#include "desktop/views/ClassicTreeView.h"
#include "desktop/views/VraxTreeView.h"
#include "shared/SpinnerWidget.h"
#include "support/ApplicationTestMain.h"

#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Lists the row numbers of the selection in ascending order. Parents are ignored, so the result is
// only unambiguous for top-level rows.
QList<int> selectedRows(const QAbstractItemView &view)
{
    QList<int> rows;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes()) {
        // A selected row contributes one index per column; counting column 0 alone lists it once.
        if (index.column() == 0)
            rows << index.row();
    }
    // The selection model promises no row order, so sorting makes the lists comparable.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Four top-level objects: 0 Servers (group), 1 Lab (group), 2 Router, 3 Switch.
void fillObjects(TreeFixtureModel &model)
{
    // Tests refer to these objects by row number, so new ones belong at the end.
    model.appendRow(TreeFixtureModel::object(QStringLiteral("Servers"), 5));
    model.appendRow(TreeFixtureModel::object(QStringLiteral("Lab"), 5));
    model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
    model.appendRow(TreeFixtureModel::object(QStringLiteral("Switch"), 6));
}

std::unique_ptr<QAbstractItemView> makeTree(bool classic)
{
    if (classic)
        return std::make_unique<ClassicTreeView>();
    return std::make_unique<VraxTreeView>();
}

// QAbstractItemView does not lead to the tree interface by itself, so the cast goes through the
// concrete class. The result is null for a view that is neither of the two trees.
VraxTreeInterface *asTree(QAbstractItemView *view)
{
    if (auto *classic = qobject_cast<ClassicTreeView *>(view))
        return classic;
    return qobject_cast<VraxTreeView *>(view);
}

// Sends the platform's first binding for a standard key, split into key and modifiers; where Copy
// is Ctrl+C, that is the C key with the Control modifier.
void press(QWidget *widget, QKeySequence::StandardKey key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

} // namespace

class TestClassicTreeView : public QObject
{
    Q_OBJECT
private slots:
    // Six cases for each of the two trees, twelve rows in all. The drops column lists the expected
    // actions in paste order. The refused column is the action that invalidAction must report, or
    // -1 when the signal must not be sent.
    void clipboardCommands_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<bool>("changesAllowed");
        QTest::addColumn<bool>("modelAccepts");
        QTest::addColumn<QList<int>>("drops");
        QTest::addColumn<int>("refused");
        for (bool classic : { false, true }) {
            const char *tree = classic ? "classic" : "modern";
            // The explicit QByteArray makes the lambda return an owned string rather than a
            // possible concatenation expression that refers to temporaries. The returned array
            // lives until the end of the statement, long enough for newRow() to copy the name.
            const auto name = [tree](const char *text) { return QByteArray(QByteArray(tree) + ": " + text); };
            QTest::newRow(name("cut then paste moves").constData())
                << classic << "cut" << QList<int> { 1 } << true << true << QList<int> { Qt::MoveAction } << -1;
            QTest::newRow(name("copy then paste clones").constData())
                << classic << "copy" << QList<int> { 1 } << true << true << QList<int> { Qt::CopyAction } << -1;
            QTest::newRow(name("one cut pasted twice").constData())
                << classic << "cut" << QList<int> { 1, 1 } << true << true
                << QList<int> { Qt::MoveAction, Qt::MoveAction } << -1;
            // Not a refusal: no drop takes place, and no invalidAction is expected either.
            QTest::newRow(name("paste onto two rows does nothing").constData())
                << classic << "cut" << QList<int> { 0, 1 } << true << true << QList<int>() << -1;
            QTest::newRow(name("model refuses").constData())
                << classic << "cut" << QList<int> { 1 } << true << false << QList<int>() << int(Qt::MoveAction);
            // Copying still works without the right to change anything; only the paste is refused,
            // and it reports the copy action.
            QTest::newRow(name("read-only account").constData())
                << classic << "copy" << QList<int> { 1 } << false << true << QList<int>() << int(Qt::CopyAction);
        }
    }
    void clipboardCommands()
    {
        QFETCH(bool, classic);
        QFETCH(QString, command);
        QFETCH(QList<int>, targets);
        QFETCH(bool, changesAllowed);
        QFETCH(bool, modelAccepts);
        QFETCH(QList<int>, drops);
        QFETCH(int, refused);
        TreeFixtureModel model;
        fillObjects(model);
        model.acceptDrops = modelAccepts;
        auto view = makeTree(classic);
        view->setModel(&model);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The test holds this reference for its whole length, since the tree does not keep the
        // clipboard alive.
        QSharedPointer<Clipboard> clipboard(new Clipboard);
        VraxTreeInterface *tree = asTree(view.get());
        tree->clipboardData(clipboard);
        tree->setDragAndDropEnabled(changesAllowed);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get(), TestWaits::bound));

        // The view is held as a QAbstractItemView, which does not declare these signals, so they
        // are looked up by name at run time. The signature text must match the declarations in
        // both tree classes.
        QSignalSpy changed(view.get(), SIGNAL(clipboardChanged(QString, QString, bool, QKeyEvent *)));
        QSignalSpy invalid(view.get(), SIGNAL(invalidAction(Qt::DropAction)));
        // Router, row 2, is the object put on the clipboard in every case; the targets are rows 0
        // and 1.
        view->selectionModel()->select(
            model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        press(view.get(), command == QLatin1String("cut") ? QKeySequence::Cut : QKeySequence::Copy);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toString(), QStringLiteral("Clone & Move Clipboard"));
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("1 objects are ready to be cloned or moved."));
        QVERIFY(changed.first().at(2).toBool());
        // Other programs see plain text only. The cut or copy marker checked below stays in the
        // application's own clipboard object.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList { "text/plain" });
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Router"));
        QCOMPARE(clipboard->data(QStringLiteral("application/vnd.vraxdesktop.VraxTreeView.action")), command.toUtf8());

        if (targets.size() == 2 && targets.at(0) != targets.at(1)) {
            view->selectionModel()->select(
                model.index(targets.at(0), 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // Adds to the selection made just above; ClearAndSelect here would leave a single
            // target and turn this into a valid paste.
            view->selectionModel()->select(
                model.index(targets.at(1), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            press(view.get(), QKeySequence::Paste);
        } else {
            for (int target : targets) {
                view->selectionModel()->select(
                    model.index(target, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                press(view.get(), QKeySequence::Paste);
            }
        }
        // Two different targets are selected together for one paste; a repeated target is pasted onto twice.
        QCOMPARE(model.drops.size(), drops.size());
        for (int i = 0; i < drops.size(); ++i) {
            QCOMPARE(int(model.drops.at(i).action), drops.at(i));
            // Pasted objects go in as the first child of the target. Pastes run in target order,
            // so drop i belongs to target i.
            QCOMPARE(model.drops.at(i).row, 0);
            QCOMPARE(model.drops.at(i).parent, QPersistentModelIndex(model.index(targets.at(i), 0)));
        }
        // A refused paste is reported once; a refused value of -1 expects silence.
        QCOMPARE(invalid.count(), refused < 0 ? 0 : 1);
        if (refused >= 0)
            QCOMPARE(invalid.first().first().value<Qt::DropAction>(), Qt::DropAction(refused));
        // This is what lets the "one cut pasted twice" case move a second time.
        QVERIFY2(clipboard->hasMimeData(), "a paste keeps the clipboard's data");
    }

    void clipboardKeysNeedASelectionAndALiveClipboard_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("modern") << false;
        QTest::newRow("classic") << true;
    }
    void clipboardKeysNeedASelectionAndALiveClipboard()
    {
        QFETCH(bool, classic);
        TreeFixtureModel model;
        fillObjects(model);
        auto view = makeTree(classic);
        view->setModel(&model);
        QSharedPointer<Clipboard> clipboard(new Clipboard);
        asTree(view.get())->clipboardData(clipboard);
        // A known text shows that the key press left the system clipboard untouched, rather than
        // emptying or rewriting it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QSignalSpy changed(view.get(), SIGNAL(clipboardChanged(QString, QString, bool, QKeyEvent *)));
        press(view.get(), QKeySequence::Copy);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!clipboard->hasMimeData());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // The window released its clipboard: the tree holds no reference that keeps it, and does nothing.
        clipboard.reset();
        // With a row selected this time, the released clipboard is the only reason left for the
        // key to do nothing.
        view->selectionModel()->select(
            model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        press(view.get(), QKeySequence::Copy);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // QtTest finds a slot's data by the _data suffix, so forwarding gives this test the same
    // modern and classic rows.
    void deleteKeyNeedsASelection_data() { clipboardKeysNeedASelectionAndALiveClipboard_data(); }
    void deleteKeyNeedsASelection()
    {
        QFETCH(bool, classic);
        TreeFixtureModel model;
        fillObjects(model);
        auto view = makeTree(classic);
        view->setModel(&model);
        QSignalSpy deleted(view.get(), SIGNAL(deleteKeyPressed()));
        // Nothing is selected yet, so the key must stay silent; after one row is selected, the
        // same key sends the signal once.
        press(view.get(), QKeySequence::Delete);
        QCOMPARE(deleted.count(), 0);
        view->selectionModel()->select(
            model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        press(view.get(), QKeySequence::Delete);
        QCOMPARE(deleted.count(), 1);
    }

    void classicCursorKeysMoveTheCurrentRow()
    {
        TreeFixtureModel model;
        fillObjects(model);
        ClassicTreeView view;
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        view.selectionModel()->setCurrentIndex(
            model.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Without a modifier, Down moves only the current row. Row 1 becomes current while row 0
        // stays selected.
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.currentIndex().row(), 1);
        QCOMPARE(selectedRows(view), QList<int> { 0 });

        // Puts current row and selection back together on row 0, which then serves as the fixed
        // end for the Shift steps.
        view.selectionModel()->setCurrentIndex(
            model.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedRows(view), (QList<int> { 0, 1, 2 }));
        // Going back shrinks the range from its moving end: rows 0 to 2 become 0 to 1, and row 1
        // is current.
        QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(selectedRows(view), (QList<int> { 0, 1 }));
        QCOMPARE(view.currentIndex().row(), 1);

        QSignalSpy activated(&view, &QAbstractItemView::activated);
        // Return first reduces the selection to the current row, here from rows 0 and 1 to row 1,
        // and activates it once.
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(selectedRows(view), QList<int> { 1 });
        QCOMPARE(activated.count(), 1);

        // A right click makes row 3 current but leaves row 1 selected, so current row and
        // selection differ again.
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(model.index(3, 0)).center());
        QCOMPARE(view.currentIndex().row(), 3);
        QCOMPARE(selectedRows(view), QList<int> { 1 });
    }

    void classicHeaderFollowsTheRowsAndExpandedWalk()
    {
        TreeFixtureModel model;
        ClassicTreeView view;
        view.setModel(&model);
        QVERIFY2(view.header()->isEnabled(), "setting a model alone leaves the header alone");
        // Announces a reset while the model is empty; the header reacts to the model's signals,
        // not to setModel().
        emit model.modelReset({});
        QVERIFY(!view.header()->isEnabled());
        QStandardItem *probe = TreeFixtureModel::object(QStringLiteral("Probe"), 4);
        QStandardItem *group = TreeFixtureModel::object(QStringLiteral("Servers"), 5);
        // The branch is put together before it joins the model, so the view sees one top-level row
        // arrive with its children already in place.
        group->appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 2));
        probe->appendRow(group);
        model.appendRow(probe);
        model.appendRow(TreeFixtureModel::device(QStringLiteral("Other"), 1));
        QVERIFY(view.header()->isEnabled());

        // Four rows get expanded: Probe (0), Servers (0/0), Web (0/0/0) and Other (1). The walk
        // returns only Servers and Web, leaving out both top-level rows.
        view.expand(model.index(0, 0), -1);
        view.expand(indexAtPath(model, QStringLiteral("0/0")), -1);
        view.expand(indexAtPath(model, QStringLiteral("0/0/0")), -1);
        view.expand(model.index(1, 0), -1);
        // Only what lies below the first top-level row, depth first.
        QCOMPARE(view.expandedIndexes(),
            (QList<QPersistentModelIndex> {
                indexAtPath(model, QStringLiteral("0/0")), indexAtPath(model, QStringLiteral("0/0/0")) }));
        // Removing the last rows disables the header again, just as the reset of the empty model
        // did.
        model.clear();
        QVERIFY(!view.header()->isEnabled());
    }

    // The modern form must be checked first: the application's classic flag, like the setting it comes from,
    // can only be switched on for the rest of the run.
    void switcherHoldsTheModernTreeAndRelaysItsSignals()
    {
        TreeFixtureModel model;
        model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 2));
        ClassicTreeSwitcherWidget switcher;
        QVERIFY(!switcher.isClassicTree());
        // The modern tree has no header, so callers of header() must be ready for null.
        QVERIFY(!switcher.header());
        switcher.setModel(&model);
        BlockDelegate delegate;
        auto *tree = qobject_cast<VraxTreeView *>(switcher.treeView());
        QVERIFY(tree);
        // Set before the delegate is assigned, so the next check shows that assigning a delegate
        // hands it the colour the tree already has.
        tree->setFocusColor(Qt::green);
        switcher.setItemDelegate(&delegate);
        QCOMPARE(delegate.focusColor, QColor(Qt::green));
        QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);

        // The spies listen to the switcher while the signals start in the inner tree, so each
        // count proves that a signal was passed on exactly once.
        QSignalSpy expanded(&switcher, &ClassicTreeSwitcherWidget::expanded);
        QSignalSpy zoom(&switcher, &ClassicTreeSwitcherWidget::zoomLevelChanged);
        QSignalSpy deleted(&switcher, &ClassicTreeSwitcherWidget::deleteKeyPressed);
        QSignalSpy invalid(&switcher, &ClassicTreeSwitcherWidget::invalidAction);
        QSignalSpy menu(&switcher, &QWidget::customContextMenuRequested);
        switcher.treeInterface()->expand(model.index(0, 0), -1);
        switcher.treeInterface()->setZoomLevel(1, true);
        // These three are emitted directly on the tree, because only the relaying is tested here,
        // not what causes them.
        emit tree->deleteKeyPressed();
        emit tree->invalidAction(Qt::CopyAction);
        emit tree->customContextMenuRequested(QPoint(3, 4));
        QCOMPARE(expanded.count(), 1);
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(menu.first().first().toPoint(), QPoint(3, 4));

        // The tree started in DragDrop mode, as checked above, so this shows the switcher passing
        // the change on.
        switcher.setDragAndDropEnabled(false);
        QCOMPARE(tree->dragDropMode(), QAbstractItemView::NoDragDrop);
    }

    void switcherHoldsTheClassicTreeWithItsColumnMenu()
    {
        // Must precede the construction of the switcher, which then comes up with the classic
        // tree.
        VraxDesktopApplication::instance()->enableClassicTree();
        // Three columns give the header menu something to switch on and off.
        QStandardItemModel model(0, 3);
        model.appendRow({ new QStandardItem(QStringLiteral("Probe")), new QStandardItem, new QStandardItem });
        model.setHorizontalHeaderLabels(
            { QStringLiteral("Name"), QStringLiteral("Status"), QStringLiteral("Last Value") });
        ClassicTreeSwitcherWidget switcher;
        QVERIFY(switcher.isClassicTree());
        switcher.setModel(&model);
        switcher.resize(400, 300);
        // The visibility checks further down need this, since a child widget counts as visible
        // only when its parents are shown.
        switcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&switcher, TestWaits::bound));
        QHeaderView *header = switcher.header();
        QVERIFY(header);
        QCOMPARE(switcher.treeInterface()->zoomLevel(), 0);

        QSignalSpy zoom(&switcher, &ClassicTreeSwitcherWidget::zoomLevelChanged);
        switcher.treeInterface()->setZoomLevel(1, true);
        // Unlike the modern tree, the classic one sends no zoom signal for the same call.
        QCOMPARE(zoom.count(), 0);

        // Leaves Name as the only visible column, the case in which its menu entry has to be
        // locked.
        header->hideSection(1);
        header->hideSection(2);
        switcher.headerViewContextMenuRequested(QPoint(5, 5));
        QMenu *menu = switcher.findChild<QMenu *>();
        QVERIFY(menu);
        // The entries follow the column order, so action 2 belongs to column 2, Last Value.
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Name"));
        QVERIFY2(actions.at(0)->isChecked() && !actions.at(0)->isEnabled(), "the last visible column stays");
        QVERIFY(!actions.at(2)->isChecked() && actions.at(2)->isEnabled());
        // Triggering an unchecked entry brings its hidden column back.
        actions.at(2)->trigger();
        QVERIFY(!header->isSectionHidden(2));
        menu->close();
        QTest::qWait(0);
        // A deferred deletion is a posted event. Delivering it here makes sure a closed menu is
        // really gone before the search; otherwise it could still be found as a child.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!switcher.findChild<QMenu *>(), "each menu lives only while it is open");

        auto *spinner = switcher.findChild<SpinnerWidget *>();
        QVERIFY(spinner && !spinner->isVisible());
        // Loading swaps the two widgets: the tree is hidden while the spinner shows, and switching
        // it off restores both.
        switcher.setLoading(true);
        QVERIFY(!switcher.treeView()->isVisible());
        QVERIFY(spinner->isVisible());
        switcher.setLoading(false);
        QVERIFY(switcher.treeView()->isVisible());
        QVERIFY(!spinner->isVisible());

        QSignalSpy expanded(&switcher, &ClassicTreeSwitcherWidget::expanded);
        // Gives the row a child, so that there is something to expand. The classic tree's expanded
        // signal is relayed, although its zoom signal never came.
        model.item(0)->appendRow(new QStandardItem(QStringLiteral("child")));
        switcher.treeInterface()->expand(model.index(0, 0), -1);
        QCOMPARE(expanded.count(), 1);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestClassicTreeView)
#include "tst_classictreeview.moc"
