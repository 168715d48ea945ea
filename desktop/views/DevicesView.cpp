#include "DevicesView.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/CloneConfirmationDialog.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/AbstractServerWindow.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/views/ClassicTreeSwitcherWidget.h"
#include "desktop/views/ClassicTreeViewDelegate.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/views/VraxTreeInterface.h"
#include "desktop/widgets/SidePaneStack.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

const QString devicesSettingsGroup = QStringLiteral("devicesview");
const QString splitterKey = QStringLiteral("devicesSplitter");
const QString largeKey = QStringLiteral("devicesLarge");
const QString expandedKey = QStringLiteral("expandedItems");
const QString selectedKey = QStringLiteral("selectedobjids");
const QString headerGeometryKey = QStringLiteral("classicTreeHeaderGeometry");
const QString headerStateKey = QStringLiteral("classicTreeHeaderState");
// The root group and the first probe are always opened, so that a first start shows more than one row.
const QString rootObjId = QStringLiteral("0");
const QString localProbeObjId = QStringLiteral("40");

bool isProbeGroupOrDevice(int type)
{
    return type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType;
}

// Whether both indexes stand in the same row, whatever their columns.
bool sameRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.isValid() && a.siblingAtColumn(0) == b.siblingAtColumn(0);
}

} // namespace

DevicesView::DevicesView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    setupForm();
    if (const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters))
        m_pendingSelection.set(devices->objId(), devices->fallbackObjId());
    m_treeViewWrapper->setDragAndDropEnabled(!account->readOnly() && !account->readOnlyAcknowledge());
    showMessage(QString(), QString());
    m_destination = Navigator::Devices;
    m_dataStorage = RAMObjectDataStorage::instance();
    m_hierarchyStorage
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), account->sqlId());
    m_deviceSync = SyncRegistry::deviceSync(account->sqlId());
    wireTree(account);
    readSettings(account);
    connect(account, &Account::validityChanged, this, &DevicesView::accountReachabilityChanged);
    if (m_model->hasChildren(m_model->index(0, 0))) {
        m_treeViewWrapper->treeInterface()->expand(m_model->index(0, 0), 0);
        continueLoading();
    }
}

DevicesView::~DevicesView()
{
    // The account's rows leave with the view: a view on its way out follows no change of the selection.
    disconnect(m_treeViewWrapper->selectionModel(), nullptr, this, nullptr);
    m_model->removeAccount(accountSqlId());
}

void DevicesView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevicesView"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = MainViewParts::plainSplitter(this);
    m_treeViewWrapper = new ClassicTreeSwitcherWidget(m_splitter);
    m_treeViewWrapper->setObjectName(QStringLiteral("treeViewWrapper"));
    m_treeViewWrapper->setMinimumSize(128, 0);
    m_stackedWidget = new SidePaneStack(m_splitter);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_emptyPage = new QWidget(m_stackedWidget);
    m_emptyPage->setObjectName(QStringLiteral("emptyPage"));
    m_emptyPageLabel = MainViewParts::addEmptyPageLabel(m_emptyPage);
    m_stackedWidget->addWidget(m_emptyPage);
    m_splitter->addWidget(m_treeViewWrapper);
    m_splitter->addWidget(m_stackedWidget);
    layout->addWidget(m_splitter);
}

