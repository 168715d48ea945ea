/*
 * Checks the models behind the search filters: lists with a tick per server or object category,
 * and proxies that narrow a list to its ticked rows. The server tests read accounts from the
 * shared CentralInformationManager, which initTestCase() fills, while the others build their own
 * rows. Where reverse null selection is set, having no tick means everything is selected, and much
 * of what is compared here rests on that rule.
 */
#include "desktop/admin/SelectedServersFilterModel.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/SearchCategoryModel.h"
#include "desktop/dashboard/SearchServersModel.h"
#include "desktop/dashboard/SearchServersModelFilter.h"
#include "desktop/storage/Account.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

namespace {

constexpr int alpha = 81;
constexpr int beta = 82;
constexpr int gamma = 83;
constexpr int delta = 84;

void addAccount(int sqlId, const QString &name, bool valid)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(name);
    // The error has to fit the flag: an account that is not valid carries CouldNotConnect, and the
    // model then reports its status as false.
    account->setValidity(valid, valid ? VraxError::None : VraxError::CouldNotConnect);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
}

// Reads column 0 from the top row down, so the comparisons check the order of the rows as well as
// their texts.
QStringList shownNames(const QAbstractItemModel &model, int role = Qt::DisplayRole)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(role).toString();
    return names;
}

} // namespace

