/*
 * Shows the devices of all accounts in one tree next to a stack of detail pages and keeps the two
 * in step. Rows run from DevicesModel through FilterDevicesModel to the tree; a change of the
 * selection there picks the page, and a refresh from the event bus reads the shown page again.
 * Each account brings its own context menu helper, hierarchy storage and DeviceSync, and moves and
 * clones go out as signals on which only the sync of the target's storage acts. Jumps from pages
 * and menus go through selectObject(), which waits for rows that are not loaded yet. The expanded
 * and selected nodes are saved on destruction and restored once the awaited accounts have loaded,
 * under a wait cursor that has to be ended exactly once.
 */
#include "desktop/dashboard/PolyvaneDevicesView.h"

#include "desktop/core/EventBus.h"
#include "desktop/core/StatusStore.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/TreeViewToolBar.h"
#include "desktop/dialogs/CloneConfirmationDialog.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/AccountDataRemoval.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/HistoricDataDialog.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/TriggersAndNotificationsDialog.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/tools/DeviceToolShortcutController.h"
#include "desktop/viewkit/AbstractServerWindow.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/ToolNavigationParameters.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/SidePaneStack.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QReadLocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// Settings group and keys shared by readTreeState() and saveTreeState(); both sides must use the
// same names or the saved tree is not found again.
const QString devicesViewGroup = QStringLiteral("multiCore");
const QString expandedNodesKey = QStringLiteral("overviewExpandedNodes");
const QString focussedNodesKey = QStringLiteral("overviewFocussedNodes");
// Delay before a row is scrolled to and selected, used by selectLater() and after a deletion.
constexpr int selectionDelayMs = 10;

// True for the types whose ObjectRole value is read as a PGDObject. Sensors hold a Sensor in that
// role and need a branch of their own wherever this test is used.
bool isPgdType(int type)
{
    return type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType;
}

// Reads one saved map, keyed by account id as text with a list of object ids as value, for example
// "3" with 2001 and 2002. A key never saved gives an empty map, so callers simply loop over
// nothing.
QVariantMap readTreeState(const QString &key)
{
    AppSettings settings;
    settings.beginGroup(devicesViewGroup);
    return settings.value(key).toMap();
}

// Account id of a row. An invalid index has no data and yields 0.
int rowAccount(const QModelIndex &index)
{
    return index.data(ObjectRoles::SqlIdRole).toInt();
}

} // namespace

// The order of the steps matters: the form comes first because adding accounts touches the tree,
// the model and proxy before the accounts that fill them, and the connections last, once the tree
// has its model.
PolyvaneDevicesView::PolyvaneDevicesView(QWidget *parent)
    : QWidget(parent)
    , m_eventBus(EventBus::instance())
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    m_shortcutController = new DeviceToolShortcutController(this);
    setupForm();
    m_model = new DevicesModel(m_dataStorage, this);
    m_proxy = new FilterDevicesModel(this);
    m_proxy->setSourceModel(m_model);

    // Must run before the accounts are added: accountLoaded() ignores an account that is not in
    // this list when its first refresh completes.
    collectRestoreAccounts();
    if (!m_restoreAccounts.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Remembers that this view pushed a cursor. Override cursors form one stack for the whole
        // application, so the push has to be matched by a single pop.
        m_waitCursor = true;
    }
    m_treeView->setProperty("showDropIndicator", true);
    m_treeView->setDragEnabled(true);
    m_treeView->setDragDropOverwriteMode(false);
    m_treeView->setDefaultDropAction(Qt::MoveAction);
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Starts as allowed; addAccount() turns it off as soon as one account is read-only, and the
    // result is applied after the loop.
    m_dragAndDrop = true;
    for (int sqlId : CentralInformationManager::instance()->sqlIds())
        addAccount(sqlId);
    // After the tree's own drag settings, so that a read-only account keeps drag and drop off.
    m_treeView->setDragAndDropEnabled(m_dragAndDrop);
    // The counts the accounts already have, not only those of their next status.
    updateStatusCounts();

    // The label has to exist before the first showMessage(), which writes to it.
    m_emptyPageLabel = MainViewParts::addEmptyPageLabel(m_emptyPage);
    showMessage(QString(), QString());
    if (auto *window = dynamic_cast<AbstractServerWindow *>(parent))
        m_treeView->clipboardData(window->clipboard());
    // Setting the model gives the tree a new selection model. wireForm() connects to that
    // selection model, so it has to come afterwards.
    m_treeView->setModel(m_proxy);
    wireForm();
    wirePages();
}

PolyvaneDevicesView::~PolyvaneDevicesView()
{
    // Saved first, while the rows, their expansion and the selection still exist.
    saveTreeState();
    // The accounts' rows leave with the view: a view on its way out follows no change of the selection.
    disconnect(m_treeView->selectionModel(), nullptr, this, nullptr);
    // Takes the accounts' rows out of the model but leaves the accounts' stored data alone, unlike
    // removeAccount(), which also starts a data removal.
    for (int sqlId : qAsConst(m_accountIds))
        m_model->removeAccount(sqlId);
    // A view closed while it still restored must not leave the application with a wait cursor.
    endWaitCursor();
}

QString PolyvaneDevicesView::title(bool translated) const
{
    return translated ? tr("Devices") : QStringLiteral("Devices");
}

// Builds the widgets without any connection. The model does not exist yet at this point.
void PolyvaneDevicesView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PolyvaneDevicesView"));
    resize(794, 391);
    setWindowTitle(QString());
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = MainViewParts::plainSplitter(this);
    m_treeViewArea = new QWidget(m_splitter);
    m_treeViewArea->setObjectName(QStringLiteral("treeViewArea"));
    auto *treeLayout = new QVBoxLayout(m_treeViewArea);
    treeLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    treeLayout->setSpacing(0);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new TreeViewToolBar(m_treeViewArea);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    treeLayout->addWidget(m_toolBar);
    m_treeView = new VraxTreeView(m_treeViewArea);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAccessibleName(title(true));
    m_treeView->setMinimumSize(128, 0);
    // The stretch factor gives the tree the height the tool bar leaves.
    treeLayout->addWidget(m_treeView, 1);
    m_splitter->addWidget(m_treeViewArea);
    m_stackedWidget = new SidePaneStack(m_splitter);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The pages are picked by pointer in showPage() and compared by pointer in refresh(), not by
    // index, so the order of adding them carries no meaning here.
    m_emptyPage = new QWidget;
    m_emptyPage->setObjectName(QStringLiteral("emptyPage"));
    m_stackedWidget->addWidget(m_emptyPage);
    m_probeGroupPage = new ProbeGroupWidget;
    m_probeGroupPage->setObjectName(QStringLiteral("probeGroupPage"));
    m_stackedWidget->addWidget(m_probeGroupPage);
    m_devicePage = new DeviceWidget;
    m_devicePage->setObjectName(QStringLiteral("devicePage"));
    m_stackedWidget->addWidget(m_devicePage);
    m_sensorPage = new SensorWidget;
    m_sensorPage->setObjectName(QStringLiteral("sensorPage"));
    m_stackedWidget->addWidget(m_sensorPage);
    m_multiSelectPage = new MultiSelectDetailsWidget;
    m_multiSelectPage->setObjectName(QStringLiteral("multiSelectPage"));
    m_stackedWidget->addWidget(m_multiSelectPage);
    m_splitter->addWidget(m_stackedWidget);
    layout->addWidget(m_splitter, 1);
}

