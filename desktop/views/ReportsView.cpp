/*
 * Shows the reports of one account in a list and the chosen one under tabs, filling both from
 * asynchronous server requests. loadReports sends the request, reportsReceived refills the model
 * and picks a row, and itemSelected and showReport bring the tabs in line with it. The forms and
 * actions work on m_currentReportId; m_currentIndex is the row and is lost whenever the list is
 * refilled. A waiting m_reportToSelect takes precedence over the row given to loadReports. One web
 * view serves the settings and manual sensors tabs, and a change of tab goes through tabChanged,
 * which stops that view and removes temporary widgets.
 */
#include "ReportsView.h"

#include "desktop/api/GetReportsRequest.h"
#include "desktop/api/GetStoredReportsRequest.h"
#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/SetDuplicateRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/dialogs/RunReportWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/SensorsTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/ReportsNavigationParameters.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/MapOrReportItemDelegate.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/WebFocusWrapper.h"
#include "shared/AppSettings.h"
#include "shared/CredentialMask.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

const QString reportsSettingsGroup = QStringLiteral("reportsview");
const QString reportsSplitterKey = QStringLiteral("splitter");

// The first two roles are those GetReportsRequest uses on the list items it delivers.
// storedLinkRole belongs to the other model and is set on column 0 of the stored reports.
constexpr int reportIdRole = GetReportsRequest::ObjectIdRole;
constexpr int reportCommentsRole = GetReportsRequest::CommentsRole;
constexpr int storedLinkRole = Qt::UserRole + 3;

} // namespace

// Everything the slots touch is built before connectForm runs. The tabs in particular are added
// first: a tab bar emits currentChanged when its first tab arrives, and tabChanged must not answer
// that while the view is half built.
ReportsView::ReportsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    m_destination = Navigator::Reports;
    setupForm();
    setupWebView();

    m_reportsModel = new QStandardItemModel(this);
    m_reportList->setModel(m_reportsModel);
    setLoading(false);
    m_storedModel = new QStandardItemModel(0, 3, this);
    m_storedModel->setHorizontalHeaderLabels({ tr("Object"), tr("Date Time"), tr("Size") });
    m_storedTable->setModel(m_storedModel);
    m_storedTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_storedTable->setColumnWidth(1, 200);
    m_storedTable->setColumnWidth(2, 100);
    m_storedTable->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    m_stack->setCurrentIndex(0);

    // The tab indexes are compared with the tab constants throughout, so the texts must stay in
    // the order of those constants.
    for (const QString &text : { tr("Run Now"), tr("Stored Reports"), tr("Settings"), tr("Select Sensors Manually"),
             tr("Sensors Selected by Tag"), tr("Comments") })
        m_tabBar->addTab(text);
    m_buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
    // A read-only account keeps the Settings tab, but updateSaveButton hides its Save button. The
    // two sensor tabs are disabled, and reports cannot be added.
    if (account->readOnly()) {
        m_tabBar->setTabEnabled(ManualSensorsTab, false);
        m_tabBar->setTabEnabled(TagSensorsTab, false);
        m_newReportButton->hide();
    }

    connectForm();
    // The list has not arrived yet, so the wanted id is kept in m_reportToSelect, where
    // reportsReceived picks it up. Without one, row 0 of the first list is selected.
    if (const auto *reports = dynamic_cast<const ReportsNavigationParameters *>(parameters);
        reports && reports->reportId() >= 0)
        m_reportToSelect = reports->reportId();
    m_mainContainer->setCurrentWidget(m_emptyPage);
    loadReports(0, false, false);

    m_reportList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &ReportsView::changedItemSelection, this, &ReportsView::changeItemSelection);
    connect(m_reportList, &QWidget::customContextMenuRequested, this, &ReportsView::customContextMenuRequested);
    connect(
        m_storedTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &ReportsView::sortStoredReports);
    restoreSettings();
}

ReportsView::~ReportsView()
{
    // The web view leaves with the event loop, after the page has let go of it.
    m_webView->setParent(nullptr);
    m_webView->deleteLater();
}

