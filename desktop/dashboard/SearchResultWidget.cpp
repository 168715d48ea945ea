/*
 * Fills a popup tree with the hits of one server search and turns a chosen row into a navigation
 * request. search() empties the list, shows a loading row and starts a GetSearchAllRequest, whose
 * signals add sections through addSection(): a header, a row of column titles and the results
 * below it. Rows carry their kind and ids as item data, which itemSelected() reads back to emit
 * navigateTo. A numeric term runs the request twice, by id and then by text, before endSearch()
 * fixes the height. m_tickets owns the ticket records, so rows must be cleared before it.
 */
#include "SearchResultWidget.h"

#include "desktop/api/GetSearchAllRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/records/Ticket.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/ReportsNavigationParameters.h"
#include "desktop/viewkit/TicketNavigationParameters.h"
#include "desktop/views/NavigationResources.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/CredentialMask.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>

namespace {

// Width and row height are in pixels: 50 result rows add 350 to the popup. Names and messages are
// shortened to elidedLength by elideMiddle(), while the tooltips keep the full text.
constexpr int maximumPopupWidth = 900;
constexpr int heightPerRow = 7;
constexpr int elidedLength = 40;

// Any status other than 1, 2 and 3 still yields an icon path, so a row is not left without one.
QString ticketIcon(int rawStatus)
{
    switch (rawStatus) {
    case 1:
        return QStringLiteral(":/tickets/ticket_open");
    case 2:
        return QStringLiteral(":/tickets/ticket_resolved");
    case 3:
        return QStringLiteral(":/tickets/ticket_closed");
    default:
        return QStringLiteral(":/tickets/ticket_filter_all");
    }
}

// Missing data reads as 0, because an invalid QVariant converts to 0; a caller that must tell a
// missing value from a real 0 needs a check like the one in kindOf().
int intData(const QTreeWidgetItem *item, int column, int role)
{
    return item->data(column, role).toInt();
}

// The kind of a result row; -1 for the rows that are no result (loading, nothing found, failure).
int kindOf(const QTreeWidgetItem *item)
{
    // 0 is a real kind, ObjectById, so a plain toInt() would take a message row for an object with
    // id 0.
    const QVariant kind = item->data(0, SearchResultWidget::KindRole);
    return kind.isValid() ? kind.toInt() : -1;
}

// A message row of the list: shown, never selected or activated.
QTreeWidgetItem *messageRow(QTreeWidget *tree, const QString &text)
{
    auto *row = new QTreeWidgetItem(tree, { text });
    row->setFlags(Qt::ItemIsEnabled);
    return row;
}

} // namespace

SearchResultWidget::SearchResultWidget(QWidget *parent)
    : QTreeWidget(parent)
    , m_sectionFont(QApplication::font())
{
    initNavigationResources();
    setObjectName(QStringLiteral("SearchResults"));
    setWindowFlags(Qt::Popup);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // The columns double as storage for the sensor and ticket rows: the kind lies in column 0, the
    // object id in column 1, and the parent id or the pointer to the ticket in column 2.
    // itemSelected() relies on these places.
    setColumnCount(3);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->hide();
    setMinimumWidth(500);
    m_sectionFont.setPointSize(14);
    // Choices by mouse come in here, choices by key through keyPressEvent(); both end in
    // itemSelected().
    connect(this, &QTreeWidget::itemClicked, this, &SearchResultWidget::itemSelected);
}

// Members are destroyed before the QTreeWidget base, so rows left for the base to delete would
// outlive m_tickets.
SearchResultWidget::~SearchResultWidget()
{
    // The rows point at the tickets: they go first.
    clear();
}

// Each call adds a connection and drops none, so call it once: a second call with the same
// navigator would navigate twice for one choice.
void SearchResultWidget::setNavigator(Navigator *navigator)
{
    connect(this, &SearchResultWidget::navigateTo, navigator, &Navigator::navigateTo);
}

