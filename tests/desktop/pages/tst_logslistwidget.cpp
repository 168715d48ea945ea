#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "shared/AppSettings.h"
#include "support/InterfaceLanguage.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int accountId = 51;

// The titles of the table's columns that do not show whole with the sheet's padding (5 px on either side); the last
// column stretches over what is left.
QStringList cutTitles(const QTableView *table)
{
    const QHeaderView *header = table->horizontalHeader();
    QStringList cut;
    for (int column = 0; column < header->count() - 1; ++column) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(title) + 10;
        if (header->sectionSize(column) < needed)
            cut << QStringLiteral("%1: %2 < %3").arg(title).arg(header->sectionSize(column)).arg(needed);
    }
    return cut;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

// The German catalogue, the client's style sheet and the interface font of a GNOME desktop, for as long as it lives:
// the titles are longer than the English ones the default widths suit.
struct GermanInterface
{
    GermanInterface()
        : font(QApplication::font())
    {
        applyApplicationStyleSheet(qApp, false);
        QFont larger = font;
        larger.setPointSize(11);
        QApplication::setFont(larger);
    }
    ~GermanInterface()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(font);
    }
    InterfaceLanguage german { QStringLiteral("de") };
    const QFont font;
};

} // namespace

class tst_LogsListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId);
        m_account->setUserId(100);
    }

    void init()
    {
        m_account->setReadOnly(false);
        m_server.clearRequests();
    }

    // The second box's position, not the entry's value, comes from the user; the request carries the value's
    // filter.
    void filtersSendTheirStates_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("filter");

        QTest::newRow("all") << 0 << -1 << "messages"
                             << "";
        QTest::newRow("warnings") << 1 << 2 << "messages"
                                  << "&filter_status=609";
        QTest::newRow("paused below the separator")
            << 1 << 6 << "messages"
            << "&filter_status=602&filter_status=603&filter_status=604&filter_status=605&filter_status=606";
        QTest::newRow("acknowledged alarms") << 1 << 7 << "messages"
                                             << "&filter_status=619";
        QTest::newRow("auto-discovery, second without cluster entry")
            << 2 << 1 << "messages"
            << "&filter_status=801&filter_status=802&filter_status=803&filter_status=804&filter_status=805";
        QTest::newRow("own account's history") << 3 << 0 << "history"
                                               << "&id=100";
        QTest::newRow("maps history") << 3 << 8 << "history"
                                      << "&id=-5";
    }

    void filtersSendTheirStates()
    {
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(QString, content);
        QFETCH(QString, filter);

        QWidget page;
        auto *list = new LogsListWidget(&page);
        list->load(m_account, false);
        list->fillFilterCombo(primary);
        list->subFilterComboBox()->setCurrentIndex(secondary);
        QCOMPARE(list->filterQuery(), filter);
        page.show();
        QTRY_VERIFY(!requestsOf(content).isEmpty());
        const VraxSim::HttpRequest request = requestsOf(content).last();
        QVERIFY2(request.rawQuery.contains(filter.toUtf8()), request.rawQuery.constData());
        QCOMPARE(request.item(QStringLiteral("sortby")), QStringLiteral("-datetime"));
        const bool history = content == QLatin1String("history");
        QCOMPARE(list->findChild<QTableView *>()->model()->columnCount(), history ? 3 : 6);
        QCOMPARE(list->findChild<QWidget *>(QStringLiteral("quickAndDateTimeRange"))->isVisible(), !history);
    }

    void filterEntriesFollowTheAccount_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("systemEvents");

        const QStringList all { "All", "Status Changes", "System Events", "Object History" };
        const QStringList events { "Probe Related", "Auto-Discovery", "Notification Related", "Status Messages" };
        // Not a cluster: no cluster events, the later entries keep their values.
        QTest::newRow("administrator") << false << all << events;
        QTest::newRow("read-only user") << true << all.mid(0, 3) << events;
    }

    void filterEntriesFollowTheAccount()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, systemEvents);

        m_account->setReadOnly(readOnly);
        LogsListWidget list;
        list.load(m_account, false);
        list.fillFilterCombo(2);
        QCOMPARE(itemTexts(list.filterComboBox()), filters);
        QCOMPARE(itemTexts(list.subFilterComboBox()), systemEvents);
    }

    void outOfRangeFilterFallsBackToAll()
    {
        LogsListWidget list;
        list.load(m_account, false);
        list.fillFilterCombo(7);
        QCOMPARE(list.filterComboBox()->currentIndex(), 0);
        QVERIFY(list.subFilterComboBox()->isHidden());
    }

    void pendingSelectionPicksTheObjectsEntry()
    {
        QWidget page;
        auto *list = new LogsListWidget(&page);
        list->load(m_account, false);
        list->fillFilterCombo(0);
        page.show();
        auto *table = list->findChild<QTableView *>();
        QTRY_VERIFY(hasLoadedRows(table->model(), 4));
        const QModelIndex third = table->model()->index(2, 0);
        const int objId = third.data(Qt::UserRole + 4).toInt();
        const qint64 time = third.data(Qt::UserRole + 5).toLongLong();

        QSignalSpy clicks(list, &LogsListWidget::clicked);
        list->selectByTimestamp(time);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().at(1).toInt(), objId);
        QCOMPARE(clicks.first().at(3).toBool(), false);
        QCOMPARE(list->selectedTimestamp(), time);

        // An entry that is not loaded takes the selection away and reports nothing.
        list->selectByTimestamp(1);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list->selectedTimestamp(), -1);

        list->setPendingSelection(objId);
        list->loadInitialPage();
        QTRY_COMPARE(clicks.size(), 2);
        QCOMPARE(clicks.last().at(1).toInt(), objId);
    }

    void objectPageQueries_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("dated");

        QTest::newRow("log, all") << false << 0 << "messages" << false;
        QTest::newRow("log, yesterday and before") << false << 1 << "messages" << true;
        QTest::newRow("history") << true << 0 << "history" << false;
    }

    // An object page never fills the filter box: the log sends the date range alone, the history nothing at all,
    // and both name the object.
    void objectPageQueries()
    {
        QFETCH(bool, history);
        QFETCH(int, range);
        QFETCH(QString, content);
        QFETCH(bool, dated);

        QWidget page;
        page.setObjectName(QStringLiteral("DeviceWidget"));
        auto *list = new LogsListWidget(&page);
        list->setObjectId(2034);
        list->load(m_account, history);
        list->setDateRangeVisible(!history);
        list->loadInitialPage();
        if (range != 0)
            list->findChild<QComboBox *>(QStringLiteral("quickRangeCombo"))->setCurrentIndex(range);
        QTRY_VERIFY(!requestsOf(content).isEmpty());
        const VraxSim::HttpRequest request = requestsOf(content).last();
        QCOMPARE(request.item(QStringLiteral("id")), QStringLiteral("2034"));
        QCOMPARE(request.rawQuery.contains("filter_dstart="), dated);
        QCOMPARE(request.rawQuery.contains("filter_dend="), dated);
        QVERIFY(!request.rawQuery.contains("filter_status"));
        QCOMPARE(list->filterQuery().startsWith(QLatin1String("&filter_dstart=")), dated);
        QCOMPARE(list->filterQuery().isEmpty(), !dated);
    }

    // The header state is kept per parent object name and mode, and wins over the first column's width.
    void headerStateIsKeptPerParentAndMode()
    {
        AppSettings().remove(QStringLiteral("loglistwidget"));
        {
            QWidget page;
            QTableView *table = showLogOf(page, QStringLiteral("ProbeGroupWidget"), 1400);
            QTRY_COMPARE(table->columnWidth(0), 200);
            table->setColumnWidth(0, 321);
        }
        AppSettings settings;
        QVERIFY(settings.contains(QStringLiteral("loglistwidget/ProbeGroupWidget_log/tableHeaderState")));
        QVERIFY(!settings.contains(QStringLiteral("loglistwidget/ProbeGroupWidget_history/tableHeaderState")));

        QWidget page;
        QTableView *table = showLogOf(page, QStringLiteral("ProbeGroupWidget"), 1400);
        QTRY_VERIFY(table->model()->rowCount() > 0);
        QTRY_COMPARE(table->columnWidth(0), 321);
    }

    // German titles are longer than the English ones the default widths suit: each shows whole, from the start,
    // while a width the user gave a column still wins.
    void titlesShowWholeInGerman()
    {
        AppSettings().remove(QStringLiteral("loglistwidget"));
        const GermanInterface german;
        QVERIFY(german.german.isInstalled());
        {
            QWidget page;
            QTableView *table = showLogOf(page, QStringLiteral("DeviceWidget"), 1366);
            // Also before the first entries come: a log without any never gets them.
            QVERIFY2(cutTitles(table).isEmpty(), qPrintable(cutTitles(table).join(QLatin1Char('\n'))));
            QTRY_VERIFY(table->model()->rowCount() > 0);
            QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Übergeordnet"));
            QTRY_VERIFY2(cutTitles(table).isEmpty(), qPrintable(cutTitles(table).join(QLatin1Char('\n'))));
            table->setColumnWidth(1, 40);
        }
        QWidget page;
        QTableView *table = showLogOf(page, QStringLiteral("DeviceWidget"), 1366);
        QTRY_VERIFY(table->model()->rowCount() > 0);
        QTRY_COMPARE(table->columnWidth(1), 40);
    }

    // Beside a fitted list the log has little room: the first column's 200 px and the user's restored widths stay
    // while they fit, and the columns are fitted where they would scroll the table sideways.
    void columnsStayWithinTheTable_data()
    {
        QTest::addColumn<int>("savedFirstWidth"); // 0: none saved
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("firstWidth"); // 0: any that fits
        QTest::addColumn<bool>("sideways");
        QTest::newRow("none saved, room for them") << 0 << 1000 << 200 << false;
        QTest::newRow("none saved, beside a list") << 0 << 620 << 0 << false;
        QTest::newRow("saved ones that fit") << 260 << 1000 << 260 << false;
        QTest::newRow("saved ones wider than the table") << 700 << 620 << 0 << false;
        // Cut titles would say nothing: the table scrolls sideways to show them whole.
        QTest::newRow("room for less than the titles") << 0 << 420 << 200 << true;
    }

    void columnsStayWithinTheTable()
    {
        QFETCH(int, savedFirstWidth);
        QFETCH(int, width);
        QFETCH(int, firstWidth);
        QFETCH(bool, sideways);
        AppSettings().remove(QStringLiteral("loglistwidget"));
        const GermanInterface german;
        if (savedFirstWidth > 0) {
            QWidget page;
            QTableView *table = showLogOf(page, QStringLiteral("SensorWidget"), 1400);
            QTRY_VERIFY(table->model()->rowCount() > 0);
            table->setColumnWidth(0, savedFirstWidth);
        }
        QWidget page;
        QTableView *table = showLogOf(page, QStringLiteral("SensorWidget"), width);
        QTRY_VERIFY(table->model()->rowCount() > 0);
        QTRY_COMPARE(table->horizontalScrollBar()->maximum() > 0, sideways);
        QCOMPARE(table->horizontalHeader()->length() > table->viewport()->width(), sideways);
        QVERIFY2(cutTitles(table).isEmpty(), qPrintable(cutTitles(table).join(QLatin1Char('\n'))));
        if (firstWidth > 0)
            QCOMPARE(table->columnWidth(0), firstWidth);
    }

    // An automatic refresh leaves a chosen range alone; one the user asked for reloads the rows held.
    void automaticRefreshSparesAChosenRange()
    {
        QWidget page;
        auto *list = new LogsListWidget(&page);
        loadObject(list, false);
        page.show();
        auto *table = list->findChild<QTableView *>();
        QTRY_VERIFY(hasLoadedRows(table->model()));
        m_server.clearRequests();
        list->refresh(true);
        QTRY_VERIFY(!requestsOf(QStringLiteral("messages")).isEmpty());

        list->findChild<QComboBox *>(QStringLiteral("quickRangeCombo"))->setCurrentIndex(2);
        QTRY_VERIFY(requestsOf(QStringLiteral("messages")).last().rawQuery.contains("filter_dend="));
        QTest::qWait(300);
        m_server.clearRequests();
        list->refresh(true);
        QTest::qWait(300);
        QVERIFY(requestsOf(QStringLiteral("messages")).isEmpty());
        list->refresh(false);
        QTRY_VERIFY(!requestsOf(QStringLiteral("messages")).isEmpty());
    }

    // Return, Enter and the right arrow report the selected entry; with nothing selected the table keeps the key.
    void keysReportTheSelectedEntry()
    {
        QWidget page;
        auto *list = new LogsListWidget(&page);
        loadObject(list, false);
        page.show();
        auto *table = list->findChild<QTableView *>();
        QTRY_VERIFY(hasLoadedRows(table->model(), 2));
        QSignalSpy clicks(list, &LogsListWidget::clicked);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(clicks.size(), 0);
        table->selectionModel()->select(
            table->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const int objId = table->model()->index(1, 0).data(Qt::UserRole + 4).toInt();
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right })
            QTest::keyClick(table, key);
        QCOMPARE(clicks.size(), 3);
        for (const QList<QVariant> &click : std::as_const(clicks)) {
            QCOMPARE(click.at(1).toInt(), objId);
            QVERIFY(click.at(3).toBool());
        }
    }

private:
    // The log list of a page of that name (its header state is kept under it), shown; its table.
    // With a width, the list fills a page that wide.
    QTableView *showLogOf(QWidget &page, const QString &pageName, int width = 0)
    {
        page.setObjectName(pageName);
        auto *list = new LogsListWidget(&page);
        if (width > 0) {
            (new QVBoxLayout(&page))->addWidget(list);
            page.resize(width, 500);
        }
        loadObject(list, false);
        page.show();
        return list->findChild<QTableView *>();
    }

    void loadObject(LogsListWidget *list, bool history)
    {
        list->setObjectId(-1);
        list->load(m_account, history);
        list->setDateRangeVisible(!history);
        list->loadInitialPage();
    }

    QList<VraxSim::HttpRequest> requestsOf(const QString &content) const
    {
        QList<VraxSim::HttpRequest> matching;
        for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
            if (request.item(QStringLiteral("content")) == content)
                matching.append(request);
        }
        return matching;
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

VRAX_TEST_MAIN(tst_LogsListWidget)
#include "tst_logslistwidget.moc"
