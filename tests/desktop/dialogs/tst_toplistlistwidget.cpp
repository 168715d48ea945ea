/*
 * Fills a table of network flows and checks its texts, order, column widths, selection and saved
 * header state. Small sets of entries are shown at once; larger ones get their rows from a worker
 * thread and the event loop, and their columns are fitted over several passes. The tests therefore
 * wait on columnsFitted(), which turns true only when rows and widths are both done. What a large
 * set shows is compared with a reference table that is filled directly and sorted by the same
 * proxy class.
 */
#include "desktop/dialogs/ToplistFlowModel.h"
#include "desktop/dialogs/ToplistListWidget.h"
#include "desktop/model/ToplistSortFilterProxyModel.h"
#include "shared/AppSettings.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThreadPool>
#include <QtTest>
#include <memory>

namespace {

// Logical column numbers, which stay the same when a header section is moved. Some tests also use
// 2 and 3 directly; 3 is the destination.
enum Column { Position = 0, SourceIp = 1, SourceMac = 5, DestinationMac = 6, Protocol = 9, Bytes = 20 };

// The position is a QJsonValue because it may come as a number or as text, and the tests need
// both.
QJsonObject flow(const QJsonValue &position, double size, const QString &source, const QString &destination)
{
    return QJsonObject { { "position", position }, { "Size", size }, { "SourceIP", source },
        { "DestinationIP", destination }, { "Protocol", "TCP" } };
}

QStringList column(ToplistListWidget &widget, int column)
{
    QStringList texts;
    // Reads through the table's own model, so the texts come in the order shown, not in the order
    // of the entries.
    QAbstractItemModel *model = widget.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

// The widths of the columns, then those the standard delegate gives them over the same rows.
QPair<QList<int>, QList<int>> widthsAndStandardWidths(ToplistListWidget &widget, const QList<int> &columns)
{
    QTableView *table = widget.table();
    // These have to be read first: the steps below replace the delegate and resize the columns,
    // after which the widget's own widths are lost.
    QList<int> widths;
    for (const int c : columns)
        widths.append(table->columnWidth(c));
    // The view does not take ownership of a delegate, so the table is made its parent.
    table->setItemDelegate(new QStyledItemDelegate(table));
    table->resizeColumnsToContents();
    QList<int> standard;
    for (const int c : columns)
        standard.append(table->columnWidth(c));
    return { widths, standard };
}

// Many flows of distinct sources and ports.
QJsonArray manyFlows(int count, const QString &destination)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        QJsonObject entry = flow(i + 1, 1000.0 * (i % 7), QStringLiteral("10.0.%1.%2").arg(i % 5).arg(i), destination);
        entry.insert(QStringLiteral("SourcePort"), 1024 + i);
        entries.append(entry);
    }
    return entries;
}

// Flows out of order, many of the same size and protocol, some without a size: the cases a sort can get wrong.
QJsonArray mixedFlows(int count, const QString &destination)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        QJsonObject entry
            = flow(i + 1, 1000.0 * ((i * 7919) % 97), QStringLiteral("10.0.%1.%2").arg(i % 5).arg(i), destination);
        // Entries 7, 57, 107 and so on have no size at all, which is not the same as a size of 0.
        if (i % 50 == 7)
            entry.remove(QStringLiteral("Size"));
        if (i % 3 == 0)
            entry.insert(QStringLiteral("Protocol"), QStringLiteral("UDP"));
        entries.append(entry);
    }
    return entries;
}

