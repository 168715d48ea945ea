#include "desktop/pages/UdpMessagesWidget.h"

#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/UdpMessagesJsonMarshaller.h"
#include "desktop/pages/UdpMessageFilterWidget.h"
#include "desktop/pages/UdpMessagesHelper.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/UdpMessageDelegate.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int messagePageSize = 100;
constexpr int messageRowHeight = 60;
constexpr int wideColumnWidth = 400;
const QString messageRangeFormat = QStringLiteral("yyyy-MM-dd-hh-mm-ss");

} // namespace

UdpMessagesWidget::UdpMessagesWidget(QWidget *parent)
    : QFrame(parent)
{
    setupForm();
    m_filterWidget = new UdpMessageFilterWidget(this);
    m_filterMenu = new QMenu(this);
    holdInDropDown(m_filterMenu, m_filterWidget);
    m_showFilters->setMenu(m_filterMenu);
    connect(m_filterMenu, &QMenu::aboutToHide, this, &UdpMessagesWidget::filterValueChanged);
    connect(m_table, &QTableView::clicked, this, &UdpMessagesWidget::rowClicked);
    toggleList(false);
}

void UdpMessagesWidget::setupForm()
{
    setObjectName(QStringLiteral("UdpMessagesWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 2, 2, 2);
    headerLayout->setSpacing(12);
    m_showFilters = new ToolButton(header);
    m_showFilters->setObjectName(QStringLiteral("showFilters"));
    m_showFilters->setText(tr("Show Filters"));
    m_showFilters->setPopupMode(QToolButton::InstantPopup);
    m_allFiltersLabel = new QLabel(header);
    m_allFiltersLabel->setObjectName(QStringLiteral("allFiltersLabel"));
    m_allFiltersLabel->setTextFormat(Qt::PlainText);
    m_allFiltersLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_allFiltersLabel->setWordWrap(true);
    m_allFiltersLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rangeContainer = new QWidget(header);
    m_rangeContainer->setObjectName(QStringLiteral("quickAndDateTimeRange"));
    auto *rangeLayout = new QHBoxLayout(m_rangeContainer);
    rangeLayout->setObjectName(QStringLiteral("quickAndDateTimeRangeLayout"));
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_showFilters);
    headerLayout->addWidget(m_allFiltersLabel, 1);
    headerLayout->addStretch();
    headerLayout->addWidget(m_rangeContainer);
    layout->addWidget(header);

    // Why the rows may be older than they look: a refresh that failed keeps what was shown.
    m_failureLabel = new QLabel(this);
    m_failureLabel->setObjectName(QStringLiteral("failureLabel"));
    m_failureLabel->setTextFormat(Qt::PlainText);
    m_failureLabel->setProperty("texttype", QStringLiteral("text-body2"));
    m_failureLabel->hide();
    layout->addWidget(m_failureLabel);

    m_noMessagesLabel = new QLabel(tr("Currently no Entries"), this);
    m_noMessagesLabel->setObjectName(QStringLiteral("noMessagesLabel"));
    m_noMessagesLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_noMessagesLabel->setMargin(3);
    layout->addWidget(m_noMessagesLabel, 0, Qt::AlignTop);
    m_placeholderLabel = new QLabel(this);
    m_placeholderLabel->setObjectName(QStringLiteral("placeholderLabel"));
    m_placeholderLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_placeholderLabel, 1);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("messagesTableView"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setWordWrap(true);
    m_table->setSortingEnabled(false);
    m_table->setMouseTracking(true);
    QHeaderView *columnsHeader = m_table->horizontalHeader();
    columnsHeader->setCascadingSectionResizes(true);
    columnsHeader->setHighlightSections(false);
    columnsHeader->setStretchLastSection(true);
    columnsHeader->setSectionsClickable(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(messageRowHeight);
    m_table->verticalHeader()->setMinimumSectionSize(messageRowHeight);
    layout->addWidget(m_table, 1);
}

UdpMessageColumnList UdpMessagesWidget::columns(int kind)
{
    static const char *const trapKeys[]
        = { QT_TR_NOOP("Source"), QT_TR_NOOP("Agent"), QT_TR_NOOP("Enterprise"), QT_TR_NOOP("Bindings"),
              QT_TR_NOOP("GenTrap"), QT_TR_NOOP("SpecTrap"), QT_TR_NOOP("Timeticks"), QT_TR_NOOP("Version") };
    static const char *const syslogKeys[] = { QT_TR_NOOP("Source"), QT_TR_NOOP("Message"), QT_TR_NOOP("Hostname"),
        QT_TR_NOOP("Timestamp (Device)"), QT_TR_NOOP("Severity"), QT_TR_NOOP("Tag"), QT_TR_NOOP("Facility"),
        QT_TR_NOOP("App Name"), QT_TR_NOOP("Proc Id"), QT_TR_NOOP("Msg Id"), QT_TR_NOOP("Data") };
    UdpMessageColumnList list { { 0, QString(), QString() } };
    auto append = [&list](const char *key) { list.append({ int(list.size()), QString::fromLatin1(key), tr(key) }); };
    if (kind == 0)
        std::for_each(std::begin(trapKeys), std::end(trapKeys), append);
    else
        std::for_each(std::begin(syslogKeys), std::end(syslogKeys), append);
    return list;
}

void UdpMessagesWidget::configureForMessageType(Account *account, int objId, const QString &kindText)
{
    if (kindText == QLatin1String("udptrap"))
        m_kind = 0;
    else if (kindText == QLatin1String("udpsyslog"))
        m_kind = 1;
    if (m_kind < 0 || !account)
        return;
    toggleList(true);
    m_accountSqlId = account->sqlId();
    m_objId = objId;
    m_table->setItemDelegate(new UdpMessageDelegate(m_table));
    m_rangePicker = new QuickAndDateTimeRangePickerWidget(account->timeZone(), m_rangeContainer);
    m_rangeContainer->layout()->addWidget(m_rangePicker);
    connect(m_rangePicker, &QuickAndDateTimeRangePickerWidget::filterRangeChanged, this,
        &UdpMessagesWidget::filterRangeChanged);

    const UdpMessageColumnList list = columns(m_kind);
    m_filterWidget->setFields(list, m_kind);
    auto *marshaller = new UdpMessagesJsonMarshaller(account, m_kind, this);
    m_model = new InfiniteLoadItemModel(marshaller, int(list.size()), this);
    m_model->setPageSize(messagePageSize);
    m_table->setModel(m_model);
    QStringList labels;
    for (const UdpMessageColumn &column : list)
        labels.append(column.label);
    m_model->setHorizontalHeaderLabels(labels);
    connect(m_model, &InfiniteLoadItemModel::silentlyReloaded, this, &UdpMessagesWidget::restoreSelection);
    // Messages the server receives while the tab is open still fall into the range.
    setRangeQuery(m_rangePicker->rangeStart(), QDateTime::currentDateTime().addMonths(1));
    loadMessages();
}

void UdpMessagesWidget::setRangeQuery(const QDateTime &start, const QDateTime &end)
{
    m_rangeQuery = QStringLiteral("&sdate=%1&edate=%2")
                       .arg(start.toString(messageRangeFormat), end.toString(messageRangeFormat));
}

UdpMessagesHelper *UdpMessagesWidget::newLoader(Account *account)
{
    const QString filter = QString::fromLatin1(QUrl::toPercentEncoding(m_filterWidget->filterText(false)));
    auto *loader = new UdpMessagesHelper(VraxClient::instance(), account, m_kind, m_objId,
        QStringLiteral("%1&filter=%2").arg(m_rangeQuery, filter), this);
    connect(loader, &UdpMessagesHelper::error, this,
        [this](VraxError::ErrorCode, const QString &message) { showFailure(message); });
    connect(loader, &AbstractRequest::jsonReceived, this, [this](const QJsonObject &root) {
        if (!root.isEmpty())
            showFailure(QString());
    });
    return loader;
}

void UdpMessagesWidget::showFailure(const QString &message)
{
    m_failureLabel->setText(message.isEmpty() ? QString() : tr("The messages could not be refreshed: %1").arg(message));
    m_failureLabel->setVisible(!message.isEmpty());
}

void UdpMessagesWidget::loadMessages()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account || !m_model)
        return;
    disconnect(m_firstPage);
    m_firstPage = connect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &UdpMessagesWidget::initialPageLoaded);
    m_model->reload(false);
    m_model->setRequest(newLoader(account));
    if (m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
}

