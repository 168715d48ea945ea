/*
 * Checks which rows the dashboard model offers once the Polyvane sets are loaded, when it
 * announces that it is ready, and how moves and storage changes reach its views. The cases share
 * the application settings and several process-wide instances, among them the set storage, which
 * stays loaded once a case has loaded it. Test slots run in declaration order, so the case that
 * watches a model before the load has to stay ahead of those that call initializeSets(). init()
 * drops the dashboard storage and its settings before each case, so no tiles carry over.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/BaseWidgetData.h"
#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/InterfaceLanguage.h"
#include "support/QueuedSignalSpy.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Type = PolyvaneGlobals::WidgetType;

// Flattens the model to one "type:title" string per row, so a whole dashboard compares in one go.
// A row without a data object gets an empty title, and the add tile reads "6:".
QStringList rows(const DashboardWidgetModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const auto *data = qvariant_cast<BaseWidgetData *>(index.data(DashboardWidgetModel::DataObjectRole));
        result.append(QStringLiteral("%1:%2")
                          .arg(index.data(DashboardWidgetModel::TypeRole).toInt())
                          .arg(data ? data->title() : QString()));
    }
    return result;
}

// Loads the sets once for the whole run, as the Polyvane window does.
void initializeSets()
{
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    // Every case may call this in any number, as only the first call loads anything.
    if (storage->isInitialized())
        return;
    // The spy has to exist before the call is queued, or a quick load could finish unseen.
    QueuedSignalSpy initialized(storage, &PolyvaneSetStorage::initialized);
    QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::QueuedConnection);
    QTRY_VERIFY(!initialized.isEmpty());
}

} // namespace

class TestDashboardWidgetModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sets saved by an earlier run would change the tiles that are expected for sets.
        QFile::remove(PolyvaneSetsDatabase::path());
        // The higher id goes in first, so the channel example's account, 2, can't be mistaken for
        // the first one added.
        for (int sqlId : { 4, 2 }) {
            auto *account = new Account;
            account->setSqlId(sqlId);
            account->setName(QStringLiteral("server %1").arg(sqlId));
            CentralInformationManager::instance()->addOrUpdateAccount(account);
        }
    }

    void init()
    {
        // The instance goes before the settings do, so the next model builds its storage from the
        // emptied settings and not from tiles still in memory.
        DashboardWidgetStorage::releaseInstance();
        AppSettings settings;
        settings.remove(QStringLiteral("multiCoreWidgets"));
        // This group holds the flag that the examples were added. Without removing it, only the
        // first model of the run would get them.
        settings.remove(QStringLiteral("multiCore"));
    }

    void cleanupTestCase()
    {
        DashboardWidgetStorage::releaseInstance();
        SyncRegistry::shutdown();
        PolyvaneSetStorage::releaseInstance();
    }

    void readyOnlyOnceTheSetsAreLoaded()
    {
        DashboardWidgetModel model;
        QSignalSpy ready(&model, &DashboardWidgetModel::gotReady);
        // Until the sets are there not even the add tile is offered, and asking for row 0 has to
        // give an invalid value.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(model.index(0), DashboardWidgetModel::TypeRole).isValid());
        initializeSets();
        QTRY_COMPARE(ready.size(), 1);
        QVERIFY(model.isReady());
        // The examples, the sets ones over the example set, then the add tile.
        QCOMPARE(rows(model),
            QStringList({ "2:Example List Widget with Servers", "1:Example Donut Widget with Servers",
                "5:Example Channel Widget with Core Health", "2:Example List Widget with Sets",
                "1:Example Donut Widget with Sets", "6:" }));
        // Row 2 is the channel example, tied to account 2 although account 4 was added earlier.
        const auto channel = model.widgetStorage()->widgetData(2);
        QCOMPARE(channel->toSettingsMap().value(QStringLiteral("sensorChannelAccountSqlId")).toInt(), 2);
        // Events still pending get their chance here, so a second announcement would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(ready.size(), 1);
    }

    // The example tiles the client made show in the language it runs in, also when they were made in another one; a
    // title the user gave stays as it is.
    void exampleTitlesFollowTheLanguage()
    {
        initializeSets();
        DashboardWidgetModel model;
        QTRY_VERIFY(model.isReady());
        // Only row 1 is renamed. Rows 0 and 2 keep their made titles and show the contrast once
        // German is installed.
        model.widgetStorage()->widgetData(1)->setTitle(QStringLiteral("Example Donut"));
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        QCOMPARE(rows(model).mid(0, 3),
            QStringList({ "2:Beispielliste mit Servern", "1:Example Donut", "5:Beispielkanal mit Core-Zustand" }));
    }

    void examplesAreOfferedOnce()
    {
        initializeSets();
        {
            DashboardWidgetModel first;
            // With the sets already loaded the rows are there straight after construction: five
            // examples and the add tile.
            QCOMPARE(first.rowCount(), 6);
        }
        DashboardWidgetStorage::instance()->clearWidgets();
        DashboardWidgetStorage::releaseInstance();
        // Only the tiles are removed. The flag in the other group stays, and it keeps the later
        // model from taking an empty dashboard for a new one.
        AppSettings().remove(QStringLiteral("multiCoreWidgets"));
        DashboardWidgetModel later;
        QSignalSpy ready(&later, &DashboardWidgetModel::gotReady);
        QCOMPARE(rows(later), QStringList({ "6:" }));
    }

    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The row that rowsMoved reports, counted before the moved row is taken out: moving row 0
        // to row 2 reports 3, while moving row 2 to row 0 reports 0. A -1 stands for no move and
        // no signal.
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << 0 << 2 << 3 << QStringList({ "b", "c", "a", "" });
        QTest::newRow("up") << 2 << 0 << 0 << QStringList({ "c", "a", "b", "" });
        // With three tiles the add tile is row 3. It can't be moved and nothing can take its
        // place, so the empty title stays last in each order.
        QTest::newRow("the add tile") << 3 << 0 << -1 << QStringList({ "a", "b", "c", "" });
        QTest::newRow("onto the add tile") << 0 << 3 << -1 << QStringList({ "a", "b", "c", "" });
        QTest::newRow("the same row") << 1 << 1 << -1 << QStringList({ "a", "b", "c", "" });
        QTest::newRow("outside") << 0 << 7 << -1 << QStringList({ "a", "b", "c", "" });
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, destination);
        QFETCH(QStringList, order);
        initializeSets();
        // Counting the examples as added already leaves just a, b and c, so the row numbers of the
        // table hold.
        AppSettings().setValue(QStringLiteral("multiCore/dashboardExamplesAdded"), true);
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        for (const char *title : { "a", "b", "c" })
            storage->addStatusCountWidget(QLatin1String(title), int(Type::List), QVariant(), QVariant());
        // The storage has three tiles up to here. The model brings the add tile, the fourth title
        // in the expected orders.
        DashboardWidgetModel model;
        // The tester listens to the model's signals, so it has to be attached before the move to
        // catch inconsistent ones.
        QAbstractItemModelTester tester(&model);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        model.move(from, to);
        QCOMPARE(moved.size(), destination == -1 ? 0 : 1);
        // The fifth argument of rowsMoved is the destination row.
        if (destination != -1)
            QCOMPARE(moved.first().at(4).toInt(), destination);
        QStringList titles;
        // The titles come from the storage, which shows that the move got through to it and was
        // not merely signalled by the model.
        for (int row = 0; row < storage->count(); ++row)
            titles.append(storage->widgetTitle(row));
        QCOMPARE(titles, order);
    }

    void storageChangesResetTheModel()
    {
        initializeSets();
        AppSettings().setValue(QStringLiteral("multiCore/dashboardExamplesAdded"), true);
        DashboardWidgetModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The new tile lands in row 0, ahead of the add tile, so removing row 0 takes that same
        // tile away. Each of the two changes makes one reset.
        model.widgetStorage()->addStatusCountWidget(QStringLiteral("x"), int(Type::Donut), QVariant(), QVariant());
        model.widgetStorage()->removeWidget(0);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(rows(model), QStringList({ "6:" }));
    }
};

VRAX_TEST_MAIN(TestDashboardWidgetModel)
#include "tst_dashboardwidgetmodel.moc"
