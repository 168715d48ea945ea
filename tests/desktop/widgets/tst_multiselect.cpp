/*
 * Tests the status filter's model, the delegate and combo box that show it, and the device tree
 * filter fed with raw statuses. The model tests tick rows directly and read the result back as row
 * numbers, raw statuses, display text and signals. The popup tests reach the same model through
 * simulated mouse presses, so ticks pass from the list view into the model and back out as the
 * box's text and images. Throughout, a selection with nothing ticked reads as everything selected,
 * which is why several checks expect eight rows after an untick or a revert.
 */
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/StatusFilterComboBoxModel.h"
#include "desktop/widgets/MultiSelectComboBoxDelegate.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

using Statuses = QList<Vrax::RawStatus>;

// The order matters, because the fresh model's statuses are compared with this list element by
// element. The twelve statuses are spread over eight rows, so one row can stand for several of
// them.
const Statuses everyStatus { Vrax::RawStatusDown, Vrax::RawStatusDownAcknowledged, Vrax::RawStatusDownPartial,
    Vrax::RawStatusPausedByUser, Vrax::RawStatusPausedByDependency, Vrax::RawStatusPausedBySchedule,
    Vrax::RawStatusPausedByLicense, Vrax::RawStatusPaused, Vrax::RawStatusUnusual, Vrax::RawStatusUp,
    Vrax::RawStatusWarning, Vrax::RawStatusUnknown };

// Presses on the row of a popup list as the user would.
void pressRow(QAbstractItemView *view, int row)
{
    // visualRect() answers in viewport coordinates, so both events go to the viewport and not to
    // the view. The row must be laid out, so the popup has to be open first.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Builds an unparented item, which the caller must append to a model or another item to hand over
// its ownership. The type goes under role 258 and the status under 262, the role
// deviceFilterKeepsContainers() reads back.
QStandardItem *treeRow(int type, int status = 0)
{
    auto *item = new QStandardItem(QStringLiteral("row"));
    item->setData(type, 258);
    item->setData(status, 262);
    return item;
}

} // namespace

class TestMultiSelect : public QObject
{
    Q_OBJECT
private slots:
    // No row is ticked, yet selectedStatuses() returns all twelve statuses: an empty selection
    // means no restriction. With true, getDisplayImages() gives images for ticked rows only, hence
    // none here, and with false one for each of the eight rows.
    void freshStatusModelMeansEveryStatus()
    {
        StatusFilterComboBoxModel model;
        QCOMPARE(model.rowCount(), 8);
        for (int row = 0; row < 8; ++row) {
            QVERIFY(model.index(row).data().toString().endsWith(QStringLiteral(" (0)")));
            QCOMPARE(model.index(row).data(AbstractMultiSelectComboBoxModel::SelectedRole).toBool(), false);
        }
        QCOMPARE(model.getSelectedDisplayString(), QStringLiteral("Filter by status"));
        QCOMPARE(model.selectedStatuses(), everyStatus);
        QVERIFY(model.getDisplayImages(true).isEmpty());
        QCOMPARE(model.getDisplayImages(false).size(), 8);
    }

    void tickingNarrowsTheSelection()
    {
        StatusFilterComboBoxModel model;
        QSignalSpy selection(&model, &AbstractMultiSelectComboBoxModel::selectionChanged);
        // Row 3 alone stands for the five paused statuses, so one tick yields five raw statuses
        // but only one signal and one image.
        model.setDataPointAsSelected(3, true);
        QCOMPARE(model.selectedStatuses(),
            (Statuses { Vrax::RawStatusPausedByUser, Vrax::RawStatusPausedByDependency, Vrax::RawStatusPausedBySchedule,
                Vrax::RawStatusPausedByLicense, Vrax::RawStatusPaused }));
        QCOMPARE(selection.count(), 1);
        // The signal carries the display text, which is empty once something is ticked; the images
        // take its place.
        QCOMPARE(selection.last().at(0).toString(), QString());
        QCOMPARE(model.getDisplayImages(true).size(), 1);

        // The expected message has to be announced before the call that logs it, and the test
        // fails if it never comes. Row 42 is out of range, so the call logs and emits no further
        // signal.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("dataPoint not available.*42")));
        model.setDataPointAsSelected(42, true);
        QCOMPARE(selection.count(), 1);
    }