void SearchResultWidget::search(Account *account, const QString &text, const QPoint &globalPos, int maxWidth)
{
    // Every search starts from the base height again; growHeight() adds to it as sections arrive.
    m_popupHeight = 200;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const int screenWidth = screen->geometry().width();
        int space = screenWidth - globalPos.x();
        // A field on a screen right of the primary one.
        if (space < 0)
            space = std::abs(2 * screenWidth - globalPos.x());
        // With a primary screen 1920 wide, a field at x 1300 leaves 620, so a maxWidth of 800
        // becomes 620. At x 2500 the space is first -580, then 3840 - 2500 = 1340, and the smaller
        // of maxWidth and 900 decides. That second sum takes the neighbouring screen to be as wide
        // as the primary one.
        setFixedWidth(qMin(qMin(maxWidth, maximumPopupWidth), space));
    }
    // A term such as 2041 is searched by id first, and searchCompleted() then repeats it as text.
    // 2041a, or a number too large for an int, goes straight to the text search.
    bool isNumber = false;
    text.toInt(&isNumber, 10);
    m_searchById = isNumber;

    // Disconnecting before abort() keeps an error or completion raised by the abort from reaching
    // the new list. m_request is a QPointer and so is null here once an ended request has been
    // deleted.
    if (m_request) {
        m_request->disconnect(this);
        m_request->abort();
        m_request->deleteLater();
    }
    // clear() deletes the rows, so it runs before the tickets they point at are freed, and the
    // pointers kept to rows are reset with it. A stale m_loadingItem would be deleted a second
    // time by setLoading(false).
    clear();
    m_tickets.clear();
    m_sectionTitleRows.clear();
    m_currentSectionItem = nullptr;
    m_loadingItem = nullptr;
    // An earlier search that found nothing has switched this off in searchCompleted().
    setRootIsDecorated(true);
    move(globalPos);
    setLoading(true);
    show();
    // The id is kept instead of the pointer: ticketsReceived() looks the account up again and
    // copes with it being gone.
    m_searchAccountSqlId = account->sqlId();

    m_request = new GetSearchAllRequest(VraxClient::instance(), account, text, BaseRequest::ObjectType::All, this);
    // Direct connections run the slots inside the request's emit, so rows and tickets handed over
    // as raw pointers have their owner here before the emit returns.
    connect(m_request, &GetSearchAllRequest::receivedSearchOther, this, &SearchResultWidget::otherReceived,
        Qt::DirectConnection);
    connect(m_request, &GetSearchAllRequest::receivedSearchSensors, this, &SearchResultWidget::sensorsReceived,
        Qt::DirectConnection);
    connect(m_request, &GetSearchAllRequest::receivedSearchTickets, this, &SearchResultWidget::ticketsReceived,
        Qt::DirectConnection);
    connect(m_request, &GetSearchAllRequest::completedSearch, this, &SearchResultWidget::searchCompleted,
        Qt::DirectConnection);
    connect(m_request, &BaseRequest::error, this, &SearchResultWidget::searchFailed, Qt::DirectConnection);
    m_request->setSearchById(m_searchById);
    m_request->go(0, m_resultPageSize);
}

// tr() puts the server's count in place of %n and leaves %1 for arg() at the end: 50 sensor rows
// of 212 matches read "50 out of 212 Sensor(s)" when no translation is loaded. Kinds without a
// case of their own get the title for ids.
QString SearchResultWidget::sectionTitle(int kind, int rowsShown, int matchCountInServer)
{
    QString title;
    switch (kind) {
    case Probes:
        title = tr("%1 out of %n Probe(s)", nullptr, matchCountInServer);
        break;
    case Groups:
        title = tr("%1 out of %n Group(s)", nullptr, matchCountInServer);
        break;
    case Devices:
        title = tr("%1 out of %n Device(s)", nullptr, matchCountInServer);
        break;
    case Sensors:
        title = tr("%1 out of %n Sensor(s)", nullptr, matchCountInServer);
        break;
    case Reports:
        title = tr("%1 out of %n Report(s)", nullptr, matchCountInServer);
        break;
    case Maps:
        title = tr("%1 out of %n Maps(s)", nullptr, matchCountInServer);
        break;
    case Libraries:
        title = tr("%1 out of %n Librarie(s)", nullptr, matchCountInServer);
        break;
    case Tickets:
        title = tr("%1 out of %n Ticket(s)", nullptr, matchCountInServer);
        break;
    default:
        title = tr("%1 out of %n Object(s) with ID", nullptr, matchCountInServer);
        break;
    }
    return title.arg(rowsShown);
}

// otherReceived() spells out its own lists for groups and devices, so a title changed here has to
// be changed there as well.
QStringList SearchResultWidget::columnTitles(int kind)
{
    switch (kind) {
    case Groups:
        return { tr("Name"), tr("Probe") };
    case Devices:
        return { tr("Name"), tr("Probe"), tr("Group") };
    case Sensors:
        return { tr("Name"), tr("Last Value"), tr("Message") };
    case Tickets:
        return { tr("Subject"), tr("Last Modified"), tr("Assigned to") };
    default:
        return { tr("Name") };
    }
}

