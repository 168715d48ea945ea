/*
 * Checks the combined date and time field: what its two parts display, how the picker in its popup
 * menu hands over or drops a choice, where that menu opens, and which properties mark its states
 * for the style sheet. The field holds the value, while the picker works on a choice that counts
 * only after its save button is clicked. The expected texts rely on the locale and setting fixed
 * before the first test.
 */
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/CustomDateTimeWidget.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/DateTimePickerWidget.h"
#include "desktop/widgets/controls/InfiniteScrollingWidget.h"
#include "desktop/widgets/controls/TimePickerWidget.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "shared/Translation.h"
#include "tests/support/ApplicationTestMain.h"
#include "support/TestEnvironment.h"

#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QtTest>

class TestDateTimeField : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This setting and the German locale together pin the format, so that 9 March 2026 reads
        // "09.03.26" on any machine. The setting is turned off first so that the format does not
        // follow the system.
        AppSettings().setValue(QStringLiteral("usedatetimefromsystem"), false);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }
    // Runs after every test function and data row, also after a failed one, so each starts in
    // light mode.
    void cleanup() { VraxDesktopApplication::instance()->setDarkModeActive(false); }

    void showsShortDateAndTime()
    {
        CustomDateTimeWidget field;
        QCOMPARE(field.height(), 36);
        QVERIFY(!field.dateTime().isValid());
        QSignalSpy changed(&field, &CustomDateTimeWidget::valueChanged);
        const QDateTime value(QDate(2026, 3, 9), QTime(14, 5));
        field.setDateTime(value);
        QCOMPARE(field.dateField()->text(), QStringLiteral("09.03.26"));
        QCOMPARE(field.timeField()->text(), QStringLiteral("14:05"));
        QCOMPARE(field.dateTime(), value);
        // Filling an empty field changes both date and time and gives two signals. In
        // saveTakesOnlyWhatChanged only the date differs, and one signal is expected.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(field.picker()->date(), value.date());
        QCOMPARE(field.picker()->time(), value.time());
        QVERIFY(field.dateField()->property("sectionDate").toBool());
        QCOMPARE(field.divider()->property("type").toString(), QStringLiteral("dividerLine"));
    }

    void saveTakesOnlyWhatChanged()
    {
        CustomDateTimeWidget field;
        field.setDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
        field.show();
        // Created after the starting value is set, so the signals from that call are not counted.
        QSignalSpy changed(&field, &CustomDateTimeWidget::valueChanged);
        QTest::mouseClick(field.timeField(), Qt::LeftButton);
        QTRY_VERIFY(field.menu()->isVisible());
        // Changes the choice in the picker only; the field takes it over with the click on save.
        // The time was not touched and must still be 14:05 afterwards.
        field.picker()->calendarPicker()->setSelectedDate(QDate(2026, 3, 20));
        field.picker()->saveButton()->click();
        QTRY_VERIFY(!field.menu()->isVisible());
        QCOMPARE(field.dateTime(), QDateTime(QDate(2026, 3, 20), QTime(14, 5)));
        QCOMPARE(field.dateField()->text(), QStringLiteral("20.03.26"));
        QCOMPARE(changed.count(), 1);
    }

    void cancelOrOutsideKeepsTheValue_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancel") << true;
        QTest::newRow("escape") << false;
    }
    // Leaves the popup by the cancel button or by closing the menu directly, and expects the same
    // result both ways.
    void cancelOrOutsideKeepsTheValue()
    {
        QFETCH(bool, cancel);
        CustomDateTimeWidget field;
        const QDateTime value(QDate(2026, 3, 9), QTime(14, 5));
        field.setDateTime(value);
        field.show();
        QTest::mouseClick(field.dateField(), Qt::LeftButton);
        QTRY_VERIFY(field.menu()->isVisible());
        field.picker()->calendarPicker()->setSelectedDate(QDate(2026, 3, 1));
        if (cancel)
            field.picker()->cancelButton()->click();
        else
            field.menu()->close();
        QTRY_VERIFY(!field.menu()->isVisible());
        QCOMPARE(field.dateTime(), value);
        // The picker has to go back as well; otherwise the next opening would start from the
        // dropped 1 March instead of 9 March.
        QCOMPARE(field.picker()->date(), value.date());
    }

    void popupOpensUnderTheDateField()
    {
        QWidget window;
        auto *field = new CustomDateTimeWidget(&window);
        field->setGeometry(20, 20, 300, 36);
        window.resize(400, 200);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click goes to the time field, yet the menu must line up with the date field, its
        // left neighbour.
        QTest::mouseClick(field->timeField(), Qt::LeftButton);
        QTRY_VERIFY(field->menu()->isVisible());
        QCOMPARE(field->menu()->pos(), field->dateField()->mapToGlobal(field->dateField()->rect().bottomLeft()));
        field->menu()->close();

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Leaves 100 pixels from the window's top to the end of the screen. The field starts at 20
        // and is 36 high, so only 44 remain below it and the menu has to open upwards.
        window.move(0, screen.height() - 100);
        QTest::mouseClick(field->dateField(), Qt::LeftButton);
        QTRY_VERIFY(field->menu()->isVisible());
        // bottom() is the last pixel row of the menu, so one is added to get the edge that must
        // touch the field: a menu ending at 199 belongs to a field starting at 200.
        QCOMPARE(field->menu()->geometry().bottom() + 1, field->dateField()->mapToGlobal(QPoint(0, 0)).y());
        field->menu()->close();
    }

    void errorStateOnAllThreeParts()
    {
        CustomDateTimeWidget field;
        field.setErrorState(true);
        // The parts have different classes; the casts give the list a single element type.
        for (QWidget *part : { static_cast<QWidget *>(field.dateField()), static_cast<QWidget *>(field.timeField()),
                 static_cast<QWidget *>(field.divider()) })
            QCOMPARE(part->property("displayState").toString(), QStringLiteral("error"));
        field.setErrorState(false);
        QCOMPARE(field.divider()->property("displayState").toString(), QString());
    }

    void fieldsTakeNoTypingAndNoContextMenu()
    {
        CustomDateTimeWidget field;
        field.setDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
        QCOMPARE(field.dateField()->contextMenuPolicy(), Qt::NoContextMenu);
        // With the field as focus proxy, focus given to the date part goes to the whole widget,
        // which is also where the keys are sent below.
        QCOMPARE(field.dateField()->focusProxy(), &field);
        field.show();
        QTest::keyClicks(&field, QStringLiteral("12"));
        QCOMPARE(field.dateField()->text(), QStringLiteral("09.03.26"));
    }

    // Emits the hover signals by hand instead of moving a mouse, and looks at the parts that did
    // not send them, since the three are meant to look like one bar.
    void hoverAndFocusMarkTheWholeBar()
    {
        CustomDateTimeWidget field;
        emit field.dateField()->hoverChanged(true);
        QCOMPARE(field.timeField()->property("hover").toString(), QStringLiteral("true"));
        QCOMPARE(field.divider()->property("hover").toString(), QStringLiteral("true"));
        emit field.timeField()->hoverChanged(false);
        QCOMPARE(field.dateField()->property("hover").toString(), QStringLiteral("false"));
        // Sent directly to the field, so the test needs neither a shown nor an active window.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&field, &in);
        QCOMPARE(field.divider()->property("selected").toString(), QStringLiteral("true"));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestDateTimeField)
#include "tst_datetimefield.moc"