void ReportsView::setupForm()
{
    setObjectName(QStringLiteral("ReportsView"));
    resize(436, 292);
    auto *topLayout = new QVBoxLayout(this);
    topLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setOpaqueResize(true);
    m_splitter->setChildrenCollapsible(false);
    topLayout->addWidget(m_splitter);

    QVBoxLayout *listLayout = MainViewParts::addListPane(
        m_splitter, QStringLiteral("verticalWidget_2"), QStringLiteral("verticalLayout_3"));
    m_newReportButton = MainViewParts::addListHeader(listLayout, QStringLiteral("horizontalLayout_4"),
        QStringLiteral("newReportButton"), QStringLiteral(":/actionicons/resources/graphics/action_add_report.svg"),
        tr("Add a report"));

    m_reportList = new VraxListView(listLayout->parentWidget());
    m_reportList->setObjectName(QStringLiteral("reportListView"));
    m_reportList->setAccessibleName(title(true));
    m_reportList->setFrameShape(QFrame::NoFrame);
    m_reportList->setFrameShadow(QFrame::Plain);
    m_reportList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reportList->setDragDropOverwriteMode(false);
    m_reportList->setProperty("showDropIndicator", false);
    m_reportList->setProperty("isWrapping", false);
    m_reportList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reportList->setUniformItemSizes(true);
    m_reportList->setWordWrap(false);
    m_reportList->setItemDelegate(new MapOrReportItemDelegate(true, m_reportList));
    m_reportList->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_reportList->setAutoFillBackground(true);
    listLayout->addWidget(m_reportList);

    // Two pages: the report page while a report is selected, the empty page otherwise.
    // changeItemSelection switches between them, and reportsReceived brings up the report page for
    // a list with entries.
    m_mainContainer = new QStackedWidget(m_splitter);
    m_mainContainer->setObjectName(QStringLiteral("mainContainer"));
    m_reportPage = createReportPage(m_mainContainer);
    m_mainContainer->addWidget(m_reportPage);
    m_emptyPage = new QWidget(m_mainContainer);
    m_emptyPage->setObjectName(QStringLiteral("emptyPage"));
    m_mainContainer->addWidget(m_emptyPage);
    m_splitter->addWidget(m_mainContainer);
}

QWidget *ReportsView::createReportPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("mainContainerPage1"));
    m_reportPageLayout = new QVBoxLayout(page);
    m_reportPageLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_reportPageLayout->setSpacing(0);
    m_reportPageLayout->setContentsMargins(8, 8, 8, 8);

    QVBoxLayout *borderedLayout = nullptr;
    m_reportName = MainViewParts::addHeaderBox(page, QStringLiteral("labelReportname"), &borderedLayout);
    m_reportName->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    m_reportPageLayout->addWidget(borderedLayout->parentWidget());

    auto *tabLayout = new QHBoxLayout;
    tabLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    tabLayout->setSpacing(8);
    tabLayout->setContentsMargins(0, 8, -1, 16);
    m_tabBar = new QTabBar(page);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    tabLayout->addWidget(m_tabBar);
    tabLayout->addStretch();
    m_reportPageLayout->addLayout(tabLayout);

    // The stack has three pages for six tabs: run form, stored reports, and one settings page that
    // the Settings and manual sensors tabs share. The remaining two tabs hide the stack and put
    // their own widget below it in m_reportPageLayout, so the pages must be added in this order.
    m_stack = new QStackedWidget(page);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_runReport = new RunReportWidget(m_stack);
    m_runReport->setObjectName(QStringLiteral("runReportView"));
    m_stack->addWidget(m_runReport);

    auto *storedPage = new QWidget(m_stack);
    storedPage->setObjectName(QStringLiteral("storedReportView"));
    storedPage->setProperty("type", QStringLiteral("borderedContainer"));
    auto *storedLayout = new QVBoxLayout(storedPage);
    storedLayout->setContentsMargins(0, 0, 0, 0);
    m_storedTable = new VraxTableView(storedPage);
    m_storedTable->setObjectName(QStringLiteral("storedReportTableView"));
    m_storedTable->setFrameShape(QFrame::NoFrame);
    m_storedTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_storedTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_storedTable->setProperty("showDropIndicator", false);
    m_storedTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_storedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_storedTable->setShowGrid(false);
    m_storedTable->setWordWrap(false);
    m_storedTable->setSortingEnabled(true);
    m_storedTable->horizontalHeader()->setCascadingSectionResizes(false);
    m_storedTable->horizontalHeader()->setStretchLastSection(false);
    m_storedTable->verticalHeader()->hide();
    m_storedTable->setAttribute(Qt::WA_MacShowFocusRect, false);
    storedLayout->addWidget(m_storedTable);
    m_stack->addWidget(storedPage);
    m_stack->addWidget(createSettingsPage(m_stack));
    m_reportPageLayout->addWidget(m_stack, 1);
    return page;
}

