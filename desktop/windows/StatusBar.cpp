/*
 * Shows server and view name, notices, search, refresh and one counter per sensor state in a
 * single bar. Counts arrive over the event bus; updateStatus() takes those meant for this bar and
 * stops the refresh spinner, and a map shared by all bars keeps the last counts for bars created
 * later. Searches run from the field, its button or the suggestion list into startSearch(), while
 * eventFilter() opens and closes the two lists. A bar for one account needs setAccount() before it
 * can accept that account's counts, and the account is looked up by id when it is needed.
 */
#include "StatusBar.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/SearchResultWidget.h"
#include "desktop/dialogs/ProductLinks.h"
#include "desktop/dialogs/SuggestionWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QToolButton>
#include <QUrl>

namespace {

// One row ties together what belongs to a counter: its names for the style sheet, the status its
// widget carries, the StatusStore member with its number and the flag sent out on a click. A new
// counter needs a new row and no other change in this code.
struct CounterKind
{
    const char *objectName;
    const char *statusType;
    int rawStatus;
    int StatusStore::*count;
    Vrax::SensorsRequestType flag;
};

// The counters left to right. The state names are style-sheet selectors, so none of them is translated.
const CounterKind counterKinds[] = {
    { "downStatus", "down", Vrax::RawStatusDown, &StatusStore::down, Vrax::SensorsRequestType::Down },
    { "downPartStatus", "partdown", Vrax::RawStatusDownPartial, &StatusStore::downPartial,
        Vrax::SensorsRequestType::DownPartial },
    { "downAckStatus", "downack", Vrax::RawStatusDownAcknowledged, &StatusStore::downAcknowledged,
        Vrax::SensorsRequestType::DownAcknowledged },
    { "warnStatus", "warning", Vrax::RawStatusWarning, &StatusStore::warning, Vrax::SensorsRequestType::Warning },
    { "upStatus", "up", Vrax::RawStatusUp, &StatusStore::up, Vrax::SensorsRequestType::Up },
    { "pausedStatus", "paused", Vrax::RawStatusPausedByUser, &StatusStore::paused, Vrax::SensorsRequestType::Paused },
    { "unusualStatus", "unusual", Vrax::RawStatusUnusual, &StatusStore::unusual, Vrax::SensorsRequestType::Unusual },
    { "unknownStatus", "unknown", Vrax::RawStatusUnknown, &StatusStore::unknown, Vrax::SensorsRequestType::Unknown },
};

QSpacerItem *expandingSpacer(int height = 20)
{
    return new QSpacerItem(40, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The counts each account's device sync announced last. The sync announces changes only, so a bar bound after the
// announcement (a window opened again while the client kept running) starts from these.
QHash<int, StatusStore> &announcedCounts()
{
    // Both statics are set up on the first call: the map, and the one connection that fills it for
    // the rest of the run. Later calls only return the map, so more bars do not mean more
    // connections.
    static QHash<int, StatusStore> counts;
    static const QMetaObject::Connection tracking = QObject::connect(EventBus::instance(), &EventBus::statusUpdated,
        qApp, [](int sqlId, const StatusStore &statuses, bool statusOverall) {
            // Overall figures are not those of a single account; stored under an id they would
            // give a later bar the wrong numbers.
            if (!statusOverall)
                counts.insert(sqlId, statuses);
        });
    Q_UNUSED(tracking)
    return counts;
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent)
    , m_eventBus(EventBus::instance())
{
    // Called for its side effect: the first bar starts the recording, so that announcements from
    // then on are kept for bars made later. The result is not needed here.
    announcedCounts();
    connect(m_eventBus, &EventBus::statusUpdated, this, &StatusBar::updateStatus);
    setupForm();

    m_additionalMessageLabel->hide();
    connect(m_additionalMessageLabel, &ClickableLabel::clicked, this, &StatusBar::additionalMessageClicked);
    m_backButton->setEnabled(false);
    updateRefreshIcon();
    m_backgroundTasks->hide();
    m_timeoutWarning->hide();
    for (StatusWidget *counter : qAsConst(m_counters)) {
        counter->hide();
        connect(counter, &StatusWidget::clicked, this, &StatusBar::statusClicked);
    }

    m_searchResults = std::make_unique<SearchResultWidget>();
    m_searchResults->installEventFilter(this);
    // A section header only opens or closes its rows; a chosen object ends the search.
    connect(m_searchResults.get(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (item->childCount() == 0)
            m_searchResults->hide();
    });
    // The filters on the field, the results and the suggestions bring their presses and keys to
    // eventFilter(), which decides when the lists open and close.
    m_searchEdit->installEventFilter(this);
    m_suggestions = new SuggestionWidget(m_searchEdit, this);
    m_suggestions->installEventFilter(this);
    connect(m_suggestions, &QTreeWidget::itemClicked, this, &StatusBar::searchCompleted);
    // Only the user's own typing asks for suggestions, so a term taken from them does not reopen the list.
    connect(m_searchEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Suggestions start with the third character: ab asks for nothing, abc does.
        if (text.length() > 2)
            m_suggestions->updateSuggestions(SuggestionWidget::MatchingTerms);
    });
    // Return in the field clicks the button, so both ways reach startSearch() along one path;
    // searchCompleted() relies on this too.
    connect(m_searchEdit, &QLineEdit::returnPressed, m_searchButton, &QToolButton::click);
    connect(m_searchButton, &QToolButton::clicked, this, &StatusBar::startSearch);

    m_refreshButton->setButtonType(CustomToolButton::ghostButton);
    connect(m_refreshButton, &QToolButton::clicked, this, &StatusBar::refreshClicked);
    auto *refreshKey = new QShortcut(QKeySequence::Refresh, this);
    refreshKey->setContext(Qt::WindowShortcut);
    refreshKey->setAutoRepeat(false);
    connect(refreshKey, &QShortcut::activated, this, &StatusBar::refreshClicked);
    connect(m_backgroundTasks, &QToolButton::clicked, this, [this] { updateBackgroundTasks(Vrax::BackgroundTasks); });
}

// Defined here because deleting the search results through the unique pointer needs the complete
// SearchResultWidget, which is included above.
StatusBar::~StatusBar() = default;

void StatusBar::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StatusBar"));
    resize(1190, 145);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 8, 8, 8);

