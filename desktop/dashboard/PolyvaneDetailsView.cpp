/*
 * Shows the sensors of several servers as a tree or a table beside a details pane. Each account
 * gets a worker with a SensorSync on its own thread; the view's signals carry sorting and search
 * term to the workers, and the filter menu sends them its flags. Two shared lists, m_serverList
 * for the tree and m_sensorList for the table, take each worker's storage. Tree and table each
 * remember a sensor, and currentSensor picks that of the visible mode. Settings are restored
 * before accounts are added, because a worker starts with the values then in force.
 */
#include "desktop/dashboard/PolyvaneDetailsView.h"

#include "desktop/core/EventBus.h"
#include "desktop/dashboard/IconProvider.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/dashboard/PolyvaneSensorList.h"
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/PolyvaneTableDelegate.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/dashboard/QuickPageTabOut.h"
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/UpdateThread.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/BaseNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ConnectionErrorText.h"
#include "desktop/widgets/CustomHeaderView.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/SortActionWidget.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QtQuickWidgets/QQuickWidget>

namespace {

// These keys name what earlier sessions stored: under a changed key the view starts from the
// default. The showTable entry is read in two places, restoreViewMode and restoreSettings.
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
// Sorting is offered for columns 0 to 8; the header, setSorting and the sort menu all rely on this
// limit.
constexpr int detailsLastSortableColumn = 8;
constexpr int detailsStatusColumn = 5;
constexpr int detailsPriorityColumn = 8;
// Removing an account or closing the view never waits longer for a server's sync thread.
constexpr int detailsThreadStopTimeoutMs = 5000;

} // namespace

// The tree's QML files live in the static desktop library; nothing else makes the linker keep their initialiser.
// The shared modules' qmldir files come with the dashboard's resources.
static void initDetailsTreeResources()
{
    static const bool registered = [] {
        // Q_INIT_RESOURCE cannot be used inside a namespace, so this function has to stay out of
        // the anonymous one above.
        Q_INIT_RESOURCE(polyvane_details);
        Q_INIT_RESOURCE(polyvane_dashboard);
        return true;
    }();
    Q_UNUSED(registered)
}

void PolyvaneDetailsView::registerTreeResources()
{
    initDetailsTreeResources();
}