QWidget *ReportsView::createSettingsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("setReportView"));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_5"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The wrapper with the web view and the spinner share the same place in the layout; setLoading
    // shows one and hides the other.
    m_settingsWrapper = new WebFocusWrapper(page);
    m_settingsWrapper->setObjectName(QStringLiteral("reportSettingsWrapper"));
    layout->addWidget(m_settingsWrapper, 1);
    m_spinner = new SpinnerWidget(page, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    layout->addWidget(m_spinner, 1);
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout"));
    buttonLayout->setContentsMargins(-1, 6, 0, 6);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, page);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonLayout->addWidget(m_buttonBox);
    layout->addLayout(buttonLayout);
    return page;
}

void ReportsView::setupWebView()
{
    QuickSurface::prepare();
    m_webView = new QWebEngineView;
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_settingsWrapper->setWidget(m_webView);
    // The client's named profile keeps logins and files on disk; Qt's default one is off the record.
    m_page = new WebPage(WebPage::defaultProfile(), m_webView);
    m_webView->setPage(m_page);
    m_page->setContent(QByteArray(), QString(), QUrl());
    m_page->setReapplyAfterAjax(true);
    m_page->setHomePath(QStringLiteral("/report.htm"));
}

void ReportsView::connectForm()
{
    connect(m_tabBar, &QTabBar::currentChanged, this, &ReportsView::tabChanged);
    connect(m_page, &WebPage::pageLoaded, this, &ReportsView::settingsPageLoaded);
    connect(m_webView, &QWebEngineView::loadStarted, this, &ReportsView::settingsPageLoadStarted);
    connect(m_page, &WebPage::checkedValidation, this, &ReportsView::settingsValidated);
    connect(m_page, &WebPage::changedObject, this, &ReportsView::settingsSubmitted);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &ReportsView::submitSettings);
    // clicked serves the mouse and activated the Enter key. Both can arrive for the same row,
    // which itemSelected then simply shows again.
    connect(m_reportList, &QAbstractItemView::clicked, this, &ReportsView::itemSelected);
    connect(m_reportList, &QAbstractItemView::activated, this, &ReportsView::itemSelected);
    connect(m_storedTable, &QAbstractItemView::doubleClicked, this, &ReportsView::openStoredReport);
    connect(m_newReportButton, &QToolButton::clicked, this, &ReportsView::addReport);
    connect(m_runReport, &RunReportWidget::storedNewReport, this, &ReportsView::newReportStored);
    connect(m_runReport, &RunReportWidget::reportSent, this, &ReportsView::showReportSentMessage);
    connect(m_runReport, &RunReportWidget::navigateTo, this, &NavigatableWidget::navigateTo);
}

void ReportsView::restoreSettings()
{
    AppSettings settings;
    settings.beginGroup(reportsSettingsGroup);
    m_splitter->restoreOrReset(settings.value(reportsSplitterKey).toByteArray());
    settings.endGroup();
}

BaseNavigationParameters *ReportsView::activeParameters()
{
    return ReportsNavigationParameters::create()->setReportId(m_currentReportId);
}

// Looks the id up in the list held now and has the fresh list select that row: an id found at row
// 3 leads to loadReports(3). An id that is not found, or an empty list, leads to row 0. Parameters
// of another type are ignored.
void ReportsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *reports = dynamic_cast<const ReportsNavigationParameters *>(parameters);
    if (!reports)
        return;
    const QModelIndexList hits = m_reportsModel->match(
        m_reportsModel->index(0, 0), reportIdRole, reports->reportId(), 1, Qt::MatchExactly | Qt::MatchRecursive);
    loadReports(hits.isEmpty() ? 0 : hits.first().row(), false, false);
}

void ReportsView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(reportsSettingsGroup);
    settings.setValue(reportsSplitterKey, m_splitter->saveState());
    settings.endGroup();
    // Writes the settings out at once instead of waiting for the event loop or the destructor.
    settings.sync();
}

QString ReportsView::title(bool translated) const
{
    return translated ? tr("Reports") : QStringLiteral("Reports");
}

// The row number is read now and travels with the request, because refilling the model invalidates
// m_currentIndex before the new row is chosen. With nothing selected, -1 keeps it that way.
void ReportsView::refresh(bool automatic)
{
    loadReports(m_currentIndex.isValid() ? m_currentIndex.row() : -1, automatic, false);
}