// Each row's texts and byte count, in the order shown.
QStringList rowTexts(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->index(row, c).data().toString());
        // The shown size is rounded, so two different sizes can read the same: 10854 and 11264
        // bytes are both "11 KByte". The exact count tells such rows apart.
        cells.append(model->index(row, Bytes).data(ToplistListWidget::bytesRole).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// The table a direct fill shows: the flows in the order they came, each flow's cells made on its own, sorted by the
// table's proxy, largest first; further sorts start from there.
struct ReferenceTable
{
    explicit ReferenceTable(const QJsonArray &entries)
    {
        ToplistFlowModel::Rows rows;
        // Calls rowsOf() with one entry at a time and takes its only flow, so that nothing done
        // across entries in a large fill can affect the reference. Without entries the table just
        // stays empty.
        for (const QJsonValue &entry : entries)
            rows.flows.push_back(std::move(ToplistFlowModel::rowsOf({ entry }).flows.front()));
        model.setRows(std::move(rows));
        proxy.setSourceModel(&model);
        // The widget also starts out sorted by bytes, largest first. The order of equal flows
        // after later sorts depends on this one, so it cannot be left out.
        proxy.sort(Bytes, Qt::DescendingOrder);
    }

    // Declared before the proxy, so it is destroyed after the proxy that reads from it.
    ToplistFlowModel model;
    ToplistSortFilterProxyModel proxy;
};

void clickHeader(ToplistListWidget &widget, int section)
{
    QHeaderView *header = widget.table()->horizontalHeader();
    // The section's position already allows for scrolling. The middle is clicked because a press
    // near the edge of a section would resize it instead of sorting.
    const QPoint centre(
        header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class tst_ToplistListWidget : public QObject
{
    Q_OBJECT

private slots:
    void formatSize_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        const quint64 peta = quint64(1) << 50;
        QTest::newRow("nothing") << quint64(0) << "0 Byte";
        QTest::newRow("below a kilobyte") << quint64(1023) << "1023 Byte";
        QTest::newRow("one kilobyte") << quint64(1024) << "1 KByte";
        // 1280 / 1024 = 1.25 keeps four decimals, while 1536 / 1024 = 1.5 is rounded up to a whole
        // 2.
        QTest::newRow("a quarter above") << quint64(1280) << "1.2500 KByte";
        QTest::newRow("a half above rounds up") << quint64(1536) << "2 KByte";
        QTest::newRow("ten and more are whole") << quint64(10854) << "11 KByte";
        QTest::newRow("megabytes") << quint64(3 * 1024 * 1024 + 1024 * 256) << "3.2500 MByte";
        // There is no unit above this one, so the number itself passes 1023 here, where a smaller
        // unit would have moved on to the next.
        QTest::newRow("peta stays the largest unit") << peta * 1024 << "1024 PByte";
        QTest::newRow("twice that") << peta * 2048 << "2048 PByte";
    }

    void formatSize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ToplistListWidget::formatSize(bytes), text);
    }

    void fillsLargestFlowFirst()
    {
        ToplistListWidget widget;
        // The table stays hidden until the first entries arrive.
        QVERIFY(widget.table()->isHidden());
        widget.setEntries({ flow("01", 100, "a", "b"), flow("2", 5000, "c", "d"), flow("x7", 1280, "e", "f"),
            flow(3, 1234567, "g", "h") });
        QVERIFY(!widget.table()->isHidden());
        // Each step up to a larger unit drops the remainder: 1234567 bytes are 1205 whole
        // kilobytes, and 1205 / 1024 gives 1.1768. Dividing the bytes directly would give 1.1774.
        QCOMPARE(column(widget, Bytes), (QStringList { "1.1768 MByte", "5 KByte", "1.2500 KByte", "100 Byte" }));
        // "01" reads as 1; a text that is no number stays; a number shows with six significant digits.
        QCOMPARE(column(widget, Position), (QStringList { "3", "2", "x7", "1" }));
        // The role holds the exact count behind the rounded text.
        QCOMPARE(widget.table()->model()->index(0, Bytes).data(ToplistListWidget::bytesRole).toDouble(), 1234567.0);
        QCOMPARE(widget.table()->model()->headerData(Bytes, Qt::Horizontal).toString(), QStringLiteral("Bytes"));
    }

    void columnsFollowTheLastEntry()
    {
        ToplistListWidget widget;
        widget.setEntries({ flow(1, 10, "a", "b") });
        QVERIFY(widget.table()->isColumnHidden(SourceMac));
        QVERIFY(widget.table()->isColumnHidden(DestinationMac));
        QVERIFY(!widget.table()->isColumnHidden(Protocol));
        QJsonObject withMac = flow(2, 20, "c", "d");
        withMac.insert("SourceMAC", "00:11");
        withMac.insert("DestinationMAC", "00:22");
        // Only the second entry has MAC addresses, and it alone decides: the columns appear
        // although the first entry has none.
        widget.setEntries({ flow(1, 10, "a", "b"), withMac });
        QVERIFY(!widget.table()->isColumnHidden(SourceMac));
        widget.setEntries({});
        // An empty list has no last entry to go by, so the columns stay as the previous fill left
        // them.
        QVERIFY(!widget.table()->isColumnHidden(SourceMac));
        QCOMPARE(widget.table()->model()->rowCount(), 0);
    }

    void aRefillSortsByBytesAgain()
    {
        ToplistListWidget widget;
        widget.setEntries({ flow(1, 900, "a", "b"), flow(2, 500, "c", "d"), flow(3, 700, "e", "f") });
        // Stands for a sort chosen by the user. The refill below drops it: sizes 30, 20 and 10
        // give the positions 2, 3, 1.
        widget.table()->sortByColumn(Position, Qt::AscendingOrder);
        QCOMPARE(column(widget, Position), (QStringList { "1", "2", "3" }));
        widget.setEntries({ flow(1, 10, "a", "b"), flow(2, 30, "c", "d"), flow(3, 20, "e", "f") });
        QCOMPARE(column(widget, Position), (QStringList { "2", "3", "1" }));
        QCOMPARE(widget.table()->horizontalHeader()->sortIndicatorSection(), int(Bytes));
    }

    void aFlowWithoutBytesHasNoByteCount()
    {
        ToplistListWidget widget;
        QJsonObject unsized = flow(2, 0, "c", "d");
        unsized.remove("Size");
        widget.setEntries({ flow(1, 900, "a", "b"), unsized, flow(3, 100, "e", "f") });
        QCOMPARE(column(widget, Bytes), (QStringList { "900 Byte", "100 Byte", "" }));
        // The missing size must stay invalid rather than become 0, and the flow still sorts below
        // the smallest one that has a size.
        QVERIFY(!widget.table()->model()->index(2, Bytes).data(ToplistListWidget::bytesRole).isValid());
    }

    // The widths come from each distinct text measured once: they are the standard delegate's widths.
    void columnsAreSizedAsTheStandardDelegateSizesThem()
    {
        ToplistListWidget widget;
        QJsonArray entries;
        for (int i = 0; i < 300; ++i)
            entries.append(flow(i + 1, 1000.0 * (i % 7), QStringLiteral("10.0.%1.%2").arg(i % 5).arg(i), "10.1.1.1"));
        widget.setEntries(entries);
        QTRY_VERIFY(widget.columnsFitted());
        const auto [widths, standard] = widthsAndStandardWidths(widget, { Position, SourceIp, Protocol });
        QCOMPARE(widths, standard);
    }

    // A large period's columns are fitted one per pass of the event loop, then follow their contents.
    void columnsAreFittedOnePassAtATime()
    {
        ToplistListWidget widget;
        widget.resize(900, 500);
        widget.show();
        widget.setEntries(manyFlows(3000, QStringLiteral("10.1.1.1")));
        QHeaderView *header = widget.table()->horizontalHeader();
        QVERIFY(!widget.columnsFitted());
        // While the fitting runs, the header must not size the columns by itself; it gets
        // ResizeToContents only at the end.
        QCOMPARE(header->sectionResizeMode(Protocol), QHeaderView::Interactive);
        // Made after setEntries(), so it counts only the reset that brings in the worker's rows
        // and not one made while the table was emptied.
        QSignalSpy rowsShown(widget.table()->model(), &QAbstractItemModel::modelReset);
        // Delivers what is posted at this moment without running the event loop, which is how the
        // test steps through the fitting pass by pass.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!widget.columnsFitted());
        // A slice of a column's rows is measured per pass; the rows the table measures for its own fits stay as
        // many as ever.
        const int fitRows = header->resizeContentsPrecision();
        // The worker may have handed over its rows in the pass above already, in which case
        // waiting for another reset would time out.
        QVERIFY(!rowsShown.isEmpty() || rowsShown.wait(TestWaits::bound));
        QCOMPARE(widget.table()->model()->rowCount(), 3000);
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCOMPARE(header->resizeContentsPrecision(), fitRows);
        }
        // A few passes must not be enough for 3000 rows; otherwise the fitting would be holding up
        // the event loop in large pieces.
        QVERIFY(!widget.columnsFitted());

        QTRY_VERIFY(widget.columnsFitted());
        QCOMPARE(header->resizeContentsPrecision(), fitRows);
        QCOMPARE(header->sectionResizeMode(Protocol), QHeaderView::ResizeToContents);
        QVERIFY(header->stretchLastSection());
        const auto [widths, standard] = widthsAndStandardWidths(widget, { Position, SourceIp, 2, Protocol });
        QCOMPARE(widths, standard);
    }

    // New flows while the columns are fitted start the fitting anew, for the new flows only; a table that goes
    // meanwhile leaves nothing due.
    void newEntriesWhileFittingFitTheNewOnes()
    {
        ToplistListWidget widget;
        widget.resize(900, 500);
        widget.show();
        widget.setEntries(manyFlows(3000, QStringLiteral("10.1.1.1")));
        QCoreApplication::sendPostedEvents();
        // The longer destination makes column 3 wider than the first entries need, so widths
        // carried over from the interrupted fitting would show in the comparison.
        widget.setEntries(manyFlows(3000, QStringLiteral("a-much-longer-destination.example")));
        QTRY_VERIFY(widget.columnsFitted());
        const auto [widths, standard] = widthsAndStandardWidths(widget, { Position, SourceIp, 3, Protocol });
        QCOMPARE(widths, standard);

        auto gone = std::make_unique<ToplistListWidget>();
        gone->setEntries(manyFlows(3000, QStringLiteral("10.1.1.1")));
        QVERIFY(!gone->columnsFitted());
        gone.reset();
        // Delivers whatever the deleted table might still have had posted; the test passes if
        // nothing reaches it and the other table stays fitted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(widget.columnsFitted());
    }

    // A large period's rows are made on a worker, then shown as a direct fill shows them; a small one at once.
    void periodsAreShownInTheOrderOfADirectFill_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("atOnce");
        // The limit itself still counts as small; one entry more goes to the worker.
        QTest::newRow("as many as are shown at once") << ToplistListWidget::EntriesShownAtOnce << true;
        QTest::newRow("one more") << ToplistListWidget::EntriesShownAtOnce + 1 << false;
        QTest::newRow("thousands") << 4000 << false;
    }

    void periodsAreShownInTheOrderOfADirectFill()
    {
        QFETCH(int, count);
        QFETCH(bool, atOnce);
        ToplistListWidget widget;
        // A large period is shown in full first, so that there are old rows which could wrongly
        // remain when the next entries come.
        widget.setEntries(mixedFlows(ToplistListWidget::EntriesShownAtOnce + 1, QStringLiteral("earlier.example")));
        QTRY_VERIFY(widget.columnsFitted());
        const QJsonArray entries = mixedFlows(count, QStringLiteral("10.1.1.1"));
        widget.setEntries(entries);
        // Until they are made, the table shows none of the earlier period's rows either.
        QCOMPARE(widget.table()->model()->rowCount(), atOnce ? count : 0);
        // The widths come later in both cases, for a small period as well.
        QCOMPARE(widget.columnsFitted(), false);
        QTRY_VERIFY(widget.columnsFitted());
        const ReferenceTable reference(entries);
        QCOMPARE(rowTexts(widget.table()->model()), rowTexts(&reference.proxy));
        QCOMPARE(widget.table()->horizontalHeader()->sortIndicatorSection(), int(Bytes));
        QCOMPARE(widget.table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // A click on a header sorts a large period as it sorts a direct fill: flows equal in the clicked column keep
    // the order they were shown in.
    void headerClicksSortALargePeriodAsADirectFill_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::newRow("protocol") << QList<int> { Protocol };
        // The table starts out with the largest first, so one click on the same column turns the
        // order round and a second one turns it back.
        QTest::newRow("bytes, smallest first") << QList<int> { Bytes };
        QTest::newRow("bytes twice") << QList<int> { Bytes, Bytes };
        QTest::newRow("protocol, then position") << QList<int> { Protocol, Position };
    }

    void headerClicksSortALargePeriodAsADirectFill()
    {
        QFETCH(QList<int>, clicks);
        ToplistListWidget widget;
        // Wide and actually on screen, because the clicks are real mouse events at the position of
        // a section.
        widget.resize(1400, 500);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QJsonArray entries = mixedFlows(3000, QStringLiteral("10.1.1.1"));
        widget.setEntries(entries);
        QTRY_VERIFY(widget.columnsFitted());
        ReferenceTable reference(entries);
        QHeaderView *header = widget.table()->horizontalHeader();
        for (const int section : qAsConst(clicks)) {
            clickHeader(widget, section);
            QCOMPARE(header->sortIndicatorSection(), section);
            // The reference repeats each click in turn. Sorting it only once at the end could
            // leave equal flows in another order than the widget shows.
            reference.proxy.sort(section, header->sortIndicatorOrder());
            QCOMPARE(rowTexts(widget.table()->model()), rowTexts(&reference.proxy));
        }
    }

    // Entries that come while a large period's rows are made replace them: the earlier rows never show, not even
    // when their worker ends after the newer entries are shown.
    void theNewestEntriesWinOverRowsStillBeingMade_data()
    {
        QTest::addColumn<int>("newerCount");
        QTest::newRow("newer large period") << 3000;
        QTest::newRow("newer small period") << 20;
        QTest::newRow("newer empty period") << 0;
    }

    void theNewestEntriesWinOverRowsStillBeingMade()
    {
        QFETCH(int, newerCount);
        ToplistListWidget widget;
        // One model serves the widget through all its fills, so this pointer and the connection
        // below stay valid across both calls of setEntries().
        QAbstractItemModel *model = widget.table()->model();
        QStringList shownDestinations;
        connect(model, &QAbstractItemModel::modelReset, this, [&] {
            // Notes the destination of the first row at each reset that shows something. This
            // catches the older rows even if they appeared only briefly before the newer ones
            // replaced them.
            if (model->rowCount() > 0)
                shownDestinations.append(model->index(0, 3).data().toString());
        });
        widget.setEntries(mixedFlows(3000, QStringLiteral("older.example")));
        const QJsonArray newer = mixedFlows(newerCount, QStringLiteral("newer.example"));
        widget.setEntries(newer);
        QTRY_VERIFY(widget.columnsFitted());
        // The newer entries may be finished while the older worker is still running. Its end is
        // awaited and its result delivered by the two calls below; only then is it certain that
        // late rows were dropped.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(TestWaits::bound));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(widget.columnsFitted());
        QVERIFY2(!shownDestinations.contains(QStringLiteral("older.example")), qPrintable(shownDestinations.join(',')));
        const ReferenceTable reference(newer);
        QCOMPARE(rowTexts(model), rowTexts(&reference.proxy));
    }

    // A table that goes while its rows are made leaves its worker nothing to hand them to.
    void aTableGoneWhileItsRowsAreMadeLeavesNothingDue()
    {
        auto widget = std::make_unique<ToplistListWidget>();
        // Becomes null when the model is deleted, which shows that neither the worker nor anything
        // else keeps it alive after the widget.
        QPointer<QAbstractItemModel> model = widget->table()->model();
        widget->setEntries(mixedFlows(3000, QStringLiteral("10.1.1.1")));
        widget.reset();
        QVERIFY(model.isNull());
        // The worker outlives the widget, so it has to finish and its posted results have to be
        // delivered before the test can tell that they reach no deleted object.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(TestWaits::bound));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void selectFlow_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("selectedRow");
        // Sorted by size, the flow with 900 bytes is row 0 and the one with 500 is row 1. A pair
        // matches in either direction but only within one row, and -1 stands for no selection.
        QTest::newRow("both names in one row") << "10.0.0.3"
                                               << "10.0.0.4" << 1;
        QTest::newRow("names swapped") << "10.0.0.4"
                                       << "10.0.0.3" << 1;
        QTest::newRow("the names in two rows only") << "10.0.0.1"
                                                    << "10.0.0.4" << -1;
        QTest::newRow("unknown destination") << "10.0.0.1"
                                             << "10.9.9.9" << -1;
    }

    void selectFlow()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, selectedRow);
        ToplistListWidget widget;
        widget.setEntries({ flow(1, 900, "10.0.0.1", "10.0.0.2"), flow(2, 500, "10.0.0.3", "10.0.0.4") });
        widget.selectFlow(source, destination);
        const QModelIndexList rows = widget.table()->selectionModel()->selectedRows();
        QCOMPARE(rows.isEmpty() ? -1 : rows.first().row(), selectedRow);
    }

    void headerStateIsKeptAcrossWindows()
    {
        // Removes what an earlier run stored; otherwise the section might already be in front and
        // the move would prove nothing.
        AppSettings().remove(QStringLiteral("toplistWidget"));
        {
            ToplistListWidget widget;
            // moveSection() takes visual positions. In a fresh header they equal the logical ones,
            // so this moves the source column to the front.
            widget.table()->horizontalHeader()->moveSection(SourceIp, 0);
            widget.saveSettings();
        }
        QVERIFY(AppSettings().contains(QStringLiteral("toplistWidget/toplistGeometry")));
        // Made after the first widget is gone, so the order can only come from the stored
        // settings, which the constructor applies.
        ToplistListWidget reopened;
        QCOMPARE(reopened.table()->horizontalHeader()->logicalIndex(0), int(SourceIp));
    }
};

VRAX_TEST_MAIN(tst_ToplistListWidget)
#include "tst_toplistlistwidget.moc"