PolyvaneDetailsView::PolyvaneDetailsView(QWidget *parent)
    : QWidget(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    const QString themeSuffix = MainViewParts::darkMode() ? QStringLiteral("_dark") : QString();
    m_treeIcon = QIcon(QStringLiteral(":/actionicons/action_tree") + themeSuffix);
    m_tableIcon = QIcon(QStringLiteral(":/actionicons/action_table") + themeSuffix);
    setupForm();
    // The bus may be absent. Being queued, a refresh is handled from the event loop, after the
    // code that emitted it has returned.
    if (EventBus *bus = EventBus::instance())
        connect(bus, &EventBus::refresh, this, &PolyvaneDetailsView::refreshTriggered, Qt::QueuedConnection);
    m_errorBanner->hide();
    m_detailsPane->setCurrentWidget(m_emptyPage);
    connect(m_viewButton, &QAbstractButton::clicked, this, &PolyvaneDetailsView::changeView);
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsRemoved, this, &PolyvaneDetailsView::storageItemsRemoved,
        Qt::QueuedConnection);
    m_serverList = new PolyvaneListModel(m_dataStorage, this);

    m_sensorListThread = new QThread(this);
    m_sensorListThread->setObjectName(QStringLiteral("PolyvaneSensorList"));
    // Created without a parent, because an object with a parent cannot be moved to another thread;
    // the thread's finished signal frees it instead.
    m_sensorList = new PolyvaneSensorList(m_dataStorage);
    m_sensorList->moveToThread(m_sensorListThread);
    m_sensorListThread->start(QThread::InheritPriority);
    connect(m_sensorListThread, &QThread::finished, m_sensorList, &QObject::deleteLater);
    setupTable();

    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &PolyvaneDetailsView::setSorting);
    connect(m_sortActionWidget, &SortActionWidget::sortIndicatorChanged, this, &PolyvaneDetailsView::setSorting);
    connect(m_searchLineEdit, &QLineEdit::returnPressed, this, &PolyvaneDetailsView::emitSearchTerm);
    connect(m_searchLineEdit, &CustomLineEdit::cleared, this, &PolyvaneDetailsView::emitSearchTerm);
    setupTreePage();

    // Only a move of rows stores the order; adding or removing an account leaves the stored list
    // as it is.
    connect(m_serverList, &QAbstractItemModel::rowsMoved, this, &PolyvaneDetailsView::saveAccountOrder);
    connect(m_sensorPage, &SensorWidget::breadcrumbClicked, this,
        [](int objId, int accountSqlId, Vrax::TreeObjectType type) {
            if (const Account *account = CentralInformationManager::instance()->account(accountSqlId))
                VraxDesktopApplication::instance()->openObject(account->serverGuid(), objId, type);
        });
    // The page's other links (the origin of an inherited trigger) lead, like its path, into its server's window.
    connect(m_sensorPage, &SensorWidget::navigateTo, this,
        [this](Navigator::Destination destination, BaseNavigationParameters *parameters) {
            // The raw parameters need a taker: the window manager gets them, or a local pointer
            // object takes them over and ends with the branch.
            if (BaseWindowManager *windows = VraxDesktopApplication::instance()->windowManager())
                windows->navigateServerWindow(currentSensor().sqlId, destination, parameters);
            else
                NavigationParametersPointer released(parameters);
        });
    // The view has this selection model only since setupTable set the proxy on it; another
    // setModel call would replace it and lose this connection.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &PolyvaneDetailsView::selectionChanged);

    // The order matters: restoring sets mode, sorting and filter, updateMode fits the buttons and
    // the pane to that mode, and the accounts added last start their workers with those values.
    restoreSettings();
    updateMode();
    addStoredAccounts();
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &PolyvaneDetailsView::updatedAccounts);
}

PolyvaneDetailsView::~PolyvaneDetailsView()
{
    saveSettings();
    // The tree's rows must not outlive the list they read.
    if (PolyvaneSingleton::instance()->polyvaneSensorsTreeModel() == m_serverList)
        PolyvaneSingleton::instance()->setPolyvaneSensorsTreeModel(nullptr);
    // Destroying a QThread that is still running aborts the process. If the thread does not stop
    // in time, it is taken from the view's children and deletes itself once it finishes.
    if (!stopThread(m_sensorListThread, detailsThreadStopTimeoutMs)) {
        m_sensorListThread->setParent(nullptr);
        connect(m_sensorListThread, &QThread::finished, m_sensorListThread, &QObject::deleteLater);
    }
    for (const MainViewParts::Worker &worker : qAsConst(m_accountWorkers))
        MainViewParts::stopWorker(worker, detailsThreadStopTimeoutMs);
}

// Tells a first start from a stored choice: without the key it returns "notusedyet", although
// restoreSettings then shows the tree.
QString PolyvaneDetailsView::restoreViewMode()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    if (!settings.contains(detailsShowTableKey))
        return QStringLiteral("notusedyet");
    return settings.value(detailsShowTableKey).toBool() ? QStringLiteral("table") : QStringLiteral("tree");
}

// Maps a table column to the key the servers sort by. Columns without a case fall to Name; among
// the sortable ones these are 0 and 4.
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

