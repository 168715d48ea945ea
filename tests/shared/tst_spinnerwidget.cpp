/*
 * Checks the geometry, colours and running of a ring of four arcs that turns while its animator
 * runs. The first test asks the animator alone for its rectangle and pens; the others go through
 * the widget, which owns the drawing, the size and the start and stop calls. The painted ring is
 * checked by single pixels at angle zero, so that test must not start the animation.
 */
#include "shared/SpinnerWidget.h"
#include "shared/SpinnerWidgetAnimator.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QtTest>

class TestSpinnerWidget : public QObject
{
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QRectF>("arcRect");
        // The arc runs along the middle of the pen, so the rectangle leaves half the pen's width
        // and one free pixel on each side. For side 20 and pen 4 that is 20 - 2 * (2 + 1) = 14,
        // starting at 3.
        QTest::newRow("large") << -1 << 12 << QRectF(7, 7, 50, 50);
        QTest::newRow("small") << -2 << 2 << QRectF(2, 2, 12, 12);
        QTest::newRow("side 20") << 20 << 4 << QRectF(3, 3, 14, 14);
        QTest::newRow("side 4 draws a cosmetic pen") << 4 << 0 << QRectF(1, 1, 2, 2);
    }
    void forms()
    {
        QFETCH(int, side);
        QFETCH(int, penWidth);
        QFETCH(QRectF, arcRect);
        QObject owner;
        // The values -1 and -2 are no sizes: they select the constructor that takes a bool, for
        // the large and the small form.
        SpinnerWidgetAnimator *animator = side == -1 ? new SpinnerWidgetAnimator(true, &owner)
            : side == -2                             ? new SpinnerWidgetAnimator(false, &owner)
                                                     : new SpinnerWidgetAnimator(side, &owner);
        QCOMPARE(animator->arcRect(), arcRect);
        QCOMPARE(animator->center(), arcRect.center());
        // In the order of pen(), which counts from 0, while the arcs named further below are
        // numbered from 1.
        const QList<QColor> colors { QColor(0x00AEEF), QColor(0x007DB8), QColor(0xE60060), QColor(0x002D5E) };
        for (int arc = 0; arc < 4; ++arc) {
            QCOMPARE(animator->pen(arc).width(), penWidth);
            QCOMPARE(animator->pen(arc).color(), colors.at(arc));
            // Flat ends stop exactly at the quarter; other caps would reach into the next arc's
            // colour.
            QCOMPARE(animator->pen(arc).capStyle(), Qt::FlatCap);
        }
    }

    // Before rotation arc 1 is the upper-right quarter, arc 2 upper-left, 3 lower-left and 4 lower-right.
    void stillRingHasItsArcsInPlace()
    {
        SpinnerWidget spinner;
        spinner.resize(64, 64);
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::white);
        spinner.render(&image);
        QCOMPARE(spinner.animator()->angle(), 0.0);
        const auto near = [](QRgb pixel, QColor expected) {
            // The limit allows for smoothed edges but still separates the first two blues, which
            // differ by 49 in green and 55 in blue.
            return qAbs(qRed(pixel) - expected.red()) < 40 && qAbs(qGreen(pixel) - expected.green()) < 40
                && qAbs(qBlue(pixel) - expected.blue()) < 40;
        };
        // Points on the ring (radius 25 about (31, 31)) in the middle of each quarter.
        QVERIFY(near(image.pixel(31 + 17, 31 - 17), QColor(0x00AEEF)));
        QVERIFY(near(image.pixel(31 - 17, 31 - 17), QColor(0x007DB8)));
        QVERIFY(near(image.pixel(31 - 17, 31 + 17), QColor(0xE60060)));
        QVERIFY(near(image.pixel(31 + 17, 31 + 17), QColor(0x002D5E)));
    }

    void largeSpinnerInWideCellKeepsItsRingCentred()
    {
        SpinnerWidget spinner;
        QCOMPARE(spinner.minimumSize(), QSize(64, 64));
        spinner.resize(200, 100);
        // A hidden widget gets its resize event only when it is shown, so the centre is read after
        // that.
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QCOMPARE(spinner.animator()->arcRect().size(), QSizeF(50, 50));
        // One less than half of each side: 200 / 2 - 1 = 99 and 100 / 2 - 1 = 49. The ring keeps
        // its size and is not stretched to the cell.
        QCOMPARE(spinner.animator()->center(), QPointF(99, 49));
        QCOMPARE(SpinnerWidget(nullptr, false).minimumSize(), QSize(16, 16));
    }

    void stopKeepsAngleAndStartBeginsAgain()
    {
        SpinnerWidget spinner;
        QVERIFY(!spinner.animator()->isRunning());
        QSignalSpy frames(spinner.animator(), &SpinnerWidgetAnimator::frameChanged);
        spinner.start();
        QVERIFY(spinner.animator()->isRunning());
        // Waiting for more than 20 degrees leaves room for the last comparison, where a fresh
        // start must lie below the angle of the stop.
        QTRY_VERIFY(spinner.animator()->angle() > 20);
        spinner.stop();
        QVERIFY(!spinner.animator()->isRunning());
        const double stoppedAt = spinner.animator()->angle();
        // Runs the event loop for a while, so a frame still due after the stop would show as a
        // changed angle.
        QTest::qWait(50);
        QCOMPARE(spinner.animator()->angle(), stoppedAt);
        QVERIFY(frames.count() > 0);
        spinner.start();
        QVERIFY(spinner.animator()->angle() < stoppedAt);
        QVERIFY(spinner.animator()->isRunning());
    }
};

VRAX_TEST_MAIN(TestSpinnerWidget)
#include "tst_spinnerwidget.moc"
