/*
 * Shows an account's libraries as a tree and, beside it, a stack with an empty, a library, a
 * sensor and a device page. A row reached by click, navigation or first load ends in showNode,
 * which stores its ids and picks the page; for library content, updateTabs and currentTabChanged
 * then fill the tab. The four ids and m_currentIndex are the shared state: web pages, tab widgets
 * and the back stack read them, so they must be set before a tab is loaded. The tree's data comes
 * from a sync and a hierarchy storage living in a worker thread, which starts last in the
 * constructor and is stopped in the destructor. Changes go out as signals to the syncs, as
 * requests or as a submitted web form.
 */
#include "LibrariesView.h"

#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dialogs/GenericRenameDialog.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/LibrarySync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/views/LibrariesOverviewWidget.h"
#include "desktop/views/LibraryModel.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/web/WebPage.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/WebFocusWrapper.h"
#include "shared/AppSettings.h"
#include "shared/SpinnerWidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

const QString librariesSettingsGroup = QStringLiteral("librariesview");
const QString librariesSplitterKey = QStringLiteral("splitter");
const QString libraryStorageScope = QStringLiteral("libraryStorage");

// Row types as the tree gives them under ObjectTypeRole. A row of type 7 is read as a Sensor
// record, 9 is a library's own row and 10 a node inside a library; showNode, updateTabs and the
// context menu branch on these numbers.
constexpr int librarySensorType = 7;
constexpr int libraryRowType = 9;
constexpr int libraryNodeRowType = 10;
// A library node of this linked type stands for a device of the server's tree.
constexpr int libraryDeviceLinkedType = 0;

} // namespace

// The order matters: setupForm creates the widgets used by the lines after it, setModel gives the
// tree the selection model that the connection below needs, and startSync comes last, so that the
// first load meets a view that is fully connected.
LibrariesView::LibrariesView(
    Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    m_destination = Navigator::Libraries;
    setupForm(account->readOnly());
    m_overview->setAccountId(account->sqlId());
    // Only the library is restored: the nodes below it load when the user opens them.
    if (const auto *libraries = dynamic_cast<const LibrariesNavigationParameters *>(parameters)) {
        // Both ids name the library, as if its own row had been shown. selectFirstRow looks for
        // m_libraryId once the first load is in; a negative id makes it take the top row instead.
        m_itemId = libraries->libraryId();
        m_libraryId = libraries->libraryId();
    }
    m_model = new LibraryModel(RAMObjectDataStorage::instance(), this);
    m_treeView->setModel(m_model);
    m_treeView->setDragAndDropEnabled(false);
    m_treeView->setZoomMenuEnabled(false);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeView->setItemDelegate(new StatusTreeViewDelegate(false, m_treeView));

    connect(
        m_treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibrariesView::selectionChanged);
    // Keeps title and overview in step with the tree when a reload changes the record of the row
    // on display; the selection does not change then, so showNode would not run.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            // Row numbers count per parent, so the parent is compared as well: a change of rows 2
            // to 5 concerns a shown row 3 under the same parent, but not row 3 of another library.
            const bool shown = m_currentIndex.isValid() && m_currentIndex.parent() == topLeft.parent()
                && m_currentIndex.row() >= topLeft.row() && m_currentIndex.row() <= bottomRight.row();
            if (!shown || m_mainStackedWidget->currentWidget() != m_libraryPage)
                return;
            m_libTitle->setText(m_currentIndex.data().toString());
            if (m_stackedWidget->currentWidget() == m_overview)
                m_overview->setLibraryNode(m_currentIndex.data(ObjectRoles::ObjectRole).value<LibraryNode>());
        });
    connectWebView();
    connect(m_tabBar, &QTabBar::currentChanged, this, &LibrariesView::currentTabChanged);
    connectSensorPage(m_sensorPage);
    m_treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeView, &QWidget::customContextMenuRequested, this, &LibrariesView::customContextMenuRequested);
    connect(m_addLibraryButton, &QToolButton::clicked, this, &LibrariesView::addLibrary);
    readSettings();
    startSync();
}

// The model is a child of this view and outlives this body, while the storage and the sync go with
// the thread. It is therefore detached from both before the thread is told to quit.
LibrariesView::~LibrariesView()
{
    m_model->setSync(nullptr);
    m_model->setHierarchyStorage(nullptr);
    m_thread->quit();
    // The storage, the sync and the thread delete themselves once the thread has finished, also after this wait
    // gave up on a request that still blocks it.
    if (!m_thread->wait(threadStopTimeoutMs))
        qWarning() << "The libraries' worker thread did not stop in time; it ends on its own";
}

