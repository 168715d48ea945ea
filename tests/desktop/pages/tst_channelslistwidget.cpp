/*
 * Feeds a ChannelsListWidget small lists of made-up channels and reads back what its table model
 * shows. ChannelRow literals go through channel() and channels() into freshly allocated Channel
 * objects, and column() then turns one table column into a list of strings that a test compares,
 * mostly the id column, as ids name the rows. The setChannels() calls differ in the id of the
 * sensor and in the last flag, true for an automatic refresh, and several tests depend on the
 * order of these calls within one widget. The slots share just the constant sensorChannels.
 */
#include "desktop/pages/ChannellistSortProxyModel.h"
#include "desktop/pages/ChannelsListWidget.h"
#include "desktop/records/Channel.h"
#include "desktop/viewkit/VraxTableView.h"
#include "support/ApplicationTestMain.h"
#include "support/ThemedGallery.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Plain texts of one table row, kept apart from Channel so that a test can copy the list, change a
// cell and build new channels from it.
struct ChannelRow
{
    int id;
    QString name;
    QString last;
    QString minimum;
    QString maximum;
    // Set through setHidden() in channel(), not through the JSON.
    bool hidden;
};

// The pair's first member says whether the widget owns the channel, and it is true here, so a
// channel handed over must not be deleted or used by the test afterwards. The raw last value is
// 1.0 for every row, so an order by last value can only come from the texts.
ChannelsListWidget::OwnedChannel channel(const ChannelRow &row)
{
    Channel *made = Channel::fromJson(QJsonObject { { "id", row.id }, { "name", row.name }, { "lastvalue", row.last },
        { "lastvalueraw", 1.0 }, { "alltimeminimum", row.minimum }, { "alltimemaximum", row.maximum } });
    made->setHidden(row.hidden);
    return { true, made };
}

// Allocates new channels at each call. Every setChannels() needs its own call, since the widget
// deletes the owned channels of the list it replaces.
QList<ChannelsListWidget::OwnedChannel> channels(const QList<ChannelRow> &rows)
{
    QList<ChannelsListWidget::OwnedChannel> list;
    for (const ChannelRow &row : rows)
        list.append(channel(row));
    return list;
}

// Listed in neither name nor id order, so that a sorted table differs from the input. As text,
// "10" would come before "2" and "99 %" after "100 %", which tells number sorting from text
// sorting. Errors is the one hidden channel, so the table shows three rows until the box is
// ticked.
const QList<ChannelRow> sensorChannels {
    { 10, "Traffic out", "10 %", "1 %", "99 %", false },
    { 2, "Traffic in", "2 %", "0 %", "100 %", false },
    { -4, "Downtime", "5 %", "0 %", "9 %", false },
    { 3, "Errors", "1,5 %", "0.5 #", "7 #", true },
};

// One column of the shown table, top to bottom.
QStringList column(const ChannelsListWidget &widget, int column)
{
    QStringList texts;
    // This is the model the view shows, so rows come in their sorted order and without the
    // channels held back.
    const QAbstractItemModel *model = widget.tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

} // namespace

