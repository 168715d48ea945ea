/*
 * Checks behaviour that the list view and the table view share: key handling, right clicks, the
 * placeholder of an empty view and colours passed from a style sheet to the delegate. Tests for
 * both views run once per view class, chosen by a bool column that one data function provides.
 * Interaction tests work on a small model and compare the current index with the selected rows,
 * because the two are meant to move separately. Placeholder tests grab the widget and count pixels
 * of one grey instead.
 */
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/BaseDelegate.h"
#include "support/ApplicationTestMain.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Makes two columns, "r0", "r1" and so on in the first and "x" in the second, so a table has more
// than one cell per row. Numbering starts at r0 on every call, even if the model already has rows.
void fill(QStandardItemModel &model, int rows)
{
    for (int r = 0; r < rows; ++r)
        model.appendRow({ new QStandardItem(QStringLiteral("r%1").arg(r)), new QStandardItem(QStringLiteral("x")) });
}

QList<int> selectedRows(const QAbstractItemView &view)
{
    QList<int> rows;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes()) {
        // A selection lists cells, so a fully selected table row of two columns turns up twice and
        // must be counted once.
        if (!rows.contains(index.row()))
            rows << index.row();
    }
    // The order of selected indexes is not guaranteed, and the tests compare with ascending lists.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The placeholder is drawn in #cccccc; an empty view without it would be all base colour.
int placeholderPixels(QWidget &view)
{
    // grab() renders the widget at once, so the count does not depend on a paint event having been
    // delivered.
    const QImage image = view.grab().toImage();
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            found += image.pixelColor(x, y).rgb() == QColor(0xcc, 0xcc, 0xcc).rgb() ? 1 : 0;
    }
    return found;
}

// The view does not own the model, so callers declare the model first and the view is destroyed
// before it. The result converts to a pointer to QAbstractItemView where a test handles either
// class.
template<typename View> std::unique_ptr<View> shownView(QStandardItemModel &model)
{
    auto view = std::make_unique<View>();
    view->setModel(&model);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->resize(300, 200);
    view->show();
    return view;
}

} // namespace

class TestVraxListAndTableViews : public QObject
{
    Q_OBJECT
private slots:
    // Also called by the data functions of the Tab, right click and style sheet tests, so a row
    // added here runs in those too.
    void cursorKeysMoveOnlyTheCurrentIndex_data()
    {
        QTest::addColumn<bool>("table");
        QTest::newRow("list") << false;
        QTest::newRow("table") << true;
    }
    void cursorKeysMoveOnlyTheCurrentIndex()
    {
        QFETCH(bool, table);
        QStandardItemModel model;
        fill(model, 5);
        std::unique_ptr<QAbstractItemView> view;
        if (table)
            view = shownView<VraxTableView>(model);
        else
            view = shownView<VraxListView>(model);
        view->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
        // Row 0 starts as both current and selected. Two plain Down keys take the current index to
        // row 2, while the selection has to stay at row 0.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 2);
        QCOMPARE(selectedRows(*view), QList<int> { 0 });

        // Shift grows the selection and shrinks it again when the user turns back.
        view->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedRows(*view), (QList<int> { 0, 1, 2 }));
        // Rows 0 to 2 are selected at this point. Turning back must give up row 2 and not extend
        // from it, which leaves 0 and 1.
        QTest::keyClick(view.get(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(selectedRows(*view), (QList<int> { 0, 1 }));
        QCOMPARE(view->currentIndex().row(), 1);

        QSignalSpy activated(view.get(), &QAbstractItemView::activated);
        // Continues from current row 1 with rows 0 and 1 selected. Down moves to row 2 without
        // selecting; Return then replaces the selection with row 2 and activates it once.
        QTest::keyClick(view.get(), Qt::Key_Down);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(selectedRows(*view), QList<int> { 2 });
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toModelIndex().row(), 2);
    }