void DevicesView::wireTree(Account *account)
{
    connect(this, &DevicesView::triggerMove, m_deviceSync, &DeviceSync::moveNodes);
    connect(this, &DevicesView::triggerClone, m_deviceSync, &DeviceSync::cloneNodes);
    connect(this, &DevicesView::triggerCloneOne, m_deviceSync, &DeviceSync::cloneNode);
    connect(m_deviceSync, &DeviceSync::nodesMoved, this, &DevicesView::removeSpinner);
    connect(m_deviceSync, &DeviceSync::nodesCloned, this, &DevicesView::removeSpinner);
    connect(m_deviceSync, &DeviceSync::refreshComplete, this, &DevicesView::refreshDetails);

    m_model = new DevicesModel(m_dataStorage, this);
    m_model->addAccount(m_hierarchyStorage, m_deviceSync, account);
    // Cut, copy and paste share the window's clipboard, so that a cut row can be pasted in another view.
    if (auto *window = dynamic_cast<AbstractServerWindow *>(parentWidget()))
        m_treeViewWrapper->treeInterface()->clipboardData(window->clipboard());
    m_treeViewWrapper->setModel(m_model);

    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DevicesView::queueOpeningFilledNodes);
    connect(m_model, &DevicesModel::moveRequested, this, &DevicesView::moveTo);
    connect(m_model, &DevicesModel::cloneRequested, this, &DevicesView::cloneTo);
    connect(m_treeViewWrapper, &ClassicTreeSwitcherWidget::clipboardChanged, this, &DevicesView::clipboardChanged);
    connect(m_treeViewWrapper, &ClassicTreeSwitcherWidget::invalidAction, this, &DevicesView::invalidAction);
    connect(m_treeViewWrapper, &ClassicTreeSwitcherWidget::deleteKeyPressed, this, &DevicesView::deleteKeyPressed);
    m_treeViewWrapper->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeViewWrapper, &QWidget::customContextMenuRequested, this, &DevicesView::customContextMenuRequested);
    setDelegate();
    connect(m_treeViewWrapper->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &DevicesView::selectionChanged);
}

void DevicesView::setDelegate()
{
    if (m_treeViewWrapper->isClassicTree()) {
        m_treeViewWrapper->setItemDelegate(new ClassicTreeViewDelegate(this));
        m_model->setColumnCount(DevicesModel::MaxColumns);
        const QStringList headers = { tr("Name"), tr("Status"), tr("Last Value"), tr("Last Message"), tr("Interval") };
        for (int section = 0; section < headers.size(); ++section)
            m_model->setHeaderData(section, Qt::Horizontal, headers.at(section), Qt::EditRole);
        m_treeViewWrapper->header()->hideSection(3);
        return;
    }
    auto *delegate = new StatusTreeViewDelegate(false, this);
    connect(m_treeViewWrapper, &ClassicTreeSwitcherWidget::zoomLevelChanged, delegate,
        [this, delegate] { delegate->setSmallView(m_treeViewWrapper->treeInterface()->zoomLevel() != 0); });
    m_treeViewWrapper->setItemDelegate(delegate);
}

QItemSelectionModel *DevicesView::selectionModel() const
{
    return m_treeViewWrapper->selectionModel();
}

// Settings

void DevicesView::readSettings(Account *account)
{
    m_splitter->setOpaqueResize(true);
    AppSettings settings;
    settings.beginGroup(devicesSettingsGroup);
    settings.beginGroup(account->serverGuid());
    if (!settings.contains(splitterKey)) {
        // First start for this server: equal shares, and no stored selection from another layout. The classic
        // tree's columns still get their widths: the default ones leave every name cut to a few letters.
        m_splitter->resetSizes();
        restoreClassicHeader(settings);
        return;
    }
    m_splitter->restoreState(settings.value(splitterKey).toByteArray());
    m_treeViewWrapper->treeInterface()->setZoomLevel(settings.value(largeKey, true).toBool() ? 0 : 1, false);
    if (!m_pendingSelection.hasObjId()) {
        // Sensors are stored negative, so that they never mix with the probe, group and device ids.
        const QStringList selected = settings.value(selectedKey).toStringList();
        m_pendingSelection.set(selected.isEmpty() ? 0 : std::abs(selected.first().toInt()), -1);
    }
    restoreClassicHeader(settings);
}

void DevicesView::restoreClassicHeader(const AppSettings &settings)
{
    QHeaderView *header = m_treeViewWrapper->header();
    if (!header)
        return;
    if (!settings.contains(headerGeometryKey) || !settings.contains(headerStateKey)) {
        header->resizeSection(0, 350);
        header->resizeSection(1, 250);
        return;
    }
    header->restoreGeometry(settings.value(headerGeometryKey).toByteArray());
    header->restoreState(settings.value(headerStateKey).toByteArray());
}

