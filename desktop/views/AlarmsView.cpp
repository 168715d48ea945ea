#include "AlarmsView.h"

#include "desktop/core/GlobalConstants.h"
#include "desktop/core/UpdateThread.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/views/AlarmNavigationParameters.h"
#include "desktop/views/ItemViewHelpers.h"
#include "desktop/views/SensorListModel.h"
#include "desktop/views/SensorTableModel.h"
#include "desktop/views/StatusTreeViewDelegate.h"
#include "desktop/views/TicketListViewDelegate.h"
#include "desktop/views/VraxListView.h"
#include "desktop/views/VraxTableView.h"
#include "desktop/widgets/TableActionWidget.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace AlarmsViewInternal {

const QString settingsGroup = QStringLiteral("alarms");
const QString errorsKey = QStringLiteral("errors");
const QString acknowledgedErrorsKey = QStringLiteral("acknowledgedErrors");
const QString warningsKey = QStringLiteral("warnings");
const QString unusualsKey = QStringLiteral("unusuals");
const QString showTableKey = QStringLiteral("showTable");
const QString tableHeaderStateKey = QStringLiteral("tableHeaderState");
const QString sortByKey = QStringLiteral("sortBy");
const QString sortAscendingKey = QStringLiteral("sortAscending");
const QString sortTableAscendingKey = QStringLiteral("sortTableAscending");

using Type = Vrax::SensorsRequestType;
const Vrax::SensorsRequestTypes allAlarms
    = Type::Down | Type::DownAcknowledged | Type::DownPartial | Type::Warning | Type::Unusual;

// The server's sort key of each sort item, in the items' order.
const GetSensorsRequest::SortBy sortKeyOfItem[] = { GetSensorsRequest::SortBy(0), GetSensorsRequest::Name,
    GetSensorsRequest::LastValue, GetSensorsRequest::DowntimeSince, GetSensorsRequest::Status,
    GetSensorsRequest::Priority, GetSensorsRequest::ProbeGroupDevice };

// The server's sort key of each table column; the message column cannot be sorted by the server.
const GetSensorsRequest::SortBy sortKeyOfColumn[] = { GetSensorsRequest::SensorName,
    GetSensorsRequest::ProbeGroupDevice, GetSensorsRequest::Status, GetSensorsRequest::DowntimeSince,
    GetSensorsRequest::LastValue, GetSensorsRequest::Priority, GetSensorsRequest::SortBy(0) };

bool darkMode()
{
    return VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive();
}

QVBoxLayout *plainLayout(QWidget *widget, const QString &name)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(name);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace AlarmsViewInternal

AlarmsView::AlarmsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    using namespace AlarmsViewInternal;
    m_destination = Navigator::Alarms;
    remember(parameters);
    setupForm(account->isCluster());
    m_requestTypes = m_remembered && m_remembered->requestTypes ? *m_remembered->requestTypes : allAlarms;
    startSync(account);
    setupModels(account);
    restoreLayout();
    buildSortMenu();
    restoreStatusFilter();
    m_sortButton->setMenu(m_sortMenu);
    for (QCheckBox *box : { m_errorBox, m_partialDownBox, m_ackErrorBox, m_warningBox, m_unusualsBox })
        connect(box, &QCheckBox::clicked, this, &AlarmsView::handleCheckboxChecked);
    updateRequest();
    // Started with the view's own filter and sort: a first page of any other would be thrown away at once, and
    // with it a selection the parameters asked for.
    QMetaObject::invokeMethod(
        m_sync,
        [sync = m_sync, types = m_requestTypes, sortBy = requestSortBy(), order = requestSortOrder()] {
            sync->init(sortBy, order, types, QString());
        },
        Qt::QueuedConnection);
}

AlarmsView::~AlarmsView()
{
    stopWorkerThread();
}

