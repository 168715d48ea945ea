#include "desktop/dashboard/SensorChannelWidgetListModel.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

constexpr int AccountId = 1;
constexpr int SensorId = 2001;

QSharedPointer<const Channel> channel(int id, const QString &name, const QString &value)
{
    return QSharedPointer<const Channel>(
        new ValueChannel(QJsonObject { { "id", id }, { "name", name }, { "lastvalue", value } }));
}

QStringList cells(const QAbstractItemModel &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(role).toString());
    return texts;
}

// Writes the tile's channels into the store the way the account's sync does: from a thread of its own.
void writeElsewhere(const QList<QSharedPointer<const Channel>> &channels)
{
    const SensorChannelListId id { AccountId, SensorId, { 1, 2 } };
    std::unique_ptr<QThread> writer(QThread::create([&] {
        SensorChannelListEntry fresh(id);
        fresh.setChannels(channels);
        SensorChannelListStorage::instance()->updateItem(id, fresh);
    }));
    writer->start();
    QVERIFY(writer->wait(TestWaits::bound));
}

} // namespace

class TestSensorChannelWidgetListModel : public QObject
{
    Q_OBJECT

private slots:
    // The rows read the channels of the store's notices: a view painting between the sync's write and its notice
    // sees the rows it was told of, and each write's rows come with their announcement.
    void rowsChangeWithTheNotice()
    {
        SensorChannelWidgetListModel model(AccountId, SensorId, { 1, 2 }, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        const QStringList none { QString(), QString() };
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelNameRole), none);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        writeElsewhere({ channel(1, "Ping", "12 ms"), channel(2, "Jitter", "3 ms") });
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelNameRole), none);
        QVERIFY(changed.wait(TestWaits::bound));
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelNameRole), QStringList({ "Ping", "Jitter" }));
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelValueRole), QStringList({ "12 ms", "3 ms" }));

        changed.clear();
        writeElsewhere({ channel(2, "Jitter", "4 ms") });
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelValueRole), QStringList({ "12 ms", "3 ms" }));
        QVERIFY(changed.wait(TestWaits::bound));
        QCOMPARE(cells(model, SensorChannelWidgetListModel::ChannelValueRole), QStringList({ "4 ms", QString() }));
    }

    // A second tile of the same channels starts with the channels the first one has.
    void secondHolderStartsWithTheStoredChannels()
    {
        SensorChannelWidgetListModel first(AccountId, SensorId, { 1, 2 }, nullptr);
        writeElsewhere({ channel(1, "Ping", "12 ms") });
        QSignalSpy changed(&first, &QAbstractItemModel::dataChanged);
        QVERIFY(changed.wait(TestWaits::bound));
        SensorChannelWidgetListModel second(AccountId, SensorId, { 2, 1 }, nullptr);
        QCOMPARE(cells(second, SensorChannelWidgetListModel::ChannelNameRole), QStringList({ "Ping", QString() }));
    }
};

VRAX_TEST_MAIN(TestSensorChannelWidgetListModel)
#include "tst_sensorchannelwidgetlistmodel.moc"
