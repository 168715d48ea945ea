/*
 * Shows a selection of monitoring objects in one pane: a table of all rows, graphs for the first
 * few, and forms that edit the selection together. Records enter through addRecord or
 * updateSelection, go to the table and, outside a comparison, into a list of keys with running
 * counts per account and per kind. Those counts decide which tabs exist and whether an edit is
 * allowed, so the list, the key set and the counts must change together. The tab bar's change
 * signal drives the stacked pages and, for settings, builds the form pages on first use. A change
 * of the listed objects leaves the settings tab first.
 */
#include "desktop/pages/MultiSelectDetailsWidget.h"

#include "desktop/admin/MultiServerSettingsDeviceObject.h"
#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsWidget.h"
#include "desktop/api/BaseRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/BulkActionsWidget.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/web/WebPage.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/RowBreakLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/WebFocusWrapper.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/CredentialMask.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <optional>

namespace {

// The translated header "Showing only 5" spells this number out, so a change here needs a change
// of that text as well.
constexpr int mostGraphs = 5;
// Probes, groups and devices carry no scanning interval; their graph window gets the usual minute.
constexpr int objectGraphInterval = 60;
// The most the tabs ask as their whole width: with the page's margins, within the some 300 px of a side pane on a small
// screen, so that the list beside it keeps its room.
constexpr int mostTabsWidth = 280;
// Both positions follow the order in which pages enter the stack: setupForm adds the overview at 0
// and the graphs at 1, and ensureSettingsPages then inserts the form at 2 and the editor for
// several servers at 3.
constexpr int settingsPageIndex = 2;
constexpr int multiSettingsPageIndex = 3;
// Only marked for translation here; the lookup happens in tr() where it is shown, so the context
// string has to stay the class name.
const char *const multiEditDevicesOnly = QT_TRANSLATE_NOOP(
    "MultiSelectDetailsWidget", "Multi-edit across multiple servers is currently only available for devices.");

using Record = MultiselectTableWidget::Record;

// The row's record, with the row's account (sqlId): the row's account decides, also for records stored before their
// account was known. Other rows than those of sensors, probes, groups and devices have none.
std::optional<Record> recordOf(const QModelIndex &row, int sqlId)
{
    // A row without this role yields 0, as an invalid QVariant converts to zero.
    const int type = row.data(ObjectRoles::ObjectTypeRole).toInt();
    if (type == Vrax::SensorType) {
        Sensor sensor = row.data(ObjectRoles::ObjectRole).value<Sensor>();
        // Set before the record goes on, because listObject builds its key from the record's own
        // account number.
        sensor.setAccountSqlId(sqlId);
        return sensor;
    }
    // These three kinds share one record class, so the row's type role picks the conversion;
    // value() would give a default object if the role held another class.
    if (type == Vrax::ProbeType || type == Vrax::GroupType || type == Vrax::DeviceType) {
        PGDObject object = row.data(ObjectRoles::ObjectRole).value<PGDObject>();
        object.setAccountSqlId(sqlId);
        return object;
    }
    return std::nullopt;
}

} // namespace

// The signals are connected last on purpose. Adding the first tab and the first combo box entry
// changes their current index, and with the connections in place tabChanged would run before the
// tab had its data, and graphIndexChanged before anything was listed.
MultiSelectDetailsWidget::MultiSelectDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    setupForm();
    m_tabBar->setTabData(m_tabBar->addTab(tr("Overview")), OverviewTab);
    m_tabBar->setTabData(m_tabBar->addTab(tr("Graphs")), GraphsTab);
    keepTabsWhole();
    setComboBoxName(m_graphSelectionComboBox, tr("Graph period"));
    // The entries go in by ascending graph id, so the index in the combo box is the graph id
    // itself; addGraph and graphIndexChanged pass it on unconverted. An entry inserted elsewhere
    // would shift the periods.
    for (int graphId = 0; graphId <= 3; ++graphId)
        m_graphSelectionComboBox->addItem(graphPeriodName(graphId));
    connect(m_bulkActionWidget, &BulkActionsWidget::statusActionTriggered, this,
        &MultiSelectDetailsWidget::bulkStatusActionTriggered);
    connect(m_tabBar, &QTabBar::currentChanged, this, &MultiSelectDetailsWidget::tabChanged);
    connect(
        m_graphSelectionComboBox, &QComboBox::currentIndexChanged, this, &MultiSelectDetailsWidget::graphIndexChanged);
}

