/*
 * Fills a table with one category of a device's system information, steered by a static table that
 * gives the key, columns and titles of each category. Loading sends a state request and, straight
 * after it, a data request; their answers come back separately through signals and end up as the
 * refresh time, the rows or an error page. Ordering a new scan shows a spinner, waits a moment and
 * then runs the same pair of requests. Requests are built from the account, device and category
 * that the latest load stored, so load has to come before a scan.
 */
#include "desktop/pages/SysInfoItemWidget.h"

#include "desktop/api/GetSysInfoRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/viewkit/SysInfoDelegate.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "desktop/widgets/UiHelpers.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Describes a category for both the request and the table. The columns form a comma-separated list
// that goes into the request and is split again to read the rows, so their order is also the order
// of the cells. The hover column has no title because its text becomes data of the first cell:
// hardware asks for four columns but shows three.
struct SysInfoCategory
{
    const char *key;
    const char *columns;
    // One title per column of "columns"; unused places stay empty.
    const char *headers[3];
    // Like the headers, this is stored untranslated: QT_TRANSLATE_NOOP only marks the literal for
    // extraction, and the lookup happens when the text is shown, under the context named in the
    // macro.
    const char *title;
};

// The position of an entry is its Category value, so the order has to match the enum. Index 4, for
// example, picks the services key here and the fixed column widths for Services in setupColumns.
const SysInfoCategory sysInfoCategories[] = {
    { "system", "_key,_value",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "Value") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "System") },
    { "hardware", "_displayname,_class,_caption,_*%3Dshowonhover",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "Class"),
            QT_TRANSLATE_NOOP("SysInfoItemWidget", "Caption") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "Hardware") },
    { "software", "_displayname,_version,_*%3Dshowonhover",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "Version") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "Software") },
    { "loggedonusers", "_user,_domain",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "Domain") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "Users") },
    { "services", "_displayname,_state,_startmode,_*%3Dshowonhover",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "State"),
            QT_TRANSLATE_NOOP("SysInfoItemWidget", "Startmode") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "Services") },
    { "processes", "_displayname,_creationdate,_processid",
        { QT_TRANSLATE_NOOP("SysInfoItemWidget", "Name"), QT_TRANSLATE_NOOP("SysInfoItemWidget", "Start Time"),
            QT_TRANSLATE_NOOP("SysInfoItemWidget", "Process ID") },
        QT_TRANSLATE_NOOP("SysInfoItemWidget", "Processes") },
};
constexpr int sysInfoCategoryCount = int(sizeof(sysInfoCategories) / sizeof(sysInfoCategories[0]));

// Clamps the index to the array, so -1 gives the system entry and 9 gives processes instead of a
// read out of bounds.
const SysInfoCategory &sysInfoCategory(int index)
{
    return sysInfoCategories[qBound(0, index, sysInfoCategoryCount - 1)];
}

// The hover column has two spellings: the request carries the equals sign percent-encoded as %3D,
// while the JSON row is read under the decoded name. fill compares column names with the first and
// looks up the member with the second.
const QString sysInfoDetailColumn = QStringLiteral("_*%3Dshowonhover");
const QString sysInfoDetailMember = QStringLiteral("_*=showonhover");
constexpr unsigned sysInfoRunningColour = 0xC0CC18;

// Goes through QVariant because QJsonValue::toString yields an empty text for a number; here 4120
// becomes "4120". A missing member gives an empty text.
QString sysInfoMemberText(const QJsonObject &row, const QString &member)
{
    return row.value(member).toVariant().toString();
}

} // namespace

SysInfoItemWidget::SysInfoItemWidget(QWidget *parent)
    : QWidget(parent)
{
    // Has to come first, since the lines below use the widgets that setupForm creates.
    setupForm();
    m_model = new QStandardItemModel(this);
    m_table->setModel(m_model);
    // A view does not take ownership of its delegate, so the delegate is tied to this widget
    // instead.
    m_table->setItemDelegate(new SysInfoDelegate(this));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A device pixel ratio of 2 gives 36 and a ratio of 1 gives 18, which is below the minimum
    // section size of 32 set in setupForm.
    m_table->verticalHeader()->setDefaultSectionSize(int(18 * qApp->devicePixelRatio()));
    m_table->setMouseTracking(true);
    m_spinner->hide();
    m_spinner->setButtonType(CustomToolButton::ghostButton);
    connect(m_checkNowButton, &QToolButton::clicked, this, &SysInfoItemWidget::checkNow);
    connect(m_table, &QTableView::clicked, this, &SysInfoItemWidget::showDetail);
}

