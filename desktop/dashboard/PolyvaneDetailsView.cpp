#include "desktop/dashboard/PolyvaneDetailsView.h"

#include "desktop/core/UpdateThread.h"
#include "desktop/dashboard/ConnectionErrorText.h"
#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/storage/Account.h"
#include "desktop/views/VraxTableView.h"
#include "desktop/widgets/CustomHeaderView.h"
#include "desktop/widgets/PolyvaneTableDelegate.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/StatusFilterMenuWidget.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/AppSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

const QString detailsViewGroup = QStringLiteral("multiCore");
const QString detailsShowTableKey = QStringLiteral("showTable");
const QString detailsSplitterKey = QStringLiteral("polyvaneDetailsSplitter");
const QString detailsHeaderKey = QStringLiteral("multicoreTableHeader");
const QString detailsStatusFilterKey = QStringLiteral("statusfilter");
const QString detailsAccountOrderKey = QStringLiteral("accountOrder");
// Down, Down (Acknowledged), Down (Partial), Warning and Unusual.
constexpr int detailsDefaultStatusFilter = 316;
// Every flag the filter menu knows.
constexpr int detailsKnownStatusFlags = 14333;
constexpr int detailsLastSortableColumn = 8;
constexpr int detailsStatusColumn = 5;
constexpr int detailsPriorityColumn = 8;
// Removing an account or closing the view never waits longer for a server's sync thread.
constexpr int detailsThreadStopTimeoutMs = 5000;

} // namespace

PolyvaneDetailsView::PolyvaneDetailsView(QWidget *parent)
    : QWidget(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    setupForm();
    m_errorBanner->hide();
    m_detailsPane->setCurrentIndex(0);

    m_sensorListThread = new QThread(this);
    m_sensorListThread->setObjectName(QStringLiteral("PolyvaneSensorList"));
    m_sensorList = new PolyvaneSensorList(m_dataStorage);
    m_sensorList->moveToThread(m_sensorListThread);
    m_sensorListThread->start(QThread::InheritPriority);
    connect(m_sensorListThread, &QThread::finished, m_sensorList, &QObject::deleteLater);
    setupTable();

    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &PolyvaneDetailsView::setSorting);
    connect(m_searchLineEdit, &QLineEdit::returnPressed, this, &PolyvaneDetailsView::emitSearchTerm);
    connect(m_searchLineEdit, &CustomLineEdit::cleared, this, &PolyvaneDetailsView::emitSearchTerm);

    restoreSettings();
    addStoredAccounts();
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &PolyvaneDetailsView::updatedAccounts);
}

PolyvaneDetailsView::~PolyvaneDetailsView()
{
    saveSettings();
    if (!stopThread(m_sensorListThread, detailsThreadStopTimeoutMs)) {
        m_sensorListThread->setParent(nullptr);
        connect(m_sensorListThread, &QThread::finished, m_sensorListThread, &QObject::deleteLater);
    }
    for (const MainViewParts::Worker &worker : qAsConst(m_accountWorkers))
        MainViewParts::stopWorker(worker, detailsThreadStopTimeoutMs);
}

QString PolyvaneDetailsView::restoreViewMode()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    if (!settings.contains(detailsShowTableKey))
        return QStringLiteral("notusedyet");
    return settings.value(detailsShowTableKey).toBool() ? QStringLiteral("table") : QStringLiteral("tree");
}

GetSensorsRequest::SortBy PolyvaneDetailsView::sortKeyOfColumn(int column)
{
    switch (column) {
    case 1:
        return GetSensorsRequest::Probe;
    case 2:
        return GetSensorsRequest::Group;
    case 3:
        return GetSensorsRequest::Device;
    case 5:
        return GetSensorsRequest::Status;
    case 6:
        return GetSensorsRequest::DowntimeSince;
    case 7:
        return GetSensorsRequest::LastValue;
    case 8:
        return GetSensorsRequest::Priority;
    default:
        return GetSensorsRequest::Name;
    }
}

void PolyvaneDetailsView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PolyvaneDetailsView"));
    resize(804, 414);
    QVBoxLayout *outer = MainViewParts::plainLayout(this, QStringLiteral("verticalLayout_3"));
    m_splitter = new SinglePixelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setFrameShape(QFrame::NoFrame);
    m_splitter->setOrientation(Qt::Horizontal);
    m_splitter->setHandleWidth(1);
    m_splitter->setChildrenCollapsible(false);
    outer->addWidget(m_splitter);

    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("leftwidget"));
    QVBoxLayout *leftLayout = MainViewParts::plainLayout(left, QStringLiteral("verticalLayout"));
    leftLayout->setSpacing(0);
    leftLayout->addWidget(setupHeader(left));
    auto *tablePage = new QWidget(left);
    tablePage->setObjectName(QStringLiteral("tablePage"));
    QVBoxLayout *tableLayout = MainViewParts::plainLayout(tablePage, QStringLiteral("verticalLayout_5"));
    tableLayout->setSpacing(0);
    m_errorBanner = new PolyvaneTableErrorWidget(tablePage);
    m_errorBanner->setObjectName(QStringLiteral("tableErrorWidget"));
    tableLayout->addWidget(m_errorBanner);
    m_tableView = new VraxTableView(tablePage);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    tableLayout->addWidget(m_tableView);
    leftLayout->addWidget(tablePage, 1);
    m_splitter->addWidget(left);

    QWidget *emptyPage = nullptr;
    m_detailsPane = MainViewParts::addSidePane(m_splitter, QStringLiteral("globalStatus"), &emptyPage);
    emptyPage->setMinimumSize(0, 0);
}