MultiSelectDetailsWidget::~MultiSelectDetailsWidget()
{
    // A page torn down mid-load still reports its end, when the spinner and the buttons are gone already.
    if (m_webPage)
        m_webPage->disconnect(this);
    if (m_webView)
        m_webView->disconnect(this);
}

// Builds only what is always needed. The order of the two addWidget calls on the stack matters,
// since tabChanged uses the values of the Overview and Graphs tabs directly as page indexes.
void MultiSelectDetailsWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiSelectDetailsWidget"));
    resize(406, 307);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(8, 5, 0, 0);
    // The tabs and the bulk actions share a line, or the actions go below the tabs in a narrow side pane.
    auto *top = new RowBreakLayout(6);
    top->setObjectName(QStringLiteral("gridLayout"));
    top->setContentsMargins(0, 0, 5, 0);
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setElideMode(Qt::ElideRight);
    m_tabBar->setUsesScrollButtons(true);
    top->addWidget(m_tabBar);
    top->setAlignment(m_tabBar, Qt::AlignLeft | Qt::AlignBottom);
    m_bulkActionWidget = new BulkActionsWidget(this);
    m_bulkActionWidget->setObjectName(QStringLiteral("bulkActionWidget"));
    keepBulkActionsPlace(true);
    top->addWidget(m_bulkActionWidget);
    outer->addLayout(top);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    outer->addWidget(line);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stackedWidget, 1);

    auto *overviewPage = new QWidget(m_stackedWidget);
    overviewPage->setObjectName(QStringLiteral("overviewPage"));
    auto *overviewLayout = new QVBoxLayout(overviewPage);
    overviewLayout->setObjectName(QStringLiteral("verticalLayout"));
    overviewLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new MultiselectTableWidget(overviewPage);
    m_table->setObjectName(QStringLiteral("multiselectTableWidget"));
    overviewLayout->addWidget(m_table);
    m_stackedWidget->addWidget(overviewPage);

    auto *graphsPage = new QWidget(m_stackedWidget);
    graphsPage->setObjectName(QStringLiteral("graphsPage"));
    auto *graphsLayout = new QVBoxLayout(graphsPage);
    graphsLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    graphsLayout->setSpacing(0);
    graphsLayout->setContentsMargins(0, 8, 0, 0);
    auto *scrollArea = new QScrollArea(graphsPage);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShadow(QFrame::Plain);
    // Lets the contents follow the width of the pane; without it they would stay at their size
    // hint.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollAreaLayout = new QVBoxLayout(contents);
    m_scrollAreaLayout->setObjectName(QStringLiteral("scrollAreaLayout"));
    m_scrollAreaLayout->setSpacing(4);
    m_scrollAreaLayout->setContentsMargins(0, 0, 9, 0);
    m_scrollAreaLayout->setAlignment(Qt::AlignTop);
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(2);
    m_showingLabel = new QLabel(tr("Showing"), contents);
    m_showingLabel->setObjectName(QStringLiteral("label"));
    header->addWidget(m_showingLabel);
    m_graphSelectionComboBox = new QComboBox(contents);
    m_graphSelectionComboBox->setObjectName(QStringLiteral("graphSelectionComboBox"));
    m_graphSelectionComboBox->setView(new ComboBoxListView(m_graphSelectionComboBox));
    header->addWidget(m_graphSelectionComboBox);
    auto *graphsWord = new QLabel(tr("graphs"), contents);
    graphsWord->setObjectName(QStringLiteral("label_2"));
    header->addWidget(graphsWord);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_scrollAreaLayout->addLayout(header);
    scrollArea->setWidget(contents);
    graphsLayout->addWidget(scrollArea);
    m_stackedWidget->addWidget(graphsPage);
}

void MultiSelectDetailsWidget::addObject(const PGDObject &object)
{
    addRecord(object);
}

void MultiSelectDetailsWidget::addSensor(const Sensor &sensor)
{
    addRecord(sensor);
}

// The table takes the record in either mode, while a comparison lists no key and makes no graph.
// The tabs and the header are refreshed only if the object was new to the list.
void MultiSelectDetailsWidget::addRecord(const MultiselectTableWidget::Record &record)
{
    m_table->addRecord(record);
    if (!m_compareMode && listRecord(record)) {
        updateTabs();
        updateGraphsHeader();
    }
}

