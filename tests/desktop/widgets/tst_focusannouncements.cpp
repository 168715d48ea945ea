#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/CustomCalendarWidget.h"
#include "desktop/widgets/controls/DateTimeRangePickerWidget.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// What a screen reader is told of the focus, and of selections: the object of each such event, in order.
QList<QObject *> focusTold;
QList<QObject *> selectionTold;

void hear(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusTold.append(event->object());
    else if (event->type() == QAccessible::Selection)
        selectionTold.append(event->object());
}

// Shows the window, active, with the keyboard on the button.
bool showWithTheFocusOn(QWidget &window, QPushButton *button)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    button->setFocus();
    return QTest::qWaitFor([button] { return button->hasFocus(); });
}

} // namespace

// What a screen reader is told of the focus while the keyboard stays where it is.
class tst_FocusAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    // The bridge turns on once it has found the reader's bus.
    void initTestCase()
    {
        QTRY_VERIFY(QAccessible::isActive());
        // The Polyvane window keeps its searches in the local database.
        QVERIFY(LocalDatabaseFixture::openFresh());
    }

    void init()
    {
        focusTold.clear();
        selectionTold.clear();
        QAccessible::installUpdateHandler(hear);
    }

    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // A page filling its combo box while the keyboard is on another control: the reader hears of no focus there, so
    // it stays with the control the user is on (Orca had followed the box's list to its first row, "Live").
    void aComboBoxWithoutTheFocusTakesNoneToAReader()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Favorites"), &window);
        layout->addWidget(button);
        QVERIFY(showWithTheFocusOn(window, button));

        auto *box = new QComboBox(&window);
        setComboBoxName(box, QStringLiteral("Graph period"));
        layout->addWidget(box);
        box->show();
        focusTold.clear();
        box->addItems({ QStringLiteral("Live"), QStringLiteral("2 days") });
        box->setCurrentIndex(1);
        QTest::qWait(200);
        QVERIFY(button->hasFocus());
        QVERIFY2(focusTold.isEmpty(), qPrintable(QStringLiteral("%1 focus events").arg(focusTold.size())));
        QCOMPARE(box->view()->selectionModel()->selectedIndexes(), QModelIndexList { box->model()->index(1, 0) });

        // Once the keyboard is on it, a new value is told, by the list's current row.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setCurrentIndex(0);
        QTRY_VERIFY(selectionTold.contains(box));
        QCOMPARE(box->view()->currentIndex(), box->model()->index(0, 0));
    }

    // A range picker waits in a closed drop-down of its page, and its calendars' tables of days tell a reader of a
    // focused day as they are made or given a day, wherever the keyboard is: Orca read "table with 7 rows 7 columns
    // 27. 28. ..." as the Logs page opened, not the page's name. They tell nothing while the drop-down is closed, and
    // open on the days they were given.
    void aClosedRangePickerTakesNoFocusToAReader()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Logs"), &window);
        layout->addWidget(button);
        QVERIFY(showWithTheFocusOn(window, button));
        const auto toldNoFocus = [button] {
            QTest::qWait(200);
            return button->hasFocus() && focusTold.isEmpty();
        };

        focusTold.clear();
        auto *picker = new QuickAndDateTimeRangePickerWidget(QTimeZone::utc(), &window);
        layout->addWidget(picker);
        picker->show();
        QVERIFY2(toldNoFocus(), "made with its page");

        QMenu *dropDown = picker->dropDownMenu();
        dropDown->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(dropDown->isVisible());
        dropDown->hide();
        // The keyboard goes back to the button as the drop-down closes, which the reader hears.
        QTRY_VERIFY(button->hasFocus());
        QTest::qWait(200);
        focusTold.clear();
        const QDate start = QDate::currentDate().addDays(-20);
        picker->rangeEditor()->startEdit()->setDate(start);
        QVERIFY2(toldNoFocus(), "given a day while closed");

        dropDown->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(dropDown->isVisible());
        const auto *calendar = picker->rangeEditor()->findChild<CalendarPickerWidget *>();
        const auto *days = calendar->calendar()->findChild<QTableView *>();
        QCOMPARE(calendar->selectedDate(), start);
        QCOMPARE(days->currentIndex().data().toInt(), start.day());
        QCOMPARE(days->selectionModel()->selectedIndexes(), QModelIndexList { days->currentIndex() });
        // Open, a new day is told again.
        focusTold.clear();
        picker->rangeEditor()->startEdit()->setDate(start.addDays(1));
        QTRY_VERIFY(focusTold.contains(days));
        QCOMPARE(days->currentIndex().data().toInt(), start.addDays(1).day());
        dropDown->hide();
    }

    // Opened again, the range drop-down tells a reader of its entry after the start date has taken the keyboard;
    // Orca then followed the entry and was silent to every key in the range. The field with the keyboard is told
    // last, each time the drop-down opens.
    void aRangeDropDownOpenedAgainTellsOfTheFieldLast()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Logs"), &window);
        layout->addWidget(button);
        auto *picker = new QuickAndDateTimeRangePickerWidget(QTimeZone::utc(), &window);
        layout->addWidget(picker);
        QVERIFY(showWithTheFocusOn(window, button));
        QMenu *dropDown = picker->dropDownMenu();
        picker->dateButton()->setFocus();
        QTRY_VERIFY(picker->dateButton()->hasFocus());
        for (int opening = 1; opening <= 2; ++opening) {
            focusTold.clear();
            // The button opens its drop-down in a loop of its own, which ends as the drop-down closes: what the
            // reader was told is read inside that loop, once the drop-down has settled.
            QString lastTold;
            bool closed = false;
            QElapsedTimer shown;
            QTimer settle;
            settle.setInterval(50);
            connect(&settle, &QTimer::timeout, dropDown, [&] {
                if (!dropDown->isVisible())
                    return;
                if (!shown.isValid())
                    shown.start();
                if (shown.elapsed() < 700)
                    return;
                QWidget *focused = QApplication::focusWidget();
                lastTold = focusTold.isEmpty() ? QStringLiteral("nothing")
                    : focusTold.constLast() == focused && dropDown->isAncestorOf(focused)
                    ? QStringLiteral("the field")
                    : QString::fromLatin1(focusTold.constLast()->metaObject()->className());
                dropDown->close();
            });
            settle.start();
            QTimer::singleShot(0, picker->dateButton(), [&] {
                QTest::keyClick(picker->dateButton(), Qt::Key_Return);
                closed = true;
            });
            QTRY_VERIFY(closed);
            QCOMPARE(lastTold, QStringLiteral("the field"));
        }
    }

    // The Find key reaches the Polyvane window's search field only where the field is shown. On the dashboard a
    // reader announced the hidden field ("Search text. Ctrl+F to search.") while the keys typed went on to the
    // navigation, which had the focus.
    void theFindKeyTellsOfNoHiddenSearchField_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("fieldTakesTheKeyboard");
        QTest::newRow("dashboard") << int(PolyvaneWindow::DASHBOARD_VIEW) << false;
        QTest::newRow("details") << int(PolyvaneWindow::DETAILS_VIEW) << false;
        QTest::newRow("devices") << int(PolyvaneWindow::DEVICES_VIEW) << true;
    }

    void theFindKeyTellsOfNoHiddenSearchField()
    {
        QFETCH(int, view);
        QFETCH(bool, fieldTakesTheKeyboard);
        AppSettings().setValue(QStringLiteral("multiCore/view"), view);
        PolyvaneWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *navigation = window.navigationWidget();
        navigation->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget *before = QApplication::focusWidget();
        auto *field = window.findChild<SearchLineEdit *>(QStringLiteral("searchInput"));
        focusTold.clear();
        QTest::keySequence(&window, QKeySequence::Find);
        if (fieldTakesTheKeyboard) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
            QVERIFY(focusTold.contains(field));
        } else {
            QTest::qWait(200);
            QCOMPARE(QApplication::focusWidget(), before);
            QVERIFY2(!focusTold.contains(field), "the reader was told of the hidden field's focus");
        }
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_FocusAnnouncements)
#include "tst_focusannouncements.moc"
