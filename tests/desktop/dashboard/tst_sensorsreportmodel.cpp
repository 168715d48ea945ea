#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/SensorsReportModel.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "support/ApplicationTestMain.h"
#include "support/ShownText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

constexpr int firstId = 4;
constexpr int secondId = 9;
constexpr int thirdId = 6;
constexpr int addedId = 15;

Account *addAccount(int sqlId)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    // A name the user typed, which may look like markup.
    account->setName(QStringLiteral("<b>Site</b> %1 &amp; R&D").arg(sqlId));
    account->setServer(QStringLiteral("https://site%1.example").arg(sqlId));
    account->setUsername(QStringLiteral("user%1").arg(sqlId));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return CentralInformationManager::instance()->account(sqlId);
}

// A status reply of the server with these counters, by their keys in the reply.
void applyCounts(int sqlId, const QVariantMap &counts)
{
    QJsonObject reply;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        reply.insert(it.key(), QString::number(it.value().toInt()));
    CentralInformationManager::instance()->account(sqlId)->applyStatus(
        Status(QJsonDocument(reply).toJson(QJsonDocument::Compact)), false);
}

} // namespace

class tst_SensorsReportModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        for (int sqlId : { firstId, secondId, thirdId }) {
            addAccount(sqlId)->setValidity(true, VraxError::None);
            applyCounts(sqlId, {});
        }
    }

    void cleanup()
    {
        for (int sqlId : CentralInformationManager::instance()->sqlIds())
            CentralInformationManager::instance()->removeAccount(sqlId);
    }

    void loadingShowsEveryAccountAsPending()
    {
        SensorsReportModel model(CentralInformationManager::instance());
        QCOMPARE(model.columnCount(), 13);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy asked(&model, &SensorsReportModel::enqueUpdateForIds);
        model.loadAccounts();
        const QList<int> ids = CentralInformationManager::instance()->sqlIds();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().value<QList<int>>(), ids);
        for (int row = 0; row < 3; ++row) {
            const Account *account = CentralInformationManager::instance()->account(ids.at(row));
            QCOMPARE(model.index(row, SensorsReportModel::ColumnServer).data().toString(), account->server());
            QCOMPARE(model.index(row, SensorsReportModel::ColumnLoginName).data().toString(), account->username());
            QCOMPARE(model.index(row, SensorsReportModel::ColumnValid).data().toString(), QStringLiteral("Pending"));
            for (int column = SensorsReportModel::ColumnSensorTotal; column < 13; ++column)
                QVERIFY(!model.index(row, column).data().isValid());
            QCOMPARE(shownText(model.index(row, 0).data(Qt::ToolTipRole).toString()), account->displayName());
        }
    }

    void headersNameTheCountsInDonutOrder()
    {
        SensorsReportModel model(CentralInformationManager::instance());
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column)
            headers << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers,
            (QStringList { "Server", "Login Name", "Time Stamp", "Connected", "Sensors", "Down", "Down (Partial)",
                "Down (Acknowledged)", "Warning", "Unusual", "Up", "Paused", "Unknown" }));
    }

    void refreshFillsTheRow_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVariantMap>("counts");
        QTest::addColumn<QString>("connected");
        // Sensors, then the counts in column order; -1 for an empty cell.
        QTest::addColumn<QList<int>>("cells");

        QTest::newRow("down, warning and up")
            << true << QVariantMap { { "Alarms", 2 }, { "WarnSens", 1 }, { "UpSens", 10 } } << "Yes"
            << QList<int> { 13, 2, 0, 0, 1, 0, 10, 0, 0 };
        QTest::newRow("every counter in its own column")
            << true
            << QVariantMap { { "Alarms", 1 }, { "PartialAlarms", 2 }, { "AckAlarms", 3 }, { "WarnSens", 4 },
                   { "UnusualSens", 5 }, { "UpSens", 6 }, { "PausedSens", 7 }, { "UnknownSens", 8 } }
            << "Yes" << QList<int> { 36, 1, 2, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("not connected") << false << QVariantMap { { "Alarms", 2 } } << "No" << QList<int>(9, -1);
    }

    void refreshFillsTheRow()
    {
        QFETCH(bool, valid);
        QFETCH(QVariantMap, counts);
        QFETCH(QString, connected);
        QFETCH(QList<int>, cells);

        SensorsReportModel model(CentralInformationManager::instance());
        model.loadAccounts();
        QSignalSpy updated(&model, &SensorsReportModel::updated);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        applyCounts(secondId, counts);
        CentralInformationManager::instance()->account(secondId)->setValidity(valid, VraxError::None);
        QTRY_VERIFY(updated.size() >= 1);
        const int row = CentralInformationManager::instance()->sqlIds().indexOf(secondId);
        QCOMPARE(model.index(row, SensorsReportModel::ColumnValid).data().toString(), connected);
        for (int i = 0; i < cells.size(); ++i) {
            const QVariant cell = model.index(row, SensorsReportModel::ColumnSensorTotal + i).data();
            if (cells.at(i) < 0) {
                QVERIFY2(!cell.isValid(), qPrintable(QString::number(i)));
            } else {
                // Numbers, so that a sort by a count column is numeric.
                QCOMPARE(cell.typeId(), QMetaType::Int);
                QCOMPARE(cell.toInt(), cells.at(i));
            }
        }
        const QString stamp = model.index(row, SensorsReportModel::ColumnDateTime).data().toString();
        QVERIFY(stamp.endsWith(QLatin1Char('Z')));
        const QDateTime time = QDateTime::fromString(stamp, Qt::ISODate);
        QVERIFY(time >= before && time <= QDateTime::currentDateTimeUtc());
        // The other rows wait for their own refresh.
        const int other = CentralInformationManager::instance()->sqlIds().indexOf(firstId);
        QCOMPARE(model.index(other, SensorsReportModel::ColumnValid).data().toString(), QStringLiteral("Pending"));
    }

    void sortedRowsFollowTheirAccounts()
    {
        SensorsReportModel model(CentralInformationManager::instance());
        model.loadAccounts();
        applyCounts(firstId, { { "UpSens", 30 } });
        applyCounts(secondId, { { "UpSens", 5 } });
        applyCounts(thirdId, { { "UpSens", 100 } });
        model.setSortRole(Qt::DisplayRole);
        model.sort(SensorsReportModel::ColumnSensorTotal, Qt::AscendingOrder);
        QCOMPARE(model.index(0, 0).data(Qt::UserRole).toInt(), secondId);
        QCOMPARE(model.index(2, 0).data(Qt::UserRole).toInt(), thirdId);
        // 5 < 30 < 100 as numbers; as texts "100" would come first.
        QCOMPARE(model.index(1, 0).data(Qt::UserRole).toInt(), firstId);
        applyCounts(firstId, { { "UpSens", 31 }, { "Alarms", 1 } });
        QCOMPARE(model.index(1, SensorsReportModel::ColumnSensorTotal).data().toInt(), 32);
        QCOMPARE(model.index(1, SensorsReportModel::ColumnSensorDown).data().toInt(), 1);
        QCOMPARE(model.index(0, SensorsReportModel::ColumnSensorTotal).data().toInt(), 5);
        QCOMPARE(model.index(2, SensorsReportModel::ColumnSensorTotal).data().toInt(), 100);
    }

    void accountsComeAndGo()
    {
        SensorsReportModel model(CentralInformationManager::instance());
        model.loadAccounts();
        QSignalSpy askedOne(&model, &SensorsReportModel::enqueUpdateForId);
        QSignalSpy updated(&model, &SensorsReportModel::updated);
        addAccount(addedId);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.index(3, 0).data(Qt::UserRole).toInt(), addedId);
        QCOMPARE(model.index(3, SensorsReportModel::ColumnValid).data().toString(), QStringLiteral("Pending"));
        QCOMPARE(askedOne.size(), 1);
        QCOMPARE(askedOne.first().first().toInt(), addedId);
        // The added account is followed like the others.
        CentralInformationManager::instance()->account(addedId)->setValidity(true, VraxError::None);
        QCOMPARE(model.index(3, SensorsReportModel::ColumnValid).data().toString(), QStringLiteral("Yes"));

        CentralInformationManager::instance()->removeAccount(secondId);
        QCOMPARE(model.rowCount(), 3);
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.index(row, 0).data(Qt::UserRole).toInt() != secondId);

        // Before loading there are no rows: a refresh finds none and announces nothing.
        SensorsReportModel unloaded(CentralInformationManager::instance());
        QSignalSpy unloadedUpdated(&unloaded, &SensorsReportModel::updated);
        applyCounts(firstId, { { "Alarms", 1 } });
        QCOMPARE(unloaded.rowCount(), 0);
        QCOMPARE(unloadedUpdated.size(), 0);
    }

    void droppedConnectionsFreezeTheRows()
    {
        SensorsReportModel model(CentralInformationManager::instance());
        model.loadAccounts();
        applyCounts(firstId, { { "Alarms", 4 } });
        const int row = CentralInformationManager::instance()->sqlIds().indexOf(firstId);
        QCOMPARE(model.index(row, SensorsReportModel::ColumnSensorDown).data().toInt(), 4);
        QSignalSpy updated(&model, &SensorsReportModel::updated);
        model.setAccountsConnected(false);
        applyCounts(firstId, { { "Alarms", 9 } });
        CentralInformationManager::instance()->account(firstId)->setValidity(false, VraxError::None);
        QTest::qWait(20);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(model.index(row, SensorsReportModel::ColumnSensorDown).data().toInt(), 4);
        model.setAccountsConnected(true);
        applyCounts(firstId, { { "Alarms", 9 } });
        QCOMPARE(updated.size(), 1);
        QCOMPARE(model.index(row, SensorsReportModel::ColumnValid).data().toString(), QStringLiteral("No"));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorsReportModel)
#include "tst_sensorsreportmodel.moc"