void DevicesView::saveSettings()
{
    const Account *account = this->account();
    if (!account)
        return;
    VraxTreeInterface *tree = m_treeViewWrapper->treeInterface();
    AppSettings settings;
    settings.beginGroup(devicesSettingsGroup);
    settings.beginGroup(account->serverGuid());
    settings.setValue(splitterKey, m_splitter->saveState());
    settings.setValue(largeKey, tree->zoomLevel() == 0);
    if (!m_treeLost)
        settings.setValue(expandedKey, openedNodes());
    QStringList selected;
    const QModelIndexList selection = selectionModel()->selectedIndexes();
    if (!selection.isEmpty()) {
        const QModelIndex &first = selection.first();
        const int objId = first.data(ObjectRoles::ObjIdRole).toInt();
        selected.append(
            QString::number(first.data(ObjectRoles::ObjectTypeRole).toInt() == Vrax::SensorType ? -objId : objId));
    }
    settings.setValue(selectedKey, selected);
    if (eventBus())
        emit eventBus()->clearClipboardRequested();
    if (const QHeaderView *header = m_treeViewWrapper->header()) {
        settings.setValue(headerGeometryKey, header->saveGeometry());
        settings.setValue(headerStateKey, header->saveState());
    }
    settings.endGroup();
    settings.endGroup();
    settings.sync();
}

QStringList DevicesView::openedNodes() const
{
    QStringList expanded;
    for (const QPersistentModelIndex &index : m_treeViewWrapper->treeInterface()->expandedIndexes())
        expanded.append(QString::number(index.data(ObjectRoles::ObjIdRole).toInt()));
    // Rows waiting for their children are still open for the user, who has not seen them yet.
    for (const int objId : m_opensWhenFilled) {
        if (!expanded.contains(QString::number(objId)))
            expanded.append(QString::number(objId));
    }
    return expanded;
}

void DevicesView::storeOpenedNodes() const
{
    const Account *account = this->account();
    if (!account)
        return;
    AppSettings settings;
    settings.beginGroup(devicesSettingsGroup);
    settings.beginGroup(account->serverGuid());
    settings.setValue(expandedKey, openedNodes());
}

// The account's validity reaches the view before the sync's emptying of the tree reaches its model: the rows open
// until then are stored, and the tree's return opens them again as a new view would.
void DevicesView::accountReachabilityChanged()
{
    const Account *account = this->account();
    if (!account)
        return;
    bool reachable = true;
    {
        QReadLocker locker(account->lock());
        reachable = account->isValid() || account->errorCode() != VraxError::CouldNotConnect;
    }
    if (!reachable && !m_treeLost) {
        storeOpenedNodes();
        m_opensWhenFilled.clear();
        m_opensAccountRow = false;
        m_treeLost = true;
    } else if (reachable && m_treeLost) {
        m_treeLost = false;
        m_pendingSelection.loadStage = 0;
    }
}

QStringList DevicesView::storedOpenedNodes() const
{
    const Account *account = this->account();
    if (!account)
        return {};
    AppSettings settings;
    settings.beginGroup(devicesSettingsGroup);
    settings.beginGroup(account->serverGuid());
    QStringList nodes = settings.value(expandedKey).toStringList();
    if (!nodes.isEmpty() && nodes.first().isEmpty())
        nodes.removeFirst();
    if (nodes.contains(QString()))
        qDebug() << Q_FUNC_INFO << "Something went wrong in storing the opened nodes";
    if (!nodes.contains(rootObjId))
        nodes.insert(0, rootObjId);
    if (!nodes.contains(localProbeObjId))
        nodes.insert(1, localProbeObjId);
    return nodes;
}

// Loading and navigation

void DevicesView::continueLoading()
{
    if (m_treeLost)
        return;
    switch (m_pendingSelection.loadStage) {
    case 0: {
        m_opensAccountRow = true;
        openFilledNodes();
        QStringList nodes = storedOpenedNodes();
        if (nodes.isEmpty())
            nodes = QStringList { rootObjId, localProbeObjId };
        emit m_model->loadChildrenForDeviceList(nodes);
        m_pendingSelection.loadStage = 1;
        // The probes, groups and devices are loaded by now; waiting for the sync's next report would leave the
        // stored rows closed and the selection missing until the account's next refresh, a minute away, whenever
        // the sync has nothing to load for the list. Queued, so that the storage changes under way reach the
        // model first, and then until the model has applied them.
        QTimer::singleShot(0, this, &DevicesView::refreshDetails);
        break;
    }
    case 1:
        openStoredNodes();
        if (!processEventsAndSurvive())
            return;
        m_pendingSelection.loadStage = 2;
        selectPending();
        break;
    default:
        selectPending();
        break;
    }
}