class tst_SearchFilterModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        addAccount(alpha, QStringLiteral("Alpha"), true);
        // Beta is the one account that cannot be reached; the status checks compare its row 1 with
        // Alpha's row 0.
        addAccount(beta, QStringLiteral("Beta"), false);
        addAccount(gamma, QStringLiteral("Gamma"), true);
    }

    void serverSelections()
    {
        SearchServersModel servers;
        // With this set, an untouched list counts as fully selected: no tick gives the ids of all
        // three servers, although the text is still the prompt "Filter by Server".
        servers.setReverseNullSelection(true);
        SearchServersModelFilter shown;
        shown.setSourceModel(&servers);
        shown.setDynamicSortFilter(true);
        // Checks the model's structure whenever it signals a change and reports a broken rule as a
        // test failure.
        QAbstractItemModelTester tester(&servers, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(shownNames(servers), QStringList({ "Alpha", "Beta", "Gamma" }));
        QCOMPARE(servers.selectedServerIds(), QList<int>({ alpha, beta, gamma }));
        QCOMPARE(servers.getSelectedDisplayString(), QStringLiteral("Filter by Server"));
        QCOMPARE(shownNames(shown), QStringList({ "Alpha", "Beta", "Gamma" }));

        servers.setDataPointAsSelected(alpha, true);
        servers.setDataPointAsSelected(gamma, true);
        // Which rows pass depends on the ticks, so the filter is told to judge its rows again
        // before they are read.
        shown.invalidate();
        QCOMPARE(servers.getSelectedDisplayString(), QStringLiteral("Alpha, Gamma"));
        QCOMPARE(servers.selectedServerIds(), QList<int>({ alpha, gamma }));
        QCOMPARE(shownNames(shown), QStringList({ "Alpha", "Gamma" }));
        // The results list marks servers that cannot be searched.
        QCOMPARE(servers.index(1).data(SearchServersModel::StatusRole).toBool(), false);
        QCOMPARE(servers.index(0).data(SearchServersModel::StatusRole).toBool(), true);
        QCOMPARE(servers.roleNames().value(SearchServersModel::StatusRole), QByteArray("status"));

        // A server added meanwhile comes unticked; the ticks of the others stay.
        addAccount(delta, QStringLiteral("Delta"), true);
        servers.refreshServers();
        QCOMPARE(shownNames(servers), QStringList({ "Alpha", "Beta", "Gamma", "Delta" }));
        QCOMPARE(servers.selectedServerIds(), QList<int>({ alpha, gamma }));
        // A server removed after the refresh keeps its row, no longer reachable.
        CentralInformationManager::instance()->removeAccount(delta);
        QCOMPARE(servers.index(3).data(SearchServersModel::StatusRole).toBool(), false);
        servers.refreshServers();
        QCOMPARE(shownNames(servers), QStringList({ "Alpha", "Beta", "Gamma" }));

        // Without ticks the reverse rule applies again, so the filter goes from two rows back to
        // all three.
        servers.setAllDataPointsAsDeselected();
        shown.invalidate();
        QCOMPARE(shownNames(shown), QStringList({ "Alpha", "Beta", "Gamma" }));
    }

    void categorySelections_data()
    {
        QTest::addColumn<QVariantList>("ticked");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("text");
        // "none" and "all" give the same four types and differ in their text: without a tick the
        // prompt appears, with every tick the names are listed.
        QTest::newRow("none") << QVariantList() << QList<int>({ 1, 2, 4, 8 }) << "Filter by Object";
        QTest::newRow("groups and sensors") << QVariantList({ 2, 8 }) << QList<int>({ 2, 8 }) << "Groups, Sensors";
        QTest::newRow("all") << QVariantList({ 1, 2, 4, 8 }) << QList<int>({ 1, 2, 4, 8 })
                             << "Probes, Groups, Devices, Sensors";
    }

    void categorySelections()
    {
        QFETCH(QVariantList, ticked);
        QFETCH(QList<int>, types);
        QFETCH(QString, text);
        SearchCategoryModel categories;
        categories.setDataPoints({ 1, 2, 4, 8 });
        categories.setReverseNullSelection(true);
        QCOMPARE(shownNames(categories), QStringList({ "Probes", "Groups", "Devices", "Sensors" }));
        categories.setSelectedDataPoints(ticked);
        QCOMPARE(categories.selectedCategoryTypes(), types);
        QCOMPARE(categories.getSelectedDisplayString(), text);
    }

    void serverFilterNeedsASelectionModel()
    {
        QStandardItemModel plain;
        plain.appendRow(new QStandardItem(QStringLiteral("Alpha")));
        SearchServersModelFilter shown;
        // The source has one row but is no selection model, so the filter has no ticks to ask and
        // lets nothing through.
        shown.setSourceModel(&plain);
        QCOMPARE(shown.rowCount(), 0);
    }

    void tickedTargetServers()
    {
        QStandardItemModel targets;
        // The role is read as a boolean: an unset value counts as not ticked and the number 1 as
        // ticked. Rows 0 and 3 therefore pass at first.
        const QList<QVariant> ticks = { true, false, QVariant(), 1 };
        for (int row = 0; row < ticks.size(); ++row) {
            auto *item = new QStandardItem(QStringLiteral("Server %1").arg(row));
            item->setData(ticks.at(row), SelectedServersFilterModel::SelectedRole);
            targets.appendRow(item);
        }
        SelectedServersFilterModel ticked;
        // A proxy without a source model has to answer as an empty list.
        QCOMPARE(ticked.rowCount(), 0);
        ticked.setSourceModel(&targets);
        QAbstractItemModelTester tester(&ticked, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(shownNames(ticked), QStringList({ "Server 0", "Server 3" }));
        // setData() on the item signals the change and the proxy follows by itself. Server 1
        // appears between its neighbours because the proxy keeps the source's order.
        targets.item(1)->setData(true, SelectedServersFilterModel::SelectedRole);
        QCOMPARE(shownNames(ticked), QStringList({ "Server 0", "Server 1", "Server 3" }));
        targets.item(0)->setData(false, SelectedServersFilterModel::SelectedRole);
        QCOMPARE(shownNames(ticked), QStringList({ "Server 1", "Server 3" }));

        QStandardItemModel empty;
        // Swapping the source must drop the rows taken from the old one, here the two that were
        // still ticked.
        ticked.setSourceModel(&empty);
        QCOMPARE(ticked.rowCount(), 0);
    }
};

VRAX_TEST_MAIN(tst_SearchFilterModels)
#include "tst_searchfiltermodels.moc"
