/*
 * Shows a server's maps in a list beside the selected map, whose tabs lead to its web pages,
 * comments and history. refresh requests the maps, fillList turns them into rows and selectMap
 * picks the row for m_currentMapId, the id that finds the map again after a refill. Selection
 * changes and tab switches lead to showMap, which loads a web page or puts a comments or history
 * widget in its place. Its reload flag forces a page that is already there to be loaded again.
 * Adding, cloning and deleting end in resetView, which reads the list anew.
 */
#include "MapsView.h"

#include "desktop/api/GetMapsRequest.h"
#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/SetDuplicateRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/web/WebPage.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/MapOrReportItemDelegate.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/WebFocusWrapper.h"
#include "shared/AppSettings.h"
#include "shared/SpinnerWidget.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

const QString mapsSettingsGroup = QStringLiteral("mapsview");
const QString splitterKey = QStringLiteral("splitter");
const QString lastMapKey = QStringLiteral("lastviewMapId");

// The rows carry the map's page URL as their record and its object id.
constexpr int mapUrlRole = ObjectRoles::ObjectRole;
constexpr int mapIdRole = ObjectRoles::ObjIdRole;
constexpr int mapCommentsRole = ObjectRoles::AccountSqlIdRole; // 261: the maps list keeps no accounts

// A slide show changes maps after at least five seconds and at most a week; the proposal is always the same.
constexpr int minimumRotationSeconds = 5;
// Seven days of 86400 seconds each.
constexpr int maximumRotationSeconds = 604800;
constexpr int proposedRotationSeconds = 30;

// Settings group of one account's window: the account id 7 gives "single-server-window-7". The id
// of the last map is kept here because it means something only on its own server.
QString serverWindowGroup(int accountSqlId)
{
    return QStringLiteral("single-server-window-%1").arg(accountSqlId);
}

} // namespace

// The account must not be null here, as it is read at once. Later methods fetch it again through
// account() and give up when there is none.
MapsView::MapsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    m_destination = Navigator::Maps;
    // Has to come before the connections: it creates the widgets, and the list gets the selection
    // model connected below only when setModel is called on it.
    setupForm(account->readOnly());
    connect(this, &MapsView::changedItemSelection, this, &MapsView::changeItemSelection);
    // A tab switch always passes reload as true, so showMap also removes the comments or history
    // widget of the tab just left.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this] { showMap(m_currentIndex, true); });
    connect(
        m_mapsList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MapsView::changeMultiSelection);
    connect(m_mapsList, &QWidget::customContextMenuRequested, this, &MapsView::customContextMenuRequested);
    connect(m_addMapButton, &QToolButton::clicked, this, &MapsView::addMap);
    connectWebView();

    // Sets m_currentMapId to the map shown last, or to -1 if none is stored. With -1 the view
    // starts on the empty page and the list is filled without a selection.
    loadSettings();
    // A map asked for explicitly wins over the one shown last.
    if (const auto *maps = dynamic_cast<const MapsNavigationParameters *>(parameters); maps && maps->mapId() >= 0)
        m_currentMapId = maps->mapId();
    if (m_currentMapId < 0)
        resetView(true);
    else
        refresh(false);
}

MapsView::~MapsView() = default;

