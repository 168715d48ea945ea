/*
 * Turns the choices in three selection boxes, the sort menu and the table header into one request
 * for sensors. The sensor types are fetched first, then the user tags, and only then is the first
 * box filled; its change fills the other two and calls applySelection(), which sends filter, sort
 * key and order to the sync as a command. A sensor to be selected waits in m_pendingSensorId:
 * commandTaken() and initialPageLoaded() move m_pendingWait along until the rows of the last
 * command are in, and selectPendingSensor() then looks for it. The box positions are also kept in
 * members, from which navigation parameters are made and the boxes are refilled.
 */
#include "SensorsView.h"

#include "desktop/api/GetSensorTypesInUse.h"
#include "desktop/api/GetUserTagsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/SensorListModel.h"
#include "desktop/views/SensorSidePane.h"
#include "desktop/views/SensorSortMenu.h"
#include "desktop/views/SensorTableModel.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace SensorsViewInternal {

// loadSettings() and saveSettings() share this group and these keys; renaming one makes the stored
// choice fall back to 0.
const QString sensorsViewSettingsGroup = QStringLiteral("sensorsview");
const QString sensorsViewPrimaryKey = QStringLiteral("primarySelection");
const QString sensorsViewSecondaryKey = QStringLiteral("secondarySelection");
const QString sensorsViewTertiaryKey = QStringLiteral("tertiarySelection");

// Sizes primarySorts and primaryTexts, and fillPrimarySelection() casts 0 to 13 to PrimaryItem. A
// new choice needs a row in both arrays at the position of its enum value.
constexpr int primaryCount = 14;
constexpr int initialRequestTypes = 0x37FD;
constexpr int topTenPageSize = 10;

using SortBy = GetSensorsRequest::SortBy;

// How a primary choice sorts under "No Sorting".
struct PrimarySort
{
    SortBy key;
    Qt::SortOrder order;
};
// Indexed by PrimaryItem. Rows 5 and 6, By Fastest and By Slowest, have the same key and differ in
// the order alone, as do rows 7 and 8, Most Used and Least Used.
const PrimarySort primarySorts[primaryCount]
    = { { SortBy::ProbeGroupDevice, Qt::AscendingOrder }, { SortBy::LastValue, Qt::AscendingOrder },
          { SortBy::LastValue, Qt::AscendingOrder }, { SortBy::LastValue, Qt::AscendingOrder },
          { SortBy::LastValue, Qt::AscendingOrder }, { SortBy::LastValue, Qt::AscendingOrder },
          { SortBy::LastValue, Qt::DescendingOrder }, { SortBy::LastValue, Qt::DescendingOrder },
          { SortBy::LastValue, Qt::AscendingOrder }, { SortBy::Uptime, Qt::AscendingOrder },
          { SortBy::Downtime, Qt::AscendingOrder }, { SortBy::UptimeTime, Qt::AscendingOrder },
          { SortBy::DowntimeTime, Qt::AscendingOrder }, { SortBy::ProbeGroupDevice, Qt::AscendingOrder } };

// The sort key of each sort item on the list page; "No Sorting" takes the primary choice's.
const SortBy sensorsSortKeyOfItem[]
    = { SortBy(0), SortBy::SensorName, SortBy::LastValue, SortBy::Status, SortBy::Priority, SortBy::ProbeGroupDevice };

// The sort key of each table column; the message column, and any column beyond, sorts by the tree path.
const SortBy sensorsSortKeyOfColumn[] = { SortBy::SensorName, SortBy::ProbeGroupDevice, SortBy::Status,
    SortBy::DowntimeSince, SortBy::LastValue, SortBy::Priority };

// The states of the sensors that a Top 10 list ranks.
const QString rankedStates = QStringLiteral(
    "&filter_status=3&filter_status=13&filter_status=14&filter_status=4&filter_status=5&filter_status=10");
// The states of the sensors that the fastest, slowest, most and least used lists show.
const QString measuredStates
    = QStringLiteral("&filter_status=3&filter_status=13&filter_status=14&filter_status=4&filter_status=10");

struct TopTenCatalogueList
{
    const char *text;
    SortBy key;
    Qt::SortOrder order;
    const char *fragment;
};