// Connects tree, model, tool bar and application-wide sources. It may run only once per view, as a
// second run would double each connection.
void PolyvaneDevicesView::wireForm()
{
    // The model does not move or clone by itself on a drop; it asks, and moveTo() and cloneTo()
    // check the servers and put the question to the user first.
    connect(m_model, &DevicesModel::moveRequested, this, &PolyvaneDevicesView::moveTo);
    connect(m_model, &DevicesModel::cloneRequested, this, &PolyvaneDevicesView::cloneTo);
    connect(m_treeView, &VraxTreeView::deleteKeyPressed, this, &PolyvaneDevicesView::deleteKeyPressed);
    connect(m_treeView, &VraxTreeView::clipboardChanged, this, &PolyvaneDevicesView::clipboardChanged);
    connect(m_treeView, &VraxTreeView::invalidAction, this, &PolyvaneDevicesView::invalidAction);
    m_delegate = new StatusTreeViewDelegate(false, this);
    m_delegate->setFramedRows(true);
    m_treeView->setItemDelegate(m_delegate);
    // Any zoom level other than 0 counts as the small view.
    connect(m_treeView, &VraxTreeView::zoomLevelChanged, this,
        [this] { m_delegate->setSmallView(m_treeView->zoomLevel() != 0); });
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeView, &QWidget::customContextMenuRequested, this, &PolyvaneDevicesView::customContextMenuRequested);
    // The selection model belongs to the model set in the constructor. Giving the tree another
    // model later would leave these two connections on the old one.
    QItemSelectionModel *selection = m_treeView->selectionModel();
    // Chooses the page; the second connection below only updates the tool bar icons. Both stay
    // silent while applyStatusFilter() blocks the selection model's signals.
    connect(selection, &QItemSelectionModel::selectionChanged, this, &PolyvaneDevicesView::selectionChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, this,
        [this, selection] { m_toolBar->updateExpandCollapseIcons(selection->hasSelection()); });
    connect(m_toolBar, &TreeViewToolBar::expandAll, m_treeView, &VraxTreeView::expandAll);
    connect(m_toolBar, &TreeViewToolBar::collapseAll, m_treeView, &VraxTreeView::collapseAll);
    connect(m_toolBar, &TreeViewToolBar::filterChanged, this, &PolyvaneDevicesView::applyStatusFilter);
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &PolyvaneDevicesView::onAccountsChanged);
    // Queued, so a refresh runs from the event loop and not in the middle of the code that sent
    // the signal.
    if (m_eventBus)
        connect(m_eventBus, &EventBus::refresh, this, &PolyvaneDevicesView::refresh, Qt::QueuedConnection);
    connect(m_shortcutController, &DeviceToolShortcutController::deviceToolTriggered, this,
        &PolyvaneDevicesView::deviceToolTriggered);
}

// Connects the detail pages to the menus, dialogs and jumps of the view.
void PolyvaneDevicesView::wirePages()
{
    connect(m_devicePage, &DeviceWidget::triggeredSensorMenu, this, &PolyvaneDevicesView::showAlarmsTableContextMenu);
    // This page signal names the sensor by its storage id instead of a table index, so the menu is
    // built straight from the stored sensor.
    connect(m_devicePage, &DeviceWidget::triggeredSensorMenuWithSensor, this,
        [this](const StorageId &sensorId, const QPoint &pos) {
            if (QMenu *menu = sensorMenu(sensorId, false))
                menu->popup(pos);
        });
    connect(m_probeGroupPage, &ProbeGroupWidget::triggeredSensorMenu, this,
        &PolyvaneDevicesView::showAlarmsTableContextMenu);
    connect(m_probeGroupPage, &ProbeGroupWidget::triggeredModalWebDialog, this, &PolyvaneDevicesView::showWebDialog);
    connect(m_devicePage, &DeviceWidget::triggeredModalWebDialog, this, &PolyvaneDevicesView::showWebDialog);
    // The pages give the object id first while selectObject() takes the account first, so the
    // lambda swaps them. A click names no parent to fall back on, hence the -1.
    const auto select = [this](int objId, int accountSqlId) { selectObject(accountSqlId, objId, -1); };
    connect(m_probeGroupPage, &ProbeGroupWidget::itemClicked, this, select);
    connect(m_probeGroupPage, &ProbeGroupWidget::breadcrumbClicked, this, select);
    connect(m_devicePage, &DeviceWidget::breadcrumbClicked, this, select);
    connect(m_sensorPage, &SensorWidget::breadcrumbClicked, this, select);
    // One connection per page for its whole life: a page shown many times still forwards each request once. The
    // view holds the parameters while it passes them on, so that they are released when nobody keeps them.
    const auto follow = [this](bool forward) {
        // The outer lambda fixes whether the request is also passed on and returns the slot
        // itself, so that three pages can share one handler.
        return [this, forward](Navigator::Destination destination, BaseNavigationParameters *parameters) {
            const NavigationParametersPointer held(parameters);
            navigateToDestination(destination, parameters);
            if (forward)
                emit navigateTo(destination, parameters);
        };
    };
    // Requests of the probe and group page end in this view. Those of the device and sensor pages
    // are handled here and then emitted again as navigateTo.
    connect(m_probeGroupPage, &ProbeGroupWidget::navigateTo, this, follow(false));
    connect(m_devicePage, &DeviceWidget::navigateTo, this, follow(true));
    connect(m_sensorPage, &SensorWidget::navigateTo, this, follow(true));
    connect(m_multiSelectPage, &MultiSelectDetailsWidget::showToast, this, &PolyvaneDevicesView::showToast);
}

// Accounts