// When probe and group share a name, the group line is dropped: its line break is not added, and
// %4 and %5, which the template holds either way, are filled with empty strings. All values go in
// with one arg() call, so a "%2" inside a sensor name is not taken for a placeholder.
QString SearchResultWidget::sensorToolTip(const Sensor &sensor)
{
    const bool sameProbeAndGroup = sensor.probeName() == sensor.groupName();
    QString tip = QStringLiteral("%1\n\n%2 %3");
    if (!sameProbeAndGroup)
        tip += QLatin1Char('\n');
    tip += QStringLiteral("%4 %5\n%6 %7");
    return tip.arg(sensor.name(), tr("Probe"), sensor.probeName(), sameProbeAndGroup ? QString() : tr("Group"),
        sameProbeAndGroup ? QString() : sensor.groupName(), tr("Device"), sensor.deviceName());
}

void SearchResultWidget::growHeight(int rows)
{
    m_popupHeight += heightPerRow * rows;
}

// Switching on twice without switching off or clearing in between would leave the first row in the
// list, as only the last one is remembered. Switching off deletes the item, which also takes it
// out of the tree, and does nothing when there is none.
void SearchResultWidget::setLoading(bool on)
{
    if (on) {
        m_loadingItem = new QTreeWidgetItem(this);
        m_loadingItem->setIcon(0, QIcon(QStringLiteral(":/appicons/16")));
        m_loadingItem->setText(0, tr("Loading..."));
        return;
    }
    delete m_loadingItem;
    m_loadingItem = nullptr;
}

// The caller hangs its results under the returned title row, which is itself a child of the
// section header. rows serves both the title and the height, so header and title row add nothing
// to the height: 12 results add 84.
QTreeWidgetItem *SearchResultWidget::addSection(int kind, int rows, int matchCountInServer, const QStringList &titles)
{
    growHeight(rows);
    m_currentSectionItem = new QTreeWidgetItem(this);
    m_currentSectionItem->setFont(0, m_sectionFont);
    m_currentSectionItem->setText(0, sectionTitle(kind, rows, matchCountInServer));
    m_currentSectionItem->setSizeHint(0, QSize(200, 40));
    // Expanding works only on an item that is already in a tree, which the parent given to the
    // constructor sees to.
    m_currentSectionItem->setExpanded(true);
    auto *titleRow = new QTreeWidgetItem(m_currentSectionItem);
    for (int column = 0; column < titles.size(); ++column)
        titleRow->setText(column, titles.at(column));
    m_sectionTitleRows.insert(kind, titleRow);
    titleRow->setExpanded(true);
    return titleRow;
}

void SearchResultWidget::otherReceived(const QList<QTreeWidgetItem *> &widgetItems, int section, int matchCountInServer)
{
    // The rows of a section of kinds carry its icon, drawn for the theme: the light outlines vanish on dark rows.
    if (section != ObjectById) {
        const QIcon icon = themedIcon(GetSearchAllRequest::sectionIconPath(section));
        for (QTreeWidgetItem *item : widgetItems)
            item->setIcon(0, icon);
    }
    QStringList titles = { tr("Name") };
    if (section == Groups)
        titles << tr("Probe");
    else if (section == Devices)
        titles << tr("Probe") << tr("Group");
    // addChildren() makes the title row the owner of the items, so clear() deletes them with the
    // rest.
    addSection(section, int(widgetItems.size()), matchCountInServer, titles)->addChildren(widgetItems);
}

void SearchResultWidget::sensorsReceived(const QList<Sensor> &sensors, int matchCountInServer)
{
    QTreeWidgetItem *titleRow = addSection(Sensors, int(sensors.size()), matchCountInServer, columnTitles(Sensors));
    // The rows are made without a parent and added together, so the tree handles one insertion
    // instead of one for each sensor.
    QList<QTreeWidgetItem *> rows;
    for (const Sensor &sensor : sensors) {
        auto *row = new QTreeWidgetItem;
        row->setText(0, GetSearchAllRequest::elideMiddle(sensor.name(), elidedLength));
        row->setIcon(0, QIcon(statusIconPath(sensor.statusRaw())));
        row->setToolTip(0, plainToolTip(sensorToolTip(sensor)));
        row->setText(1, sensor.lastValue());
        row->setText(2, GetSearchAllRequest::elideMiddle(sensor.message(), elidedLength));
        row->setToolTip(2, plainToolTip(sensor.message()));
        row->setData(0, KindRole, Sensors);
        row->setData(1, ObjectIdRole, sensor.objId());
        row->setData(2, ObjectIdRole, sensor.parentId());
        rows << row;
    }
    titleRow->addChildren(rows);
}

