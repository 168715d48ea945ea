/*
 * Fills a server-sorted sensor table through two reads that depend on each other. load builds the
 * model and asks for the report's tags; their arrival sets m_filterTags and starts loadSensors,
 * which gives the model a request with tags and sort key. A new sort comes in through
 * sortIndicatorChanged, which turns column and order into a key and loads again, and the indicator
 * is set once the first page is in. The header layout is restored in load and saved by the
 * destructor. Until load has run there is no model, and refreshing or paging has no effect.
 */
#include "desktop/pages/SensorsTableWidget.h"

#include "desktop/api/GetReportfilterTags.h"
#include "desktop/api/GetSensorsByTagRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/AppSettings.h"

#include <QApplication>
#include <QDebug>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QString reportSensorsGroup = QStringLiteral("reportsview");
const QString reportSensorsHeaderKey = QStringLiteral("sensorsHeaderState");
// These positions must match the order of m_titles and of the keys in sortKeyOf; moving a column
// means changing all of them together.
constexpr int reportSensorsPriorityColumn = 3;
constexpr int reportSensorsMessageColumn = 4;

} // namespace

SensorsTableWidget::SensorsTableWidget(QWidget *parent)
    : QFrame(parent)
    , m_titles { tr("Sensor"), tr("Down for"), tr("Last Value"), tr("Priority"), tr("Message") }
{
    // The form comes first, because it creates the table and the action bar that the lines below
    // set up.
    setupForm();
    auto *statusDelegate = new StatusTreeViewDelegate(false, this);
    statusDelegate->setHideSeparator(true);
    statusDelegate->setPaintBackground(true);
    // A Qt view does not own its delegates, so they get this widget as parent to be freed with it.
    m_table->setItemDelegateForColumn(0, statusDelegate);
    m_table->setItemDelegateForColumn(reportSensorsPriorityColumn, new TicketListViewDelegate(this));
    // The row height grows with the screen scale and is cut to whole pixels: at 1.25, 47.5 becomes
    // 47.
    m_table->verticalHeader()->setDefaultSectionSize(int(38 * qApp->devicePixelRatio()));
    connect(m_table, &QAbstractItemView::doubleClicked, this, &SensorsTableWidget::tableViewItemDoubleClicked);
    connect(
        m_tableActionWidget, &TableActionWidget::sortIndicatorChanged, this, &SensorsTableWidget::sortIndicatorChanged);
}

SensorsTableWidget::~SensorsTableWidget()
{
    // The table is a child widget and is destroyed only after this body, so its header can still
    // be read here.
    saveHeaderState();
}

void SensorsTableWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorsTableWidget"));
    resize(400, 273);
    setProperty("type", QStringLiteral("borderedContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableActionWidget = addTableActionBar(this, layout, 362);
    m_table = new VraxTableView(this);
    m_table->setObjectName(QStringLiteral("reportSensorsTable"));
    setupSensorTable(m_table);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setMinimumSectionSize(32);
    m_table->verticalHeader()->setHighlightSections(false);
    layout->addWidget(m_table);
}

// The model has to be on the table before the header is handed on or restored, since a header has
// no sections without it. The rows come later, when the tags have arrived.
void SensorsTableWidget::load(int accountSqlId, int reportId)
{
    m_accountSqlId = accountSqlId;
    m_reportId = reportId;
    m_sortColumn = 0;
    auto *marshaller
        = new SensorsJsonMarshaller(int(m_titles.size()), accountSqlId, this, QStringLiteral("reportsensors"));
    m_model = new InfiniteLoadItemModel(marshaller, int(m_titles.size()), this);
    m_model->setHorizontalHeaderLabels(m_titles);
    m_table->setModel(m_model);
    m_tableActionWidget->setHeaderView(m_table->horizontalHeader(), m_titles, true);
    loadFilterTags(true);
    restoreHeaderState();
    // A restored header state brings its own default alignment, so this is set after it.
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
}

// With reloadAfterwards the arriving tags start a sensor load; without it they only replace
// m_filterTags. If the account is gone, the old tags stay.
void SensorsTableWidget::loadFilterTags(bool reloadAfterwards)
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    auto *request = new GetReportfilterTags(VraxClient::instance(), account, m_reportId, this);
    connect(request, &GetReportfilterTags::filterTagsReceived, this,
        [this, request, reloadAfterwards](const QStringList &tags) {
            request->deleteLater();
            // The tags come without blanks: "a  b" is the two tags a and b, never an empty one between them.
            m_filterTags = tags.join(QLatin1Char(','));
            if (reloadAfterwards)
                loadSensors();
        });
    // After a failure the previous tags stay in force. On a first load there are none, and the
    // table remains empty.
    connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "The tag filter of the report could not be read:" << message;
    });
    request->go();
}