// The position in this table is at once the row in the second box, the TopTenItem value and the
// index that sortBy() and sortOrder() use. Moving a row without the enum would pair a list with
// the wrong meaning in applySelection(), which compares the row with TopWorstDowntime. The texts
// are only marked for translation here; catalogueText() translates them when the box is filled.
const TopTenCatalogueList topTenLists[] = {
    { QT_TRANSLATE_NOOP("SensorsView", "Best Uptime (% Availability)"), SortBy::Uptime, Qt::AscendingOrder,
        "&filter_uptime=@above(0)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Worst Downtime (% Availability)"), SortBy::Downtime, Qt::AscendingOrder,
        "&filter_downtime=@above(0)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Fastest Ping"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_tags=@tag(pingsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Slowest Ping"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_lastvalue=@above(0)&filter_tags=@tag(pingsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Highest Bandwidth"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_tags=@tag(bandwidthsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Lowest Bandwidth"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_tags=@tag(bandwidthsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Fastest Website"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@above(0)&filter_lastvalue=@ntxt()&filter_tags=@tag(httpsensor)" },
    // The server's own query for this list names the empty-value test twice.
    { QT_TRANSLATE_NOOP("SensorsView", "Slowest Website"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_lastvalue=@ntxt()&filter_tags=@tag(httpsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Least Used CPU"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_tags=@tag(cpuloadsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Most Used CPU"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@above(0)&filter_tags=@tag(cpuloadsensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Most Diskspace"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_lastvalue=@below(10100)&filter_tags=@tag(diskspacesensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Least Diskspace"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_lastvalue=@below(10100)&filter_tags=@tag(diskspacesensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Most Memory"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_lastvalue=@below(10100)&filter_tags=@tag(memorysensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Least Memory"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_tags=@tag(memorysensor)" },
    { QT_TRANSLATE_NOOP("SensorsView", "Longest System Uptime"), SortBy::LastValue, Qt::DescendingOrder,
        "&filter_lastvalue=@ntxt()&filter_type=snmpuptime&filter_type=wmiuptime" },
    { QT_TRANSLATE_NOOP("SensorsView", "Shortest System Uptime"), SortBy::LastValue, Qt::AscendingOrder,
        "&filter_lastvalue=@ntxt()&filter_type=snmpuptime&filter_type=wmiuptime" },
};
constexpr int topTenCount = int(sizeof(topTenLists) / sizeof(topTenLists[0]));

// A catalogue entry of the refinement boxes: its text and the query fragment it stands for.
struct CatalogueEntry
{
    const char *text;
    const char *fragment;
};

// The position is the FastestSlowestItem value. One entry serves both By Fastest and By Slowest,
// since the direction is not part of the fragment.
const CatalogueEntry fastestSlowestEntries[] = {
    { QT_TRANSLATE_NOOP("SensorsView", "Ping"), "&filter_type=ping&display=101" },
    { QT_TRANSLATE_NOOP("SensorsView", "Port"), "&filter_type=port&display=102" },
    { QT_TRANSLATE_NOOP("SensorsView", "Webpages"), "&filter_tags=@tag(httpsensor)&display=103" },
    { QT_TRANSLATE_NOOP("SensorsView", "IMAP/POP3/SMTP"),
        "&filter_type=pop3&filter_type=imap&filter_type=smtp&display=104" },
    { QT_TRANSLATE_NOOP("SensorsView", "FTP"), "&filter_type=ftp&display=105" },
};
constexpr int fastestSlowestCount = int(sizeof(fastestSlowestEntries) / sizeof(fastestSlowestEntries[0]));

const CatalogueEntry mostLeastUsedEntries[] = {
    { QT_TRANSLATE_NOOP("SensorsView", "Bandwidth"), "&filter_tags=@tag(bandwidthsensor)&display=306" },
    { QT_TRANSLATE_NOOP("SensorsView", "CPUs"), "&filter_tags=@tag(cpuloadsensor)&display=307" },
    { QT_TRANSLATE_NOOP("SensorsView", "Disk"), "&filter_tags=@tag(diskspacesensor)&display=308" },
    { QT_TRANSLATE_NOOP("SensorsView", "Memory"), "&filter_tags=@tag(memorysensor)&display=309" },
};
constexpr int mostLeastUsedCount = int(sizeof(mostLeastUsedEntries) / sizeof(mostLeastUsedEntries[0]));

// The state entries in the order of the box; their values are not their positions.
struct StateCatalogueEntry
{
    SensorsView::StateItem item;
    const char *text;
    const char *fragment;
};

// The box shows this order and stores the item value with each row, so stateFilter() finds the
// fragment by value and not by row. One state may stand for several status numbers: Paused names
// five of them.
const StateCatalogueEntry stateEntries[] = {
    { SensorsView::StateAll, QT_TRANSLATE_NOOP("SensorsView", "All"), "" },
    { SensorsView::StateUp, QT_TRANSLATE_NOOP("SensorsView", "Up"), "&filter_status=3" },
    { SensorsView::StateWarning, QT_TRANSLATE_NOOP("SensorsView", "Warning"), "&filter_status=4" },
    { SensorsView::StateDown, QT_TRANSLATE_NOOP("SensorsView", "Down"), "&filter_status=5" },
    { SensorsView::StateDownAcknowledged, QT_TRANSLATE_NOOP("SensorsView", "Down (Acknowledged)"),
        "&filter_status=13" },
    { SensorsView::StateDownPartial, QT_TRANSLATE_NOOP("SensorsView", "Down (Partial)"), "&filter_status=14" },
    { SensorsView::StateUnusual, QT_TRANSLATE_NOOP("SensorsView", "Unusual"), "&filter_status=10" },
    { SensorsView::StatePaused, QT_TRANSLATE_NOOP("SensorsView", "Paused"),
        "&filter_status=7&filter_status=9&filter_status=8&filter_status=12&filter_status=11" },
    { SensorsView::StateUnknown, QT_TRANSLATE_NOOP("SensorsView", "Unknown"),
        "&filter_status=1&filter_status=2&filter_status=0" },
};

const char *const primaryTexts[primaryCount] = { QT_TRANSLATE_NOOP("SensorsView", "All"),
    QT_TRANSLATE_NOOP("SensorsView", "Top 10"), QT_TRANSLATE_NOOP("SensorsView", "Favorites"),
    QT_TRANSLATE_NOOP("SensorsView", "By Type"), QT_TRANSLATE_NOOP("SensorsView", "By Tag"),
    QT_TRANSLATE_NOOP("SensorsView", "By Fastest"), QT_TRANSLATE_NOOP("SensorsView", "By Slowest"),
    QT_TRANSLATE_NOOP("SensorsView", "Most Used"), QT_TRANSLATE_NOOP("SensorsView", "Least Used"),
    QT_TRANSLATE_NOOP("SensorsView", "Best Uptime (%)"), QT_TRANSLATE_NOOP("SensorsView", "Worst Downtime (%)"),
    QT_TRANSLATE_NOOP("SensorsView", "Highest Uptime (Time)"),
    QT_TRANSLATE_NOOP("SensorsView", "Highest Downtime (Time)"), QT_TRANSLATE_NOOP("SensorsView", "Health Sensors") };

// Positions are the sort items that the menu reports and have to match sensorsSortKeyOfItem: entry
// 2, Last Value, reads SortBy::LastValue there.
const char *const sortItemTexts[]
    = { QT_TRANSLATE_NOOP("SensorsView", "No Sorting"), QT_TRANSLATE_NOOP("SensorsView", "Name"),
          QT_TRANSLATE_NOOP("SensorsView", "Last Value"), QT_TRANSLATE_NOOP("SensorsView", "Status"),
          QT_TRANSLATE_NOOP("SensorsView", "Priority"), QT_TRANSLATE_NOOP("SensorsView", "Probe > Group > Device") };

const QString healthFragment = QStringLiteral("&filter_status=@above(0)&filter_type=corestate&filter_type=probestate"
                                              "&filter_type=systemstate&filter_type=clusterstate");

QString catalogueText(const char *text)
{
    // The context has to be the one that the table texts are marked with, or no translation is
    // found.
    return QCoreApplication::translate("SensorsView", text);
}

// A server text inside a filter value: encoded whole, so that "&", "#", "+" or a space in a tag or type id can
// neither end the value nor add a query item, and the server reads back exactly the text.
QString filterValueText(const QString &text)
{
    // The text "a&b c" becomes "a%26b%20c". The encoded bytes are plain ASCII, so reading them as
    // Latin-1 loses nothing, also for text that was not ASCII before.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The entry at index, or index 0 when the box holds fewer entries: a stored position of another catalogue.
int entryOrFirst(const QComboBox *box, int index)
{
    // Row 12 of the Top 10 lists becomes 0 in a box of five entries. An empty box gives 0 as well,
    // which QComboBox turns into no current entry.
    return index >= 0 && index < box->count() ? index : 0;
}

} // namespace SensorsViewInternal

SensorsView::SensorsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : AbstractSensorView(account, eventBus, parent)
{
    using namespace SensorsViewInternal;
    m_destination = Navigator::Sensors;
    setupForm();
    createWorker(account, sensorsStorageScope, QStringLiteral("sensorsView"));
    connect(
        this, &SensorsView::setRequestSortAndFilterCommand, m_worker.sync, &SensorSync::setRequestSortAndFilterCommand);
    // Made before the models' connections: at each state change the view looks at the rows before the models drop
    // their loading row.
    connect(m_worker.sync, &SensorSync::syncStateChanged, this, &SensorsView::initialPageLoaded);
    connect(m_worker.sync, &SensorSync::commandTaken, this, &SensorsView::commandTaken);
    m_worker.thread->start(QThread::InheritPriority);
    QStringList sortTexts;
    for (const char *text : sortItemTexts)
        sortTexts.append(catalogueText(text));
    setupModels(account, sortTexts, true);
    connect(m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &SensorsView::sortIndicatorChanged);
    // Has to precede applyParameters(), which falls back to the saved positions read here.
    loadSettings();
    applyParameters(parameters);
    connectSelections();
    connect(m_sortMenu, &SensorSortMenu::sortChosen, this, &SensorsView::sortChosen);

    // Queued, so that init() runs from the event loop of the thread the sync lives in. The lambda
    // copies the sync's pointer and does not touch the view.
    QMetaObject::invokeMethod(
        m_worker.sync,
        [sync = m_worker.sync] {
            sync->init(SortBy(0), Qt::AscendingOrder, Vrax::SensorsRequestTypes(initialRequestTypes), QString());
        },
        Qt::QueuedConnection);
    // Starts the chain that ends in fillPrimarySelection(); until both replies have come or
    // failed, the boxes stay hidden and send no command.
    requestSensorTypes(account);
}

void SensorsView::setupForm()
{
    using MainViewParts::plainLayout;
    // A name given before this point is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorsView"));
    resize(647, 419);
    QVBoxLayout *layout = plainLayout(this, QStringLiteral("verticalLayout_2"));
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("verticalWidget"));
    QVBoxLayout *paneLayout = plainLayout(pane, QStringLiteral("verticalLayout"));
    paneLayout->addWidget(createHeader(pane));
    QStackedWidget *pages = createPages(pane);
    m_tableView->setGridStyle(Qt::SolidLine);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tableView->horizontalHeader()->setHighlightSections(false);
    m_tableView->horizontalHeader()->setProperty("showSortIndicator", true);
    paneLayout->addWidget(pages);
    addSplitter(layout, pane);
    m_sidePane->setEmptyHint(tr("Select a sensor to see its details."));
}

QWidget *SensorsView::createHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *layout = new QHBoxLayout(header);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setContentsMargins(8, 2, 2, 2);
    m_comboBox = new QComboBox(header);
    m_comboBox2 = new QComboBox(header);
    m_comboBox3 = new QComboBox(header);
    const QStringList names
        = { QStringLiteral("comboBox"), QStringLiteral("comboBox_2"), QStringLiteral("comboBox_3") };
    setComboBoxName(m_comboBox, tr("Shown sensors"));
    setComboBoxName(m_comboBox2, tr("Sensor type or tag"));
    setComboBoxName(m_comboBox3, tr("Sensor type or tag"));
    int position = 0;
    // The order of this list has to match names, from which each box takes its object name by
    // position; it is also the order on screen.
    for (QComboBox *box : { m_comboBox, m_comboBox2, m_comboBox3 }) {
        box->setObjectName(names.at(position++));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setView(new ComboBoxListView(box));
        // Hidden until the server's sensor types and tags are in.
        box->hide();
        layout->addWidget(box);
    }
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addHeaderButtons(header, layout);
    return header;
}

void SensorsView::connectSelections()
{
    connect(m_viewButton, &QToolButton::clicked, this, [this] {
        // The button toggles; list and table take their sort from different places.
        changeView(!tableShown());
        applySelection();
    });
    // activated comes from the user alone, while currentIndexChanged also comes when the program
    // sets a row. The first therefore records a navigation step, and the second, connected below,
    // sends the command in both cases. Each box passes the member that remembers its row, by
    // reference.
    connect(m_comboBox, &QComboBox::activated, this, [this](int index) { selectionActivated(index, m_primaryIndex); });
    connect(
        m_comboBox2, &QComboBox::activated, this, [this](int index) { selectionActivated(index, m_secondaryIndex); });
    connect(
        m_comboBox3, &QComboBox::activated, this, [this](int index) { selectionActivated(index, m_tertiaryIndex); });
    // The first box has its own handler because its change has to refill the other two before a
    // command is sent.
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, &SensorsView::primaryChanged);
    connect(m_comboBox2, &QComboBox::currentIndexChanged, this, [this] { applySelection(); });
    connect(m_comboBox3, &QComboBox::currentIndexChanged, this, [this] { applySelection(); });
}

void SensorsView::selectionActivated(int index, int &member)
{
    // Choosing the entry that is already current is no new step.
    if (index == member)
        return;
    // Both the sensor and the position are updated before the signal, so that activeParameters(),
    // asked during it, describes the new choice with no sensor (-1).
    m_sidePane->forgetShownSensor();
    member = index;
    emit internalNavigation(Navigator::Sensors);
}

void SensorsView::primaryChanged(int index)
{
    // No entry is current: navigate() passes through this state, and a command here would be sent
    // for no choice.
    if (index == -1)
        return;
    // A Top 10 list brings its own sort key and order, so the menu would have no effect.
    m_sortButton->setEnabled(primaryItem() != PrimaryTopTen);
    fillSecondarySelection();
    // The refinements were filled silently: one command covers the whole choice.
    applySelection();
}

void SensorsView::requestSensorTypes(Account *account)
{
    auto *request = new GetSensorTypesInUse(VraxClient::instance(), account, this);
    // Success and failure both go on to the tags, so a failed request does not keep the boxes
    // hidden. The request is deleted later because its own signal is still running here.
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &reply) {
        readSensorTypes(reply);
        request->deleteLater();
        requestUserTags();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode code, const QString &message) {
        // Without the types the other choices still work; "By Type" then lists none.
        qWarning() << "SensorsView: the sensor types in use could not be read:" << code << message;
        request->deleteLater();
        requestUserTags();
    });
    request->go();
}

void SensorsView::requestUserTags()
{
    // Looked up again by id, since the account may have gone while the types were on their way.
    // The chain then ends and the boxes stay hidden.
    Account *account = CentralInformationManager::instance()->account(accountSqlId());
    if (!account)
        return;
    auto *request = new GetUserTagsRequest(VraxClient::instance(), account, this);
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &reply) {
        readUserTags(reply);
        request->deleteLater();
        fillPrimarySelection();
    });
    // Without the tags the first box is filled all the same; "By Tag" then lists none.
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode code, const QString &message) {
        qWarning() << "SensorsView: the user tags could not be read:" << code << message;
        request->deleteLater();
        fillPrimarySelection();
    });
    request->go();
}