// The channel table: its orders per column, the hidden channels and the choice to see them, and the edit request.
class tst_ChannelsListWidget : public QObject
{
    Q_OBJECT

private slots:
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("percent") << "12.5 %" << 12.5;
        QTest::newRow("unit") << "3 ms" << 3.0;
        // A comma is no decimal point here: the result is 0, neither 1.5 nor 1.
        QTest::newRow("decimal comma") << "1,5 %" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // The number has to start at the first character; a blank before it gives 0 instead of 7.
        QTest::newRow("leading blank") << " 7 ms" << 0.0;
        QTest::newRow("no unit") << "-2.25" << -2.25;
        QTest::newRow("word") << "No data" << 0.0;
    }

    void leadingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(ChannellistSortProxyModel::leadingNumber(text), number);
    }

    // Each row gives the column to sort by, the direction and the ids expected from top to bottom.
    // Hidden channel 3 is in none of them because the box stays unticked.
    void sortedColumns_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("names") << 0 << int(Qt::AscendingOrder) << QStringList { "-4", "2", "10" };
        QTest::newRow("ids as numbers") << 1 << int(Qt::AscendingOrder) << QStringList { "-4", "2", "10" };
        QTest::newRow("ids descending") << 1 << int(Qt::DescendingOrder) << QStringList { "10", "2", "-4" };
        // The -4 row has no values and sorts as 0.
        QTest::newRow("last value, 2 % before 10 %") << 2 << int(Qt::AscendingOrder) << QStringList { "-4", "2", "10" };
        // By number 100 comes before 99, and the empty cell of -4 counts as 0 and ends last.
        // Sorted as text, "99 %" would lead.
        QTest::newRow("maximum descending") << 4 << int(Qt::DescendingOrder) << QStringList { "2", "10", "-4" };
    }

    // A header click sorts the table, and a later list comes sorted the same way.
    void sortedColumns()
    {
        QFETCH(int, sortColumn);
        QFETCH(int, order);
        QFETCH(QStringList, ids);

        ChannelsListWidget widget;
        widget.setChannels(channels(sensorChannels), 1001, false);
        // Setting the indicator stands in for the header click, as the table sorts on the header's
        // signal.
        widget.tableView()->horizontalHeader()->setSortIndicator(sortColumn, Qt::SortOrder(order));
        QCOMPARE(column(widget, 1), ids);
        widget.setChannels(channels(sensorChannels), 1001, true);
        QCOMPARE(column(widget, 1), ids);
        QCOMPARE(widget.tableView()->horizontalHeader()->sortIndicatorSection(), sortColumn);
    }

    // A refresh of the same channels gives their rows the new texts and keeps the keyboard's place on its channel,
    // also where the new values sort it elsewhere; another list of channels makes new rows.
    void refreshKeepsThePlaceOnItsChannel()
    {
        ChannelsListWidget widget;
        widget.setChannels(channels(sensorChannels), 1001, false);
        widget.tableView()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        QCOMPARE(column(widget, 1), (QStringList { "-4", "2", "10" }));
        QAbstractItemView *table = widget.tableView();
        // With the order -4, 2, 10, row 1 is the channel with id 2.
        table->setCurrentIndex(table->model()->index(1, 0));
        // A persistent index follows its row when the model moves it and turns invalid when the
        // row is removed, so it shows whether a refresh kept the rows or made new ones.
        const QPersistentModelIndex place = table->currentIndex();

        QList<ChannelRow> refreshed = sensorChannels;
        // Index 1 of the input is id 2. Its value rises from 2 to 50 and passes the 10 of channel
        // 10, so the row moves from the middle to the end.
        refreshed[1].last = QStringLiteral("50 %");
        widget.setChannels(channels(refreshed), 1001, true);
        QCOMPARE(column(widget, 1), (QStringList { "-4", "10", "2" }));
        QCOMPARE(table->currentIndex(), QModelIndex(place));
        QCOMPARE(table->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("2"));
        QCOMPARE(table->currentIndex().siblingAtColumn(2).data().toString(), QStringLiteral("50 %"));

        // Drops channel 10. Channel 2 is still listed, yet its old index has to become invalid,
        // because a different set of channels rebuilds the rows.
        refreshed.removeFirst();
        widget.setChannels(channels(refreshed), 1001, true);
        QCOMPARE(column(widget, 1), (QStringList { "-4", "2" }));
        QVERIFY(!place.isValid());
    }

    // The -4 row shows no values; every other cell shows the channel's texts.
    void cellsOfTheSummaryRow()
    {
        ChannelsListWidget widget;
        widget.setChannels(channels(sensorChannels), 1001, false);
        // No sort was chosen here, and the rows still come as -4, 2, 10 rather than in the order
        // of the input.
        QCOMPARE(column(widget, 0), (QStringList { "Downtime", "Traffic in", "Traffic out" }));
        QCOMPARE(column(widget, 2), (QStringList { "", "2 %", "10 %" }));
        QCOMPARE(column(widget, 3), (QStringList { "", "0 %", "1 %" }));
        QCOMPARE(column(widget, 4), (QStringList { "", "100 %", "99 %" }));
    }

    // The box appears only for lists with hidden channels; ticking it adds them tinted. The choice survives automatic
    // refreshes and reloads of the same sensor and is cleared by another sensor.
    void hiddenChannelsOnDemand()
    {
        ChannelsListWidget widget;
        // isVisible() is true only when the parents are shown too, so the checks on the box need
        // the widget on screen.
        widget.show();
        // The first three channels are the ones not hidden.
        widget.setChannels(channels(sensorChannels.mid(0, 3)), 1001, false);
        QVERIFY(widget.showHiddenCheckBox()->isHidden());
        QCOMPARE(column(widget, 1).size(), 3);

        widget.setChannels(channels(sensorChannels), 1001, false);
        QVERIFY(widget.showHiddenCheckBox()->isVisible());
        QVERIFY(!column(widget, 1).contains("3"));
        widget.showHiddenCheckBox()->setChecked(true);
        QCOMPARE(column(widget, 1).size(), 4);
        // match() compares by the start of the text and returns one hit by default. Among -4, 2,
        // 10 and 3 only one id starts with "3", so the prefix is enough; no hit would give an
        // invalid index.
        const QModelIndex hidden = widget.tableView()
                                       ->model()
                                       ->match(widget.tableView()->model()->index(0, 1), Qt::DisplayRole, "3")
                                       .value(0);
        QVERIFY(hidden.isValid());
        QCOMPARE(hidden.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(241, 241, 243));
        const QModelIndex shown = widget.tableView()
                                      ->model()
                                      ->match(widget.tableView()->model()->index(0, 1), Qt::DisplayRole, "2")
                                      .value(0);
        QVERIFY(!shown.data(Qt::BackgroundRole).isValid());

        widget.setChannels(channels(sensorChannels), 1001, true);
        QVERIFY(widget.showHiddenCheckBox()->isChecked());
        QCOMPARE(column(widget, 1).size(), 4);
        // A reload that is not automatic, but with the same sensor id 1001, keeps the tick as
        // well.
        widget.setChannels(channels(sensorChannels), 1001, false);
        QVERIFY(widget.showHiddenCheckBox()->isChecked());

        // Only the id differs from the call before, so the cleared box and the three rows come
        // from the change of sensor.
        widget.setChannels(channels(sensorChannels), 1002, false);
        QVERIFY(!widget.showHiddenCheckBox()->isChecked());
        QCOMPARE(column(widget, 1).size(), 3);
    }

    // Only owned channels are deleted: a lent one outlives the replacement of its list and the widget.
    void lentChannelsStay()
    {
        auto lent = channel(sensorChannels.first());
        lent.first = false;
        auto owned = channel(sensorChannels.at(1));
        {
            // The block ends the widget's life before the lent channel is read, so both ways of
            // dropping a list are covered: replacement and destruction.
            ChannelsListWidget widget;
            widget.setChannels({ lent, owned }, 1, false);
            widget.setChannels(channels(sensorChannels), 1, false);
            QCOMPARE(column(widget, 1).size(), 3);
        }
        QCOMPARE(lent.second->name(), QStringLiteral("Traffic out"));
        // Still the test's own, as the widget never took it over.
        delete lent.second;
    }

    void emptyListHidesTheTable()
    {
        ChannelsListWidget widget;
        widget.show();
        widget.setChannels(channels(sensorChannels), 1, false);
        QVERIFY(widget.tableView()->isVisible());
        widget.setChannels({}, 1, false);
        QVERIFY(widget.tableView()->isHidden());
    }

    // A double click anywhere on a row asks to edit that row's channel.
    void doubleClickAsksToEdit()
    {
        ChannelsListWidget widget;
        widget.setChannels(channels(sensorChannels), 1, false);
        // Errors is hidden, so its row exists only once the box is ticked.
        widget.showHiddenCheckBox()->setChecked(true);
        QSignalSpy edits(&widget, &ChannelsListWidget::triggeredEditChannel);
        const QModelIndex errorsName = widget.tableView()
                                           ->model()
                                           ->match(widget.tableView()->model()->index(0, 0), Qt::DisplayRole, "Errors")
                                           .value(0);
        // Sent from the maximum column while the id stands in column 1, so the widget has to find
        // the channel by row and not by the clicked cell.
        emit widget.tableView()->doubleClicked(errorsName.siblingAtColumn(4));
        // An invalid index must ask for nothing; the count of one below covers it.
        emit widget.tableView()->doubleClicked(QModelIndex());
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toInt(), 3);
    }

    // A pane narrower than the columns' titles (beside a list, in German): the names stay whole, the values give
    // way, and the table never scrolls sideways.
    void aNarrowPaneKeepsTheNamesWhole()
    {
        ChannelsListWidget widget;
        widget.setChannels(channels(sensorChannels), 1, false);
        // QTableView makes sizeHintForColumn() protected while QAbstractItemView has it public,
        // hence the base class pointer.
        const QAbstractItemView *table = widget.tableView();
        const int name = table->sizeHintForColumn(0);
        // Leaves 260 pixels beyond the longest name for the four other columns.
        widget.resize(name + 260, 200);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QHeaderView *header = widget.tableView()->horizontalHeader();
        // The name column shows its title and its longest name whole.
        QTRY_VERIFY(header->sectionSize(0) >= qMax(name, header->sectionSizeHint(0)));
        // length() is the sum of all section widths, so no column may reach beyond the viewport.
        QVERIFY(header->length() <= table->viewport()->width());
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        // Declared before the widget, so the theme run outlives it.
        ThemedGallery::Run run(dark);
        ChannelsListWidget widget;
        widget.resize(700, 220);
        widget.setChannels(channels(sensorChannels), 1, false);
        // Puts the tinted row into the picture, whose colour differs by theme.
        widget.showHiddenCheckBox()->setChecked(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QModelIndex hidden = widget.tableView()
                                       ->model()
                                       ->match(widget.tableView()->model()->index(0, 1), Qt::DisplayRole, "3")
                                       .value(0);
        QCOMPARE(
            hidden.data(Qt::BackgroundRole).value<QBrush>().color(), dark ? QColor(37, 41, 55) : QColor(241, 241, 243));
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(widget.grab().toImage(), QStringLiteral("tab-channels"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_ChannelsListWidget)
#include "tst_channelslistwidget.moc"
