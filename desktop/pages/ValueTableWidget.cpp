/*
 * Loads the table in two stages: load() requests the column header, and headerReceived() builds a
 * new model from the answer and lets loadData() fetch the rows. An empty header leads to another
 * load after a pause, a failed one to a message in the label. A new sort order goes back to
 * loadData() alone and keeps the columns, while a changed column count starts again from load().
 * Between these steps the account is held as an SQL id and looked up again, since it may be gone
 * by then.
 */
#include "desktop/pages/ValueTableWidget.h"

#include "desktop/api/GetDatasetRequest.h"
#include "desktop/api/GetValueTableHeaderRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DatasetJsonMarshaller.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/storage/Account.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

namespace {

constexpr int valueTablePageSize = 50;
constexpr int emptyHeaderRetryMs = 10000;

} // namespace

ValueTableWidget::ValueTableWidget(QWidget *parent)
    : QWidget(parent)
{
    // The form sets the sort indicator before the signal is connected, so this first setting
    // requests nothing. It matches the initial m_sortBy: column 0 descending is "-datetime".
    setupForm();
    connect(m_tableView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        &ValueTableWidget::sortIndicatorChanged);
}

ValueTableWidget::~ValueTableWidget() = default;

QString ValueTableWidget::allHiddenToken()
{
    // The token, "2147483647", has the form of a channel id, so it can travel in the same
    // comma-separated list.
    return QString::number(INT_MAX);
}

// An empty header is the server's answer, not a choice of the user's: the text says so.
QString ValueTableWidget::noChannelsText()
{
    return tr("The server sends no channels for this object.");
}

void ValueTableWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ValueTableWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_nodataLabel = new QLabel(noChannelsText(), this);
    m_nodataLabel->setObjectName(QStringLiteral("nodataLabel"));
    m_nodataLabel->setAlignment(Qt::AlignTop);
    // Beside the graphs the table may get a narrow share of the tab; its message, longer in some languages, wraps.
    m_nodataLabel->setWordWrap(true);
    // Also carries server messages of a failed header request: shown as text.
    m_nodataLabel->setTextFormat(Qt::PlainText);
    m_nodataLabel->hide();
    layout->addWidget(m_nodataLabel);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setFrameShadow(QFrame::Plain);
    m_tableView->setLineWidth(0);
    m_tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setDropIndicatorShown(false);
    m_tableView->setDragDropOverwriteMode(false);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setShowGrid(false);
    m_tableView->setSortingEnabled(true);
    m_tableView->setWordWrap(false);
    QHeaderView *header = m_tableView->horizontalHeader();
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSortIndicator(0, Qt::DescendingOrder);
    header->setMinimumHeight(int(24 * devicePixelRatioF()));
    QHeaderView *rows = m_tableView->verticalHeader();
    rows->setVisible(false);
    rows->setMinimumSectionSize(32);
    rows->setDefaultSectionSize(32);
    rows->setHighlightSections(false);
    m_tableView->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout->addWidget(m_tableView);
}

void ValueTableWidget::load(Account *account, int objId, int graphId)
{
    if (!account)
        return;
    // Both ids are kept because loadData(), the retry after an empty header and columnsChanged()
    // all ask again for the same graph.
    m_objId = objId;
    m_graphId = graphId;
    // Beside the graphs of every period, each table is named by the period it lists.
    m_tableView->setAccessibleName(graphPeriodName(graphId));
    m_accountSqlId = account->sqlId();
    ++m_loadNumber;
    // Only the newest load may change the columns.
    dropHeaderRequest();
    m_headerRequest = new GetValueTableHeaderRequest(VraxClient::instance(), account, objId, graphId, this);
    connect(m_headerRequest, &GetValueTableHeaderRequest::success, this, &ValueTableWidget::headerReceived);
    connect(m_headerRequest, &GetValueTableHeaderRequest::emptyResponse, this, &ValueTableWidget::headerEmpty);
    connect(m_headerRequest, &BaseRequest::error, this,
        [this](VraxError::ErrorCode, const QString &message) { headerFailed(message); });
    m_headerRequest->go();
}

void ValueTableWidget::dropHeaderRequest()
{
    if (!m_headerRequest)
        return;
    // Disconnecting comes first, so nothing the request emits while it is aborted reaches this
    // widget. The deletion is deferred because the header handlers call this from within a signal
    // of the request itself.
    m_headerRequest->disconnect(this);
    m_headerRequest->abort();
    m_headerRequest->deleteLater();
    m_headerRequest = nullptr;
}

void ValueTableWidget::headerReceived(const QList<std::pair<int, QString>> &channels)
{
    dropHeaderRequest();
    m_nodataLabel->hide();
    // Two columns frame the channels: the date in front and the coverage at the end. Three
    // channels give five columns, with the channels in 1 to 3 and the coverage in 4.
    m_columnCount = int(channels.size()) + 2;
    if (m_model) {
        // The view lets go of the old model at once, as the model itself lives on until the event
        // loop deletes it.
        m_tableView->setModel(nullptr);
        m_model->deleteLater();
    }
    auto *marshaller = new DatasetJsonMarshaller(m_columnCount, m_accountSqlId, this);
    m_model = new InfiniteLoadItemModel(marshaller, m_columnCount, this);
    m_model->setPageSize(valueTablePageSize);
    m_model->setHeaderData(0, Qt::Horizontal, tr("Date/Time"), Qt::EditRole);
    for (int index = 0; index < channels.size(); ++index) {
        m_model->setHeaderData(index + 1, Qt::Horizontal, channels.at(index).second, Qt::DisplayRole);
        // The id is stored behind the name in the same header cell; sorting and hiding both find
        // the channel of a column through it.
        m_model->setHeaderData(index + 1, Qt::Horizontal, channels.at(index).first, Qt::UserRole);
    }
    m_model->setHeaderData(m_columnCount - 1, Qt::Horizontal, tr("Coverage"), Qt::EditRole);
    connect(m_model, &InfiniteLoadItemModel::columnCountChanged, this, &ValueTableWidget::columnsChanged);
    m_tableView->setModel(m_model);
    m_tableView->setColumnWidth(0, 150);
    // The hidden channels were stored as a list, possibly before any column existed, and are now
    // applied to the new columns. No resort is needed because loadData() follows.
    setHiddenChannels(m_hiddenChannels.join(QLatin1Char(',')), false);
    loadData();
}