void AlarmsView::stopWorkerThread()
{
    // The models read the storage: they go only after the thread that writes it has stopped, or been let go.
    m_sync->deleteLater();
    if (!stopThread(m_thread, ThreadStopTimeoutMs)) {
        // A thread that is still busy cleans up after itself; the view does not hang the window on it.
        m_thread->setParent(nullptr);
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    }
    m_listView->setModel(nullptr);
    m_tableView->setModel(nullptr);
    delete m_listModel;
    delete m_tableModel;
}

void AlarmsView::setupForm(bool cluster)
{
    using namespace AlarmsViewInternal;
    setObjectName(QStringLiteral("AlarmsView"));
    resize(640, 480);
    QVBoxLayout *layout = plainLayout(this, QStringLiteral("verticalLayout_2"));
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("verticalWidget"));
    QVBoxLayout *paneLayout = plainLayout(pane, QStringLiteral("verticalLayout"));
    paneLayout->addWidget(createHeader(pane, cluster));

    m_stackedWidgetView = new QStackedWidget(pane);
    m_stackedWidgetView->setObjectName(QStringLiteral("stackedWidgetView"));
    m_listPage = new QWidget(m_stackedWidgetView);
    m_listPage->setObjectName(QStringLiteral("listPage"));
    m_listView = new VraxListView(m_listPage);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setDropIndicatorShown(false);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setWrapping(false);
    m_listView->setUniformItemSizes(true);
    m_listView->setWordWrap(false);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setSpacing(0);
    m_listView->setContextMenuPolicy(Qt::CustomContextMenu);
    plainLayout(m_listPage, QStringLiteral("verticalLayout_3"))->addWidget(m_listView);
    m_stackedWidgetView->addWidget(m_listPage);

    m_tablePage = new QWidget(m_stackedWidgetView);
    m_tablePage->setObjectName(QStringLiteral("tablePage"));
    m_tableView = new VraxTableView(m_tablePage);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setWordWrap(false);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setSortIndicatorShown(true);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->verticalHeader()->setDefaultSectionSize(32);
    plainLayout(m_tablePage, QStringLiteral("verticalLayout_4"))->addWidget(m_tableView);
    m_stackedWidgetView->addWidget(m_tablePage);
    paneLayout->addWidget(m_stackedWidgetView);
    layout->addWidget(pane);
}

QWidget *AlarmsView::createHeader(QWidget *parent, bool cluster)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(8, 2, 2, 2);
    layout->addItem(new QSpacerItem(538, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_errorBox = addStatusBox(
        header, QStringLiteral("errorCheckBox"), QStringLiteral(":/svg/down"), tr("Show sensors in the Down status"));
    m_partialDownBox = addStatusBox(header, QStringLiteral("partialDownCheckBox"), QStringLiteral(":/svg/partdown"),
        tr("Show sensors in the Down (Partial) status"));
    m_ackErrorBox = addStatusBox(header, QStringLiteral("ackErrorCheckBox"), QStringLiteral(":/svg/downack"),
        tr("Show sensors in the Down (Acknowledged) status"));
    m_warningBox = addStatusBox(header, QStringLiteral("warningCheckBox"), QStringLiteral(":/svg/warning"),
        tr("Show sensors in the Warning status"));
    m_unusualsBox = addStatusBox(header, QStringLiteral("unusualsCheckBox"), QStringLiteral(":/svg/unusual"),
        tr("Show sensors in the Unusual status"));
    for (QCheckBox *box : { m_errorBox, m_partialDownBox, m_ackErrorBox, m_warningBox, m_unusualsBox })
        layout->addWidget(box);
    // Only a cluster reports sensors that are down on some of its nodes.
    m_partialDownBox->setVisible(cluster);

    const QString sortIcon = AlarmsViewInternal::darkMode()
        ? QStringLiteral(":/actionicons/resources/graphics/action_sort_dark.svg")
        : QStringLiteral(":/actionicons/resources/graphics/action_sort.svg");
    m_sortButton = new QToolButton(header);
    m_sortButton->setObjectName(QStringLiteral("sortButton"));
    m_sortButton->setIcon(QIcon(sortIcon));
    m_sortButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(m_sortButton);
    m_viewButton = new QToolButton(header);
    m_viewButton->setObjectName(QStringLiteral("viewButton"));
    layout->addWidget(m_viewButton);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    layout->addWidget(m_tableActionWidget);
    return header;
}

QCheckBox *AlarmsView::addStatusBox(QWidget *parent, const QString &name, const QString &icon, const QString &toolTip)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setIcon(QIcon(icon));
    box->setIconSize(QSize(12, 12));
    box->setToolTip(toolTip);
    box->setChecked(true);
    return box;
}

