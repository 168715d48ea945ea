/*
 * Turns two dependent filter boxes and a date range into a query string and shows the matching log
 * or history rows in a table that loads page by page. load() has to come first: it makes the
 * marshaller, the range picker and, through setupColumns(), the model, and without a model
 * loading, refreshing and selecting do nothing. A change in the first box rebuilds the columns and
 * refills the second box, whose own index change then starts loadInitialPage(). When the first
 * page arrives, initialPageLoaded() sizes the columns and applies a pending selection. Picked rows
 * leave through the clicked() signal, and column widths are stored separately for the log and the
 * history form.
 */
#include "LogsListWidget.h"

#include "desktop/api/GetLogsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/LogsJsonMarshaller.h"
#include "desktop/model/LogsListInfiniteLoadItemModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/FittedColumns.h"
#include "desktop/widgets/LogEntryDelegate.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

const QString settingsGroupName = QStringLiteral("loglistwidget");
const QString headerStateKey = QStringLiteral("tableHeaderState");
// The 24-hour form the date filter is sent in: 5 March 2024, 14:30 becomes 2024-03-05-14-30-00.
const QString rangeFormat = QStringLiteral("yyyy-MM-dd-hh-mm-ss");
constexpr int firstColumnWidth = 200;
constexpr int logRowHeight = 32;
// Status-change entries after this combo position are set off by a separator line.
constexpr int statusChangeSeparatorIndex = 5;

// Reads the value stored with the current item, not its index, because separators and left-out
// entries shift the indexes. Without a current item the data is invalid and the result is the
// enumerator with value 0, for example All or UpAndDown.
template<typename Item> Item logFilterValue(const QComboBox *combo)
{
    return combo->currentData().value<Item>();
}

template<typename Item> void addLogFilterItem(QComboBox *combo, const QString &text, Item value)
{
    combo->addItem(text, QVariant::fromValue(value));
}

} // namespace

// The settings prefix is the parent's object name at this moment, so the parent must be named
// before the list is built; a later rename is not noticed.
LogsListWidget::LogsListWidget(QWidget *parent)
    : QFrame(parent)
    , m_settingsPrefix(parent ? parent->objectName() : QString())
{
    setupForm();
    for (QComboBox *combo : { m_filterCombo, m_subFilterCombo }) {
        combo->setView(new ComboBoxListView(combo));
        combo->hide();
        // activated fires only when the user picks an entry, so filling the boxes from code
        // reports no navigation. The currentIndexChanged connections below react to both.
        connect(combo, &QComboBox::activated, this, [this] { emit internalNavigation(Navigator::Logs); });
    }
    connect(m_filterCombo, &QComboBox::currentIndexChanged, this, &LogsListWidget::primaryFilterChanged);
    connect(m_subFilterCombo, &QComboBox::currentIndexChanged, this, &LogsListWidget::subFilterChanged);
}

LogsListWidget::~LogsListWidget()
{
    // The child widgets and the model are destroyed after this body, so the header can still be
    // read here.
    saveSettings();
}

void LogsListWidget::setupForm()
{
    setObjectName(QStringLiteral("LogsListWidget"));
    resize(400, 300);
    setLineWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setContentsMargins(8, 2, 10, 2);
    m_filterCombo = new QComboBox(header);
    m_filterCombo->setObjectName(QStringLiteral("comboBox1"));
    headerLayout->addWidget(m_filterCombo);
    m_subFilterCombo = new QComboBox(header);
    m_subFilterCombo->setObjectName(QStringLiteral("comboBox2"));
    setComboBoxName(m_filterCombo, tr("Shown log entries"));
    setComboBoxName(m_subFilterCombo, tr("Log entry filter"));
    m_subFilterCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    headerLayout->addWidget(m_subFilterCombo);
    headerLayout->addStretch();
    m_dateRangeContainer = new QWidget(header);
    m_dateRangeContainer->setObjectName(QStringLiteral("quickAndDateTimeRange"));
    auto *rangeLayout = new QHBoxLayout(m_dateRangeContainer);
    rangeLayout->setObjectName(QStringLiteral("quickAndDateTimeRangeLayout"));
    // Keeps the style's left margin as the gap to the filter boxes and drops the other three.
    rangeLayout->setContentsMargins(rangeLayout->contentsMargins().left(), 0, 0, 0);
    headerLayout->addWidget(m_dateRangeContainer);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    headerLayout->addWidget(m_tableActionWidget);
    layout->addWidget(header);

    m_tableView = new VraxTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setFrameShadow(QFrame::Plain);
    m_tableView->setLineWidth(0);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setDropIndicatorShown(false);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setShowGrid(false);
    m_tableView->setWordWrap(false);
    m_tableView->horizontalHeader()->setHighlightSections(false);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setDefaultSectionSize(logRowHeight);
    m_tableView->verticalHeader()->setMinimumSectionSize(logRowHeight);
    layout->addWidget(m_tableView);
}