// Builds the widgets only; the constructor attaches models, signals and the tree's QML later. The
// splitter holds the header and the stack of tree and table on the left, and the details pane on
// the right.
void PolyvaneDetailsView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PolyvaneDetailsView"));
    resize(804, 414);
    QVBoxLayout *outer = MainViewParts::plainLayout(this, QStringLiteral("verticalLayout_3"));
    m_splitter = MainViewParts::plainSplitter(this);
    outer->addWidget(m_splitter);

    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("leftwidget"));
    QVBoxLayout *leftLayout = MainViewParts::plainLayout(left, QStringLiteral("verticalLayout"));
    leftLayout->setSpacing(0);
    leftLayout->addWidget(setupHeader(left));
    m_treeTableStack = new QStackedWidget(left);
    m_treeTableStack->setObjectName(QStringLiteral("treeTableStackedWidget"));
    m_treeTableStack->setFrameShape(QFrame::NoFrame);
    QuickSurface::prepare();
    m_treePage = new QQuickWidget(m_treeTableStack);
    m_treePage->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_treePage->setObjectName(QStringLiteral("treePage"));
    m_treeTableStack->addWidget(m_treePage);
    m_tablePage = new QWidget(m_treeTableStack);
    m_tablePage->setObjectName(QStringLiteral("tablePage"));
    QVBoxLayout *tableLayout = MainViewParts::plainLayout(m_tablePage, QStringLiteral("verticalLayout_5"));
    tableLayout->setSpacing(0);
    m_errorBanner = new PolyvaneTableErrorWidget(m_tablePage);
    m_errorBanner->setObjectName(QStringLiteral("tableErrorWidget"));
    tableLayout->addWidget(m_errorBanner);
    m_tableView = new VraxTableView(m_tablePage);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    tableLayout->addWidget(m_tableView);
    m_treeTableStack->addWidget(m_tablePage);
    leftLayout->addWidget(m_treeTableStack, 1);
    m_splitter->addWidget(left);

    m_detailsPane = MainViewParts::addSidePane(m_splitter, QStringLiteral("globalStatus"), &m_emptyPage);
    m_emptyPage->setMinimumSize(0, 0);
    m_sensorPage = new SensorWidget(m_detailsPane);
    m_sensorPage->setObjectName(QStringLiteral("sensorDetails"));
    m_detailsPane->addWidget(m_sensorPage);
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
    setFieldHint(m_searchLineEdit, tr("Enter search criteria"));
    m_searchLineEdit->setToolTip(tr("Search for sensors by ID, name, tag, or custom tag"));
    m_searchLineEdit->setIcon(
        QIcon(dark ? QStringLiteral(":/common/search_magnifier_dark") : QStringLiteral(":/common/search_magnifier")),
        CustomLineEdit::IconLeft);
    layout->addWidget(m_searchLineEdit);
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_filterMenuButton = new CustomToolButton(header);
    m_filterMenuButton->setObjectName(QStringLiteral("filterMenuButton"));
    m_filterMenuButton->setButtonType(2);
    m_filterMenuButton->setAccessibleName(tr("Filter"));
    m_filterMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_filterMenuButton->setIcon(QIcon(dark ? QStringLiteral(":/actionicons/resources/graphics/action_filter_dark")
                                           : QStringLiteral(":/actionicons/resources/graphics/action_filter")));
    auto *filterMenu = new QMenu(m_filterMenuButton);
    filterMenu->setProperty("menuType", QStringLiteral("newStyle"));
    m_statusFilter = new StatusFilterMenuWidget(filterMenu);
    holdInDropDown(filterMenu, m_statusFilter);
    m_filterMenuButton->setMenu(filterMenu);
    layout->addWidget(m_filterMenuButton);

    m_sortActionWidget = new SortActionWidget(header);
    m_sortActionWidget->setObjectName(QStringLiteral("sortActionWidget"));
    layout->addWidget(m_sortActionWidget);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    m_tableActionWidget->setButtonType(2);
    layout->addWidget(m_tableActionWidget);
    m_viewButton = new CustomToolButton(header);
    m_viewButton->setObjectName(QStringLiteral("viewButton"));
    m_viewButton->setButtonType(2);
    layout->addWidget(m_viewButton);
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
    // A header's own first arrow points down the first column, which is not how the servers are asked to sort.
    header->setSortIndicator(m_sensorList->sortColumn(), m_sortOrder);
    m_tableView->setHorizontalHeader(header);
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    m_tableView->setModel(m_proxy);
    // The list sorts the rows on its own thread and the table shows them in that order: a click on a title only
    // changes the sorting (setSorting), the proxy never sorts 100,000 rows on the GUI thread.
    header->setSectionsClickable(true);
    // The delegate is told its two special columns by number, so moving a column in the model
    // means changing these constants and sortKeyOfColumn too.
    m_tableView->setItemDelegate(new PolyvaneTableDelegate(detailsStatusColumn, detailsPriorityColumn, m_tableView));
    QStringList titles;
    for (int column = 0; column < m_tableModel->columnCount(); ++column)
        titles.append(m_tableModel->headerData(column, Qt::Horizontal).toString());
    m_tableActionWidget->setHeaderView(header, titles, true);
    // Taking 8 + 1 = 9 titles keeps columns 0 to 8: the sort menu offers only what setSorting
    // accepts, while the column menu above gets every title.
    m_sortActionWidget->buildMenu(titles.mid(0, detailsLastSortableColumn + 1), 0);
}