void AlarmsView::startSync(Account *account)
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("alarmsView"));
    m_hierarchyStorage = new RAMObjectHierarchyStorage(alarmsStorageScope, account->sqlId());
    m_hierarchyStorage->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_hierarchyStorage, &QObject::deleteLater);
    m_sync = new SensorSync(account, RAMObjectDataStorage::instance(), m_hierarchyStorage);
    m_sync->moveToThread(m_thread);
    connect(this, &AlarmsView::setRequestSortAndFilterCommand, m_sync, &SensorSync::setRequestSortAndFilterCommand);
    connect(m_sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded, Qt::UniqueConnection);
    m_thread->start(QThread::InheritPriority);
}

void AlarmsView::setupModels(Account *account)
{
    AbstractObjectDataStorage *data = RAMObjectDataStorage::instance();
    m_listModel = new SensorListModel(data, m_hierarchyStorage, m_sync, account);
    m_listDelegate = new StatusTreeViewDelegate(true, this);
    m_listDelegate->setShowParentPath(true);
    m_listDelegate->setPaintBackground(true);
    m_listDelegate->setStatusDisplayFlag(true);
    m_tableDelegate = new StatusTreeViewDelegate(false, this);
    m_tableDelegate->setPaintBackground(true);
    m_tableDelegate->setSingleLine(true);
    m_tableDelegate->setHideSeparator(true);
    m_listView->setItemDelegate(m_listDelegate);
    m_listView->setModel(m_listModel);

    m_columnTitles = { tr("Sensor"), tr("Probe > Group > Device"), tr("Status"), tr("Down for"), tr("Last Value"),
        tr("Priority"), tr("Last Message") };
    m_tableModel = new SensorTableModel(data, m_hierarchyStorage, m_sync, account);
    m_tableModel->setHorizontalHeaderLabels(m_columnTitles);
    m_tableView->setItemDelegateForColumn(SensorTableModel::SensorColumn, m_tableDelegate);
    m_tableView->setItemDelegateForColumn(SensorTableModel::PriorityColumn, new TicketListViewDelegate(this));
    m_tableView->setModel(m_tableModel);
    m_tableView->setSortingEnabled(true);
    m_tableView->horizontalHeader()->setSectionsMovable(true);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), m_columnTitles, true);
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &AlarmsView::sortIndicatorChanged);
    connect(m_viewButton, &QToolButton::clicked, this, &AlarmsView::viewButtonClicked);

    const bool dark = AlarmsViewInternal::darkMode();
    m_tableIcon = QIcon(
        dark ? QStringLiteral(":/actionicons/action_table_dark") : QStringLiteral(":/actionicons/action_table"));
    m_listIcon
        = QIcon(dark ? QStringLiteral(":/actionicons/action_tree_dark") : QStringLiteral(":/actionicons/action_tree"));
}

void AlarmsView::restoreLayout()
{
    using namespace AlarmsViewInternal;
    AppSettings settings;
    settings.beginGroup(settingsGroup);
    const bool showTable = settings.value(showTableKey, false).toBool();
    const QByteArray headerState = settings.value(tableHeaderStateKey).toByteArray();
    settings.endGroup();
    if (!headerState.isEmpty())
        m_tableView->horizontalHeader()->restoreState(headerState);
    changeView(showTable);
}