bool MultiSelectDetailsWidget::listRecord(const MultiselectTableWidget::Record &record)
{
    // The sensor brings its own interval and the rest get the fixed one. std::get throws for an
    // alternative other than PGDObject, so a further record type needs its own branch here.
    if (const auto *sensor = std::get_if<Sensor>(&record))
        return listObject(*sensor, sensor->intervalRaw());
    return listObject(std::get<PGDObject>(record), objectGraphInterval);
}

// Lists the object, with a graph while fewer than five are shown; false when it was listed already.
bool MultiSelectDetailsWidget::listObject(const VraxObject &object, int interval)
{
    // The type is part of the key, so two objects with the same account and number but different
    // types are both listed. Removal looks at account and number alone and takes both.
    const ObjectKey key { object.accountSqlId(), object.objId(), int(object.type()) };
    if (m_listedKeys.contains(key))
        return false;
    // Has to come before the list changes: a form that is open was loaded for the old selection. A
    // duplicate has already returned above and leaves an open form alone.
    leaveSettingsTab();
    m_objectKeys.append(key);
    m_listedKeys.insert(key);
    ++m_keysPerAccount[key.accountSqlId];
    // Adds 1 for anything but a sensor. Two sensors and a device give 1, which removes the Channel
    // Settings tab; once the device is removed the count is 0 and the tab returns.
    m_otherThanSensors += key.type != Vrax::SensorType;
    // Only the graphs are limited, not the keys: with seven objects listed, the first five get
    // graphs, while bulk actions and settings work on all seven.
    if (m_graphs.size() < mostGraphs)
        addGraph(object, interval);
    return true;
}

// The graph starts with the period chosen in the combo box, so it matches those already shown.
// Adding it to the layout makes the scroll area's contents its parent, and it stays hidden until
// it has its place there.
void MultiSelectDetailsWidget::addGraph(const VraxObject &object, int interval)
{
    const bool sensor = object.type() == Vrax::SensorType;
    auto *graph = new MultiGraphWidget(object.accountSqlId(), object.objId(), m_graphSelectionComboBox->currentIndex(),
        object.pathText(true, false), object.name(), sensor, interval, this);
    graph->setCopyMenuEnabled(true);
    graph->hide();
    m_graphs.append({ object.accountSqlId(), object.objId(), graph });
    m_scrollAreaLayout->addWidget(graph);
    graph->show();
    graph->reload(false, true);
}

// The arguments come as object, account, but the pair is account, object. Both are plain ints, so
// a swap would compile and simply match nothing or the wrong object.
void MultiSelectDetailsWidget::removeObject(int objId, int accountSqlId)
{
    removeObjects({ QPair<int, int>(accountSqlId, objId) });
}

// The settings are left before anything is removed, so that no form stays open for objects that
// are gone. The keys are pairs of account and object number; those that are not listed are
// ignored.
void MultiSelectDetailsWidget::removeObjects(const QSet<QPair<int, int>> &keys)
{
    leaveSettingsTab();
    m_table->removeObjects(keys);
    removeGraphs(keys);
}

void MultiSelectDetailsWidget::removeGraphs(const QSet<QPair<int, int>> &keys)
{
    const auto removed = [&keys](int accountSqlId, int objId) { return keys.contains({ accountSqlId, objId }); };
    // The predicate also does the bookkeeping, which works because removeIf asks it once per key.
    // The set and both counts are corrected for just the keys that are dropped.
    m_objectKeys.removeIf([this, &removed](const ObjectKey &key) {
        if (!removed(key.accountSqlId, key.objId))
            return false;
        m_listedKeys.remove(key);
        // An account without keys must leave the hash, because allOnOneServer counts its entries.
        // With two objects on account 1 and one on account 2, removing the latter brings the size
        // from 2 to 1 and the selection counts as being on one server.
        if (--m_keysPerAccount[key.accountSqlId] <= 0)
            m_keysPerAccount.remove(key.accountSqlId);
        m_otherThanSensors -= key.type != Vrax::SensorType;
        return true;
    });
    m_graphs.removeIf([this, &removed](const GraphEntry &entry) {
        if (!removed(entry.accountSqlId, entry.objId))
            return false;
        m_scrollAreaLayout->removeWidget(entry.graph);
        // Deleted from the event loop rather than at once, so that a graph whose own event or
        // signal led here can still finish.
        entry.graph->deleteLater();
        return true;
    });
    updateTabs();
    updateGraphsHeader();
}

void MultiSelectDetailsWidget::updateGraphsHeader()
{
    m_showingLabel->setText(m_graphs.size() < mostGraphs ? tr("Showing") : tr("Showing only 5"));
}

QString MultiSelectDetailsWidget::graphsHeader() const
{
    return m_showingLabel->text();
}