// Builds the tree pane and the page stack. For a read-only account the Management and History tabs
// are switched off here once; updateTabs keeps to this by enabling Management just for accounts
// that may write, and leaves History alone.
void LibrariesView::setupForm(bool readOnly)
{
    setObjectName(QStringLiteral("LibrariesView"));
    auto *topLayout = new QHBoxLayout(this);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new SinglePixelSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    topLayout->addWidget(m_splitter);

    QVBoxLayout *treeLayout
        = MainViewParts::addListPane(m_splitter, QStringLiteral("treeWidget"), QStringLiteral("verticalLayout"));
    m_addLibraryButton
        = MainViewParts::addListHeader(treeLayout, QStringLiteral("horizontalLayout"), QStringLiteral("btnAddLibrary"),
            QStringLiteral(":/actionicons/resources/graphics/action_add_report.svg"), tr("Add a library"));
    m_treeView = new VraxTreeView(treeLayout->parentWidget());
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAccessibleName(title(true));
    m_treeView->setFrameShape(QFrame::NoFrame);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeLayout->addWidget(m_treeView);

    m_mainStackedWidget = new QStackedWidget(m_splitter);
    m_mainStackedWidget->setObjectName(QStringLiteral("mainStackedWidget"));
    m_emptyPage = new QWidget(m_mainStackedWidget);
    m_emptyPage->setObjectName(QStringLiteral("page"));
    m_mainStackedWidget->addWidget(m_emptyPage);
    m_libraryPage = createLibraryPage(m_mainStackedWidget);
    m_mainStackedWidget->addWidget(m_libraryPage);
    m_sensorPage = new SensorWidget(m_mainStackedWidget);
    m_sensorPage->setObjectName(QStringLiteral("sensorPage"));
    m_mainStackedWidget->addWidget(m_sensorPage);
    m_devicePage = new DeviceWidget(m_mainStackedWidget);
    m_devicePage->setObjectName(QStringLiteral("devicePage"));
    m_mainStackedWidget->addWidget(m_devicePage);
    m_splitter->addWidget(m_mainStackedWidget);
    m_mainStackedWidget->setCurrentWidget(m_emptyPage);

    if (readOnly) {
        m_tabBar->setTabEnabled(tabIndex(ManagementTab), false);
        m_tabBar->setTabEnabled(tabIndex(HistoryTab), false);
        m_addLibraryButton->hide();
    }
}

// The tab bar and the inner stack are not coupled by index. The Overview tab has a page of its
// own, while the other five tabs share m_blankPage, which holds the web view, the spinner, the
// Save box and whatever widget the current tab adds.
QWidget *LibrariesView::createLibraryPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("page_2"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(8);
    pageLayout->setContentsMargins(8, 16, 8, 8);

    auto *titleWidget = new QWidget(page);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setProperty("type", QStringLiteral("borderedContainer"));
    auto *titleLayout = new QVBoxLayout(titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(8, 8, 8, 8);
    m_libTitle = new QLabel(titleWidget);
    m_libTitle->setTextFormat(Qt::PlainText); // the library's name, as the server gives it
    m_libTitle->setObjectName(QStringLiteral("libTitle"));
    m_libTitle->setProperty("texttype", QStringLiteral("text-header"));
    m_libTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    titleLayout->addWidget(m_libTitle);
    auto *overflowWidget = new QWidget(titleWidget);
    overflowWidget->setObjectName(QStringLiteral("overflowWidget"));
    auto *tabLayout = new QHBoxLayout(overflowWidget);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabBar = new QTabBar(overflowWidget);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    const QList<QPair<Tab, QString>> tabs = { { OverviewTab, tr("Overview") }, { ManagementTab, tr("Management") },
        { SettingsTab, tr("Settings") }, { TriggersTab, tr("Notification Triggers") }, { CommentsTab, tr("Comments") },
        { HistoryTab, tr("History") } };
    // The Tab value is stored as the tab's data, so that tabAt and tabIndex can translate between
    // it and the position. The order in the list above can change without touching the callers.
    for (const auto &tab : tabs)
        m_tabBar->setTabData(m_tabBar->addTab(tab.second), int(tab.first));
    // currentChanged is not connected until the constructor has the whole form, so this switch
    // does not run currentTabChanged against a stack and a web view that do not exist yet.
    m_tabBar->setCurrentIndex(tabIndex(OverviewTab));
    tabLayout->addWidget(m_tabBar);
    tabLayout->addStretch();
    titleLayout->addWidget(overflowWidget);
    pageLayout->addWidget(titleWidget);

    m_stackedWidget = new QStackedWidget(page);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_overview = new LibrariesOverviewWidget(m_stackedWidget);
    m_overview->setObjectName(QStringLiteral("librariesOverViewPage"));
    m_stackedWidget->addWidget(m_overview);
    m_blankPage = new QWidget(m_stackedWidget);
    m_blankPage->setObjectName(QStringLiteral("blankPage"));
    m_blankLayout = new QVBoxLayout(m_blankPage);
    m_blankLayout->setSpacing(0);
    m_blankLayout->setContentsMargins(0, 0, 0, 0);
    m_webFocusWrapper = new WebFocusWrapper(m_blankPage);
    m_webFocusWrapper->setObjectName(QStringLiteral("webFocusWrapper"));
    m_webFocusWrapper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QuickSurface::prepare();
    m_webView = new QWebEngineView(m_webFocusWrapper);
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new WebPage(m_webView);
    m_webView->setPage(m_page);
    m_webFocusWrapper->setWidget(m_webView);
    m_webFocusWrapper->hide();
    m_blankLayout->addWidget(m_webFocusWrapper);
    m_loadingSpinner = new SpinnerWidget(m_blankPage, true);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_loadingSpinner->hide();
    m_blankLayout->addWidget(m_loadingSpinner, 0, Qt::AlignCenter);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, m_blankPage);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    // The box and its Save button are enabled separately, and a click needs both: pageLoadFinished
    // enables the box, the page's validation enables the button. In Qt a button stays unusable
    // while its parent is disabled, whatever its own state.
    m_buttonBox->setEnabled(false);
    m_buttonBox->hide();
    m_blankLayout->addWidget(m_buttonBox);
    m_stackedWidget->addWidget(m_blankPage);
    pageLayout->addWidget(m_stackedWidget, 1);
    return page;
}

