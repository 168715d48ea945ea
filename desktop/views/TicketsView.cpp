/*
 * Shows a server's tickets as a filtered, sorted table beside a page with the details of the one
 * selected ticket. The status, type, assignee and sort fields are the shared state: a change in a
 * box, in the sort or by navigation first updates them, and reloadTickets() then builds a fresh
 * request from them for the model. On construction the list of users and groups is asked for
 * first, and its answer or its failure starts the first load of tickets. The detail page follows
 * the row selection, except while it shows a ticket handed over in the navigation parameters,
 * which needs no row. Actions on tickets run in dialogs, and the list is refreshed when one
 * finishes.
 */
#include "TicketsView.h"

#include "desktop/api/GetTicketsRequest.h"
#include "desktop/api/GetUserGroupRequest.h"
#include "desktop/api/UserGroup.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/TicketsJsonMarshaller.h"
#include "desktop/pages/TicketWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/TicketNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/views/UserGroupComboDelegate.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>

namespace TicketsViewInternal {

// saveSettings() writes these keys and loadSettings() reads them back, so a changed name makes the
// view fall back to its default for that value.
const QString ticketsSettingsGroup = QStringLiteral("tickets");
const QString ticketsSplitterKey = QStringLiteral("splitter");
const QString ticketsUserIdKey = QStringLiteral("filterUserid");
const QString ticketsIsGroupKey = QStringLiteral("filterIsGroup");
const QString ticketsStatusKey = QStringLiteral("filterStatus");
const QString ticketsTypeKey = QStringLiteral("filterType");
const QString ticketsUserNameKey = QStringLiteral("filterUsername");
const QString ticketsSortColumnKey = QStringLiteral("sortColumn");
const QString ticketsSortOrderKey = QStringLiteral("sortOrder");
const QString ticketsTableHeaderStateKey = QStringLiteral("tableHeaderState");

// These are positions in the column titles set by the constructor. Moving or adding a column means
// changing the titles, these numbers and the key list in sortKeyForColumn() together.
constexpr int ticketColumnCount = 6;
constexpr int ticketNumberColumn = 1;
constexpr int ticketPriorityColumn = 3;
constexpr int ticketSubjectColumn = 5;
// Ticket statuses and the status filter's entries share their numbers.
constexpr int openTicketStatus = 1;

} // namespace TicketsViewInternal

// The order matters: the form creates the widgets, the model gives the table its columns, and only
// then can parameters or settings set the page size or restore the header. The constructor asks
// for no tickets itself; that waits for the answer to loadUserGroups().
TicketsView::TicketsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    using namespace TicketsViewInternal;
    m_destination = Navigator::Tickets;
    setupForm();
    m_model = new InfiniteLoadItemModel(new TicketsJsonMarshaller(account->sqlId(), this), ticketColumnCount, this);
    m_columnTitles
        = { tr("Date/Time"), tr("Ticket ID"), tr("Status"), tr("Priority"), tr("Assigned to"), tr("Subject") };
    m_model->setHorizontalHeaderLabels(m_columnTitles);
    // Connected for the first page only: the slot disconnects itself when it runs.
    connect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &TicketsView::initialPageLoaded);
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegateForColumn(ticketPriorityColumn, new TicketListViewDelegate(this));
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);

    // Parameters for tickets replace the saved settings altogether, so in that case the saved
    // sort, splitter position and header state are not read either.
    if (const auto *tickets = dynamic_cast<const TicketNavigationParameters *>(parameters))
        applyParameters(*tickets, account);
    else
        loadSettings(account);

    // The header shows the view's sort before the table sorts by it, so that enabling the sort asks for nothing.
    {
        const QSignalBlocker blocker(m_tableView->horizontalHeader());
        m_tableView->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    }
    m_tableView->setSortingEnabled(true);
    m_tableActionWidget->setHeaderView(m_tableView->horizontalHeader(), m_columnTitles, true);
    // Sort changes are taken from the action widget, which was given the header above, and not
    // from the header directly.
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &TicketsView::sortIndicatorChanged);
    connect(
        m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TicketsView::selectionChanged);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &TicketsView::customContextMenuRequested);

    fillFilterCombos();
    connect(m_statusComboBox, &QComboBox::currentIndexChanged, this, &TicketsView::statusComboChanged);
    connect(m_typeComboBox, &QComboBox::currentIndexChanged, this, &TicketsView::typeComboChanged);
    connect(m_userComboBox, &QComboBox::currentIndexChanged, this, &TicketsView::userComboChanged);
    connect(m_ticketWidget, &TicketWidget::triggeredAction, this, &TicketsView::createTicketDialog);
    // A ticket about no object; its outcome shows with the next refresh of the list.
    connect(m_addTicketButton, &QToolButton::clicked, this, [this] { openNewTicketDialog(0); });
    connect(m_ticketWidget, &TicketWidget::clickedRelated, this, [this](int objId, int parentId) {
        emit navigateTo(
            Navigator::Devices, DevicesNavigationParameters::create()->setObject(accountSqlId(), objId, parentId));
    });
    connect(m_ticketWidget, &TicketWidget::changedPriority, this, &TicketsView::refresh);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft) {
        // A refresh renewed the shown ticket's row: the page follows it.
        if (m_tableView->selectionModel()->isSelected(topLeft) && topLeft.column() == 0)
            showTicketAt(topLeft);
    });

    // Column and order equal the fields here, so this call only works out m_sortBy for the first
    // request and reloads nothing.
    sortIndicatorChanged(m_sortColumn, m_sortOrder);
    // Needs the entries from fillFilterCombos(). The assignee box is still empty at this point and
    // is set in fillUserCombo().
    restoreFilterCombos();
    loadUserGroups();
}