// Only stores the id; the rows shown change with the next loadInitialPage().
void LogsListWidget::setObjectId(int objId)
{
    m_objectId = objId;
}

// The one-time setup runs on the first call that has an account. Later calls skip it, keep that
// account and its range picker, and only rebuild the columns. A null account before that leaves
// the list without a model.
void LogsListWidget::load(Account *account, bool objectHistory)
{
    if (!m_loaded && account) {
        // The id is kept instead of the pointer; account() looks the account up for each use, and
        // its users here check for null.
        m_accountSqlId = account->sqlId();
        m_marshaller = new LogsJsonMarshaller(account, this);
        m_rangePicker = new QuickAndDateTimeRangePickerWidget(account->timeZone(), this);
        m_dateRangeContainer->layout()->addWidget(m_rangePicker);
        connect(m_rangePicker, &QuickAndDateTimeRangePickerWidget::filterRangeChanged, this,
            &LogsListWidget::filterRangeChanged);
        m_tableView->setItemDelegate(new LogEntryDelegate(this));
        connect(m_tableView, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { onItemActivated(index, true); });
        connect(m_tableView, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { onItemActivated(index, true); });
        m_tableView->installEventFilter(this);
        m_loaded = true;
    } else {
        // The query of the earlier form no longer applies; loadInitialPage() builds the next one.
        m_filterQuery.clear();
    }
    setupColumns(objectHistory);
    // Named as the tab that shows an object's log or history.
    m_tableView->setAccessibleName(objectHistory ? tr("History") : tr("Log"));
}

// Replaces the model with an empty one of three columns for the history or six for the log. It
// requests nothing, so a caller that wants rows must follow it with loadInitialPage().
void LogsListWidget::setupColumns(bool objectHistory)
{
    if (!m_loaded)
        return;
    // Set before sizeColumns() runs below, because settingsGroup() picks the saved widths by this
    // flag.
    m_objectHistory = objectHistory;
    // Deletion waits for the event loop, so the view keeps a valid model until setModel() below
    // gives it the new one.
    if (m_model)
        m_model->deleteLater();
    m_columnTitles = objectHistory
        ? QStringList { tr("Date/Time"), tr("User"), tr("Message") }
        : QStringList { tr("Date/Time"), tr("Parent"), tr("Type"), tr("Object"), tr("Status"), tr("Message") };
    m_model = new LogsListInfiniteLoadItemModel(m_marshaller, m_columnTitles.size(), this);
    m_model->setHorizontalHeaderLabels(m_columnTitles);
    m_tableView->setModel(m_model);
    // The first column's width and the user's restored widths stay while they fit; where they would scroll the table
    // sideways (German titles beside a fitted list, a narrower window than they were saved in) the columns are fitted.
    delete m_fittedColumns;
    m_fittedColumns = new FittedColumns(m_tableView, FittedColumns::Mode::WhenTheyOverflow);
    // The index of the Message column, which is the last in both forms.
    m_model->setPlainToolTipColumn(objectHistory ? 2 : 5);
    // A setDateRangeVisible() call made before load() is overruled here.
    m_dateRangeContainer->setVisible(!objectHistory);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), m_columnTitles, false);
    // An empty list gets no first page: its titles are sized now.
    sizeColumns();
}

// Wide enough for the titles, or as the user left them.
void LogsListWidget::sizeColumns()
{
    // The order counts: a fixed first width, then room for the titles, then the saved state last,
    // so that the user's widths win over both defaults.
    m_tableView->setColumnWidth(0, firstColumnWidth);
    widenSectionsToTitles(m_tableView->horizontalHeader());
    restoreHeaderState();
}