// Builds the widgets without connecting them. A read-only account keeps the tabs View Map,
// Settings and Comments; showMap then leaves out the Save button on the Settings tab.
void MapsView::setupForm(bool readOnly)
{
    setObjectName(QStringLiteral("MapsView"));
    auto *topLayout = new QHBoxLayout(this);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    topLayout->addWidget(m_splitter);

    m_model = new QStandardItemModel(this);
    QVBoxLayout *listLayout
        = MainViewParts::addListPane(m_splitter, QStringLiteral("verticalWidget"), QStringLiteral("verticalLayout_5"));
    m_addMapButton
        = MainViewParts::addListHeader(listLayout, QStringLiteral("horizontalLayout_2"), QStringLiteral("addMapButton"),
            QStringLiteral(":/actionicons/resources/graphics/action_new_map.svg"), tr("Add a map"));
    m_mapsList = new VraxListView(listLayout->parentWidget());
    m_mapsList->setObjectName(QStringLiteral("mapsList"));
    m_mapsList->setAccessibleName(title(true));
    m_mapsList->setFrameShape(QFrame::NoFrame);
    m_mapsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mapsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_mapsList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_mapsList->setProperty("type", QStringLiteral("mapslist"));
    m_mapsList->setModel(m_model);
    m_mapsList->setItemDelegate(new MapOrReportItemDelegate(false, m_mapsList));
    m_mapsList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mapsList->setAttribute(Qt::WA_MacShowFocusRect, false);
    listLayout->addWidget(m_mapsList);

    m_mainContainer = new QStackedWidget(m_splitter);
    m_mainContainer->setObjectName(QStringLiteral("mainContainer"));
    m_mapPage = createMapPage(m_mainContainer);
    m_mainContainer->addWidget(m_mapPage);
    m_emptyPage = new QWidget(m_mainContainer);
    m_emptyPage->setObjectName(QStringLiteral("emptyPage"));
    m_mainContainer->addWidget(m_emptyPage);
    m_splitter->addWidget(m_mainContainer);

    if (readOnly) {
        m_tabBar->setTabEnabled(MapDesignerTab, false);
        m_tabBar->setTabEnabled(GetHtmlTab, false);
        m_tabBar->setTabEnabled(HistoryTab, false);
        m_addMapButton->hide();
    }
}

// Builds the page for one selected map: the header box with title and tabs, and below it a stack
// that shows either the web view or the spinner. Besides returning the page it sets the members
// the other methods work with, such as m_tabBar, m_webView and m_buttonBox.
QWidget *MapsView::createMapPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("mainContainerPage1"));
    auto *pageLayout = new QVBoxLayout(page);
    // Kept because showHistory and showComments add their widget to this layout, where it takes
    // the place of the hidden web stack.
    m_mapPageLayout = pageLayout;
    pageLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    pageLayout->setSpacing(8);
    pageLayout->setContentsMargins(8, 16, 8, 8);

    QVBoxLayout *borderedLayout = nullptr;
    m_mapTitle = MainViewParts::addHeaderBox(page, QStringLiteral("mapTitle"), &borderedLayout);
    QWidget *bordered = borderedLayout->parentWidget();
    auto *tabLayout = new QHBoxLayout;
    m_tabBar = new QTabBar(bordered);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    // The order must match the tab constants such as ViewMapTab and HistoryTab, which are used as
    // tab indexes in showMap and setupForm.
    for (const QString &text :
        { tr("View Map"), tr("Map Designer"), tr("Settings"), tr("Get HTML"), tr("Comments"), tr("History") })
        m_tabBar->addTab(text);
    tabLayout->addWidget(m_tabBar);
    tabLayout->addStretch();
    borderedLayout->addLayout(tabLayout);
    pageLayout->addWidget(bordered);

    m_webStack = new QStackedWidget(page);
    m_webStack->setObjectName(QStringLiteral("stackedWidget"));
    m_webPage = new QWidget(m_webStack);
    m_webPage->setObjectName(QStringLiteral("MapView"));
    auto *webLayout = new QVBoxLayout(m_webPage);
    webLayout->setSpacing(0);
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_mapWrapper = new WebFocusWrapper(m_webPage);
    m_mapWrapper->setObjectName(QStringLiteral("mapWrapper"));
    m_mapWrapper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QuickSurface::prepare();
    m_webView = new QWebEngineView(m_mapWrapper);
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    // As a child of the web view the page is deleted together with it.
    m_page = new WebPage(WebPage::defaultProfile(), m_webView);
    m_webView->setPage(m_page);
    m_mapWrapper->setWidget(m_webView);
    webLayout->addWidget(m_mapWrapper);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, m_webPage);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    // showMap makes the box visible on the Settings tab only, and the page's checkedValidation
    // signal decides whether it can be used.
    m_buttonBox->hide();
    m_buttonBox->setEnabled(false);
    webLayout->addWidget(m_buttonBox);
    m_webStack->addWidget(m_webPage);

    m_spinnerPage = new QWidget(m_webStack);
    m_spinnerPage->setObjectName(QStringLiteral("SpinnerPage"));
    auto *spinnerLayout = new QVBoxLayout(m_spinnerPage);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new SpinnerWidget(m_spinnerPage, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_webStack->addWidget(m_spinnerPage);
    pageLayout->addWidget(m_webStack, 1);
    return page;
}

