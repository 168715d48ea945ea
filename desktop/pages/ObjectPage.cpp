/*
 * Builds what the pages of one object have in common: header, tab bar, tab widgets, refreshes and
 * actions. The setup has an order: setupScrollFrame makes the scroll area, setupTabRow the tab bar
 * and the central layout, and setupTabs, which uses all three, comes after them. From then on a
 * change of the current tab sets the scroll bar, notes the poll count and calls the page's own
 * switchView, which can turn to the show...Tab methods; these fetch their widget from m_tabArea,
 * wire it to the page and load it for pageObject(). Refreshes compare noted counts of status polls
 * with the account's, so that data asked for after a poll is not read again for it.
 */
#include "desktop/pages/ObjectPage.h"

#include "desktop/api/GetScannowRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/AlarmTableWidget.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/ObjectSettingsWidget.h"
#include "desktop/pages/PageTabArea.h"
#include "desktop/pages/SysInfoWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/pages/UdpMessagesWidget.h"
#include "desktop/records/VraxObject.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ElidedTitleLabel.h"
#include "desktop/widgets/IconCache.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/RowBreakLayout.h"
#include "desktop/widgets/ScrollingTabStrip.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

ObjectPage::ObjectPage(QWidget *parent)
    : QFrame(parent)
{ }

// Defined here and not in the header, where PageTabArea is only declared: the unique_ptr needs the
// whole type to delete it.
ObjectPage::~ObjectPage() = default;

QWidget *ObjectPage::currentTabWidget() const
{
    // m_tabArea is null until setupTabs has run, so this must not be asked earlier.
    return m_tabArea->current();
}

// Form

QWidget *ObjectPage::setupScrollFrame(const char *name, int width, int height)
{
    setObjectName(QLatin1String(name));
    resize(width, height);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the pane. Without this they would keep a width of their
    // own, and the header would have no reason to break its line or shorten the name.
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The scroll area takes ownership of the contents widget, which is why it is made without a
    // parent.
    m_scrollArea->setWidget(contents);
    outer->addWidget(m_scrollArea);
    return contents;
}

QLabel *ObjectPage::makeNameLabel(QWidget *header, int minimumHeight)
{
    // In a pane narrower than the header the name is shortened, never cut at the pane's edge.
    m_nameLabel = new ElidedTitleLabel(header);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameLabel->setMinimumHeight(minimumHeight);
    m_nameLabel->setProperty("texttype", QStringLiteral("text-header"));
    return m_nameLabel;
}

PriorityWidget *ObjectPage::makePriorityStars(QWidget *header)
{
    m_priorityStarsWidget = new PriorityWidget(header);
    m_priorityStarsWidget->setObjectName(QStringLiteral("priorityStarsWidget"));
    return m_priorityStarsWidget;
}

void ObjectPage::addCrumbs(QHBoxLayout *row, const QList<QLabel *> &labels)
{
    for (QLabel *label : labels) {
        // A label left to guess its format would read a server name with tags in it as markup.
        label->setTextFormat(Qt::PlainText);
        label->setProperty("texttype", QStringLiteral("text-body0"));
        row->addWidget(label);
    }
}

void ObjectPage::makeHeaderButtons(QWidget *header)
{
    const QString icons = QStringLiteral(":/actionicons/resources/graphics/");
    m_resumeButton = pageHeaderButton(header, "resumeButton", icons + QLatin1String("action_resume.svg"));
    setControlAction(m_resumeButton, tr("Resume"));
    m_pauseButton = pageHeaderButton(header, "pauseButton", icons + QLatin1String("action_pause.svg"));
    setControlAction(m_pauseButton, tr("Pause"));
    m_checkNowButton = pageHeaderButton(header, "checkNowButton", icons + QLatin1String("action_check_now.svg"));
    setControlAction(m_checkNowButton, tr("Scan now"));
    m_overflowButton = pageHeaderButton(header, "overflowButton", icons + QLatin1String("action_overflow.svg"));
    m_overflowButton->setAccessibleName(tr("More"));
}