// Sets up the worker side. Storage and sync are created without a parent because Qt refuses to
// move an object with a parent to another thread. Signals between the view and the sync then cross
// threads as queued calls, so the handlers of this view still run in the GUI thread.
void LibrariesView::startSync()
{
    const int sqlId = accountSqlId();
    RAMObjectDataStorage *dataStorage = RAMObjectDataStorage::instance();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Libraries-%1").arg(sqlId));
    m_hierarchyStorage = new RAMObjectHierarchyStorage(libraryStorageScope, sqlId);
    m_hierarchyStorage->moveToThread(m_thread);
    m_sync = new LibrarySync(sqlId, dataStorage, m_hierarchyStorage);
    m_sync->moveToThread(m_thread);
    connect(this, &LibrariesView::triggerRefresh, m_sync, &LibrarySync::reloadLibraries);
    connect(this, &LibrariesView::triggerCloneAction, m_sync, &LibrarySync::cloneLibrary);
    GenericSync *genericSync = SyncRegistry::genericSync(sqlId);
    // The generic sync reports back to this view with events rather than signals; event() picks
    // out the failed comment among them.
    genericSync->answerTo(this);
    connect(this, &LibrariesView::triggerRenameAction, genericSync, &GenericSync::renameObject);
    // Connected before the thread starts, so that the end of the first load cannot be missed.
    connect(m_sync, &LibrarySync::refreshComplete, this, &LibrariesView::refreshComplete);
    // Storage and sync live in the worker thread and are deleted as it ends. The thread object
    // itself belongs to the GUI thread, so its deletion waits for that event loop and the object
    // still exists while the destructor waits on it.
    connect(m_thread, &QThread::finished, m_hierarchyStorage, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_sync, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start(QThread::InheritPriority);
    m_model->setHierarchyStorage(m_hierarchyStorage);
    m_model->setSync(m_sync);
    // Queued, so that init runs in the worker thread's event loop; a direct call would do the
    // loading in the GUI thread.
    QMetaObject::invokeMethod(m_sync, &LibrarySync::init, Qt::QueuedConnection);
}

void LibrariesView::connectWebView()
{
    connect(m_webView, &QWebEngineView::loadStarted, this, &LibrariesView::pageLoadStarted);
    connect(m_page, &WebPage::pageLoaded, this, &LibrariesView::pageLoadFinished);
    // The page's own validation decides whether Save can be pressed, so the button can change
    // while the user is still filling in the form.
    connect(m_page, &WebPage::checkedValidation, this,
        [this](bool canSave) { m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(canSave); });
    // A submitted object is the one reason that leads to a reload of the tree; other reasons are
    // ignored here.
    connect(m_page, &WebPage::changedObject, this, [this](WebPage::SubmitReason reason) {
        if (reason == WebPage::SubmittedObject)
            reloadAfterChange();
    });
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &LibrariesView::saveSettingsPage);
}

// The splitter's state lies under librariesview/splitter, a key without an account id. If nothing
// was saved yet, the value is an empty byte array and is passed on like a saved one.
void LibrariesView::readSettings()
{
    AppSettings settings;
    settings.beginGroup(librariesSettingsGroup);
    m_splitter->restoreOrReset(settings.value(librariesSplitterKey).toByteArray());
    settings.endGroup();
}