void SensorsView::loadSettings()
{
    using namespace SensorsViewInternal;
    AppSettings settings;
    settings.beginGroup(sensorsViewSettingsGroup);
    m_savedPrimary = settings.value(sensorsViewPrimaryKey, 0).toInt();
    m_savedSecondary = settings.value(sensorsViewSecondaryKey, 0).toInt();
    m_savedTertiary = settings.value(sensorsViewTertiaryKey, 0).toInt();
    restoreLayout(settings, SortByPriority);
    settings.endGroup();
}

void SensorsView::applyParameters(BaseNavigationParameters *parameters)
{
    // Parameters of the right type win over the saved choice. A null pointer or another view's
    // parameters fail the cast and lead to the saved one.
    if (const auto *sensors = dynamic_cast<const SensorsNavigationParameters *>(parameters)) {
        m_primaryIndex = sensors->primarySelection();
        m_secondaryIndex = sensors->secondarySelection();
        m_tertiaryIndex = sensors->tertiarySelection();
        m_pendingSensorId = sensors->selectedSensorId();
        return;
    }
    // Taken as it is, since fillPrimarySelection() checks its range. An empty box saves -1, which
    // the next two lines lift to 0.
    m_primaryIndex = m_savedPrimary;
    m_secondaryIndex = qMax(m_savedSecondary, 0);
    m_tertiaryIndex = qMax(m_savedTertiary, 0);
    m_pendingSensorId = -1;
}