    // Tab and Shift+Tab leave the view from any cell for the controls beside it; the arrow keys move within it.
    void tabLeavesTheView_data() { cursorKeysMoveOnlyTheCurrentIndex_data(); }
    void tabLeavesTheView()
    {
        QFETCH(bool, table);
        QStandardItemModel model;
        fill(model, 5);
        QWidget window;
        // Qt's default tab order follows the order of construction, so this field must be created
        // before the view and the other one after it.
        auto *before = new QLineEdit(&window);
        QAbstractItemView *view = table ? static_cast<QAbstractItemView *>(new VraxTableView(&window))
                                        : static_cast<QAbstractItemView *>(new VraxListView(&window));
        auto *after = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget :
            { static_cast<QWidget *>(before), static_cast<QWidget *>(view), static_cast<QWidget *>(after) })
            layout->addWidget(widget);
        view->setModel(&model);
        window.show();
        // Keyboard focus takes effect only in an active window, so focusWidget() could not be
        // compared without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        // A middle row leaves cells both before and after it, so a Tab handled inside the view
        // would have somewhere to go and focus would not leave.
        view->setCurrentIndex(model.index(2, 0));
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void rightClickKeepsTheSelection_data() { cursorKeysMoveOnlyTheCurrentIndex_data(); }
    void rightClickKeepsTheSelection()
    {
        QFETCH(bool, table);
        QStandardItemModel model;
        fill(model, 5);
        std::unique_ptr<QAbstractItemView> view;
        if (table)
            view = shownView<VraxTableView>(model);
        else
            view = shownView<VraxListView>(model);
        view->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the view. Despite the variable's name this is row 3, the fourth row.
        const QRect third = view->visualRect(model.index(3, 0));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, third.center());
        QCOMPARE(view->currentIndex().row(), 3);
        QCOMPARE(selectedRows(*view), QList<int> { 0 });
    }

    void emptyViewsShowThePlaceholder()
    {
        QStandardItemModel model;
        auto list = shownView<VraxListView>(model);
        auto table = shownView<VraxTableView>(model);
        // Both views share the model, so filling it once below must clear the placeholder in both.
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QVERIFY(placeholderPixels(*list) > 0);
        QVERIFY(placeholderPixels(*table) > 0);
        fill(model, 2);
        // Zero also requires that nothing else in a filled view, such as grid or header, uses this
        // exact grey.
        QCOMPARE(placeholderPixels(*list), 0);
        QCOMPARE(placeholderPixels(*table), 0);
    }

    void comparisonPlaceholderReplacesNoItems()
    {
        QStandardItemModel model;
        auto table = shownView<VraxTableView>(model);
        // Taken as the baseline from the same widget at the same size, so a higher count
        // afterwards must come from the changed text.
        const int noItems = placeholderPixels(*table);
        table->setComparisonPlaceholder(true);
        table->viewport()->update();
        QVERIFY(placeholderPixels(*table) > noItems);
    }

    void tableHeaderFollowsTheRows()
    {
        QStandardItemModel model(0, 2);
        VraxTableView table;
        table.setModel(&model);
        QVERIFY2(table.horizontalHeader()->isEnabled(), "setting a model alone leaves the header alone");
        // The model has no rows already, so this changes nothing; the reset emitted by hand is
        // what makes the table look at its row count. The braces fill the private argument that
        // keeps the signal from being emitted by accident.
        model.setRowCount(0);
        emit model.modelReset({});
        QVERIFY(!table.horizontalHeader()->isEnabled());
        QCOMPARE(table.horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // Inserting a row must enable the header again without a reset, and removing the last one
        // must disable it.
        fill(model, 1);
        QVERIFY(table.horizontalHeader()->isEnabled());
        model.removeRows(0, 1);
        QVERIFY(!table.horizontalHeader()->isEnabled());
    }

    void colourReachTheDelegateAfterTheStyleSheet_data() { cursorKeysMoveOnlyTheCurrentIndex_data(); }
    void colourReachTheDelegateAfterTheStyleSheet()
    {
        QFETCH(bool, table);
        QStandardItemModel model;
        fill(model, 2);
        std::unique_ptr<QAbstractItemView> view;
        BaseDelegate delegate;
        QStyledItemDelegate plain;
        if (table) {
            // setItemDelegate() is not virtual in Qt, so it is called on the concrete class before
            // the pointer moves into the base type. A call through the base would bypass a version
            // declared in the view class.
            auto t = std::make_unique<VraxTableView>();
            // Set first and replaced at once, so the test can check at the end that the colours go
            // to the current delegate and not to an earlier one.
            t->setItemDelegate(&plain);
            t->setItemDelegate(&delegate);
            view = std::move(t);
        } else {
            auto l = std::make_unique<VraxListView>();
            l->setItemDelegate(&plain);
            l->setItemDelegate(&delegate);
            view = std::move(l);
        }
        // The delegate is set before the view is polished, as forms do; the sheet's colours must still arrive.
        view->setStyleSheet(QStringLiteral(
            "VraxListView, VraxTableView { qproperty-focusColor: #102030; qproperty-hoverColor: #405060; }"));
        view->setModel(&model);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(delegate.focusColor, QColor(0x10, 0x20, 0x30));
        QCOMPARE(delegate.hoverColor, QColor(0x40, 0x50, 0x60));
        // Setting an undeclared property by name would create a dynamic one on the plain delegate,
        // and this lookup would then find it.
        QVERIFY(!plain.property("focusColor").isValid());
    }

    void clipboardKeysReachTheBaseView()
    {
        QStandardItemModel model;
        fill(model, 3);
        auto list = shownView<VraxListView>(model);
        list->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
        // Sent straight to the list, so no focus or active window is needed. Row 1 is current and
        // its first column reads "r1", the text expected on the clipboard.
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(list.get(), &copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("r1"));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestVraxListAndTableViews)
#include "tst_vraxlistandtableviews.moc"
