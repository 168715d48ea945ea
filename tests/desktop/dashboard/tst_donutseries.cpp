/*
 * Checks the pie series that draws a donut tile's state counts as eight slices in a fixed order.
 * Counts are matched to slices by position, while visible states are matched by their number. The
 * slices depend on both lists, and either may be set first or changed later. The getters return
 * what was set, not the adjusted slice values.
 */
#include "desktop/dashboard/DonutSeries.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/TestEnvironment.h"

#include <QPieSlice>
#include <QtTest>

namespace {
// The donut order: down, down (partial), down (acknowledged), warning, unusual, up, paused, unknown.
const QList<int> allStates { 5, 14, 13, 4, 10, 3, 12, 1 };

// Wraps the numbers as plain int variants, the form in which the series returns its lists, so both
// sides of a comparison have the same type.
QVariantList variants(const QList<int> &values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

// The sizes the slices are drawn with, which can differ from the counts: a small share is raised
// and a hidden state is 0. The true count is in the label.
QList<qreal> valuesOf(const DonutSeries &series)
{
    QList<qreal> values;
    for (const QPieSlice *slice : series.slices())
        values.append(slice->value());
    return values;
}

QStringList labelsOf(const DonutSeries &series)
{
    QStringList labels;
    for (const QPieSlice *slice : series.slices())
        labels.append(slice->label());
    return labels;
}
} // namespace

class TestDonutSeries : public QObject
{
    Q_OBJECT

private slots:
    void slicesShowTheVisibleCounts_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<QList<qreal>>("values");
        QTest::addColumn<QStringList>("labels");
        // The counts add up to 100, so the least share is 3. The smallest count, 4, is above it
        // and nothing is raised.
        QTest::newRow("all states shown")
            << QList<int> { 10, 20, 5, 15, 10, 30, 6, 4 } << allStates << QList<qreal> { 10, 20, 5, 15, 10, 30, 6, 4 }
            << QStringList { "10", "20", "5", "15", "10", "30", "6", "4" };
        // A hidden state shows nothing and keeps the label it had: the state's name before any count came.
        QTest::newRow("down and up hidden")
            << QList<int> { 10, 20, 5, 15, 10, 30, 6, 4 } << QList<int> { 14, 13, 4, 10, 12, 1 }
            << QList<qreal> { 0, 20, 5, 15, 10, 0, 6, 4 }
            << QStringList { statusText(5), "20", "5", "15", "10", statusText(3), "6", "4" };
        // 3 percent of the sum (before raising) is the least a shown slice with a count takes; a zero stays zero.
        QTest::newRow("small shares raised")
            << QList<int> { 1, 0, 0, 2, 0, 97, 0, 0 } << allStates << QList<qreal> { 3, 0, 0, 3, 0, 97, 0, 0 }
            << QStringList { "1", "0", "0", "2", "0", "97", "0", "0" };
        // A shown state takes its count as the label even when that is 0. The 50 belongs to a
        // hidden state, so it neither appears nor makes the other slices larger.
        QTest::newRow("only hidden counts")
            << QList<int> { 0, 0, 0, 0, 0, 50, 0, 0 } << QList<int> { 5, 4 } << QList<qreal> { 0, 0, 0, 0, 0, 0, 0, 0 }
            << QStringList { "0", statusText(14), statusText(13), "0", statusText(10), statusText(3), statusText(12),
                   statusText(1) };
    }

    void slicesShowTheVisibleCounts()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, visible);
        QFETCH(QList<qreal>, values);
        QFETCH(QStringList, labels);
        DonutSeries series;
        // The visible states have to go in before the counts. A new series shows every state, so
        // counts given first would already replace the names that the hidden slices are expected
        // to keep.
        series.setVisibleStatuses(variants(visible));
        series.setStatusCounts(variants(counts));
        QCOMPARE(valuesOf(series), values);
        QCOMPARE(labelsOf(series), labels);
        QCOMPARE(series.statusCounts(), QVariant(variants(counts)));
        QCOMPARE(series.visibleStatuses(), QVariant(variants(visible)));
    }

    // The data object hands its visible states as the enumeration's own values.
    void visibleStatesTakeTheEnumerationsValues()
    {
        DonutSeries series;
        series.setStatusCounts(variants({ 7, 0, 0, 0, 0, 9, 0, 0 }));
        // Set after the counts this time, so the slices have to be worked out again from the
        // stored ones: 7 stays and the 9 of the hidden state drops to 0.
        series.setVisibleStatuses(QVariantList { QVariant::fromValue(Vrax::RawStatus(5)) });
        QCOMPARE(valuesOf(series), (QList<qreal> { 7, 0, 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(series.visibleStatuses(), QVariant(variants({ 5 })));
    }

    void countsOfAnotherLengthChangeNothing()
    {
        DonutSeries series;
        series.setStatusCounts(variants({ 20, 21, 22, 23, 24, 25, 26, 27 }));
        // The expected warning has to be announced before the call that causes it, and the case
        // fails if it doesn't come.
        QTest::ignoreMessage(QtWarningMsg, "Invalid amount of statuses given to DonutSeries!");
        // Seven counts can't be matched to eight slices, so the whole list is refused and the
        // earlier counts stay.
        series.setStatusCounts(variants({ 9, 9, 9, 9, 9, 9, 9 }));
        QCOMPARE(valuesOf(series), (QList<qreal> { 20, 21, 22, 23, 24, 25, 26, 27 }));
        QCOMPARE(series.statusCounts(), QVariant(variants({ 20, 21, 22, 23, 24, 25, 26, 27 })));
    }

    // Every state in its colour, the partial down in its tilted stripes; the label appears while hovered.
    void slicesLook()
    {
        DonutSeries series;
        const QList<QPieSlice *> slices = series.slices();
        // The loop pairs slices and states by position, so both lists need the same length.
        QCOMPARE(slices.size(), allStates.size());
        for (int position = 0; position < slices.size(); ++position) {
            QPieSlice *slice = slices.at(position);
            const int state = allStates.at(position);
            QCOMPARE(slice->label(), statusText(state));
            QCOMPARE(slice->borderWidth(), 6);
            QVERIFY(slice->labelFont().bold());
            // The partial down is painted with a picture turned by 25 degrees, so its brush is
            // checked in place of a plain colour.
            if (state == 14) {
                QCOMPARE(slice->brush().style(), Qt::TexturePattern);
                QVERIFY(!slice->brush().textureImage().isNull());
                QCOMPARE(slice->brush().transform(), QTransform().rotate(25, Qt::ZAxis));
            } else {
                QCOMPARE(slice->color(), statusColor(state));
            }
        }
        QPieSlice *down = slices.first();
        QVERIFY(!down->isLabelVisible());
        // Emitting the signal by hand takes the place of a mouse, so no chart has to be shown.
        emit down->hovered(true);
        QVERIFY(down->isLabelVisible());
        emit down->hovered(false);
        QVERIFY(!down->isLabelVisible());
    }
};

VRAX_TEST_MAIN(TestDonutSeries)
#include "tst_donutseries.moc"