void PolyvaneDevicesView::addAccount(int sqlId)
{
    // Connects one account and hands it to the model. An unknown id or an account already present
    // is ignored, so a repeated notice does not create a second set of connections.
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account || m_accountIds.contains(sqlId))
        return;
    // One helper per account. It is found again through helperOf() whenever a menu, dialog or
    // deletion concerns that account.
    auto *helper = new ContextMenuHelper(sqlId, m_eventBus, this);
    connect(
        helper, &ContextMenuHelper::triggeredNotificationDialog, this, &PolyvaneDevicesView::showNotificationsDialog);
    connect(
        helper, &ContextMenuHelper::triggeredHistoricdataDialog, this, &PolyvaneDevicesView::showHistoricdataDialog);
    connect(helper, &ContextMenuHelper::triggeredDeleteNodes, this, &PolyvaneDevicesView::deleteObjectsFinished);
    connect(helper, &ContextMenuHelper::navigateTo, this,
        [this](Navigator::Destination destination, BaseNavigationParameters *parameters) {
            const NavigationParametersPointer held(parameters);
            navigateToDestination(destination, parameters);
        });
    m_contextMenuHelpers.insert(sqlId, helper);

    AbstractObjectHierarchyStorage *storage
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId);
    DeviceSync *sync = SyncRegistry::deviceSync(sqlId);
    // These three lists run in parallel: the same position means the same account. removeAccount()
    // finds the position in m_accountIds and removes it from all three, so they must be appended
    // to together.
    m_hierarchyStorages.append(storage);
    m_deviceSyncs.append(sync);
    m_accountIds.append(sqlId);

    // Every sync hears the requests, but only the sync whose storage holds the target acts: the others would
    // report an empty move at once and end the busy state before the real one is done.
    const HierarchyStorageKey key = storage->storageKey();
    // A refresh has no target, so it goes to each sync without the storage check used for moves
    // and clones.
    connect(this, &PolyvaneDevicesView::triggerRefresh, sync, &DeviceSync::reloadDevices);
    connect(this, &PolyvaneDevicesView::triggerMove, sync,
        [sync, key](const HierarchyIdList &ids, const HierarchyId &newParentId, int position) {
            if (newParentId.storageKey() == key)
                sync->moveNodes(ids, newParentId, position);
        });
    connect(this,
        qOverload<const HierarchyId &, const HierarchyId &, const QString &, const QString &, const QString &>(
            &PolyvaneDevicesView::triggerClone),
        sync,
        [sync, key](const HierarchyId &id, const HierarchyId &newParentId, const QString &name, const QString &host,
            const QString &serviceUrl) {
            if (newParentId.storageKey() == key)
                sync->cloneNode(id, newParentId, name, host, serviceUrl);
        });
    connect(this,
        qOverload<const HierarchyIdList &, const HierarchyId &, const QStringList &>(
            &PolyvaneDevicesView::triggerClone),
        sync, [sync, key](const HierarchyIdList &ids, const HierarchyId &newParentId, const QStringList &names) {
            if (newParentId.storageKey() == key)
                sync->cloneNodes(ids, newParentId, names);
        });
    // Either signal ends the busy state that moveTo() or cloneTo() began.
    connect(sync, &DeviceSync::nodesMoved, this, &PolyvaneDevicesView::removeSpinner);
    connect(sync, &DeviceSync::nodesCloned, this, &PolyvaneDevicesView::removeSpinner);
    // The handle lives in a shared pointer because the lambda needs it before connect() has
    // returned it. The lambda's copy points to the same handle and so sees the value assigned
    // afterwards.
    auto loaded = std::make_shared<QMetaObject::Connection>();
    *loaded = connect(sync, &DeviceSync::refreshComplete, this, [this, sqlId, loaded] {
        // Only the first completed refresh restores the tree; later ones must not expand nodes
        // again that the user has closed meanwhile.
        disconnect(*loaded);
        // The restore looks up rows, so it runs from whenApplied() instead of directly on the
        // signal, when the rows may still be in the making.
        m_model->whenApplied(this, [this, sqlId] { accountLoaded(sqlId); });
    });

    // Records a removal of the same account left behind are gone before its new rows read any.
    AccountDataRemoval::finish(m_dataStorage, accountIdentifier(account));
    // Comes after the connections above, so a refresh that completes from here on is not missed.
    m_model->addAccount(storage, sync, account, DevicesModel::Loading::InSlices);
    // One read-only account switches drag and drop off for the whole tree, since all accounts
    // share it. The flag serves the constructor, which applies it after its loop; the direct call
    // serves accounts added later.
    if (account->readOnly() || account->readOnlyAcknowledge()) {
        m_dragAndDrop = false;
        m_treeView->setDragAndDropEnabled(false);
    }
    // Kept as guarded pointers, which turn null when an account is destroyed, so each use has to
    // test them.
    m_accounts.append(account);
    connect(account, &Account::statusUpdated, this, &PolyvaneDevicesView::updateStatusCounts);
}

// Undoes addAccount() and also starts removing the account's stored data. An id that is not shown
// does nothing.
void PolyvaneDevicesView::removeAccount(int sqlId)
{
    const int position = int(m_accountIds.indexOf(sqlId));
    if (position < 0)
        return;
    m_model->removeAccount(sqlId);
    m_accountIds.removeAt(position);
    m_hierarchyStorages.removeAt(position);
    // The sync itself is not deleted here, only its two signals to this view are cut, so a late
    // answer for a removed account cannot end the busy state of another one.
    DeviceSync *sync = m_deviceSyncs.takeAt(position);
    disconnect(sync, &DeviceSync::nodesMoved, this, nullptr);
    disconnect(sync, &DeviceSync::nodesCloned, this, nullptr);
    // Deleted from the event loop, because the removal may have been set off from within one of
    // the helper's own calls.
    if (ContextMenuHelper *helper = m_contextMenuHelpers.take(sqlId))
        helper->deleteLater();
    // Looks for the entry to drop. One whose account is already destroyed cannot be asked for its
    // id and is taken as the match.
    for (int i = 0; i < m_accounts.size(); ++i) {
        Account *account = m_accounts.at(i);
        if (account && account->sqlId() != sqlId)
            continue;
        if (account) {
            // Needs the living account for its identifier. The counterpart is the finish() call in
            // addAccount(), which completes such a removal if the same account comes back.
            AccountDataRemoval::start(m_dataStorage, accountIdentifier(account));
            disconnect(account, &Account::statusUpdated, this, nullptr);
        }
        m_accounts.removeAt(i);
        break;
    }
    // A jump still waiting for rows is cancelled, so rows that arrive later do not move the
    // selection.
    if (m_pendingJump)
        disconnect(m_pendingJump);
    // Without this a restore would wait for the removed account for good and keep the wait cursor.
    dropRestoreAccount(sqlId);
}

// Follows the list of accounts. Updates change no rows here and return at once; anything that is
// neither an update nor an addition is handled as a removal.
void PolyvaneDevicesView::onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId)
{
    if (updateType == CentralInformationManager::Updated)
        return;
    // The pane goes blank first, as its page may show an object of the account that is about to
    // leave.
    showMessage(QString(), QString());
    if (updateType == CentralInformationManager::Added)
        addAccount(sqlId);
    else
        removeAccount(sqlId);
    updateStatusCounts();
}

// Adds the counters up from zero on each call instead of applying differences, so a removed
// account needs no correction. Accounts without a status yet add nothing.
void PolyvaneDevicesView::updateStatusCounts()
{
    StatusStore totals;
    for (const QPointer<Account> &account : qAsConst(m_accounts)) {
        if (!account || !account->currentStatus())
            continue;
        // Status replies fill the counters on the poll threads.
        QReadLocker locker(account->lock());
        // The lock covers one account for one turn of the loop, so a poll thread is held up only
        // while its own account is being read.
        totals += StatusStore::fromStatus(*account->currentStatus());
    }
    m_toolBar->setStatusCounts(totals);
}