TicketsView::~TicketsView() = default;

void TicketsView::setupForm()
{
    using MainViewParts::plainLayout;
    // A name given from outside beforehand is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TicketsView"));
    resize(619, 390);
    QVBoxLayout *layout = plainLayout(this, QStringLiteral("verticalLayout_2"));
    layout->setSpacing(4);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setLineWidth(0);
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);

    auto *pane = new QWidget(m_splitter);
    pane->setObjectName(QStringLiteral("verticalWidget"));
    QVBoxLayout *paneLayout = plainLayout(pane, QStringLiteral("verticalLayout"));
    paneLayout->addWidget(createHeader(pane));
    m_tableView = new VraxTableView(pane);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setAccessibleName(title(true));
    MainViewParts::setupPlainTable(m_tableView, QAbstractItemView::ExtendedSelection);
    m_tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    m_tableView->setShowGrid(false);
    m_tableView->setGridStyle(Qt::NoPen);
    m_tableView->setCornerButtonEnabled(false);
    paneLayout->addWidget(m_tableView);
    m_splitter->addWidget(pane);

    // The stack's order is relied on elsewhere: index 0 is the page with the hint, index 1 the
    // ticket widget added below. showTicketAt(), showPendingTicket() and clearTicketPage() switch
    // by these numbers.
    QWidget *emptyPage = nullptr;
    m_stackedWidget = MainViewParts::addSidePane(m_splitter, QStringLiteral("page"), &emptyPage);
    MainViewParts::addEmptyPageLabel(emptyPage)->setText(tr("Select a ticket to see its details."));
    m_stackedWidget->setAutoFillBackground(false);
    m_ticketWidget = new TicketWidget(m_stackedWidget);
    m_ticketWidget->setObjectName(QStringLiteral("ticketWidget"));
    m_stackedWidget->addWidget(m_ticketWidget);
    // Runs last because the setting is made for each child by its index, so both panes must
    // already be in the splitter.
    for (int index = 0; index < m_splitter->count(); ++index)
        m_splitter->setCollapsible(index, false);
}