void DevicesView::openStoredNodes()
{
    m_opensWhenFilled.clear();
    for (const QString &node : storedOpenedNodes())
        m_opensWhenFilled.append(node.toInt());
    openFilledNodes();
}

void DevicesView::openFilledNodes()
{
    m_openingQueued = false;
    VraxTreeInterface *tree = m_treeViewWrapper->treeInterface();
    const QModelIndex accountRow = m_model->index(0, 0);
    if (m_opensAccountRow && m_model->rowCount(accountRow) > 0) {
        tree->expand(accountRow, 0);
        m_opensAccountRow = false;
    }
    m_opensWhenFilled.removeIf([this, tree](int objId) {
        const QModelIndex index = m_model->indexForObject(objId, accountSqlId());
        if (!index.isValid() || m_model->rowCount(index) == 0)
            return false;
        tree->expand(index, index.row());
        return true;
    });
}

// Rows come in many small insertions while a tree loads: one look after them is enough.
void DevicesView::queueOpeningFilledNodes()
{
    if (m_openingQueued || (m_opensWhenFilled.isEmpty() && !m_opensAccountRow))
        return;
    m_openingQueued = true;
    QTimer::singleShot(0, this, &DevicesView::openFilledNodes);
}

void DevicesView::selectPending()
{
    if (!m_pendingSelection.hasObjId() || m_pendingSelection.objId == m_currentObjId)
        return;
    const QPersistentModelIndex row = m_model->indexForObject(m_pendingSelection.objId, accountSqlId());
    if (!row.isValid()) {
        // The fallback's children load once it is expanded; a later refresh finds the object then.
        if (m_pendingSelection.hasFallback())
            expandTo(m_model->indexForObject(m_pendingSelection.fallbackObjId, accountSqlId()));
        return;
    }
    m_currentObjId = m_pendingSelection.objId;
    m_shownIndex = QPersistentModelIndex();
    // Only this selection is the navigation's: a target the tree does not find must not take the user's next click.
    m_selectingFromParameters = !m_pendingSelection.notified;
    selectionModel()->clear();
    selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_selectingFromParameters = false;
    // Lays out the newly selected and expanded rows before scrolling to them.
    if (!processEventsAndSurvive())
        return;
    m_treeViewWrapper->treeInterface()->scrollTo(row, QAbstractItemView::EnsureVisible);
    m_pendingSelection.clear();
    expandTo(row);
    // A navigation the view tells of may have shown the object's page as it selected the row: a second showing would
    // load the page twice.
    if (!sameRow(m_shownIndex, row))
        showDetails(row);
    m_currentIndex = row;
}

// The events handled here may close the view (the window replaces it, the account goes): false when they did, and
// nothing of the view may be touched then.
bool DevicesView::processEventsAndSurvive()
{
    const QPointer<DevicesView> alive(this);
    QCoreApplication::processEvents();
    return !alive.isNull();
}

void DevicesView::expandTo(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    expandTo(index.parent());
    m_treeViewWrapper->treeInterface()->expand(index, index.row());
}

BaseNavigationParameters *DevicesView::activeParameters()
{
    return DevicesNavigationParameters::create()->setObject(accountSqlId(), m_currentObjId, 0);
}

void DevicesView::navigate(BaseNavigationParameters *parameters)
{
    const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters);
    if (!devices)
        return;
    m_pendingSelection.set(devices->objId(), devices->fallbackObjId(), devices->notifyNavigation());
    selectPending();
}

void DevicesView::breadcrumbClicked(int objId)
{
    openInDevices(objId);
}

QString DevicesView::title(bool translated) const
{
    return translated ? tr("Devices") : QStringLiteral("Devices");
}

void DevicesView::refresh(bool automatic)
{
    if (m_multiSelectPane && m_stackedWidget->currentWidget() == m_multiSelectPane) {
        m_multiSelectPane->updateSelection(selectionModel()->selectedRows());
        return;
    }
    // The tree follows the account's refresh through its device sync; an open page refreshes its object.
    if (!m_currentIndex.isValid())
        return;
    const StorageId id = m_currentIndex.data(ObjectRoles::StorageIdRole).value<StorageId>();
    if (m_probeGroupPage && m_stackedWidget->currentWidget() == m_probeGroupPage)
        showProbeGroupPage(id, automatic);
    else if (m_devicePage && m_stackedWidget->currentWidget() == m_devicePage)
        m_devicePage->refresh(id, automatic);
    else if (m_sensorPage && m_stackedWidget->currentWidget() == m_sensorPage)
        m_sensorPage->refresh(automatic);
}