// An empty list returns at once and leaves the tabs and the bulk actions as they were. In a
// comparison only the bulk actions are updated.
void MultiSelectDetailsWidget::updateTabs()
{
    if (m_objectKeys.isEmpty())
        return;
    bool readOnly = false;
    for (auto it = m_keysPerAccount.cbegin(); it != m_keysPerAccount.cend(); ++it) {
        Account *account = CentralInformationManager::instance()->account(it.key());
        // One read-only account makes the whole selection read-only, and an account that cannot be
        // found counts as read-only too.
        readOnly = readOnly || !account || account->readOnly();
    }
    m_bulkActionWidget->update(int(m_objectKeys.size()), readOnly);
    if (m_compareMode)
        return;
    setTabPresent(SettingsTab, tr("Settings"), true);
    setTabPresent(ChannelSettingsTab, tr("Channel Settings"), m_otherThanSensors == 0);
    // The button box exists only after ensureSettingsPages, which calls this method again at its
    // end so that the new Save button gets the right visibility.
    if (m_buttonBox)
        m_buttonBox->button(QDialogButtonBox::Save)->setVisible(!readOnly);
}

// Does nothing to a tab that is already in the wanted state, so it can be called on each update. A
// new tab goes to the end of the bar, and its data, not its position, identifies it afterwards.
void MultiSelectDetailsWidget::setTabPresent(Tab tab, const QString &text, bool present)
{
    const int index = tabIndexOf(tab);
    if (present && index < 0)
        m_tabBar->setTabData(m_tabBar->addTab(text), tab);
    else if (!present && index >= 0)
        m_tabBar->removeTab(index);
    keepTabsWhole();
}

// The tabs ask the width of their whole texts, up to what a narrow side pane has: there the bulk actions go onto a
// line of their own below them instead of leaving the tabs cut.
void MultiSelectDetailsWidget::keepTabsWhole()
{
    // A hint of 200 px becomes the minimum as it is, while a hint of 340 px is capped at 280, and
    // the bar then elides or scrolls its texts.
    m_tabBar->setMinimumWidth(qMin(m_tabBar->sizeHint().width(), mostTabsWidth));
    // A bar changed while hidden keeps its old size in the layout until told: the new tab would lie beyond it.
    m_tabBar->updateGeometry();
}

// Positions in the bar and tab values can differ: without the Graphs tab, Settings moves from
// position 2 to 1. Hence the search by tab data; -1 means the tab is not in the bar.
int MultiSelectDetailsWidget::tabIndexOf(Tab tab) const
{
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (m_tabBar->tabData(index).toInt() == tab)
            return index;
    }
    return -1;
}

bool MultiSelectDetailsWidget::showTab(Tab tab)
{
    const int index = tabIndexOf(tab);
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
    // tabChanged runs inside setCurrentIndex and may refuse a settings tab by going back.
    // Comparing the index afterwards therefore tells whether the tab was really reached.
    return index >= 0 && m_tabBar->currentIndex() == index;
}

bool MultiSelectDetailsWidget::settingsTabShown() const
{
    const int tab = m_tabBar->tabData(m_tabBar->currentIndex()).toInt();
    return tab == SettingsTab || tab == ChannelSettingsTab;
}

// A form of another selection must not be saved for this one: a change of the listed objects leaves the settings.
void MultiSelectDetailsWidget::leaveSettingsTab()
{
    // The switch runs through tabChanged, which also blanks the web form and brings the bulk
    // actions back.
    if (settingsTabShown())
        m_tabBar->setCurrentIndex(tabIndexOf(OverviewTab));
}

void MultiSelectDetailsWidget::graphIndexChanged(int index)
{
    m_graphSelectionComboBox->clearFocus();
    m_graphSelectionComboBox->setEnabled(false);
    for (const GraphEntry &entry : qAsConst(m_graphs)) {
        // The new id goes in before the reload, and setting it also ends a failed state, so a
        // graph that broke in one period is asked for again in the next.
        entry.graph->setGraphId(index);
        entry.graph->reload(false, true);
    }
    m_graphSelectionComboBox->setEnabled(true);
}

void MultiSelectDetailsWidget::setWindowId(int windowId)
{
    m_table->setWindowId(windowId);
}