void SensorsTableWidget::loadSensors()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    // A report without tags selects no sensors, so no request is sent for it.
    if (!account || m_filterTags.isEmpty())
        return;
    // Sorting again before the first page is in comes through here twice; the unique connection
    // keeps the slot from being called twice for one page.
    connect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &SensorsTableWidget::initialPageLoaded,
        Qt::UniqueConnection);
    m_model->reload(false);
    m_model->setRequest(
        new GetSensorsByTagRequest(VraxClient::instance(), account, m_reportId, m_filterTags, m_sortKey, this));
}

void SensorsTableWidget::initialPageLoaded()
{
    // Only the first page of a load sets the indicator; later pages, fetched while scrolling, must
    // not touch it.
    disconnect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &SensorsTableWidget::initialPageLoaded);
    m_tableActionWidget->setSortIndicator(m_sortColumn, m_sortOrder);
}

// Ascending by name gives "name", descending "-name"; for priority it is the other way round,
// "-priority" ascending and "priority" descending. An index outside the list falls back to the
// name key.
QString SensorsTableWidget::sortKeyOf(int logicalIndex, Qt::SortOrder order)
{
    static const QStringList keys { QStringLiteral("name"), QStringLiteral("downtimesince"),
        QStringLiteral("lastvalue"), QStringLiteral("priority"), QStringLiteral("message") };
    // The server reads the plain priority key as highest first: its prefix is the reverse of the others'.
    const bool reverse = (order == Qt::DescendingOrder) != (logicalIndex == reportSensorsPriorityColumn);
    return (reverse ? QStringLiteral("-") : QString()) + keys.value(logicalIndex, keys.first());
}

void SensorsTableWidget::sortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // A restored header brings its old indicator along; the rows keep the sort in force, which the first page shows.
    if (m_restoringHeader)
        return;
    // The message column cannot be sorted by: the indicator goes back to the column in force, and
    // no load starts.
    if (logicalIndex == reportSensorsMessageColumn) {
        m_tableActionWidget->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    // Setting the indicator from code can bring its signal here too. Column and order are then the
    // ones already in force, and without this test the first page of a load would start the next
    // load.
    const bool changed = logicalIndex != m_sortColumn || order != m_sortOrder;
    m_sortColumn = logicalIndex;
    m_sortOrder = order;
    m_sortKey = sortKeyOf(logicalIndex, order);
    if (changed)
        loadSensors();
}

void SensorsTableWidget::tableViewItemDoubleClicked(const QModelIndex &index)
{
    if (index.isValid())
        emit navigateTo(Navigator::Devices, sensorRowNavigation(m_accountSqlId, index));
}

void SensorsTableWidget::refresh(bool reload)
{
    if (!reload || !m_model)
        return;
    loadFilterTags(false);
    m_model->reload(true);
}

// Before load there is no model: the size reads as 0, and a size set then is not kept.
int SensorsTableWidget::pageSize() const
{
    return m_model ? m_model->pageSize() : 0;
}

void SensorsTableWidget::setPageSize(int pageSize)
{
    if (m_model)
        m_model->setPageSize(pageSize);
}

void SensorsTableWidget::restoreHeaderState()
{
    AppSettings settings;
    settings.beginGroup(reportSensorsGroup);
    // A state saved for another column layout is not applied.
    m_restoringHeader = true;
    restoreHeaderStateIfFits(m_table->horizontalHeader(), settings.value(reportSensorsHeaderKey).toByteArray());
    m_restoringHeader = false;
    settings.endGroup();
}

void SensorsTableWidget::saveHeaderState()
{
    // Without a load the header has no columns, and saving it would replace the layout stored
    // earlier.
    if (!m_model)
        return;
    AppSettings settings;
    settings.beginGroup(reportSensorsGroup);
    settings.setValue(reportSensorsHeaderKey, m_table->horizontalHeader()->saveState());
    settings.endGroup();
    settings.sync();
}

#include "moc_SensorsTableWidget.cpp"