void ReportsView::showHistoricDataDialog(int, const QString &, int) { }

// Gives a request its failure path: the error is logged with credentials masked and the request
// deleted, while the data on screen stays. The success handlers delete the request themselves. The
// lambda keeps the bare pointer to what, so callers must pass a string that outlives the request,
// such as a literal.
void ReportsView::dropFailedRequest(BaseRequest *request, const char *what)
{
    connect(request, &BaseRequest::error, this, [request, what](VraxError::ErrorCode code, const QString &message) {
        qWarning().noquote() << "ReportsView:" << what << "failed:" << int(code) << maskCredentials(message);
        request->deleteLater();
    });
}

// Asks for the list and hands the reply to reportsReceived. A row of 0 or more is selected in the
// new list and -1 selects nothing, but a waiting m_reportToSelect overrules both. automatic marks
// a refresh the user did not ask for; openManualSensors is set after a report was added.
void ReportsView::loadReports(int row, bool automatic, bool openManualSensors)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetReportsRequest(VraxClient::instance(), account, this);
    // Only the newest list is shown: an older reply that arrives late would undo a newer selection.
    m_listRequest = request;
    connect(request, &GetReportsRequest::reportsRetrieved, this,
        [this, request, row, automatic, openManualSensors](const QList<QStandardItem *> &items) {
            request->deleteLater();
            if (request != m_listRequest) {
                // The items belong to no model yet, so a reply that is not used must delete them
                // itself.
                qDeleteAll(items);
                return;
            }
            reportsReceived(items, row, automatic, openManualSensors);
        });
    dropFailedRequest(request, "report list");
    request->go();
}

void ReportsView::reportsReceived(const QList<QStandardItem *> &items, int row, bool automatic, bool openManualSensors)
{
    // This invalidates m_currentIndex, so the code below has to set it again from the id or the
    // row number. The new items pass into the model's ownership with appendRow.
    removeAllRows(m_reportsModel);
    if (items.isEmpty()) {
        itemSelected(QModelIndex());
        return;
    }
    m_mainContainer->setCurrentWidget(m_reportPage);
    for (QStandardItem *item : items)
        m_reportsModel->appendRow(item);

    // The wanted id serves for one list only and is then reset, so a later refresh keeps the
    // user's row. An id missing from the list falls back to row 0.
    if (m_reportToSelect >= 0) {
        const QModelIndexList hits = m_reportsModel->match(
            m_reportsModel->index(0, 0), reportIdRole, m_reportToSelect, 1, Qt::MatchExactly | Qt::MatchRecursive);
        m_currentIndex = hits.isEmpty() ? m_reportsModel->index(0, 0) : hits.first();
        m_reportToSelect = -1;
    } else if (row >= 0) {
        m_currentIndex = m_reportsModel->index(row, 0);
    } else {
        // No row was asked for: the id is cleared too, and changedItemSelection(false) replaces
        // the report page brought up above with the empty one.
        m_currentIndex = QPersistentModelIndex();
        m_currentReportId = -1;
        emit changedItemSelection(false);
        return;
    }
    // The run form and the forms act on the report the list shows at that row, whatever stood there before.
    if (m_currentIndex.isValid()) {
        m_currentReportId = m_currentIndex.data(reportIdRole).toInt();
        m_currentComments = m_currentIndex.data(reportCommentsRole).toString();
    }
    // itemSelected treats an index that is not selected as a deselection, so the row must be
    // selected first. The id is already set by now as well, since changing the tab makes
    // tabChanged load the form for m_currentReportId.
    m_reportList->selectionModel()->select(m_currentIndex, QItemSelectionModel::ClearAndSelect);
    if (openManualSensors)
        m_tabBar->setCurrentIndex(ManualSensorsTab);
    // An automatic refresh leaves out itemSelected, which would hide the web view and report a
    // navigation the user did not make.
    if (!automatic)
        itemSelected(m_currentIndex);
    showReport(m_currentReportId, m_currentIndex.data().toString(), automatic);
}