// Changes the filter without losing the selection. The rows to select again come from
// m_rememberedSelection, which holds source indexes and so still knows rows that the proxy hides.
void PolyvaneDevicesView::applyStatusFilter(const QList<Vrax::RawStatus> &statuses)
{
    QItemSelectionModel *selection = m_treeView->selectionModel();
    // Hiding rows changes the selection. Unblocked, selectionChanged() would run, overwrite the
    // remembered rows and switch the page.
    const bool blocked = selection->blockSignals(true);
    QList<int> raw;
    for (Vrax::RawStatus status : statuses)
        raw.append(int(status));
    // The proxy decides which rows are shown and the delegate how they are painted, so both need
    // the same list.
    m_proxy->setFilterStatuses(raw);
    m_delegate->setStatusFilter(raw);
    m_treeView->viewport()->update();
    // With three rows remembered and one hidden by the new filter, two are selected again. The
    // list keeps all three because no signal ran, and a later filter that shows the third selects
    // it too.
    if (!m_rememberedSelection.isEmpty()) {
        selection->clear();
        for (const QPersistentModelIndex &remembered : qAsConst(m_rememberedSelection)) {
            const QModelIndex shown = m_proxy->mapFromSource(remembered);
            if (shown.isValid())
                selection->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Puts the earlier state back instead of plain false, so a caller that had already blocked the
    // signals keeps them blocked.
    selection->blockSignals(blocked);
    // The tree paints the selection itself; it was not told while the signals were blocked.
    m_treeView->viewport()->update();
}

// Pages

void PolyvaneDevicesView::selectionChanged(const QItemSelection &, const QItemSelection &deselected)
{
    // Decides between the multi-selection page, the page of one object and the blank page. The
    // whole selection is read again; the argument is used only for what was deselected.
    QItemSelectionModel *selection = m_treeView->selectionModel();
    const QModelIndexList selected = selection->selectedIndexes();
    // At least 1, as the count is a divisor below.
    const int columns = std::max(1, m_proxy->columnCount());
    // selectedIndexes() lists cells, not rows. With 3 columns, 6 cells make 2 rows; a single cell
    // is a third of a row and is rounded up to 1.
    const int rows = int(std::ceil(double(selected.size()) / columns));
    // Rebuilt on each change, in source indexes, for applyStatusFilter() to select again after the
    // proxy has hidden or shown rows.
    m_rememberedSelection.clear();
    for (const QModelIndex &index : selected) {
        const QModelIndex source = m_proxy->mapToSource(index);
        if (source.isValid())
            m_rememberedSelection.append(source);
    }
    // Rows that left the selection are taken out one by one, because showMultiSelection() only
    // adds.
    for (const QModelIndex &index : deselected.indexes())
        m_multiSelectPage->removeObject(index.data(ObjectRoles::ObjIdRole).toInt(), rowAccount(index));
    if (rows >= 2) {
        // No single object is current now. Clearing this also makes sure that going back to the
        // earlier row counts as a change and shows its page again.
        m_currentIndex = QPersistentModelIndex();
        showMessage(QString(), QString());
        showMultiSelection();
        return;
    }
    // Fewer than two rows are left, so the objects collected on the page must not turn up again in
    // the next multi-selection.
    m_multiSelectPage->clear();
    const QModelIndex first = selected.value(0);
    if (rows == 1 && first.isValid() && selection->isSelected(first)) {
        // Skips the reload when the selection changed but still means the object already shown.
        if (first != m_currentIndex) {
            m_currentIndex = first;
            showDetails(first, false);
        }
        return;
    }
    m_currentIndex = QPersistentModelIndex();
    showMessage(QString(), QString());
}

// Fills the multi-selection page from the tree. Rows that are neither a sensor nor one of the
// three other object types are passed over, although they count towards the two rows that bring
// the page up.
void PolyvaneDevicesView::showMultiSelection()
{
    for (const QModelIndex &index : m_treeView->selectionModel()->selectedIndexes()) {
        const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
        if (isPgdType(type))
            m_multiSelectPage->addObject(index.data(ObjectRoles::ObjectRole).value<PGDObject>());
        else if (type == Vrax::SensorType)
            m_multiSelectPage->addSensor(index.data(ObjectRoles::ObjectRole).value<Sensor>());
    }
    showPage(m_multiSelectPage);
}

// Picks and fills the page for one object. It reads nothing but roles from the index, so it takes
// a proxy row as well as a source row; selectObject() passes the latter for an object the filter
// hides.
void PolyvaneDevicesView::showDetails(const QModelIndex &index, bool automatic)
{
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    const StorageId storageId = index.data(ObjectRoles::StorageIdRole).value<StorageId>();
    Account *account = CentralInformationManager::instance()->account(rowAccount(index));
    // Sensors are settled first, because their ObjectRole holds a Sensor and must not be read as a
    // PGDObject further down.
    if (type == Vrax::SensorType) {
        if (!account) {
            showMessage(index.data(ObjectRoles::ObjectRole).value<Sensor>().name(),
                tr("You are not allowed to view detailed information about %1."));
            return;
        }
        m_sensorPage->setStorageId(account, storageId);
        showPage(m_sensorPage);
        return;
    }
    if (!isPgdType(type)) {
        showMessage(QString(), QString());
        return;
    }
    const PGDObject object = index.data(ObjectRoles::ObjectRole).value<PGDObject>();
    // Tested before the access check, so an unapproved probe shows the blank page and not the
    // message about missing rights.
    if (type == Vrax::ProbeType && object.unapproved()) {
        showMessage(QString(), QString());
        return;
    }
    if (!account || !object.hasAccess()) {
        showMessage(object.name(), tr("You are not allowed to view detailed information about %1."));
        return;
    }
    // What remains after the devices are probes and groups, which share one page.
    if (type == Vrax::DeviceType) {
        m_devicePage->setDevice(account, storageId);
        showPage(m_devicePage);
        return;
    }
    m_probeGroupPage->setInit(account, storageId, automatic);
    showPage(m_probeGroupPage);
}

// Shows the empty page, with a text or blank. The text is a pattern whose %1 takes the argument;
// two empty strings are how callers clear the pane.
void PolyvaneDevicesView::showMessage(const QString &argument, const QString &text)
{
    if (text.isEmpty())
        m_emptyPageLabel->clear();
    else
        m_emptyPageLabel->setText(text.arg(argument));
    showPage(m_emptyPage);
}

void PolyvaneDevicesView::showPage(QWidget *page)
{
    m_stackedWidget->setCurrentWidget(page);
}

// Refreshes the visible page when the account it belongs to has been refreshed. An account that
// does not own the shown object changes nothing.
void PolyvaneDevicesView::refresh(int accountSqlId, bool automatic)
{
    if (m_stackedWidget->currentWidget() == m_multiSelectPage) {
        // Every account refreshes in turn; the pane is read again once per round.
        if (CentralInformationManager::instance()->sqlIds().value(0, -1) == accountSqlId)
            m_multiSelectPage->updateSelection(m_treeView->selectionModel()->selectedIndexes());
        return;
    }
    // Nothing single is shown, or its row has been removed since.
    if (!m_currentIndex.isValid())
        return;
    const StorageId storageId = m_currentIndex.data(ObjectRoles::StorageIdRole).value<StorageId>();
    // The owner is looked up from the storage id of the current row, so the test does not depend
    // on which account's refresh came in.
    Account *owner = CentralInformationManager::instance()->findAccount(m_dataStorage->accountKey(storageId));
    if (!owner || owner->sqlId() != accountSqlId)
        return;
    // The empty page matches none of the branches and stays as it is.
    QWidget *page = m_stackedWidget->currentWidget();
    if (page == m_sensorPage)
        m_sensorPage->refresh(automatic);
    else if (page == m_devicePage)
        m_devicePage->refresh(storageId, automatic);
    else if (page == m_probeGroupPage)
        m_probeGroupPage->setInit(owner, storageId, automatic);
}

// Jumps

QModelIndex PolyvaneDevicesView::proxyIndexOf(int objId, int accountSqlId) const
{
    // Invalid both when the object is not in the model and when the filter hides it. Callers that
    // must tell the two apart ask the model first, as selectObject() does.
    return m_proxy->mapFromSource(m_model->indexForObject(objId, accountSqlId));
}

// Handles the two destinations this view knows. Parameters of a type that does not fit the
// destination are ignored silently; other destinations only leave a warning.
void PolyvaneDevicesView::navigateToDestination(
    Navigator::Destination destination, BaseNavigationParameters *parameters)
{
    if (destination == Navigator::Devices) {
        if (const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters))
            selectObject(devices->accountSqlId(), devices->objId(), devices->fallbackObjId());
        return;
    }
    if (destination == Navigator::Tools) {
        if (auto *tools = dynamic_cast<ToolNavigationParameters *>(parameters))
            VraxDesktopApplication::instance()->openServerWindowAt(tools->sqlId(), Navigator::Tools, tools);
        return;
    }
    qWarning() << Q_FUNC_INFO << "navigateTo destination not implemented yet!";
}

// Jumps to an object in one of three ways: select its row, show its page without a row when the
// filter hides it, or open the nearest known parent and try again when rows arrive. The fallback
// id names that parent.
void PolyvaneDevicesView::selectObject(int accountSqlId, int objId, int fallbackObjId)
{
    // Only the latest jump may select when its object arrives.
    if (m_pendingJump)
        disconnect(m_pendingJump);
    // Disconnecting stops new row signals, but a callback already handed to whenApplied() still
    // runs. It compares its number with this one and gives up if a newer jump has begun.
    const quint64 jump = ++m_jumpSerial;
    const QModelIndex source = m_model->indexForObject(objId, accountSqlId);
    if (source.isValid()) {
        const QModelIndex shown = m_proxy->mapFromSource(source);
        if (shown.isValid()) {
            // The parents are opened first so the row can be seen, then the row itself if it has
            // children.
            expandTo(shown.parent());
            if (m_proxy->hasChildren(shown) && !m_treeView->isExpanded(shown))
                m_treeView->expand(shown);
            selectLater(shown);
            return;
        }
        // Hidden by the status filter: its page without a row; the row is selected when a filter shows it.
        m_treeView->selectionModel()->clear();
        // Set after the clear, because clearing can run selectionChanged(), which empties this
        // list and shows the blank page. In the other order both the remembered row and the page
        // would be lost.
        m_rememberedSelection = { QPersistentModelIndex(source) };
        showDetails(source, false);
        return;
    }
    // No rows will come for an account that is not shown, so nothing is left waiting.
    if (!m_accountIds.contains(accountSqlId))
        return;
    // Say object 2005 lies under device 2001. With 2001 shown, it is expanded and the jump waits
    // for 2005. With 2001 not shown either, the account row is expanded, the arrival of 2001
    // starts the jump again, and that second attempt expands 2001.
    const QModelIndex fallback = proxyIndexOf(fallbackObjId, accountSqlId);
    const bool fallbackShown = fallback.isValid();
    // The object comes with its parent's children; a parent not shown yet (the account's rows still being made, or
    // its top level not loaded) comes with the top level. Either way the jump is tried again once the rows are in.
    m_pendingJump = connect(m_model, &QAbstractItemModel::rowsInserted, this,
        [this, jump, accountSqlId, objId, fallbackObjId, fallbackShown] {
            // The insertion signal can come while further rows are still being added, so the test
            // waits until the model reports them applied.
            m_model->whenApplied(this, [this, jump, accountSqlId, objId, fallbackObjId, fallbackShown] {
                // The fallback counts as progress only if it was not shown when the jump began.
                // Otherwise each insertion, even of unrelated rows, would start the jump over
                // while 2005 is still missing.
                const bool arrived = m_model->indexForObject(objId, accountSqlId).isValid()
                    || (!fallbackShown && proxyIndexOf(fallbackObjId, accountSqlId).isValid());
                if (jump == m_jumpSerial && m_pendingJump && arrived)
                    selectObject(accountSqlId, objId, fallbackObjId);
            });
        });
    // Expanding is what makes the children come, so it follows the connection above; rows inserted
    // at once are then noticed as well.
    expandTo(fallbackShown ? fallback : accountRow(accountSqlId));
}

// Selects a row after a short delay. The change of the selection then brings up the page through
// selectionChanged().
void PolyvaneDevicesView::selectLater(const QModelIndex &proxyIndex)
{
    // Persistent, because rows can be inserted or removed during the delay. If the row itself
    // goes, the index turns invalid and the jump ends quietly.
    const QPersistentModelIndex target(proxyIndex);
    QTimer::singleShot(selectionDelayMs, this, [this, target] {
        if (!target.isValid())
            return;
        m_treeView->scrollTo(target, QAbstractItemView::EnsureVisible);
        // The current row too: the keyboard and a screen reader go on from the object opened.
        m_treeView->selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

// Expands the chain from the top row down to the given one. The call for the parent comes first,
// and the invalid parent of a top row ends the recursion.
void PolyvaneDevicesView::expandTo(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    expandTo(proxyIndex.parent());
    m_treeView->expand(proxyIndex);
}

// Replaces the selection by saved object ids per account, the same map that saveTreeState() writes
// for the selected nodes.
void PolyvaneDevicesView::forceSelection(const QVariantMap &selectedNodesByAccount)
{
    QItemSelectionModel *selection = m_treeView->selectionModel();
    selection->clear();
    for (auto it = selectedNodesByAccount.cbegin(); it != selectedNodesByAccount.cend(); ++it) {
        const int sqlId = it.key().toInt();
        for (const QVariant &objId : it.value().toList()) {
            const QModelIndex shown = proxyIndexOf(objId.toInt(), sqlId);
            // Adds to the selection without clearing it, so the nodes of several accounts can be
            // selected together.
            selection->select(shown, QItemSelectionModel::Select);
            expandTo(shown);
        }
    }
    // Lets pending events run before the view scrolls. They may also change the selection, which
    // is why it is read again afterwards.
    QCoreApplication::processEvents();
    if (selection->hasSelection())
        m_treeView->scrollTo(selection->selectedIndexes().constFirst(), QAbstractItemView::EnsureVisible);
}

// Receiver for finished moves and clones; ends what setBusy(true) began.
void PolyvaneDevicesView::removeSpinner()
{
    setBusy(false);
}

void PolyvaneDevicesView::setTreeLoading(bool on)
{
    m_treeView->setLoading(on);
}

// Marks the tree as loading and locks the splitter handles while a move or clone is under way.
// Each setBusy(true) needs a later nodesMoved or nodesCloned signal to undo it.
void PolyvaneDevicesView::setBusy(bool on)
{
    setTreeLoading(on);
    m_splitter->setHandlesEnabled(!on);
}

// Saved tree state

QModelIndex PolyvaneDevicesView::accountRow(int sqlId) const
{
    // Finds an account's top row by searching the proxy. The result is invalid if the account has
    // no row there, which expandTo() and restoreExpandedNodes() both accept.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex top = m_proxy->index(row, 0);
        if (top.data(ObjectRoles::AccountSqlIdRole).toInt() == sqlId)
            return top;
    }
    return {};
}

// Lists the accounts whose first load the restore has to wait for. An account missing from this
// list is never waited for, so it cannot hold up the wait cursor.
void PolyvaneDevicesView::collectRestoreAccounts()
{
    const QVariantMap expanded = readTreeState(expandedNodesKey);
    for (auto it = expanded.cbegin(); it != expanded.cend(); ++it) {
        // A key that is not a number is skipped instead of being read as account 0.
        bool ok = false;
        const int sqlId = it.key().toInt(&ok);
        Account *account = ok ? CentralInformationManager::instance()->account(sqlId) : nullptr;
        // An invalid account that already has an error is left out, since its first load may never
        // complete. An invalid one without an error is still being checked and is awaited.
        if (!account || (!account->isValid() && account->errorCode() != VraxError::None))
            continue;
        m_restoreAccounts.append(sqlId);
        if (account->isValid())
            continue;
        // One-shot: the first verdict on the account decides. If it turns out invalid, the account
        // is no longer awaited.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(account, &Account::validityChanged, this, [this, account, sqlId, once] {
            disconnect(*once);
            // A valid account goes on with its first completed refresh.
            if (!account->isValid())
                dropRestoreAccount(sqlId);
        });
    }
}

// Stops waiting for one account. It does nothing if the account was not awaited or if others still
// are; the last one to go ends the restore. With 1 and 2 awaited, 1 loaded and 2 failing, the
// nodes of 1 are still expanded.
void PolyvaneDevicesView::dropRestoreAccount(int sqlId)
{
    if (!m_restoreAccounts.removeAll(sqlId) || !m_restoreAccounts.isEmpty())
        return;
    // Accounts that loaded while this one was awaited still get their nodes back.
    if (m_pendingExpansions.isEmpty())
        endWaitCursor();
    else
        finishRestore();
}

// Runs after an account's first load. Nodes are collected per account but expanded together, when
// the last awaited account is in.
void PolyvaneDevicesView::accountLoaded(int sqlId)
{
    if (!m_restoreAccounts.contains(sqlId))
        return;
    restoreExpandedNodes(sqlId);
    m_restoreAccounts.removeAll(sqlId);
    if (m_restoreAccounts.isEmpty())
        finishRestore();
}

void PolyvaneDevicesView::restoreExpandedNodes(int sqlId)
{
    const QVariantList objIds = readTreeState(expandedNodesKey).value(QString::number(sqlId)).toList();
    const QModelIndex top = accountRow(sqlId);
    if (!top.isValid())
        return;
    // The account row is added separately, because saveTreeState() stores only the ids of the
    // nodes below it.
    m_pendingExpansions.append(top);
    QStringList toLoad;
    for (const QVariant &objId : objIds) {
        toLoad.append(QString::number(objId.toInt()));
        m_pendingExpansions.append(proxyIndexOf(objId.toInt(), sqlId));
    }
    // Asks for the children of all saved nodes of this account in one go, before finishRestore()
    // expands them.
    emit m_model->loadChildrenForDeviceList(toLoad);
}

// Expands the collected nodes and, when the model reports their children loaded, selects the saved
// nodes and ends the wait cursor.
void PolyvaneDevicesView::finishRestore()
{
    m_treeView->expandIndexes(m_pendingExpansions);
    // Connected before awaitIndexesLoaded() is called, so the signal is caught even if everything
    // is loaded already. The handler removes itself, since the model can report again later.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_model, &DevicesModel::allIndexesLoaded, this, [this, once] {
        disconnect(*once);
        restoreFocussedNodes();
        endWaitCursor();
    });
    // The pending list holds proxy indexes for the tree, while the model knows only its own, so
    // they are mapped before the wait.
    QList<QPersistentModelIndex> sources;
    for (const QPersistentModelIndex &shown : qAsConst(m_pendingExpansions))
        sources.append(m_proxy->mapToSource(shown));
    m_pendingExpansions.clear();
    m_model->awaitIndexesLoaded(sources);
}