// The layout is returned without a parent and belongs to the layout or widget it is then added to.
// A title with a negative spacing, as when the style decides it, gives the line a spacing of 6; a
// spacing of 10 is taken as it is.
QLayout *ObjectPage::headerLine(QHBoxLayout *title, const QList<QToolButton *> &buttons)
{
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *button : buttons)
        actions->addWidget(button);
    // The buttons close the name's line, or go onto a line of their own below it where the pane is too narrow for
    // the whole name beside them; only a pane narrower than the name alone shortens it.
    auto *line = new RowBreakLayout(title->spacing() < 0 ? 6 : title->spacing());
    line->setLeadKeptWhole(true);
    // The title's margins move to the whole line. They must be read before the next statement
    // clears them, and left on both they would count twice.
    line->setContentsMargins(title->contentsMargins());
    title->setContentsMargins(0, 0, 0, 0);
    line->addLayout(title);
    line->addLayout(actions);
    return line;
}

void ObjectPage::setupTabRow(QWidget *contents, QVBoxLayout *column, const TabRowLook &look)
{
    auto *tabRow = new QHBoxLayout;
    if (look.layoutName)
        tabRow->setObjectName(QLatin1String(look.layoutName));
    tabRow->setContentsMargins(0, look.topMargin, 0, 0);
    m_tabBar = new QTabBar(contents);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    m_tabBar->setAutoFillBackground(look.filled);
    // The tabs stand in a strip that moves only when the user scrolls it, never under the pointer.
    auto *strip = new ScrollingTabStrip(m_tabBar, contents);
    strip->setObjectName(QStringLiteral("tabStrip"));
    // The policy goes to the strip and not to the tab bar inside it, since the strip is what the
    // row lays out.
    if (look.verticalPolicy)
        strip->setSizePolicy(QSizePolicy::Preferred, *look.verticalPolicy);
    tabRow->addWidget(strip);
    // The stretch takes the width that the strip leaves, which keeps the tabs at the left.
    tabRow->addStretch();
    column->addLayout(tabRow);
    auto *line = new QFrame(contents);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    column->addWidget(line);
    m_centralLayout = new QVBoxLayout;
    m_centralLayout->setObjectName(QStringLiteral("centralLayout"));
    m_centralLayout->setContentsMargins(0, 8, 0, 8);
    // The tab area takes the height the header and the tab row leave, and what a tab's widget cannot fill stays empty
    // below it: spread over the column, that height would move the tab row with every tab chosen.
    m_centralLayout->addStretch();
    // The factor 1 hands the spare height to this layout; the tab row and the line above it were
    // added with none.
    column->addLayout(m_centralLayout, 1);
}

void ObjectPage::setupTabs(const QList<QPair<QString, Tab>> &tabs, QWidget *overview)
{
    fitPageTabs(m_tabBar);
    // The tabs are added before the connections below are made. Adding the first one makes it
    // current and emits currentChanged, and switchView would then run while m_tabArea is still
    // null and the tab has no data yet.
    for (const auto &tab : tabs)
        m_tabBar->setTabData(m_tabBar->addTab(tab.first), tab.second);
    // The graphs are sized to the tab's width, and their height follows it: a scroll bar that came and went with
    // their height would change that width, and each change would load the graphs again. While the Graphs tab is
    // open the bar keeps its place.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        m_scrollArea->setVerticalScrollBarPolicy(
            tabAt(index) == GraphsTab ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    });
    // Slots run in the order they were connected, so this must stay ahead of switchView: the count
    // is taken before the tab's widget asks for its data. A poll sent during that load then counts
    // as newer than the tab, and its refresh is not skipped.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this] {
        m_tabShownAtPoll = sentStatusPolls(pageAccount());
        m_tabChosenDuringUserLoad = true;
    });
    connect(m_tabBar, &QTabBar::currentChanged, this, &ObjectPage::switchView);
    overview->hide();
    // From here on a change of tab can be served, so a page should not switch tabs before this
    // point.
    m_tabArea = std::make_unique<PageTabArea>(m_centralLayout, overview);
}

void ObjectPage::addShareMenu(QMenu *menu, Vrax::TreeObjectType type)
{
    // The account and the object are read when an entry is chosen, not when the menu is built. One
    // menu therefore serves all objects the page shows in turn; only the type is fixed.
    QMenu *share = menu->addMenu(tr("Share"));
    connect(share->addAction(tr("Send Link by Email")), &QAction::triggered, this, [this, type] {
        // Waits for the event loop, so that the menu is done before the mail is prepared. With the
        // page as context, the call is dropped if the page is deleted first.
        QTimer::singleShot(0, this, [this, type] {
            // The account may be gone by the time the menu has closed.
            if (Account *account = pageAccount())
                shareObjectLinkByMail(type, account->server(), pageObject().objId(), pageObject().name());
        });
    });
    connect(share->addAction(tr("Open in a Web Browser")), &QAction::triggered, this, [this, type] {
        if (Account *account = pageAccount())
            openServerWebAddress(objectWebPageUrl(type, account->server(), pageObject().objId()));
    });
}