// Makes the given row the current report. An invalid index, or one no longer selected, such as
// after a Ctrl-click on the selected row, counts as a deselection and brings up the empty page.
void ReportsView::itemSelected(const QModelIndex &index)
{
    if (!index.isValid() || !m_reportList->selectionModel()->isSelected(index)) {
        emit changedItemSelection(false);
        return;
    }
    // changeItemSelection answers this signal by resetting m_currentIndex and stopping the web
    // view, so the new index must be stored after the emit; earlier, it would be wiped out.
    emit changedItemSelection(true);
    hideWebView();
    m_currentReportId = index.data(reportIdRole).toInt();
    m_currentComments = index.data(reportCommentsRole).toString();
    m_currentIndex = index;
    updateCommentIcon();
    showReport(m_currentReportId, index.data().toString(), false);
    emit internalNavigation(Navigator::Reports);
    if (m_tabBar->currentIndex() == CommentsTab)
        emit m_tabBar->currentChanged(CommentsTab);
}

void ReportsView::changeItemSelection(bool isSelected)
{
    m_mainContainer->setCurrentWidget(isSelected ? m_reportPage : m_emptyPage);
    m_currentIndex = QPersistentModelIndex();
    m_webView->stop();
}

void ReportsView::hideWebView()
{
    m_webView->hide();
    m_webView->stop();
}

void ReportsView::updateCommentIcon()
{
    // An empty icon takes the mark off the tab again when the report has no comments.
    m_tabBar->setTabIcon(
        CommentsTab, m_currentComments.isEmpty() ? QIcon() : IconCache::icon(IconCache::CommentAvailable));
}

// Brings the open tab in line with the report. The run form is set whichever tab is open, and
// stored reports are always fetched again. The other tabs depend on automatic: a refresh leaves
// web forms and the comment editor alone, so unsaved input survives, and only refreshes the sensor
// table. A choice by the user reloads the web form, but closes the sensor table and the editor by
// going to Run Now, since both were loaded for the report before.
void ReportsView::showReport(int reportId, const QString &name, bool automatic)
{
    if (Account *account = this->account()) {
        m_runReport->setReport(account, reportId);
        switch (m_tabBar->currentIndex()) {
        case StoredReportsTab:
            loadStoredReports();
            break;
        case SettingsTab:
        case ManualSensorsTab:
            if (!automatic)
                loadWebForm(account, m_tabBar->tabData(SettingsTab).toInt());
            break;
        case TagSensorsTab:
            if (!automatic)
                m_tabBar->setCurrentIndex(RunNowTab);
            else if (m_tagSensorsTable)
                m_tagSensorsTable->refresh(true);
            break;
        case CommentsTab:
            if (!automatic)
                m_tabBar->setCurrentIndex(RunNowTab);
            break;
        default:
            break;
        }
    }
    m_reportName->setText(name);
}

// A form value that is neither of the two web forms loads a blank page, so that no earlier form
// stays in the view.
void ReportsView::loadWebForm(Account *account, int form)
{
    if (form == SettingsTab)
        m_webView->load(UrlFactory::objectDataPageUrl(account, m_currentReportId, QStringLiteral("report")));
    else if (form == ManualSensorsTab)
        m_webView->load(UrlFactory::reportChannelsPageUrl(account, m_currentReportId));
    else
        m_webView->load(QUrl(QStringLiteral("about:blank")));
}

// The comment editor and the sensor table are made anew on each visit to their tab. deleteLater is
// needed because the editor's own commentUpdated signal can lead here, through commentChanged and
// the change of tab, while the editor is still emitting. The pointers are cleared at once, so
// showReport does not refresh a table about to go.
void ReportsView::removeTabWidget()
{
    for (QWidget *tab : { static_cast<QWidget *>(m_commentsEditor), static_cast<QWidget *>(m_tagSensorsTable) }) {
        if (!tab)
            continue;
        m_reportPageLayout->removeWidget(tab);
        tab->deleteLater();
    }
    m_commentsEditor = nullptr;
    m_tagSensorsTable = nullptr;
}

