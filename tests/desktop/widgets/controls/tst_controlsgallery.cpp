// The common controls under the light and the dark style sheet. Each run saves a picture of both themes beside the
// test binary ("controls-gallery-light.png", "-dark.png"); VRAX_GALLERY_SECONDS keeps the window open for a
// screenshot.
#include "desktop/dashboard/StatusFilterComboBoxModel.h"
#include "desktop/dialogs/BulkActionsWidget.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/BadgedToolButton.h"
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/ChipWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomDateTimeWidget.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/CustomSpinBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/InfoBanner.h"
#include "desktop/widgets/controls/InfoCard.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "desktop/widgets/controls/PasswordLineEdit.h"
#include "desktop/widgets/controls/PathElidedLabel.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "desktop/widgets/controls/TimePickerWidget.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/SpinnerWidget.h"
#include "support/TestEnvironment.h"
#include "tests/support/ApplicationTestMain.h"
#include "tests/support/KeptPicture.h"
#include "tests/support/ThemedGallery.h"

#include <QtTest>
#include <QtWidgets>

namespace ControlsGalleryTest {

// Makes a column with every button type, a badge, the bulk bar and a spinner. Adding widgets to
// the layout makes them children of the group box, and the box itself becomes a child of the
// window in buildGallery().
QWidget *buttonsColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Buttons"));
    auto *layout = new QVBoxLayout(box);
    const QStringList names { "Primary", "Secondary", "Ghost", "Danger", "Danger ghost", "Control", "Old style" };
    // The loop index is passed on as the button type, so the order of the names has to follow the
    // order of the types: 0 is labelled "Primary", 6 "Old style". A new type needs its name at the
    // same position.
    for (int type = 0; type < names.size(); ++type) {
        auto *button = new CustomToolButton;
        button->setText(names.at(type));
        button->setButtonType(type);
        layout->addWidget(button);
    }
    auto *badged = new BadgedToolButton;
    badged->setText(QStringLiteral("Alarms"));
    badged->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    badged->setBadgeColors(QColor(0xE3063D), QColor(Qt::white), QColor(Qt::white));
    badged->setBadgeText(QStringLiteral(">99"));
    badged->setBadgeVisible(true);
    layout->addWidget(badged);
    auto *bulk = new BulkActionsWidget;
    // Puts the bar into its normal working state, with a count and unlocked buttons, instead of
    // the text it starts with.
    bulk->update(3, false);
    layout->addWidget(bulk);
    auto *spinner = new SpinnerWidget(nullptr, false);
    layout->addWidget(spinner);
    // The stretch takes up the spare height, so the controls stay together at the top of the
    // column.
    layout->addStretch();
    return box;
}

// Gives most inputs some content or a state, so that the picture also shows clear button, suffix,
// error marking and tick, not just empty frames.
QWidget *inputsColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Inputs"));
    auto *layout = new QVBoxLayout(box);
    auto *edit = new CustomLineEdit;
    edit->setPlaceholderText(QStringLiteral("Line edit"));
    edit->setClearButtonEnabled(true);
    edit->setText(QStringLiteral("Text with clear button"));
    layout->addWidget(edit);
    auto *search = new SearchLineEdit;
    search->setFilters({ { QStringLiteral("Devices"), 2 }, { QStringLiteral("Sensors"), 4 } });
    search->setPlaceholderText(QStringLiteral("Search"));
    layout->addWidget(search);
    layout->addWidget(new PasswordLineEdit);
    auto *combo = new CustomComboBox;
    // Markup and excess length in one entry, so the closed field has to show both how it handles
    // rich text and how it shortens.
    combo->addItems({ QStringLiteral("<b>Rich</b> combo box entry that is rather long"), QStringLiteral("Second") });
    layout->addWidget(combo);
    auto *spin = new CustomSpinBox;
    spin->setMinimum(0);
    spin->setMaximum(3600);
    spin->setValue(60);
    spin->setSuffixText(QStringLiteral("seconds"));
    layout->addWidget(spin);
    auto *dateTime = new CustomDateTimeWidget;
    // Fixed dates keep the picture the same from run to run; the current time would change it each
    // time.
    dateTime->setDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    layout->addWidget(dateTime);
    // The same widget once more in its error state, right below the normal one for comparison.
    auto *wrong = new CustomDateTimeWidget;
    wrong->setDateTime(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    wrong->setErrorState(true);
    layout->addWidget(wrong);
    auto *check = new CustomCheckBox;
    check->setText(QStringLiteral("Check box"));
    check->setChecked(true);
    layout->addWidget(check);
    layout->addWidget(new CustomRadioButton(QStringLiteral("Radio button with a long text that wraps in a column")));
    auto *chips = new QHBoxLayout;
    chips->addWidget(new ChipWidget(QStringLiteral("Chip")));
    auto *closable = new ChipWidget(QStringLiteral("Closable chip"));
    closable->setButtonEnabled(true);
    chips->addWidget(closable);
    layout->addLayout(chips);
    auto *link = new ClickableLabel;
    link->setText(QStringLiteral("Clickable label"));
    layout->addWidget(link);
    layout->addWidget(new PathElidedLabel({ "Root", "Probe", "Group", "Device", "Sensor" }));
    layout->addStretch();
    return box;
}