// The rows are replaced in one batch: the table takes them in slices between passes of the event loop, while the
// listed objects, the graphs, the tabs and the header are up to date at once.
void MultiSelectDetailsWidget::updateSelection(const QModelIndexList &selectedRows)
{
    // A refresh of the view while the settings are edited leaves the selection and its form alone.
    if (settingsTabShown())
        return;
    QSet<QPair<int, int>> keys;
    keys.reserve(selectedRows.size());
    QList<Record> records;
    records.reserve(selectedRows.size());
    for (const QModelIndex &row : selectedRows) {
        const int sqlId = row.data(ObjectRoles::SqlIdRole).toInt();
        // Keys are taken from all rows, also from those that yield no record, so an object already
        // listed under such a key is removed and not added again.
        keys.insert({ sqlId, row.data(ObjectRoles::ObjIdRole).toInt() });
        if (std::optional<Record> record = recordOf(row, sqlId))
            records.append(std::move(*record));
    }
    // Removing first lets a refreshed object be listed anew, since listObject skips known keys and
    // would keep a graph with the old title. Only the given rows are touched: with A and B listed
    // and rows B and C passed, the result is A, B, C.
    removeObjects(keys);
    if (!m_compareMode) {
        for (const Record &record : std::as_const(records))
            listRecord(record);
        updateTabs();
        updateGraphsHeader();
    }
    // Comes last because it moves the records away, and the loop above still reads them.
    m_table->addRecords(std::move(records));
}

void MultiSelectDetailsWidget::addRow(const QModelIndex &row)
{
    if (const std::optional<Record> record = recordOf(row, row.data(ObjectRoles::SqlIdRole).toInt()))
        addRecord(*record);
}

// Starts over with no objects. The counts are kept only by adding and subtracting, so they have to
// be reset along with the list and the set, or the next selection would begin with wrong totals.
void MultiSelectDetailsWidget::clear()
{
    m_table->clear();
    m_objectKeys.clear();
    m_listedKeys.clear();
    m_keysPerAccount.clear();
    m_otherThanSensors = 0;
    for (const GraphEntry &entry : qAsConst(m_graphs)) {
        m_scrollAreaLayout->removeWidget(entry.graph);
        entry.graph->deleteLater();
    }
    m_graphs.clear();
}

void MultiSelectDetailsWidget::setCompareMode(bool compareMode)
{
    m_compareMode = compareMode;
    m_table->setupTable(compareMode);
    m_table->setExportVisible(compareMode);
    m_bulkActionWidget->setVisible(!compareMode);
    keepBulkActionsPlace(!compareMode);
}

// The bulk actions show on the Overview tab only; the line keeps their place on the other tabs, so that the tabs stay
// where they are. A comparison never shows them and gives their place to the tabs.
void MultiSelectDetailsWidget::keepBulkActionsPlace(bool keep)
{
    QSizePolicy policy = m_bulkActionWidget->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    m_bulkActionWidget->setSizePolicy(policy);
}

void MultiSelectDetailsWidget::removeGraphsTab()
{
    // Goes by position, so it relies on Graphs being the second tab; a second call would take
    // whichever tab has moved there.
    m_tabBar->removeTab(1);
    keepTabsWhole();
}

// Runs for clicks as well as for switches made in code. A settings tab is checked before any page
// changes, so a refusal only has to put the bar back. The web form loads asynchronously, and its
// page shows a spinner in the meantime.
void MultiSelectDetailsWidget::tabChanged(int index)
{
    // QTabBar reports -1 when its last tab is removed.
    if (index < 0)
        return;
    const int tab = m_tabBar->tabData(index).toInt();
    if (tab == SettingsTab) {
        if (!checkMultiEditValidity()) {
            returnToLastTab();
            return;
        }
        // Must precede any use of the button box or the web view, which do not exist until the
        // first settings tab is opened.
        ensureSettingsPages();
        m_buttonBox->setEnabled(true);
        m_bulkActionWidget->hide();
        loadMultiSettings();
    } else if (tab == ChannelSettingsTab) {
        if (!allOnOneServer()) {
            showInvalidAction(tr(multiEditDevicesOnly));
            returnToLastTab();
            return;
        }
        ensureSettingsPages();
        m_stackedWidget->setCurrentIndex(settingsPageIndex);
        m_buttonBox->setEnabled(true);
        m_bulkActionWidget->hide();
        loadChannelSettings();
    } else {
        // Leaving a form drops it with whatever was typed into it.
        if (m_webView)
            m_webView->load(QUrl(QStringLiteral("about:blank")));
        m_stackedWidget->setCurrentIndex(tab);
        m_bulkActionWidget->setVisible(tab == OverviewTab && !m_compareMode);
    }
    // Reached only when the tab was accepted, so the value still names the previous tab while a
    // refusal is handled.
    m_lastTabIndex = index;
}