// Builds the bar above the table and sets the members for its boxes and buttons. The layout takes
// widgets in the order of the calls, so the bar reads as status, type, "assigned to", assignee.
QWidget *TicketsView::createHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setContentsMargins(8, 2, 2, 2);
    auto addCombo = [header, layout](const QString &name) {
        auto *box = new QComboBox(header);
        box->setObjectName(name);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setView(new ComboBoxListView(box));
        layout->addWidget(box);
        return box;
    };
    m_statusComboBox = addCombo(QStringLiteral("statusComboBox"));
    m_typeComboBox = addCombo(QStringLiteral("typeComboBox"));
    setComboBoxName(m_statusComboBox, tr("Status"));
    setComboBoxName(m_typeComboBox, tr("Type"));
    m_summaryLabel = new QLabel(tr("assigned to"), header);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_summaryLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_summaryLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    layout->addWidget(m_summaryLabel);
    m_userComboBox = addCombo(QStringLiteral("userComboBox"));
    m_summaryLabel->setBuddy(m_userComboBox);
    // The assignee box gets a model of its own so that titled sections can stand among the
    // entries; fillUserCombo() fills it.
    m_userModel = new QStandardItemModel(m_userComboBox);
    m_userComboBox->setModel(m_userModel);
    m_userComboBox->setItemDelegate(new UserGroupComboDelegate(m_userComboBox));
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_addTicketButton = new QToolButton(header);
    m_addTicketButton->setObjectName(QStringLiteral("addTicketButton"));
    m_addTicketButton->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_add_report.svg")));
    setControlAction(m_addTicketButton, tr("Add a ticket"));
    layout->addWidget(m_addTicketButton);
    m_tableActionWidget = new TableActionWidget(header);
    m_tableActionWidget->setObjectName(QStringLiteral("tableActionWidget"));
    layout->addWidget(m_tableActionWidget);
    return header;
}

// The status entries must stay in this order, since their index is used directly as the status:
// index 1 is "Open" and equals openTicketStatus. The type entries carry their value as data, so
// their order is free.
void TicketsView::fillFilterCombos()
{
    const QSignalBlocker statusBlocker(m_statusComboBox);
    const QSignalBlocker typeBlocker(m_typeComboBox);
    m_statusComboBox->addItems({ tr("All"), tr("Open"), tr("Resolved"), tr("Closed") });
    m_typeComboBox->addItem(tr("Tickets"), QVariant::fromValue(Vrax::NoTicketType));
    m_typeComboBox->addItem(tr("User Tickets"), QVariant::fromValue(Vrax::UserTicket));
    m_typeComboBox->addItem(tr("ToDo Tickets"), QVariant::fromValue(Vrax::ToDoTicket));
    m_typeComboBox->addItem(tr("Notification Tickets"), QVariant::fromValue(Vrax::NotificationTicket));
}

// Gives -1 when the account is no longer there. That is also the number with which navigation
// parameters ask for the own user.
int TicketsView::ownUserId() const
{
    const Account *account = this->account();
    return account ? account->userId() : -1;
}

// Turns the user id of navigation parameters into the view's own: 0 becomes AnyoneId, -1 becomes
// the own user's id, and another id such as 42 stays 42. activeParameters() does the reverse for
// "Anyone".
int TicketsView::userIdOf(int parametersUserId) const
{
    // The view records "Anyone" as 0, which filters nothing either, so that it does not read back as the own user.
    if (parametersUserId == 0)
        return AnyoneId;
    // Without an account there is no own id to put in, and -1 is passed on as it is.
    if (parametersUserId == -1 && account())
        return ownUserId();
    return parametersUserId;
}

// Used during construction, before the filter boxes have entries, so it sets fields and leaves the
// boxes to the later restore calls. A ticket or ticket id is only remembered here;
// initialPageLoaded() shows it once rows exist.
void TicketsView::applyParameters(const TicketNavigationParameters &parameters, Account *account)
{
    if (parameters.userId() == -1)
        m_userId = account->userId();
    else
        m_userId = userIdOf(parameters.userId());
    m_isGroup = parameters.isGroup();
    m_status = parameters.status();
    m_type = parameters.type();
    m_userName = parameters.userName();
    m_pendingTicket = parameters.ticket();
    if (parameters.ticketId() != -1)
        m_pendingTicketId = parameters.ticketId();
    // A size of 0 or less keeps the model's own page size.
    if (parameters.pageSize() > 0)
        m_model->setPageSize(parameters.pageSize());
}

