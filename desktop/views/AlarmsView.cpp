/*
 * Turns the status check boxes, the chosen sort and the navigation parameters into one request for
 * the sync on the worker thread. m_requestTypes holds the filter, while the sort is read from the
 * list's menu or the table's header at the moment of sending. A change of filter, sort or page
 * first stores the selection in m_remembered and then calls updateRequest. When the sync reports
 * success, initialPageLoaded selects the remembered sensor again, once per request. Construction
 * takes the same path, with rememberSelection switched off until its end so that the sensor named
 * by the parameters is kept.
 */
#include "AlarmsView.h"

#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/viewkit/AlarmNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/SensorListModel.h"
#include "desktop/views/SensorSidePane.h"
#include "desktop/views/SensorSortMenu.h"
#include "desktop/views/SensorTableModel.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/AppSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

using Type = Vrax::SensorsRequestType;
// Contains DownPartial for every account, cluster or not; it is the filter when no parameters name
// one and when all boxes that count are checked.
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

} // namespace AlarmsViewInternal

AlarmsView::AlarmsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : AbstractSensorView(account, eventBus, parent)
{
    using namespace AlarmsViewInternal;
    m_destination = Navigator::Alarms;
    // Comes first because the starting filter and the sensor shown below are read from
    // m_remembered.
    remember(parameters);
    setupForm(account->isCluster());
    // Two levels can be empty: there may be no alarm parameters at all, or parameters that name no
    // types. Both give all alarms.
    m_requestTypes = m_remembered && m_remembered->requestTypes ? *m_remembered->requestTypes : allAlarms;
    // Placed before setupModels, which hands the worker's storage and sync to the models.
    startSync(account);
    setupModels(account,
        { tr("No Sorting"), tr("Name"), tr("Last Value"), tr("Down for"), tr("Status"), tr("Priority"),
            tr("Probe > Group > Device") },
        false);
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &AlarmsView::sortIndicatorChanged);
    connect(m_viewButton, &QToolButton::clicked, this, &AlarmsView::viewButtonClicked);
    connect(m_sortMenu, &SensorSortMenu::sortChosen, this, &AlarmsView::sortItemChosen);
    // Restores the page before the filter: restoreStatusFilter ends in updateRequest, which asks
    // the shown page for its sort.
    restoreSettings();
    restoreStatusFilter();
    // Connected to clicked, not toggled: updateRequest and restoreStatusFilter set the boxes from
    // code, and with toggled each of those calls would start another request.
    for (QCheckBox *box : { m_errorBox, m_partialDownBox, m_ackErrorBox, m_warningBox, m_unusualsBox })
        connect(box, &QCheckBox::clicked, this, &AlarmsView::handleCheckboxChecked);
    // The page needs only the id, so it is shown without waiting for the first rows.
    if (m_remembered && m_remembered->sensorId >= 0)
        m_sidePane->showSensorId(m_remembered->sensorId);
    updateRequest();
    // Started with the view's own filter and sort: a first page of any other would be thrown away at once, and
    // with it a selection the parameters asked for.
    QMetaObject::invokeMethod(
        m_worker.sync,
        [sync = m_worker.sync, types = m_requestTypes, sortBy = requestSortBy(), order = requestSortOrder()] {
            // Runs on the sync's thread. Filter and sort were captured by value on this one,
            // because the header and the sort menu may be read only on the GUI thread.
            sync->init(sortBy, order, types, QString());
        },
        Qt::QueuedConnection);
    m_constructed = true;
}

void AlarmsView::setupForm(bool cluster)
{
    using MainViewParts::plainLayout;
    setObjectName(QStringLiteral("AlarmsView"));
    resize(640, 480);
    QVBoxLayout *layout = plainLayout(this, QStringLiteral("verticalLayout_2"));
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("verticalWidget"));
    QVBoxLayout *paneLayout = plainLayout(pane, QStringLiteral("verticalLayout"));
    paneLayout->addWidget(createHeader(pane, cluster));

    paneLayout->addWidget(createPages(pane));
    // Creates m_sidePane, so the calls on it have to follow.
    addSplitter(layout, pane);
    m_sidePane->setEmptyHint(tr("Select an alarm to see its details."));
    // The rows follow the server's changes: a sensor selected again shows its page as it is now.
    m_sidePane->setReloadsSameSensor(true);
}