void PolyvaneDetailsView::setupTreePage()
{
    // The tree reads the servers and the window's theme through DetailsGlobals, and the status icons by raw status.
    initDetailsTreeResources();
    // Types, server list, image provider and import path must all be in place before setSource,
    // which loads the QML and resolves its imports right away.
    PolyvaneGlobals::registerQmlTypes();
    PolyvaneGlobals::registerQmlSingletons();
    PolyvaneSingleton::instance()->setPolyvaneSensorsTreeModel(m_serverList);
    // The engine owns the provider.
    m_treePage->engine()->addImageProvider(QStringLiteral("iconprovider"), new IconProvider);
    m_treePage->engine()->addImportPath(QStringLiteral("qrc:/imports"));
    m_treePage->setSource(QUrl(QStringLiteral("qrc:/polyvane/detailstree.qml")));
    new QuickPageTabOut(m_treePage);
    // The signal is declared in QML, where the compiler cannot see it, so it is connected by its
    // text and its argument types must match the slot's QVariant overload. If the QML fails to
    // load, the root is null: nothing is connected and the errors are logged below.
    if (QQuickItem *root = m_treePage->rootObject())
        connect(root, SIGNAL(showSensor(QVariant, int)), this, SLOT(showSensorDetails(QVariant, int)));
    for (const QQmlError &error : m_treePage->errors())
        qWarning() << "Details tree:" << error.toString();
}

void PolyvaneDetailsView::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    m_treeTableStack->setCurrentWidget(settings.value(detailsShowTableKey, false).toBool() ? m_tablePage : m_treePage);
    // On a first start the stored state is empty; restoreState then refuses it and the initial
    // sizes stay. The same goes for the header below, which keeps the arrow given in setupTable.
    m_splitter->restoreState(settings.value(detailsSplitterKey).toByteArray());
    QHeaderView *header = m_tableView->horizontalHeader();
    header->restoreState(settings.value(detailsHeaderKey).toByteArray());
    // The stored arrow is the sorting the servers are asked for: arrow and requests never disagree.
    setSorting(header->sortIndicatorSection(), header->sortIndicatorOrder());
    const int storedFilter = settings.value(detailsStatusFilterKey, detailsDefaultStatusFilter).toInt();
    // Bits the menu does not know are dropped: a stored 318 & 14333 gives 316, because the bit of
    // value 2 is not among the known flags.
    m_statusFilter->setRequestTypes(Vrax::SensorsRequestTypes(QFlag(storedFilter & detailsKnownStatusFlags)));
    settings.endGroup();
}

// Called from the destructor, while the child widgets it reads still exist. The order of the
// accounts is not written here, because saveAccountOrder stores it at each move.
void PolyvaneDetailsView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(detailsViewGroup);
    settings.setValue(detailsSplitterKey, m_splitter->saveState());
    settings.setValue(detailsShowTableKey, !isTreeMode());
    settings.setValue(detailsHeaderKey, m_tableView->horizontalHeader()->saveState());
    settings.setValue(detailsStatusFilterKey, int(m_statusFilter->requestTypes()));
    settings.endGroup();
}

// Adds the accounts in their stored order, then the rest. With 3, 7, 5 stored and 3, 5, 9 known,
// the first loop adds 3 and 5 and skips 7; the second is given 3, 5 and 9, and addAccount refuses
// the two already shown.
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