// With nothing saved yet, the list starts with the open tickets of the own user, sorted by the
// first column in ascending order, which is the order numbered 0.
void TicketsView::loadSettings(Account *account)
{
    using namespace TicketsViewInternal;
    AppSettings settings;
    settings.beginGroup(ticketsSettingsGroup);
    m_splitter->restoreOrFitList(settings.value(ticketsSplitterKey).toByteArray());
    m_userId = settings.value(ticketsUserIdKey, account->userId()).toInt();
    m_isGroup = settings.value(ticketsIsGroupKey, false).toBool();
    m_status = settings.value(ticketsStatusKey, openTicketStatus).toInt();
    m_type = settings.value(ticketsTypeKey, 0).toInt();
    m_userName = settings.value(ticketsUserNameKey, tr("Me")).toString();
    m_sortColumn = settings.value(ticketsSortColumnKey, 0).toInt();
    m_sortOrder = Qt::SortOrder(settings.value(ticketsSortOrderKey, 0).toInt());
    const QByteArray headerState = settings.value(ticketsTableHeaderStateKey).toByteArray();
    settings.endGroup();
    // The table must already have its model, because the state describes the columns. Without a
    // saved state the header keeps its default layout.
    if (!headerState.isEmpty())
        m_tableView->horizontalHeader()->restoreState(headerState);
}

// Sets the boxes from the fields with their signals blocked. Otherwise the change handlers would
// run, and a navigation could reload the list and announce itself as a new step.
void TicketsView::restoreFilterCombos()
{
    {
        const QSignalBlocker blocker(m_statusComboBox);
        m_statusComboBox->setCurrentIndex(m_status);
    }
    const QSignalBlocker blocker(m_typeComboBox);
    // The type is looked up by its value and not by its position; a type without an entry gives
    // -1, which leaves the box with nothing chosen.
    m_typeComboBox->setCurrentIndex(m_typeComboBox->findData(QVariant::fromValue(Vrax::TicketType(m_type))));
}

// Looks up the entry that carries m_userId, with signals blocked so that showing the filter does
// not count as choosing it.
void TicketsView::restoreUserCombo()
{
    const QSignalBlocker blocker(m_userComboBox);
    const QModelIndexList found
        = m_userModel->match(m_userModel->index(0, 0), Qt::UserRole, m_userId, 1, Qt::MatchExactly);
    // An assignee in neither section shows no entry; its filter still applies.
    m_userComboBox->setCurrentIndex(found.isEmpty() ? -1 : found.first().row());
}

// Asks the server for the assignees. Both outcomes end in fillUserCombo(), which also starts the
// tickets, so a failed answer does not leave the table waiting.
void TicketsView::loadUserGroups()
{
    Account *account = this->account();
    if (!account)
        return;
    // The tickets' request needs the assignee list: until it comes the table says it is loading.
    m_model->showWaiting();
    auto *request = new GetUserGroupRequest(VraxClient::instance(), account, -1, this);
    connect(request, &GetUserGroupRequest::userGroupsFound, this,
        [this, request](const QList<UserGroup *> &users, const QList<UserGroup *> &groups) {
            request->deleteLater();
            fillUserCombo(users, groups);
        });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode code, const QString &message) {
        // The own user and "Anyone" need no list of the server's: they are offered, and the tickets load.
        qWarning() << "TicketsView: the users and groups could not be read:" << code << message;
        request->deleteLater();
        fillUserCombo({}, {});
    });
    // Sent only after both handlers are connected, so neither answer can be missed.
    request->go();
}