// Runs last, because a selected node can lie below nodes whose children had to be loaded first.
void PolyvaneDevicesView::restoreFocussedNodes()
{
    forceSelection(readTreeState(focussedNodesKey));
}

void PolyvaneDevicesView::endWaitCursor()
{
    // Set once, so restored once: a second restore would take away a cursor somebody else set.
    if (!m_waitCursor)
        return;
    m_waitCursor = false;
    QApplication::restoreOverrideCursor();
}

// Collects the ids of expanded nodes, each parent before its children. A collapsed node ends its
// branch: with 2001 and its child 2002 open the list is 2001, 2002, but with 2001 closed it is
// empty even if 2002 was open inside it.
void PolyvaneDevicesView::collectExpanded(const QModelIndex &proxyIndex, QVariantList &objIds) const
{
    if (!m_treeView->isExpanded(proxyIndex))
        return;
    objIds.append(proxyIndex.data(ObjectRoles::ObjIdRole).toInt());
    for (int row = 0; row < m_proxy->rowCount(proxyIndex); ++row)
        collectExpanded(m_proxy->index(row, 0, proxyIndex), objIds);
}

void PolyvaneDevicesView::saveTreeState()
{
    // Accounts whose saved state was never applied keep it: this view has not shown it yet.
    const QVariantMap stored = readTreeState(expandedNodesKey);
    QVariantMap expanded;
    for (int sqlId : qAsConst(m_restoreAccounts))
        expanded.insert(QString::number(sqlId), stored.value(QString::number(sqlId)));
    QVariantMap focussed;
    const QModelIndexList selected = m_treeView->selectionModel()->selectedIndexes();
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex top = m_proxy->index(row, 0);
        // Gives 0 for a top row that carries no account id; such a row is not saved.
        const int sqlId = top.data(ObjectRoles::AccountSqlIdRole).toInt();
        if (sqlId == 0 || m_restoreAccounts.contains(sqlId))
            continue;
        const QString key = QString::number(sqlId);
        // A collapsed account gets no entry and is not awaited at the next start. An open account
        // without open children gets an empty list, which is enough to have its row expanded
        // again.
        if (m_treeView->isExpanded(top)) {
            QVariantList objIds;
            for (int child = 0; child < m_proxy->rowCount(top); ++child)
                collectExpanded(m_proxy->index(child, 0, top), objIds);
            expanded.insert(key, objIds);
        }
        QVariantList objIds;
        for (const QModelIndex &index : selected) {
            if (rowAccount(index) == sqlId)
                objIds.append(index.data(ObjectRoles::ObjIdRole).toInt());
        }
        if (!objIds.isEmpty())
            focussed.insert(key, objIds);
    }
    AppSettings settings;
    // Both maps replace what was stored before, which is why entries to be kept have to be copied
    // into them first.
    settings.setGroupValue(devicesViewGroup, expandedNodesKey, expanded);
    settings.setGroupValue(devicesViewGroup, focussedNodesKey, focussed);
}

