/*
 * Drives Int64SpinBox and CustomSpinBox with steps, keys, typed text and wheel events, then reads
 * the outcome from the inner line edit, value() and a spy on valueChanged. Qt Test runs the
 * private slots as tests and calls stepping() once for each row of stepping_data(). The boxes are
 * local to the slots, so no value carries over from one test to the next. Where set-up calls
 * should not be counted, the spy is created after them, because setValue() emits too.
 */
#include "desktop/widgets/controls/CustomSpinBox.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>
#include <limits>

namespace {
// Searches the box's children for its line edit, so tests can see the text a user sees and type
// into it. The pointer stays owned by the box and must not outlive it.
QLineEdit *editOf(Int64SpinBox &box)
{
    return box.findChild<QLineEdit *>();
}

} // namespace

constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();

class TestSpinBoxes : public QObject
{
    Q_OBJECT
private slots:
    // Empty marks a box without a value; every step that is refused leaves text and value alone.
    void stepping_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("empty up lands on minimum") << qint64(1) << qint64(10) << "" << 1 << "1" << true;
        QTest::newRow("empty down lands on maximum") << qint64(1) << qint64(10) << "" << -1 << "10" << true;
        QTest::newRow("empty page down lands on maximum") << qint64(1) << qint64(100) << "" << -10 << "100" << true;
        // With no start value there is nothing to add to: the step picks the limit itself, so no
        // arithmetic runs at the edge of qint64.
        QTest::newRow("empty up, full range, no overflow")
            << lowest << highest << "" << 1 << QString::number(lowest) << true;
        QTest::newRow("empty down, full range") << lowest << highest << "" << -1 << QString::number(highest) << true;
        QTest::newRow("at maximum up refused") << qint64(1) << qint64(10) << "10" << 1 << "10" << false;
        // A step that would leave the range is refused whole, not cut to the limit: 5 + 10 = 15 is
        // above 10, so 5 stays and nothing is emitted.
        QTest::newRow("page up past maximum refused") << qint64(1) << qint64(10) << "5" << 10 << "5" << false;
        QTest::newRow("plain step") << qint64(1) << qint64(10) << "5" << -1 << "4" << true;
        // Here lowest + 1 - 10 does not fit in qint64. The sum is held at the lowest number, which
        // is also the box's minimum, so unlike the row with 5 and 10 this step is accepted and
        // emits.
        QTest::newRow("saturates below the lowest")
            << lowest << highest << QString::number(lowest + 1) << -10 << QString::number(lowest) << true;
        QTest::newRow("saturates above the highest")
            << lowest << highest << QString::number(highest - 1) << 10 << QString::number(highest) << true;
    }
    void stepping()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(QString, start);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(bool, emitted);
        Int64SpinBox box;
        box.setMinimum(minimum);
        box.setMaximum(maximum);
        if (!start.isEmpty())
            box.setValue(start.toLongLong());
        // Confirms the starting state: without setValue() a box has no value, even with both
        // limits set.
        QVERIFY(box.isEmpty() == start.isEmpty());
        QSignalSpy changed(&box, &Int64SpinBox::valueChanged);
        box.stepBy(steps);
        QCOMPARE(editOf(box)->text(), shown);
        QCOMPARE(changed.count(), emitted ? 1 : 0);
        // The signal must carry the same number the text shows; a refused step leaves no emission
        // to read.
        if (emitted)
            QCOMPARE(changed.first().first().toLongLong(), shown.toLongLong());
    }

    void keysStepLikeTheArrows()
    {
        Int64SpinBox box;
        box.setMinimum(0);
        box.setMaximum(50);
        box.setValue(20);
        box.show();
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.value(), 21);
        // Page Down moves by ten, so 21 becomes 11.
        QTest::keyClick(&box, Qt::Key_PageDown);
        QCOMPARE(box.value(), 11);
    }

    void specialValueText()
    {
        Int64SpinBox box;
        box.setMinimum(0);
        box.setMaximum(9);
        box.setSpecialValueText(QStringLiteral("unchanged"));
        // Zero is the minimum here, so the special text replaces the number; one step up to 1
        // shows plain digits again.
        box.setValue(0);
        QCOMPARE(editOf(box)->text(), QStringLiteral("unchanged"));
        box.stepBy(1);
        QCOMPARE(editOf(box)->text(), QStringLiteral("1"));
        // Typed exactly, the special text stands for the minimum, not for zero by accident.
        box.setMinimum(3);
        // The minimum is now 3, so a result of 3 can't be mistaken for a default zero. The spy
        // starts after setText(), so the one emission counted comes from onEditFinished().
        editOf(box)->setText(QStringLiteral("unchanged"));
        QSignalSpy changed(&box, &Int64SpinBox::valueChanged);
        box.onEditFinished();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.value(), 3);
    }

    void typingIsTakenAtOnceAndOutOfRangeRefused()
    {
        Int64SpinBox box;
        box.setMinimum(0);
        box.setMaximum(50);
        box.setValue(4);
        box.show();
        QSignalSpy changed(&box, &Int64SpinBox::valueChanged);
        // Puts the cursor behind the 4, so that typing 2 gives 42. That is within 0 to 50 and
        // becomes the value without Enter or loss of focus.
        editOf(box)->setCursorPosition(1);
        QTest::keyClick(editOf(box), Qt::Key_2);
        QCOMPARE(box.value(), 42);
        QCOMPARE(changed.count(), 1);
        // 427 would pass the maximum of 50, so the key is dropped and both text and value stay at
        // 42.
        QTest::keyClick(editOf(box), Qt::Key_7);
        QCOMPARE(editOf(box)->text(), QStringLiteral("42"));
        QCOMPARE(box.value(), 42);
    }

    void invalidTextPutsBackTheValueOrNothing()
    {
        Int64SpinBox box;
        // No value has been set yet, so there is none to restore and the bad text gives way to an
        // empty field. After setValue(7) the same path brings back 7.
        editOf(box)->setText(QStringLiteral("abc"));
        box.onEditFinished();
        QCOMPARE(editOf(box)->text(), QString());
        box.setValue(7);
        editOf(box)->setText(QStringLiteral("x"));
        box.onEditFinished();
        QCOMPARE(editOf(box)->text(), QStringLiteral("7"));
    }

    void setValueAlwaysEmitsAndClearEmpties()
    {
        Int64SpinBox box;
        box.setMinimum(0);
        box.setMaximum(10);
        QSignalSpy changed(&box, &Int64SpinBox::valueChanged);
        box.setValue(5);
        box.setValue(5);
        // setValue() does not hold to the limits: 99 is kept despite a maximum of 10. With the
        // repeated 5 also emitting, the count is 3.
        box.setValue(99);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(editOf(box)->text(), QStringLiteral("99"));
        box.clear();
        QVERIFY(box.isEmpty());
        QVERIFY(!box.hasValue());
        // clear() leaves the last number readable through value(), so callers must ask hasValue()
        // or isEmpty() first.
        QCOMPARE(box.value(), 99);
    }

    void customBoxWheelOnlyWithFocus()
    {
        QWidget page;
        auto *box = new CustomSpinBox(&page);
        box->setMinimum(0);
        box->setMaximum(10);
        box->setValue(5);
        QVERIFY(box->property("customSpinBox").toBool());
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        page.show();
        // An angle delta of 120 is one notch of a common mouse wheel, enough for one step.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->value(), 5);
        // Left unaccepted, the event goes on to the page.
        QVERIFY(!wheel.isAccepted());
        // A widget has focus only while its window is active, and activation may come late, hence
        // the waits before the second wheel event.
        page.activateWindow();
        box->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTRY_VERIFY(box->hasFocus());
        QWheelEvent again(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &again);
        QCOMPARE(box->value(), 6);
    }

    void suffixSitsNearTheRightEnd()
    {
        CustomSpinBox box;
        box.setSuffixText(QStringLiteral("ms"));
        QCOMPARE(box.suffixLabel()->property("texttype").toString(), QStringLiteral("SpinBoxSuffix"));
        box.resize(200, 36);
        box.show();
        const QSize hint = box.suffixLabel()->sizeHint();
        // The label keeps its size hint, ends 84 pixels before the right edge of the 200 wide box,
        // and is centred on 18, half the height of 36.
        QCOMPARE(box.suffixLabel()->geometry(),
            QRect(200 - hint.width() - 84, 18 - hint.height() / 2, hint.width(), hint.height()));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated moc file included after the class,
// as done below.
VRAX_TEST_MAIN(TestSpinBoxes)
#include "tst_spinboxes.moc"