// Shows one notice of each type, then the banner and a card with content of its own.
QWidget *noticesColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Notices"));
    auto *layout = new QVBoxLayout(box);
    const QStringList names { "Success", "Error", "Warning", "Primary", "Secondary" };
    // Notice types count from 1 and the list from 0, hence the type - 1 below: type 1 takes
    // "Success", type 5 takes "Secondary". Starting at 0 would read before the beginning of the
    // list.
    for (int type = 1; type <= 5; ++type) {
        auto *notice = new NotificationInlineWidget;
        notice->setType(type);
        notice->setText(names.at(type - 1) + QStringLiteral(" notice"));
        notice->setMinimumHeight(48);
        layout->addWidget(notice);
    }
    auto *banner = new InfoBanner;
    banner->setFixedHeight(74);
    banner->show();
    layout->addWidget(banner);
    auto *card = new InfoCard(InfoCard::Green);
    auto *content = new QVBoxLayout;
    content->addWidget(new QLabel(QStringLiteral("Single sign-on is enforced")));
    card->setContentLayout(content);
    card->setMinimumHeight(120);
    layout->addWidget(card);
    layout->addStretch();
    return box;
}

// Sets the pickers to fixed values, independent of the day the test runs.
QWidget *pickersColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Pickers"));
    auto *layout = new QVBoxLayout(box);
    auto *calendar = new CalendarPickerWidget;
    calendar->setSelectedDate(QDate(2026, 3, 9));
    // The dates are chosen so that one month shows several states apart from each other: the 1st
    // and 2nd lie before the minimum, the 9th is selected, and the 11th to 14th are coloured.
    calendar->setColoredRange(QDate(2026, 3, 11), QDate(2026, 3, 14));
    calendar->setMinimumDate(QDate(2026, 3, 3));
    layout->addWidget(calendar);
    auto *time = new TimePickerWidget;
    time->parentTimeValuesChanged(QTime(14, 5));
    layout->addWidget(time);
    layout->addStretch();
    return box;
}

// Puts the four columns side by side and lays the message stack over them. The caller owns the
// returned window, and everything else hangs below it.
QWidget *buildGallery()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("controlsGallery"));
    auto *columns = new QHBoxLayout(window);
    columns->addWidget(buttonsColumn());
    // The inputs and notices have a stretch factor of 1 and share the extra width; the buttons and
    // pickers have none.
    columns->addWidget(inputsColumn(), 1);
    columns->addWidget(noticesColumn(), 1);
    columns->addWidget(pickersColumn());
    // A child of the window but not part of the layout, so it floats above the columns and no
    // layout gives it a place. gallery() positions it once the window has its final size.
    auto *stack = new AppMessageContainerWidget(window);
    stack->hide();
    stack->showMessage(Vrax::Information, QStringLiteral("Objects copied"),
        QStringLiteral("3 objects are on the clipboard."), QStringLiteral("Clear Clipboard"), QString(), 1, -1);
    stack->showMessage(Vrax::RequestsTimedOut, QStringLiteral("Requests Timed Out"),
        QStringLiteral("The server did not answer in time."), QString(), QString(), 0, -1);
    // expandedTo() takes the larger value for width and height separately: a size hint of 1600 x
    // 800 gives 1600 x 900. The window is thus never smaller than its content asks for.
    window->resize(window->sizeHint().expandedTo(QSize(1500, 900)));
    return window;
}

} // namespace ControlsGalleryTest