    m_backButton = addToolButton(QStringLiteral("backButton"), QStringLiteral(":/actionicons/back"));
    m_backButton->setPopupMode(QToolButton::InstantPopup);
    m_backButton->setAccessibleName(tr("Back"));
    layout->addWidget(m_backButton);

    auto *nameOverloadLayout = new QVBoxLayout;
    nameOverloadLayout->setObjectName(QStringLiteral("nameOverloadLayout"));
    nameOverloadLayout->setSpacing(0);
    auto *nameLayout = new QHBoxLayout;
    nameLayout->setObjectName(QStringLiteral("nameLayout"));
    nameLayout->setSpacing(2);
    m_nameLabel = new QLabel(tr("Some server name"), this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::RichText);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    nameLayout->addWidget(m_nameLabel);
    m_lastGoodPollLabel = new QLabel(tr("Data of the last good poll"), this);
    m_lastGoodPollLabel->setObjectName(QStringLiteral("lastGoodPollLabel"));
    m_lastGoodPollLabel->setTextFormat(Qt::PlainText);
    m_lastGoodPollLabel->setProperty("texttype", QStringLiteral("text-subheader-light"));
    m_lastGoodPollLabel->hide();
    nameLayout->addWidget(m_lastGoodPollLabel);
    nameLayout->addItem(expandingSpacer());
    nameOverloadLayout->addLayout(nameLayout);
    auto *overloadLayout = new QHBoxLayout;
    overloadLayout->setObjectName(QStringLiteral("overloadLayout"));
    m_additionalMessageLabel = new ClickableLabel(this);
    m_additionalMessageLabel->setObjectName(QStringLiteral("additionalMessageLabel"));
    m_additionalMessageLabel->setText(tr("Overload protection is active"));
    overloadLayout->addWidget(m_additionalMessageLabel);
    overloadLayout->addItem(expandingSpacer(1));
    nameOverloadLayout->addLayout(overloadLayout);
    layout->addLayout(nameOverloadLayout);
    layout->addItem(expandingSpacer());

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_searchEdit->setMinimumSize(0, 0);
    setFieldHint(m_searchEdit, tr("Search"));
    layout->addWidget(m_searchEdit);
    const bool dark = VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive();
    m_searchButton = addToolButton(QStringLiteral("searchButton"),
        dark ? QStringLiteral(":/common/search_magnifier_dark") : QStringLiteral(":/common/search_magnifier"));
    m_searchButton->setIconSize(QSize(16, 16));
    m_searchButton->setText(QStringLiteral("..."));
    // The button shows only its magnifier: a screen reader and the tool tip say what it does.
    setControlAction(m_searchButton, tr("Search"));
    layout->addWidget(m_searchButton);
    layout->addItem(expandingSpacer());

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(2);
    m_timeoutWarning = addToolButton(QStringLiteral("timeoutWarning"),
        dark ? QStringLiteral(":/notifications/warning_dark") : QStringLiteral(":/notifications/warning"));
    buttons->addWidget(m_timeoutWarning);
    m_backgroundTasks = addToolButton(QStringLiteral("backgroundTasks"), QStringLiteral(":/svg/backgroundtasks"));
    buttons->addWidget(m_backgroundTasks);
    m_refreshButton = new SpinnerToolButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setIconSize(QSize(16, 16));
    m_refreshButton->setText(tr("Reload"));
    m_refreshButton->setToolTip(tr("Refresh"));
    buttons->addWidget(m_refreshButton);
    // The counters are appended in table order and showCounts() relies on it: the widget at
    // position i of m_counters belongs to row i of counterKinds.
    for (const CounterKind &kind : counterKinds) {
        auto *counter = new StatusWidget(this);
        counter->setObjectName(QLatin1String(kind.objectName));
        counter->setProperty("statustype", QLatin1String(kind.statusType));
        counter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Also the key by which statusClicked() finds the row again, so each row needs a status of
        // its own.
        counter->setStatus(kind.rawStatus);
        buttons->addWidget(counter);
        m_counters.append(counter);
    }
    layout->addLayout(buttons);
}