// Object actions

ContextMenuHelper *PolyvaneDevicesView::helperOf(int accountSqlId) const
{
    // Null for an account without a helper, so callers have to test the result.
    return m_contextMenuHelpers.value(accountSqlId);
}

// Looks up the stored record that fits the type of the id; other types give an empty record.
VraxObject PolyvaneDevicesView::recordOf(const StorageId &storageId) const
{
    if (isPgdType(storageId.type()))
        return m_dataStorage->pgdObject(storageId);
    if (storageId.type() == Vrax::SensorType)
        return m_dataStorage->sensor(storageId);
    return {};
}

// Does not block: the box is shown, the caller goes on, and the box deletes itself when closed.
// Plain text keeps markup within a message from being interpreted.
void PolyvaneDevicesView::showMessageBox(const QString &text)
{
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->show();
}

// Blocks until the user has answered, so callers can decide on the result in the next line.
bool PolyvaneDevicesView::askQuestion(const QString &title, const QString &text) const
{
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::No;
}

// Sends the message over the event bus; without a bus it is dropped.
void PolyvaneDevicesView::showToast(Vrax::AppMessageType toastType, const QString &title, const QString &message,
    const QString &buttonText, const QString &dismissButtonText, int objectId)
{
    if (m_eventBus)
        EventBus::showToastMessage(m_eventBus, toastType, title, message, buttonText, dismissButtonText, objectId);
}

// Compares the accounts of the selected objects, taken from their records. Rows of other types are
// left out, and an empty selection counts as one server. With accounts 3, 3, 5 the third row gives
// false.
bool PolyvaneDevicesView::selectionOnOneServer() const
{
    // -1 means that no object has been seen yet.
    int first = -1;
    for (const QModelIndex &index : m_treeView->selectionModel()->selectedIndexes()) {
        const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
        if (!isPgdType(type) && type != Vrax::SensorType)
            continue;
        const int sqlId = type == Vrax::SensorType
            ? index.data(ObjectRoles::ObjectRole).value<Sensor>().accountSqlId()
            : index.data(ObjectRoles::ObjectRole).value<PGDObject>().accountSqlId();
        if (first == -1)
            first = sqlId;
        else if (sqlId != first)
            return false;
    }
    return true;
}

void PolyvaneDevicesView::customContextMenuRequested(const QPoint &pos)
{
    const QModelIndex clicked = m_treeView->indexAt(pos);
    // Menus work on the first column, whichever column was clicked. A click below the last row
    // gives an invalid index, whose sibling is invalid too.
    const QModelIndex index = clicked.sibling(clicked.row(), 0);
    if (!index.isValid())
        return;
    const QModelIndexList selected = m_treeView->selectionModel()->selectedRows(0);
    QMenu *menu = nullptr;
    // With at most one row selected the menu belongs to the row clicked, which need not be the
    // selected one.
    if (selected.size() <= 1) {
        menu = objectMenu(index, false);
    } else {
        const Account *account = CentralInformationManager::instance()->account(rowAccount(index));
        // A menu for several rows needs the click to fall on one of them. It is refused for a
        // read-only account, unless that account may still acknowledge; the menu then gets that
        // fact as its flag.
        if (!account || (account->readOnly() && !account->readOnlyAcknowledge()) || !selected.contains(index))
            return;
        menu = multiSelectionMenu(selected, account->readOnlyAcknowledge());
    }
    if (menu)
        menu->popup(m_treeView->viewport()->mapToGlobal(pos));
}