void AlarmsView::restoreStatusFilter()
{
    using namespace AlarmsViewInternal;
    AppSettings settings;
    settings.beginGroup(settingsGroup);
    if (!settings.contains(errorsKey)) {
        settings.endGroup();
        return;
    }
    m_errorBox->setChecked(settings.value(errorsKey, false).toBool());
    m_ackErrorBox->setChecked(settings.value(acknowledgedErrorsKey, false).toBool());
    m_warningBox->setChecked(settings.value(warningsKey, false).toBool());
    m_unusualsBox->setChecked(settings.value(unusualsKey, false).toBool());
    settings.endGroup();
    handleCheckboxChecked(false);
}

void AlarmsView::buildSortMenu()
{
    using namespace AlarmsViewInternal;
    m_sortMenu = new QMenu(this);
    m_sortMenu->setObjectName(QStringLiteral("sortMenu"));
    m_sortGroup = new QActionGroup(this);
    m_sortGroup->setExclusive(true);
    const QStringList texts = { tr("No Sorting"), tr("Name"), tr("Last Value"), tr("Down for"), tr("Status"),
        tr("Priority"), tr("Probe > Group > Device") };
    for (int item = 0; item < texts.size(); ++item) {
        QAction *action = m_sortMenu->addAction(texts.at(item));
        action->setCheckable(true);
        action->setData(item);
        m_sortGroup->addAction(action);
    }
    const QString suffix = darkMode() ? QStringLiteral("-dark") : QString();
    m_upIcon = QStringLiteral(":/theme/windows/windows-up-arrow") + suffix;
    m_downIcon = QStringLiteral(":/theme/windows/windows-down-arrow") + suffix;
    m_checkIcon = QStringLiteral(":/theme/windows/windows-checkbox-checked") + suffix;

    AppSettings settings;
    settings.beginGroup(settingsGroup);
    int current = SortByPriority;
    if (settings.contains(sortByKey) && settings.contains(sortAscendingKey)) {
        current = qBound(0, settings.value(sortByKey, int(SortByPriority)).toInt(), int(texts.size()) - 1);
        m_sortAscending = settings.value(sortAscendingKey, false).toBool();
        m_tableSortAscending = settings.value(sortTableAscendingKey, false).toBool();
    }
    settings.endGroup();
    m_sortItem = SortByItem(current);
    makeSortActionCurrent(m_sortMenu->actions().at(current));
    connect(m_sortMenu, &QMenu::triggered, this, &AlarmsView::sortItemTriggered);
}

void AlarmsView::makeSortActionCurrent(QAction *action)
{
    updateSortToolTip(action->text());
    action->setChecked(true);
    updateSortIcon(action);
    m_currentSortAction = action;
}

void AlarmsView::sortItemTriggered(QAction *action)
{
    const auto item = SortByItem(action->data().toInt());
    if (item == m_sortItem) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortAscending = true;
        if (m_currentSortAction)
            m_currentSortAction->setIcon(QIcon());
    }
    m_sortItem = item;
    makeSortActionCurrent(action);
    updateRequest();
    emit internalNavigation(Navigator::Alarms);
}

void AlarmsView::updateSortToolTip(const QString &text)
{
    if (m_sortItem == NoSorting) {
        m_sortButton->setToolTip(text);
        return;
    }
    m_sortButton->setToolTip(
        tr("Sorted by %1 (%2 order)").arg(text, m_sortAscending ? tr("ascending") : tr("descending")));
}

void AlarmsView::updateSortIcon(QAction *action)
{
    if (action->data().toInt() == NoSorting)
        action->setIcon(QIcon(m_checkIcon));
    else
        action->setIcon(QIcon(m_sortAscending ? m_upIcon : m_downIcon));
}

bool AlarmsView::tableShown() const
{
    return m_stackedWidgetView->currentWidget() == m_tablePage;
}

void AlarmsView::viewButtonClicked()
{
    changeView(!tableShown());
    // The other view sorts by its own key and direction.
    updateRequest();
}