void ValueTableWidget::headerEmpty()
{
    dropHeaderRequest();
    m_nodataLabel->setText(noChannelsText());
    m_nodataLabel->show();
    // The timer works on copies of the values of this load. If the header is empty again, the
    // repeated load arms the timer anew, so the server is asked about every ten seconds until
    // columns arrive, the request fails or another load takes over.
    const int loadNumber = m_loadNumber;
    const int objId = m_objId;
    const int graphId = m_graphId;
    QTimer::singleShot(emptyHeaderRetryMs, this, [this, loadNumber, objId, graphId] {
        // A newer load has its own header; this retry belonged to an earlier one.
        if (loadNumber != m_loadNumber)
            return;
        if (Account *account = CentralInformationManager::instance()->account(m_accountSqlId))
            load(account, objId, graphId);
    });
}

void ValueTableWidget::headerFailed(const QString &message)
{
    // Unlike an empty header, a failure plans no retry. The model is not touched, so rows of an
    // earlier load stay below the message.
    dropHeaderRequest();
    m_nodataLabel->setText(tr("The value table could not be loaded: %1").arg(message));
    m_nodataLabel->show();
}

void ValueTableWidget::loadData()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account || !m_model)
        return;
    // A new sort order may bring control here again before the first page has arrived; the unique
    // connection keeps initialPageLoaded() from being connected twice.
    connect(
        m_model, &InfiniteLoadItemModel::pageLoaded, this, &ValueTableWidget::initialPageLoaded, Qt::UniqueConnection);
    m_model->reload(false);
    m_model->setRequest(new GetDatasetRequest(VraxClient::instance(), account, m_objId, m_graphId, m_sortBy, this));
}

void ValueTableWidget::sortIndicatorChanged(int column, Qt::SortOrder order)
{
    // The minus sign stands for descending order: the column of channel 3 gives "-value_3V"
    // descending and "value_3V" ascending. Without a model the key is only remembered, and the
    // loadData() after the next header uses it.
    const QString prefix = order == Qt::DescendingOrder ? QStringLiteral("-") : QString();
    if (column == 0) {
        m_sortBy = prefix + QStringLiteral("datetime");
    } else {
        // The coverage column has no channel id: it sorts by the key of channel 0.
        const int channelId = m_model ? m_model->headerData(column, Qt::Horizontal, Qt::UserRole).toInt() : 0;
        m_sortBy = prefix + QStringLiteral("value_%1V").arg(channelId);
    }
    if (m_model)
        loadData();
}

void ValueTableWidget::setHiddenChannels(const QString &hiddenChannels, bool resort)
{
    // Stored even before the first load, so that headerReceived() can apply it later.
    m_hiddenChannels = hiddenChannels.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (m_objId < 0)
        return;
    const bool allHidden = m_hiddenChannels.contains(allHiddenToken());
    // The loop starts at 1, so the date column is never hidden here. Whole ids are compared: a
    // list of "1,12" hides channels 1 and 12 but not 2. The coverage column has no id and goes
    // only with the all-hidden token.
    for (int column = 1; column < m_columnCount; ++column) {
        const QString channelId
            = m_model ? m_model->headerData(column, Qt::Horizontal, Qt::UserRole).toString() : QString();
        const bool hidden = allHidden || (!channelId.isEmpty() && m_hiddenChannels.contains(channelId));
        m_tableView->setColumnHidden(column, hidden);
    }
    m_tableView->setEnabled(!allHidden);
    if (resort && m_tableView->isVisible())
        m_tableView->sortByColumn(0, Qt::DescendingOrder);
}

bool ValueTableWidget::isSortedByChannel(int channelId) const
{
    // Finds the channel in either direction, as the minus sign only precedes the key. The closing
    // V keeps ids apart: "value_1V" is not part of "value_12V".
    return m_sortBy.contains(QStringLiteral("value_%1V").arg(channelId));
}

void ValueTableWidget::reload(bool silent)
{
    if (m_model)
        m_model->reload(silent);
}

void ValueTableWidget::setPageSize(int rows)
{
    // Reaches the current model only; a model built for a new header starts with
    // valueTablePageSize again.
    if (m_model)
        m_model->setPageSize(rows);
}

int ValueTableWidget::pageSize() const
{
    return m_model ? m_model->pageSize() : 0;
}

void ValueTableWidget::columnsChanged()
{
    if (Account *account = CentralInformationManager::instance()->account(m_accountSqlId))
        load(account, m_objId, m_graphId);
}

void ValueTableWidget::initialPageLoaded()
{
    // Only the first page after loadData() matters here; pages fetched later while scrolling must
    // not resize anything.
    disconnect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &ValueTableWidget::initialPageLoaded);
    if (!m_autoSizePending)
        return;
    QHeaderView *header = m_tableView->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    m_autoSizePending = false;
    // Channel and coverage columns get a tenth more than their contents need: 100 pixels become
    // 110. This happens once per widget, so later loads do not fit the columns again.
    for (int column = 1; column < m_columnCount; ++column)
        header->resizeSection(column, int(header->sectionSize(column) * 1.1));
}

#include "moc_ValueTableWidget.cpp"