void SensorsView::fillPrimarySelection()
{
    using namespace SensorsViewInternal;
    {
        // Adding the first item to an empty box makes it current, which would signal a choice
        // nobody made.
        const QSignalBlocker blocker(m_comboBox);
        m_comboBox->clear();
        for (int item = 0; item < primaryCount; ++item)
            m_comboBox->addItem(catalogueText(primaryTexts[item]), QVariant::fromValue(PrimaryItem(item)));
        // Set while signals are still blocked, so that choosing m_primaryIndex below is a change
        // even when it is 0. Without it, row 0 would already be current, primaryChanged() would
        // not run and no first command would be sent.
        m_comboBox->setCurrentIndex(-1);
    }
    // A stored 14 or -1 opens the first choice.
    if (m_primaryIndex < 0 || m_primaryIndex >= primaryCount)
        m_primaryIndex = 0;
    m_comboBox->setCurrentIndex(m_primaryIndex);
    m_comboBox->show();
}

void SensorsView::fillSecondarySelection()
{
    using namespace SensorsViewInternal;
    // Clearing, filling and choosing would each send a command through currentIndexChanged;
    // primaryChanged() sends a single one afterwards.
    const QSignalBlocker secondaryBlocker(m_comboBox2);
    const QSignalBlocker tertiaryBlocker(m_comboBox3);
    m_comboBox2->clear();
    m_comboBox3->clear();
    bool secondary = true;
    bool tertiary = false;
    switch (primaryItem()) {
    case PrimaryAll:
    case PrimaryFavorites:
        fillStateSelection(m_comboBox2);
        break;
    case PrimaryTopTen:
        fillTopTenSelection();
        break;
    case PrimaryByType:
        // The box shows the type's name and keeps its id as data, which filterCommand() puts into
        // the query.
        for (const auto &type : std::as_const(m_sensorTypes))
            m_comboBox2->addItem(type.second, type.first);
        tertiary = true;
        break;
    case PrimaryByTag:
        // A tag has no data of its own; filterCommand() reads the row's text instead.
        for (const QString &tag : std::as_const(m_userTags))
            m_comboBox2->addItem(tag);
        tertiary = true;
        break;
    case PrimaryByFastest:
    case PrimaryBySlowest:
        for (int item = 0; item < fastestSlowestCount; ++item)
            m_comboBox2->addItem(
                catalogueText(fastestSlowestEntries[item].text), QVariant::fromValue(FastestSlowestItem(item)));
        break;
    case PrimaryMostUsed:
    case PrimaryLeastUsed:
        for (int item = 0; item < mostLeastUsedCount; ++item)
            m_comboBox2->addItem(
                catalogueText(mostLeastUsedEntries[item].text), QVariant::fromValue(MostLeastUsedItem(item)));
        break;
    default:
        // The remaining choices have no refinement. Both boxes are left empty and hidden.
        secondary = false;
    }
    // The third box lists states, and only where the second one is taken up by types or tags.
    if (tertiary) {
        fillStateSelection(m_comboBox3);
        m_comboBox3->setCurrentIndex(entryOrFirst(m_comboBox3, m_tertiaryIndex));
    }
    m_comboBox2->setVisible(secondary);
    m_comboBox3->setVisible(tertiary);
    // The remembered row may come from another primary choice with a longer list, hence the check
    // against the entries now present.
    m_comboBox2->setCurrentIndex(entryOrFirst(m_comboBox2, m_secondaryIndex));
}