// Builds the menu of one row, or null if there is none. The first branch needs both the setting
// and the reserved type; the other rows get their menu from the account's helper.
QMenu *PolyvaneDevicesView::objectMenu(const QModelIndex &index, bool flag)
{
    if (!index.isValid())
        return nullptr;
    if (AppSettings().employeeOfTheMonth()
        && index.data(ObjectRoles::ObjectTypeRole).toInt() == Vrax::ReservedObjectType) {
        const Account *account
            = CentralInformationManager::instance()->account(index.data(ObjectRoles::AccountSqlIdRole).toInt());
        if (!account || !account->isValid())
            return nullptr;
        auto *menu = new ContextMenu(this);
        // Persistent, as the model can change while the menu is open; the action checks the row
        // again before expanding it.
        const QPersistentModelIndex row(index);
        connect(menu->addAction(tr("Expand all")), &QAction::triggered, this, [this, row] {
            if (row.isValid())
                m_treeView->expandRecursively(row);
        });
        return menu;
    }
    ContextMenuHelper *helper = helperOf(rowAccount(index));
    return helper ? helper->createMenu(index.data(ObjectRoles::StorageIdRole).value<StorageId>(), flag) : nullptr;
}

// Works on one account at a time, because the menu comes from that account's helper. The first row
// sets the account and any other one ends in a message.
QMenu *PolyvaneDevicesView::multiSelectionMenu(const QModelIndexList &indexes, bool flag)
{
    const int first = rowAccount(indexes.value(0));
    for (const QModelIndex &index : indexes) {
        if (rowAccount(index) != first) {
            showMessageBox(tr("Multiselect is not supported across different servers."));
            return nullptr;
        }
    }
    ContextMenuHelper *helper = helperOf(first);
    return helper ? helper->createMultiSelectionMenu(indexes, flag) : nullptr;
}

// Takes the account from the stored sensor, as the caller has only the storage id.
QMenu *PolyvaneDevicesView::sensorMenu(const StorageId &storageId, bool flag)
{
    ContextMenuHelper *helper = helperOf(m_dataStorage->sensor(storageId).accountSqlId());
    return helper ? helper->createSensorMenu(storageId, flag) : nullptr;
}

void PolyvaneDevicesView::showAlarmsTableContextMenu(
    const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList)
{
    // Two or more selected table rows get no menu, since this one is made for a single sensor.
    if (selectedIndexList.size() >= 2)
        return;
    const Sensor sensor = indexAtPos.data(ObjectRoles::ObjectRole).value<Sensor>();
    ContextMenuHelper *helper = helperOf(sensor.accountSqlId());
    if (!helper)
        return;
    if (QMenu *menu = helper->legacy_createSensorMenu(sensor, QString(), true))
        menu->popup(pos);
}

void PolyvaneDevicesView::showWebDialog(int modalViewType, int objId, int accountSqlId)
{
    if (ContextMenuHelper *helper = helperOf(accountSqlId))
        helper->openEditDialog(modalViewType, objId, QString(), 0);
}

bool PolyvaneDevicesView::oneStorage(const HierarchyIdList &idList, const HierarchyId &newParentId) const
{
    // Every object, not only the first: a selection of two servers dropped on one of them must not pass.
    const AbstractObjectHierarchyStorage *target = m_model->hierarchyStorageOf(newParentId);
    // An unknown target has to fail here: compared in the loop, its null would match objects whose
    // storage is unknown as well. The test for an empty list lets callers read the first id
    // without a check.
    if (!target || idList.isEmpty())
        return false;
    for (const HierarchyId &id : idList) {
        if (m_model->hierarchyStorageOf(id) != target)
            return false;
    }
    return true;
}

// Checks, asks, then sends the request. The rows are not touched here; the work is left to the
// sync that holds the target.
void PolyvaneDevicesView::moveTo(const HierarchyIdList &idList, const HierarchyId &newParentId, int position)
{
    if (!oneStorage(idList, newParentId)) {
        qWarning() << "Attempting to move between two accounts";
        showMessageBox(tr("You cannot move objects between servers."));
        return;
    }
    if (!askQuestion(tr("Moving objects"), tr("Are you sure you want to move %n object(s)?", "", int(idList.size()))))
        return;
    // Set before the signal goes out. A sync that answers at once would otherwise end the busy
    // state before it began, and the tree would stay locked.
    setBusy(true);
    emit triggerMove(idList, newParentId, position);
}