void ReportsView::tabChanged(int index)
{
    hideWebView();
    // The manual sensors tab at index 3 is cut to page 2, the settings page it shares. For indexes
    // 4 and 5 the page does not matter, as the next line hides the stack.
    m_stack->setCurrentIndex(qMin(index, int(SettingsTab)));
    m_stack->setVisible(index < TagSensorsTab);
    removeTabWidget();
    Account *account = this->account();
    if (!account)
        return;
    switch (index) {
    case RunNowTab:
        m_runReport->setReport(account, m_currentReportId);
        break;
    case StoredReportsTab:
        loadStoredReports();
        break;
    case SettingsTab:
    case ManualSensorsTab:
        // Kept as data of the Settings tab, whichever tab was opened, for showReport to read when
        // it reloads the form.
        m_tabBar->setTabData(SettingsTab, index);
        // Keeps the previous form out of sight until the new one has loaded; setLoading(false)
        // shows the wrapper again.
        m_settingsWrapper->hide();
        loadWebForm(account, index);
        break;
    case TagSensorsTab:
        m_tabBar->setTabData(SettingsTab, index);
        m_settingsWrapper->hide();
        m_tagSensorsTable = new SensorsTableWidget(this);
        m_reportPageLayout->addWidget(m_tagSensorsTable);
        connect(m_tagSensorsTable, &SensorsTableWidget::navigateTo, this, &NavigatableWidget::navigateTo);
        m_tagSensorsTable->load(account->sqlId(), m_currentReportId);
        break;
    case CommentsTab:
        m_commentsEditor = new CommentsWidget;
        m_reportPageLayout->addWidget(m_commentsEditor);
        m_commentsEditor->load(account, VraxClient::instance(), m_currentReportId, m_currentComments);
        // Connected after load(), so a signal emitted while the editor is being filled does not
        // count as an edit.
        connect(m_commentsEditor, &CommentsWidget::commentUpdated, this, &ReportsView::commentChanged);
        break;
    default:
        break;
    }
}

// Stores the new text in the list item, from where itemSelected reads it back into
// m_currentComments and updates the icon, so no list has to be fetched.
void ReportsView::commentChanged(const QString &comment)
{
    if (m_currentIndex.isValid()) {
        // A copy is needed, because itemSelected resets m_currentIndex on its way.
        const QModelIndex row = m_currentIndex;
        m_reportsModel->setData(row, comment, reportCommentsRole);
        itemSelected(row);
    }
    m_tabBar->setCurrentIndex(RunNowTab);
}

// The Save button goes away together with the old form and returns in settingsPageLoaded, so a
// form cannot be submitted half loaded.
void ReportsView::settingsPageLoadStarted()
{
    m_buttonBox->hide();
    setLoading(true);
}

// The spinner stops whether or not the load succeeded, but only a loaded form takes the keyboard
// focus.
void ReportsView::settingsPageLoaded(bool ok)
{
    setLoading(false);
    if (ok) {
        m_webView->show();
        m_settingsWrapper->setFocus();
    }
    updateSaveButton(account());
}

// Decides whether Save is shown; settingsValidated decides separately whether it can be pressed.
// Without an account the box stays as it was, which after a load means hidden.
void ReportsView::updateSaveButton(Account *account)
{
    if (account)
        m_buttonBox->setVisible(!account->readOnly() && m_tabBar->currentIndex() != ManualSensorsTab);
}

void ReportsView::settingsValidated(bool canSave)
{
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(canSave);
}

// Submits the form through the page's own script, which must provide the $ function. The outcome
// comes back through changedObject and settingsSubmitted.
void ReportsView::submitSettings()
{
    m_page->runJavaScript(QStringLiteral("$('form').submit();"));
}

// Leaves the form first, then reloads according to the reason: a submitted object reloads with no
// row selected, a submit that ended on the home path keeps the current row, and other reasons
// fetch nothing.
void ReportsView::settingsSubmitted(WebPage::SubmitReason action)
{
    m_tabBar->setCurrentIndex(RunNowTab);
    if (action == WebPage::SubmittedObject)
        loadReports(-1, false, false);
    else if (action == WebPage::SubmittedToHomePath && m_currentIndex.isValid())
        loadReports(m_currentIndex.row(), false, false);
}

void ReportsView::setLoading(bool on)
{
    m_spinner->setVisible(on);
    if (on)
        m_spinner->start();
    else
        m_spinner->stop();
    m_webView->setVisible(!on);
    m_settingsWrapper->setVisible(!on);
}

// Fetches the stored reports of the current report, sorted by the server according to
// m_storedSortKey and m_storedSortOrder. It runs when the tab opens, when the report changes or is
// refreshed, and when the user picks another sort column.
void ReportsView::loadStoredReports()
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetStoredReportsRequest(
        VraxClient::instance(), account, m_currentReportId, m_storedSortKey, m_storedSortOrder, this);
    // Only the newest list is shown: a slow reply for another report or sort order must not replace it.
    m_storedRequest = request;
    connect(request, &GetStoredReportsRequest::storedReportsReceived, this, [this, request](const QJsonArray &reports) {
        request->deleteLater();
        if (request == m_storedRequest)
            storedReportsReceived(reports);
    });
    dropFailedRequest(request, "stored report list");
    request->go();
}