void SensorsView::fillStateSelection(QComboBox *box)
{
    using namespace SensorsViewInternal;
    for (const StateCatalogueEntry &entry : stateEntries)
        box->addItem(catalogueText(entry.text), QVariant::fromValue(entry.item));
}

void SensorsView::fillTopTenSelection()
{
    using namespace SensorsViewInternal;
    for (int item = 0; item < topTenCount; ++item)
        m_comboBox2->addItem(catalogueText(topTenLists[item].text), QVariant::fromValue(TopTenItem(item)));
}

void SensorsView::readSensorTypes(const QJsonObject &reply)
{
    // A reply without the list leaves the types as they are.
    if (!reply.contains(QLatin1String("types")))
        return;
    for (const QJsonValue &value : reply.value(QLatin1String("types")).toArray()) {
        // A value that is no object gives an empty one and is skipped below. From {"ping": "Ping"}
        // the id is "ping" and the name "Ping".
        const QJsonObject type = value.toObject();
        if (type.isEmpty())
            continue;
        // The id is the first key in alphabetical order, the name its value.
        const QString id = type.keys().constFirst();
        m_sensorTypes.append({ id, type.value(id).toVariant().toString() });
    }
}

void SensorsView::readUserTags(const QJsonObject &reply)
{
    if (!reply.contains(QLatin1String("tags")))
        return;
    // Goes through a variant so that a tag sent as a number is kept: 42 becomes "42", where
    // QJsonValue::toString() would give an empty text.
    for (const QJsonValue &value : reply.value(QLatin1String("tags")).toArray())
        m_userTags.append(value.toVariant().toString());
}