void LibrariesView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(librariesSettingsGroup);
    settings.setValue(librariesSplitterKey, m_splitter->saveState());
    settings.endGroup();
    settings.sync();
}

QString LibrariesView::title(bool translated) const
{
    return translated ? tr("Libraries") : QStringLiteral("Libraries");
}

// The tree follows the account's refresh through its sync; the web pages beside it are read when they are shown.
void LibrariesView::refresh(bool)
{
    m_overview->refresh();
}

// Describes the shown row by the four ids that showNode stored; navigate takes the same four to
// find the row again. The false says that the row itself is meant and not just its library.
BaseNavigationParameters *LibrariesView::activeParameters()
{
    return LibrariesNavigationParameters::create()
        ->setItemId(m_itemId)
        ->setParentId(m_parentId)
        ->setRootId(m_rootId)
        ->setLibrary(m_libraryId, false);
}

void LibrariesView::refreshComplete(bool added)
{
    // Only the first load and the one after an addition choose a row; other loads keep what the user selected.
    disconnect(m_sync, &LibrarySync::refreshComplete, this, &LibrariesView::refreshComplete);
    // selectFirstRow searches the model, so it is handed over to run when the model has applied
    // the load; called here directly, it could look for a row that is not in the tree yet.
    m_model->whenApplied(this, [this, added] { selectFirstRow(added); });
}

void LibrariesView::addLibrary()
{
    if (WebModalDialog *dialog = showAddForm(WebModalDialog::AddLibrary))
        connect(dialog, &WebModalDialog::addedNewVraxObject, this, &LibrariesView::libraryAdded);
}

// The tree is read again; the load that brings the new library selects it and opens its management.
void LibrariesView::libraryAdded(int newObjId)
{
    if (newObjId < 0)
        return;
    // Both ids are set ahead of the reload, because selectFirstRow looks for m_libraryId when the
    // load is done.
    m_itemId = newObjId;
    m_libraryId = newObjId;
    // refreshComplete takes itself off this signal each time it runs, so an addition has to
    // connect it again. The unique connection keeps two additions in quick succession from
    // choosing a row twice for one load.
    connect(m_sync, &LibrarySync::refreshComplete, this, &LibrariesView::refreshComplete, Qt::UniqueConnection);
    emit triggerRefresh(true);
}

// With a library id of 12 this looks for object 12 at the top of the tree; with -1 it takes the
// first row. An empty tree or a library that is gone gives an invalid index, and the view stays as
// it is, without an entry for the back stack.
void LibrariesView::selectFirstRow(bool openManagement)
{
    const QModelIndex row = m_libraryId < 0 ? m_model->index(0, 0) : m_model->findObject(QModelIndex(), m_libraryId);
    if (!row.isValid())
        return;
    selectRow(row);
    // Done after selectRow, since the management page is loaded for m_itemId, which selectRow has
    // just set.
    if (openManagement)
        m_tabBar->setCurrentIndex(tabIndex(ManagementTab));
    // The window's back stack returns to the row chosen here, not to the empty view it was built as.
    overrideWithActiveParameters();
}

// Walks down from library to root to parent to item, each step searching below the row found
// before. Where a step fails, the last row found is selected: if library and root exist but the
// parent is gone, the root is shown. Parameters of another view clear the selection, and an
// unknown library changes nothing.
void LibrariesView::navigate(BaseNavigationParameters *parameters)
{
    const auto *libraries = dynamic_cast<const LibrariesNavigationParameters *>(parameters);
    if (!libraries) {
        qDebug() << "No params";
        resetSelection();
        return;
    }
    QModelIndex library = m_model->findLibrary(QModelIndex(), libraries->libraryId());
    if (!library.isValid()) {
        // A library's own row is what this view reports while the library itself is shown.
        library = libraryRow(libraries->libraryId());
        if (!library.isValid()) {
            qDebug() << "Could not find library " << libraries->libraryId();
            return;
        }
        // Equal ids mean that the library itself was on display, so the walk ends here. With a
        // different item id the search goes on below the library's own row.
        if (libraries->itemId() == libraries->libraryId())
            return selectRow(library);
    }
    if (libraries->selectLibrary())
        return selectRow(library);
    const QModelIndex root = m_model->findRoot(library, libraries->rootId());
    if (!root.isValid()) {
        qDebug() << "Could not find root " << libraries->rootId();
        return selectRow(library);
    }
    const QModelIndex parentRow = m_model->findParent(root, libraries->parentId());
    if (!parentRow.isValid()) {
        qDebug() << "Could not find parent " << libraries->parentId();
        return selectRow(root);
    }
    const QModelIndex item = m_model->findObject(parentRow, libraries->itemId());
    if (!item.isValid()) {
        qDebug() << "Could not find item " << libraries->itemId();
        return selectRow(parentRow);
    }
    selectRow(item);
}