void DevicesView::refreshDetails()
{
    m_model->whenApplied(this, [this] { continueLoading(); });
}

// Selection

int DevicesView::selectedRowCount() const
{
    const int columns = std::max(1, m_model->columnCount());
    const int indexes = int(selectionModel()->selectedIndexes().size());
    return (indexes + columns - 1) / columns;
}

void DevicesView::selectionChanged(const QItemSelection &, const QItemSelection &deselected)
{
    const int rows = selectedRowCount();
    if (rows <= 1 && m_multiSelectPane)
        m_multiSelectPane->clear();
    if (rows != 1 || m_selectingFromParameters) {
        m_currentObjId = -1;
        m_currentIndex = QPersistentModelIndex();
        if (rows == 0)
            emit internalNavigation(Navigator::Devices);
        else if (rows > 1)
            showMultiSelection(deselected);
        return;
    }
    nodeClicked(selectionModel()->selectedIndexes().first());
}

void DevicesView::nodeClicked(const QModelIndex &index)
{
    if (!selectionModel()->isSelected(index)) {
        showMessage(QString(), QString());
        m_currentObjId = -1;
        return;
    }
    if (!index.isValid() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    showDetails(index);
    emit internalNavigation(Navigator::Devices);
}

void DevicesView::showDetails(const QModelIndex &index)
{
    if (m_currentObjId == -1 && m_pendingSelection.hasObjId())
        return;
    m_shownIndex = index;
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    const bool accountExists = account() != nullptr;
    if (type == Vrax::SensorType) {
        if (accountExists) {
            m_currentObjId = index.data(ObjectRoles::ObjIdRole).toInt();
            showSensorPage(index.data(ObjectRoles::StorageIdRole).value<StorageId>());
        }
        return;
    }
    if (!isProbeGroupOrDevice(type)) {
        showMessage(QString(), QString());
        m_currentObjId = -1;
        return;
    }
    const PGDObject object = index.data(ObjectRoles::ObjectRole).value<PGDObject>();
    if (type == Vrax::ProbeType && object.unapproved()) {
        showMessage(QString(), QString());
        m_currentObjId = -1;
        return;
    }
    if (accountExists && object.hasAccess()) {
        m_currentObjId = index.data(ObjectRoles::ObjIdRole).toInt();
        if (type == Vrax::DeviceType)
            showDevicePage(index.data(ObjectRoles::StorageIdRole).value<StorageId>());
        else
            showProbeGroupPage(index.data(ObjectRoles::StorageIdRole).value<StorageId>(), false);
        return;
    }
    m_currentObjId = -1;
    showMessage(object.name(), tr("You are not allowed to view detailed information about %1."));
}

void DevicesView::showMessage(const QString &argument, const QString &text)
{
    if (text.isEmpty())
        m_emptyPageLabel->clear();
    else
        m_emptyPageLabel->setText(text.arg(argument));
    m_stackedWidget->setCurrentWidget(m_emptyPage);
    // Without a message the tree has the whole width: there is no object page to show beside it.
    m_stackedWidget->setVisible(!text.isEmpty());
}

void DevicesView::showProbeGroupPage(const StorageId &id, bool automatic)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!m_probeGroupPage) {
        m_probeGroupPage = new ProbeGroupWidget(m_stackedWidget);
        m_stackedWidget->addWidget(m_probeGroupPage);
        connect(m_probeGroupPage, &ProbeGroupWidget::itemClicked, this, [this] {
            if (m_currentIndex.isValid())
                showProbeGroupPage(m_currentIndex.data(ObjectRoles::StorageIdRole).value<StorageId>(), false);
        });
        connect(m_probeGroupPage, &ProbeGroupWidget::breadcrumbClicked, this,
            [this](int objId) { breadcrumbClicked(objId); });
        connect(m_probeGroupPage, &ProbeGroupWidget::navigateTo, this, &DevicesView::navigateTo);
        connect(m_probeGroupPage, &ProbeGroupWidget::triggeredSensorMenu, this, &DevicesView::showTableSensorMenu);
        connect(m_probeGroupPage, &ProbeGroupWidget::triggeredModalWebDialog, this,
            [this](int action, int objId) { openWebDialog(action, objId); });
    }
    m_probeGroupPage->setInit(account, id, automatic);
    m_stackedWidget->setCurrentWidget(m_probeGroupPage);
    m_stackedWidget->setVisible(true);
}