void SensorsView::sortChosen()
{
    overrideWithActiveParameters();
    // The menu has set item and direction before it signals, so sortBy() and sortOrder() read the
    // new ones.
    applySelection();
}

void SensorsView::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // The order is read from the header again in sortOrder(). A click on the message column sends
    // no command, and neither does a change that comes before a model is current.
    Q_UNUSED(order)
    if (logicalIndex != SensorTableModel::MessageColumn && m_currentModel)
        applySelection();
}

SensorsView::PrimaryItem SensorsView::primaryItem() const
{
    // With no current entry the data is invalid and the result is the item of value 0.
    return m_comboBox->currentData().value<PrimaryItem>();
}

QString SensorsView::stateFilter(StateItem item)
{
    // Searched by value, because the item values are not the rows of the table.
    for (const auto &entry : SensorsViewInternal::stateEntries) {
        if (entry.item == item)
            return QLatin1String(entry.fragment);
    }
    return QString();
}

QString SensorsView::topTenFilter(TopTenItem item)
{
    using namespace SensorsViewInternal;
    if (item < 0 || item >= topTenCount)
        return QString();
    // Both parts begin with "&", so they join without a separator. Item 0 gives
    // "&filter_uptime=@above(0)" followed by the ranked states.
    return QLatin1String(topTenLists[item].fragment) + rankedStates;
}

QString SensorsView::fastestSlowestFilter(FastestSlowestItem item)
{
    using namespace SensorsViewInternal;
    if (item < 0 || item >= fastestSlowestCount)
        return QString();
    // measuredStates differs from rankedStates by leaving out filter_status=5, the status that
    // stateEntries uses for Down.
    return QLatin1String(fastestSlowestEntries[item].fragment) + measuredStates;
}

QString SensorsView::mostLeastUsedFilter(MostLeastUsedItem item)
{
    using namespace SensorsViewInternal;
    if (item < 0 || item >= mostLeastUsedCount)
        return QString();
    // The same filter serves Most Used and Least Used; under "No Sorting" their rows in
    // primarySorts tell them apart, descending for the one and ascending for the other.
    return QLatin1String(mostLeastUsedEntries[item].fragment) + measuredStates;
}

QString SensorsView::filterCommand() const
{
    using namespace SensorsViewInternal;
    // The type stored in the second box depends on the primary choice, so the data is converted
    // only inside the matching case.
    const QVariant secondary = m_comboBox2->currentData();
    switch (primaryItem()) {
    case PrimaryAll:
        return stateFilter(secondary.value<StateItem>());
    case PrimaryTopTen:
        // An invalid value would convert to item 0 and filter by the first list, so an empty box
        // has to be caught here.
        return secondary.isValid() ? topTenFilter(secondary.value<TopTenItem>()) : QString();
    case PrimaryFavorites:
        return QStringLiteral("&filter_favorite=1") + stateFilter(secondary.value<StateItem>());
    case PrimaryByType:
        // For the id "ping" and the state Up this gives "&filter_type=ping&filter_status=3". Both
        // texts go into one arg() call, which does not search inserted text for markers. An
        // encoded "/" is "%2F", and a second, chained arg() would take its "%2" for the place of
        // the state filter.
        return QStringLiteral("&filter_type=%1%2")
            .arg(filterValueText(secondary.toString()), stateFilter(m_comboBox3->currentData().value<StateItem>()));
    case PrimaryByTag:
        // The tag is encoded but the "@tag(" and ")" around it are not, since they belong to the
        // query's own syntax.
        return QStringLiteral("&filter_tags=@tag(%1)%2")
            .arg(filterValueText(m_comboBox2->currentText()),
                stateFilter(m_comboBox3->currentData().value<StateItem>()));
    case PrimaryByFastest:
    case PrimaryBySlowest:
        return secondary.isValid() ? fastestSlowestFilter(secondary.value<FastestSlowestItem>()) : QString();
    case PrimaryMostUsed:
    case PrimaryLeastUsed:
        return secondary.isValid() ? mostLeastUsedFilter(secondary.value<MostLeastUsedItem>()) : QString();
    case PrimaryHealthSensors:
        return healthFragment;
    default:
        // The choices by uptime and downtime end here: they take no filter and differ by their
        // rows in primarySorts.
        return QString();
    }
}