void ReportsView::storedReportsReceived(const QJsonArray &reports)
{
    m_storedModel->removeRows(0, m_storedModel->rowCount());
    m_storedModel->setHorizontalHeaderLabels({ tr("Object"), tr("Date Time"), tr("Size") });
    if (reports.isEmpty()) {
        m_storedModel->appendRow(createInfoItem(tr("No stored reports.")));
        return;
    }
    const QSignalBlocker blocker(m_storedTable->selectionModel());
    static const QRegularExpression linkPattern(QStringLiteral("<a href=\"([^\"]*)"));
    for (const QJsonValue &value : reports) {
        const QJsonObject report = value.toObject();
        // The name field holds markup and name_raw the plain text. The pattern captures what
        // stands between the quotes of the first href; without a match the link is empty, which
        // storedReportUrl answers with the server's address.
        const QString link = linkPattern.match(report.value(QStringLiteral("name")).toString()).captured(1);
        const QString name = report.value(QStringLiteral("name_raw")).toString();
        auto *nameItem = new QStandardItem(name);
        // A tool tip is shown as markup when it looks like markup: the server's text is escaped inside one.
        nameItem->setToolTip(QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
        nameItem->setData(link, storedLinkRole);
        m_storedModel->appendRow({ nameItem, new QStandardItem(report.value(QStringLiteral("datetime")).toString()),
            new QStandardItem(report.value(QStringLiteral("size")).toString()) });
    }
    // The notice is shown once, as a last row under the first list with entries that arrives after
    // a report was started.
    if (m_generationNoticePending) {
        m_generationNoticePending = false;
        m_storedModel->appendRow(createInfoItem(tr("Vrax is now generating your report...")));
    }
}

QStandardItem *ReportsView::createInfoItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    QFont font = item->font();
    font.setPointSize(9);
    font.setWeight(QFont::ExtraLight);
    item->setFont(font);
    item->setEnabled(false);
    return item;
}

void ReportsView::sortStoredReports(int index, Qt::SortOrder order)
{
    {
        // Setting the indicator emits the signal this slot is connected to, so the header is
        // silenced to keep the slot from calling itself.
        const QSignalBlocker blocker(m_storedTable->horizontalHeader());
        m_storedTable->horizontalHeader()->setSortIndicator(index, order);
    }
    m_storedSortOrder = order;
    // Column 0 sorts by name and column 2 by size; column 1, and an index outside these, sorts by
    // date and time.
    m_storedSortKey = index == 0 ? GetSensorsRequest::Name
        : index == 2             ? GetSensorsRequest::Size
                                 : GetSensorsRequest::DateTime;
    loadStoredReports();
}

// Resolves a stored report's link against the server's address and returns it only if scheme,
// host, port and the absence of user info show that it stays on that server; otherwise the result
// is an empty, invalid URL. A relative link takes these parts from the server and passes. An empty
// link gives the server's address itself.
QUrl ReportsView::storedReportUrl(const QString &server, const QString &link)
{
    const QUrl base(server, QUrl::TolerantMode);
    if (link.isEmpty())
        return base;
    const QUrl target = base.resolved(QUrl(link, QUrl::TolerantMode));
    // Ports are compared as written, with -1 for none: if the server's address names no port and
    // the link spells out 443, then -1 and 443 differ and the link is turned down. Host names are
    // compared without regard to case.
    const bool ownServer = target.scheme() == base.scheme()
        && target.host().compare(base.host(), Qt::CaseInsensitive) == 0 && target.port(-1) == base.port(-1)
        && target.userInfo().isEmpty();
    return ownServer ? target : QUrl();
}

