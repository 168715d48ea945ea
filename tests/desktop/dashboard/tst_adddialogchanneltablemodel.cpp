/*
 * Checks the channel table of the add dialog through its model interface: what the cells show, how
 * checks are written, and when channelSelectedChanged is sent. Rows come from channelsOf(), checks
 * go through check(), and the result is read back with checkedChannelIds() and a signal spy. The
 * tests together pin down a count of checks that stops at five, drops when a check is taken away
 * and starts again with new channels.
 */
#include "desktop/dashboard/AddDialogChannelTableModel.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Has to be the same number as the model's own role for checks, since the tests reach the check by
// number and not by a name from the model.
constexpr int CheckedRole = Qt::UserRole + 15;

// Builds the channels by way of Channel::fromJson, with texts derived from the id: 7 becomes
// "channel 7" with the last value "70 %".
QList<QSharedPointer<const Channel>> channelsOf(const QList<int> &ids)
{
    QList<QSharedPointer<const Channel>> channels;
    for (int id : ids)
        channels.append(QSharedPointer<const Channel>(Channel::fromJson(QJsonObject {
            { QStringLiteral("id"), id },
            { QStringLiteral("name"), QStringLiteral("channel %1").arg(id) },
            { QStringLiteral("lastvalue"), QStringLiteral("%1 %").arg(id * 10) },
        })));
    return channels;
}

// Writes to column 0, the column that takes checks, and passes on the model's answer: false means
// the write was refused.
bool check(AddDialogChannelTableModel &model, int row, bool checked)
{
    return model.setData(model.index(row, 0), checked, CheckedRole);
}

} // namespace

class TestAddDialogChannelTableModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowTheChannels()
    {
        AddDialogChannelTableModel model;
        QAbstractItemModelTester tester(&model);
        // The ids are out of order and include 0, so a row number cannot be mistaken for an id and
        // 0 has to count as a real channel.
        model.setChannels(channelsOf({ 3, 0, 7 }));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("channel 7"));
        QCOMPARE(model.data(model.index(2, 1)).toInt(), 7);
        QCOMPARE(model.data(model.index(2, 2)).toString(), QStringLiteral("70 %"));
        QVERIFY(!model.data(model.index(2, 1), CheckedRole).isValid());
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Maximum"));
        QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());

        QVERIFY(!model.setData(model.index(0, 1), true, CheckedRole));
        QVERIFY(check(model, 0, true));
        QVERIFY(check(model, 2, true));
        QCOMPARE(model.checkedChannelIds(), QVariantList({ 3, 7 }));
    }

    void atMostFiveChannelsAreChecked()
    {
        AddDialogChannelTableModel model;
        model.setChannels(channelsOf({ 1, 2, 3, 4, 5, 6 }));
        QSignalSpy selected(&model, &AddDialogChannelTableModel::channelSelectedChanged);
        for (int row = 0; row < 5; ++row)
            QVERIFY(check(model, row, true));
        QVERIFY(!check(model, 5, true));
        QCOMPARE(model.checkedChannelIds(), QVariantList({ 1, 2, 3, 4, 5 }));
        // Five accepted checks give five signals; the refused sixth sends none.
        QCOMPARE(selected.size(), 5);

        // A write that changes nothing is refused and leaves the count alone.
        QVERIFY(!check(model, 0, true));
        QVERIFY(!check(model, 5, false));
        QVERIFY(check(model, 1, false));
        // Four channels are still checked, so the signal carries true: its argument tells whether
        // there is a choice, not which way the last write went.
        QCOMPARE(selected.last().first().toBool(), true);
        QVERIFY(check(model, 5, true));
        QCOMPARE(model.checkedChannelIds(), QVariantList({ 1, 3, 4, 5, 6 }));
        // Row 5 took the place that row 1 gave up, so the count is at five again.
        QVERIFY(!check(model, 1, true));
    }

    void newChannelsStartUnchecked()
    {
        AddDialogChannelTableModel model;
        model.setChannels(channelsOf({ 1, 2 }));
        QVERIFY(check(model, 0, true));
        QVERIFY(model.channelSelected());
        QSignalSpy selected(&model, &AddDialogChannelTableModel::channelSelectedChanged);
        // The dialog's Save follows the choice, which the new rows took away.
        model.setChannels(channelsOf({ 8, 9 }));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.last().first().toBool(), false);
        QVERIFY(!model.channelSelected());
        QVERIFY(model.checkedChannelIds().isEmpty());
        // Rows without a choice before have nothing to announce.
        model.setChannels(channelsOf({ 8, 9 }));
        QCOMPARE(selected.size(), 1);
        // The count started again: five new checks are possible.
        QVERIFY(check(model, 1, true));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // One signal came from the replaced rows, one from the new check and one from clear(),
        // which took that check away.
        QCOMPARE(selected.size(), 3);
        QCOMPARE(selected.last().first().toBool(), false);
    }
};

VRAX_TEST_MAIN(TestAddDialogChannelTableModel)
#include "tst_adddialogchanneltablemodel.moc"