// Ties the web page's signals to the view. A submitted form leads back to the first tab and a new
// list, while other submit reasons are ignored here.
void MapsView::connectWebView()
{
    connect(m_webView, &QWebEngineView::loadStarted, this, &MapsView::pageLoadStarted);
    connect(m_page, &WebPage::pageLoaded, this, &MapsView::pageLoadFinished);
    connect(m_page, &WebPage::checkedValidation, m_buttonBox, &QWidget::setEnabled);
    connect(m_page, &WebPage::changedObject, this, [this](WebPage::SubmitReason reason) {
        if (reason == WebPage::SubmittedObject)
            resetView(false);
    });
    connect(m_page, &WebPage::redirectToOtherObj, this, [this](int mapId) { selectMap(mapId, false); });
    connect(m_page, &WebPage::clickedBreadcrumb, this, &MapsView::followLink);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MapsView::saveSettingsPage);
}

// Describes the map shown now in the form navigate accepts. Without a current map the id is -1,
// which navigate treats as no map asked for.
BaseNavigationParameters *MapsView::activeParameters()
{
    return MapsNavigationParameters::create()->setMapId(m_currentMapId);
}

// Goes to the requested map, or clears the selection and blanks the web view when the parameters
// name none.
void MapsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *maps = dynamic_cast<const MapsNavigationParameters *>(parameters);
    if (maps && maps->mapId() >= 0) {
        // Kept, so that a list still on its way selects the requested map when it arrives.
        m_currentMapId = maps->mapId();
        selectMap(maps->mapId(), false);
        return;
    }
    m_mapsList->clearSelection();
    // Forgotten together with the page, so that loadPage does not take the blanked view for the
    // map loaded before.
    m_loadedUrl = QUrl();
    m_webView->setContent(QByteArray(), QString(), QUrl());
}

// The last map is stored per account, the splitter position once for all accounts.
void MapsView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(serverWindowGroup(accountSqlId()));
    settings.setValue(lastMapKey, m_currentMapId);
    settings.endGroup();
    settings.beginGroup(mapsSettingsGroup);
    settings.setValue(splitterKey, m_splitter->saveState());
    settings.endGroup();
    settings.sync();
}

void MapsView::loadSettings()
{
    AppSettings settings;
    settings.beginGroup(serverWindowGroup(accountSqlId()));
    m_currentMapId = settings.value(lastMapKey, -1).toInt();
    settings.endGroup();
    settings.beginGroup(mapsSettingsGroup);
    m_splitter->restoreOrReset(settings.value(splitterKey).toByteArray());
    settings.endGroup();
}

QString MapsView::title(bool translated) const
{
    return translated ? tr("Maps") : QStringLiteral("Maps");
}

// Asks the server for the maps; the rows change only when the answer arrives. With automatic set,
// as for a periodic refresh, a page that is already loaded stays as it is; otherwise it is loaded
// again.
void MapsView::refresh(bool automatic)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetMapsRequest(VraxClient::instance(), account, this);
    connect(request, &GetMapsRequest::mapsReceived, this, [this, request, automatic](const QList<Map *> &maps) {
        // The request is the sender of the signal being handled, so it may only be deleted later,
        // not at once.
        request->deleteLater();
        fillList(maps, automatic);
    });
    // A failed read keeps the rows; the next refresh tries again. The request must not stay behind.
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

// Replaces all rows and takes over the map records, which it deletes after copying what the rows
// need. The selection does not survive this, so the current map is looked up again by its id.
void MapsView::fillList(const QList<Map *> &maps, bool automatic)
{
    removeAllRows(m_model);
    for (Map *map : maps) {
        auto *item = new QStandardItem(map->name());
        item->setData(map->url(), mapUrlRole);
        item->setData(map->objectId(), mapIdRole);
        item->setData(map->comments(), mapCommentsRole);
        m_model->appendRow(item);
    }
    // The rows hold all the view needs; the records would otherwise pile up with every periodic refresh.
    qDeleteAll(maps);
    // qDeleteAll deletes the records but leaves the list's length alone, so isEmpty still tells
    // whether any maps came. With m_currentMapId at -1 nothing is selected.
    if (!maps.isEmpty() && m_currentMapId >= 0)
        selectMap(m_currentMapId, automatic);
}