void MultiSelectDetailsWidget::returnToLastTab()
{
    // Without the blocker, going back would run tabChanged again. After a refused move from
    // Settings to Channel Settings, that would load the first form anew and lose its input.
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(m_lastTabIndex);
}

bool MultiSelectDetailsWidget::allOnOneServer() const
{
    // Also false for an empty list, so a caller that got true may use the first key.
    return m_keysPerAccount.size() == 1;
}

bool MultiSelectDetailsWidget::allAccountsUseAPIv2() const
{
    for (auto it = m_keysPerAccount.cbegin(); it != m_keysPerAccount.cend(); ++it) {
        Account *account = CentralInformationManager::instance()->account(it.key());
        if (!account || !account->isAPIv2Enabled() || !account->isAPIv2LoggedIn())
            return false;
    }
    return true;
}

// Runs from the general conditions to those for several servers, and the first that fails decides
// the message. Two probes on one server pass; a probe and a device fail on type; two probes on two
// servers fail as multi-edit there is for devices; two devices on two servers further need API v2
// logins and closable sessions.
bool MultiSelectDetailsWidget::checkMultiEditValidity()
{
    bool unreachable = false;
    bool missingRights = false;
    bool missingApiV2 = false;
    QList<int> visited;
    for (const ObjectKey &key : std::as_const(m_objectKeys)) {
        // Looks up each account once, however many of its objects are selected.
        if (visited.contains(key.accountSqlId))
            continue;
        visited.append(key.accountSqlId);
        Account *account = CentralInformationManager::instance()->account(key.accountSqlId);
        if (!account) {
            unreachable = true;
            break;
        }
        missingRights = missingRights || account->readOnly();
        missingApiV2 = missingApiV2 || !account->isAPIv2LoggedIn();
    }
    if (unreachable) {
        showInvalidAction(tr("One or more of the selected Vrax servers are not reachable."));
        return false;
    }
    if (missingRights) {
        showInvalidAction(tr("You do not have sufficient access rights on one or more of the selected Vrax servers."));
        return false;
    }
    // A single object is turned away without a message. This also guards first() below against an
    // empty list.
    if (m_objectKeys.size() < 2)
        return false;
    const int type = m_objectKeys.first().type;
    if (std::any_of(
            m_objectKeys.cbegin(), m_objectKeys.cend(), [type](const ObjectKey &key) { return key.type != type; })) {
        showInvalidAction(tr("Multi-edit is only available for objects of the same type."));
        return false;
    }
    if (allOnOneServer())
        return true;
    if (type != Vrax::DeviceType) {
        showInvalidAction(tr(multiEditDevicesOnly));
        return false;
    }
    if (missingApiV2) {
        showInvalidAction(tr("To use multi-edit across multiple servers, all selected Vrax servers must have API v2 "
                             "enabled and run at least Vrax %1.")
                              .arg(QStringLiteral("24.4.102")));
        return false;
    }
    if (MultiServerSettingsManager::instance()->allSessionsClosable())
        return true;
    showInvalidAction(tr("Background tasks running. Please wait until they are complete."));
    return false;
}

void MultiSelectDetailsWidget::showInvalidAction(const QString &message)
{
    emit showToast(Vrax::InvalidAction, tr("Invalid Action"), message, QString(), QString(), -1);
}

