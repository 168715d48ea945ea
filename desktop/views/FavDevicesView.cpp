#include "FavDevicesView.h"

#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/FavDevicesNavigationParameters.h"
#include "desktop/views/FavDevicesModel.h"
#include "desktop/views/FavDevicesSortProxyModel.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/TableActionWidget.h"
#include "shared/AppSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString favSettingsGroup = QStringLiteral("favdevicesview");
const QString favSplitterKey = QStringLiteral("splitter");
const QString favHeaderStateKey = QStringLiteral("tableHeaderState");

constexpr int favHeaderIconSize = 14;
constexpr int favRowHeight = 32;

// The raw status whose icon heads each count column, from column 1 on.
constexpr int countColumnStatuses[] = { 5, 14, 13, 3, 4, 12, 10, 1 };

} // namespace

FavDevicesView::FavDevicesView(
    Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    m_destination = Navigator::FavoriteDevices;
    // The device storage comes first: asking for it creates the account's storages and the sync that fills them.
    m_deviceStorage
        = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), account->sqlId());
    setupForm();
    m_model = new FavDevicesModel(
        HierarchyStorageRegistry::storage(HierarchyStorageRegistry::favDeviceStorageScope(), account->sqlId()), this);
    setupHeaders();
    m_proxy = new FavDevicesSortProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_tableView->setModel(m_proxy);
    // Until the user picks another order, the devices stand by name from A to Z.
    m_tableView->horizontalHeader()->setSortIndicator(DeviceColumn, Qt::AscendingOrder);
    m_tableView->setSortingEnabled(true);

    QHeaderView *header = m_tableView->horizontalHeader();
    header->setSectionsMovable(true);
    header->resizeSections(QHeaderView::ResizeToContents);
    const QStringList titles = { tr("Device"), tr("Down"), tr("Down (Partial)"), tr("Down (Acknowledged)"), tr("Up"),
        tr("Warning"), tr("Paused"), tr("Unusual"), tr("Unknown"), tr("DNS/IP"), tr("Message"), tr("Location"),
        tr("Probe > Group > Device") };
    m_tableActionWidget->setHeaderView(header, titles, true);

    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &FavDevicesView::sortIndicatorChanged);
    connect(
        m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FavDevicesView::selectionChanged);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &FavDevicesView::openDevice);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &FavDevicesView::customContextMenuRequested);

    readSettings();
    m_splitter->setChildrenCollapsible(false);
    m_multiSelectPage->setWindowId(account->sqlId());
    connectPages();
    // Only a cluster has partially down devices; the column stays hidden elsewhere whatever the saved state says.
    m_tableView->setColumnHidden(DownPartialColumn, !account->isCluster());

    // Back navigation rebuilds the view with what it showed; the favourites may still be on their way.
    if (const auto *favourites = dynamic_cast<const FavDevicesNavigationParameters *>(parameters)) {
        m_pendingObjId = favourites->objId();
        connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &FavDevicesView::selectPendingDevice);
        connect(m_proxy, &QAbstractItemModel::modelReset, this, &FavDevicesView::selectPendingDevice);
        selectPendingDevice();
    }
}

FavDevicesView::~FavDevicesView() = default;