    void countsShowCompact()
    {
        StatusFilterComboBoxModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        StatusStore counts;
        counts.down = 12;
        counts.up = 1234;
        // The whole update arrives as one dataChanged, not one for each row. Counts below a
        // thousand show in full, as 12 does, while 1234 is shortened to 1.2k.
        model.updateCounts(counts);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Down (12)"));
        QVERIFY(model.index(5).data().toString().endsWith(QStringLiteral("(1.2k)")));
    }

    void reverseNullSelectionSwitch()
    {
        StatusFilterComboBoxModel model;
        // With the reversal off, ticking all eight rows is a real selection and not the reading of
        // an empty one.
        model.setReverseNullSelection(false);
        model.setAllDataPointsAsSelected();
        QSignalSpy selection(&model, &AbstractMultiSelectComboBoxModel::selectionChanged);
        model.setReverseNullSelection(true);
        // Switching the reversal on with everything ticked emits one signal for each of the eight
        // rows and leaves none ticked. That is why the tick on row 0 ends as the sole selection,
        // read after switching off again so that nothing is reversed.
        QCOMPARE(selection.count(), 8);
        model.setDataPointAsSelected(0, true);
        model.setReverseNullSelection(false);
        QCOMPARE(model.selectedDataPoints(), (QVariantList { 0 }));
    }

    void restoreWithoutSaveOnlyLogs()
    {
        StatusFilterComboBoxModel model;
        model.setDataPointAsSelected(1, true);
        QSignalSpy selection(&model, &AbstractMultiSelectComboBoxModel::selectionChanged);
        // Restoring before any saveState() logs and leaves the selection alone, so row 1 is still
        // ticked when it is saved below. The later tick on row 2 is then dropped by the restore.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("restoreLastState called with empty")));
        model.restoreLastState();
        QCOMPARE(selection.count(), 0);
        model.saveState();
        model.setDataPointAsSelected(2, true);
        model.restoreLastState();
        QCOMPARE(model.selectedDataPoints(), (QVariantList { 1 }));
    }

    void deviceFilterKeepsContainers()
    {
        QStandardItemModel tree;
        QStandardItem *device = treeRow(Vrax::DeviceType);
        tree.appendRow(device);
        device->appendRow(treeRow(Vrax::SensorType, Vrax::RawStatusDown));
        device->appendRow(treeRow(Vrax::SensorType, Vrax::RawStatusUp));
        tree.appendRow(treeRow(Vrax::GroupType));
        FilterDevicesModel filter;
        filter.setSourceModel(&tree);
        QCOMPARE(filter.rowCount(filter.index(0, 0)), 2);
        filter.setFilterStatuses({ Vrax::RawStatusDown });
        // Both top rows stay: the device has a matching sensor, and the group is kept although it
        // has no children at all. Only the sensor that is up disappears, taking the device from
        // two children to one.
        QCOMPARE(filter.rowCount(), 2);
        // Fetched after the filter is set, since a plain index taken earlier need not survive a
        // change of the proxy's rows.
        const QModelIndex kept = filter.index(0, 0, filter.index(0, 0));
        QCOMPARE(filter.rowCount(filter.index(0, 0)), 1);
        QCOMPARE(kept.data(262).toInt(), int(Vrax::RawStatusDown));
    }

    void delegatePressTogglesOnlyMultiSelectModels()
    {
        MultiSelectComboBoxDelegate delegate;
        QSignalSpy margin(&delegate, &MultiSelectComboBoxDelegate::displayImageMarginChanged);
        delegate.setDisplayImageMargin(16);
        QCOMPARE(margin.count(), 1);

        StatusFilterComboBoxModel model;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 30);
        // The point lies inside option.rect, and the same event serves all three calls.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QVERIFY(delegate.editorEvent(&press, &model, option, model.index(4)));
        QCOMPARE(model.selectedDataPoints(), (QVariantList { 4 }));
        // A second press unticks row 4. Nothing is ticked then, so selectedDataPoints() reports
        // all eight rows.
        QVERIFY(delegate.editorEvent(&press, &model, option, model.index(4)));
        QCOMPARE(model.selectedDataPoints().size(), 8);

