#pragma once

#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/web/WebPage.h"
#include "desktop/web/WebTestSupport.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

// What the main-view tests share: the entries of a context menu and a stand-in view for another destination.
namespace ViewTestSupport {

inline QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

inline void trigger(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            menu->hide();
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(
        QStringLiteral("no menu entry %1 among: %2").arg(text, actionTexts(menu).join(QStringLiteral(" | ")))));
}

// The window of that kind the view opened last, as the user finds it on the screen; null without one.
template<typename Window> Window *shownWindow()
{
    Window *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found = window;
    }
    return found;
}

// The id of the server's library, map or report of that name; -1 without one.
inline int serverItemId(SimulatedServer &server, const QString &name)
{
    return server.simulation().withState([&name](VraxSim::DataSet &data, auto &, auto &) {
        for (const QList<VraxSim::Item> *items : { &data.libraries(), &data.maps(), &data.reports() }) {
            for (const VraxSim::Item &item : *items) {
                if (item.name == name)
                    return item.id;
            }
        }
        return -1;
    });
}

// Takes a library, map or report off the server, so that the next test finds the server's own ones.
inline void removeServerItem(SimulatedServer &server, int id)
{
    server.simulation().withState([id](VraxSim::DataSet &data, auto &, auto &) { data.removeItem(id); });
}

// Clicks the view's add button and saves the server's form that opens, with the name typed in; added is the id of
// the object the server then holds under that name.
inline void addThroughServerForm(
    SimulatedServer &server, QToolButton *button, const QString &title, const QString &name, int *added)
{
    QVERIFY(button->isVisible());
    button->click();
    auto *dialog = shownWindow<WebModalDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QSignalSpy loaded(dialog->page(), &WebPage::pageLoaded);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), TestWaits::bound);
    setFormName(dialog->page(), name);
    QPushButton *save = dialog->buttonBox()->button(QDialogButtonBox::Save);
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);
    save->click();
    QTRY_VERIFY_WITH_TIMEOUT((*added = serverItemId(server, name)) > 0, TestWaits::bound);
}

// The view of another destination, to navigate away to and come back from.
class OtherView : public NavigatableWidget
{
public:
    OtherView(Navigator::Destination destination, QWidget *parent)
        : NavigatableWidget(parent)
    {
        m_destination = destination;
    }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool) override { }
};

// Registers the stand-in for a destination.
inline void registerOtherView(Navigator::Destination destination)
{
    Navigator::registerViewFactory(
        destination, [destination](Account *, EventBus *, BaseNavigationParameters *, QWidget *parent) {
            return new OtherView(destination, parent);
        });
}

// The ids (under the role) of a list's rows, and of its selected rows.
inline QList<int> listedIds(QAbstractItemView *list, int role)
{
    QList<int> ids;
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->index(row, 0).data(role).toInt());
    return ids;
}

inline QList<int> selectedIds(QAbstractItemView *list, int role)
{
    QList<int> ids;
    for (const QModelIndex &row : list->selectionModel()->selectedRows())
        ids.append(row.data(role).toInt());
    return ids;
}

// The sensor lists' own requests, without those of the sensor page beside the list: its details and channels go
// to the same endpoint, and they name their sensor, which a list never does.
inline QList<VraxSim::HttpRequest> sensorListRequests(const SimulatedServer &server)
{
    QList<VraxSim::HttpRequest> lists;
    for (const VraxSim::HttpRequest &request : server.requests(QStringLiteral("/api/table.json"))) {
        if (!request.hasItem(QStringLiteral("id")))
            lists.append(request);
    }
    return lists;
}

// The reads of one object's own record, as a sensor page reads its sensor and a view a device it is about to show.
inline int objectLookups(const SimulatedServer &server, int objId)
{
    int count = 0;
    for (const VraxSim::HttpRequest &request : server.requests(QStringLiteral("/api/table.json"))) {
        const bool own = request.item(QStringLiteral("content")) == QLatin1String("sensorxref");
        count += own && request.item(QStringLiteral("id")) == QString::number(objId) ? 1 : 0;
    }
    return count;
}

// Sensor rows only: a page on its way adds a loading row.
inline int sensorRows(QAbstractItemModel *model)
{
    int rows = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        rows += model->index(row, 0).data(ObjectRoles::ObjectTypeRole).toInt() == 7 ? 1 : 0;
    return rows;
}

// Keeps a thread busy, as a call that does not return would, until release; the constructor returns once the
// thread is caught.
class BusyThread
{
public:
    explicit BusyThread(QThread *thread)
    {
        auto *blocker = new QObject;
        blocker->moveToThread(thread);
        QMetaObject::invokeMethod(blocker, [this, blocker] {
            m_entered.release();
            m_release.acquire();
            blocker->deleteLater();
        });
        m_entered.acquire();
    }
    ~BusyThread() { release(); }
    BusyThread(const BusyThread &) = delete;
    BusyThread &operator=(const BusyThread &) = delete;

    void release()
    {
        if (!m_released)
            m_release.release();
        m_released = true;
    }

private:
    QSemaphore m_entered;
    QSemaphore m_release;
    bool m_released = false;
};

// The side pane of a sensor list (at least three sensor rows listed) against its selection: one row shows that
// sensor's page, several the pane with just their sensors, rows leaving the selection leave the pane, and no row
// the empty page.
inline void checkSidePaneFollowsTheSelection(QWidget *view, QAbstractItemView *list)
{
    auto *pane = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *page = view->findChild<SensorWidget *>(QStringLiteral("sensorWidget"));
    auto *multi = view->findChild<MultiSelectDetailsWidget *>(QStringLiteral("multiSelectPage"));
    QVERIFY(pane && page && multi);
    QItemSelectionModel *selection = list->selectionModel();
    QAbstractItemModel *model = list->model();
    const auto idAt = [model](int row) { return model->index(row, 0).data(ObjectRoles::ObjIdRole).toInt(); };
    const auto rowSelection = [model](int first, int last) {
        return QItemSelection(model->index(first, 0), model->index(last, model->columnCount() - 1));
    };
    const auto sorted = [](QList<int> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };

    selection->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(pane->currentWidget(), page);
    QCOMPARE(page->sensor().objId(), idAt(0));

    selection->select(rowSelection(1, 2), QItemSelectionModel::Select);
    QCOMPARE(pane->currentWidget(), multi);
    QCOMPARE(sorted(multi->objectIds()), sorted({ idAt(0), idAt(1), idAt(2) }));

    selection->select(rowSelection(0, 1), QItemSelectionModel::Deselect);
    QCOMPARE(pane->currentWidget(), page);
    QCOMPARE(page->sensor().objId(), idAt(2));
    QCOMPARE(multi->objectIds(), QList<int>({ idAt(2) }));

    selection->clearSelection();
    QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("emptyPage"));
}

// The sensor page's breadcrumb leads to that object in the devices view of the page's server.
inline void checkBreadcrumbOpensDevices(NavigatableWidget *view, SensorWidget *page, int accountSqlId)
{
    QSignalSpy navigated(view, &NavigatableWidget::navigateTo);
    emit page->breadcrumbClicked(2044, accountSqlId, Vrax::DeviceType);
    QCOMPARE(navigated.size(), 1);
    QCOMPARE(navigated.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
    std::unique_ptr<BaseNavigationParameters> parameters(navigated.first().at(1).value<BaseNavigationParameters *>());
    const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters.get());
    QVERIFY(devices);
    QCOMPARE(devices->accountSqlId(), accountSqlId);
    QCOMPARE(devices->objId(), 2044);
    QCOMPARE(devices->fallbackObjId(), 0);
}

} // namespace ViewTestSupport