// The form and the editor are made on the first settings tab: most panes are never edited, and a web view is
// costly.
void MultiSelectDetailsWidget::ensureSettingsPages()
{
    // The web view stands for everything built here: once it exists, the button box, the spinner
    // and both pages do too.
    if (m_webView)
        return;
    auto *settingsPage = new QWidget(m_stackedWidget);
    settingsPage->setObjectName(QStringLiteral("settingsPage"));
    auto *layout = new QVBoxLayout(settingsPage);
    layout->setObjectName(QStringLiteral("verticalLayout_7"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_webFocusWrapper = new WebFocusWrapper(settingsPage);
    m_webFocusWrapper->setObjectName(QStringLiteral("webFocusWrapper"));
    m_webFocusWrapper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_webFocusWrapper);
    m_loadingSpinner = new SpinnerWidget(settingsPage, true);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_loadingSpinner->hide();
    layout->addWidget(m_loadingSpinner, 0, Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_7"));
    buttons->setContentsMargins(-1, -1, 9, 9);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, settingsPage);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setContentsMargins(9, 9, 9, 9);
    m_buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // Save stays disabled until the page reports a form that may be saved.
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
    buttons->addWidget(m_buttonBox);
    layout->addLayout(buttons);
    m_stackedWidget->insertWidget(settingsPageIndex, settingsPage);

    auto *multiPage = new QWidget(m_stackedWidget);
    multiPage->setObjectName(QStringLiteral("multiSettingsPage"));
    auto *multiLayout = new QVBoxLayout(multiPage);
    multiLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_multiSettings = new MultiServerSettingsWidget(multiPage);
    m_multiSettings->setObjectName(QStringLiteral("apiv2MultiSettingsWidget"));
    multiLayout->addWidget(m_multiSettings);
    m_stackedWidget->insertWidget(multiSettingsPageIndex, multiPage);

    QuickSurface::prepare();
    m_webView = new QWebEngineView;
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_webFocusWrapper->setWidget(m_webView);
    // The client's named profile keeps logins and files on disk; Qt's default one is off the record.
    m_webPage = new WebPage(WebPage::defaultProfile(), m_webView);
    m_webView->setPage(m_webPage);
    m_webPage->setReapplyAfterAjax(true);

    connect(m_webPage, &WebPage::pageLoaded, this, &MultiSelectDetailsWidget::settingsPageLoaded);
    connect(m_webView, &QWebEngineView::loadStarted, this, [this] { setLoading(true); });
    // Two conditions have to meet: the page's validation and m_saveAllowed, which is read when the
    // signal arrives and so reflects the selection of that moment.
    connect(m_webPage, &WebPage::checkedValidation, this,
        [this](bool canSave) { m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(canSave && m_saveAllowed); });
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MultiSelectDetailsWidget::saveSettings);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, [this] { showTab(OverviewTab); });
    connect(m_multiSettings, &MultiServerSettingsWidget::sessionFinished, this, [this] { showTab(OverviewTab); });
    updateTabs();
}

void MultiSelectDetailsWidget::loadMultiSettings()
{
    if (!checkMultiEditValidity()) {
        qDebug() << "MultiSettingsDetailsWidget::loadMultiSettings called with no multi edit switch validity given. "
                    "This should never happen.";
        return;
    }
    const int type = m_objectKeys.first().type;
    // Several servers always go to the native editor, and a single server does so only for devices
    // with API v2 on. Three devices on one such server open the editor, while three sensors there
    // get the server's web form.
    if (!allOnOneServer() || (allAccountsUseAPIv2() && type == Vrax::DeviceType)) {
        MultiServerSettingsObjectList objects;
        for (const StorageId &id : selectedStorageIds()) {
            m_dataStorage->pgdObject(id);
            objects.push_back(std::make_unique<MultiServerSettingsDeviceObject>(id));
        }
        m_multiSettings->createSettingsPage(std::move(objects));
        m_stackedWidget->setCurrentIndex(multiSettingsPageIndex);
        return;
    }
    if (Account *account = CentralInformationManager::instance()->account(m_objectKeys.first().accountSqlId)) {
        loadForm(UrlFactory::multiEditPageUrl(account, objectIds()));
        // The load has only been started here; the validation signal enables the button later.
        // Until then Save must not submit an unfinished page.
        m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
        m_saveAllowed = true;
        const AccountKey key = accountIdentifier(account);
        // Each number is looked up as a probe, and one that gives no valid id is passed over. A
        // single disconnected probe is enough to block saving, so the search stops there.
        for (int objId : objectIds()) {
            const StorageId probe = m_dataStorage->storageId(objId, Vrax::ProbeType, key);
            // The server cannot apply a form to a probe it has no connection to.
            if (probe.isValid() && m_dataStorage->pgdObject(probe).disconnected()) {
                m_saveAllowed = false;
                break;
            }
        }
    }
    m_stackedWidget->setCurrentIndex(settingsPageIndex);
}

// Needs at least one listed object for first(); tabChanged has made sure of that through
// allOnOneServer, which is false for an empty list.
void MultiSelectDetailsWidget::loadChannelSettings()
{
    Account *account = CentralInformationManager::instance()->account(m_objectKeys.first().accountSqlId);
    if (allOnOneServer() && account)
        loadForm(UrlFactory::multiEditChannelsPageUrl(account, objectIds()));
}

void MultiSelectDetailsWidget::loadForm(const QUrl &url)
{
    // A save still pending from an earlier form is forgotten here; otherwise the end of this load
    // would be taken for its answer and switch to the Overview tab.
    m_saving = false;
    m_webView->load(url);
}