void ReportsView::openStoredReport(const QModelIndex &index)
{
    Account *account = this->account();
    if (!account || !index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    // The link is stored on column 0, so it is read from there whichever cell was double-clicked.
    const QString link = m_storedModel->index(index.row(), 0).data(storedLinkRole).toString();
    const QUrl url = storedReportUrl(account->server(), link);
    if (!url.isValid()) {
        qWarning() << "ReportsView: a stored report link outside the server is not opened";
        return;
    }
    QDesktopServices::openUrl(url);
}

void ReportsView::newReportStored()
{
    // Set before the tab changes, because that change already sends the request whose reply shows
    // the notice.
    m_generationNoticePending = true;
    if (m_tabBar->currentIndex() != StoredReportsTab)
        m_tabBar->setCurrentIndex(StoredReportsTab);
}

void ReportsView::showReportSentMessage()
{
    EventBus::showToastMessage(eventBus(), Vrax::Information, tr("Vrax is generating your report"),
        tr("After completion it will show up in the list and a new ToDo ticket with a link to the generated PDF will "
           "be created and sent to %1.")
            .arg(m_runReport->emailAddress()),
        QString(), QString(), -1);
}

void ReportsView::addReport()
{
    if (WebModalDialog *dialog = showAddForm(WebModalDialog::AddReport))
        connect(dialog, &WebModalDialog::addedNewVraxObject, this, &ReportsView::reportAdded);
}

// The new id overrules the row of -1, so the fresh list selects the added report and opens its
// manual sensors tab.
void ReportsView::reportAdded(int newObjId)
{
    m_currentReportId = newObjId;
    m_reportToSelect = newObjId;
    loadReports(-1, false, true);
}

// Offers the actions on a report. They change the server's data, so a read-only account gets no
// menu, nor does a click beside the rows.
void ReportsView::customContextMenuRequested(const QPoint &pos)
{
    Account *account = this->account();
    if (!account || account->readOnly())
        return;
    const QModelIndex index = m_reportList->indexAt(pos);
    if (!index.isValid())
        return;
    // The actions work on m_currentReportId, so the row under the pointer has to become the
    // current report before the menu opens.
    if (!m_reportList->selectionModel()->isSelected(index)) {
        m_reportList->setCurrentIndex(index);
        itemSelected(index);
    }
    auto *menu = new ContextMenu(this);
    // popup() returns at once and the list can be refilled while the menu is open. The persistent
    // index then turns invalid instead of pointing at another report's row.
    const QPersistentModelIndex row(index);
    menu->addAction(tr("Rename..."), this, [this, row] { renameReport(row); });
    menu->addSeparator();
    menu->addAction(tr("Edit"), this, &ReportsView::editReport);
    menu->addAction(tr("Clone"), this, &ReportsView::cloneReport);
    menu->addAction(tr("Delete..."), this, [this, row] { deleteReport(row); });
    menu->popup(m_reportList->viewport()->mapToGlobal(pos));
}

// The index supplies only the name to start from; the report renamed is m_currentReportId. When
// the rename is done the whole account is refreshed, not just this list. The lambda holds the
// account's id rather than its pointer, so it does not depend on the object still existing.
void ReportsView::renameReport(const QModelIndex &index)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *dialog = new ActionRename(account, m_currentReportId, index.data().toString(), QString(), this);
    const int sqlId = accountSqlId();
    connect(dialog, &ActionRename::renameFinished, this, [sqlId] {
        if (VraxDesktopApplication *application = VraxDesktopApplication::instance())
            application->refreshAccount(sqlId);
    });
    contextMenuHelper()->runActionDialog(dialog, false);
}

void ReportsView::editReport()
{
    m_tabBar->setCurrentIndex(SettingsTab);
}

void ReportsView::cloneReport()
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new SetDuplicateRequest(VraxClient::instance(), account, m_currentReportId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        // Read when the reply arrives: the report that is current then stays selected, not the
        // copy. The row of 0 passed below counts only if there is no such id.
        m_reportToSelect = m_currentReportId;
        loadReports(0, false, false);
    });
    dropFailedRequest(request, "cloning the report");
    request->go();
}

void ReportsView::deleteReport(const QModelIndex &index)
{
    const bool confirmed = confirmDestructive(QMessageBox::Warning, tr("Delete Object"),
        tr("Are you sure you want to delete \"%1\"?").arg(index.data().toString()), this);
    // Looked up after the question has been answered, because the account can go away while the
    // dialog is open.
    Account *account = this->account();
    if (!confirmed || !account)
        return;
    auto *request = new SetDeleteRequest(VraxClient::instance(), account, m_currentReportId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        reportDeleted();
    });
    dropFailedRequest(request, "deleting the report");
    request->go();
}

// Clears both ids before the reload: a leftover m_reportToSelect would overrule the row of -1, and
// the new list is meant to come up with nothing selected and the empty page showing.
void ReportsView::reportDeleted()
{
    m_webView->stop();
    m_currentReportId = -1;
    m_reportToSelect = -1;
    loadReports(-1, false, false);
}

#include "moc_ReportsView.cpp"
