#include "desktop/pages/ValueTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/SimulatedServer.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

const QString headerPath = QStringLiteral("/api/table.xml");
const QString rowsPath = QStringLiteral("/api/table.json");
const QByteArray threeChannels = "<?xml version=\"1.0\"?><histdata><item><datetime>now</datetime>"
                                 "<value channel=\"Ping Time\" channelid=\"0\">1 ms</value>"
                                 "<value channel=\"Minimum\" channelid=\"3\">1 ms</value>"
                                 "<value channel=\"Maximum\" channelid=\"13\">2 ms</value>"
                                 "<coverage>100 %</coverage></item></histdata>";
const QByteArray noChannels
    = "<?xml version=\"1.0\"?><histdata><item><datetime>now</datetime><coverage>0 %</coverage></item></histdata>";

QStringList headerTexts(const ValueTableWidget &table)
{
    QStringList texts;
    QAbstractItemModel *model = table.tableView()->model();
    for (int column = 0; model && column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QString shownColumns(const ValueTableWidget &table)
{
    QStringList shown;
    for (int column = 0; column < table.tableView()->model()->columnCount(); ++column) {
        if (!table.tableView()->isColumnHidden(column))
            shown << QString::number(column);
    }
    return shown.join(QLatin1Char(','));
}

} // namespace

// The value table against the simulated server: columns from the header, sort keys, hidden channels and the
// retry of an empty header for the current load only.
class tst_ValueTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 191, QString(), "{value-table}");
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // Three channels give five columns with the channel ids behind them; rows are asked newest first.
    void columnsFromTheHeader()
    {
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(threeChannels));
        ValueTableWidget table;
        table.load(m_account, m_sensor, 2);
        QTRY_COMPARE(headerTexts(table), QStringList({ "Date/Time", "Ping Time", "Minimum", "Maximum", "Coverage" }));
        QCOMPARE(table.tableView()->model()->headerData(3, Qt::Horizontal, Qt::UserRole).toInt(), 13);
        QCOMPARE(table.pageSize(), 50);
        QCOMPARE(m_server.requests(headerPath).first().item("graphid"), QStringLiteral("2"));
        QTRY_VERIFY(!m_server.requests(rowsPath).isEmpty());
        QCOMPARE(m_server.requests(rowsPath).first().item("sortby"), QStringLiteral("-datetime"));
    }

    // Each header click sends the key of its column in the order the indicator then shows, from the first page.
    void sortKeysPerClick()
    {
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(threeChannels));
        ValueTableWidget table;
        table.resize(800, 400);
        table.show();
        table.load(m_account, m_sensor, 1);
        QTRY_COMPARE(headerTexts(table).size(), 5);
        // The first page's request can still be on its way once the columns show: the log is cleared after it came.
        QTRY_VERIFY(!m_server.requests(rowsPath).isEmpty());
        QHeaderView *header = table.tableView()->horizontalHeader();
        // A new column starts ascending; a second click on it flips the order.
        const QList<std::pair<int, QString>> clicks { { 2, "value_3V" }, { 2, "-value_3V" }, { 3, "value_13V" },
            { 0, "datetime" }, { 0, "-datetime" } };
        for (const auto &click : clicks) {
            m_server.clearRequests();
            const int x = header->sectionViewportPosition(click.first) + header->sectionSize(click.first) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
            const QString expected = click.second;
            QCOMPARE(table.sortBy(), expected);
            QTRY_VERIFY(!m_server.requests(rowsPath).isEmpty());
            QCOMPARE(m_server.requests(rowsPath).first().item("sortby"), expected);
            QCOMPARE(m_server.requests(rowsPath).first().item("start"), QStringLiteral("0"));
        }
        QVERIFY(!table.isSortedByChannel(3));
    }

    void isSortedByChannel()
    {
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(threeChannels));
        ValueTableWidget table;
        table.load(m_account, m_sensor, 1);
        QTRY_COMPARE(headerTexts(table).size(), 5);
        table.tableView()->sortByColumn(3, Qt::AscendingOrder);
        QVERIFY(table.isSortedByChannel(13));
        QVERIFY(!table.isSortedByChannel(3));
        table.tableView()->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(table.sortBy(), QStringLiteral("-value_3V"));
        QVERIFY(table.isSortedByChannel(3));
    }

    void hiddenChannels_data()
    {
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << QString() << "0,1,2,3,4" << true;
        QTest::newRow("all") << ValueTableWidget::allHiddenToken() << "0" << false;
        QTest::newRow("empty parts") << ",3,"
                                     << "0,1,3,4" << true;
        QTest::newRow("13 is not 3") << "13"
                                     << "0,1,2,4" << true;
        QTest::newRow("two") << "0,13"
                             << "0,2,4" << true;
    }

    // Set before the first header, the list is applied once the columns arrive; set after, at once.
    void hiddenChannels()
    {
        QFETCH(QString, hidden);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(threeChannels));
        ValueTableWidget early;
        early.setHiddenChannels(hidden, false);
        early.load(m_account, m_sensor, 1);
        QTRY_COMPARE(headerTexts(early).size(), 5);
        QCOMPARE(shownColumns(early), shown);
        QCOMPARE(early.tableView()->isEnabled(), enabled);
        early.setHiddenChannels(QString(), false);
        QCOMPARE(shownColumns(early), QStringLiteral("0,1,2,3,4"));
        early.setHiddenChannels(hidden, true);
        QCOMPARE(shownColumns(early), shown);
        QCOMPARE(early.tableView()->isEnabled(), enabled);
    }

    // An empty header shows the notice and asks again 10 s later; a newer load of another object cancels that
    // retry and hides the notice once its header arrives.
    void emptyHeaderRetriesForTheCurrentLoadOnly()
    {
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(noChannels));
        ValueTableWidget table;
        table.load(m_account, m_sensor, 1);
        QTRY_VERIFY(table.noDataLabel()->isVisibleTo(&table));
        QCOMPARE(table.noDataLabel()->text(), QStringLiteral("The server sends no channels for this object."));
        QTest::qWait(9000);
        QCOMPARE(m_server.requests(headerPath).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(headerPath).size(), 2, TestWaits::bound);

        QTRY_VERIFY(table.noDataLabel()->isVisibleTo(&table));
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(threeChannels));
        const int other = m_sensor + 1;
        table.load(m_account, other, 1);
        QTRY_COMPARE(headerTexts(table).size(), 5);
        QVERIFY(!table.noDataLabel()->isVisibleTo(&table));
        QTest::qWait(11000);
        int forFirst = 0;
        for (const VraxSim::HttpRequest &request : m_server.requests(headerPath))
            forFirst += request.item("id") == QString::number(m_sensor);
        QCOMPARE(forFirst, 2);
        QCOMPARE(headerTexts(table).size(), 5);
    }

    // A refused header request says so, as text, and is not retried.
    void failedHeaderShowsAMessage()
    {
        m_server.setFault(headerPath, VraxSim::Fault::httpStatus(500));
        ValueTableWidget table;
        table.load(m_account, m_sensor, 1);
        QTRY_VERIFY(table.noDataLabel()->isVisibleTo(&table));
        QVERIFY(table.noDataLabel()->text().startsWith(QStringLiteral("The value table could not be loaded")));
        QCOMPARE(table.noDataLabel()->textFormat(), Qt::PlainText);
    }

    // The message keeps inside a narrow share of the tab in every language: it wraps instead of running past it.
    void noDataTextShowsWholeInANarrowPane()
    {
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        m_server.setFault(headerPath, VraxSim::Fault::cannedBody(noChannels));
        QWidget pane;
        pane.resize(180, 300);
        auto *table = new ValueTableWidget(&pane);
        table->setGeometry(pane.rect());
        pane.show();
        table->load(m_account, m_sensor, 1);
        QLabel *label = table->noDataLabel();
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text() != QStringLiteral("The server sends no channels for this object."));
        QVERIFY2(table->width() <= pane.width(), qPrintable(QString::number(table->width())));
        const QString overflow = wrappedTextOverflow(label);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_ValueTableWidget)
#include "tst_valuetablewidget.moc"