// Rebuilds the assignee box as a section of groups followed by a section of users, with "Me" and
// "Anyone" ahead of the server's users. With two empty lists these two are still offered.
void TicketsView::fillUserCombo(const QList<UserGroup *> &users, const QList<UserGroup *> &groups)
{
    {
        // Emptying and filling the model moves the box's current index. With signals on,
        // userComboChanged() would take such a passing entry for a choice and overwrite the
        // assignee filter.
        const QSignalBlocker blocker(m_userComboBox);
        removeAllRows(m_userModel);
        appendUserGroupSection(tr("User Groups"), groups, m_userModel);
        // Owned by the view, for as long as the list shows them.
        QList<UserGroup *> entries { new UserGroup(tr("Me"), ownUserId(), UserGroup::User, this),
            new UserGroup(tr("Anyone"), AnyoneId, UserGroup::User, this) };
        entries.append(users);
        appendUserGroupSection(tr("Users"), entries, m_userModel);
    }
    // The box measures itself by its entries in its own font; the bold section titles can be wider at large fonts.
    QAbstractItemView *list = m_userComboBox->view();
    // The width is the widest entry plus the frame on both sides plus room for a scroll bar: a
    // hint of 180, a frame of 1 and a bar of 14 give 180 + 2 + 14 = 196 pixels.
    list->setMinimumWidth(
        list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
    // The entry is restored before the tickets load, so box and request agree on the assignee.
    restoreUserCombo();
    reloadTickets();
}

// Asks for the list anew with the filters and the sort as they stand in the fields, so callers
// must set the fields first. Without an account it does nothing, and the table keeps what it
// shows.
void TicketsView::reloadTickets()
{
    Account *account = this->account();
    if (!account)
        return;
    m_model->reload(false);
    m_model->setRequest(new GetTicketsRequest(
        VraxClient::instance(), account, m_status, m_type, m_userId, m_sortBy, m_isGroup, false, this));
}

// Maps a column to the server's name for it, by position: column 1, the ticket number, gives
// "parentid". The subject column and numbers out of range give an empty string.
QString TicketsView::sortKeyForColumn(int column)
{
    static const QStringList keys = { QStringLiteral("datetime"), QStringLiteral("parentid"), QStringLiteral("status"),
        QStringLiteral("priority"), QStringLiteral("user") };
    return column >= 0 && column < keys.size() ? keys.at(column) : QString();
}

// Turns the header's sort into the server's sort key, where a leading minus reverses the order.
// Ascending by column 0 gives "-datetime" and descending "datetime"; for the ticket number in
// column 1, ascending gives "parentid" and descending "-parentid".
void TicketsView::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    using namespace TicketsViewInternal;
    // The server has no sort key for the subject. The arrow goes back to the sort in force, and
    // the fields and the list stay as they are.
    if (logicalIndex == ticketSubjectColumn) {
        m_tableView->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    const bool changed = logicalIndex != m_sortColumn || order != m_sortOrder;
    m_sortColumn = logicalIndex;
    m_sortOrder = order;
    // The server counts ticket numbers the other way round from the other columns.
    const bool minus = logicalIndex == ticketNumberColumn ? order == Qt::DescendingOrder : order == Qt::AscendingOrder;
    m_sortBy = (minus ? QStringLiteral("-") : QString()) + sortKeyForColumn(logicalIndex);
    // Compared before the fields were overwritten, so the constructor's call and a repeat of the
    // same sort cost no request.
    if (changed)
        reloadTickets();
}

void TicketsView::statusComboChanged(int index)
{
    // Choosing the same entry again neither reloads nor announces a navigation.
    if (index == m_status)
        return;
    m_status = index;
    reloadTickets();
    emit internalNavigation(Navigator::Tickets);
}

void TicketsView::typeComboChanged(int index)
{
    Q_UNUSED(index)
    const int type = m_typeComboBox->currentData().value<Vrax::TicketType>();
    if (type == m_type)
        return;
    m_type = type;
    reloadTickets();
    emit internalNavigation(Navigator::Tickets);
}

// Takes id, name and kind from the chosen entry together, because the request needs to know
// whether the id is that of a user or of a group, and the name is kept for the settings and the
// navigation parameters.
void TicketsView::userComboChanged(int index)
{
    Q_UNUSED(index)
    const int id = m_userComboBox->currentData(Qt::UserRole).toInt();
    if (id == m_userId)
        return;
    m_userId = id;
    m_userName = m_userComboBox->currentText();
    m_isGroup = m_userComboBox->currentData(userGroupKindRole).toInt() == UserGroup::Group;
    reloadTickets();
    emit internalNavigation(Navigator::Tickets);
}

// Looks at the whole selection and not at the change: the detail page needs exactly one selected
// row, so with none or with two it is cleared, and no navigation is announced.
void TicketsView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        clearTicketPage();
        return;
    }
    showTicketAt(rows.first());
    emit internalNavigation(Navigator::Tickets);
}