void AlarmsView::changeView(bool forceShowTable)
{
    if (forceShowTable) {
        m_currentModel = m_tableModel;
        m_currentSelectionModel = m_tableView->selectionModel();
        m_listView->clearSelection();
        m_stackedWidgetView->setCurrentWidget(m_tablePage);
    } else {
        m_currentModel = m_listModel;
        m_currentSelectionModel = m_listView->selectionModel();
        m_tableView->clearSelection();
        m_stackedWidgetView->setCurrentWidget(m_listPage);
        m_listDelegate->setHideSeparator(false);
        m_listDelegate->setFullRowWidth(true);
    }
    m_tableActionWidget->setVisible(forceShowTable);
    m_sortButton->setVisible(!forceShowTable);
    updateViewButton();
}

void AlarmsView::updateViewButton()
{
    const bool table = tableShown();
    m_viewButton->setIcon(table ? m_listIcon : m_tableIcon);
    m_viewButton->setToolTip(table ? tr("View in a list") : tr("View in a table"));
}

bool AlarmsView::isCluster() const
{
    const Account *account = this->account();
    return account && account->isCluster();
}

bool AlarmsView::allStatusBoxes(bool checked) const
{
    const bool four = m_errorBox->isChecked() == checked && m_ackErrorBox->isChecked() == checked
        && m_warningBox->isChecked() == checked && m_unusualsBox->isChecked() == checked;
    return four && (!isCluster() || m_partialDownBox->isChecked() == checked);
}

void AlarmsView::handleCheckboxChecked(bool toggled)
{
    Q_UNUSED(toggled)
    // A list of no states would be empty: unchecking the last box brings all of them back.
    if (allStatusBoxes(false)) {
        for (QCheckBox *box : { m_errorBox, m_partialDownBox, m_ackErrorBox, m_warningBox, m_unusualsBox })
            box->setChecked(true);
    }
    changeRequestType();
}

void AlarmsView::changeRequestType()
{
    using Type = Vrax::SensorsRequestType;
    if (allStatusBoxes(true)) {
        m_requestTypes = AlarmsViewInternal::allAlarms;
    } else {
        m_requestTypes = {};
        m_requestTypes.setFlag(Type::Down, m_errorBox->isChecked());
        m_requestTypes.setFlag(Type::DownAcknowledged, m_ackErrorBox->isChecked());
        m_requestTypes.setFlag(Type::Warning, m_warningBox->isChecked());
        m_requestTypes.setFlag(Type::Unusual, m_unusualsBox->isChecked());
        if (isCluster() && m_partialDownBox->isChecked())
            m_requestTypes |= Type::DownPartial;
    }
    updateRequest();
    emit internalNavigation(Navigator::Alarms);
}

GetSensorsRequest::SortBy AlarmsView::requestSortBy() const
{
    using namespace AlarmsViewInternal;
    if (!tableShown())
        return sortKeyOfItem[m_sortItem];
    const QHeaderView *header = m_tableView->horizontalHeader();
    const int column = header->sortIndicatorSection();
    if (!header->isSortIndicatorShown() || column < 0 || column >= SensorTableModel::ColumnCount)
        return GetSensorsRequest::SortBy(0);
    return sortKeyOfColumn[column];
}

Qt::SortOrder AlarmsView::requestSortOrder() const
{
    if (!tableShown())
        return m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
    const QHeaderView *header = m_tableView->horizontalHeader();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // The server ranks statuses the other way round from the header's reading of them.
    if (header->sortIndicatorSection() == SensorTableModel::StatusColumn)
        return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    return order;
}

void AlarmsView::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(order)
    if (logicalIndex != SensorTableModel::MessageColumn && m_currentModel)
        updateRequest();
}

