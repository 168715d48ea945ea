#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/MapsNavigationParameters.h"
#include "desktop/views/MapsView.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/windows/SingleServerWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QAbstractItemView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QWebEngineView>

namespace {

constexpr int accountId = 71;

} // namespace

// The main views in a server window against the simulated server, in both themes, as the user sees them.
// VRAX_GALLERY_SECONDS keeps each window open for a screenshot; the pictures are also saved beside the binary.
class tst_MainViewScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // A handful of favourites, as a user keeps them, before the first device tree is read.
        m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            int favourites = 0;
            for (const VraxSim::Node &node : data.nodes()) {
                if (node.alive && node.kind == VraxSim::NodeKind::Device && favourites++ < 6 && !node.favorite)
                    data.toggleFavorite(node.id);
            }
        });
        RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{screens-server}"));
        registerMainViews();
        ThemedGallery::useDesktopStyle();
    }

    void mapsViewShowsTheMap_data() { ThemedGallery::addThemeRows(); }

    void mapsViewShowsTheMap()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Maps, MapsNavigationParameters::create()->setMapId(810));
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("mapsList"));
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(), 3);
        auto *web = window->findChild<QWebEngineView *>();
        QTRY_VERIFY_WITH_TIMEOUT(web->isVisible(), 20000);
        QTRY_COMPARE(web->title(), QStringLiteral("Network Overview"));
        keepPicture(run, *window, QStringLiteral("maps-view"), dark);
    }

    void mapsViewShowsTheHistory_data() { ThemedGallery::addThemeRows(); }

    void mapsViewShowsTheHistory()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Maps, MapsNavigationParameters::create()->setMapId(810));
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("mapsList"));
        QTRY_COMPARE(list->selectionModel()->selectedRows().size(), 1);
        window->findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(MapsView::HistoryTab);
        auto *history = window->findChild<QAbstractItemView *>(QStringLiteral("tableView"));
        QVERIFY(history);
        QCOMPARE(history->model()->columnCount(), 3);
        keepPicture(run, *window, QStringLiteral("maps-history"), dark);
    }

    void logsViewListsEntries_data() { ThemedGallery::addThemeRows(); }

    void logsViewListsEntries()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Logs, nullptr);
        auto *table = window->findChild<QAbstractItemView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(table->model()->rowCount() > 10);
        keepPicture(run, *window, QStringLiteral("logs-view"), dark);
    }

    void favouritesViewListsDevices_data() { ThemedGallery::addThemeRows(); }

    void favouritesViewListsDevices()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::FavoriteDevices, nullptr);
        auto *table = window->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(table->model()->rowCount() >= 3);
        table->selectRow(1);
        keepPicture(run, *window, QStringLiteral("favourites-view"), dark);
    }

    void librariesViewShowsTheLibrary_data() { ThemedGallery::addThemeRows(); }

    void librariesViewShowsTheLibrary()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Libraries, nullptr);
        auto *tree = window->findChild<VraxTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        QTRY_COMPARE(tree->model()->rowCount(), 3);
        // The first library opened, with its node below it.
        tree->expand(tree->model()->index(0, 0));
        QTRY_VERIFY(tree->model()->index(0, 0, tree->model()->index(0, 0)).data().toString() == QStringLiteral("All"));
        auto *web = window->findChild<QWebEngineView *>();
        QTRY_VERIFY_WITH_TIMEOUT(web->isVisible(), 20000);
        keepPicture(run, *window, QStringLiteral("libraries-view"), dark);
    }

private:
    static std::unique_ptr<SingleServerWindow> openWindow(
        Navigator::Destination destination, BaseNavigationParameters *parameters)
    {
        auto window = std::make_unique<SingleServerWindow>(accountId, destination, parameters);
        window->resize(1280, 720);
        window->show();
        return window;
    }

    // The view parsed its style sheet cleanly; the picture is kept beside the binary (and on screen if asked).
    static void keepPicture(ThemedGallery::Run &run, SingleServerWindow &window, const QString &name, bool dark)
    {
        QVERIFY(run.parseWarnings().isEmpty());
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(window.grab().toImage(), name, dark));
    }

    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_MainViewScreens)
#include "tst_mainviewscreens.moc"