// Fills the detail page from a row, and clears it unless that row is the only one selected. The
// check is repeated here because updates of the model and selectTicketById() also call this method
// directly.
void TicketsView::showTicketAt(const QModelIndex &index)
{
    const QItemSelectionModel *selection = m_tableView->selectionModel();
    if (!selection->isSelected(index) || selection->selectedRows().size() != 1) {
        clearTicketPage();
        return;
    }
    // The ticket hangs on the first column, whichever column the index points to.
    const auto *ticket = m_model->index(index.row(), 0).data(ObjectRoles::ObjectRole).value<Ticket *>();
    // A row's ticket takes the place of one handed over in the parameters.
    m_pendingTicket.reset();
    // The number from parentId() serves as the ticket's id throughout the view: for the dialogs,
    // for the sort by ticket number and for the navigation parameters. A row without a ticket
    // gives -1 and the page with the hint.
    m_selectedTicketId = ticket ? ticket->parentId() : -1;
    m_ticketWidget->setTicket(accountSqlId(), ticket);
    m_stackedWidget->setCurrentIndex(ticket ? 1 : 0);
}

// Empties the detail page and forgets a handed-over ticket. It leaves the row selection alone, so
// callers that want it gone clear it themselves.
void TicketsView::clearTicketPage()
{
    m_selectedTicketId = -1;
    m_ticketWidget->setTicket(accountSqlId(), nullptr);
    m_stackedWidget->setCurrentIndex(0);
    m_pendingTicket.reset();
}

void TicketsView::clearSelectionSilently()
{
    {
        // The handed-over ticket stays shown: clearing the rows' selection must not clear the page with them.
        const QSignalBlocker blocker(m_tableView->selectionModel());
        m_tableView->selectionModel()->clear();
    }
    // With the signals blocked the table does not learn that its selection is gone, so it has to
    // be told to repaint, or the old rows would stay highlighted.
    m_tableView->viewport()->update();
}

// Shows a ticket that came with the parameters itself, so it appears even if the filters leave it
// out of the list.
void TicketsView::showPendingTicket()
{
    if (!m_pendingTicket)
        return;
    m_selectedTicketId = m_pendingTicket->parentId();
    m_ticketWidget->setTicket(accountSqlId(), &*m_pendingTicket);
    clearSelectionSilently();
    m_stackedWidget->setCurrentIndex(1);
}