// Runs every check with the light and the dark sheet. The test functions create a
// ThemedGallery::Run from the "dark" column before they build any widget, so the widgets are made,
// shown and measured under that theme.
class TestControlsGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ThemedGallery::useDesktopStyle(); }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // Builds the gallery, takes its picture and then checks two things: that no style sheet
    // warnings were collected, and that the message stack sits where it belongs.
    void gallery()
    {
        QFETCH(bool, dark);
        // Declared before the window, so it is also destroyed after it and outlives all widgets of
        // this row.
        ThemedGallery::Run run(dark);
        // A failed check returns from the function at once; the scoped pointer deletes the window
        // and its children in that case too.
        QScopedPointer<QWidget> window(ControlsGalleryTest::buildGallery());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // Owners keep the stack in their corner from their resize handling; the gallery does it once shown.
        auto *stack = window->findChild<AppMessageContainerWidget *>();
        // Has to follow the wait above, because the corner depends on the size of the shown
        // window.
        stack->updatePosition();
        ThemedGallery::lingerIfAsked();
        const QImage picture = window->grab().toImage();
        // Collecting ends after the grab, so warnings from building, showing and painting are
        // included, but nothing that happens while the file is saved.
        run.stopCollecting();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("controls-gallery"), dark));
        // The picture is already saved at this point, so it can be looked at even if this check
        // fails. The collected warnings become the failure message.
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
        // The stack of notices sits in the window's bottom-right corner.
        QVERIFY(stack->isVisible());
        QVERIFY(window->rect().contains(stack->geometry()));
        // With the containment check above this pins the right edge from both sides: in a window
        // 1500 pixels wide it must lie between 1461 and 1499.
        QVERIFY(stack->geometry().right() > window->width() - 40);
    }

    // Combines two themes, two places for the sheet and six lengths into 24 rows, each named after
    // its values, such as "dialog's own sheet, 6 entries".
    void comboListsShowTheirRowsWhole_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<bool>("ownSheet");
        QTest::addColumn<int>("count");
        for (const bool dark : { false, true }) {
            for (const bool ownSheet : { false, true }) {
                // Short lists show errors in the frame or padding, long ones the limit: with ten
                // visible items, QComboBox's default, 10 entries just fit and 14 have to scroll.
                for (const int count : { 1, 2, 3, 6, 10, 14 }) {
                    ThemedGallery::themedRow(
                        dark, "%s, %s, %d entries", ownSheet ? "dialog's own sheet" : "application sheet", count)
                        << ownSheet << count;
                }
            }
        }
    }

    // Every open list is as tall as the rows it shows at once: none is cut. Dialogs that carry the sheet as their
    // own are laid out alike.
    void comboListsShowTheirRowsWhole()
    {
        QFETCH(bool, dark);
        QFETCH(bool, ownSheet);
        QFETCH(int, count);
        ThemedGallery::Run run(dark);
        QWidget window;
        // Sets the application's sheet on the window a second time, which is how a dialog with its
        // own sheet looks to the combo box and its popup.
        if (ownSheet)
            window.setStyleSheet(qApp->styleSheet());
        // Tall enough to leave plenty of room below the box, which sits near the top.
        window.resize(500, 900);
        auto *box = new CustomComboBox(&window);
        box->setGeometry(40, 40, 300, 36);
        for (int n = 1; n <= count; ++n)
            box->addItem(QStringLiteral("Service group %1").arg(n));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A list longer than the limit shows only as many rows as the limit allows: 14 entries
        // with a limit of 10 are checked for 10 rows.
        checkOpenListShowsRowsWhole(box, qMin(count, box->maxVisibleItems()));
        // One picture for each theme is enough, so a single combination of the data rows is kept.
        // It has to be grabbed while the list is still open.
        if (count == 6 && !ownSheet)
            keepThemedPicture(box->popupContainer()->grab().toImage(), QStringLiteral("combo-list"), dark);
        box->hidePopup();
    }

    // A check list with its Reset and Apply row, as the status filters of the device trees have it: the row below
    // the list takes none of the list's height.
    void multiSelectListShowsItsRowsWhole_data() { ThemedGallery::addThemeRows(); }

    // Opens the list with two buttons set and checks the rows first, then the place of the second
    // button relative to the list.
    void multiSelectListShowsItsRowsWhole()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        QWidget window;
        window.resize(500, 900);
        auto *box = new MultiSelectComboBox(&window);
        StatusFilterComboBoxModel model;
        box->setModel(&model);
        box->setFirstButton(QStringLiteral("Reset"), CustomToolButton::ghostButton);
        box->setSecondButton(QStringLiteral("Apply"), CustomToolButton::secondaryButton);
        box->setGeometry(40, 40, 260, 36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // All rows of the model are expected at once, without the limit for visible items that the
        // plain combo box test applies.
        checkOpenListShowsRowsWhole(box, model.rowCount());
        // A failed check inside the helper only leaves the helper, so this function has to ask for
        // the result and stop by itself.
        if (QTest::currentTestFailed())
            return;
        // The buttons lie below the list, inside the popup.
        QWidget *popup = box->popupContainer();
        // The list and the button may have different parents, so both rectangles are converted to
        // the coordinates of the popup before they are compared.
        const QRect list(box->view()->mapTo(popup, QPoint(0, 0)), box->view()->size());
        const QRect apply(box->secondButton()->mapTo(popup, QPoint(0, 0)), box->secondButton()->size());
        // bottom() is the last pixel row inside the list, so a button directly below passes: a
        // list from 10 with a height of 100 ends at 109, and a button at 110 does not overlap it.
        QVERIFY(apply.top() > list.bottom());
        // contentsRect() leaves out the margins of the popup, so a button that reaches into them
        // fails.
        QVERIFY(popup->contentsRect().contains(apply));
        if (!dark)
            keepPicture(popup->grab().toImage(), QStringLiteral("status-filter-list"));
        box->hidePopup();
    }