// Starts the sync worker of one account and enters it in both lists. Unknown numbers and accounts
// already shown are ignored, so callers need not check.
void PolyvaneDetailsView::addAccount(int sqlId)
{
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account || m_shownAccounts.contains(sqlId))
        return;
    // The account may have failed before validityChanged is connected below; no signal would
    // report that, so the error is picked up here.
    if (account->errorCode() != VraxError::None)
        showAccountError(account);
    const MainViewParts::Worker worker = MainViewParts::createWorker(
        account, QStringLiteral("polyvaneSensors"), QStringLiteral("PolyvaneSensors%1").arg(sqlId), this);
    m_accountWorkers.insert(sqlId, worker);
    SensorSync *sync = worker.sync;
    // Connected before the thread starts, so that a change of sorting, search or filter made from
    // here on reaches the worker.
    connect(this, &PolyvaneDetailsView::fetchMore, sync, &SensorSync::fetchMore);
    connect(this, &PolyvaneDetailsView::reloadServer, sync, &SensorSync::reloadServer);
    connect(this, &PolyvaneDetailsView::sortIndicatorChanged, sync, &SensorSync::setSorting);
    connect(this, &PolyvaneDetailsView::searchTermChanged, sync, &SensorSync::setSearchTerm);
    connect(m_statusFilter, &StatusFilterMenuWidget::requestTypesChanged, sync, &SensorSync::setRequestTypes);
    worker.thread->start(QThread::InheritPriority);
    // The init call runs on the worker's thread with values copied now, on the GUI thread; the
    // lambda must not read the view's members there. Changes made later are posted behind it and
    // so take effect after it.
    QMetaObject::invokeMethod(
        sync,
        [sync, key = m_sortKey, order = m_sortOrder, types = m_statusFilter->requestTypes(),
            term = m_searchLineEdit->text()] { sync->init(key, order, types, term); },
        Qt::QueuedConnection);
    m_sensorList->addAccount(worker.storage, account, sync);
    m_serverList->addAccount(worker.storage, account, sync);
    // The view is the context: an account signal after the view is gone reaches nothing.
    connect(account, &Account::validityChanged, this, &PolyvaneDetailsView::accountValidityChanged);
    // When destroyed is emitted the Account part of the object is already gone, so the number is
    // captured instead of being read from the account.
    connect(account, &QObject::destroyed, this, [this, sqlId] { removeAccount(sqlId); });
    m_shownAccounts.append(sqlId);
}