SysInfoItemWidget::~SysInfoItemWidget() = default;

void SysInfoItemWidget::setupForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerSysinfoWidget"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 0, 6, 0);
    m_sectionName = new QLabel(header);
    m_sectionName->setObjectName(QStringLiteral("sectionName"));
    m_sectionName->setProperty("texttype", QStringLiteral("text-subheader"));
    headerLayout->addWidget(m_sectionName);
    headerLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lastRefreshed = new QLabel(header);
    m_lastRefreshed->setObjectName(QStringLiteral("sectionLastRefreshed"));
    m_lastRefreshed->setProperty("texttype", QStringLiteral("text-subheader"));
    // The server's texts: never markup.
    m_lastRefreshed->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(m_lastRefreshed);
    m_spinner = new SpinnerToolButton(header);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_spinner->setFixedSize(32, 32);
    headerLayout->addWidget(m_spinner);
    m_checkNowButton = new QToolButton(header);
    m_checkNowButton->setObjectName(QStringLiteral("checkNowButton"));
    m_checkNowButton->setFixedSize(32, 32);
    m_checkNowButton->setAccessibleName(tr("Scan now"));
    m_checkNowButton->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_check_now.svg")));
    headerLayout->addWidget(m_checkNowButton);
    outer->addWidget(header);

    // The order in which pages are added fixes their index: the result page is 0 and the error
    // page is 1, and fill and showError switch by these numbers.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    auto *resultPage = new QWidget(m_pages);
    resultPage->setObjectName(QStringLiteral("resultPage"));
    auto *resultLayout = new QVBoxLayout(resultPage);
    resultLayout->setSpacing(0);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(resultPage);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    m_table->setLineWidth(0);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    m_table->setAutoScrollMargin(16);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDropIndicatorShown(false);
    m_table->setDragDropOverwriteMode(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setShowGrid(false);
    // A click on a header sorts the rows already in the model; no new request is sent.
    m_table->setSortingEnabled(true);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(32);
    m_table->verticalHeader()->setHighlightSections(false);
    resultLayout->addWidget(m_table);
    m_pages->addWidget(resultPage);

    auto *errorPage = new QWidget(m_pages);
    errorPage->setObjectName(QStringLiteral("errorPage"));
    errorPage->setProperty("type", QStringLiteral("borderedContainer"));
    auto *errorLayout = new QHBoxLayout(errorPage);
    errorLayout->setSpacing(20);
    errorLayout->setContentsMargins(6, 6, 6, 6);
    auto *errorColumn = new QVBoxLayout;
    errorColumn->setContentsMargins(6, 0, 6, 0);
    errorColumn->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_errorIcon = new QLabel(errorPage);
    m_errorIcon->setObjectName(QStringLiteral("errorIconLabel"));
    m_errorIcon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_errorIcon->setAlignment(Qt::AlignCenter);
    errorColumn->addWidget(m_errorIcon);
    m_errorMessage = new QLabel(errorPage);
    m_errorMessage->setObjectName(QStringLiteral("errorMessageLabel"));
    m_errorMessage->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_errorMessage->setWordWrap(true);
    // The server's message is shown as text: a link in it is never live.
    m_errorMessage->setTextFormat(Qt::PlainText);
    // Lets the user select and copy the message, for instance to pass it on.
    m_errorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorColumn->addWidget(m_errorMessage);
    errorColumn->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    errorLayout->addLayout(errorColumn);
    m_pages->addWidget(errorPage);
    outer->addWidget(m_pages);
}

QString SysInfoItemWidget::categoryTitle(int category)
{
    return QCoreApplication::translate("SysInfoItemWidget", sysInfoCategory(category).title);
}

// Can be called again for a refresh. The old rows stay visible until the new ones arrive, and the
// spinner is not shown, as only checkNow sets the busy state.
void SysInfoItemWidget::load(int accountSqlId, int deviceId, int category)
{
    m_accountSqlId = accountSqlId;
    m_deviceId = deviceId;
    m_category = qBound(0, category, sysInfoCategoryCount - 1);
    const SysInfoCategory &spec = sysInfoCategory(m_category);
    // The first column is the sort column of the requests: "_key,_value" gives "_key". It agrees
    // with the sort indicator that setupColumns puts on section 0.
    m_sortColumn = QString::fromLatin1(spec.columns).section(QLatin1Char(','), 0, 0);
    QStringList headers;
    for (const char *header : spec.headers) {
        // System, software and users give two titles, and aggregate initialisation leaves their
        // third pointer null.
        if (header)
            headers.append(tr(header));
    }
    // Gives the model its columns, so it has to run before setupColumns, which reads the column
    // count and the size hints of the titles.
    m_model->setHorizontalHeaderLabels(headers);
    m_sectionName->setText(categoryTitle(m_category));
    m_table->setAccessibleName(categoryTitle(m_category));
    setupColumns();
    requestSysInfo(GetSysInfoRequest::State);
}