// Clones several objects in one request with names made up here, or a single one after a dialog
// for its name and, where needed, host and service URL.
void PolyvaneDevicesView::cloneTo(const HierarchyIdList &idList, const HierarchyId &newParentId)
{
    if (!oneStorage(idList, newParentId)) {
        qWarning() << "Attempting to clone between two accounts";
        showMessageBox(tr("You cannot clone objects between servers."));
        return;
    }
    // The first id exists, because oneStorage() has rejected an empty list.
    AbstractObjectHierarchyStorage *storage = m_model->hierarchyStorageOf(idList.constFirst());
    QList<VraxObject> records;
    for (const HierarchyId &id : idList)
        records.append(recordOf(storage->data(id).storageId()));
    // Checks the accounts of the stored records too, in addition to the storages compared above.
    for (const VraxObject &record : qAsConst(records)) {
        if (record.accountSqlId() != records.constFirst().accountSqlId()) {
            showMessageBox(tr("You cannot clone objects between servers."));
            return;
        }
    }
    if (!askQuestion(tr("Cloning objects"), tr("Are you sure you want to clone %n object(s)?", "", int(idList.size()))))
        return;
    const StorageId first = storage->data(idList.constFirst()).storageId();
    const StorageId parent = storage->data(newParentId).storageId();
    const VraxObject firstRecord = records.constFirst();
    const bool firstIsDevice = first.type() == Vrax::DeviceType;
    // The path without a dialog, for more than one object or a first record with the id -1, which
    // gives the dialog no object to work on.
    if (idList.size() > 1 || firstRecord.objId() == -1) {
        // Devices are cloned one at a time: each needs its own host.
        if (firstIsDevice)
            return;
        // One name per object in the order of the ids, as the two lists are matched by position:
        // objects A and B become "Clone of A" and "Clone of B".
        QStringList names;
        for (const VraxObject &record : qAsConst(records))
            names.append(tr("Clone of %1").arg(record.name()));
        setBusy(true);
        emit triggerClone(idList, newParentId, names);
        return;
    }
    Account *account = CentralInformationManager::instance()->account(firstRecord.accountSqlId());
    if (!account)
        return;
    CloneConfirmationDialog dialog(account, firstRecord.objId(), firstIsDevice, nullptr);
    dialog.setWindowTitle(tr("Cloning"));
    // A parent that is neither probe, group nor device has no such record to take a name from.
    dialog.setTargetName(isPgdType(parent.type()) ? m_dataStorage->pgdObject(parent).name() : QString());
    dialog.setName(tr("Clone of %1").arg(firstRecord.name()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // As in moveTo(), set before the request. All checks and dialogs are over by then, so a
    // cancelled clone never locks the tree.
    setBusy(true);
    emit triggerClone(idList.constFirst(), newParentId, dialog.name(), dialog.host(), dialog.serviceUrl());
}

// Reports the outcome of a copy or cut. On one server a toast tells whether the clipboard took the
// objects; across servers a box names the operation that the key stood for.
void PolyvaneDevicesView::clipboardChanged(const QString &title, const QString &summary, bool valid, QKeyEvent *event)
{
    if (selectionOnOneServer()) {
        if (valid)
            showToast(Vrax::ClipboardCopied, title, summary, tr("Clear Clipboard"));
        else
            showToast(Vrax::ClipboardRefused, title, summary);
        return;
    }
    // Without a key event the operation cannot be told, so nothing is shown.
    if (event && event->matches(QKeySequence::Copy))
        showMessageBox(tr("You cannot clone objects between servers."));
    else if (event && event->matches(QKeySequence::Cut))
        showMessageBox(tr("You cannot move objects between servers."));
}

// Tells the user why a drop had no effect. Drop actions other than copy and move give no message.
void PolyvaneDevicesView::invalidAction(Qt::DropAction action)
{
    if (action == Qt::CopyAction)
        showToast(Vrax::Information, tr("Invalid Clone"), tr("The clone operation can't be performed"));
    else if (action == Qt::MoveAction)
        showToast(Vrax::Information, tr("Invalid Move"), tr("The move operation can't be performed"));
}

// Gathers what may be deleted from the selection and drops the rest silently, so a mixed selection
// still deletes its deletable part.
void PolyvaneDevicesView::deleteKeyPressed()
{
    StorageIdList storageIds;
    for (const QModelIndex &index : m_treeView->selectionModel()->selectedIndexes()) {
        const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
        if (isPgdType(type)) {
            const PGDObject object = index.data(ObjectRoles::ObjectRole).value<PGDObject>();
            // The root group, the core server's own probe and fixed objects cannot be deleted.
            if (object.objId() == 0 || object.objId() == 1 || object.fixed())
                continue;
        } else if (type != Vrax::SensorType || index.data(ObjectRoles::ObjectRole).value<Sensor>().isSystemSensor()) {
            continue;
        }
        storageIds.append(index.data(ObjectRoles::StorageIdRole).value<StorageId>());
    }
    // deleteObjects() reads the first id without a check, so an empty list must not reach it.
    if (!storageIds.isEmpty())
        deleteObjects(storageIds);
}

// Hands the deletion to the helper of the account. If the ids belong to more than one account,
// nothing is deleted.
void PolyvaneDevicesView::deleteObjects(const StorageIdList &storageIds)
{
    const int first = m_dataStorage->accountSqlId(storageIds.constFirst());
    for (const StorageId &storageId : storageIds) {
        if (m_dataStorage->accountSqlId(storageId) != first)
            return;
    }
    if (ContextMenuHelper *helper = helperOf(first))
        helper->deleteObjects(storageIds);
}

// After a deletion, selects the nearest ancestor that the deleted objects have in common, so the
// pane does not go on showing something that is gone.
void PolyvaneDevicesView::deleteObjectsFinished(const VraxObjectList &objects)
{
    if (objects.isEmpty())
        return;
    // If the page shows an object that was not deleted, the selection stays. Without a current
    // object, as with a multi-selection, the search goes on.
    if (m_currentIndex.isValid()) {
        bool showsDeleted = false;
        for (const VraxObject &object : objects)
            showsDeleted = showsDeleted || proxyIndexOf(object.objId(), object.accountSqlId()) == m_currentIndex;
        if (!showsDeleted)
            return;
    }
    const int sqlId = objects.constFirst().accountSqlId();
    QList<QPersistentModelIndex> parents;
    int smallestDepth = INT_MAX;
    // Counts the levels above a row: 0 for a top row, 1 for its children.
    const auto depthOf = [](QModelIndex index) {
        int depth = 0;
        for (index = index.parent(); index.isValid(); index = index.parent())
            ++depth;
        return depth;
    };
    for (const VraxObject &object : objects) {
        if (object.accountSqlId() != sqlId) {
            qWarning() << "Delete on different servers are not supported currently!";
            return;
        }
        const QModelIndex parent = proxyIndexOf(object.parentId(), sqlId);
        // A parent that has no row, because it was deleted or is hidden, takes no part in the
        // search.
        if (!parent.isValid())
            continue;
        parents.append(parent);
        smallestDepth = std::min(smallestDepth, depthOf(parent));
    }
    // Lifts all parents to the level of the highest one. Only from equal depth can they climb in
    // step and meet. With depths 3 and 1 the first goes up two levels.
    for (QPersistentModelIndex &parent : parents) {
        for (int depth = depthOf(parent); depth > smallestDepth; --depth)
            parent = parent.parent();
    }
    // For an empty list this is true without looking at the first element, so the loop below ends
    // at once.
    const auto allSame = [&parents] {
        return std::all_of(parents.cbegin(), parents.cend(), [&](const auto &p) { return p == parents.constFirst(); });
    };
    // All climb one level per turn. Two different rows at depth 1 meet at depth 0 if they share a
    // top row; otherwise both become invalid, which compares equal and ends the loop.
    while (!allSame()) {
        for (QPersistentModelIndex &parent : parents)
            parent = parent.parent();
    }
    if (parents.isEmpty() || !parents.constFirst().isValid())
        return;
    // The ids are kept instead of the index and looked up again after the delay, when the rows may
    // have changed.
    const int objId = parents.constFirst().data(ObjectRoles::ObjIdRole).toInt();
    const int ancestorAccount = rowAccount(parents.constFirst());
    QTimer::singleShot(selectionDelayMs, this, [this, objId, ancestorAccount] {
        const QModelIndex shown = proxyIndexOf(objId, ancestorAccount);
        if (!m_treeView->selectionModel() || !shown.isValid())
            return;
        m_treeView->scrollTo(shown, QAbstractItemView::EnsureVisible);
        m_treeView->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

// Starts a device tool for the selected row. No single selected index and a tool without a command
// for that row both leave the command empty and lead to the same toast.
void PolyvaneDevicesView::deviceToolTriggered(const DeviceTool *tool)
{
    if (!tool) {
        qDebug() << "Invalid device tool triggered in PolyvaneDevicesView!";
        return;
    }
    const QModelIndexList selected = m_treeView->selectionModel()->selectedIndexes();
    const std::optional<DeviceToolCommand> command
        = selected.size() == 1 ? DeviceToolHelper::rowParameters(tool, selected.constFirst()) : std::nullopt;
    if (!command) {
        showToast(Vrax::Information, tr("Invalid Operation"), tr("You cannot perform this shortcut operation."));
        return;
    }
    DeviceToolHelper::startProcess(*command, this);
}

void PolyvaneDevicesView::showNotificationsDialog(const PGDObject &pgdObj)
{
    Account *account = CentralInformationManager::instance()->account(pgdObj.accountSqlId());
    if (!account)
        return;
    // The dialog is not waited for; its navigateTo signal is handled whenever it comes.
    auto *dialog = TriggersAndNotificationsDialog::showFor(account, pgdObj, this);
    // The dialog's links lead into a server window; here they only close the dialog.
    connect(dialog, &TriggersAndNotificationsDialog::navigateTo, this,
        [dialog](Navigator::Destination, BaseNavigationParameters *parameters) {
            // Takes hold of the parameters so that they are released at the end of the lambda,
            // although nothing here uses them.
            const NavigationParametersPointer released(parameters);
            dialog->close();
            // Deferred, because the dialog is still in the middle of sending the signal that led
            // here.
            dialog->deleteLater();
        });
}

void PolyvaneDevicesView::showHistoricdataDialog(int accountId, const QString &objectName, int objId)
{
    HistoricDataDialog::showFor(accountId, objectName, objId, this);
}

#include "moc_PolyvaneDevicesView.cpp"