void DevicesView::showDevicePage(const StorageId &id)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!m_devicePage) {
        m_devicePage = new DeviceWidget(m_stackedWidget);
        m_stackedWidget->addWidget(m_devicePage);
        connect(m_devicePage, &DeviceWidget::breadcrumbClicked, this, [this](int objId) { breadcrumbClicked(objId); });
        connectDevicePage(m_devicePage);
    }
    m_devicePage->setDevice(account, id);
    m_stackedWidget->setCurrentWidget(m_devicePage);
    m_stackedWidget->setVisible(true);
}

void DevicesView::showSensorPage(const StorageId &id)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!m_sensorPage) {
        m_sensorPage = new SensorWidget(m_stackedWidget);
        m_stackedWidget->addWidget(m_sensorPage);
        connectSensorPage(m_sensorPage);
    }
    m_sensorPage->setStorageId(account, id);
    m_stackedWidget->setCurrentWidget(m_sensorPage);
    m_stackedWidget->setVisible(true);
}

// Several selected objects: the rows that left the selection go, every selected row is listed (once).
void DevicesView::showMultiSelection(const QItemSelection &deselected)
{
    if (!m_multiSelectPane) {
        m_multiSelectPane = new MultiSelectDetailsWidget(m_stackedWidget);
        m_multiSelectPane->setWindowId(accountSqlId());
        connect(m_multiSelectPane, &MultiSelectDetailsWidget::showToast, this, &DevicesView::showToast);
        m_stackedWidget->addWidget(m_multiSelectPane);
    }
    for (const QModelIndex &index : deselected.indexes()) {
        if (index.column() == 0)
            m_multiSelectPane->removeObject(
                index.data(ObjectRoles::ObjIdRole).toInt(), index.data(ObjectRoles::SqlIdRole).toInt());
    }
    for (const QModelIndex &row : selectionModel()->selectedRows())
        m_multiSelectPane->addRow(row);
    m_stackedWidget->setCurrentWidget(m_multiSelectPane);
    m_stackedWidget->setVisible(true);
}

// Move and clone

