#pragma once

#include "HeldTicksUpdateThread.h"
#include "desktop/app/TypeRegistration.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/BaseView.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/HeaderTitleTips.h"
#include "desktop/widgets/WindowScreenFit.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"
#include "support/SimulatedAccount.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QAbstractAnimation>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

// The real client against one simulated server, as the window tests drive it: the account saved, the main views and
// QML types registered, the window manager and the update thread of the application set; its windows open maximised
// on the test's screen.
class RunningClient
{
public:
    // How the status is polled: every minute as the client does, or once at the start and then on demand only.
    // Every minute, a test may hold the minute's ticks while it takes a step (holdTicks).
    enum class Polls { EveryMinute, OnDemand };

    // False when the server or the account could not be set up.
    bool start(const QString &accountName, Polls polls)
    {
        if (!LocalDatabaseFixture::openFresh() || !server.start())
            return false;
        const QString address = server.listenApiV2(true);
        if (address.isEmpty())
            return false;
        accountId = saveBothApisAccount(server, address, accountName);
        facts = findTreeFacts(server);
        if (accountId < 0 || facts.devices.size() < 2)
            return false;
        // As the client does before its first window.
        WindowScreenFit::install();
        HeaderTitleTips::install();
        registerApplicationTypes();
        registerMainViews();
        WindowManager::setObjectWindowFactory(&GraphDialog::fromArguments);
        ThemedGallery::useDesktopStyle();
        windows = std::make_unique<WindowManager>();
        auto *application = VraxDesktopApplication::instance();
        application->setWindowManager(windows.get());
        m_updateThread = new HeldTicksUpdateThread(application);
        application->setUpdateThread(m_updateThread);
        m_polls = polls;
        if (polls == Polls::EveryMinute)
            application->startUpdateThread();
        else
            m_updateThread->update(false);
        return true;
    }

    // The icons the server's tree names that were not fetched within the bound. After the tree's first load its
    // icons are fetched one after another, each in its turn on the account's thread: on a busy machine the gap
    // between two of them outlasts a quiet span of the request log.
    QStringList unfetchedTreeIcons()
    {
        const QSet<QString> icons = server.treeIcons();
        QSet<QString> missing;
        // What is left missing tells the outcome.
        static_cast<void>(QTest::qWaitFor(
            [this, &icons, &missing] {
                missing = icons;
                for (const VraxSim::HttpRequest &request : server.requests())
                    missing.remove(request.path.section(QLatin1Char('/'), -1));
                return missing.isEmpty();
            },
            TestWaits::bound));
        return missing.values();
    }

    void stop()
    {
        closeWindows();
        if (m_polls == Polls::EveryMinute)
            stopThread(m_updateThread, storageThreadStopTimeoutMs);
        m_updateThread->stopTasks(storageThreadStopTimeoutMs);
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        windows.reset();
    }

