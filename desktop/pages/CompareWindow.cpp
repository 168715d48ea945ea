/*
 * Keeps sensors of several accounts in one list for comparison and shows the selected ones in a
 * details table. m_compared, which maps an account's id to its object ids, is the source:
 * addSensors and removeSensors change it and then call reload, which has a loader task fill
 * m_model from it. Selection changes in the list feed the details table through selectionChanged.
 * m_open tells whether the window is open; closing saves the layout and empties the map, the model
 * and the details table, but the object stays and instance returns it again.
 */
#include "desktop/pages/CompareWindow.h"

#include "desktop/charts/GetCompareSensorsTask.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

CompareWindow *CompareWindow::s_instance = nullptr;

namespace {

const QString compareSettingsGroup = QStringLiteral("compare-window");

// Builds a bar 40 pixels high whose width is free. The expanding spacer comes first in its layout,
// so a widget added later, such as the refresh button, sits at the right end.
QWidget *compareBar(QWidget *parent, const char *name)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bar->setMinimumSize(0, 40);
    bar->setMaximumSize(16777215, 40);
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return bar;
}

} // namespace

CompareWindow *CompareWindow::instance()
{
    if (!s_instance) {
        s_instance = new CompareWindow;
        // The window is made without a parent that would delete it, so the end of the application
        // does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, s_instance, &QObject::deleteLater);
    }
    return s_instance;
}

CompareWindow::CompareWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_registry(CentralInformationManager::instance())
{
    setupForm();
    m_details->setCompareMode(true);
    m_details->removeGraphsTab();
    m_model = new QStandardItemModel(this);
    auto *delegate = new StatusTreeViewDelegate(true, this);
    delegate->setShowParentPath(true);
    delegate->setPaintBackground(true);
    delegate->setStatusDisplayFlag(true);
    m_refreshButton->setButtonType(2);
    m_listView->setItemDelegate(delegate);
    // The view gets its selection model for m_model here; the connection to selectionModel() below
    // must come after, or it would miss the selection of this model.
    m_listView->setModel(m_model);
    m_listView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_listView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_registry, &CentralInformationManager::accountsChanged, this, &CompareWindow::onAccountsChanged);
    connect(m_listView, &QWidget::customContextMenuRequested, this, &CompareWindow::showContextMenu);
    connect(
        m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CompareWindow::selectionChanged);
    connect(m_listView, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { goToSensor(QPersistentModelIndex(index)); });
    connect(m_refreshButton, &CustomToolButton::clicked, this, &CompareWindow::refresh);
    updateRefreshIcon();
    setupShortcuts();
    restoreSettings();
}

CompareWindow::~CompareWindow()
{
    s_instance = nullptr;
}

void CompareWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompareWindow"));
    resize(800, 600);
    setWindowTitle(tr("Compare Sensors"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setSpacing(0);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(central);
    widget->setObjectName(QStringLiteral("widget"));
    auto *widgetLayout = new QVBoxLayout(widget);
    widgetLayout->setSpacing(0);
    widgetLayout->setContentsMargins(0, 0, 0, 0);
    QWidget *header = compareBar(widget, "compareWindowHeader");
    m_refreshButton = new CustomToolButton(header);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setIconSize(QSize(16, 16));
    m_refreshButton->setToolTip(tr("Refresh"));
    m_refreshButton->setText(tr("Reload"));
    header->layout()->addWidget(m_refreshButton);
    widgetLayout->addWidget(header);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, widget);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("widget_2"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(compareBar(left, "headerWidget"));
    m_listView = new VraxListView(left);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setAccessibleName(tr("Compare Sensors"));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setDropIndicatorShown(false);
    m_listView->setDefaultDropAction(Qt::IgnoreAction);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setUniformItemSizes(true);
    leftLayout->addWidget(m_listView);
    m_splitter->addWidget(left);
    auto *stack = new QStackedWidget(m_splitter);
    stack->setObjectName(QStringLiteral("stackedWidget"));
    m_details = new MultiSelectDetailsWidget(stack);
    m_details->setObjectName(QStringLiteral("multiSelectPage"));
    stack->addWidget(m_details);
    m_splitter->addWidget(stack);
    widgetLayout->addWidget(m_splitter);
    centralLayout->addWidget(widget);
    setCentralWidget(central);
}

void CompareWindow::setupShortcuts()
{
    auto *reloadKey = new QShortcut(QKeySequence::Refresh, this, this, &CompareWindow::refresh, Qt::WindowShortcut);
    reloadKey->setAutoRepeat(false);
    auto *removeKey
        = new QShortcut(QKeySequence::Delete, this, this, &CompareWindow::removeSensors, Qt::WindowShortcut);
    removeKey->setAutoRepeat(false);
}

// Merges the ids into those stored for the account, keeping their order and skipping ids already
// there: 5, 7 stored and 7, 9 added give 5, 7, 9. The list is reloaded even when nothing new came
// in.
void CompareWindow::addSensors(int accountSqlId, QList<int> objIds)
{
    QList<int> stored = m_compared.value(accountSqlId);
    if (stored.isEmpty()) {
        stored = objIds;
    } else {
        for (int objId : objIds) {
            if (!stored.contains(objId))
                stored.append(objId);
        }
    }
    m_compared.insert(accountSqlId, stored);
    reload();
}

void CompareWindow::showAndRaise()
{
    show();
    raise();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    activateWindow();
}

void CompareWindow::refresh()
{
    reload();
}

// A reload while an earlier one still waits for replies drops the earlier loader: its late rows would land in the
// emptied list and its end would stop the busy state early.
void CompareWindow::reload()
{
    // Has to happen while the rows still exist: the selectionChanged signal it causes reads the
    // object and account ids from them to take the sensors out of the details table.
    m_listView->selectionModel()->clearSelection();
    // After the disconnect the old loader's end no longer reaches stopSpinner, so the button stays
    // disabled until the new loader is done. The pointer is null if the earlier loader has
    // finished and deleted itself.
    if (m_loader) {
        m_loader->disconnect(this);
        m_loader->deleteLater();
    }
    m_loader = new GetCompareSensorsTask(m_model, m_compared);
    GetCompareSensorsTask *loader = m_loader;
    connect(loader, &GetCompareSensorsTask::finished, this, &CompareWindow::stopSpinner);
    connect(loader, &GetCompareSensorsTask::finished, loader, &QObject::deleteLater);
    // Only the button is blocked; the refresh key, addSensors and removeSensors can still call
    // reload, which then replaces the running loader.
    m_refreshButton->setEnabled(false);
    // Started from the event loop, as the loads of the window's list always are.
    QTimer::singleShot(0, loader, &GetCompareSensorsTask::start);
}

// Called when a loader finishes and by closeEvent, where the loader has been disconnected and will
// not report its end. The icon is chosen again for the light or dark theme in force now.
void CompareWindow::stopSpinner()
{
    m_refreshButton->setEnabled(true);
    updateRefreshIcon();
}

void CompareWindow::updateRefreshIcon()
{
    m_refreshButton->setIcon(
        QIcon(darkModeActive() ? QStringLiteral(":/actionicons/resources/graphics/action_refresh_dark.svg")
                               : QStringLiteral(":/actionicons/resources/graphics/action_refresh.svg")));
}

void CompareWindow::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // Only the differences arrive, so the details table is updated sensor by sensor. A deselected
    // row needs just its two ids, a selected one hands over its whole record.
    for (const QModelIndex &index : deselected.indexes())
        m_details->removeObject(index.data(ObjectRoles::ObjIdRole).toInt(), index.data(ObjectRoles::SqlIdRole).toInt());
    for (const QModelIndex &index : selected.indexes())
        m_details->addSensor(index.data(ObjectRoles::ObjectRole).value<Sensor>());
}