void LogsListWidget::setDateRangeVisible(bool visible)
{
    m_dateRangeContainer->setVisible(visible);
}

// An empty box gives 0, the value of All.
int LogsListWidget::currentPrimary() const
{
    return int(logFilterValue<PrimaryItem>(m_filterCombo));
}

// Builds the filter part of the request from the boxes and the range picker. It reads the widgets
// only, so it must run after they have their new values.
QString LogsListWidget::buildFilterQuery() const
{
    // Object pages never fill the filter box: their history is the object's alone, without a date range.
    if (m_objectHistory && m_filterCombo->count() == 0)
        return QString();
    // With an empty filter box the plain log is meant. Otherwise the history form counts as
    // ObjectHistory (3) whatever the box says, and in the log form the box decides.
    const int primary = m_filterCombo->count() == 0 ? 0 : (m_objectHistory ? 3 : currentPrimary());
    QString fragment;
    switch (PrimaryItem(primary)) {
    case PrimaryItem::StatusChanges:
        fragment = statusChangeFilter(logFilterValue<StatusChangeItem>(m_subFilterCombo));
        break;
    case PrimaryItem::SystemEvents:
        fragment = systemEventFilter(logFilterValue<SystemEventItem>(m_subFilterCombo));
        break;
    case PrimaryItem::ObjectHistory:
        // Returns at once, so a history query never carries a date range.
        return objectHistoryFilter(logFilterValue<ObjectHistoryItem>(m_subFilterCombo), account());
    case PrimaryItem::All:
        break;
    }
    // Without a picker, or with the whole time chosen, the status filter stands alone; for
    // PrimaryItem::All that is an empty string.
    if (!m_rangePicker || m_rangePicker->isAllSelected())
        return fragment;
    // Down over the first day of March 2024 gives
    // &filter_status=608&filter_status=620&filter_dstart=2024-03-01-00-00-00&filter_dend=2024-03-02-00-00-00
    // when the range ends at midnight.
    return QStringLiteral("%1&filter_dstart=%2&filter_dend=%3")
        .arg(fragment, m_rangePicker->rangeStart().toString(rangeFormat),
            m_rangePicker->rangeEnd().toString(rangeFormat));
}

// A choice that covers several states repeats the filter_status key once for each code. UpAndDown
// joins the two codes of Down with the one of Up, so a code added to either belongs there too.
QString LogsListWidget::statusChangeFilter(StatusChangeItem item)
{
    switch (item) {
    case StatusChangeItem::UpAndDown:
        return QStringLiteral("&filter_status=608&filter_status=607&filter_status=620");
    case StatusChangeItem::Down:
        return QStringLiteral("&filter_status=608&filter_status=620");
    case StatusChangeItem::Warning:
        return QStringLiteral("&filter_status=609");
    case StatusChangeItem::Unusual:
        return QStringLiteral("&filter_status=610");
    case StatusChangeItem::Up:
        return QStringLiteral("&filter_status=607");
    case StatusChangeItem::PausedResumed:
        return QStringLiteral(
            "&filter_status=602&filter_status=603&filter_status=604&filter_status=605&filter_status=606");
    case StatusChangeItem::AcknowledgedAlarms:
        return QStringLiteral("&filter_status=619");
    }
    // Reached only by a value outside the enumeration, which then filters nothing.
    return QString();
}

// The groups may overlap: code 10 is requested under both ProbeRelated and StatusMessages.
QString LogsListWidget::systemEventFilter(SystemEventItem item)
{
    switch (item) {
    case SystemEventItem::ProbeRelated:
        return QStringLiteral("&filter_status=701&filter_status=612&filter_status=613&filter_status=614"
                              "&filter_status=4&filter_status=5&filter_status=12&filter_status=10");
    case SystemEventItem::ClusterRelated:
        return QStringLiteral("&filter_status=851&filter_status=852&filter_status=853&filter_status=854"
                              "&filter_status=855&filter_status=856&filter_status=857&filter_status=858"
                              "&filter_status=859");
    case SystemEventItem::AutoDiscovery:
        return QStringLiteral(
            "&filter_status=801&filter_status=802&filter_status=803&filter_status=804&filter_status=805");
    case SystemEventItem::NotificationRelated:
        return QStringLiteral("&filter_status=13&filter_status=14");
    case SystemEventItem::StatusMessages:
        return QStringLiteral("&filter_status=1&filter_status=2&filter_status=3&filter_status=6&filter_status=7"
                              "&filter_status=8&filter_status=9&filter_status=10&filter_status=11");
    }
    return QString();
}