        QStandardItemModel plain(1, 1);
        // For a model of another kind the delegate returns false, leaving the press unhandled.
        QVERIFY(!delegate.editorEvent(&press, &plain, option, plain.index(0, 0)));
    }

    void delegateLeavesRoomForImage()
    {
        MultiSelectComboBoxDelegate delegate;
        QStandardItemModel model(1, 1);
        QPixmap image(32, 32);
        // At a ratio of 2 the 32 pixel image is 16 wide in layout units. The text starts at 48, so
        // 32 more units are left around the image; without an image it starts at the cell's edge.
        image.setDevicePixelRatio(2);
        model.setData(model.index(0, 0), image, AbstractMultiSelectComboBoxModel::DataImageRole);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 30);
        QCOMPARE(delegate.textRect(option, model.index(0, 0)).left(), 48);
        QStandardItemModel noImage(1, 1);
        QCOMPARE(delegate.textRect(option, noImage.index(0, 0)).left(), 0);
    }

    void popupRevertsUnlessAccepted()
    {
        MultiSelectComboBox box;
        StatusFilterComboBoxModel model;
        box.setModel(&model);
        // With this set, closing the popup puts back the selection it was opened with, unless
        // acceptAndClosePopup() does the closing.
        box.setRevertOnClose(true);
        box.setFirstButton(QStringLiteral("Reset"), CustomToolButton::ghostButton);
        box.setSecondButton(QStringLiteral("Apply"), CustomToolButton::secondaryButton);
        box.resize(220, 36);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.displayText(), QStringLiteral("Filter by status"));

        box.showPopup();
        QVERIFY(box.popupContainer()->isVisible());
        pressRow(box.view(), 0);
        pressRow(box.view(), 5);
        // Ticking keeps the popup open.
        QVERIFY(box.popupContainer()->isVisible());
        QCOMPARE(model.selectedDataPoints(), (QVariantList { 0, 5 }));
        QCOMPARE(box.displayImages().size(), 2);
        QCOMPARE(box.displayText(), QString());
        // Rows 0 and 5 are dropped here. The popup opened with nothing ticked, so the box reads as
        // all eight again and shows its placeholder text.
        box.hidePopup();
        QCOMPARE(model.selectedDataPoints().size(), 8);
        QCOMPARE(box.displayText(), QStringLiteral("Filter by status"));

        // A click outside closes the popup window itself.
        box.showPopup();
        pressRow(box.view(), 2);
        // Closes the container directly, without going through hidePopup(), and must revert the
        // tick on row 2 all the same.
        box.popupContainer()->close();
        QCOMPARE(model.selectedDataPoints().size(), 8);

        box.showPopup();
        pressRow(box.view(), 2);
        box.acceptAndClosePopup();
        QVERIFY(!box.popupContainer()->isVisible());
        QCOMPARE(model.selectedDataPoints(), (QVariantList { 2 }));
    }

    void footerButtonsAndHeight()
    {
        MultiSelectComboBox box;
        StatusFilterComboBoxModel model;
        box.setModel(&model);
        box.resize(220, 36);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        // Measured before any button is set, as the base for the height with a footer.
        const int plainHeight = box.popupContainer()->height();
        box.hidePopup();
        QSignalSpy second(&box, &MultiSelectComboBox::secondButtonClicked);
        box.setSecondButton(QStringLiteral("Apply"), CustomToolButton::secondaryButton);
        QVERIFY(box.footerWidget());
        QCOMPARE(box.footerWidget()->height(), box.secondButton()->height() + 4);
        // Setting just the second button still creates the first one, but keeps it hidden.
        QVERIFY(box.firstButton()->isHidden());
        box.showPopup();
        // The popup grows by the footer and 4 more. A button 30 high would give a footer of 34 and
        // a popup 38 taller.
        QCOMPARE(box.popupContainer()->height(), plainHeight + box.footerWidget()->height() + 4);
        box.secondButton()->click();
        QCOMPARE(second.count(), 1);
        box.hidePopup();
    }
};

VRAX_TEST_MAIN(TestMultiSelect)
#include "tst_multiselect.moc"