// Can be called twice for one account, by the Removed update and by its destruction; the second
// call finds the number gone and returns.
void PolyvaneDetailsView::removeAccount(int sqlId)
{
    if (!m_shownAccounts.contains(sqlId))
        return;
    if (m_accountWorkers.contains(sqlId)) {
        const MainViewParts::Worker worker = m_accountWorkers.take(sqlId);
        // Both lists let go of the account before its worker is stopped, because they were given
        // the worker's storage and sync.
        m_serverList->removeAccount(sqlId);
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

// Works only as a slot of an account, which it finds through sender(). A valid account loses its
// line in the banner; an invalid one with an error code gets one.
void PolyvaneDetailsView::accountValidityChanged()
{
    const auto *account = qobject_cast<Account *>(sender());
    if (!account)
        return;
    if (account->isValid()) {
        m_errorBanner->removeError(account->sqlId());
        return;
    }
    showAccountError(account);
    currentSensor() = ShownSensor();
    clearSensorPage();
}

void PolyvaneDetailsView::showAccountError(const Account *account)
{
    const int code = account->errorCode();
    if (code == VraxError::None)
        return;
    const QString error = code == VraxError::CouldNotConnect
        ? tr("Vrax Desktop could not establish a connection to the Vrax server.")
        : connectionErrorText(code, account->errorReason());
    // All three texts go into one arg call, which replaces the marks in a single pass: a display
    // name containing %3 is not filled in by mistake. Name Lab and user ops start the line with
    // "Lab (ops) - ".
    m_errorBanner->addError(
        account->sqlId(), QStringLiteral("%1 (%2) - %3").arg(account->displayName(), account->username(), error));
}

// The table's actions, the sort menu and the restored settings all change the sorting through
// here, so that the workers and the table's list are told together.
void PolyvaneDetailsView::setSorting(int logicalIndex, Qt::SortOrder order)
{
    if (logicalIndex >= 0 && logicalIndex <= detailsLastSortableColumn) {
        m_sortOrder = order;
        m_sortKey = sortKeyOfColumn(logicalIndex);
        emit sortIndicatorChanged(m_sortKey, m_sortOrder);
        m_sensorList->setSorting(logicalIndex, order);
    }
    // The column is read back from the list, so a refused index leaves both widgets on the sorting
    // still in force.
    m_tableActionWidget->setSortIndicator(m_sensorList->sortColumn(), m_sortOrder);
    m_sortActionWidget->setSortIndicator(m_sensorList->sortColumn(), m_sortOrder);
}

void PolyvaneDetailsView::setStatusFilter(Vrax::SensorsRequestTypes requestTypes)
{
    // The menu announces its new flags as after a change by the user.
    m_statusFilter->setRequestTypes(requestTypes);
}

bool PolyvaneDetailsView::isTreeMode() const
{
    return m_treeTableStack->currentWidget() == m_treePage;
}

// Returns a reference, so that an assignment lands in the memory of the mode on display. The stack
// decides which one that is, so right after a switch the next call already means the other sensor.
PolyvaneDetailsView::ShownSensor &PolyvaneDetailsView::currentSensor()
{
    return isTreeMode() ? m_treeSensor : m_tableSensor;
}

void PolyvaneDetailsView::saveAccountOrder()
{
    AppSettings().setGroupValue(detailsViewGroup, detailsAccountOrderKey, m_serverList->accountSqlIds());
}

void PolyvaneDetailsView::changeView()
{
    // The stack is switched first because updateMode and currentSensor ask it for the mode.
    m_treeTableStack->setCurrentWidget(isTreeMode() ? m_tablePage : m_treePage);
    updateMode();
}

// Each mode brings back its own last sensor: the tree's while the cache still holds it, the table's while its row
// is selected.
void PolyvaneDetailsView::updateMode()
{
    const bool tree = isTreeMode();
    m_viewButton->setIcon(tree ? m_tableIcon : m_treeIcon);
    setControlAction(m_viewButton, tree ? tr("View in a table") : tr("View in a tree"));
    m_tableActionWidget->setVisible(!tree);
    m_sortActionWidget->setVisible(tree);
    if (tree) {
        // The last tree sensor may have been removed meanwhile; a cached record is recognised by
        // an object ID above 0.
        if (m_treeSensor.id.isValid() && m_dataStorage->sensor(m_treeSensor.id).objId() > 0) {
            showSensorDetails(m_treeSensor.id, m_treeSensor.sqlId);
            return;
        }
        m_treeSensor = ShownSensor();
        clearSensorPage();
        return;
    }
    // The table keeps its selection while the tree is shown, so the selected row itself tells what
    // to bring back.
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows(0);
    if (!rows.isEmpty()) {
        showSensorDetails(rows.constFirst());
        return;
    }
    m_tableSensor = ShownSensor();
    clearSensorPage();
}

// Shows the empty page and also takes account and sensor away from the sensor page, so that it is
// not left set to either while hidden.
void PolyvaneDetailsView::clearSensorPage()
{
    m_detailsPane->setCurrentWidget(m_emptyPage);
    m_sensorPage->setStorageId(nullptr, StorageId());
}

// Receives the tree's showSensor signal. A variant that holds no StorageId becomes an empty ID,
// which the overload doing the work ignores as long as the account exists.
void PolyvaneDetailsView::showSensorDetails(const QVariant &idAsVariant, int sqlId)
{
    const StorageId id = idAsVariant.canConvert<StorageId>() ? idAsVariant.value<StorageId>() : StorageId();
    showSensorDetails(id, sqlId);
}

// The index may lie in any column, but both roles are read from column 0 of its row.
void PolyvaneDetailsView::showSensorDetails(const QModelIndex &index)
{
    const QModelIndex row = index.sibling(index.row(), 0);
    showSensorDetails(
        row.data(ObjectRoles::StorageIdRole).value<StorageId>(), row.data(ObjectRoles::SqlIdRole).toInt());
}

void PolyvaneDetailsView::showSensorDetails(const StorageId &sensorId, int sqlId)
{
    // Choosing the sensor already on display does not load it again. The pane is checked too,
    // because the page can be hidden behind the empty one.
    if (sensorId == m_sensorPage->storageId() && m_detailsPane->currentWidget() == m_sensorPage)
        return;
    Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account) {
        // With the account gone the sensor ID is dropped but the account number kept, and the pane
        // is emptied.
        currentSensor() = { StorageId(), sqlId };
        clearSensorPage();
        return;
    }
    // An empty ID for a known account changes nothing: the pane keeps what it shows.
    if (!sensorId.isValid())
        return;
    currentSensor() = { sensorId, sqlId };
    m_detailsPane->setCurrentWidget(m_sensorPage);
    m_sensorPage->setStorageId(account, sensorId);
}

void PolyvaneDetailsView::showSensor(int accountSqlId, int sensorObjId)
{
    Account *account = CentralInformationManager::instance()->account(accountSqlId);
    if (!account)
        return;
    const AccountKey key = accountIdentifier(account);
    StorageId id = m_dataStorage->storageId(sensorObjId, Vrax::SensorType, key);
    // The sensor may not be in the storage yet. A placeholder with just its object ID and account
    // is stored to obtain an ID that the tree and the page can use at once.
    if (!id.isValid()) {
        Sensor placeholder;
        placeholder.setObjId(sensorObjId);
        placeholder.setAccountSqlId(accountSqlId);
        id = m_dataStorage->updateItem(placeholder, key);
    }
    // The tree is unfolded at this account and the sensor highlighted even while the table is on
    // display.
    m_serverList->expandAccount(accountSqlId);
    m_serverList->collapseOtherAccounts(accountSqlId);
    m_serverList->highlightSensor(id);
    showSensorDetails(id, accountSqlId);
}

void PolyvaneDetailsView::selectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const auto *selection = qobject_cast<QItemSelectionModel *>(sender());
    if (!selection) {
        qDebug() << Q_FUNC_INFO << "No model!";
        return;
    }
    // The signal carries only the difference: with nothing newly selected, a row was merely
    // deselected.
    if (selected.indexes().isEmpty()) {
        m_tableSensor.id = StorageId();
        clearSensorPage();
        return;
    }
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.isEmpty()) {
        m_tableSensor.id = StorageId();
        clearSensorPage();
    } else if (rows.size() == 1) {
        showSensorDetails(rows.constFirst());
    }
}