QWidget *AlarmsView::createHeader(QWidget *parent, bool cluster)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(8, 2, 2, 2);
    // The expanding spacer takes the free width and pushes the boxes and buttons to the right
    // edge.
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

    addHeaderButtons(header, layout);
    return header;
}

QCheckBox *AlarmsView::addStatusBox(QWidget *parent, const QString &name, const QString &icon, const QString &toolTip)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setIcon(themedIcon(icon));
    box->setIconSize(QSize(12, 12));
    setControlAction(box, toolTip);
    // Starts checked, which agrees with allAlarms and stays so when no filter was stored.
    box->setChecked(true);
    return box;
}

void AlarmsView::startSync(Account *account)
{
    createWorker(account, alarmsStorageScope, QStringLiteral("alarmsView"));
    connect(
        this, &AlarmsView::setRequestSortAndFilterCommand, m_worker.sync, &SensorSync::setRequestSortAndFilterCommand);
    // Connected before the thread starts, so the first result cannot be missed. updateRequest
    // makes the same connection again; without UniqueConnection the slot would then run twice for
    // one signal.
    connect(m_worker.sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded, Qt::UniqueConnection);
    m_worker.thread->start(QThread::InheritPriority);
}

void AlarmsView::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(AlarmsViewInternal::settingsGroup);
    restoreLayout(settings, SortByPriority);
    settings.endGroup();
}

void AlarmsView::restoreStatusFilter()
{
    using namespace AlarmsViewInternal;
    AppSettings settings;
    settings.beginGroup(settingsGroup);
    // saveSettings writes the status keys together, so this one stands for them all. Without it
    // the boxes stay checked and m_requestTypes keeps the constructor's value.
    if (!settings.contains(errorsKey)) {
        settings.endGroup();
        return;
    }
    m_errorBox->setChecked(settings.value(errorsKey, false).toBool());
    m_ackErrorBox->setChecked(settings.value(acknowledgedErrorsKey, false).toBool());
    m_warningBox->setChecked(settings.value(warningsKey, false).toBool());
    m_unusualsBox->setChecked(settings.value(unusualsKey, false).toBool());
    settings.endGroup();
    // Setting boxes from code emits no clicked signal, so the handler is called by hand. It also
    // deals with a stored filter of nothing: four false values on an account without a cluster
    // bring back all boxes and request allAlarms.
    handleCheckboxChecked(false);
}

void AlarmsView::sortItemChosen()
{
    // Stored before the request goes out, since the reload replaces the rows and their selection
    // with them.
    rememberSelection();
    updateRequest();
    emit internalNavigation(Navigator::Alarms);
}

void AlarmsView::viewButtonClicked()
{
    // Goes first because requestSortBy and requestSortOrder read the page that is now shown.
    changeView(!tableShown());
    rememberSelection();
    // The other view sorts by its own key and direction.
    updateRequest();
}

bool AlarmsView::isCluster() const
{
    const Account *account = this->account();
    // The account may be gone while the view is still open; it then counts as no cluster.
    return account && account->isCluster();
}

bool AlarmsView::allStatusBoxes(bool checked) const
{
    // Asks whether all boxes are in the given state. For a mixed set both allStatusBoxes(true) and
    // allStatusBoxes(false) return false.
    const bool four = m_errorBox->isChecked() == checked && m_ackErrorBox->isChecked() == checked
        && m_warningBox->isChecked() == checked && m_unusualsBox->isChecked() == checked;
    // Without a cluster the partial box is hidden but stays checked. Counting it would mean that
    // unchecking the four visible boxes was never seen as an empty filter.
    return four && (!isCluster() || m_partialDownBox->isChecked() == checked);
}

void AlarmsView::handleCheckboxChecked(bool toggled)
{
    // The box that was clicked does not matter: the filter is built anew from the state of all of
    // them.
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
    // A full set is replaced by the constant, which adds DownPartial even without a cluster. Four
    // checked boxes there request five types; with Warning unchecked the request is Down,
    // DownAcknowledged and Unusual.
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
    // Has to follow the assignment of m_requestTypes, because it copies the new filter into
    // m_remembered.
    rememberSelection();
    updateRequest();
    emit internalNavigation(Navigator::Alarms);
}

