#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/dialogs/BulkActionsWidget.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/web/WebPage.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QWebEngineView>

namespace {

const QString chartPath = QStringLiteral("/chart.png");
// The accounts of a multi-edit case, by the letters of its selection text.
enum Accounts { First, Second, ReadOnly, ApiV2First, ApiV2Second, AccountCount };
// What arrives while a refresh of many rows is still being applied.
enum Next { RefreshedAgain, HalfDeselected, Cleared, ClearedTwoSelected };
// Enough rows of a view's selection that a refresh hands most of them over between passes of the event loop.
constexpr int manyRows = 1500;

// The texts of every cell as the table shows them, row by row.
QStringList cellTexts(MultiSelectDetailsWidget &pane)
{
    QStringList texts;
    const QAbstractItemModel *model = pane.table()->tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
    }
    return texts;
}

int shownRows(MultiSelectDetailsWidget &pane)
{
    return pane.table()->tableView()->model()->rowCount();
}

QStringList tabTexts(MultiSelectDetailsWidget &pane)
{
    QStringList texts;
    for (int index = 0; index < pane.tabBar()->count(); ++index)
        texts << pane.tabBar()->tabText(index);
    return texts;
}

} // namespace

// The multi-selection pane: rows and at most five graphs, the range of all graphs, removal, the compare form and
// bulk actions on objects outside the object cache.
class tst_MultiSelectDetailsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 231, QString(), "{multi-select}");
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < data.nodes().size() && m_sensors.size() < 7; ++index) {
                if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor)
                    m_sensors.append(data.at(index).id);
            }
        });
        QCOMPARE(m_sensors.size(), 7);
        m_accounts[First] = m_account;
        m_accounts[Second] = RequestFixture::registeredAccount(m_server, 232, QString(), "{multi-second}");
        m_accounts[ReadOnly] = RequestFixture::registeredAccount(m_server, 233, "readonly", "{multi-readonly}");
        m_accounts[ReadOnly]->setReadOnly(true);
        for (int which : { ApiV2First, ApiV2Second }) {
            Account *account = RequestFixture::registeredAccount(
                m_server, 234 + which - ApiV2First, QString(), QStringLiteral("{multi-apiv2-%1}").arg(which));
            account->setAPIv2Enabled(true);
            account->setApiKey({ 0, QStringLiteral("key-%1").arg(which), QStringLiteral("secret") });
            m_accounts[which] = account;
        }
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void fitsANarrowSidePane_data() { InterfaceLanguage::addLanguageRows(); }

    // The views keep the page in a side pane that a small screen's window makes some 300 px wide; the page sits in
    // a stack that is as wide as its widest page, so it must ask no more, or the list beside it loses the room.
    void fitsANarrowSidePane()
    {
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        MultiSelectDetailsWidget pane;
        QVERIFY2(pane.minimumSizeHint().width() <= 300, qPrintable(QString::number(pane.minimumSizeHint().width())));
    }

    void graphsOfTheFirstFive_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("graphs");
        QTest::addColumn<QString>("header");
        QTest::newRow("seven") << 7 << 5 << "Showing only 5";
        QTest::newRow("five") << 5 << 5 << "Showing only 5";
        QTest::newRow("four") << 4 << 4 << "Showing";
    }

    void graphsOfTheFirstFive()
    {
        QFETCH(int, objects);
        QFETCH(int, graphs);
        QFETCH(QString, header);
        MultiSelectDetailsWidget pane;
        addSensors(pane, objects);
        pane.addSensor(sensorRecord(0));
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), objects);
        QCOMPARE(pane.graphs().size(), graphs);
        QCOMPARE(pane.graphsHeader(), header);
        QTRY_COMPARE(m_server.requests(chartPath).size(), graphs);
    }

    // "365 days" asks every graph again with graph id 3; the range box is usable again afterwards.
    void rangeReachesEveryGraph()
    {
        MultiSelectDetailsWidget pane;
        addSensors(pane, 7);
        QTRY_COMPARE(m_server.requests(chartPath).size(), 5);
        m_server.clearRequests();
        pane.graphRange()->setCurrentIndex(3);
        QVERIFY(pane.graphRange()->isEnabled());
        QTRY_COMPARE(m_server.requests(chartPath).size(), 5);
        for (const VraxSim::HttpRequest &request : m_server.requests(chartPath))
            QCOMPARE(request.item("graphid"), QStringLiteral("3"));
    }

    // A graphed object leaving the selection takes its graph along; no other object gets one in its place.
    void removingAGraphedObject()
    {
        MultiSelectDetailsWidget pane;
        addSensors(pane, 7);
        pane.removeObject(m_sensors.at(1), m_account->sqlId());
        QCOMPARE(pane.graphs().size(), 4);
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), 6);
        QCOMPARE(pane.graphsHeader(), QStringLiteral("Showing"));
        QVERIFY(!pane.objectIds().contains(m_sensors.at(1)));
    }

    void refreshMatchesAddingOneByOne_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("sortColumn");
        QTest::newRow("sensors") << "S" << -1;
        QTest::newRow("every kind and rows the pane skips") << "SDGPL" << -1;
        QTest::newRow("sorted by name, descending") << "SD" << 1;
    }

    // A refresh of many rows returns with the first of them shown and hands the rest over between passes of the
    // event loop. It ends with the table, the tabs and the header of the same rows added one by one, and with new
    // graphs of the first five, each asked from the server again.
    void refreshMatchesAddingOneByOne()
    {
        QFETCH(QString, kinds);
        QFETCH(int, sortColumn);
        QStandardItemModel staleModel;
        QStandardItemModel freshModel;
        const QModelIndexList staleRows = selectionRows(staleModel, kinds, QStringLiteral("before"));
        const QModelIndexList freshRows = selectionRows(freshModel, kinds, QStringLiteral("after"));
        MultiSelectDetailsWidget reference;
        MultiSelectDetailsWidget pane;
        if (sortColumn >= 0) {
            reference.table()->sortIndicatorChanged(sortColumn, Qt::DescendingOrder);
            pane.table()->sortIndicatorChanged(sortColumn, Qt::DescendingOrder);
        }
        for (const QModelIndex &row : freshRows)
            reference.addRow(row);
        pane.updateSelection(staleRows);
        QTRY_VERIFY(!pane.table()->rowsPending());
        QTRY_COMPARE(m_server.requests(chartPath).size(), 10);
        m_server.clearRequests();
        QList<QPointer<MultiGraphWidget>> staleGraphs;
        for (MultiGraphWidget *graph : pane.graphs())
            staleGraphs.append(graph);

        pane.updateSelection(freshRows);
        QVERIFY2(shownRows(pane) < shownRows(reference), qPrintable(QString::number(shownRows(pane))));
        QVERIFY(shownRows(pane) > 0);
        QTRY_VERIFY(!pane.table()->rowsPending());
        QCOMPARE(cellTexts(pane), cellTexts(reference));
        QCOMPARE(pane.objectIds(), reference.objectIds());
        QCOMPARE(tabTexts(pane), tabTexts(reference));
        QCOMPARE(pane.graphsHeader(), reference.graphsHeader());
        QCOMPARE(pane.graphs().size(), 5);
        for (const QPointer<MultiGraphWidget> &graph : std::as_const(staleGraphs))
            QTRY_VERIFY(graph.isNull());
        QTRY_COMPARE(m_server.requests(chartPath).size(), 5);
        QStringList asked;
        for (const VraxSim::HttpRequest &request : m_server.requests(chartPath))
            asked << request.item("id");
        asked.sort();
        QStringList firstFive;
        for (int row = 0; row < 5; ++row)
            firstFive << QString::number(freshRows.at(row).data(ObjectRoles::ObjIdRole).toInt());
        QCOMPARE(asked, firstFive);
    }

    void newestRefreshWins_data()
    {
        QTest::addColumn<int>("next");
        QTest::newRow("refreshed again") << int(RefreshedAgain);
        QTest::newRow("every second row deselected") << int(HalfDeselected);
        QTest::newRow("cleared") << int(Cleared);
        QTest::newRow("cleared, then two rows selected") << int(ClearedTwoSelected);
    }

    // Whatever reaches the pane while a refresh is still being applied decides: the table ends as if the refresh
    // had been applied whole before, with no row of an earlier refresh left over or coming back.
    void newestRefreshWins()
    {
        QFETCH(int, next);
        QStandardItemModel staleModel;
        QStandardItemModel freshModel;
        const QModelIndexList staleRows = selectionRows(staleModel, QStringLiteral("SD"), QStringLiteral("before"));
        const QModelIndexList freshRows = selectionRows(freshModel, QStringLiteral("SD"), QStringLiteral("after"));
        MultiSelectDetailsWidget reference;
        for (const QModelIndex &row : staleRows)
            reference.addRow(row);
        applyNext(reference, Next(next), staleRows, freshRows, false);
        MultiSelectDetailsWidget pane;
        pane.updateSelection(staleRows);
        QVERIFY2(shownRows(pane) < staleRows.size(), qPrintable(QString::number(shownRows(pane))));
        applyNext(pane, Next(next), staleRows, freshRows, true);
        QTRY_VERIFY(!pane.table()->rowsPending());
        QCOMPARE(shownRows(pane), shownRows(reference));
        QCOMPARE(cellTexts(pane), cellTexts(reference));
        QCOMPARE(pane.objectIds(), reference.objectIds());
        QCOMPARE(tabTexts(pane), tabTexts(reference));
    }

    void refreshLeavesOpenSettingsAlone_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("tab");
        QTest::newRow("settings") << QStringLiteral("aG aG") << int(MultiSelectDetailsWidget::SettingsTab);
        QTest::newRow("channel settings")
            << QStringLiteral("aS aS") << int(MultiSelectDetailsWidget::ChannelSettingsTab);
    }

    // While settings are edited, a refresh of the view changes nothing in the pane: neither its rows, nor its
    // objects, nor the tab and the form shown.
    void refreshLeavesOpenSettingsAlone()
    {
        QFETCH(QString, selection);
        QFETCH(int, tab);
        MultiSelectDetailsWidget pane;
        const QList<int> objects = select(pane, selection);
        QVERIFY(pane.showTab(MultiSelectDetailsWidget::Tab(tab)));
        const QStringList cells = cellTexts(pane);
        const QStringList tabs = tabTexts(pane);
        const int currentTab = pane.tabBar()->currentIndex();
        QStandardItemModel model;
        pane.updateSelection(selectionRows(model, QStringLiteral("SD"), QStringLiteral("refreshed")));
        QVERIFY(!pane.table()->rowsPending());
        QCOMPARE(cellTexts(pane), cells);
        QCOMPARE(pane.objectIds(), objects);
        QCOMPARE(tabTexts(pane), tabs);
        QCOMPARE(pane.tabBar()->currentIndex(), currentTab);
        QCOMPARE(pane.pages()->currentIndex(), 2);
    }

    // In the compare window only the table is left.
    void compareForm()
    {
        MultiSelectDetailsWidget pane;
        pane.setCompareMode(true);
        pane.removeGraphsTab();
        addSensors(pane, 3);
        QCOMPARE(pane.tabBar()->count(), 1);
        QVERIFY(pane.graphs().isEmpty());
        QVERIFY(pane.bulkActions()->isHidden());
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), 3);
    }

    void multiEdit_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("page");
        const QString devicesOnly
            = QStringLiteral("Multi-edit across multiple servers is currently only available for devices.");
        QTest::newRow("device and sensor") << "aD aS"
                                           << "Multi-edit is only available for objects of the same type." << 0;
        QTest::newRow("groups on two servers") << "aG bG" << devicesOnly << 0;
        QTest::newRow("devices, one server without API v2")
            << "xD aD"
            << "To use multi-edit across multiple servers, all selected Vrax servers must have API v2 enabled and run "
               "at least Vrax 24.4.102."
            << 0;
        QTest::newRow("read-only account before the types")
            << "rD aS"
            << "You do not have sufficient access rights on one or more of the selected Vrax servers." << 0;
        QTest::newRow("one object") << "aD"
                                    << "" << 0;
        QTest::newRow("devices on two API v2 servers") << "xD yD"
                                                       << "" << 3;
        QTest::newRow("devices on one API v2 server") << "xD xD"
                                                      << "" << 3;
        QTest::newRow("groups on one server") << "aG aG"
                                              << "" << 2;
    }

    // The Settings tab opens the server's form on one server and the multi-server editor for devices on API v2
    // accounts; a refusal says why (one object is refused silently) and the pane stays on the tab it showed.
    void multiEdit()
    {
        QFETCH(QString, selection);
        QFETCH(QString, refusal);
        QFETCH(int, page);
        MultiSelectDetailsWidget pane;
        const QList<int> objects = select(pane, selection);
        QSignalSpy toasts(&pane, &MultiSelectDetailsWidget::showToast);
        pane.tabBar()->setCurrentIndex(1);
        const bool opened = pane.showTab(MultiSelectDetailsWidget::SettingsTab);
        QCOMPARE(opened, page > 0);
        QCOMPARE(toasts.size(), refusal.isEmpty() ? 0 : 1);
        if (!opened) {
            QCOMPARE(pane.tabBar()->currentIndex(), 1);
            QCOMPARE(pane.pages()->currentIndex(), 1);
            if (!refusal.isEmpty()) {
                QCOMPARE(toasts.first().at(0).value<Vrax::AppMessageType>(), Vrax::InvalidAction);
                QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("Invalid Action"));
                QCOMPARE(toasts.first().at(2).toString(), refusal);
            }
            return;
        }
        QCOMPARE(pane.pages()->currentIndex(), page);
        QVERIFY(pane.bulkActions()->isHidden());
        if (page == 3) {
            QVERIFY(!pane.multiServerSettings()->sessionId().isNull());
            return;
        }
        // The form of all listed objects, its address encoded inside the web interface's own.
        const QUrl form = UrlFactory::multiEditPageUrl(m_accounts[First], { objects.at(0), objects.at(1) });
        const QString encodedForm = form.toString(QUrl::FullyEncoded);
        const QString encodedIds
            = QString::number(objects.at(0)) + QLatin1String("%2C") + QString::number(objects.at(1));
        QVERIFY2(encodedForm.contains(
                     QLatin1String("action=%2Fcontrols%2Fmultitab.htm%3Fandroid%3Dtrue%26id%3D") + encodedIds),
            qPrintable(encodedForm));
        QTRY_COMPARE(pane.webView()->url(), form);
    }

    // Channel settings are for sensors on one server only; a read-only account gets the form without Save.
    void channelSettings()
    {
        MultiSelectDetailsWidget pane;
        select(pane, QStringLiteral("aS bS"));
        QSignalSpy toasts(&pane, &MultiSelectDetailsWidget::showToast);
        QVERIFY(!pane.showTab(MultiSelectDetailsWidget::ChannelSettingsTab));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(2).toString(),
            QStringLiteral("Multi-edit across multiple servers is currently only available for devices."));
        QCOMPARE(pane.tabBar()->currentIndex(), 0);

        MultiSelectDetailsWidget readOnly;
        const QList<int> sensors = select(readOnly, QStringLiteral("rS rS"));
        QVERIFY(readOnly.showTab(MultiSelectDetailsWidget::ChannelSettingsTab));
        QCOMPARE(readOnly.pages()->currentIndex(), 2);
        QVERIFY(!readOnly.buttonBox()->button(QDialogButtonBox::Save)->isVisibleTo(&readOnly));
        QTRY_COMPARE(readOnly.webView()->url(),
            UrlFactory::multiEditChannelsPageUrl(m_accounts[ReadOnly], { sensors.at(0), sensors.at(1) }));
        // Devices and groups have no channels.
        MultiSelectDetailsWidget devices;
        select(devices, QStringLiteral("aD aD"));
        QVERIFY(!devices.showTab(MultiSelectDetailsWidget::ChannelSettingsTab));
    }

    // Save submits the server's form; once the answer has loaded the pane shows the Overview and drops the form.
    void saveReturnsToOverview()
    {
        MultiSelectDetailsWidget pane;
        pane.resize(900, 700);
        pane.show();
        select(pane, QStringLiteral("aG aG"));
        QVERIFY(pane.showTab(MultiSelectDetailsWidget::SettingsTab));
        QPushButton *save = pane.buttonBox()->button(QDialogButtonBox::Save);
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);
        save->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/editsettings")).size(), 1, TestWaits::bound);
        QTRY_COMPARE_WITH_TIMEOUT(pane.tabBar()->currentIndex(), 0, TestWaits::bound);
        QCOMPARE(pane.pages()->currentIndex(), 0);
        QTRY_COMPARE(pane.webView()->url(), QUrl(QStringLiteral("about:blank")));
    }

    void settingsGallery_data() { ThemedGallery::addThemeRows(); }

    // The pane on its Settings tab with the server's form in both themes, for a look (the web page shows in a
    // screenshot of the screen while VRAX_GALLERY_SECONDS keeps it open; a widget grab leaves it blank).
    void settingsGallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        MultiSelectDetailsWidget pane;
        pane.resize(1000, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        select(pane, QStringLiteral("aG aG"));
        QVERIFY(pane.showTab(MultiSelectDetailsWidget::SettingsTab));
        QTRY_VERIFY_WITH_TIMEOUT(pane.buttonBox()->button(QDialogButtonBox::Save)->isEnabled(), TestWaits::bound);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(pane.grab().toImage(), QStringLiteral("pane-settings"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

    void everyTabReachable_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("width");
        QTest::newRow("devices, wide pane") << QStringLiteral("aD aD") << 1000;
        QTest::newRow("sensors, narrow pane") << QStringLiteral("aS aS") << 600;
    }

    // The views fill the pane while it is hidden and show it afterwards: every tab then lies in the tab row, within
    // the pane, its title shortened when the row is narrow.
    void everyTabReachable()
    {
        QFETCH(QString, selection);
        QFETCH(int, width);
        QWidget view;
        view.resize(width, 600);
        auto *pane = new MultiSelectDetailsWidget(&view);
        pane->hide();
        select(*pane, selection);
        pane->setGeometry(view.rect());
        view.show();
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTabBar *tabs = pane->tabBar();
        QVERIFY(tabs->count() >= 3);
        const QRect bar(tabs->mapTo(pane, QPoint(0, 0)), tabs->size());
        QVERIFY(pane->rect().contains(bar));
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
    }

    void tabsStayWholeInASidePane_data() { InterfaceLanguage::addLanguageRows(); }

    // In the side pane of a small screen the tabs show their whole titles: the bulk actions beside them go onto a
    // line of their own first.
    void tabsStayWholeInASidePane()
    {
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        QWidget view;
        view.resize(455, 600);
        auto *pane = new MultiSelectDetailsWidget(&view);
        select(*pane, QStringLiteral("aD aD"));
        pane->setGeometry(view.rect());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTabBar *tabs = pane->tabBar();
        QVERIFY(tabs->count() >= 3);
        // A bar as wide as its whole tabs neither shortens a title nor scrolls one away.
        QVERIFY2(tabs->width() >= tabs->sizeHint().width(),
            qPrintable(QStringLiteral("%1 of %2 px").arg(tabs->width()).arg(tabs->sizeHint().width())));
    }

    // Objects the object cache does not hold are left out; with none left no dialog opens.
    void bulkActionWithoutCachedObjects()
    {
        MultiSelectDetailsWidget pane;
        PGDObject device;
        device.setType(Vrax::DeviceType);
        device.setObjId(987654);
        device.setAccountSqlId(m_account->sqlId());
        pane.addObject(device);
        QVERIFY(pane.selectedStorageIds().isEmpty());
        const int before = QApplication::topLevelWidgets().size();
        pane.bulkStatusActionTriggered(BaseActionDialog::Pause, 60);
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The pane's Overview and Graphs tabs with seven sensors, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        MultiSelectDetailsWidget pane;
        pane.resize(1300, 900);
        addSensors(pane, 7);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(ThemedGallery::saveBesideBinary(pane.grab().toImage(), QStringLiteral("pane-overview"), dark));
        pane.tabBar()->setCurrentIndex(1);
        for (MultiGraphWidget *graph : pane.graphs())
            QTRY_VERIFY_WITH_TIMEOUT(!graph->isLoading(), TestWaits::bound);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(pane.grab().toImage(), QStringLiteral("pane-graphs"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    // Lists the objects of a selection text: per object its account ("a", "b" the two plain accounts, "r" the
    // read-only one, "x", "y" the API v2 ones) and its kind ("D" device, "G" group, "S" sensor), each object with a
    // new id and stored in the object cache under its account.
    QList<int> select(MultiSelectDetailsWidget &pane, const QString &selection)
    {
        static const QString accountLetters = QStringLiteral("abrxy");
        QList<int> objects;
        for (const QString &entry : selection.split(QLatin1Char(' '))) {
            Account *account = m_accounts[accountLetters.indexOf(entry.at(0))];
            const QChar kind = entry.at(1);
            const int objId = m_server.firstNode(VraxSim::NodeKind::Device).id + 7000 + int(objects.size());
            if (kind == QLatin1Char('S')) {
                Sensor sensor;
                sensor.setObjId(objId);
                sensor.setName(QStringLiteral("Sensor %1").arg(objId));
                sensor.setAccountSqlId(account->sqlId());
                RAMObjectDataStorage::instance()->updateItem(sensor, accountIdentifier(account));
                pane.addSensor(sensor);
                objects.append(objId);
                continue;
            }
            PGDObject object;
            object.setObjId(objId);
            object.setType(kind == QLatin1Char('D') ? Vrax::DeviceType : Vrax::GroupType);
            object.setName(QStringLiteral("Object %1").arg(objId));
            object.setAccountSqlId(account->sqlId());
            RAMObjectDataStorage::instance()->updateItem(object, accountIdentifier(account));
            pane.addObject(object);
            objects.append(objId);
        }
        return objects;
    }

    // Rows of a view's selection: the first five sensors, then objects of the kinds in turn ("S" sensor, "D" device,
    // "G" group, "P" probe, "L" a library node, which the pane skips), each named with the given word.
    QModelIndexList selectionRows(QStandardItemModel &model, const QString &kinds, const QString &word) const
    {
        QModelIndexList rows;
        for (int row = 0; row < manyRows; ++row) {
            const QChar kind = row < 5 ? QLatin1Char('S') : kinds.at(row % kinds.size());
            const int objId = 900000 + row;
            const QString name = QStringLiteral("%1 %2 %3").arg(kind).arg(row).arg(word);
            auto *item = new QStandardItem(name);
            QVariant record;
            int type = Vrax::LibraryNodeType;
            if (kind == QLatin1Char('S')) {
                Sensor sensor;
                sensor.setObjId(objId);
                sensor.setName(name);
                sensor.setIntervalRaw(30);
                record = QVariant::fromValue(sensor);
                type = Vrax::SensorType;
            } else if (kind != QLatin1Char('L')) {
                type = kind == QLatin1Char('D') ? Vrax::DeviceType
                    : kind == QLatin1Char('G')  ? Vrax::GroupType
                                                : Vrax::ProbeType;
                PGDObject object;
                object.setObjId(objId);
                object.setType(Vrax::TreeObjectType(type));
                object.setName(name);
                record = QVariant::fromValue(object);
            }
            item->setData(type, ObjectRoles::ObjectTypeRole);
            item->setData(record, ObjectRoles::ObjectRole);
            item->setData(objId, ObjectRoles::ObjIdRole);
            item->setData(m_account->sqlId(), ObjectRoles::SqlIdRole);
            model.appendRow(item);
            rows.append(item->index());
        }
        return rows;
    }

    // What reaches the pane after a refresh of the stale rows: in the pane's own calls, or as they went one by one.
    static void applyNext(MultiSelectDetailsWidget &pane, Next next, const QModelIndexList &staleRows,
        const QModelIndexList &freshRows, bool refresh)
    {
        if (next == RefreshedAgain && refresh) {
            pane.updateSelection(freshRows);
        } else if (next == RefreshedAgain) {
            for (const QModelIndex &row : freshRows)
                pane.removeObject(row.data(ObjectRoles::ObjIdRole).toInt(), row.data(ObjectRoles::SqlIdRole).toInt());
            for (const QModelIndex &row : freshRows)
                pane.addRow(row);
        } else if (next == HalfDeselected) {
            for (int row = 1; row < staleRows.size(); row += 2)
                pane.removeObject(staleRows.at(row).data(ObjectRoles::ObjIdRole).toInt(),
                    staleRows.at(row).data(ObjectRoles::SqlIdRole).toInt());
        } else {
            pane.clear();
            if (next == ClearedTwoSelected) {
                pane.addRow(freshRows.at(7));
                pane.addRow(freshRows.at(1));
            }
        }
    }

    Account *m_accounts[AccountCount] = {};
    Sensor sensorRecord(int offset) const
    {
        Sensor sensor;
        sensor.setObjId(m_sensors.at(offset));
        sensor.setName(QStringLiteral("Sensor %1").arg(offset));
        sensor.setAccountSqlId(m_account->sqlId());
        return sensor;
    }

    void addSensors(MultiSelectDetailsWidget &pane, int count)
    {
        for (int offset = 0; offset < count; ++offset)
            pane.addSensor(sensorRecord(offset));
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    QList<int> m_sensors;
};

VRAX_APPLICATION_TEST_MAIN(tst_MultiSelectDetailsWidget)
#include "tst_multiselectdetailswidget.moc"
