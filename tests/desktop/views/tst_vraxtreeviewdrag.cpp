// Real drags with the pointer of the X display (xdotool), since the offscreen platform has no drag and drop: the
// rows the view picks as drop targets, the label it shows, and what it leaves to the model.
#include "TreeTestSupport.h"
#include "desktop/views/VraxTreeView.h"
#include "support/ApplicationTestMain.h"

#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

// Finds the label the view shows during a drag by its window kind, since the view hands out no
// pointer to it here. Other top-level windows, such as the view itself, fail the cast or the tool
// tip flag. Null means no such label is visible at this moment.
QLabel *visibleDragLabel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible() && label->windowFlags().testFlag(Qt::ToolTip))
            return label;
    }
    return nullptr;
}

} // namespace

class TestVraxTreeViewDrag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions too, so other platforms never start the
        // gesture. On xcb a missing xdotool is a failure instead, so the drags cannot go untested
        // unnoticed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display for real pointer drags");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is installed");
    }

    void dropRules_data()
    {
        // An action of -1 marks a row where no drop may reach the model; its row and parent values
        // are then not compared. The parent is a path of row numbers, empty for the top level.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("yInRow");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("label");
        // Rows are 30 px high: 0 Servers (group), 1 Lab (group), 2 Router (dragged), 3 Switch (device).
        QTest::newRow("into the middle of a group") << "1" << 15 << false << true << int(Qt::MoveAction) << 0 << "1"
                                                    << "Move into Lab";
        // Near an edge the drop goes between rows: 2 px into row 1 inserts before it, at row 1 of
        // the top level, and no label is shown.
        QTest::newRow("above a group") << "1" << 2 << false << true << int(Qt::MoveAction) << 1 << ""
                                       << "";
        // 25 px into the 30 px of row 3 is its lower edge, so the insertion row is 3 + 1 = 4.
        QTest::newRow("below a device") << "3" << 25 << false << true << int(Qt::MoveAction) << 4 << ""
                                        << "";
        QTest::newRow("clone into a group") << "1" << 15 << true << true << int(Qt::CopyAction) << 0 << "1"
                                            << "Clone into Lab";
        // The same kind of border position takes a move but no clone: with Ctrl held there is
        // neither a label nor a drop.
        QTest::newRow("clone on the border line") << "3" << 0 << true << true << -1 << -1 << ""
                                                  << "";
        QTest::newRow("onto itself") << "2" << 15 << false << true << -1 << -1 << ""
                                     << "";
        QTest::newRow("read-only account") << "1" << 15 << false << false << -1 << -1 << ""
                                           << "";
    }
    void dropRules()
    {
        QFETCH(QString, target);
        QFETCH(int, yInRow);
        QFETCH(bool, control);
        QFETCH(bool, accepts);
        QFETCH(int, action);
        QFETCH(int, row);
        QFETCH(QString, parent);
        QFETCH(QString, label);
        TreeFixtureModel model;
        BlockDelegate delegate;
        VraxTreeView view;
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setDragEnabled(true);
        view.setDragAndDropEnabled(true);
        view.setDefaultDropAction(Qt::MoveAction);
        model.appendRow(TreeFixtureModel::object(QStringLiteral("Servers"), 5));
        model.appendRow(TreeFixtureModel::object(QStringLiteral("Lab"), 5));
        model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        model.appendRow(TreeFixtureModel::object(QStringLiteral("Switch"), 6));
        model.acceptDrops = accepts;
        view.setGeometry(100, 100, 600, 400);
        view.show();
        // The gesture uses screen coordinates and hits whatever window is there, so the view has
        // to be exposed before positions are mapped.
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        view.activateWindow();
        view.selectionModel()->select(model.index(2, 0), QItemSelectionModel::ClearAndSelect);

        const QPoint start = view.viewport()->mapToGlobal(view.visualRect(model.index(2, 0)).center());
        // The point lies 60 px right of the row's left edge and yInRow below its top, so the
        // table's heights count from the target row and not from the viewport.
        const QPoint drop
            = view.viewport()->mapToGlobal(view.visualRect(indexAtPath(model, target)).topLeft() + QPoint(60, yInRow));
        const auto at = [](const QPoint &p) { return QStringList { QString::number(p.x()), QString::number(p.y()) }; };
        // One script for the whole gesture: once the drag starts, its own event loop runs until the button is up.
        QStringList script = QStringList { "mousemove" } + at(start) + QStringList { "sleep", "0.1", "mousedown", "1" };
        // Ctrl goes down after the button. With ExtendedSelection a press with Ctrl toggles the
        // row, which would work against the selection made above.
        if (control)
            script << "keydown"
                   << "ctrl";
        // The first 12 px exceed Qt's usual start distance of 10 px and begin the drag. The stop
        // one pixel above the target makes the final move a real motion: with yInRow 0 it goes
        // from the last pixel of the row above to the first of the target. The pause before the
        // release gives the label time to appear.
        script << "sleep"
               << "0.1"
               << "mousemove" << at(start + QPoint(0, 12)) << "sleep"
               << "0.2"
               << "mousemove" << at(drop - QPoint(0, 1)) << "sleep"
               << "0.2"
               << "mousemove" << at(drop) << "sleep"
               << "0.4"
               << "mouseup"
               << "1";
        // The key is released after the button, so that Ctrl still counts when the drop is made.
        if (control)
            script << "keyup"
                   << "ctrl";
        QString shownLabel;
        QTimer labelWatch;
        // Samples the label while the drag runs and keeps the last text seen, because the label
        // may be gone when the gesture ends. A tick without a label changes nothing, so an empty
        // result means that no sample found a label with text.
        connect(&labelWatch, &QTimer::timeout, this, [&shownLabel] {
            if (QLabel *dragLabel = visibleDragLabel())
                shownLabel = dragLabel->text();
        });
        labelWatch.start(20);
        QProcess gesture;
        gesture.start(QStringLiteral("xdotool"), script);
        // Waits with the event loop running; a blocking wait on the process would keep the view
        // from handling the pointer events it sends.
        QTRY_VERIFY_WITH_TIMEOUT(gesture.state() == QProcess::NotRunning, TestWaits::bound);
        QCOMPARE(gesture.exitCode(), 0);
        // The process can end before its last events are handled. The pause also gives an unwanted
        // drop time to show up before the list is checked for emptiness.
        QTest::qWait(200);
        labelWatch.stop();

        QCOMPARE(shownLabel, label);
        if (action < 0) {
            QVERIFY(model.drops.isEmpty());
            return;
        }
        QTRY_COMPARE(model.drops.size(), 1);
        QCOMPARE(int(model.drops.first().action), action);
        QCOMPARE(model.drops.first().row, row);
        QCOMPARE(pathOf(model.drops.first().parent), parent);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestVraxTreeViewDrag)
#include "tst_vraxtreeviewdrag.moc"