// The spinner and the web view share the page, and one is hidden while the other shows. The focus
// goes to the form only when loading ends, as a hidden widget cannot take it.
void MultiSelectDetailsWidget::setLoading(bool on)
{
    m_loadingSpinner->setVisible(on);
    if (on)
        m_loadingSpinner->start();
    else
        m_loadingSpinner->stop();
    m_webView->setVisible(!on);
    m_webFocusWrapper->setVisible(!on);
    if (!on)
        m_webFocusWrapper->setFocus();
}

// Handles the end of every load in the web view: a form, the answer to a save, and the blank page
// that replaces a form. The saving flag tells the second from the others.
void MultiSelectDetailsWidget::settingsPageLoaded(bool ok)
{
    if (!ok) {
        // A form that did not load ends the busy state with a word why; the address carries the login.
        qWarning() << "The multi-edit form could not be loaded:" << maskCredentials(m_webView->url().toString());
        setLoading(false);
        // No message once the user has left the settings, since the form is no longer what they
        // are waiting for.
        if (settingsTabShown())
            emit showToast(Vrax::Information, tr("Settings"),
                tr("The settings form could not be loaded from the server."), QString(), QString(), -1);
        return;
    }
    if (m_saving) {
        // Cleared before the switch, because showing the Overview tab loads a blank page whose end
        // arrives here as well.
        m_saving = false;
        showTab(OverviewTab);
        m_webView->show();
    }
    setLoading(false);
}

void MultiSelectDetailsWidget::saveSettings()
{
    // The script runs asynchronously in the page, so the flag set after this call is in place
    // before the answer loads. It relies on the served page providing jQuery.
    m_webPage->runJavaScript(QStringLiteral("$('form').submit();"));
    m_saving = true;
    setLoading(true);
}

// The account is dropped, so the numbers are unambiguous only for a selection on one server; both
// callers build the address of such a form.
QList<int> MultiSelectDetailsWidget::objectIds() const
{
    QList<int> ids;
    for (const ObjectKey &key : m_objectKeys)
        ids.append(key.objId);
    return ids;
}

// The widgets stay owned by the pane and are deleted when their objects are removed, so the
// pointers are not to be kept.
QList<MultiGraphWidget *> MultiSelectDetailsWidget::graphs() const
{
    QList<MultiGraphWidget *> shown;
    for (const GraphEntry &entry : m_graphs)
        shown.append(entry.graph);
    return shown;
}

// Resolves the listed keys to storage ids in list order, remembering the identifier of each
// account it has found. Objects whose account or id cannot be found are logged and left out, so
// the result may be shorter: three objects with one unknown give two ids.
StorageIdList MultiSelectDetailsWidget::selectedStorageIds() const
{
    QHash<int, AccountKey> keys;
    StorageIdList ids;
    for (const ObjectKey &key : m_objectKeys) {
        if (!keys.contains(key.accountSqlId)) {
            Account *account = CentralInformationManager::instance()->account(key.accountSqlId);
            if (!account) {
                qCritical() << "Account not found for BulkAction!";
                continue;
            }
            keys.insert(key.accountSqlId, accountIdentifier(account));
        }
        const StorageId id = m_dataStorage->storageId(key.objId, key.type, keys.value(key.accountSqlId));
        if (id.isValid())
            ids.append(id);
        else
            qCritical() << "StorageId not found for BulkAction!";
    }
    return ids;
}

// Works on the selection as it is at the click. An empty result, also when no object could be
// resolved, opens no dialog.
void MultiSelectDetailsWidget::bulkStatusActionTriggered(BaseActionDialog::ActionType type, int optionalValue)
{
    const StorageIdList ids = selectedStorageIds();
    if (ids.isEmpty()) {
        qDebug() << "MultiSelectDetailsWidget::bulkStatusActionTriggered"
                 << "No elements found!";
        return;
    }
    auto *dialog = new StatusActions(type, optionalValue, ids);
    // The dialog has no parent and show() returns at once, so closing it is what frees it. The
    // pane is the context of the connection below: if it is destroyed first, the finished action
    // triggers no refresh from here.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseActionDialog::actionFinished, this,
        [] { VraxDesktopApplication::instance()->refreshAllAccounts(); });
    dialog->show();
}

// A subclass of QWidget does not draw a style sheet background by itself, hence the explicit call.
void MultiSelectDetailsWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    paintStyledBackground(this);
}

#include "moc_MultiSelectDetailsWidget.cpp"