// Searches the rows the model holds at this moment. If the ticket is not among them, selection and
// detail page stay as they were.
void TicketsView::selectTicketById(int id)
{
    const QModelIndexList found
        = m_model->match(m_model->index(0, 0), ObjectRoles::ObjIdRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    m_tableView->selectionModel()->select(
        found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Selecting a row that is already the selection emits no signal, so the page is brought up to
    // date here in any case.
    showTicketAt(found.first());
}

void TicketsView::createTicketDialog(Ticket *ticket, TicketActionDialog::ActionType type)
{
    if (!ticket)
        return;
    auto *dialog = new TicketActionDialog(accountSqlId(), type, this);
    dialog->setTicket(ticket->parentId(), ticket->priority(), ticket->userId(), ticket->message(), QString());
    // The dialog does not block, so the refresh waits for its end. It runs after a cancel too, and
    // being the automatic kind it does not clear the detail page first.
    connect(dialog, &QDialog::finished, this, [this] { refresh(true); });
    dialog->show();
}

void TicketsView::openTicketsDialog(const QList<int> &ids, TicketActionDialog::ActionType type)
{
    auto *dialog = new TicketActionDialog(accountSqlId(), type, this);
    dialog->addTickets(ids);
    connect(dialog, &QDialog::finished, this, [this] { refresh(true); });
    dialog->show();
}

// Offers the actions on tickets, but not for a read-only account, on empty space or on a row
// outside the selection. The number of selected rows decides between the two menus.
void TicketsView::customContextMenuRequested(const QPoint &pos)
{
    const Account *account = this->account();
    if (!account || account->readOnly())
        return;
    const QModelIndex index = m_tableView->indexAt(pos).siblingAtColumn(0);
    const QItemSelectionModel *selection = m_tableView->selectionModel();
    if (!index.isValid() || !selection->isSelected(index))
        return;
    ContextMenu *menu = selection->selectedRows().size() > 1 ? createMultiTicketMenu() : createTicketMenu(index);
    if (menu)
        menu->popup(m_tableView->viewport()->mapToGlobal(pos));
}

// Builds the menu for one ticket: an open one can be edited, assigned, resolved or closed, one in
// another status only reopened. A row without a ticket gives null, and the caller then shows no
// menu.
ContextMenu *TicketsView::createTicketMenu(const QModelIndex &index)
{
    using namespace TicketsViewInternal;
    auto *ticket = index.data(ObjectRoles::ObjectRole).value<Ticket *>();
    if (!ticket)
        return nullptr;
    // The entries keep a copy: a refresh may replace the row's ticket while the menu is open.
    auto *menu = new ContextMenu(this);
    auto addEntry = [this, menu, copy = *ticket](const QString &text, TicketActionDialog::ActionType type) {
        menu->addAction(text, this, [this, copy, type]() mutable { createTicketDialog(&copy, type); });
    };
    if (ticket->status() != openTicketStatus) {
        addEntry(tr("Reopen..."), TicketActionDialog::Reopen);
        return menu;
    }
    addEntry(tr("Edit..."), TicketActionDialog::Edit);
    addEntry(tr("Assign..."), TicketActionDialog::Assign);
    addEntry(tr("Resolve..."), TicketActionDialog::Resolve);
    addEntry(tr("Close..."), TicketActionDialog::Close);
    return menu;
}

// Splits the selection by status and offers each action for the tickets it fits. With three open
// and two closed tickets selected, the first four entries act on the three, and "Reopen" below the
// separator acts on the two.
ContextMenu *TicketsView::createMultiTicketMenu()
{
    using namespace TicketsViewInternal;
    // The entries keep ids and not tickets, so they do not depend on the rows while the menu is
    // open.
    QList<int> open;
    QList<int> others;
    for (const QModelIndex &row : m_tableView->selectionModel()->selectedRows()) {
        if (const auto *ticket = row.data(ObjectRoles::ObjectRole).value<Ticket *>())
            (ticket->status() == openTicketStatus ? open : others).append(ticket->parentId());
    }
    auto *menu = new ContextMenu(this);
    auto addEntry = [this, menu](const QString &text, const QList<int> &ids, TicketActionDialog::ActionType type) {
        menu->addAction(text, this, [this, ids, type] { openTicketsDialog(ids, type); });
    };
    const int openCount = int(open.size());
    if (openCount > 0) {
        addEntry(tr("Edit %n Ticket(s)...", "", openCount), open, TicketActionDialog::Edit);
        addEntry(tr("Assign %n Ticket(s)...", "", openCount), open, TicketActionDialog::Assign);
        addEntry(tr("Resolve %n Ticket(s)...", "", openCount), open, TicketActionDialog::Resolve);
        addEntry(tr("Close %n Ticket(s)...", "", openCount), open, TicketActionDialog::Close);
    }
    if (openCount > 0 && !others.isEmpty())
        menu->addSeparator();
    if (!others.isEmpty())
        addEntry(tr("Reopen %n Ticket(s)...", "", int(others.size())), others, TicketActionDialog::Reopen);
    return menu;
}

void TicketsView::initialPageLoaded()
{
    // Done once, so that later pages and reloads do not bring back the ticket from the parameters
    // after the user has moved on.
    disconnect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &TicketsView::initialPageLoaded);
    // A ticket handed over whole goes before a bare id, since it can be shown without finding its
    // row.
    if (m_pendingTicket)
        showPendingTicket();
    else if (m_pendingTicketId > 0)
        selectTicketById(m_pendingTicketId);
}

// Describes the present state so that navigate() can restore it: page size, shown ticket, filters
// and assignee. With no ticket shown the id is -1, which navigate() reads as "clear the
// selection".
BaseNavigationParameters *TicketsView::activeParameters()
{
    return TicketNavigationParameters::create()
        ->setPageSize(m_model->pageSize())
        ->setTicketId(m_selectedTicketId)
        ->setStatus(m_status)
        ->setType(m_type)
        ->setUser(m_userId == AnyoneId ? 0 : m_userId, m_userName, m_isGroup);
}

// Brings the view to a recorded state. The filters are compared with the old ones before they are
// overwritten, and the list is asked for again only if one of them or the page size differs.
void TicketsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *tickets = dynamic_cast<const TicketNavigationParameters *>(parameters);
    if (!tickets) {
        // Clearing the selection emits nothing if no row was selected, so the page is cleared
        // explicitly as well; a handed-over ticket is shown without a selected row.
        m_tableView->selectionModel()->clearSelection();
        clearTicketPage();
        return;
    }
    const int userId = userIdOf(tickets->userId());
    bool changed = userId != m_userId || tickets->isGroup() != m_isGroup || tickets->status() != m_status
        || tickets->type() != m_type || tickets->userName() != m_userName;
    m_userId = userId;
    m_isGroup = tickets->isGroup();
    m_status = tickets->status();
    m_type = tickets->type();
    m_userName = tickets->userName();
    // The boxes show the filters the list follows, also on the paths that do not reload it.
    restoreFilterCombos();
    restoreUserCombo();
    if (tickets->ticket()) {
        m_pendingTicket = tickets->ticket();
        showPendingTicket();
        return;
    }
    if (tickets->ticketId() == -1) {
        m_tableView->selectionModel()->clearSelection();
        clearTicketPage();
    } else {
        selectTicketById(tickets->ticketId());
    }
    // A page size of none (0 or less) leaves the table's own.
    if (tickets->pageSize() > 0 && tickets->pageSize() != m_model->pageSize()) {
        // Set before the reload below, and counted as a change because the rows on hand were
        // loaded with the old size.
        m_model->setPageSize(tickets->pageSize());
        changed = true;
    }
    if (changed)
        reloadTickets();
}