GetSensorsRequest::SortBy AlarmsView::requestSortBy() const
{
    using namespace AlarmsViewInternal;
    // The menu's item number is the index, so the texts given to setupModels and this array must
    // keep the same order and length: item 3, "Down for", gives DowntimeSince.
    if (!tableShown())
        return sortKeyOfItem[m_sortMenu->currentItem()];
    const QHeaderView *header = m_tableView->horizontalHeader();
    // This is the logical column, so the lookup still holds after the user has dragged columns
    // into another order.
    const int column = header->sortIndicatorSection();
    // A header without a sort arrow, or with a column out of range, sends the same key as the
    // list's "No Sorting" item.
    if (!header->isSortIndicatorShown() || column < 0 || column >= SensorTableModel::ColumnCount)
        return GetSensorsRequest::SortBy(0);
    return sortKeyOfColumn[column];
}

Qt::SortOrder AlarmsView::requestSortOrder() const
{
    if (!tableShown())
        return m_sortMenu->ascending() ? Qt::AscendingOrder : Qt::DescendingOrder;
    const QHeaderView *header = m_tableView->horizontalHeader();
    // Only the table's Status column is turned round: its ascending arrow requests
    // DescendingOrder, while Priority's ascending arrow requests AscendingOrder. The list's Status
    // item is sent as chosen.
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // The server ranks statuses the other way round from the header's reading of them.
    if (header->sortIndicatorSection() == SensorTableModel::StatusColumn)
        return order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    return order;
}

void AlarmsView::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // requestSortOrder reads the direction back from the header. A click on the message column
    // sends nothing, as the server has no key for it, and neither does a signal that arrives
    // before the first changeView.
    Q_UNUSED(order)
    if (logicalIndex != SensorTableModel::MessageColumn && m_currentModel) {
        rememberSelection();
        updateRequest();
    }
}

void AlarmsView::updateRequest()
{
    if (!account())
        return;
    // initialPageLoaded disconnects itself after a success, so each request that has a selection
    // to bring back must connect it again.
    if (m_remembered)
        connect(
            m_worker.sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded, Qt::UniqueConnection);
    emit setRequestSortAndFilterCommand(m_requestTypes, requestSortBy(), requestSortOrder(), QVariant(QString()));
    using Type = Vrax::SensorsRequestType;
    // The boxes follow m_requestTypes, so a filter that came from navigation shows in them too.
    m_errorBox->setChecked(m_requestTypes.testFlag(Type::Down));
    m_ackErrorBox->setChecked(m_requestTypes.testFlag(Type::DownAcknowledged));
    m_warningBox->setChecked(m_requestTypes.testFlag(Type::Warning));
    m_unusualsBox->setChecked(m_requestTypes.testFlag(Type::Unusual));
}

void AlarmsView::remember(BaseNavigationParameters *parameters)
{
    // The cast gives null both for no parameters and for those of another kind. Either way the
    // earlier selection is forgotten.
    const auto *alarms = dynamic_cast<const AlarmNavigationParameters *>(parameters);
    if (!alarms) {
        m_remembered.reset();
        return;
    }
    // Only the values are kept, not the pointer, so the parameters need not outlive this call.
    m_remembered = Remembered { alarms->selectedRow(), alarms->sensorId(), alarms->requestTypes() };
}

void AlarmsView::initialPageLoaded(int sqlId, SensorSync::SyncState state)
{
    // Any other state leaves the connection in place, and the view goes on waiting for a success.
    if (sqlId != accountSqlId() || state != SensorSync::Success)
        return;
    // Works once per request: if it stayed connected, each later success would put the old
    // selection back over what the user has picked since.
    disconnect(m_worker.sync, &SensorSync::syncStateChanged, this, &AlarmsView::initialPageLoaded);
    selectRemembered();
}