// Resets the sort indicator and the widths for the current category. The name column takes up the
// remaining space, while the others stretch, follow their contents or stay fixed.
void SysInfoItemWidget::setupColumns()
{
    QHeaderView *header = m_table->horizontalHeader();
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setCascadingSectionResizes(true);
    const int columns = m_model->columnCount();
    // No column, stretched or fixed, is narrower than the widest title: translated titles are longer.
    int widestTitle = header->minimumSectionSize();
    // With a minimum of 40 and hints of 60, 95 and 70, every section becomes at least 95 wide. The
    // search starts from the present minimum, so repeated loads can raise it but not lower it.
    for (int section = 0; section < columns; ++section)
        widestTitle = qMax(widestTitle, header->sectionSizeHint(section));
    header->setMinimumSectionSize(widestTitle);
    // Skips sections the model does not have, because QHeaderView expects a valid section here.
    auto size = [header, columns](int section, QHeaderView::ResizeMode mode) {
        if (section < columns)
            header->setSectionResizeMode(section, mode);
    };
    size(0, QHeaderView::Stretch);
    switch (m_category) {
    case System:
        size(1, QHeaderView::Stretch);
        break;
    case Hardware:
        size(1, QHeaderView::Stretch);
        size(2, QHeaderView::Stretch);
        break;
    case Software:
    case Users:
        size(1, QHeaderView::ResizeToContents);
        break;
    case Services:
        // Fixed sections follow neither their contents nor the window, so they need an explicit
        // width.
        for (int section : { 1, 2 }) {
            size(section, QHeaderView::Fixed);
            header->resizeSection(section, header->defaultSectionSize());
        }
        break;
    case Processes:
        size(1, QHeaderView::ResizeToContents);
        size(2, QHeaderView::ResizeToContents);
        break;
    default:
        break;
    }
}

// Returns null when the stored account id leads to no account, so callers have to check before
// they connect anything. The caller also has to start the request and free it once it has been
// answered.
GetSysInfoRequest *SysInfoItemWidget::createRequest(int mode, const QString &columns)
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return nullptr;
    return new GetSysInfoRequest(VraxClient::instance(), account, mode, m_deviceId,
        QString::fromLatin1(sysInfoCategory(m_category).key), columns, m_sortColumn, this);
}

// Sends one request in the given mode and connects the handlers for every kind of answer. A State
// request also triggers the Table request through a single nested call; without an account neither
// is sent.
void SysInfoItemWidget::requestSysInfo(int mode)
{
    GetSysInfoRequest *request = createRequest(mode, QString::fromLatin1(sysInfoCategory(m_category).columns));
    if (!request)
        return;
    connect(request, &GetSysInfoRequest::jsonReceived, this, [this, request](const QJsonArray &rows) {
        // The handlers run while the request is still emitting its signal, so it is freed with
        // deleteLater rather than deleted on the spot.
        request->deleteLater();
        fill(rows);
    });
    connect(request, &GetSysInfoRequest::sysInfoReceived, this, [this, request](const QString &timeago) {
        request->deleteLater();
        m_lastRefreshed->setText(timeago);
    });
    connect(request, &GetSysInfoRequest::sysInfoError, this, [this, request](const QString &error) {
        request->deleteLater();
        showError(error);
    });
    // A failed request changes nothing on the page, but is freed so that refreshes do not pile them up; a failed
    // data request also ends a check now's busy state.
    connect(request, &BaseRequest::error, this, [this, request, mode](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "System information could not be read:" << message;
        if (mode == GetSysInfoRequest::Table)
            setLoading(false);
    });
    request->go();
    // Table mode does not enter this branch, which ends the recursion. Clearing the flag for each
    // new pair lets fill leave an error page that an earlier pair brought up.
    if (mode == GetSysInfoRequest::State) {
        m_stateFailed = false;
        requestSysInfo(GetSysInfoRequest::Table);
    }
}