QToolButton *StatusBar::addToolButton(const QString &objectName, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(QIcon(icon));
    return button;
}

void StatusBar::setServerName(const QString &name)
{
    m_serverName = name;
    updateNameLabel();
}

void StatusBar::setViewName(const QString &name)
{
    m_viewName = name;
    updateNameLabel();
}

void StatusBar::clearViewName()
{
    m_viewName.clear();
    updateNameLabel();
}

// Called whenever either name changes. Without a view name only the server name is shown; with
// Core and Devices the label shows both, Devices in bold.
void StatusBar::updateNameLabel()
{
    // The label is rich text: names from the server must not turn into markup.
    const QString server = m_serverName.toHtmlEscaped();
    // Both names go into one arg() call, which fills the two places in a single pass. With two
    // calls in a row, a server named Load %2 would have the view name put into its own name.
    m_nameLabel->setText(
        m_viewName.isEmpty() ? server : QStringLiteral("%1 > <b>%2</b>").arg(server, m_viewName.toHtmlEscaped()));
}

// Binds the bar to one account. The id is stored first, because showAccountValidity() and the
// lookup of the announced counts use it. The unique connections keep a repeated call for the same
// account from running those slots twice per signal.
void StatusBar::setAccount(Account *account)
{
    m_accountId = account->sqlId();
    connect(account, &Account::willAutoUpdate, this, &StatusBar::showSpinner, Qt::UniqueConnection);
    connect(account, &Account::requestsTimeOutStatusUpdated, m_timeoutWarning, &QWidget::show);
    connect(m_timeoutWarning, &QToolButton::clicked, this, &StatusBar::showTimeoutMessage, Qt::UniqueConnection);
    // A failed poll whose error leaves the views in place (a gateway's answer, say) keeps what the last good poll
    // brought: the bar says so until a poll succeeds again.
    connect(account, &Account::validityChanged, this, &StatusBar::showAccountValidity, Qt::UniqueConnection);
    // The signal reports changes only, so the present state is read once here.
    showAccountValidity();
    const auto announced = announcedCounts().constFind(m_accountId);
    // Only the counts: when they were taken is not known here, so the refresh button keeps its state.
    if (announced != announcedCounts().cend())
        showCounts(announced.value());
}