void AlarmsView::selectRemembered()
{
    // Neither a row nor a sensor is remembered, so the new rows start with no selection.
    if (!m_remembered || (m_remembered->selectedRow < 0 && m_remembered->sensorId < 0)) {
        m_currentSelectionModel->clearSelection();
        return;
    }
    if (!account())
        return;
    if (m_remembered->sensorId >= 1) {
        // Searches only rows that are loaded, and one hit is enough. In an empty model the start
        // index is invalid and nothing is found, so the sensor's page is still shown by its id.
        const QModelIndexList found = m_currentModel->match(m_currentModel->index(0, 0), ObjectRoles::ObjIdRole,
            m_remembered->sensorId, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            selectIndex(found.first());
            return;
        }
        // Not among the listed alarms (any more): its page is shown all the same.
        m_currentSelectionModel->clearSelection();
        m_sidePane->showSensorId(m_remembered->sensorId);
        return;
    }
    // Reached only when no sensor id was given, so an id takes precedence over a row. A row past
    // the end yields an invalid index, which selects nothing.
    if (m_remembered->selectedRow >= 0)
        selectIndex(m_currentModel->index(m_remembered->selectedRow, 0));
}

void AlarmsView::selectIndex(const QModelIndex &index)
{
    m_currentSelectionModel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the selection just made. The list's
    // context menu acts on the current index, so the two have to agree.
    m_currentSelectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Rows move as the server's alarms change: a selection is kept by the sensor's id, never by its row.
int AlarmsView::selectedSensorId() const
{
    const QModelIndexList selected
        = m_currentSelectionModel ? m_currentSelectionModel->selectedRows() : QModelIndexList();
    // Several selected rows count like none and give -1, because only a single sensor can be
    // brought back. The selection model is null before the first changeView.
    return selected.size() == 1 ? selected.first().data(ObjectRoles::ObjIdRole).toInt() : -1;
}

// The user's own change of filter or sort reloads the rows; what is selected now is selected again afterwards, not
// what an earlier navigation named.
void AlarmsView::rememberSelection()
{
    // While the view is being built, settings and parameters set filter and sort; the parameters name the selection.
    if (!m_constructed)
        return;
    // The row is left at -1 on purpose, so only the id counts: a sensor with id 1042 that moves
    // from row 3 to row 7 in the reload is found at row 7.
    m_remembered = Remembered { -1, selectedSensorId(), m_requestTypes };
}

BaseNavigationParameters *AlarmsView::activeParameters()
{
    auto *parameters = createAlarmNavigationParameters();
    parameters->setRequestTypes(m_requestTypes);
    // With no single selection this is -1, which selectRemembered treats as no sensor.
    parameters->setSensorId(selectedSensorId());
    return parameters;
}

void AlarmsView::navigate(BaseNavigationParameters *parameters)
{
    remember(parameters);
    // Parameters without types leave the present filter as it is.
    if (m_remembered && m_remembered->requestTypes)
        m_requestTypes = *m_remembered->requestTypes;
    if (m_remembered && m_remembered->sensorId >= 0) {
        const int shown = m_sidePane->shownSensorId();
        if (shown > 0 && shown == m_remembered->sensorId) {
            m_sidePane->sensorPage()->reload(true);
            return;
        }
        m_sidePane->showSensorId(m_remembered->sensorId);
    }
    updateRequest();
    // Rows that are loaded already show the sensor now; the next page that arrives selects it again.
    if (m_remembered && m_currentModel->rowCount() > 0)
        selectRemembered();
}

void AlarmsView::deleteNodes(const VraxObjectList &objects)
{
    // The deleted objects are not compared with the sensor shown: the side pane is emptied in any
    // case. The rows leave through the models, which follow the storage.
    Q_UNUSED(objects)
    m_sidePane->showNothing();
}

void AlarmsView::saveSettings()
{
    using namespace AlarmsViewInternal;
    AppSettings settings;
    settings.beginGroup(settingsGroup);
    // restoreStatusFilter takes the presence of this key as the sign that a filter was stored, so
    // it must be written even when the box is unchecked.
    settings.setValue(errorsKey, m_errorBox->isChecked());
    settings.setValue(acknowledgedErrorsKey, m_ackErrorBox->isChecked());
    settings.setValue(warningsKey, m_warningBox->isChecked());
    settings.setValue(unusualsKey, m_unusualsBox->isChecked());
    // Called before endGroup, so that the layout keys land in the same group that restoreSettings
    // opens.
    saveLayout(settings);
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