// Tabs

ObjectPage::Tab ObjectPage::tabAt(int index) const
{
    // The tab bar reports -1 when it has no tabs. An index past the end has no data, which reads
    // as 0 and so gives OverviewTab as well.
    return index < 0 ? OverviewTab : Tab(m_tabBar->tabData(index).toInt());
}

int ObjectPage::tabOf(Tab tab) const
{
    // A tab's place differs from its enum value as soon as one before it is left out. With
    // Overview, Graphs, Alarms and Log, LogTab has the value 6 but stands at index 3.
    for (int index = 0; index < m_tabBar->count(); ++index) {
        if (tabAt(index) == tab)
            return index;
    }
    return -1;
}

int ObjectPage::currentIndex() const
{
    return m_tabBar->currentIndex();
}

bool ObjectPage::showTab(Tab tab)
{
    // When the tab is already current, the tab bar emits nothing: the result is true, but
    // switchView does not run and the tab is not loaded again.
    const int index = tabOf(tab);
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
    return index >= 0;
}

void ObjectPage::setHistoryTabPresent(bool present)
{
    // Looking for the tab first makes repeated calls harmless: a second call with true adds no
    // second tab. If the tab removed is the current one, the tab bar moves to another and emits
    // currentChanged, so switchView runs from within this call.
    const int history = tabOf(HistoryTab);
    if (present && history < 0)
        m_tabBar->setTabData(m_tabBar->addTab(tr("History")), HistoryTab);
    else if (!present && history >= 0)
        m_tabBar->removeTab(history);
}

void ObjectPage::setCommentIcon(bool commentAvailable)
{
    const int comments = tabOf(CommentsTab);
    if (comments >= 0)
        m_tabBar->setTabIcon(comments, commentAvailable ? IconCache::icon(IconCache::CommentAvailable) : QIcon());
}

void ObjectPage::setMarksEditable(bool editable, bool hinted)
{
    m_priorityStarsWidget->setEditable(editable);
    m_priorityStarsWidget->setToolTip(hinted ? tr("Set a priority") : QString());
    // This class makes no favourite button of its own; on a page that sets none the pointer stays
    // null and the stars alone are changed.
    if (!m_favoriteButton)
        return;
    m_favoriteButton->setEnabled(editable);
    m_favoriteButton->setToolTip(hinted ? tr("Set a favorite") : QString());
}

// Kind and name are put in by one call of arg, so a "%1" inside a name is not taken for a
// placeholder. The suffix is appended as it is: it may hold markup, and a caller must escape what
// is not meant as such.
void ObjectPage::setPageName(const QString &kind, const QString &name, const QString &shortName, const QString &suffix)
{
    // The name comes from the server: markup in it is shown as text.
    m_nameLabel->setText(QStringLiteral("<b>%1</b> %2")
                             .arg(kind.toHtmlEscaped(), (shortName.isEmpty() ? name : shortName).toHtmlEscaped())
        + suffix);
    m_nameLabel->setToolTip(shortName.isEmpty() ? QString() : name.toHtmlEscaped());
    // Gets the texts unescaped and the whole name even where the label shows the short one, since
    // an accessible name is plain text.
    setScrollAreaName(kind, name);
}

void ObjectPage::setScrollAreaName(const QString &kind, const QString &name)
{
    m_scrollArea->setAccessibleName(QStringLiteral("%1 %2").arg(kind, name));
}

void ObjectPage::setScrollAreaDescription(const QString &description)
{
    m_scrollArea->setAccessibleDescription(description);
}

void ObjectPage::bindAccount(Account *account)
{
    // Without this, an earlier account destroyed later on would still call accountDestroyed and
    // clear the pointer to the new one. It also keeps a second call with the same account from
    // connecting twice.
    if (m_currentAccount)
        disconnect(m_currentAccount, &QObject::destroyed, this, &ObjectPage::accountDestroyed);
    m_currentAccount = account;
    connect(account, &QObject::destroyed, this, &ObjectPage::accountDestroyed);
    bindGenericSync(account);
}

void ObjectPage::accountDestroyed()
{
    m_currentAccount = nullptr;
}