QWidget *PolyvaneDetailsView::setupHeader(QWidget *parent)
{
    const bool dark = MainViewParts::darkMode();
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(8, 4, 2, 4);

    m_searchLineEdit = new CustomLineEdit(header);
    m_searchLineEdit->setObjectName(QStringLiteral("searchLineEdit"));
    m_searchLineEdit->setMaximumWidth(300);
    m_searchLineEdit->setClearButtonEnabled(true);
    m_searchLineEdit->setPlaceholderText(tr("Enter search criteria"));
    m_searchLineEdit->setToolTip(tr("Search for sensors by ID, name, tag, or custom tag"));
    m_searchLineEdit->setIcon(
        QIcon(dark ? QStringLiteral(":/common/search_magnifier_dark") : QStringLiteral(":/common/search_magnifier")),
        CustomLineEdit::IconLeft);
    layout->addWidget(m_searchLineEdit);
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_filterMenuButton = new CustomToolButton(header);
    m_filterMenuButton->setObjectName(QStringLiteral("filterMenuButton"));
    m_filterMenuButton->setButtonType(2);
    m_filterMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_filterMenuButton->setIcon(QIcon(dark ? QStringLiteral(":/actionicons/resources/graphics/action_filter_dark")
                                           : QStringLiteral(":/actionicons/resources/graphics/action_filter")));
    auto *filterMenu = new QMenu(m_filterMenuButton);
    filterMenu->setProperty("menuType", QStringLiteral("newStyle"));
    m_statusFilter = new StatusFilterMenuWidget(filterMenu);
    auto *filterAction = new QWidgetAction(filterMenu);
    filterAction->setDefaultWidget(m_statusFilter);
    filterMenu->addAction(filterAction);
    m_filterMenuButton->setMenu(filterMenu);
    layout->addWidget(m_filterMenuButton);

    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    m_tableActionWidget->setButtonType(2);
    layout->addWidget(m_tableActionWidget);
    return header;
}

void PolyvaneDetailsView::setupTable()
{
    m_tableModel = new PolyvaneSensorsTableModel(m_dataStorage, m_sensorList, this);
    m_proxy = new PolyvaneTableProxyModel(false, this);
    m_proxy->setSourceModel(m_tableModel);
    MainViewParts::setupPlainTable(m_tableView, QAbstractItemView::SingleSelection);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto *header = new CustomHeaderView(Qt::Horizontal, m_tableView);
    header->setSortablePredicate([](int section) { return section >= 0 && section <= detailsLastSortableColumn; });
    header->setProperty("showSortIndicator", true);
    m_tableView->setHorizontalHeader(header);
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    m_tableView->setModel(m_proxy);
    m_tableView->setSortingEnabled(true);
    m_tableView->setItemDelegate(new PolyvaneTableDelegate(detailsStatusColumn, detailsPriorityColumn, m_tableView));
    QStringList titles;
    for (int column = 0; column < m_tableModel->columnCount(); ++column)
        titles.append(m_tableModel->headerData(column, Qt::Horizontal).toString());
    m_tableActionWidget->setHeaderView(header, titles, true);
}

void PolyvaneDetailsView::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    m_splitter->restoreState(settings.value(detailsSplitterKey).toByteArray());
    m_tableView->horizontalHeader()->restoreState(settings.value(detailsHeaderKey).toByteArray());
    const int storedFilter = settings.value(detailsStatusFilterKey, detailsDefaultStatusFilter).toInt();
    m_statusFilter->setRequestTypes(Vrax::SensorsRequestTypes(QFlag(storedFilter & detailsKnownStatusFlags)));
    settings.endGroup();
}

void PolyvaneDetailsView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    settings.setValue(detailsSplitterKey, m_splitter->saveState());
    // The table is this view's only display mode.
    settings.setValue(detailsShowTableKey, true);
    settings.setValue(detailsHeaderKey, m_tableView->horizontalHeader()->saveState());
    settings.setValue(detailsStatusFilterKey, int(m_statusFilter->requestTypes()));
    settings.endGroup();
}