void SearchResultWidget::ticketsReceived(const QList<Ticket *> &tickets, int matchCountInServer)
{
    // Ownership is taken before any row is built; the rows then keep plain pointers under
    // TicketRole.
    for (Ticket *ticket : tickets)
        m_tickets.emplace_back(ticket);
    setFocus();
    QTreeWidgetItem *titleRow = addSection(Tickets, int(tickets.size()), matchCountInServer, columnTitles(Tickets));
    const Account *account = CentralInformationManager::instance()->account(m_searchAccountSqlId);
    // Without the account, the ages are formatted with a default-constructed time zone, which is
    // invalid, and the tickets are still listed.
    const QTimeZone zone = account ? account->timeZone() : QTimeZone();
    for (Ticket *ticket : tickets) {
        auto *row = new QTreeWidgetItem(titleRow);
        row->setIcon(0, QIcon(ticketIcon(ticket->status())));
        row->setText(0, GetSearchAllRequest::elideMiddle(ticket->message(), elidedLength));
        row->setToolTip(0, plainToolTip(ticket->message()));
        row->setText(1, ticket->formatAgeText(zone));
        row->setText(2, ticket->user());
        row->setData(0, KindRole, Tickets);
        row->setData(1, ObjectIdRole, ticket->parentId());
        row->setData(2, TicketRole, QVariant::fromValue(ticket));
    }
}

void SearchResultWidget::searchCompleted(bool emptyResult)
{
    // The id pass is over. The flag is dropped first, so that the next completion ends the search,
    // and the same request starts again from row 0 as a text search. The loading row and the
    // sections found by id stay in the list.
    if (m_searchById) {
        qDebug() << "search for ID complete";
        m_searchById = false;
        m_request->setSearchById(false);
        m_request->go(0, m_resultPageSize);
        return;
    }
    qDebug() << "search for text complete";
    endSearch();
    if (emptyResult) {
        setRootIsDecorated(false);
        messageRow(this, tr("No items found."));
    }
}

void SearchResultWidget::searchFailed(VraxError::ErrorCode code, const QString &message)
{
    // The reported text goes to the log only, through maskCredentials(); the list shows a fixed
    // sentence.
    qWarning() << "Search failed:" << code << maskCredentials(message);
    endSearch();
    // The sections that arrived before the failure stay; the row tells that more may be missing.
    growHeight(1);
    messageRow(this, tr("The search failed."));
}

void SearchResultWidget::endSearch()
{
    m_request->disconnect(this);
    // This runs inside a signal of the request, so the object may be deleted only after its emit
    // has returned.
    m_request->deleteLater();
    setLoading(false);
    // Three sections of 50 rows make 200 + 3 * 350 = 1250; on a screen with 1040 available, three
    // quarters are 780, and that is the height taken.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setFixedHeight(qMin(m_popupHeight, int(std::lround(0.75 * screen->availableGeometry().height()))));
}

void SearchResultWidget::itemSelected(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item->childCount() > 0)
        return;
    // Section headers and filled title rows have children and were turned away above. A message
    // row has none, but it is enabled and can be clicked; kindOf() gives -1 for it, so it ends in
    // the default branch.
    const int objectId = intData(item, 1, ObjectIdRole);
    switch (kindOf(item)) {
    case ObjectById:
    case Probes:
    case Groups:
    case Devices:
    case Sensors:
        // For a sensor, column 2 holds the parent id; a row with nothing stored there passes 0.
        emit navigateTo(Navigator::Devices,
            DevicesNavigationParameters::create()->setNotifyNavigation()->setObject(
                m_searchAccountSqlId, objectId, intData(item, 2, ObjectIdRole)));
        break;
    case Maps:
        emit navigateTo(Navigator::Maps, MapsNavigationParameters::create()->setMapId(objectId));
        break;
    case Libraries:
        emit navigateTo(Navigator::Libraries, LibrariesNavigationParameters::create()->setLibrary(objectId, true));
        break;
    case Reports:
        emit navigateTo(Navigator::Reports, ReportsNavigationParameters::create()->setReportId(objectId));
        break;
    case Tickets:
        // The tickets view gets a copy: the rows' records go with the next search.
        emit navigateTo(Navigator::Tickets,
            TicketNavigationParameters::create()->setTicket(objectId, *item->data(2, TicketRole).value<Ticket *>()));
        break;
    default:
        break;
    }
}

void SearchResultWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The item view keeps Escape for itself and ignores it, so the popup would never close by key.
        close();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        break;
    default:
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // With no current row, the choosing keys are swallowed and the popup stays open.
    if (!currentIndex().isValid())
        return;
    QTreeWidgetItem *item = currentItem();
    // Headers and message rows read as kind 0: Return closes the list, and they lead nowhere.
    const int kind = intData(item, 0, KindRole);
    // The test spans ObjectById to Libraries, 0 to 7, and names Tickets apart, as its value 12
    // lies outside that run. A new kind needs a place here and a case in itemSelected(), or the
    // keys will not choose it.
    if ((kind >= ObjectById && kind <= Libraries) || kind == Tickets) {
        event->ignore();
        itemSelected(item, 0);
        close();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

#include "moc_SearchResultWidget.cpp"
