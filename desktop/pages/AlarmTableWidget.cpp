/*
 * Shows the alarm sensors of one object in a table sorted by the server. setupColumns builds a new
 * model, restores the saved header and sort, and calls load, which gives the model a request with
 * the current sort key. A sort change arrives in sortIndicatorChanged, which loads again only if
 * column or order differ from those in force. The header stays disabled until the first page has
 * arrived.
 */
#include "desktop/pages/AlarmTableWidget.h"

#include "desktop/api/GetAlarmTableRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/AppSettings.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Shared by all instances, whichever of the two layouts they show, so the state saved last is the
// one restored next.
const QString alarmSettingsGroup = QStringLiteral("alarmtablewidget");
const QString alarmSortColumnKey = QStringLiteral("sortColumn");
const QString alarmSortOrderKey = QStringLiteral("sortOrder");
const QString alarmHeaderStateKey = QStringLiteral("tableHeaderState");
constexpr int alarmRowHeight = 32;

} // namespace

AlarmTableWidget::AlarmTableWidget(QWidget *parent)
    : QFrame(parent)
{
    // Comes first, as it creates the table and the action bar used below.
    setupForm();
    auto *statusDelegate = new StatusTreeViewDelegate(false, this);
    statusDelegate->setPaintBackground(true);
    statusDelegate->setHideSeparator(true);
    statusDelegate->setSingleLine(true);
    // Column 0 is the sensor in both layouts, so this delegate is set once; setupColumns changes
    // only the delegates from column 1 on.
    m_tableView->setItemDelegateForColumn(0, statusDelegate);
    m_priorityDelegate = new TicketListViewDelegate(this);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &AlarmTableWidget::tableViewItemDoubleClicked);
    connect(
        m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &AlarmTableWidget::sortIndicatorChanged);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &AlarmTableWidget::customContextMenuRequested);
    toggleAlarmslist(false);
}

AlarmTableWidget::~AlarmTableWidget()
{
    // The table is a child widget and still exists here; QWidget deletes its children after this
    // body.
    saveSettings();
}

void AlarmTableWidget::setupForm()
{
    setObjectName(QStringLiteral("AlarmTableWidget"));
    resize(400, 300);
    setLineWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_tableActionWidget = addTableActionBar(this, layout, 375);
    m_tableView = new VraxTableView(this);
    m_tableView->setObjectName(QStringLiteral("alarmsTableView"));
    // Named as the tab it shows on.
    m_tableView->setAccessibleName(tr("Alarms"));
    setupSensorTable(m_tableView);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without this policy the view does not emit customContextMenuRequested.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->verticalHeader()->setDefaultSectionSize(alarmRowHeight);
    m_tableView->verticalHeader()->setMinimumSectionSize(alarmRowHeight);
    layout->addWidget(m_tableView);
}

void AlarmTableWidget::setupColumns(Account *account, int objId, bool showDevice)
{
    if (!account)
        return;
    m_accountSqlId = account->sqlId();
    m_showDevice = showDevice;
    m_objectId = objId;
    QStringList titles { tr("Sensor"), tr("Down for"), tr("Last Value"), tr("Priority"), tr("Message") };
    if (showDevice)
        titles.insert(1, tr("Device"));
    // In both layouts Message is the last column and Priority the one before it: 4 and 3 of five
    // columns, 5 and 4 of six. The code below finds them by counting back from this number.
    const int columns = int(titles.size());

    auto *marshaller = new SensorsJsonMarshaller(columns, m_accountSqlId, this, QStringLiteral("sensors"));
    auto *model = new InfiniteLoadItemModel(marshaller, columns, this);
    // Ties the marshaller's life to the model that uses it, so replacing the model releases both.
    marshaller->setParent(model);
    m_tableView->setModel(model);
    // The view already shows the new model here, so the old one can go.
    if (m_model)
        m_model->deleteLater();
    m_model = model;
    m_model->setHorizontalHeaderLabels(titles);
    // The stars move with the Priority column between the two layouts.
    for (int column = 1; column < columns; ++column)
        m_tableView->setItemDelegateForColumn(column, column == columns - 2 ? m_priorityDelegate : nullptr);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), titles, true);
    // Translated titles are longer than the default widths suit; a state the user left wins afterwards.
    widenSectionsToTitles(m_tableView->horizontalHeader());

    restoreSettings();
    if (!m_pageArrived) {
        // No indicator before there are rows to sort, whatever the restored header state holds.
        const QSignalBlocker blocker(m_tableView->horizontalHeader());
        // Signals are blocked, or the header would announce column -1 as a new sort.
        m_tableView->horizontalHeader()->setSortIndicator(-1, m_sortOrder);
    }
    // Priority is the highest column that can be sorted. A 4 saved by the six-column layout
    // becomes 3 in the five-column one, which is Priority again.
    m_sortColumn = std::min(m_sortColumn, columns - 2);
    // Passes the values already in force, so it only works out the sort key for this layout; the
    // load follows below, once.
    sortIndicatorChanged(m_sortColumn, m_sortOrder);
    load(account);
}