// Selects a history by id instead of by status code. Only MyAccount depends on the account: a user
// id of 100 gives &id=100. The other entries use fixed ids.
QString LogsListWidget::objectHistoryFilter(ObjectHistoryItem item, const Account *account)
{
    switch (item) {
    case ObjectHistoryItem::MyAccount:
        return account ? QStringLiteral("&id=%1").arg(account->userId()) : QString();
    case ObjectHistoryItem::SystemAdministration:
        return QStringLiteral("&id=810");
    case ObjectHistoryItem::NotificationRelated:
        return QStringLiteral("&id=-3");
    case ObjectHistoryItem::Schedules:
        return QStringLiteral("&id=-7");
    case ObjectHistoryItem::UserAccounts:
        return QStringLiteral("&id=-1");
    case ObjectHistoryItem::UserGroups:
        return QStringLiteral("&id=-2");
    case ObjectHistoryItem::Reports:
        return QStringLiteral("&id=-4");
    case ObjectHistoryItem::Libraries:
        return QStringLiteral("&id=-6");
    case ObjectHistoryItem::Maps:
        return QStringLiteral("&id=-5");
    }
    return QString();
}

// Starts the list over with the current filter. Each filter or range change ends up here, and
// several calls in a row are possible while one box is being refilled.
void LogsListWidget::loadInitialPage()
{
    if (!m_model)
        return;
    // Stored so that filterQuery() tells what the rows were requested with, even after a box has
    // moved on.
    m_filterQuery = buildFilterQuery();
    // A second call before the first page has arrived would otherwise connect again and run
    // initialPageLoaded() twice for one page.
    connect(
        m_model, &InfiniteLoadItemModel::pageLoaded, this, &LogsListWidget::initialPageLoaded, Qt::UniqueConnection);
    m_model->reload(false);
    Account *account = this->account();
    if (!account)
        return;
    // The leading minus sorts by date in descending order, newest first.
    m_model->setRequest(new GetLogsRequest(VraxClient::instance(), account, m_objectId, m_objectHistory, m_filterQuery,
        QStringLiteral("-datetime"), this));
}

void LogsListWidget::initialPageLoaded()
{
    // Makes this a one-time step: the pages that follow while scrolling must not reset the column
    // widths or move the selection.
    disconnect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &LogsListWidget::initialPageLoaded);
    sizeColumns();
    if (m_pendingSelection != -1) {
        selectByObjectId(m_pendingSelection);
        // Cleared whether or not the object was found, so a miss is not tried again with a later
        // first page.
        m_pendingSelection = -1;
    }
}

// Does not rebuild the query; a changed filter takes effect only through loadInitialPage().
void LogsListWidget::refresh(bool automatic)
{
    if (!m_model)
        return;
    if (automatic && m_rangePicker && m_rangePicker->currentRangeIndex() != QuickAndDateTimeRangePickerWidget::All)
        return;
    m_model->reload(true);
}

void LogsListWidget::filterRangeChanged()
{
    // Sent before the reload, since a detail shown for the old rows may no longer match the list.
    emit detailHasChanged(false);
    loadInitialPage();
}

// The entries are added in the order of PrimaryItem, so primary serves as index and value alike: 2
// selects System Events.
void LogsListWidget::fillFilterCombo(int primary)
{
    // Clearing a filled box and adding the first item both move the current index.
    // primaryFilterChanged() therefore already runs with -1 and then 0, which starts an unfiltered
    // load before the wanted entry is chosen below.
    m_filterCombo->clear();
    addLogFilterItem(m_filterCombo, tr("All"), PrimaryItem::All);
    addLogFilterItem(m_filterCombo, tr("Status Changes"), PrimaryItem::StatusChanges);
    addLogFilterItem(m_filterCombo, tr("System Events"), PrimaryItem::SystemEvents);
    // The history entry is offered only to accounts that may change things; it comes last, so
    // leaving it out does not shift the others.
    const Account *account = this->account();
    if (account && !account->readOnly() && !account->readOnlyAcknowledge())
        addLogFilterItem(m_filterCombo, tr("Object History"), PrimaryItem::ObjectHistory);
    if (primary < 0 || primary > 3)
        primary = 0;
    m_filterCombo->show();
    m_filterCombo->setCurrentIndex(primary);
}