void StatusBar::showAccountValidity()
{
    const Account *account = CentralInformationManager::instance()->account(m_accountId);
    m_lastGoodPollLabel->setVisible(account && !account->isValid());
}

void StatusBar::showTimeoutMessage()
{
    const Account *account = CentralInformationManager::instance()->account(m_accountId);
    const QString name = account ? account->name() : QString();
    EventBus::showToastMessage(m_eventBus, Vrax::RequestsTimedOut, tr("Requests Timed Out"),
        tr("One or more requests timed out on %1. This might be a result of an unstable connection or a Vrax core "
           "server that takes too long to respond to network requests.")
            .arg(name),
        QString(), QString(), -1);
}

// Expects a navigator that exists. The constructor disabled the back button, and from here on it
// follows the navigator's two back stack signals.
void StatusBar::setNavigator(Navigator *navigator)
{
    m_navigator = navigator;
    m_searchResults->setNavigator(navigator);
    connect(m_backButton, &QToolButton::clicked, navigator, &Navigator::goBack);
    connect(navigator, &Navigator::backstackEmpty, m_backButton, [this] { m_backButton->setEnabled(false); });
    connect(navigator, &Navigator::backstackNoLongerEmpty, m_backButton, [this] { m_backButton->setEnabled(true); });
}

void StatusBar::setOverloadProtectionActive(bool active)
{
    setAdditionalMessage(OverloadProtection, active);
}

void StatusBar::setServerUpdateAvailable(bool available)
{
    setAdditionalMessage(ServerUpdate, available);
}

void StatusBar::setAdditionalMessage(AdditionalMessage message, bool on)
{
    if (on)
        m_pendingMessages.insert(message);
    else
        m_pendingMessages.remove(message);
    updateAdditionalMessage();
}

// One label serves both messages, and overload protection goes first. With both pending it is the
// one shown; when it ends, the update notice takes its place without being announced again.
// m_shownMessage records the choice, because additionalMessageClicked() picks its page by it.
void StatusBar::updateAdditionalMessage()
{
    if (m_pendingMessages.contains(OverloadProtection)) {
        m_additionalMessageLabel->setText(tr("Overload protection is active"));
        m_additionalMessageLabel->setStyleSheet(QStringLiteral("QLabel { color: #efc00b; }"));
        m_shownMessage = OverloadProtection;
    } else if (m_pendingMessages.contains(ServerUpdate)) {
        m_additionalMessageLabel->setText(tr("A Vrax server update is available"));
        m_additionalMessageLabel->setStyleSheet(QStringLiteral("QLabel { color: #447fc1; }"));
        m_shownMessage = ServerUpdate;
    } else {
        m_shownMessage = NoMessage;
    }
    m_additionalMessageLabel->setVisible(m_shownMessage != NoMessage);
}

void StatusBar::additionalMessageClicked()
{
    const Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    if (m_shownMessage == OverloadProtection)
        QDesktopServices::openUrl(QUrl(ProductLinks::overloadProtectionArticle()));
    else if (m_shownMessage == ServerUpdate)
        QDesktopServices::openUrl(QUrl(QStringLiteral("%1/autoupdate.htm").arg(account->server())));
}