void AlarmTableWidget::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(alarmSettingsGroup);
    restoreHeaderStateIfFits(m_tableView->horizontalHeader(), settings.value(alarmHeaderStateKey).toByteArray());
    // Without a saved column the current sort stays, which at first is column 3, descending.
    if (settings.contains(alarmSortColumnKey)) {
        m_sortColumn = settings.value(alarmSortColumnKey, 0).toInt();
        m_sortOrder = Qt::SortOrder(settings.value(alarmSortOrderKey, 0).toInt());
    }
    settings.endGroup();
}

void AlarmTableWidget::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(alarmSettingsGroup);
    settings.setValue(alarmSortColumnKey, m_sortColumn);
    settings.setValue(alarmSortOrderKey, int(m_sortOrder));
    settings.setValue(alarmHeaderStateKey, m_tableView->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

// An index outside the list gives Message. Index 2 means DowntimeSince with the Device column and
// LastValue without it.
GetSensorsRequest::SortBy AlarmTableWidget::sortKeyOf(int logicalIndex, bool showDevice)
{
    using Key = GetSensorsRequest::SortBy;
    static const QList<Key> withDevice { Key::Name, Key::Device, Key::DowntimeSince, Key::LastValue, Key::Priority };
    static const QList<Key> withoutDevice { Key::Name, Key::DowntimeSince, Key::LastValue, Key::Priority };
    const QList<Key> &keys = showDevice ? withDevice : withoutDevice;
    return logicalIndex >= 0 && logicalIndex < keys.size() ? keys.at(logicalIndex) : Key::Message;
}

void AlarmTableWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // The message column is not sortable: the indicator goes back to the sort in force.
    if (m_model && logicalIndex == m_model->columnCount() - 1) {
        m_tableActionWidget->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    // Has to be compared before the members are overwritten.
    const bool changed = logicalIndex != m_sortColumn || order != m_sortOrder;
    m_sortColumn = logicalIndex;
    m_sortOrder = order;
    // Worked out even for an unchanged sort, as setupColumns may have switched the layout under
    // the same index.
    m_sortKey = sortKeyOf(logicalIndex, m_showDevice);
    if (!changed)
        return;
    // Looked up by id each time; if the account is gone, the new sort is kept but nothing loads.
    if (Account *account = CentralInformationManager::instance()->account(m_accountSqlId))
        load(account);
}

void AlarmTableWidget::load(Account *account)
{
    if (!m_model)
        return;
    // Several loads before the first page arrives still leave one connection, which
    // initialPageLoaded removes.
    connect(
        m_model, &InfiniteLoadItemModel::pageLoaded, this, &AlarmTableWidget::initialPageLoaded, Qt::UniqueConnection);
    m_model->reload(false);
    // Sort key and order are handed over here, so a changed sort takes a new request.
    m_model->setRequest(
        new GetAlarmTableRequest(VraxClient::instance(), account, m_objectId, m_sortKey, m_sortOrder, this));
}

void AlarmTableWidget::refresh()
{
    if (m_model)
        m_model->reload(true);
}

void AlarmTableWidget::initialPageLoaded()
{
    // Wanted once per load: further pages leave the header and its indicator alone.
    disconnect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &AlarmTableWidget::initialPageLoaded);
    // Stays set, so a later setupColumns does not clear the indicator again.
    m_pageArrived = true;
    toggleAlarmslist(true);
    m_tableActionWidget->setSortIndicator(m_sortColumn, m_sortOrder);
}

void AlarmTableWidget::toggleAlarmslist(bool notEmpty)
{
    m_tableView->horizontalHeader()->setEnabled(notEmpty);
}

void AlarmTableWidget::customContextMenuRequested(const QPoint &pos)
{
    // The signal gives the position in viewport coordinates, which indexAt expects and the mapping
    // below starts from.
    const QModelIndex clicked = m_tableView->indexAt(pos);
    if (!clicked.isValid())
        return;
    // selectedRows(0) returns indexes of column 0, so the clicked one must be in column 0 to be
    // found among them.
    const QModelIndex index = clicked.siblingAtColumn(0);
    QItemSelectionModel *selection = m_tableView->selectionModel();
    // A selection of several rows survives the click. With rows 2 and 4 selected, a click on 4
    // opens the menu for both, and a click on 7 opens none.
    if (selection->selectedRows(0).size() <= 1)
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.size() == 1 || rows.contains(index))
        emit triggeredSensorMenu(m_tableView->viewport()->mapToGlobal(pos), index, rows);
}

void AlarmTableWidget::tableViewItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit navigateTo(Navigator::Devices, sensorRowNavigation(m_accountSqlId, index));
}

#include "moc_AlarmTableWidget.cpp"