bool DevicesView::askToChange(const QString &title, const QString &text) const
{
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DevicesView::setBusy(bool on)
{
    m_busy = on;
    if (m_treeViewWrapper->isClassicTree())
        m_treeViewWrapper->setLoading(on);
    else
        m_treeViewWrapper->treeInterface()->setLoading(on);
    m_splitter->setHandlesEnabled(!on);
}

void DevicesView::moveTo(const HierarchyIdList &idList, const HierarchyId &newParentId, int position)
{
    // The model refuses drops of read-only users already; a paste that got past it must not reach the server.
    const Account *account = this->account();
    if (!account || account->readOnly() || account->readOnlyAcknowledge()) {
        invalidAction(Qt::MoveAction);
        return;
    }
    if (!askToChange(tr("Moving objects"), tr("Are you sure you want to move %n object(s)?", "", int(idList.size()))))
        return;
    setBusy(true);
    emit triggerMove(idList, newParentId, position);
}

QList<DevicesView::CloneSource> DevicesView::knownCloneSources(const HierarchyIdList &idList) const
{
    QList<CloneSource> sources;
    for (const HierarchyId &id : idList) {
        const StorageId storageId = m_hierarchyStorage->data(id).storageId();
        const int type = storageId.type();
        if (!isProbeGroupOrDevice(type) && type != Vrax::SensorType)
            continue;
        const VraxObject object = type == Vrax::SensorType ? VraxObject(m_dataStorage->sensor(storageId))
                                                           : VraxObject(m_dataStorage->pgdObject(storageId));
        if (object.objId() != -1)
            sources.append({ id, object.name() });
    }
    return sources;
}

void DevicesView::cloneTo(const HierarchyIdList &idList, const HierarchyId &newParentId)
{
    const Account *account = this->account();
    // Objects the client no longer knows cannot be named, and an unnamed clone is of no use to anybody.
    const QList<CloneSource> sources = knownCloneSources(idList);
    if (!account || account->readOnly() || account->readOnlyAcknowledge() || sources.isEmpty()) {
        invalidAction(Qt::CopyAction);
        return;
    }
    if (!askToChange(
            tr("Cloning objects"), tr("Are you sure you want to clone %n object(s)?", "", int(sources.size()))))
        return;
    if (sources.size() == 1) {
        if (cloneOne(sources.first().id, newParentId))
            setBusy(true);
        return;
    }
    HierarchyIdList ids;
    QStringList names;
    for (const CloneSource &source : sources) {
        ids.append(source.id);
        names.append(tr("Clone of %1").arg(source.name));
    }
    setBusy(true);
    emit triggerClone(ids, newParentId, names);
}

bool DevicesView::cloneOne(const HierarchyId &id, const HierarchyId &newParentId)
{
    Account *account = this->account();
    const StorageId source = m_hierarchyStorage->data(id).storageId();
    const StorageId target = m_hierarchyStorage->data(newParentId).storageId();
    const VraxObject object = source.type() == Vrax::SensorType ? VraxObject(m_dataStorage->sensor(source))
                                                                : VraxObject(m_dataStorage->pgdObject(source));
    const QString targetName
        = isProbeGroupOrDevice(target.type()) ? m_dataStorage->pgdObject(target).name() : QString();
    if (!account)
        return false;
    CloneConfirmationDialog dialog(account, object.objId(), source.type() == Vrax::DeviceType, nullptr);
    dialog.setWindowTitle(tr("Cloning"));
    dialog.setTargetName(targetName);
    dialog.setName(tr("Clone of %1").arg(object.name()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    emit triggerCloneOne(id, newParentId, dialog.name(), dialog.host(), dialog.serviceUrl());
    return true;
}

void DevicesView::customContextMenuRequested(const QPoint &pos)
{
    QAbstractItemView *tree = m_treeViewWrapper->treeView();
    popupContextMenu(tree, pos, tree->indexAt(pos), false);
}

void DevicesView::deleteKeyPressed()
{
    StorageIdList ids;
    for (const QModelIndex &index : m_treeViewWrapper->selectionModel()->selectedIndexes()) {
        const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
        const StorageId id = index.data(ObjectRoles::StorageIdRole).value<StorageId>();
        if (isProbeGroupOrDevice(type)) {
            const PGDObject object = index.data(ObjectRoles::ObjectRole).value<PGDObject>();
            // The root group, the core server's own probe and fixed objects cannot be deleted.
            if (object.objId() == 0 || object.objId() == 1 || object.fixed())
                continue;
        } else if (type == Vrax::SensorType) {
            if (index.data(ObjectRoles::ObjectRole).value<Sensor>().isSystemSensor())
                continue;
        } else {
            continue;
        }
        ids.append(id);
    }
    if (!ids.isEmpty())
        deleteObjects(ids);
}

void DevicesView::deleteNodes(const VraxObjectList &objects)
{
    QModelIndex next = m_treeViewWrapper->treeInterface()->rootIndex();
    bool oneParent = !objects.isEmpty();
    for (const VraxObject &object : objects)
        oneParent = oneParent && object.parentId() == objects.first().parentId();
    if (oneParent) {
        const QModelIndex parent = m_model->indexForObject(objects.first().parentId(), accountSqlId());
        if (parent.isValid())
            next = parent;
    }
    m_treeViewWrapper->treeInterface()->setCurrentIndex(next);
    m_currentIndex = next;
    showDetails(next);
}

void DevicesView::removeSpinner()
{
    setBusy(false);
}

void DevicesView::invalidAction(Qt::DropAction action)
{
    if (action == Qt::CopyAction)
        showToast(Vrax::Information, tr("Invalid Clone"), tr("The clone operation can't be performed"));
    else if (action == Qt::MoveAction)
        showToast(Vrax::Information, tr("Invalid Move"), tr("The move operation can't be performed"));
}

void DevicesView::clipboardChanged(const QString &title, const QString &summary, bool valid, QKeyEvent *)
{
    if (valid)
        showToast(Vrax::ClipboardCopied, title, summary, tr("Clear Clipboard"));
    else
        showToast(Vrax::ClipboardRefused, title, summary);
}

#include "moc_DevicesView.cpp"