void CompareWindow::removeSensors()
{
    // The loop changes the map and the details table but not the model, so the selected indexes
    // stay valid. reload then clears the selection, which calls removeObject a second time for
    // these sensors, so it has to accept one already gone.
    for (const QModelIndex &index : m_listView->selectionModel()->selectedIndexes()) {
        const int sqlId = index.data(ObjectRoles::SqlIdRole).toInt();
        const int objId = index.data(ObjectRoles::ObjIdRole).toInt();
        QList<int> stored = m_compared.value(sqlId);
        stored.removeOne(objId);
        m_details->removeObject(objId, sqlId);
        m_compared.insert(sqlId, stored);
    }
    // Drops accounts without sensors left: removing 10 and 20 from 1: [10], 2: [20, 21] leaves 2:
    // [21]. onAccountsChanged relies on this when it asks whether the map is empty.
    for (auto it = m_compared.begin(); it != m_compared.end();) {
        if (it.value().isEmpty())
            it = m_compared.erase(it);
        else
            ++it;
    }
    reload();
}

void CompareWindow::onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId)
{
    if (!m_open || updateType != CentralInformationManager::Removed)
        return;
    // From the last row up, as a removal shifts the rows below it: going down, the row after a
    // removed one would be skipped.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->index(row, 0).data(ObjectRoles::SqlIdRole).toInt() == sqlId)
            m_model->removeRow(row);
    }
    m_compared.remove(sqlId);
    if (!m_compared.isEmpty())
        reload();
}

void CompareWindow::showContextMenu(const QPoint &pos)
{
    // Persistent, since popup returns at once and the list may be reloaded while the menu is open;
    // the index then turns invalid and goToSensor does nothing.
    const QPersistentModelIndex index(m_listView->indexAt(pos));
    if (!index.isValid())
        return;
    auto *menu = new ContextMenu(this);
    menu->addAction(tr("Go to Sensor..."), this, [this, index] { goToSensor(index); });
    if (!m_listView->selectionModel()->selectedIndexes().isEmpty())
        menu->addAction(tr("Remove"), this, &CompareWindow::removeSensors);
    menu->popup(m_listView->viewport()->mapToGlobal(pos));
}

void CompareWindow::goToSensor(const QPersistentModelIndex &index)
{
    if (!index.isValid())
        return;
    Account *account = m_registry->account(index.data(ObjectRoles::SqlIdRole).toInt());
    if (!account)
        return;
    const Sensor sensor = index.data(ObjectRoles::ObjectRole).value<Sensor>();
    VraxDesktopApplication::instance()->openObjectInTree(
        account->serverGuid(), index.data(ObjectRoles::ObjIdRole).toInt(), sensor.parentId());
}

void CompareWindow::notifyWindowChange()
{
    auto *application = VraxDesktopApplication::instance();
    if (application && application->windowManager())
        application->windowManager()->notifyWindowChange();
}

void CompareWindow::showEvent(QShowEvent *event)
{
    // Show events also arrive when a minimized window is restored; the flag lets only the change
    // from closed to open be announced.
    if (!m_open) {
        m_open = true;
        notifyWindowChange();
    }
    event->accept();
}

void CompareWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    // Called explicitly because clearing the model resets the selection without a selectionChanged
    // signal, so the table would keep its sensors.
    m_details->clear();
    m_compared.clear();
    // A loader left running would add its rows to the cleared list.
    if (m_loader) {
        m_loader->disconnect(this);
        m_loader->deleteLater();
    }
    m_model->clear();
    stopSpinner();
    // Set before the notification, so that whoever asks openInstance in response gets null.
    m_open = false;
    notifyWindowChange();
    event->accept();
}

void CompareWindow::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(compareSettingsGroup);
    settings.setValue(QStringLiteral("compareWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("compareWindowState"), saveState(0));
    settings.setValue(QStringLiteral("splitter"), m_splitter->saveState());
    settings.endGroup();
    settings.sync();
}

void CompareWindow::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(compareSettingsGroup);
    // On a first start the stored values are empty; restoreGeometry and restoreState then refuse
    // them and the size from setupForm remains. The 0 given to restoreState must match the version
    // given to saveState.
    restoreGeometry(settings.value(QStringLiteral("compareWindowGeometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("compareWindowState")).toByteArray(), 0);
    m_splitter->restoreOrReset(settings.value(QStringLiteral("splitter")).toByteArray());
    settings.endGroup();
}

#include "moc_CompareWindow.cpp"