private:
    // Opens the list and checks that it shows the rows whole; the list is left open.
    static void checkOpenListShowsRowsWhole(CustomComboBox *box, int rows)
    {
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        // Visible does not yet mean laid out. The short wait lets the event loop handle pending
        // resize and layout events before anything is measured.
        QTest::qWait(50);
        // The first row stands for all of them, so the height check below assumes rows of equal
        // height. An empty rectangle, as for a row that is not laid out, would make that check
        // pass without meaning, hence the test for more than zero.
        const int rowHeight = list->visualRect(box->model()->index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        // Collected beforehand so that both checks below can report all the sizes involved.
        const QString sizes = QStringLiteral("%1 px for %2 rows of %3 px, container %4, panel %5")
                                  .arg(list->viewport()->height())
                                  .arg(rows)
                                  .arg(rowHeight)
                                  .arg(box->popupContainer()->height())
                                  .arg(box->popupPanel()->height());
        // Ten rows of 30 pixels need a viewport of at least 300; at 299 the last row is cut.
        QVERIFY2(list->viewport()->height() >= rows * rowHeight, qPrintable(sizes));
        // Checks the position as well as the height: the last row, index 9 for ten rows, must lie
        // fully in the viewport. This also catches spacing between rows or a list that opened
        // scrolled.
        const QRect last = list->visualRect(box->model()->index(rows - 1, 0));
        QVERIFY2(list->viewport()->rect().contains(last), qPrintable(sizes));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestControlsGallery)
#include "support/ThemedGallery.h"
#include "tst_controlsgallery.moc"
