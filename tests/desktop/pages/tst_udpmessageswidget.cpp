#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/UdpMessageFilterWidget.h"
#include "desktop/pages/UdpMessagesWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QTableView>
#include <QToolButton>

namespace {

const QString messageIdPath = QStringLiteral("/api/requestudpmessagelist.htm");
const QString messageListPath = QStringLiteral("/api/table.json");

// A list reply of syslog messages, one per time (days since 1899-12-30, as the server counts), newest first.
QByteArray syslogReply(const QList<double> &times)
{
    QJsonArray rows;
    for (double time : times) {
        const QString tag = QString::number(time, 'f', 6);
        rows.append(QJsonObject { { "datetime", tag }, { "datetime_raw", time }, { "source", "10.0.0.1" },
            { "host", "switch" }, { "message", QString("message at " + tag) }, { "value", 0 }, { "msgid", 1 },
            { "name", "kern" }, { "knowntime", tag }, { "condition", "None" }, { "location", "rack" }, { "procid", 1 },
            { "tags", "network" } });
    }
    return QJsonDocument(QJsonObject { { "udpmessage", rows } }).toJson(QJsonDocument::Compact);
}

} // namespace

// The messages tab against the simulated server: columns per kind, the query of a load, the filter menu, a failed
// refresh and the selection a refresh keeps.
class tst_UdpMessagesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 95);
        // The message times are read in the server's zone, which the account learns from the server's status.
        m_account->setTimeZone(QStringLiteral("UTC+02:00"));
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kindText");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("wideColumn");
        QTest::addColumn<QString>("wideTitle");
        QTest::addColumn<QString>("word");

        QTest::newRow("traps") << "udptrap" << 9 << 4 << "Bindings"
                               << "trap";
        QTest::newRow("syslog") << "udpsyslog" << 12 << 2 << "Message"
                                << "syslog";
    }

    void kinds()
    {
        QFETCH(QString, kindText);
        QFETCH(int, columns);
        QFETCH(int, wideColumn);
        QFETCH(QString, wideTitle);
        QFETCH(QString, word);

        UdpMessagesWidget widget;
        widget.resize(1400, 600);
        widget.show();
        widget.configureForMessageType(m_account, m_sensor, kindText);
        QAbstractItemModel *model = widget.tableView()->model();
        QVERIFY(model);
        QCOMPARE(model->columnCount(), columns);
        QCOMPARE(model->headerData(wideColumn, Qt::Horizontal).toString(), wideTitle);
        QTRY_COMPARE(model->rowCount(), 3);
        QTRY_COMPARE(widget.tableView()->horizontalHeader()->sectionSize(wideColumn), 400);
        QVERIFY(widget.tableView()->isVisible());
        QCOMPARE(m_server.requests(messageIdPath).first().item(QStringLiteral("type")), word);
        QCOMPARE(m_server.requests(messageIdPath).first().item(QStringLiteral("count")), QStringLiteral("100"));
    }

    // Another kind text configures nothing and loads nothing.
    void unknownKindLoadsNothing()
    {
        UdpMessagesWidget widget;
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpother"));
        QTest::qWait(200);
        QVERIFY(!widget.tableView()->model());
        QVERIFY(m_server.requests(messageIdPath).isEmpty());
    }

    // The first load asks from the picker's start to a month ahead, with an empty filter.
    void firstLoadQuery()
    {
        UdpMessagesWidget widget;
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QTRY_COMPARE(m_server.requests(messageIdPath).size(), 1);
        const VraxSim::HttpRequest sent = m_server.requests(messageIdPath).first();
        const QString format = QStringLiteral("yyyy-MM-dd-hh-mm-ss");
        QCOMPARE(sent.item(QStringLiteral("sdate")), widget.rangePicker()->rangeStart().toString(format));
        const QDateTime end = QDateTime::fromString(sent.item(QStringLiteral("edate")), format);
        QVERIFY(qAbs(end.secsTo(QDateTime::currentDateTime().addMonths(1))) < 60);
        QVERIFY(sent.hasItem(QStringLiteral("filter")));
        QCOMPARE(sent.item(QStringLiteral("filter")), QString());
    }

    // Closing the menu reloads only after an edit; the expression travels percent-encoded and the label shows the
    // summary as plain text.
    void filterMenu()
    {
        UdpMessagesWidget widget;
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QTRY_COMPARE(m_server.requests(messageIdPath).size(), 1);
        emit widget.filterMenu()->aboutToHide();
        QTest::qWait(200);
        QCOMPARE(m_server.requests(messageIdPath).size(), 1);
        QVERIFY(widget.filtersLabel()->text().isEmpty());

        widget.filterWidget()
            ->findChild<QLineEdit *>(QStringLiteral("syslogEdit_Col1"))
            ->setText(QStringLiteral("a b[<i>c</i>]"));
        emit widget.filterMenu()->aboutToHide();
        QTRY_COMPARE(m_server.requests(messageIdPath).size(), 2);
        const VraxSim::HttpRequest sent = m_server.requests(messageIdPath).last();
        QCOMPARE(sent.item(QStringLiteral("filter")), QStringLiteral("Source[a b[<i>c</i>]]"));
        QVERIFY2(sent.rawQuery.contains("filter=Source%5Ba%20b%5B%3Ci%3Ec%3C%2Fi%3E%5D%5D"), sent.rawQuery.constData());
        QCOMPARE(widget.filtersLabel()->text(), QStringLiteral("Source[a b[<i>c</i>]]"));
        QCOMPARE(widget.filtersLabel()->textFormat(), Qt::PlainText);
    }

    // A refresh that fails keeps the rows and says so; the next good answer takes the notice away.
    void failedRefreshKeepsRows()
    {
        UdpMessagesWidget widget;
        widget.show();
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QAbstractItemModel *model = widget.tableView()->model();
        QTRY_COMPARE(model->rowCount(), 3);
        m_server.setFault(messageListPath, VraxSim::Fault::httpStatus(500));
        widget.refresh();
        QTRY_VERIFY(widget.failureLabel()->isVisible());
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(!widget.failureLabel()->text().isEmpty());
        m_server.clearFaults();
        widget.refresh();
        QTRY_VERIFY(!widget.failureLabel()->isVisible());
        QCOMPARE(model->rowCount(), 3);
    }

    // The message clicked last stays selected and expanded across a refresh that brings newer messages on top; with
    // nothing clicked a refresh selects nothing.
    void refreshKeepsSelection()
    {
        m_server.setFault(messageListPath, VraxSim::Fault::replacedBody(syslogReply({ 46000.3, 46000.2, 46000.1 })));
        // Not shown: the view would page on, and the scripted reply gives the same rows for every page.
        UdpMessagesWidget widget;
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QTableView *table = widget.tableView();
        QTRY_COMPARE(table->model()->rowCount(), 3);
        const QModelIndex second = table->model()->index(1, 0);
        const qint64 key = second.data(ObjectRoles::ObjIdRole).toLongLong();
        table->selectionModel()->select(second, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        emit table->clicked(second);

        m_server.setFault(messageListPath,
            VraxSim::Fault::replacedBody(syslogReply({ 46000.5, 46000.4, 46000.3, 46000.2, 46000.1 })));
        widget.refresh();
        QTRY_COMPARE(table->model()->rowCount(), 5);
        QTRY_COMPARE(table->selectionModel()->selectedRows().size(), 1);
        const QModelIndex selected = table->selectionModel()->selectedRows().first();
        QCOMPARE(selected.row(), 3);
        QCOMPARE(selected.data(ObjectRoles::ObjIdRole).toLongLong(), key);
        QCOMPARE(table->currentIndex().row(), 3);
        QCOMPARE(table->rowHeight(1), 60);

        UdpMessagesWidget untouched;
        untouched.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QTRY_COMPARE(untouched.tableView()->model()->rowCount(), 5);
        untouched.refresh();
        QTest::qWait(300);
        QVERIFY(untouched.tableView()->selectionModel()->selectedRows().isEmpty());
    }

    // A server that ignores the start row answers every page with the same rows: the page that brings nothing new
    // ends the paging, without repeated rows or a "Loading..." row left behind.
    void pageWithoutNewRowsEndsThePaging()
    {
        m_server.setFault(messageListPath, VraxSim::Fault::replacedBody(syslogReply({ 46000.3, 46000.2, 46000.1 })));
        UdpMessagesWidget widget;
        widget.resize(1400, 600);
        widget.show();
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QAbstractItemModel *model = widget.tableView()->model();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests(messageIdPath).size() >= 2, 30000);
        QCOMPARE(m_server.requests(messageIdPath).at(1).item(QStringLiteral("start")), QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 3, 30000);
        QVERIFY(!QTest::qWaitFor([this] { return m_server.requests(messageIdPath).size() > 2; }, 3000));
        QCOMPARE(model->rowCount(), 3);
        QSet<qint64> times;
        for (int row = 0; row < model->rowCount(); ++row)
            times.insert(model->index(row, 0).data(ObjectRoles::ObjIdRole).toLongLong());
        QCOMPARE(times.size(), 3);
        QVERIFY(!times.contains(0));
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The table with its filter menu open, in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        UdpMessagesWidget widget;
        widget.resize(1200, 500);
        widget.show();
        widget.configureForMessageType(m_account, m_sensor, QStringLiteral("udpsyslog"));
        QTRY_COMPARE_WITH_TIMEOUT(widget.tableView()->model()->rowCount(), 3, TestWaits::bound);
        QToolButton *button = widget.findChild<QToolButton *>(QStringLiteral("showFilters"));
        widget.filterMenu()->popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(widget.filterMenu()));
        widget.filterWidget()
            ->findChild<QLineEdit *>(QStringLiteral("syslogEdit_Col1"))
            ->setText(QStringLiteral("10.0.0.1"));
        QTest::qWait(500);
        ThemedGallery::lingerIfAsked();
        QImage picture = widget.grab().toImage();
        {
            QPainter painter(&picture);
            painter.drawImage(widget.mapFromGlobal(widget.filterMenu()->pos()), widget.filterMenu()->grab().toImage());
        }
        widget.filterMenu()->hide();
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("messages"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = 0;
};

VRAX_APPLICATION_TEST_MAIN(tst_UdpMessagesWidget)
#include "tst_udpmessageswidget.moc"