void AlarmsView::updateRequest()
{
    if (!account())
        return;
    if (m_remembered)
        connect(m_sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded, Qt::UniqueConnection);
    emit setRequestSortAndFilterCommand(m_requestTypes, requestSortBy(), requestSortOrder(), QVariant(QString()));
    using Type = Vrax::SensorsRequestType;
    m_errorBox->setChecked(m_requestTypes.testFlag(Type::Down));
    m_ackErrorBox->setChecked(m_requestTypes.testFlag(Type::DownAcknowledged));
    m_warningBox->setChecked(m_requestTypes.testFlag(Type::Warning));
    m_unusualsBox->setChecked(m_requestTypes.testFlag(Type::Unusual));
}

void AlarmsView::remember(BaseNavigationParameters *parameters)
{
    const auto *alarms = dynamic_cast<const AlarmNavigationParameters *>(parameters);
    if (!alarms) {
        m_remembered.reset();
        return;
    }
    m_remembered = Remembered { alarms->selectedRow(), alarms->sensorId(), alarms->requestTypes() };
}

void AlarmsView::initialPageLoaded(int sqlId, SensorSync::SyncState state)
{
    if (sqlId != accountSqlId() || state != SensorSync::Success)
        return;
    disconnect(m_sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded);
    selectRemembered();
}

void AlarmsView::selectRemembered()
{
    if (!m_remembered || (m_remembered->selectedRow < 0 && m_remembered->sensorId < 0)) {
        m_currentSelectionModel->clearSelection();
        return;
    }
    if (!account())
        return;
    if (m_remembered->sensorId >= 1) {
        const QModelIndexList found = m_currentModel->match(m_currentModel->index(0, 0), ObjectRoles::ObjIdRole,
            m_remembered->sensorId, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            m_currentSelectionModel->clearSelection();
        else
            selectIndex(found.first());
        return;
    }
    if (m_remembered->selectedRow >= 0)
        selectIndex(m_currentModel->index(m_remembered->selectedRow, 0));
}

void AlarmsView::selectIndex(const QModelIndex &index)
{
    m_currentSelectionModel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_currentSelectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

BaseNavigationParameters *AlarmsView::activeParameters()
{
    auto *parameters = createAlarmNavigationParameters();
    parameters->setRequestTypes(m_requestTypes);
    const QModelIndexList selected
        = m_currentSelectionModel ? m_currentSelectionModel->selectedRows() : QModelIndexList();
    parameters->setSelectedRow(selected.size() == 1 ? selected.first().row() : -1);
    return parameters;
}

void AlarmsView::navigate(BaseNavigationParameters *parameters)
{
    remember(parameters);
    if (m_remembered && m_remembered->requestTypes)
        m_requestTypes = *m_remembered->requestTypes;
    updateRequest();
    // Rows that are loaded already show the sensor now; the next page that arrives selects it again.
    if (m_remembered && m_currentModel->rowCount() > 0)
        selectRemembered();
}

void AlarmsView::saveSettings()
{
    using namespace AlarmsViewInternal;
    AppSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(errorsKey, m_errorBox->isChecked());
    settings.setValue(acknowledgedErrorsKey, m_ackErrorBox->isChecked());
    settings.setValue(warningsKey, m_warningBox->isChecked());
    settings.setValue(unusualsKey, m_unusualsBox->isChecked());
    settings.setValue(showTableKey, tableShown());
    settings.setValue(tableHeaderStateKey, m_tableView->horizontalHeader()->saveState());
    if (QAction *checked = m_sortGroup->checkedAction()) {
        settings.setValue(sortByKey, checked->data().toInt());
        settings.setValue(sortAscendingKey, m_sortAscending);
        settings.setValue(sortTableAscendingKey, m_tableSortAscending);
    }
    settings.endGroup();
    settings.sync();
}

QString AlarmsView::title(bool translated) const
{
    return translated ? tr("Alarms") : QStringLiteral("Alarms");
}

void AlarmsView::refresh(bool automatic)
{
    // The sync follows the account's refreshes by itself.
    Q_UNUSED(automatic)
}

#include "moc_AlarmsView.cpp"