int MapsView::selectedRowCount() const
{
    return m_mapsList->selectionModel()->selectedRows().size();
}

// Selects the row with this id, scrolls to it and shows it. If several rows are selected it does
// nothing, so a refresh or redirect does not break up a selection the user is about to act on. In
// an empty list there is no row to fall back on and nothing happens.
void MapsView::selectMap(int mapId, bool automatic)
{
    if (selectedRowCount() > 1)
        return;
    // The search starts at the first row and does not wrap, so it covers the whole list; it stops
    // at the first hit.
    const QModelIndexList hits
        = m_model->match(m_model->index(0, 0), mapIdRole, mapId, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // A map that is gone gives way to the first one of the list.
    const QModelIndex row = hits.isEmpty() ? m_model->index(0, 0) : hits.first();
    if (!row.isValid())
        return;
    m_mapsList->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    m_mapsList->scrollTo(row);
    // A changed selection has already shown the row through changeMultiSelection. This call is
    // needed for a row that was selected before, because then no selectionChanged is emitted.
    showMap(row, !automatic);
}

// Brings title, tabs and content in line with the row, which must be the selected one; an invalid
// or unselected row leads to the empty page. On the web tabs reload forces a load. On the Comments
// tab it replaces the widget, and without it an existing one stays.
void MapsView::showMap(const QModelIndex &index, bool reload)
{
    Account *account = this->account();
    if (!account || selectedRowCount() > 1)
        return;
    if (!index.isValid() || !m_mapsList->selectionModel()->isSelected(index)) {
        emit changedItemSelection(false);
        return;
    }
    // Runs changeItemSelection before going on, which stops a running load and brings the map page
    // to the front. It has to come before loadPage, or the stop would hit the new load.
    emit changedItemSelection(true);
    const int tab = m_tabBar->currentIndex();
    m_mapTitle->setText(index.data().toString());
    m_currentMapId = index.data(mapIdRole).toInt();
    m_currentIndex = index;
    m_buttonBox->setVisible(tab == SettingsTab && !account->readOnly());
    // History and comments are widgets of their own in the page layout, so the web stack makes
    // room for them.
    m_webStack->setVisible(tab != HistoryTab && tab != CommentsTab);
    m_page->setReapplyAfterAjax(tab != HistoryTab && tab != CommentsTab);
    updateCommentIcon(index.data(mapCommentsRole).toString());
    // The history is read again whenever it is shown, so a refresh brings its new entries.
    if (m_tabWidget && (reload || tab == HistoryTab)) {
        m_mapPageLayout->removeWidget(m_tabWidget);
        // Not deleted at once, because the widget can be the caller: a saved comment emits
        // commentUpdated, which switches the tab and so ends up here.
        m_tabWidget->deleteLater();
        m_tabWidget = nullptr;
    }
    switch (tab) {
    case ViewMapTab:
        loadPage(index.data(mapUrlRole).toUrl(), reload);
        break;
    case MapDesignerTab:
        loadPage(UrlFactory::mapDesignerPageUrl(account, m_currentMapId), reload);
        break;
    case SettingsTab:
        loadPage(UrlFactory::objectDataPageUrl(account, m_currentMapId, QStringLiteral("map")), reload);
        break;
    case GetHtmlTab:
        loadPage(UrlFactory::mapHtmlPageUrl(account, m_currentMapId), reload);
        break;
    case CommentsTab:
        // Kept over a periodic refresh: the user may be typing.
        if (reload || !m_tabWidget)
            showComments(account, index);
        break;
    case HistoryTab:
        showHistory(account);
        break;
    default:
        break;
    }
}

// Puts a new log list for the current map below the header; showMap has removed the previous one.
void MapsView::showHistory(Account *account)
{
    // Hiding the view itself, and not just the stack around it, makes loadPage load again even if
    // the URL is the same.
    m_webView->hide();
    auto *history = new LogsListWidget(this);
    m_tabWidget = history;
    m_mapPageLayout->addWidget(history);
    history->setObjectId(m_currentMapId);
    history->load(account, true);
    history->setDateRangeVisible(false);
    history->loadInitialPage();
}

// Puts the comment editor below the header, filled from the row's stored text rather than from a
// new request for the list.
void MapsView::showComments(Account *account, const QModelIndex &index)
{
    m_webView->hide();
    auto *comments = new CommentsWidget;
    m_tabWidget = comments;
    m_mapPageLayout->addWidget(comments);
    comments->load(account, VraxClient::instance(), m_currentMapId, index.data(mapCommentsRole).toString());
    // The list can be refilled while the user is typing. A persistent index becomes invalid when
    // its row is removed, so a late answer is not written into another map's row.
    const QPersistentModelIndex row(index);
    connect(comments, &CommentsWidget::commentUpdated, this, [this, row](const QString &comment) {
        if (row.isValid())
            m_model->setData(row, comment, mapCommentsRole);
        // Comes after the row has its new text: the switch calls showMap, which reads the comment
        // from the row and sets or removes the tab's icon.
        m_tabBar->setCurrentIndex(ViewMapTab);
    });
}

void MapsView::updateCommentIcon(const QString &comments)
{
    m_tabBar->setTabIcon(CommentsTab, comments.isEmpty() ? QIcon() : IconCache::icon(IconCache::CommentAvailable));
}

// Without reload, a visible view whose URL is the one asked for is left alone. That is the usual
// case for a periodic refresh, and it keeps the user's place on the page.
void MapsView::loadPage(const QUrl &url, bool reload)
{
    // A page that failed to load leaves the web view hidden, so the next visit tries again. A web view that holds
    // another page, or none yet (the first map picked in a fresh profile), loads the one asked for in any case.
    if (reload || m_webView->isHidden() || url != m_loadedUrl)
        showPage(url);
}

void MapsView::showPage(const QUrl &url)
{
    // This is the URL asked for, noted before the outcome is known. A failure shows in the web
    // view staying hidden, not in this value.
    m_loadedUrl = url;
    m_webView->load(url);
}

// Shows the map when exactly one row is selected; with none or several it stops loading and turns
// to the empty page.
void MapsView::changeMultiSelection(const QItemSelection &, const QItemSelection &deselected)
{
    const QModelIndexList rows = m_mapsList->selectionModel()->selectedRows();
    if (rows.size() == 1) {
        m_mainContainer->setCurrentWidget(m_mapPage);
        // Going from one map to another deselects a row, so the page is loaded in any case.
        // Selecting a row when none was selected deselects nothing, and loadPage decides whether a
        // load is needed.
        showMap(rows.first(), !deselected.isEmpty());
        return;
    }
    m_webView->stop();
    m_mainContainer->setCurrentWidget(m_emptyPage);
}

// Answers the changedItemSelection signal that showMap emits. When nothing is selected the row is
// forgotten too, so a later tab switch finds no map to load.
void MapsView::changeItemSelection(bool isSelected)
{
    m_webView->stop();
    m_mainContainer->setCurrentWidget(isSelected ? m_mapPage : m_emptyPage);
    if (!isSelected)
        m_currentIndex = QPersistentModelIndex();
}

// Returns to the first tab and reads the list again. With clear set the current map is forgotten
// and none is selected afterwards; without it the same map is looked up in the new list.
void MapsView::resetView(bool clear)
{
    if (clear) {
        m_currentMapId = -1;
        // Cleared before the tab switch below, which calls showMap with this index and would
        // otherwise start loading the map that is to be forgotten.
        m_currentIndex = QPersistentModelIndex();
        m_mainContainer->setCurrentWidget(m_emptyPage);
    }
    m_tabBar->setCurrentIndex(ViewMapTab);
    refresh(false);
}

void MapsView::pageLoadStarted()
{
    m_webView->hide();
    m_webStack->setCurrentWidget(m_spinnerPage);
    m_spinner->start();
}

// Ends the spinner and shows the page. After a failure the web view stays hidden, which loadPage
// takes as a sign to try again.
void MapsView::pageLoadFinished(bool ok)
{
    // While a linked object is being looked up, reports of finished loads are ignored and the
    // stack stays as it is.
    if (m_followingObjectLink)
        return;
    m_webStack->setCurrentWidget(m_webPage);
    m_spinner->stop();
    if (!ok)
        return;
    m_webView->show();
    m_mapWrapper->setFocus();
}

// Decides where a link clicked in the page leads: on the Get HTML tab to a window of its own, for
// addresses off the server to the desktop's browser, and otherwise to the linked sensors or the
// linked object.
void MapsView::followLink(const QUrl &url)
{
    if (m_tabBar->currentIndex() == GetHtmlTab) {
        if (isWebAddress(url))
            openWebWindow(url.toString(), QString());
        m_webView->reload();
        return;
    }
    Account *account = this->account();
    if (!account)
        return;
    if (!WebWindow::isOnServer(url, account->server())) {
        if (isWebAddress(url))
            QDesktopServices::openUrl(url);
        showPage(m_currentIndex.data(mapUrlRole).toUrl());
        return;
    }
    const QString query = url.query();
    // Tested before the id, so a query such as "id=12&filter_status=5" opens the list of linked
    // sensors and not object 12.
    if (query.contains(QLatin1String("filter_status"))) {
        WebWindow::openLinkedSensors(account->serverGuid(), query);
        return;
    }
    if (!QUrlQuery(url).hasQueryItem(QStringLiteral("id")))
        return;
    // Set before the call, so that the callback clears it even if it should run at once.
    m_followingObjectLink = true;
    WebWindow::openLinkedObject(account, url, this, [this](DevicesNavigationParameters *parameters) {
        // The marker ends with the lookup: left set, every later load of the page would be ignored.
        m_followingObjectLink = false;
        if (parameters)
            emit navigateTo(Navigator::Devices, parameters);
    });
}

// Submits the form inside the page by script. The box stays hidden until showMap next runs on the
// Settings tab; a successful submit comes back through changedObject and resetView.
void MapsView::saveSettingsPage()
{
    m_buttonBox->hide();
    m_webView->page()->runJavaScript(QStringLiteral("$('form').submit();"));
}

void MapsView::customContextMenuRequested(const QPoint &pos)
{
    // Persistent, because popup returns at once and the list may be refilled while the menu is
    // open; renameMap checks the index again.
    const QPersistentModelIndex clicked = m_mapsList->indexAt(pos);
    Account *account = this->account();
    if (!account || !clicked.isValid())
        return;
    auto *menu = new ContextMenu(this);
    const bool readOnly = account->readOnly();
    const QPoint globalPos = m_mapsList->viewport()->mapToGlobal(pos);
    // Several selected rows get the menu for all of them. A read-only account gets the single menu
    // for the clicked row even then, reduced to opening the map in a window.
    if (!readOnly && selectedRowCount() > 1) {
        menu->addAction(tr("Map Rotation"), this, &MapsView::slideShow);
        menu->addSeparator();
        menu->addAction(tr("Delete %n Object(s)...", "", selectedRowCount()), this, &MapsView::deleteMultipleMaps);
        menu->popup(globalPos);
        return;
    }
    // The actions work on the row that was clicked and that their texts name, whatever map is shown.
    const int mapId = clicked.data(mapIdRole).toInt();
    const QString name = clicked.data().toString();
    const QString url = clicked.data(mapUrlRole).toUrl().toString();
    menu->addAction(tr("Open in new window..."), this,
        [this, url] { (new WebWindow({ url }, QString(), this->account(), nullptr))->show(); });
    if (!readOnly)
        menu->addAction(tr("Rename..."), this, [this, clicked] { renameMap(clicked); });
    if (!readOnly && m_tabBar->currentIndex() != SettingsTab)
        menu->addAction(tr("Edit"), this, [this] { m_tabBar->setCurrentIndex(SettingsTab); });
    menu->addSeparator();
    if (!readOnly) {
        menu->addAction(tr("Clone"), this, [this, mapId] { cloneMap(mapId); });
        menu->addAction(tr("Delete..."), this, [this, mapId, name] { deleteMap(mapId, name); });
    }
    menu->popup(globalPos);
}

void MapsView::addMap()
{
    WebModalDialog *dialog = showAddForm(WebModalDialog::AddMap);
    if (!dialog)
        return;
    // The list is read again, and the new map is the one it selects. The new map is made current once the view is
    // back on its first tab: that switch shows the map still selected and makes it current again.
    connect(dialog, &WebModalDialog::addedNewVraxObject, this, [this](int newObjId) {
        resetView(false);
        if (newObjId >= 0)
            m_currentMapId = newObjId;
    });
}

// Has the server duplicate the map. The current map stays selected after the reload, and the copy
// simply appears in the list.
void MapsView::cloneMap(int mapId)
{
    Account *account = this->account();
    if (!account)
        return;
    m_webView->stop();
    auto *request = new SetDuplicateRequest(VraxClient::instance(), account, mapId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        resetView(false);
    });
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

void MapsView::deleteMap(int mapId, const QString &name)
{
    const bool confirmed = confirmDestructive(
        QMessageBox::Warning, tr("Delete Object"), tr("Are you sure you want to delete \"%1\"?").arg(name), this);
    // Fetched only after the question is answered, since the account may be gone by then.
    Account *account = this->account();
    if (!confirmed || !account)
        return;
    m_webView->stop();
    auto *request = new SetDeleteRequest(VraxClient::instance(), account, mapId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        // Clearing matters here: if the deleted map's id stayed current, selectMap would not find
        // it and would open the first map of the list instead.
        resetView(true);
    });
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

// Renames through a dialog and writes the new name straight into the row, without reading the list
// again.
void MapsView::renameMap(const QPersistentModelIndex &row)
{
    Account *account = this->account();
    if (!account || !row.isValid())
        return;
    auto *dialog = new ActionRename(account, row.data(mapIdRole).toInt(), row.data().toString(), QString(), this);
    connect(dialog, &ActionRename::renameFinished, this, [this, row](const QString &value) {
        if (!row.isValid())
            return;
        m_model->setData(row, value);
        // Updates the title above the tabs and loads the page again, as it may show the name as
        // well.
        showMap(row, true);
    });
    contextMenuHelper()->runActionDialog(dialog, false);
}

// Deletes the selected maps after a question. Names and ids are copied out of the rows first, so
// the dialog and its callback do not depend on the rows still being there.
void MapsView::deleteMultipleMaps()
{
    const QModelIndexList rows = m_mapsList->selectionModel()->selectedRows();
    if (!confirmDestructive(QMessageBox::Warning, tr("Delete Objects"),
            tr("Are you sure you want to delete %n map(s)?", "", int(rows.size())), this))
        return;
    VraxObjectList maps;
    for (const QModelIndex &row : rows) {
        VraxObject map;
        map.setName(row.data().toString());
        map.setObjId(row.data(mapIdRole).toInt());
        maps.append(map);
    }
    Account *account = this->account();
    if (!account)
        return;
    auto *dialog = new ActionDelete(account, maps, this);
    connect(dialog, &BaseActionDialog::actionFinished, this,
        [this, dialog, maps] { removeMaps(dialog->confirmedOnly(maps)); });
    contextMenuHelper()->runActionDialog(dialog, false);
}

// Only the maps the server deleted leave the list; the reload then brings it in line with the server.
void MapsView::removeMaps(const VraxObjectList &maps)
{
    QSet<int> gone;
    for (const VraxObject &map : maps)
        gone.insert(map.objId());
    // Runs from the end, so that removing a row does not shift those still to be checked. With
    // rows 1 and 3 to go, row 3 is removed first and row 1 keeps its number.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (gone.contains(m_model->index(row, 0).data(mapIdRole).toInt()))
            m_model->removeRow(row);
    }
    // Maps the server did not delete may still be selected. With more than one of them selectMap
    // would return at once, and no map would be shown after the reload.
    m_mapsList->selectionModel()->clear();
    resetView(false);
}

// Opens the selected maps in one window that changes between them at the chosen interval.
// Cancelling the question leaves ok false, and no window is opened.
void MapsView::slideShow()
{
    bool ok = false;
    const int seconds = QInputDialog::getInt(this, tr("Change Speed"), tr("Change the map after how many seconds?"),
        proposedRotationSeconds, minimumRotationSeconds, maximumRotationSeconds, 1, &ok);
    if (!ok || seconds < minimumRotationSeconds)
        return;
    QStringList urls;
    for (const QModelIndex &row : m_mapsList->selectionModel()->selectedRows())
        urls.append(row.data(mapUrlRole).toUrl().toString());
    auto *window = new WebWindow(urls, QString(), nullptr, nullptr);
    window->show();
    window->startRotation(seconds);
}

#include "moc_MapsView.cpp"