// The type sets the kind of notice sent while tasks are running: a click on the button passes
// BackgroundTasks, the window passes BackgroundTasksUpdate when the counts change. A missing or
// read-only account ends the call before anything is touched.
void StatusBar::updateBackgroundTasks(Vrax::AppMessageType type)
{
    const Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account || account->readOnly())
        return;
    const QString title = tr("Active Background Tasks");
    const BackgroundTaskCounts counts = account->backgroundTasks();
    const bool running = counts.total() >= 1;
    m_backgroundTasks->setVisible(running);
    if (!running) {
        EventBus::showToastMessage(m_eventBus, Vrax::BackgroundTasks, title, QString(), QString(), QString(), -1);
        return;
    }
    const QList<QPair<int, QString>> kinds { { counts.background, tr("Background") },
        { counts.report, tr("Reporting") }, { counts.autoDiscovery, tr("Auto-Discovery") },
        { counts.correlation, tr("Similar Sensors Analysis") } };
    // Each running kind adds a line that begins with a line break. With 2 background tasks, no
    // report and 1 auto-discovery the list holds 2x Background and 1x Auto-Discovery.
    QString list;
    for (const auto &[count, name] : kinds) {
        if (count > 0)
            list += QStringLiteral("\n%1x %2").arg(count).arg(name);
    }
    // The tool tip puts the title in front of the list, so the leading break is wanted there. The
    // notice gets its title separately, and mid(1) cuts the break off.
    m_backgroundTasks->setToolTip(QStringLiteral("%1%2").arg(title, list));
    EventBus::showToastMessage(m_eventBus, type, title, list.mid(1), tr("Show Vrax Status"), QString(), -1);
}

// Hiding covers search and counters, showing brings back the search only. The counters return with
// the next counts, since only those tell which of them are not zero.
void StatusBar::setServerContentVisible(bool visible)
{
    setSearchVisible(visible);
    if (!visible) {
        for (StatusWidget *counter : qAsConst(m_counters))
            counter->hide();
    }
}

void StatusBar::hideBackButton()
{
    m_backButton->hide();
}

// Changes two things: the refresh button refreshes all accounts, and updateStatus() takes overall
// figures instead of those of one account.
void StatusBar::setOverallMode(bool overall)
{
    m_overallMode = overall;
}

void StatusBar::setSearchPlaceholderText(const QString &text)
{
    setFieldHint(m_searchEdit, text);
}

void StatusBar::setSearchVisible(bool visible)
{
    m_searchEdit->setVisible(visible);
    m_searchButton->setVisible(visible);
    if (!visible) {
        m_suggestions->hide();
        m_searchResults->hide();
    }
}

void StatusBar::activateSearchField()
{
    focusFromShortcut(m_searchEdit);
}

void StatusBar::startSearch()
{
    const QString text = m_searchEdit->text();
    if (text.isEmpty())
        return;
    VraxDesktopDatabase database;
    // Saved before the account is looked up, so the term is remembered even when no search can
    // run.
    database.saveSearchTerm(text);
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    // The list opens at the lower left corner of the field, in screen coordinates, and is given
    // the width of the whole bar.
    m_searchResults->search(account, text, m_searchEdit->mapToGlobal(QPoint(0, m_searchEdit->height())), width());
}

// Finishes a choice from the suggestions, made by a click or by Return. The chosen term goes into
// the field and returnPressed is raised as if the user had pressed the key there, which clicks the
// search button and so reaches startSearch().
void StatusBar::searchCompleted()
{
    m_suggestions->hide();
    m_searchEdit->setFocus();
    if (QTreeWidgetItem *item = m_suggestions->currentItem()) {
        m_searchEdit->setText(item->text(0));
        QMetaObject::invokeMethod(m_searchEdit, "returnPressed");
    }
}