// Runs for changes by the user and by code alike.
void LogsListWidget::primaryFilterChanged(int index)
{
    // Done before any load, because loadInitialPage() puts its request on the model made here.
    setupColumns(currentPrimary() == int(PrimaryItem::ObjectHistory));
    // The box is being cleared; the columns are back in log form, but there is no choice to load.
    if (index == -1)
        return;
    if (index == 0) {
        m_subFilterCombo->hide();
        // If the second box had a choice, this change already starts a load through
        // subFilterChanged(). If it had none, no signal comes, which is why the load is also
        // called directly below.
        m_subFilterCombo->setCurrentIndex(-1);
        emit detailHasChanged(false);
        loadInitialPage();
        return;
    }
    // No load is needed here: filling the second box moves its index, and subFilterChanged()
    // loads.
    fillSubFilterCombo();
}

// Offers the choices that belong to the first box's entry. The first item added becomes the
// current one, so each refill starts with the top choice of its group.
void LogsListWidget::fillSubFilterCombo()
{
    const auto primary = PrimaryItem(currentPrimary());
    if (primary == PrimaryItem::All) {
        m_subFilterCombo->hide();
        m_subFilterCombo->setCurrentIndex(-1);
        return;
    }
    m_subFilterCombo->clear();
    if (primary == PrimaryItem::StatusChanges) {
        addLogFilterItem(m_subFilterCombo, tr("Up & Down"), StatusChangeItem::UpAndDown);
        addLogFilterItem(m_subFilterCombo, tr("Down"), StatusChangeItem::Down);
        addLogFilterItem(m_subFilterCombo, tr("Warning"), StatusChangeItem::Warning);
        addLogFilterItem(m_subFilterCombo, tr("Unusual"), StatusChangeItem::Unusual);
        addLogFilterItem(m_subFilterCombo, tr("Up"), StatusChangeItem::Up);
        addLogFilterItem(m_subFilterCombo, tr("Paused/Resumed"), StatusChangeItem::PausedResumed);
        addLogFilterItem(m_subFilterCombo, tr("Acknowledged Alarms"), StatusChangeItem::AcknowledgedAlarms);
        // The separator takes index 5 itself and moves Paused/Resumed to 6 and Acknowledged Alarms
        // to 7, so from here on an index no longer equals the enum value.
        m_subFilterCombo->insertSeparator(statusChangeSeparatorIndex);
    } else if (primary == PrimaryItem::SystemEvents) {
        const Account *account = this->account();
        addLogFilterItem(m_subFilterCombo, tr("Probe Related"), SystemEventItem::ProbeRelated);
        // Without a cluster this entry is missing and Auto-Discovery sits at index 1, while its
        // stored value stays 2.
        if (account && account->isCluster())
            addLogFilterItem(m_subFilterCombo, tr("Cluster Related"), SystemEventItem::ClusterRelated);
        addLogFilterItem(m_subFilterCombo, tr("Auto-Discovery"), SystemEventItem::AutoDiscovery);
        addLogFilterItem(m_subFilterCombo, tr("Notification Related"), SystemEventItem::NotificationRelated);
        addLogFilterItem(m_subFilterCombo, tr("Status Messages"), SystemEventItem::StatusMessages);
    } else {
        // Only ObjectHistory gets here, as All has returned above.
        addLogFilterItem(m_subFilterCombo, tr("My Account"), ObjectHistoryItem::MyAccount);
        addLogFilterItem(m_subFilterCombo, tr("System Administration"), ObjectHistoryItem::SystemAdministration);
        addLogFilterItem(m_subFilterCombo, tr("Notification Related"), ObjectHistoryItem::NotificationRelated);
        addLogFilterItem(m_subFilterCombo, tr("Schedules"), ObjectHistoryItem::Schedules);
        addLogFilterItem(m_subFilterCombo, tr("User Accounts"), ObjectHistoryItem::UserAccounts);
        addLogFilterItem(m_subFilterCombo, tr("User Groups"), ObjectHistoryItem::UserGroups);
        addLogFilterItem(m_subFilterCombo, tr("Reports"), ObjectHistoryItem::Reports);
        addLogFilterItem(m_subFilterCombo, tr("Libraries"), ObjectHistoryItem::Libraries);
        addLogFilterItem(m_subFilterCombo, tr("Maps"), ObjectHistoryItem::Maps);
    }
    m_subFilterCombo->show();
}