void PolyvaneDetailsView::storageItemsRemoved(const StorageIdList &idList)
{
    // Both memories are checked for each ID, since one sensor may be the last of both modes. The
    // pane is emptied only if the mode concerned is visible; otherwise the sensor is just
    // forgotten.
    for (const StorageId &id : idList) {
        if (m_treeSensor.id.isValid() && id == m_treeSensor.id) {
            m_treeSensor.id = StorageId();
            if (isTreeMode())
                clearSensorPage();
        }
        if (m_tableSensor.id.isValid() && id == m_tableSensor.id) {
            m_tableSensor.id = StorageId();
            if (!isTreeMode())
                clearSensorPage();
        }
    }
}

void PolyvaneDetailsView::refreshTriggered(int sqlId, bool automatic)
{
    // Only the server named in the signal counts: with a sensor of account 5 shown, a refresh of
    // account 3 passes by.
    const ShownSensor &shown = isTreeMode() ? m_treeSensor : m_tableSensor;
    if (shown.sqlId == sqlId && shown.id.isValid() && m_detailsPane->currentWidget() == m_sensorPage)
        m_sensorPage->refresh(automatic);
}

void PolyvaneDetailsView::emitSearchTerm()
{
    // Sent on Enter and when the field is cleared, not at each keystroke, so the workers are not
    // asked for half-typed terms.
    emit searchTermChanged(m_searchLineEdit->text());
}

#include "moc_PolyvaneDetailsView.cpp"