// Serves the search field, the suggestions and the results. Returning true ends an event here;
// otherwise it goes on to the widget it was meant for.
bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // While the suggestions are open they receive every key: Return there searches, as it does in the field.
    if (watched == m_suggestions && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QWidget::eventFilter(watched, event);
        searchCompleted();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    // A press into the empty field offers the last terms and goes no further, so the code below
    // does not close that list again at once.
    if (watched == m_searchEdit && m_searchEdit->text().isEmpty()) {
        m_suggestions->updateSuggestions(SuggestionWidget::LastTerms);
        return true;
    }
    // Hiding the list on a press inside it would swallow the release that makes the click choosing a row.
    if (watched == m_searchResults.get()
        && m_searchResults->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        return QWidget::eventFilter(watched, event);
    // A popup receives the presses made outside it as well, so any click elsewhere closes it here.
    m_suggestions->hide();
    m_searchResults->hide();
    m_searchEdit->setFocus();
    return QWidget::eventFilter(watched, event);
}

void StatusBar::refreshClicked()
{
    showSpinner();
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    if (m_overallMode)
        application->refreshAllAccounts();
    else
        application->refreshAccount(m_accountId);
}

// Also started by the account's willAutoUpdate signal. The button stays disabled until
// updateStatus() accepts new counts.
void StatusBar::showSpinner()
{
    m_refreshButton->startSpinner();
    m_refreshButton->setEnabled(false);
}

// Each bar hears the announcements for all accounts. The bar of account 3 drops the counts of
// account 5, and a bar in overall mode takes only those flagged as overall.
void StatusBar::updateStatus(int sqlId, StatusStore statuses, bool statusOverall)
{
    const bool accepted = m_overallMode ? statusOverall : sqlId == m_accountId;
    if (!accepted)
        return;
    m_refreshButton->stopSpinner();
    m_refreshButton->setEnabled(true);
    updateRefreshIcon();
    showCounts(statuses);
    // The time shown is that of the arrival here, which is why setAccount() leaves the tool tip
    // alone for counts that were announced earlier.
    m_refreshButton->setToolTip(tr("Refresh all data") + QLatin1Char('\n')
        + tr("Last updated on %1").arg(Translation::instance()->formatCurrentDateTime(QLocale::LongFormat)));
}

// Pairs widgets and table rows by position: position 3 of m_counters is warnStatus, and row 3
// reads StatusStore::warning. If the two orders differed, numbers would appear under the wrong
// state.
void StatusBar::showCounts(const StatusStore &statuses)
{
    for (int i = 0; i < m_counters.size(); ++i)
        setCounter(m_counters.at(i), statuses.*(counterKinds[i].count));
}

// A count of zero hides the counter and leaves its old number in place, which is not seen because
// the next count replaces it before the counter is shown.
void StatusBar::setCounter(StatusWidget *counter, int count)
{
    if (count != 0)
        counter->setCount(count);
    counter->setVisible(count != 0);
}

// sender() is the counter only while its clicked signal is being delivered; on a direct call the
// cast gives null and nothing happens. A click on the counter with RawStatusWarning emits the
// Warning flag, which the server window turns into a selection in the sensors view.
void StatusBar::statusClicked()
{
    const auto *counter = qobject_cast<StatusWidget *>(sender());
    if (!counter)
        return;
    for (const CounterKind &kind : counterKinds) {
        if (kind.rawStatus == counter->status()) {
            emit widgetClicked(kind.flag);
            return;
        }
    }
}

void StatusBar::updateRefreshIcon()
{
    const bool dark = VraxDesktopApplication::instance() && VraxDesktopApplication::instance()->darkModeActive();
    m_refreshButton->setIcon(QIcon(dark ? QStringLiteral(":/actionicons/resources/graphics/action_refresh_dark.svg")
                                        : QStringLiteral(":/actionicons/resources/graphics/action_refresh.svg")));
}

// A QWidget subclass does not paint a style sheet's background by itself; drawing PE_Widget
// through the style makes the sheet's background and border appear on the bar.
void StatusBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_StatusBar.cpp"