// Replaces all rows with those of the answer, turning each JSON object into a row of cells in
// column order. An empty array leaves an empty table under its headers.
void SysInfoItemWidget::fill(const QJsonArray &rows)
{
    // The data request goes right after the state request: its rows may come after the state's error, which would
    // then be replaced before anyone saw it. The table is filled behind the error and shown at the next load.
    if (!m_stateFailed)
        m_pages->setCurrentIndex(0);
    const QStringList columns = QString::fromLatin1(sysInfoCategory(m_category).columns).split(QLatin1Char(','));
    QItemSelectionModel *selection = m_table->selectionModel();
    // Keeps the selection model silent while its rows disappear and the current index is cleared.
    // The earlier blocking state is put back afterwards, not simply switched off.
    const bool blocked = selection->blockSignals(true);
    // Removes only the rows; QStandardItemModel::clear would drop the header titles as well.
    m_model->removeRows(0, m_model->rowCount());
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        QList<QStandardItem *> cells;
        QString detail;
        for (const QString &column : columns) {
            if (column == sysInfoDetailColumn) {
                detail = sysInfoMemberText(row, sysInfoDetailMember);
                continue;
            }
            if (column == QLatin1String("_state")) {
                // The state is recognised by an image name inside the text: a value containing
                // "running.png" reads Running, and anything else, a missing member included, reads
                // Stopped.
                const bool running = sysInfoMemberText(row, column).contains(QLatin1String("running.png"));
                auto *cell = new QStandardItem(running ? tr("Running") : tr("Stopped"));
                if (running)
                    cell->setData(sysInfoRunningColour, Qt::ForegroundRole);
                cells.append(cell);
                continue;
            }
            cells.append(new QStandardItem(sysInfoMemberText(row, column)));
        }
        // Set after the loop because the hover column comes last, when the first cell already
        // exists. For a services row, four columns give three cells plus this text; categories
        // without the column leave the role unset.
        if (columns.contains(sysInfoDetailColumn) && !cells.isEmpty())
            cells.first()->setData(detail, DetailRole);
        m_model->appendRow(cells);
    }
    m_table->setCurrentIndex(QModelIndex());
    selection->blockSignals(blocked);
    // Also ends the busy state of a check now, even when the error page stays in front.
    setLoading(false);
}

// Raises the flag that keeps fill from switching back to the table when the rows arrive after this
// error.
void SysInfoItemWidget::showError(const QString &error)
{
    m_stateFailed = true;
    m_pages->setCurrentIndex(1);
    m_errorIcon->setPixmap(QPixmap(QStringLiteral(":/images/resources/graphics/error-icon-48.png")));
    m_errorMessage->setText(error);
    setLoading(false);
}

// Orders a new retrieval and, if it is accepted, reads the results later through the usual State
// and Table pair. The request needs no columns, as it brings back no rows.
void SysInfoItemWidget::checkNow()
{
    GetSysInfoRequest *request = createRequest(GetSysInfoRequest::CheckNow, QString());
    if (!request)
        return;
    // Comes after the account check, so that a call without an account does not leave the spinner
    // turning. The hidden button also prevents a second click in the meantime.
    setLoading(true);
    connect(request, &GetSysInfoRequest::readyCheckNow, this, [this, request](bool ok) {
        request->deleteLater();
        // The spinner keeps turning through the three seconds and the requests after them, until
        // rows or an error arrive. With this widget as context, the timer call is dropped if the
        // widget is destroyed first.
        if (ok)
            QTimer::singleShot(3000, this, [this] { requestSysInfo(GetSysInfoRequest::State); });
        else
            setLoading(false);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "A new retrieval of system information could not be ordered:" << message;
        setLoading(false);
    });
    request->go();
}

// Shows either the button or the spinner, never both. It is also called with false after ordinary
// loads that never set the busy state.
void SysInfoItemWidget::setLoading(bool loading)
{
    m_checkNowButton->setVisible(!loading);
    m_spinner->setVisible(loading);
    if (loading)
        m_spinner->startSpinner();
    else
        m_spinner->stopSpinner();
}

// Gives an empty text for a row that does not exist and for categories without a hover column.
QString SysInfoItemWidget::detailText(int row) const
{
    const QStandardItem *item = m_model->item(row, 0);
    return item ? item->data(DetailRole).toString() : QString();
}

// The text sits on the first cell, so a click in any column of the row shows the same detail.
void SysInfoItemWidget::showDetail(const QModelIndex &index)
{
    if (!m_model->item(index.row(), 0))
        return;
    QToolTip::showText(QCursor::pos(), plainToolTip(detailText(index.row())));
}

#include "moc_SysInfoItemWidget.cpp"