// Stores what loadSettings() reads. The assignee's id is written as the view holds it, AnyoneId
// included, without the change to 0 that activeParameters() makes.
void TicketsView::saveSettings()
{
    using namespace TicketsViewInternal;
    AppSettings settings;
    settings.beginGroup(ticketsSettingsGroup);
    settings.setValue(ticketsSplitterKey, m_splitter->saveState());
    settings.setValue(ticketsUserIdKey, m_userId);
    settings.setValue(ticketsIsGroupKey, m_isGroup);
    settings.setValue(ticketsStatusKey, m_status);
    settings.setValue(ticketsTypeKey, m_type);
    settings.setValue(ticketsUserNameKey, m_userName);
    settings.setValue(ticketsSortColumnKey, m_sortColumn);
    settings.setValue(ticketsSortOrderKey, int(m_sortOrder));
    settings.setValue(ticketsTableHeaderStateKey, m_tableView->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

QString TicketsView::title(bool translated) const
{
    return translated ? tr("Tickets") : QStringLiteral("Tickets");
}

// An automatic refresh lets the model reload with the request it has and leaves selection and
// detail page to follow the renewed rows. Otherwise the page is cleared and a new request is built
// from the fields.
void TicketsView::refresh(bool automatic)
{
    if (automatic) {
        m_model->reload(true);
        return;
    }
    clearTicketPage();
    reloadTickets();
}

#include "moc_TicketsView.cpp"