GetSensorsRequest::SortBy SensorsView::sortBy() const
{
    using namespace SensorsViewInternal;
    // The source of the sort is picked in a fixed order: the Top 10 list, then the table header,
    // then the menu. sortOrder() has to follow the same order, or key and direction would come
    // from different places.
    if (primaryItem() == PrimaryTopTen) {
        const int list = m_comboBox2->currentIndex();
        // An empty box reports row -1 and gets the last value as its key.
        return list >= 0 && list < topTenCount ? topTenLists[list].key : SortBy::LastValue;
    }
    if (tableShown()) {
        const int section = m_tableView->horizontalHeader()->sortIndicatorSection();
        // Section 3, down since, gives DowntimeSince; section 6, the message, lies beyond the six
        // keys and gives the tree path.
        return section >= 0 && section < int(sizeof(sensorsSortKeyOfColumn) / sizeof(sensorsSortKeyOfColumn[0]))
            ? sensorsSortKeyOfColumn[section]
            : SortBy::ProbeGroupDevice;
    }
    // Handled before the lookup below, so the first key of sensorsSortKeyOfItem is only a filler
    // that keeps the positions aligned.
    if (m_sortMenu->currentItem() == NoSorting) {
        const int item = qBound(0, int(primaryItem()), primaryCount - 1);
        return primarySorts[item].key;
    }
    // Indexed without a check: the menu is built from sortItemTexts, so its items run from 0 to 5,
    // as the keys do.
    return sensorsSortKeyOfItem[m_sortMenu->currentItem()];
}