// Searches the top level of the tree, as the match flags do not ask for recursion. The -1 requests
// every hit rather than the first, because a row of another type could carry the same object id
// and would otherwise hide the library.
QModelIndex LibrariesView::libraryRow(int libraryId) const
{
    const QModelIndexList hits
        = m_model->match(m_model->index(0, 0), ObjectRoles::ObjIdRole, libraryId, -1, Qt::MatchExactly);
    for (const QModelIndex &hit : hits) {
        if (hit.data(ObjectRoles::ObjectTypeRole).toInt() == libraryRowType)
            return hit;
    }
    return {};
}

// The path for rows chosen by the program. showNode is called directly for two reasons:
// selectionChanged skips a row that is already current, and no signal comes when the row was
// selected before, though its page should still be brought up to date.
void LibrariesView::selectRow(const QModelIndex &index)
{
    // Made current first: a selection the view makes itself is no step of the user's for the back stack.
    m_currentIndex = index;
    m_treeView->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_treeView->scrollTo(index);
    showNode(index, false);
}

// Clearing the selection already runs selectionChanged, which stops the web view. The ids are set
// to -1 as well, the value that selectFirstRow takes as no library chosen.
void LibrariesView::resetSelection()
{
    m_treeView->selectionModel()->clear();
    m_itemId = m_parentId = m_rootId = m_libraryId = -1;
    m_currentIndex = QPersistentModelIndex();
    m_mainStackedWidget->setCurrentWidget(m_emptyPage);
}

// Receives the newly selected indexes. Moving from one row to another delivers the new row, so an
// empty list means that a row was deselected without a successor, for instance because it was
// removed.
void LibrariesView::selectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    if (selected.indexes().isEmpty()) {
        m_mainStackedWidget->setCurrentWidget(m_emptyPage);
        m_webView->stop();
        m_currentIndex = QPersistentModelIndex();
        return;
    }
    // Whole rows are selected, so the list can hold one index per column; the first one is enough
    // to identify the row.
    const QModelIndex index = selected.indexes().first();
    if (index != m_currentIndex)
        showNode(index, true);
}

// Central step for a row that is to be shown. It stores the row's ids, then chooses between sensor
// page, device page and library page. userAction is true for the user's own selection and adds a
// step to the back stack; selectRow passes false.
void LibrariesView::showNode(const QModelIndex &index, bool userAction)
{
    if (!index.isValid())
        return;
    m_libTitle->setText(index.data().toString());
    updateCommentIcon(index.data(ObjectRoles::CommentsRole).toString());
    m_itemId = index.data(ObjectRoles::ObjIdRole).toInt();
    // The tree's rows hand out their navigation ids under roles named for other things: the parent
    // id under AccountSqlIdRole, the root id under StatusRole and the library id under
    // ParentObjIdRole. deleteLibrary relies on the last of these too.
    m_parentId = index.data(ObjectRoles::AccountSqlIdRole).toInt();
    m_rootId = index.data(ObjectRoles::StatusRole).toInt();
    m_libraryId = index.data(ObjectRoles::ParentObjIdRole).toInt();
    m_currentIndex = index;
    // The ids are set first, so that the navigator's back stack describes the new row.
    if (userAction)
        emit internalNavigation(Navigator::Libraries);

    const int objectType = index.data(ObjectRoles::ObjectTypeRole).toInt();
    const QVariant record = index.data(ObjectRoles::ObjectRole);
    const LibraryNode node = record.canConvert<LibraryNode>() ? record.value<LibraryNode>() : LibraryNode();
    // Gives up a device request still under way. Its answer compares itself with this member, so a
    // late reply cannot replace the page of the row chosen since.
    m_deviceRequest = nullptr;
    Account *account = this->account();
    if (objectType == librarySensorType && account) {
        m_webView->stop();
        showSensor(account, record.value<Sensor>());
        return;
    }
    if (node.linkedType() == libraryDeviceLinkedType) {
        m_webView->stop();
        // The stack is not switched yet: the page shown before stays until deviceLoaded has the
        // device.
        loadDevice(node.objId(), objectType, node.iconType());
        return;
    }
    // Also the row the view chooses itself: a library shown with an empty overview would look like one without
    // sensors.
    m_overview->setLibraryNode(node);
    m_mainStackedWidget->setCurrentWidget(m_libraryPage);
    updateTabs(objectType, node.iconType());
}