void LogsListWidget::subFilterChanged()
{
    emit detailHasChanged(false);
    loadInitialPage();
}

// Before load() there is no model to ask, and 20 is returned in its place.
int LogsListWidget::pageSize() const
{
    return m_model ? m_model->pageSize() : 20;
}

// A size set before load() is dropped, not remembered.
void LogsListWidget::setPageSize(int rows)
{
    if (m_model)
        m_model->setPageSize(rows);
}

qint64 LogsListWidget::selectedTimestamp() const
{
    // The view has no selection model until a model is set.
    const QModelIndexList selected
        = m_tableView->selectionModel() ? m_tableView->selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? -1 : selected.first().siblingAtColumn(0).data(ObjectRoles::SecondaryId).toLongLong();
}

void LogsListWidget::selectByObjectId(int objId)
{
    selectRow(ObjectRoles::ObjIdRole, objId);
}

void LogsListWidget::selectByTimestamp(qint64 time)
{
    selectRow(ObjectRoles::SecondaryId, time);
}

// Searches the rows loaded so far from the top and stops at the first hit; an entry on a later
// page is not found. A miss clears the selection without emitting clicked().
void LogsListWidget::selectRow(int role, qint64 value)
{
    if (!m_model)
        return;
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), role, value, 1, Qt::MatchRecursive);
    if (hits.size() != 1) {
        m_tableView->clearSelection();
        return;
    }
    m_tableView->selectionModel()->select(
        hits.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A selection made by code is reported as well, marked as not coming from the user.
    onItemActivated(hits.first(), false);
}

// The entry is stored in the first column, so a click on any cell of the row leads to it. A click
// that removed the selection still reports the entry's type and name, but with -1 as its id.
void LogsListWidget::onItemActivated(const QModelIndex &index, bool userInitiated)
{
    const QModelIndex first = index.siblingAtColumn(0);
    const LogEntry entry = first.data(ObjectRoles::ObjectRole).value<LogEntry>();
    m_selectedObjectId = m_tableView->selectionModel()->isSelected(index) ? entry.objId() : -1;
    emit clicked(entry.baseType(), m_selectedObjectId, entry.name(), userInitiated);
}

// Reports the selected row on Return, Enter or the right arrow key. The key is consumed, so the
// view does not act on it a second time; without a selection it goes on to the view as usual.
bool LogsListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tableView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) && !selected.isEmpty()) {
            onItemActivated(selected.first(), true);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// A parent named page gives page_log and page_history. The two forms differ in their number of
// columns, so they cannot share one header state.
QString LogsListWidget::settingsGroup() const
{
    return QStringLiteral("%1_%2").arg(
        m_settingsPrefix, m_objectHistory ? QStringLiteral("history") : QStringLiteral("log"));
}

void LogsListWidget::saveSettings()
{
    // Without a model the header has no columns, and saving it would replace the stored widths.
    if (!m_model)
        return;
    AppSettings settings;
    settings.beginGroup(settingsGroupName);
    settings.beginGroup(settingsGroup());
    settings.setValue(headerStateKey, m_tableView->horizontalHeader()->saveState());
    settings.endGroup();
    settings.endGroup();
    settings.sync();
}

void LogsListWidget::restoreHeaderState()
{
    // The groups need no closing here, as they end with this local object. With nothing saved yet
    // the default widths stay.
    AppSettings settings;
    settings.beginGroup(settingsGroupName);
    settings.beginGroup(settingsGroup());
    if (settings.contains(headerStateKey))
        m_tableView->horizontalHeader()->restoreState(settings.value(headerStateKey).toByteArray());
}

Account *LogsListWidget::account() const
{
    return CentralInformationManager::instance()->account(m_accountSqlId);
}

#include "moc_LogsListWidget.cpp"