Qt::SortOrder SensorsView::sortOrder() const
{
    using namespace SensorsViewInternal;
    if (primaryItem() == PrimaryTopTen) {
        const int list = m_comboBox2->currentIndex();
        // The direction is part of the list: Slowest Ping is descending, Fastest Ping ascending,
        // both by last value.
        return list >= 0 && list < topTenCount ? topTenLists[list].order : Qt::AscendingOrder;
    }
    if (tableShown())
        return m_tableView->horizontalHeader()->sortIndicatorOrder();
    if (m_sortMenu->currentItem() == NoSorting) {
        const int item = qBound(0, int(primaryItem()), primaryCount - 1);
        return primarySorts[item].order;
    }
    // The server's priority runs the other way round: ascending shows the highest first.
    const bool ascending
        = m_sortMenu->currentItem() == SortByPriority ? !m_sortMenu->ascending() : m_sortMenu->ascending();
    // Priority with the menu on ascending makes the local value false and sends DescendingOrder;
    // Name on ascending sends AscendingOrder.
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void SensorsView::applySelection()
{
    using namespace SensorsViewInternal;
    // Called for each change of choice, sort or view. It reads the boxes, menu and header as they
    // are now, so they have to be set completely before the call.
    const bool topTen = primaryItem() == PrimaryTopTen;
    const Vrax::SensorsRequestTypes requestTypes
        = topTen ? Vrax::SensorsRequestTypes(Vrax::SensorsRequestType::TopList) : Vrax::SensorsRequestTypes();
    m_listDelegate->setShowDowntime(topTen && m_comboBox2->currentIndex() == TopWorstDowntime);
    // A Top 10 list is a single page of ten rows. Fetching more is switched off below for both
    // models, because scrolling would otherwise extend the ranking.
    m_worker.sync->setPageSize(topTen ? topTenPageSize : -1);
    m_listModel->setFetchMoreEnabled(!topTen);
    m_tableModel->setFetchMoreEnabled(!topTen);
    // Kept for saveLayout() to find at the end. A Top 10 list is left out, as the header does not
    // decide its order.
    if (tableShown() && !topTen)
        m_sortMenu->setTableAscending(m_tableView->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder);

    // Each new command starts the wait afresh, so rows brought by an earlier one are not searched
    // for the sensor.
    if (m_pendingSensorId != -1)
        m_pendingWait = PendingWait::ForCommand;
    // Raised before the signal, so that the count is right even if the answer arrives while the
    // signal is being sent.
    ++m_commandsUntaken;
    emit setRequestSortAndFilterCommand(requestTypes, sortBy(), sortOrder(), QVariant(filterCommand()));
}

void SensorsView::commandTaken(int sqlId, SensorSync::CommandFollowUp followUp)
{
    // Another account's answer must not lower the count of this view's commands.
    if (sqlId != accountSqlId())
        return;
    // Only the last command sent says what brings the rows the sensor is looked for in.
    if (--m_commandsUntaken > 0 || m_pendingSensorId == -1 || m_pendingWait != PendingWait::ForCommand)
        return;
    // With two commands sent, the first answer lowers the count to 1 and stops above; the second
    // brings it to 0 and comes here. The count goes down on each answer, also when no sensor is
    // waited for.
    switch (followUp) {
    case SensorSync::OwnReload:
        // The load is still to start, so a Success seen before the next Running belongs to older
        // rows.
        m_pendingWait = PendingWait::ForRunning;
        return;
    case SensorSync::RunningLoad:
        // The load that brings the rows is under way already, and its Running may have passed, so
        // the next Success counts.
        m_pendingWait = PendingWait::ForSuccess;
        return;
    case SensorSync::RowsIn:
        selectPendingSensor();
        return;
    }
}

void SensorsView::initialPageLoaded(int sqlId, SensorSync::SyncState state)
{
    // Decided on the sync's states, not on the rows: once the sync has taken the chosen command, the first Success
    // after the load it started is the chosen selection's first page, whatever became of earlier commands.
    if (sqlId != accountSqlId() || m_pendingSensorId == -1)
        return;
    if (state == SensorSync::Running) {
        // Only a wait for the start moves on. While the command itself is still untaken, a Running
        // belongs to something earlier and is ignored.
        if (m_pendingWait == PendingWait::ForRunning)
            m_pendingWait = PendingWait::ForSuccess;
        return;
    }
    // The full path is ForCommand, ForRunning, ForSuccess and then the search; a Success at
    // another stage is passed over.
    if (state != SensorSync::Success || m_pendingWait != PendingWait::ForSuccess)
        return;
    m_pendingWait = PendingWait::None;
    selectPendingSensor();
}

void SensorsView::selectPendingSensor()
{
    if (!account())
        return;
    // Stops at the first row with exactly this id, searching from the first row of the model in
    // use, list or table.
    const QModelIndexList found = m_currentModel->match(m_currentModel->index(0, 0), ObjectRoles::ObjIdRole,
        m_pendingSensorId, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // Reset only after the search has used the id, and before the selection changes, so that
    // handlers of that change find nothing pending. The attempt is not repeated if the row is
    // missing.
    m_pendingSensorId = -1;
    m_pendingWait = PendingWait::None;
    if (found.isEmpty()) {
        // The sensor is not among the loaded rows: the old selection would no longer fit the
        // choice, so list and pane are both emptied.
        m_currentSelectionModel->clear();
        m_sidePane->showNothing();
        return;
    }
    m_currentSelectionModel->select(found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moves the current row, where the keyboard carries on, without touching the selection made in
    // the line before.
    m_currentSelectionModel->setCurrentIndex(found.first(), QItemSelectionModel::NoUpdate);
    // A row that was selected already changes no selection, yet the view forgot which sensor it shows.
    m_sidePane->showSensorAt(m_currentSelectionModel, found.first());
}

BaseNavigationParameters *SensorsView::activeParameters()
{
    // A new object for each call. It holds the remembered rows instead of asking the boxes, which
    // are empty until the types and tags are in.
    return new SensorsNavigationParameters(m_primaryIndex, m_secondaryIndex, m_tertiaryIndex,
        m_sidePane->shownSensorId(), m_sortMenu->currentItem(), m_sortMenu->ascending());
}

void SensorsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *sensors = dynamic_cast<const SensorsNavigationParameters *>(parameters);
    if (!sensors)
        return;
    const int primary = sensors->primarySelection() == -1 ? 0 : sensors->primarySelection();
    // The same choice with another sensor needs no new rows. With rows 0, 1 and 0 chosen and
    // sensor 12 shown, a step to the same rows and sensor 15 searches the present rows and sends
    // no command.
    if (primary == m_primaryIndex && sensors->secondarySelection() == m_secondaryIndex
        && sensors->tertiarySelection() == m_tertiaryIndex
        && sensors->selectedSensorId() != m_sidePane->shownSensorId()) {
        m_pendingSensorId = sensors->selectedSensorId();
        selectPendingSensor();
        return;
    }
    m_primaryIndex = sensors->primarySelection();
    m_secondaryIndex = sensors->secondarySelection();
    m_tertiaryIndex = sensors->tertiarySelection();
    // Set before the box changes below, because applySelection() starts the wait only if it finds
    // a pending id.
    m_pendingSensorId = sensors->selectedSensorId();
    m_sidePane->forgetShownSensor();
    // Through -1, so that the refinements are filled again and the command sent even for the same primary entry.
    m_comboBox->setCurrentIndex(-1);
    // Runs primaryChanged(), which refills the other boxes from the members set above and sends
    // the command.
    m_comboBox->setCurrentIndex(m_primaryIndex);
}

void SensorsView::saveSettings()
{
    using namespace SensorsViewInternal;
    AppSettings settings;
    settings.beginGroup(sensorsViewSettingsGroup);
    // The boxes' own rows are stored, so a box that is empty for the current choice stores -1;
    // applyParameters() and fillPrimarySelection() turn that into 0 at the next start.
    settings.setValue(sensorsViewPrimaryKey, m_comboBox->currentIndex());
    settings.setValue(sensorsViewSecondaryKey, m_comboBox2->currentIndex());
    settings.setValue(sensorsViewTertiaryKey, m_comboBox3->currentIndex());
    // Written while the group is open, just as restoreLayout() reads it in loadSettings().
    saveLayout(settings);
    settings.endGroup();
    settings.sync();
}

QString SensorsView::title(bool translated) const
{
    return translated ? tr("Sensors") : QStringLiteral("Sensors");
}

void SensorsView::refresh(bool automatic)
{
    // The sync follows the account's refreshes by itself.
    Q_UNUSED(automatic)
}

#include "moc_SensorsView.cpp"