// The tab bar is left as it is. The next library row passes through updateTabs, which sets the
// inner stack from the tab again.
void LibrariesView::showSensor(Account *account, const Sensor &sensor)
{
    m_stackedWidget->setCurrentWidget(m_overview);
    m_mainStackedWidget->setCurrentWidget(m_sensorPage);
    m_sensorPage->setSensor(account, sensor);
}

// Asks the server for the device behind a library node. Type and icon of the row travel with the
// request, because another row may be current when the answer comes.
void LibrariesView::loadDevice(int objId, int objectType, int iconType)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetPGDTreeRequest(VraxClient::instance(), account, objId, this);
    m_deviceRequest = request;
    connect(
        request, &AbstractRequest::jsonReceived, this, [this, request, objectType, iconType](const QJsonObject &json) {
            request->deleteLater();
            // If device A is clicked and then device B, the member points to B's request. A's
            // answer is then discarded, and its request is still deleted by the line above.
            if (request == m_deviceRequest)
                deviceLoaded(json, objectType, iconType);
        });
    connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode code, const QString &message) {
        request->deleteLater();
        qDebug() << Q_FUNC_INFO << "Something went wrong with loading the device, error code:" << code
                 << "message:" << message;
    });
    request->go();
}

// Time has passed since the request, so the account is looked up again and may be gone. The reply
// has to hold exactly one row; with none or several it would be unclear what to show, and the page
// stays unchanged.
void LibrariesView::deviceLoaded(const QJsonObject &json, int objectType, int iconType)
{
    Account *account = this->account();
    if (!account)
        return;
    const QJsonArray rows = json.value(QStringLiteral("sensorxref")).toArray();
    if (rows.size() != 1) {
        qDebug() << Q_FUNC_INFO << "There is not exactly one device found, aborting.";
        return;
    }
    PGDObject device(rows.first().toObject(), false);
    device.setAccountSqlId(account->sqlId());
    m_stackedWidget->setCurrentWidget(m_overview);
    m_mainStackedWidget->setCurrentWidget(m_devicePage);
    // The device goes into the shared storage first, because the device page is given a storage id
    // and not the record itself.
    const StorageId id = RAMObjectDataStorage::instance()->updateItem(device, accountIdentifier(account));
    m_devicePage->setDevice(account, id);
    updateTabs(objectType, iconType);
}

// Fits the tabs to the row type. A library offers Management, if the account may write, and
// Notification Triggers. A node loses Management and keeps the triggers just for icon type 1. Rows
// of other types leave both tabs as the row before had them.
void LibrariesView::updateTabs(int objectType, int iconType)
{
    Account *account = this->account();
    const int management = tabIndex(ManagementTab);
    const int triggers = tabIndex(TriggersTab);
    if (objectType == libraryRowType) {
        if (account && !account->readOnly()) {
            m_tabBar->setTabEnabled(management, true);
            // The label has to be put back together with the state, since a node shown earlier may
            // have emptied it.
            m_tabBar->setTabText(management, tr("Management"));
        }
        m_tabBar->setTabEnabled(triggers, true);
        m_tabBar->setTabText(triggers, tr("Notification Triggers"));
    } else if (objectType == libraryNodeRowType) {
        m_tabBar->setTabEnabled(management, false);
        m_tabBar->setTabText(management, QString());
        // Only nodes of the kind "node" carry triggers.
        m_tabBar->setTabEnabled(triggers, iconType == 1);
        m_tabBar->setTabText(triggers, iconType == 1 ? tr("Notification Triggers") : QString());
    }
    // A tab the row does not offer gives way to the settings, which every row has; that switch loads the page.
    if (!m_tabBar->isTabEnabled(m_tabBar->currentIndex()) && m_tabBar->currentIndex() != tabIndex(SettingsTab)) {
        m_tabBar->setCurrentIndex(tabIndex(SettingsTab));
        return;
    }
    // The same tab for another row: its content is read again.
    currentTabChanged(m_tabBar->currentIndex());
}