void ObjectPage::bindGenericSync(Account *account)
{
    // The old connections go first. Bound twice to the same sync, one click on the flag would
    // toggle the favourite twice and so leave it as it was. A sync deleted meanwhile has cleared
    // the pointer and its connections itself.
    if (m_genericSync) {
        disconnect(this, &ObjectPage::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        disconnect(this, &ObjectPage::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
    m_genericSync = account ? SyncRegistry::genericSync(account->sqlId()) : nullptr;
    if (m_genericSync) {
        m_genericSync->answerTo(this);
        connect(this, &ObjectPage::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        connect(this, &ObjectPage::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
}

void ObjectPage::showGraphsTab(int liveInterval, bool sensor)
{
    const VraxObject &object = pageObject();
    m_tabArea->ensure<GraphsWidget>(this)->load(
        pageAccount(), object.objId(), object.pathText(true, false), object.name(), liveInterval, sensor);
}

AlarmTableWidget *ObjectPage::showAlarmsTab(bool withChildren)
{
    auto *alarms = m_tabArea->ensure<AlarmTableWidget>(this);
    // The widget may be the one from an earlier call, still connected; one click would then
    // navigate twice. This also drops what the page connected to the returned widget, so the page
    // must connect its own slots again after each call.
    alarms->disconnect(this);
    connect(alarms, &AlarmTableWidget::navigateTo, this, &ObjectPage::navigateTo);
    alarms->setupColumns(pageAccount(), pageObject().objId(), withChildren);
    return alarms;
}

// The Log and History tabs share one widget: the columns of the one shown are stored before it turns to the other.
void ObjectPage::showLogsTab(bool history)
{
    if (auto *logs = qobject_cast<LogsListWidget *>(m_tabArea->current()))
        logs->saveSettings();
    loadObjectLogs(m_tabArea->ensure<LogsListWidget>(this), pageAccount(), pageObject().objId(), history);
}

void ObjectPage::showSettingsTab(
    const QString &kinds, bool editable, const std::function<void(int)> &linked, const std::function<void()> &saved)
{
    auto *settings = m_tabArea->ensure<ObjectSettingsWidget>(this);
    // The two functions are connected with the page as their context, so this drops the ones from
    // the last call too. Otherwise a function made for the object shown before would still answer.
    settings->disconnect(this);
    connect(settings, &ObjectSettingsWidget::clickedInternalLink, this, linked);
    connect(settings, &ObjectSettingsWidget::savedSettings, this, saved);
    settings->load(pageAccount(), pageObject().objId(), kinds, editable);
}

void ObjectPage::showTriggersTab(int parentId, bool inherited, const std::function<void(bool)> &inheritanceChanged)
{
    auto *triggers = m_tabArea->ensure<TriggersAndNotifications>(this);
    // As in showSettingsTab, the function of an earlier call must go: it would apply a change of
    // inheritance a second time, perhaps to the object shown before.
    triggers->disconnect(this);
    connect(triggers, &TriggersAndNotifications::navigateTo, this, &ObjectPage::navigateTo);
    connect(triggers, &TriggersAndNotifications::updateInheritance, this, inheritanceChanged);
    triggers->load(pageAccount(), pageObject().objId(), parentId, false);
    triggers->setInheritChecked(inherited);
}

void ObjectPage::showCommentsTab(const QString &comment, const std::function<void(const QString &)> &updated)
{
    auto *comments = m_tabArea->ensure<CommentsWidget>(this);
    comments->disconnect(this);
    connect(comments, &CommentsWidget::commentUpdated, this, updated);
    comments->load(pageAccount(), VraxClient::instance(), pageObject().objId(), comment);
}

void ObjectPage::refreshCurrentTab()
{
    // A tab opened after the poll was sent shows its news already.
    if (askedSinceAppliedPoll(pageAccount(), m_tabShownAtPoll))
        return;
    // Tab widgets outside this chain, such as the settings form or the comments, are left alone,
    // so a poll does not load over what is being typed there. With no current widget each cast
    // gives null and nothing happens.
    QWidget *current = m_tabArea->current();
    if (auto *alarms = qobject_cast<AlarmTableWidget *>(current))
        alarms->refresh();
    else if (auto *logs = qobject_cast<LogsListWidget *>(current))
        logs->refresh(true);
    else if (auto *messages = qobject_cast<UdpMessagesWidget *>(current))
        messages->refresh();
    else if (auto *graphs = qobject_cast<GraphsWidget *>(current))
        graphs->refresh(true);
    else if (auto *sysInfo = qobject_cast<SysInfoWidget *>(current))
        sysInfo->reload();
}

void ObjectPage::noteLoadAsked()
{
    // To be called as the request is sent, not when its answer comes. A poll sent in between would
    // otherwise count as covered, though the answer may not hold its news. Without an account the
    // note is -1.
    m_loadAskedAtPoll = sentStatusPolls(pageAccount());
}

void ObjectPage::noteUserLoadAsked()
{
    // The connection in setupTabs sets the flag again at the next change of tab, including one
    // made by showTab.
    m_tabChosenDuringUserLoad = false;
}

// The refresh of a window's first poll comes while the page that the navigation opened loads, and a sensor page hears
// a poll's refresh both from the view that holds it and from the event bus.
bool ObjectPage::loadCoversPoll() const
{
    // Once the first of two refreshes for one poll has called noteLoadAsked, the second finds its
    // poll covered here and can be dropped.
    return askedSinceAppliedPoll(pageAccount(), m_loadAskedAtPoll);
}

bool ObjectPage::refreshWaitsUntilShown(bool automatic)
{
    if (isVisible())
        return false;
    // One refresh that was not automatic decides for all that wait. A first automatic one stores
    // true; one asked for by the user then makes it false, and later automatic ones leave it
    // false, since true && false is false.
    m_waitingRefresh = automatic && m_waitingRefresh.value_or(true);
    return true;
}

void ObjectPage::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!m_waitingRefresh)
        return;
    // Queued: the view that shows the page again may give it another object right after, whose load covers the poll.
    QTimer::singleShot(0, this, [this] {
        // Checked again because things may have changed since the call was queued: the page may be
        // hidden once more, in which case the refresh goes on waiting, or an earlier queued call
        // may have done the work.
        if (!m_waitingRefresh || !isVisible())
            return;
        const bool automatic = *m_waitingRefresh;
        // Cleared before refreshShown runs, and also when the last load covers the poll, so that
        // one wait leads to at most one refresh.
        m_waitingRefresh.reset();
        if (!loadCoversPoll())
            refreshShown(automatic);
    });
}

// Actions

void ObjectPage::requestScanNow(const std::function<void()> &started)
{
    // Returns without a message for accounts that may only read or acknowledge; started does not
    // run then.
    Account *account = pageAccount();
    if (!account || account->readOnly() || account->readOnlyAcknowledge())
        return;
    // The page is the request's parent, so a request still running goes with the page.
    auto *request = new GetScannowRequest(VraxClient::instance(), account, pageObject().objId(), this);
    connect(request, &BaseRequest::success, this, [request, started] {
        // Deleted later and not at once, since the request is still emitting the signal that led
        // here.
        request->deleteLater();
        started();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        report(tr("Scan Now"), tr("The scan could not be started: %1").arg(message));
    });
    // Sent after both connections are made, so that no answer can come before someone listens.
    request->go();
}

void ObjectPage::openStatusActions(bool pause, const StorageId &id, const std::function<void()> &finished)
{
    if (!pageAccount())
        return;
    auto *dialog
        = new StatusActions(pause ? BaseActionDialog::Pause : BaseActionDialog::Resume, 0, StorageIdList { id }, this);
    // show() returns at once, so the dialog must delete itself when it closes; finished runs
    // later, if the action is carried out.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &BaseActionDialog::actionFinished, this, finished);
    dialog->show();
}

void ObjectPage::openGraphWindow(int accountSqlId, int status, int graphId, bool sensor)
{
    auto *application = VraxDesktopApplication::instance();
    if (!pageAccount() || !application || !application->windowManager())
        return;
    const VraxObject &object = pageObject();
    // The values travel by name, so a key changed here must change where the window reads it. The
    // index counts one lower than the graph id: id 1 becomes 0 and id 0 becomes -1. The parent is
    // stored as a plain QWidget pointer and must be read back as that type.
    application->windowManager()->openObjectWindow(accountSqlId, object.objId(),
        { { QStringLiteral("liveInterval"), object.intervalRaw() },
            { QStringLiteral("objectText"), object.pathText(true, false) },
            { QStringLiteral("secondText"), object.name() }, { QStringLiteral("status"), status },
            { QStringLiteral("graphIndex"), graphId - 1 }, { QStringLiteral("flagA"), sensor },
            { QStringLiteral("flagB"), sensor },
            { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window()) } });
}

void ObjectPage::report(const QString &title, const QString &text)
{
    // Title and text are copied into the call, because the caller's strings may be gone when it
    // runs. If the page is deleted before that, no box appears.
    QTimer::singleShot(0, this, [this, title, text] { execPlainMessageBox(QMessageBox::Warning, title, text, this); });
}

#include "moc_ObjectPage.cpp"