    void closeWindows()
    {
        if (windows->polyvaneWindow())
            delete windows->polyvaneWindow();
        windows->closeServerWindow(accountId);
        windows->closeAllObjectWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The server window, navigated to the destination; null when it could not be shown.
    SingleServerWindow *serverWindow(Navigator::Destination destination, BaseNavigationParameters *parameters)
    {
        windows->navigateServerWindow(accountId, destination, parameters);
        auto *window = static_cast<SingleServerWindow *>(windows->serverWindows().value(0));
        if (window && !window->isMaximized()) {
            // As a window manager maximises a new window: mapped at the size the client gave it, then resized.
            window->show();
            if (!QTest::qWaitForWindowExposed(window, TestWaits::bound))
                return nullptr;
            window->showMaximized();
            if (!QTest::qWaitFor([window] { return window->isMaximized(); }, TestWaits::bound))
                return nullptr;
        }
        return window;
    }

    // The Polyvane window on the page; null when it could not be shown.
    PolyvaneWindow *polyvaneWindow(Navigator::Destination page)
    {
        if (!windows->polyvaneWindow()) {
            if (!windows->openPolyvaneWindow())
                return nullptr;
            windows->polyvaneWindow()->showMaximized();
            if (!QTest::qWaitForWindowExposed(windows->polyvaneWindow(), TestWaits::bound))
                return nullptr;
        }
        auto *window = qobject_cast<PolyvaneWindow *>(windows->polyvaneWindow());
        window->navigationWidget()->button(page)->click();
        return window;
    }

    // A status poll of the account as the client's timer sends it (automatic) or as the user's refresh does.
    void poll(bool automatic) { m_updateThread->update(accountId, automatic); }

    DevicesNavigationParameters *objectNavigation(int objId)
    {
        return DevicesNavigationParameters::create()
            ->setObject(accountId, objId, serverParentOf(server, objId))
            ->setNotifyNavigation();
    }

    template<typename Page> static Page *shownPage(QWidget *window)
    {
        for (Page *page : window->findChildren<Page *>()) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }

    // How often the object's request of that path is in the log.
    static int sentFor(const QList<VraxSim::HttpRequest> &requests, const QString &path, int objId)
    {
        return int(std::count_if(requests.cbegin(), requests.cend(), [&](const VraxSim::HttpRequest &request) {
            return request.path == path && request.item(QStringLiteral("id")) == QString::number(objId);
        }));
    }

    // Waits until the window has nothing more to load or move: no spinner shown, no request on its way and no
    // animation of its widgets running to an end (a look during one sees the rows it moves on top of each other; a
    // spinner's endless turn is no such move). False when it still loads after the suite's bound.
    bool settle(QWidget *window) { return settle(window, server); }

    // The same for a window of a client whose requests reach that server.
    static bool settle(QWidget *window, const SimulatedServer &server)
    {
        const auto busy = [window] {
            const QList<SpinnerWidget *> spinners = window->findChildren<SpinnerWidget *>();
            const QList<QAbstractAnimation *> animations = window->findChildren<QAbstractAnimation *>();
            return std::any_of(spinners.cbegin(), spinners.cend(), [](SpinnerWidget *s) { return s->isVisible(); })
                || std::any_of(animations.cbegin(), animations.cend(), [](QAbstractAnimation *a) {
                       return a->state() == QAbstractAnimation::Running && a->totalDuration() >= 0;
                   });
        };
        server.waitForQuietLog();
        const bool settled = QTest::qWaitFor([&busy] { return !busy(); }, TestWaits::bound);
        server.waitForQuietLog();
        // A wait that found the window idle at once ran no event loop: the layouts that the last replies asked for
        // are still queued, and a look now would see the page as it stood before them. A layout that moves its
        // widgets asks the ones inside for theirs, so a few rounds place everything.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        return settled;
    }

    // The device tree of the window's current view: the one whose selection the view follows; null while the window
    // shows no view yet.
    static VraxTreeView *deviceTree(SingleServerWindow *window)
    {
        if (!QTest::qWaitFor([window] { return window->navigator()->currentView(); }, TestWaits::bound))
            return nullptr;
        auto *view = qobject_cast<BaseView *>(window->navigator()->currentView());
        const QList<VraxTreeView *> trees = view ? view->findChildren<VraxTreeView *>() : QList<VraxTreeView *>();
        const auto tree = std::find_if(trees.cbegin(), trees.cend(),
            [view](VraxTreeView *candidate) { return candidate->selectionModel() == view->selectionModel(); });
        return tree != trees.cend() ? *tree : nullptr;
    }

    // Clicks the object's row in the window's device tree as a user does: its parents opened, the row scrolled to.
    // False when the tree does not show the row in the suite's bound.
    static bool clickTreeRow(SingleServerWindow *window, const SimulatedServer &server, int objId)
    {
        VraxTreeView *tree = deviceTree(window);
        if (!tree)
            return false;
        QModelIndex row;
        const auto found = [&] {
            row = tree->model()
                      ->match(tree->model()->index(0, 0), ObjectRoles::ObjIdRole, objId, 1,
                          Qt::MatchExactly | Qt::MatchRecursive)
                      .value(0);
            return row.isValid();
        };
        if (!QTest::qWaitFor(found, TestWaits::bound))
            return false;
        for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
            tree->expand(parent);
        tree->scrollTo(row);
        settle(window, server);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
        return true;
    }

    // The Graphs tab of the object's page beside the window's device tree, opened as a user opens it: the object
    // clicked in the tree, the tab clicked in the page's tab bar; the server's log cleared just before that click.
    // Null when it did not open.
    static GraphsWidget *openGraphsTab(SingleServerWindow *window, SimulatedServer &server, int objId, bool group)
    {
        if (!clickTreeRow(window, server, objId))
            return nullptr;
        ObjectPage *page = nullptr;
        const auto pageShown = [&] {
            page = group ? static_cast<ObjectPage *>(shownPage<ProbeGroupWidget>(window))
                         : shownPage<DeviceWidget>(window);
            return page != nullptr;
        };
        if (!QTest::qWaitFor(pageShown, TestWaits::bound))
            return nullptr;
        // Every stop starts on the overview, as a page opens for a new object.
        page->tabBar()->setCurrentIndex(0);
        settle(window, server);
        server.clearRequests();
        QTabBar *tabs = page->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        GraphsWidget *tab = nullptr;
        if (!QTest::qWaitFor(
                [page, &tab] { return (tab = qobject_cast<GraphsWidget *>(page->currentTabWidget())) != nullptr; },
                TestWaits::bound))
            return nullptr;
        settle(window, server);
        return tab;
    }

    // Holds the minute's ticks from now on, or lets them come again (sending one that was held).
    void holdTicks(bool holding)
    {
        m_updateThread->setHolding(holding);
        if (!holding && m_updateThread->hasHeldTick())
            m_updateThread->releaseHeldTick();
    }

    bool hasHeldTick() const { return m_updateThread->hasHeldTick(); }

    // Sends the tick that was held and waits until the account holds the status of its poll; false when it did not
    // in the suite's bound.
    bool pollHeldTick()
    {
        const Account *account = CentralInformationManager::instance()->account(accountId);
        if (!account)
            return false;
        const int before = account->statusPolls();
        m_updateThread->releaseHeldTick();
        return QTest::qWaitFor(
            [account, before] {
                return account->statusPolls() > before && account->appliedStatusPoll() >= account->statusPolls();
            },
            TestWaits::bound);
    }

    SimulatedServer server;
    std::unique_ptr<WindowManager> windows;
    int accountId = -1;
    TreeFacts facts;

private:
    HeldTicksUpdateThread *m_updateThread = nullptr;
    Polls m_polls = Polls::EveryMinute;
};