// Runs for a click on a tab and also from updateTabs when the same tab has to serve another row.
// It therefore clears what the last tab left on the shared page, then fills it again. Web tabs
// just start a load here; pageLoadStarted and pageLoadFinished handle spinner and web view.
void LibrariesView::currentTabChanged(int index)
{
    Account *account = this->account();
    if (!account)
        return;
    const Tab tab = tabAt(index);
    m_webView->stop();
    m_webFocusWrapper->setVisible(false);
    m_loadingSpinner->hide();
    m_buttonBox->setVisible(tab == SettingsTab && !account->readOnly());
    m_page->setReapplyAfterAjax(tab == SettingsTab);
    removeTabWidget();
    m_stackedWidget->setCurrentWidget(tab == OverviewTab ? static_cast<QWidget *>(m_overview) : m_blankPage);
    // Without a row there is no object to load; the page has been cleared and switched by now,
    // which is all that is needed.
    if (!m_currentIndex.isValid())
        return;
    switch (tab) {
    case OverviewTab:
        // Nothing to load: showNode has already given the overview its node.
        break;
    case ManagementTab:
        m_webView->load(UrlFactory::libraryManagePageUrl(account, m_itemId));
        break;
    case SettingsTab: {
        const LibraryNode node = m_currentIndex.data(ObjectRoles::ObjectRole).value<LibraryNode>();
        // A node without a base type is taken as a library, so the settings page is then requested
        // with the type "library".
        const QString type = node.baseType().isEmpty() ? QStringLiteral("library") : node.baseType();
        m_webView->load(UrlFactory::objectDataPageUrl(account, m_itemId, type));
        break;
    }
    case TriggersTab:
        showTriggers(account);
        break;
    case CommentsTab:
        showComments(account);
        break;
    case HistoryTab:
        showHistory(account);
        break;
    }
}

// The widget is deleted later and not at once, because the tab change can come from the widget
// itself: a saved comment emits commentUpdated, which switches to Overview and ends here while the
// comments widget is still inside its signal.
void LibrariesView::removeTabWidget()
{
    if (!m_tabWidget)
        return;
    m_blankLayout->removeWidget(m_tabWidget);
    m_tabWidget->deleteLater();
    m_tabWidget = nullptr;
}

void LibrariesView::showHistory(Account *account)
{
    auto *history = new LogsListWidget(this);
    // Remembered as the current tab's widget, as in the two methods below; removeTabWidget would
    // otherwise leave it on the blank page beside the next tab's content.
    m_tabWidget = history;
    m_blankLayout->addWidget(history);
    history->setObjectId(m_itemId);
    history->load(account, true);
    history->setDateRangeVisible(false);
    history->loadInitialPage();
}

void LibrariesView::showTriggers(Account *account)
{
    auto *triggers = new TriggersAndNotifications(this);
    m_tabWidget = triggers;
    m_blankLayout->addWidget(triggers);
    triggers->load(account, m_itemId, m_itemId, true);
    connect(triggers, &TriggersAndNotifications::navigateTo, this, &LibrariesView::navigateTo);
}

void LibrariesView::showComments(Account *account)
{
    // Created without a parent; adding it to the layout makes it a child of the blank page, which
    // then owns it.
    auto *comments = new CommentsWidget;
    m_tabWidget = comments;
    m_blankLayout->addWidget(comments);
    comments->updateCommentText(m_currentIndex.data(ObjectRoles::CommentsRole).toString(), account->readOnly());
    connect(comments, &CommentsWidget::commentUpdated, this, &LibrariesView::commentUpdated);
}

// The account's generic sync stores the comment; its answer comes back as an event (the view answers to that sync
// from its start).
void LibrariesView::commentUpdated(const QString &comment)
{
    // Connected when a comment is saved. Without the unique flag, a second save would connect
    // again and send that comment twice.
    connect(this, &LibrariesView::triggerCommentAction, SyncRegistry::genericSync(accountSqlId()),
        &GenericSync::updateComment, Qt::UniqueConnection);
    emit triggerCommentAction(m_currentIndex.data(ObjectRoles::StorageIdRole).value<StorageId>(), comment);
    m_tabBar->setCurrentIndex(tabIndex(OverviewTab));
    // The icon follows the new text at once, without waiting for the server; a failure is reported
    // later through event().
    updateCommentIcon(comment);
}

// Takes the one event type that tells of a comment not saved and passes all others to the base
// class, which still has to see them.
bool LibrariesView::event(QEvent *event)
{
    if (event->type() != QEvent::Type(GenericSync::CommentFailed))
        return BaseView::event(event);
    event->accept();
    showActionFailure(this, tr("Comments"), tr("The comment could not be saved."), QString());
    return true;
}

void LibrariesView::updateCommentIcon(const QString &comments)
{
    m_tabBar->setTabIcon(
        tabIndex(CommentsTab), comments.isEmpty() ? QIcon() : IconCache::icon(IconCache::CommentAvailable));
}

LibrariesView::Tab LibrariesView::tabAt(int index) const
{
    return Tab(m_tabBar->tabData(index).toInt());
}

// Searches the stored tab data and gives -1 for a Tab that is not in the bar; QTabBar ignores that
// index in its setters.
int LibrariesView::tabIndex(Tab tab) const
{
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (tabAt(index) == tab)
            return index;
    }
    return -1;
}

void LibrariesView::pageLoadStarted()
{
    m_webFocusWrapper->hide();
    m_loadingSpinner->show();
    m_loadingSpinner->start();
}