void UdpMessagesWidget::refresh(int)
{
    if (m_model && CentralInformationManager::instance()->account(m_accountSqlId))
        m_model->reload(true);
}

void UdpMessagesWidget::initialPageLoaded()
{
    if (m_model->rowCount() == 0)
        return;
    disconnect(m_firstPage);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSections(QHeaderView::Stretch);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->resizeSection(m_kind == 0 ? 4 : 2, wideColumnWidth);
    toggleList(true);
}

void UdpMessagesWidget::filterRangeChanged()
{
    setRangeQuery(m_rangePicker->rangeStart(), m_rangePicker->rangeEnd());
    loadMessages();
}

void UdpMessagesWidget::filterValueChanged()
{
    if (!m_filterWidget->isChanged())
        return;
    m_allFiltersLabel->setText(m_filterWidget->filterText(true));
    loadMessages();
}

void UdpMessagesWidget::rowClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_table->setCurrentIndex(index);
    m_table->resizeRowToContents(index.row());
    m_expandedRow = index.row();
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        m_selectedKey = selected.first().siblingAtColumn(0).data(ObjectRoles::ObjIdRole).toLongLong();
}

void UdpMessagesWidget::restoreSelection()
{
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), ObjectRoles::ObjIdRole,
        QVariant::fromValue(m_selectedKey), 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (m_expandedRow >= 0 && m_expandedRow < m_model->rowCount())
        m_table->setRowHeight(m_expandedRow, messageRowHeight);
    if (hits.size() != 1) {
        m_table->clearSelection();
        return;
    }
    m_table->selectionModel()->select(hits.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    rowClicked(hits.first());
}

void UdpMessagesWidget::toggleList(bool notEmpty)
{
    m_table->setVisible(notEmpty);
    m_noMessagesLabel->setVisible(!notEmpty);
    m_placeholderLabel->setVisible(!notEmpty);
}

int UdpMessagesWidget::pageSize() const
{
    return m_model ? m_model->pageSize() : messagePageSize;
}

void UdpMessagesWidget::setPageSize(int size)
{
    if (m_model)
        m_model->setPageSize(size);
}

#include "moc_UdpMessagesWidget.cpp"