void PolyvaneDetailsView::addStoredAccounts()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    const QVariantList stored = settings.value(detailsAccountOrderKey).toList();
    settings.endGroup();
    CentralInformationManager *manager = CentralInformationManager::instance();
    for (const QVariant &entry : stored) {
        bool isNumber = false;
        const int sqlId = entry.toInt(&isNumber);
        if (isNumber && manager->contains(sqlId))
            addAccount(sqlId);
    }
    for (int sqlId : manager->sqlIds())
        addAccount(sqlId);
}

void PolyvaneDetailsView::addAccount(int sqlId)
{
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account || m_shownAccounts.contains(sqlId))
        return;
    if (account->errorCode() != VraxError::None)
        showAccountError(account);
    const MainViewParts::Worker worker = MainViewParts::createWorker(
        account, QStringLiteral("polyvaneSensors"), QStringLiteral("PolyvaneSensors%1").arg(sqlId), this);
    m_accountWorkers.insert(sqlId, worker);
    SensorSync *sync = worker.sync;
    connect(this, &PolyvaneDetailsView::fetchMore, sync, &SensorSync::fetchMore);
    connect(this, &PolyvaneDetailsView::reloadServer, sync, &SensorSync::reloadServer);
    connect(this, &PolyvaneDetailsView::sortIndicatorChanged, sync, &SensorSync::setSorting);
    connect(this, &PolyvaneDetailsView::searchTermChanged, sync, &SensorSync::setSearchTerm);
    connect(m_statusFilter, &StatusFilterMenuWidget::requestTypesChanged, sync, &SensorSync::setRequestTypes);
    worker.thread->start(QThread::InheritPriority);
    QMetaObject::invokeMethod(
        sync,
        [sync, key = m_sortKey, order = m_sortOrder, types = m_statusFilter->requestTypes(),
            term = m_searchLineEdit->text()] { sync->init(key, order, types, term); },
        Qt::QueuedConnection);
    m_sensorList->addAccount(worker.storage, account, sync);
    // The view is the context: an account signal after the view is gone reaches nothing.
    connect(account, &Account::validityChanged, this, &PolyvaneDetailsView::accountValidityChanged);
    connect(account, &QObject::destroyed, this, [this, sqlId] { removeAccount(sqlId); });
    m_shownAccounts.append(sqlId);
}

void PolyvaneDetailsView::removeAccount(int sqlId)
{
    if (!m_shownAccounts.contains(sqlId))
        return;
    if (m_accountWorkers.contains(sqlId)) {
        const MainViewParts::Worker worker = m_accountWorkers.take(sqlId);
        m_sensorList->removeAccount(sqlId);
        MainViewParts::stopWorker(worker, detailsThreadStopTimeoutMs);
        // A thread that finished is of no further use; one still busy deletes itself when it ends.
        if (worker.thread->parent() == this)
            worker.thread->deleteLater();
    }
    m_shownAccounts.removeOne(sqlId);
    m_errorBanner->removeError(sqlId);
}

void PolyvaneDetailsView::updatedAccounts(CentralInformationManager::UpdateType updateType, int sqlId)
{
    if (updateType == CentralInformationManager::Added)
        addAccount(sqlId);
    else if (updateType == CentralInformationManager::Removed)
        removeAccount(sqlId);
}

void PolyvaneDetailsView::accountValidityChanged()
{
    const auto *account = qobject_cast<Account *>(sender());
    if (!account)
        return;
    if (account->isValid())
        m_errorBanner->removeError(account->sqlId());
    else
        showAccountError(account);
}

void PolyvaneDetailsView::showAccountError(const Account *account)
{
    const int code = account->errorCode();
    if (code == VraxError::None)
        return;
    const QString error = code == VraxError::CouldNotConnect
        ? tr("Vrax Desktop could not establish a connection to the Vrax server.")
        : connectionErrorText(code);
    m_errorBanner->addError(
        account->sqlId(), QStringLiteral("%1 (%2) - %3").arg(account->displayName(), account->username(), error));
}

void PolyvaneDetailsView::setSorting(int logicalIndex, Qt::SortOrder order)
{
    if (logicalIndex >= 0 && logicalIndex <= detailsLastSortableColumn) {
        m_sortOrder = order;
        m_sortKey = sortKeyOfColumn(logicalIndex);
        emit sortIndicatorChanged(m_sortKey, m_sortOrder);
        m_sensorList->setSorting(logicalIndex, order);
    }
    m_tableActionWidget->setSortIndicator(m_sensorList->sortColumn(), m_sortOrder);
}

void PolyvaneDetailsView::setStatusFilter(Vrax::SensorsRequestTypes requestTypes)
{
    // The menu announces its new flags as after a change by the user.
    m_statusFilter->setRequestTypes(requestTypes);
}

void PolyvaneDetailsView::emitSearchTerm()
{
    emit searchTermChanged(m_searchLineEdit->text());
}

#include "moc_PolyvaneDetailsView.cpp"
