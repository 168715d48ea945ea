#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/SensorsTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace {

constexpr int taggedReport = 822; // tag filter "pingsensor  httpsensor"
constexpr int untaggedReport = 820;
const QString tablePath = QStringLiteral("/api/table.json");

// The sort texts of the report-sensor requests the server received, in order.
QStringList sentSorts(const SimulatedServer &server)
{
    QStringList sorts;
    for (const VraxSim::HttpRequest &request : server.requests(tablePath)) {
        if (request.item("content") == QLatin1String("reportsensors"))
            sorts << request.item("sortby");
    }
    return sorts;
}

} // namespace

// The sensors a report selects by tag: the tag filter read from the report, the server's sort per header click,
// the header state across widgets, navigation to a sensor and the silent refresh.
class tst_SensorsTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 196, QString(), "{report-sensors}");
        m_expectedRows = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            int count = 0;
            for (int index : data.treeOrder()) {
                const VraxSim::Node &node = data.at(index);
                count += node.kind == VraxSim::NodeKind::Sensor
                    && (node.tags == QLatin1String("pingsensor") || node.tags == QLatin1String("httpsensor"));
            }
            return count;
        });
        QVERIFY(m_expectedRows > 0);
    }

    void init()
    {
        AppSettings().remove(QStringLiteral("reportsview"));
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // Two tags typed with two blanks between them reach the server as one list without an empty tag; the rows
    // are the sensors of those tags, sorted by name, and the header then shows that sort.
    void tagFilterSelectsTheSensors()
    {
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        const QList<VraxSim::HttpRequest> sent = m_server.requests(tablePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item("filter_tags"), QStringLiteral("@tag(pingsensor,httpsensor)"));
        QCOMPARE(sent.first().item("id"), QString::number(taggedReport));
        QCOMPARE(sentSorts(m_server), QStringList { "name" });
        QHeaderView *header = table.tableView()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // A report without tags, or a tag filter that cannot be read, lists nothing and asks for no sensors.
    void noTagsNoSensors_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("no tags") << false;
        QTest::newRow("filter request fails") << true;
    }

    void noTagsNoSensors()
    {
        QFETCH(bool, fails);
        if (fails)
            m_server.setFault(QStringLiteral("/api/getobjectproperty.htm"), VraxSim::Fault::httpStatus(500));
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), fails ? taggedReport : untaggedReport);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getobjectproperty.htm")).size(), 1);
        QTRY_VERIFY(table.findChildren<BaseRequest *>().isEmpty());
        QCOMPARE(m_server.requests(tablePath).size(), 0);
        QCOMPARE(table.tableView()->model()->rowCount(), 0);
    }

    void sortKeysPerClick_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("sent");
        QTest::newRow("down for, descending") << 1 << int(Qt::DescendingOrder) << "-downtimesince";
        QTest::newRow("down for, ascending") << 1 << int(Qt::AscendingOrder) << "downtimesince";
        QTest::newRow("last value, descending") << 2 << int(Qt::DescendingOrder) << "-lastvalue";
        QTest::newRow("priority, descending") << 3 << int(Qt::DescendingOrder) << "priority";
        QTest::newRow("priority, ascending") << 3 << int(Qt::AscendingOrder) << "-priority";
        QTest::newRow("sensor, descending") << 0 << int(Qt::DescendingOrder) << "-name";
        QTest::newRow("same as shown") << 0 << int(Qt::AscendingOrder) << "";
        QTest::newRow("message") << 4 << int(Qt::DescendingOrder) << "";
    }

    // A header click asks the server for that sort (the priority's prefix is the reverse of the others'); the same
    // sort again, or the message column, asks nothing and the indicator stays on the sort in force.
    void sortKeysPerClick()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, sent);
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        m_server.clearRequests();
        QHeaderView *header = table.tableView()->horizontalHeader();
        header->setSortIndicator(column, Qt::SortOrder(order));
        if (sent.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(sentSorts(m_server), QStringList());
            QCOMPARE(header->sortIndicatorSection(), 0);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
            return;
        }
        QTRY_COMPARE(sentSorts(m_server), QStringList { sent });
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QCOMPARE(header->sortIndicatorSection(), column);
    }

    // A hidden column stays hidden in the next widget; the restored indicator gives way to the sort in force.
    void headerStateIsKept()
    {
        {
            SensorsTableWidget table;
            table.show();
            table.load(m_account->sqlId(), taggedReport);
            QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
            table.tableView()->horizontalHeader()->setSectionHidden(2, true);
            table.tableView()->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
            QTRY_COMPARE(sentSorts(m_server).size(), 2);
            QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        }
        QVERIFY(!AppSettings().value(QStringLiteral("reportsview/sensorsHeaderState")).toByteArray().isEmpty());
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QHeaderView *header = table.tableView()->horizontalHeader();
        QVERIFY(header->isSectionHidden(2));
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // A double click selects the row's sensor in the devices view, with its parent as fallback.
    void doubleClickOpensTheSensor()
    {
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QSignalSpy navigated(&table, &SensorsTableWidget::navigateTo);
        const QModelIndex cell = table.tableView()->model()->index(0, 2);
        emit table.tableView()->doubleClicked(cell);
        QCOMPARE(navigated.size(), 1);
        QCOMPARE(navigated.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
        std::unique_ptr<BaseNavigationParameters> parameters(
            navigated.first().at(1).value<BaseNavigationParameters *>());
        auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters.get());
        QVERIFY(devices);
        const QModelIndex first = cell.siblingAtColumn(0);
        QCOMPARE(devices->accountSqlId(), m_account->sqlId());
        QCOMPARE(devices->objId(), first.data(ObjectRoles::ObjIdRole).toInt());
        QCOMPARE(devices->fallbackObjId(), first.data(ObjectRoles::SecondaryId).toInt());
        QVERIFY(devices->objId() > 0);
        emit table.tableView()->doubleClicked(QModelIndex());
        QCOMPARE(navigated.size(), 1);
    }

    // refresh(true) reads the tag filter again and asks for the rows without emptying the table; false does
    // nothing.
    void refreshIsSilent()
    {
        SensorsTableWidget table;
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        m_server.clearRequests();
        table.refresh(false);
        QTest::qWait(200);
        QCOMPARE(m_server.requests().size(), 0);
        QSignalSpy reset(table.tableView()->model(), &QAbstractItemModel::modelReset);
        table.refresh(true);
        QCOMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QTRY_COMPARE(sentSorts(m_server).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/getobjectproperty.htm")).size(), 1);
        QTRY_VERIFY(table.findChildren<BaseRequest *>().size() <= 1);
        QCOMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QCOMPARE(reset.size(), 0);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The tagged sensors of a report in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        SensorsTableWidget table;
        table.resize(900, 500);
        table.show();
        table.load(m_account->sqlId(), taggedReport);
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTRY_COMPARE(table.tableView()->model()->rowCount(), m_expectedRows);
        QTest::qWait(300);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(table.grab().toImage(), QStringLiteral("report-sensors"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_expectedRows = 0;
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorsTableWidget)
#include "tst_sensorstablewidget.moc"