// Ends the spinner for good and bad loads alike, but shows the web view after a good one only. The
// Save box, disabled while a form is being submitted, becomes usable again in both cases.
void LibrariesView::pageLoadFinished(bool ok)
{
    m_loadingSpinner->stop();
    m_loadingSpinner->hide();
    if (ok) {
        m_webFocusWrapper->show();
        m_webFocusWrapper->setFocus();
    }
    m_buttonBox->setEnabled(true);
}

// The server took the settings: the page goes blank and the tree is read again with the changes.
void LibrariesView::reloadAfterChange()
{
    m_webView->setContent(QByteArray());
    m_tabBar->setCurrentIndex(tabIndex(OverviewTab));
    // False, as nothing was added. After the first load refreshComplete is no longer connected, so
    // this reload does not choose a row and the user's selection stays.
    emit triggerRefresh(false);
}

// Submits the form inside the web page through the page's own jQuery. The box is disabled first,
// so that a second click cannot send the form twice. Success comes back as the page's
// changedObject signal and leads to reloadAfterChange.
void LibrariesView::saveSettingsPage()
{
    m_buttonBox->setEnabled(false);
    m_webView->page()->runJavaScript(QStringLiteral("$('form').submit();"));
}

void LibrariesView::customContextMenuRequested(const QPoint &pos)
{
    Account *account = this->account();
    if (!account || account->readOnly())
        return;
    // Persistent, because popup returns at once and an action runs later, when a reload may have
    // moved or removed the row. The index follows a move and turns invalid on removal, which the
    // actions using it check.
    const QPersistentModelIndex row = m_treeView->indexAt(pos);
    if (!row.isValid() || row.data(ObjectRoles::ObjectTypeRole).toInt() != libraryRowType)
        return;
    const HierarchyId hierarchyId = m_model->hierarchyId(row);
    auto *menu = new ContextMenu(this);
    // Every entry acts on the row that was clicked, whatever row is shown.
    const StorageId storageId = m_hierarchyStorage->data(hierarchyId).storageId();
    menu->addAction(tr("Rename..."), this, [this, row, storageId] {
        if (!row.isValid())
            return;
        auto *dialog = new GenericRenameDialog(row.data().toString(), this);
        // The storage id was copied when the menu opened, so the new name goes to the clicked
        // library even if the tree changes while the dialog is open.
        connect(dialog, &GenericRenameDialog::stringForRename, this,
            [this, storageId](const QString &name) { emit triggerRenameAction(storageId, name); });
        dialog->exec();
    });
    menu->addSeparator();
    menu->addAction(tr("Edit"), this, [this, row] {
        if (!row.isValid())
            return;
        // Selecting comes before the tab change: it runs selectionChanged and showNode, so that
        // the settings are loaded for the clicked library's id. If the row is selected already,
        // just the tab changes.
        m_treeView->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_tabBar->setCurrentIndex(tabIndex(SettingsTab));
    });
    menu->addAction(tr("Clone"), this, [this, hierarchyId] { emit triggerCloneAction(hierarchyId); });
    menu->addAction(tr("Delete..."), this, [this, row] { deleteLibrary(row); });
    menu->popup(m_treeView->viewport()->mapToGlobal(pos));
}

// The confirmation runs an event loop of its own, during which the tree and the account can
// change. Row and account are therefore checked after it, although the row was valid on entry.
void LibrariesView::deleteLibrary(const QPersistentModelIndex &row)
{
    if (!row.isValid())
        return;
    const bool confirmed = confirmDestructive(QMessageBox::Warning, tr("Delete Object"),
        tr("Are you sure you want to delete \"%1\"?").arg(row.data().toString()), this);
    Account *account = this->account();
    if (!confirmed || !account || !row.isValid())
        return;
    // Taken before the request goes out, as the row may no longer exist when the server answers
    // and the stored item still has to be found.
    const StorageId storageId = m_hierarchyStorage->data(m_model->hierarchyId(row)).storageId();
    auto *request
        = new SetDeleteRequest(VraxClient::instance(), account, row.data(ObjectRoles::ParentObjIdRole).toInt(), this);
    // The local item is removed only after the server has confirmed. The view leaves the library
    // first: web view stopped, id reset to -1 and the empty page shown, so that nothing on display
    // refers to the item being deleted.
    connect(request, &BaseRequest::success, this, [this, request, storageId] {
        request->deleteLater();
        m_webView->stop();
        m_libraryId = -1;
        m_mainStackedWidget->setCurrentWidget(m_emptyPage);
        RAMObjectDataStorage::instance()->deleteItem(storageId);
    });
    // A refused deletion leaves the library in place; the request must not stay behind.
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

#include "moc_LibrariesView.cpp"