void FavDevicesView::setupForm()
{
    setObjectName(QStringLiteral("FavDevicesView"));
    auto *topLayout = new QVBoxLayout(this);
    topLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    topLayout->addWidget(m_splitter);

    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("verticalWidget"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *headerWidget = new QWidget(left);
    headerWidget->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(headerWidget);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setContentsMargins(8, 2, 10, 2);
    headerLayout->addStretch();
    m_tableActionWidget = new TableActionWidget(headerWidget);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    headerLayout->addWidget(m_tableActionWidget);
    leftLayout->addWidget(headerWidget);

    m_tableView = new QTableView(left);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setFrameShadow(QFrame::Plain);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tableView->setShowGrid(true);
    m_tableView->setGridStyle(Qt::SolidLine);
    m_tableView->setWordWrap(false);
    // Tab goes into the table and on out of it; the arrow keys move within it. A screen reader names the table by
    // the view's title.
    m_tableView->setTabKeyNavigation(false);
    m_tableView->setAccessibleName(title(true));
    m_tableView->horizontalHeader()->setSortIndicatorShown(true);
    m_tableView->horizontalHeader()->setHighlightSections(false);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setDefaultSectionSize(favRowHeight);
    m_tableView->verticalHeader()->setHighlightSections(false);
    leftLayout->addWidget(m_tableView);
    m_splitter->addWidget(left);

    m_stackedWidget = MainViewParts::addSidePane(m_splitter, QStringLiteral("emptyPage"), &m_emptyPage);
    m_devicePage = new DeviceWidget(m_stackedWidget);
    m_devicePage->setObjectName(QStringLiteral("deviceWidget"));
    m_stackedWidget->addWidget(m_devicePage);
    m_multiSelectPage = new MultiSelectDetailsWidget(m_stackedWidget);
    m_multiSelectPage->setObjectName(QStringLiteral("multiSelectPage"));
    m_stackedWidget->addWidget(m_multiSelectPage);
}

void FavDevicesView::connectPages()
{
    connect(m_devicePage, &DeviceWidget::breadcrumbClicked, this, [this](int objId) { openInDevices(objId); });
    connectDevicePage(m_devicePage);
    connect(m_multiSelectPage, &MultiSelectDetailsWidget::showToast, this, &BaseView::showToast);
}

void FavDevicesView::setupHeaders()
{
    const QStringList texts = { tr("Device"), QString(), QString(), QString(), QString(), QString(), QString(),
        QString(), QString(), tr("DNS/IP"), tr("Message"), tr("Location"), tr("Probe > Group > Device") };
    for (int column = 0; column < texts.size(); ++column)
        m_model->setHeaderData(column, Qt::Horizontal, texts.at(column), Qt::EditRole);
    int column = 1;
    for (int status : countColumnStatuses) {
        m_model->setHeaderData(
            column, Qt::Horizontal, statusIconPixmap(status, favHeaderIconSize, favHeaderIconSize), Qt::DecorationRole);
        // The icon is the column's only title: a screen reader names the column by the state it stands for.
        m_model->setHeaderData(column++, Qt::Horizontal, statusText(status), Qt::AccessibleTextRole);
    }
}

void FavDevicesView::readSettings()
{
    AppSettings settings;
    settings.beginGroup(favSettingsGroup);
    m_splitter->restoreOrFitList(settings.value(favSplitterKey).toByteArray());
    m_tableView->horizontalHeader()->restoreState(settings.value(favHeaderStateKey).toByteArray());
    settings.endGroup();
}

void FavDevicesView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(favSettingsGroup);
    settings.setValue(favSplitterKey, m_splitter->saveState());
    settings.setValue(favHeaderStateKey, m_tableView->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

QString FavDevicesView::title(bool translated) const
{
    return translated ? tr("Favorites") : QStringLiteral("Favorites");
}

// The table follows the favourites storage by itself; only the device page reads from the server.
void FavDevicesView::refresh(bool automatic)
{
    if (m_stackedWidget->currentWidget() == m_devicePage)
        m_devicePage->refresh(automatic);
}

void FavDevicesView::deleteNodes(const VraxObjectList &objects)
{
    for (const VraxObject &object : objects)
        m_multiSelectPage->removeObject(object.objId(), object.accountSqlId());
    showNoDevice();
}

void FavDevicesView::customContextMenuRequested(const QPoint &pos)
{
    // The menu is the selection's: its first row stands for a single selection.
    const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !m_tableView->isVisible())
        return;
    // Acting on several favourites at once is left to users who may change them, whatever they may acknowledge.
    if (m_tableView->selectionModel()->selectedRows(DeviceColumn).size() > 1) {
        const Account *account = this->account();
        if (!account || account->readOnly())
            return;
    }
    popupContextMenu(m_tableView, pos, selected.first(), true);
}

BaseNavigationParameters *FavDevicesView::activeParameters()
{
    return FavDevicesNavigationParameters::create()->setObject(m_shownObjId);
}

void FavDevicesView::navigate(BaseNavigationParameters *parameters)
{
    const auto *favourites = dynamic_cast<const FavDevicesNavigationParameters *>(parameters);
    if (!favourites)
        return;
    if (!selectDevice(favourites->objId()))
        qDebug() << "Could not find device" << favourites->objId();
}

bool FavDevicesView::selectDevice(int objId)
{
    const QModelIndexList hits
        = m_proxy->match(m_proxy->index(0, DeviceColumn), ObjectRoles::ObjIdRole, objId, 1, Qt::MatchExactly);
    if (hits.isEmpty())
        return false;
    m_tableView->selectionModel()->select(
        hits.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tableView->scrollTo(hits.first());
    return true;
}

void FavDevicesView::selectPendingDevice()
{
    if (m_pendingObjId < 0 || !selectDevice(m_pendingObjId))
        return;
    m_pendingObjId = -1;
    disconnect(m_proxy, &QAbstractItemModel::rowsInserted, this, &FavDevicesView::selectPendingDevice);
    disconnect(m_proxy, &QAbstractItemModel::modelReset, this, &FavDevicesView::selectPendingDevice);
}

QItemSelectionModel *FavDevicesView::selectionModel() const
{
    return m_tableView->selectionModel();
}

void FavDevicesView::selectionChanged(const QItemSelection &, const QItemSelection &deselected)
{
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows(DeviceColumn);
    // A selection made by the user wins over one still waiting for its row.
    if (!rows.isEmpty())
        m_pendingObjId = -1;
    if (rows.size() > 1) {
        for (const QModelIndex &index : deselected.indexes()) {
            if (index.column() == DeviceColumn)
                m_multiSelectPage->removeObject(index.data(ObjectRoles::ObjIdRole).toInt(), accountSqlId());
        }
    } else {
        m_multiSelectPage->clear();
    }
    if (rows.size() == 1) {
        showDevice(rows.first());
        return;
    }
    if (rows.isEmpty()) {
        m_stackedWidget->setCurrentWidget(m_emptyPage);
        return;
    }
    for (const QModelIndex &row : rows) {
        if (row.data(ObjectRoles::ObjectTypeRole).toInt() == Vrax::DeviceType)
            m_multiSelectPage->addObject(row.data(ObjectRoles::ObjectRole).value<PGDObject>());
    }
    m_stackedWidget->setCurrentWidget(m_multiSelectPage);
}

void FavDevicesView::showDevice(const QModelIndex &index)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!m_tableView->selectionModel()->isSelected(index)) {
        showNoDevice();
        return;
    }
    const QVariant record = index.data(ObjectRoles::ObjectRole);
    if (!record.canConvert<PGDObject>())
        return;
    m_stackedWidget->setCurrentWidget(m_devicePage);
    m_devicePage->setDevice(account, index.data(ObjectRoles::StorageIdRole).value<StorageId>());
    m_shownObjId = record.value<PGDObject>().objId();
    // The window's back stack returns to this device without a history entry for every click.
    overrideWithActiveParameters();
}

void FavDevicesView::showNoDevice()
{
    m_shownObjId = -1;
    m_stackedWidget->setCurrentWidget(m_emptyPage);
}

void FavDevicesView::openDevice(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    openInDevices(index.siblingAtColumn(DeviceColumn).data(ObjectRoles::ObjIdRole).toInt());
}

void FavDevicesView::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    m_tableView->sortByColumn(logicalIndex, order);
}

#include "moc_FavDevicesView.cpp"
