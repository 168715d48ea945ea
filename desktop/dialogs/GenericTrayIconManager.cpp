/*
 * Turns the counts and server items it is given into a tray picture, a tooltip and balloons, and
 * turns clicks into signals or the server popup. createTrayIcon() has to run first, because most
 * other methods use the icon, timer and menu it makes without checking them. Server items are best
 * set before setStatusCounts(), since that call computes the tooltip and picture from the items
 * stored at that moment. Blinking is started separately by updateBlinking() and then keeps itself
 * going, one timer tick at a time.
 */
#include "GenericTrayIconManager.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/platform/TrayBalloonText.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ToolkitResources.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"
#include "shared/VraxDesktopApplication.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace GenericTrayIconManagerInternal {
// Name of a dynamic property on the blink timer. It is true while the logo counts as the picture
// last shown, and each blinking tick flips it.
const char *const lastShownLogo = "lastShownLogo";

// The type arrives as a plain int, so any value not listed gets a balloon without an icon.
QSystemTrayIcon::MessageIcon balloonIcon(int type)
{
    switch (type) {
    case TrayIconManagerInterface::ErrorMessage:
        return QSystemTrayIcon::Critical;
    case TrayIconManagerInterface::WarningMessage:
        return QSystemTrayIcon::Warning;
    case TrayIconManagerInterface::NewVersionMessage:
    case TrayIconManagerInterface::AllClearMessage:
        return QSystemTrayIcon::Information;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}
} // namespace GenericTrayIconManagerInternal

GenericTrayIconManager::GenericTrayIconManager(QObject *parent)
    : TrayIconManagerBase(parent)
{
    // The ":/" paths below name Qt resources, so both initialisers run before any icon is loaded.
    initToolkitResources();
    initThemeResources();
    for (const char *file : { ":/appicons/16", ":/appicons/24", ":/appicons/32" })
        m_logoIcon.addFile(QLatin1String(file));
    m_downIcon = themedIcon(QStringLiteral(":/svg/down"));
    m_warningIcon = themedIcon(QStringLiteral(":/svg/warning"));
    m_upIcon = themedIcon(QStringLiteral(":/svg/up"));
}

GenericTrayIconManager::~GenericTrayIconManager()
{
    // Both are guarded pointers: if one of the objects is already gone, the pointer is null and
    // the delete does nothing.
    delete m_popup.data();
    delete m_menu.data();
}

void GenericTrayIconManager::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(m_logoIcon);
    m_trayIcon->setToolTip(QStringLiteral("Vrax Desktop"));
    m_trayIcon->show();
    // Comes after the tray icon is made, because rebuildMenu() attaches the menu to it and reads
    // its position for the popup.
    rebuildMenu();
    m_blinkTimer = new QTimer(this);
    // A single shot that blinkTimerTimedOut() starts again itself, so the blinking ends as soon as
    // one tick decides not to.
    m_blinkTimer->setSingleShot(true);
    m_blinkTimer->setInterval(1000);
    // Starting from "logo shown" makes the first tick switch to a status picture, which is a
    // visible change.
    m_blinkTimer->setProperty(GenericTrayIconManagerInternal::lastShownLogo, true);
    m_messageType = NoMessage;
    connect(m_blinkTimer, &QTimer::timeout, this, &GenericTrayIconManager::blinkTimerTimedOut);
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &GenericTrayIconManager::messageClicked);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &GenericTrayIconManager::systemTrayActivated);
}

void GenericTrayIconManager::showMessage(int type, const QString &text)
{
    // The click signal of a balloon carries no information, so the type is remembered here for
    // messageClicked(). Only the latest one is kept.
    m_messageType = type;
    m_trayIcon->showMessage(QGuiApplication::applicationDisplayName(), trayBalloonText(text),
        GenericTrayIconManagerInternal::balloonIcon(type), 5000);
}

void GenericTrayIconManager::showNewVersionMessage(const QString &version)
{
    m_messageType = NewVersionMessage;
    m_trayIcon->showMessage(tr("New Version"),
        trayBalloonText(tr("A new version of Vrax Desktop, %1, is available.").arg(version)),
        QSystemTrayIcon::Information, 10000);
}

// The counts are stored first because buildToolTip() and updateIcon() read the members. The signal
// at the end brings the popup up to date. The blink timer is not touched here; that takes a call
// to updateBlinking().
void GenericTrayIconManager::setStatusCounts(
    int downCount, int newDownCount, int warningCount, int newWarningCount, bool connectionError)
{
    m_lastUpdate = QDateTime::currentDateTime();
    m_downCount = downCount;
    m_newDownCount = newDownCount;
    m_warningCount = warningCount;
    m_newWarningCount = newWarningCount;
    m_connectionError = connectionError;
    m_trayIcon->setToolTip(buildToolTip());
    updateIcon();
    emit automaticUpdated(m_accountItems, m_lastUpdate);
}

QString GenericTrayIconManager::buildToolTip() const
{
    QStringList lines { QGuiApplication::applicationDisplayName() + QLatin1Char('\n') };
    const int unreachable = int(std::count_if(
        m_accountItems.cbegin(), m_accountItems.cend(), [](const TrayAccountItem *item) { return item->hasError; }));
    // Used only with several servers. For example, two servers of which one is unreachable give "2
    // server(s) (1 not connected)" in the English text.
    const QString suffix = unreachable > 0 ? tr(" (%1 not connected)").arg(unreachable) + QLatin1Char('\n') : QString();
    if (m_accountItems.size() == 1) {
        const TrayAccountItem *item = m_accountItems.first();
        // The account may no longer exist although its item is still listed; name and user are
        // then left empty.
        const Account *account = CentralInformationManager::instance()->account(item->sqlId);
        lines << (account ? account->name() : QString()) + QStringLiteral(" (")
                + (account ? account->username() : QString()) + QStringLiteral(")\n");
        // A single unreachable server ends the tooltip here, so no counts are shown for it. With
        // several servers the counts follow even if some are unreachable.
        if (item->hasError) {
            lines << tr("Could not connect");
            return lines.join(QLatin1Char('\n'));
        }
    } else if (m_accountItems.size() > 1) {
        lines << tr("%n server(s)", "", int(m_accountItems.size())) + suffix;
    }
    if (m_downCount > 0) {
        // New errors are named first with the total behind them: 3 down with 1 new reads as 1 new,
        // total 3. Without new ones only the total appears. Warnings below work the same way.
        lines << (m_newDownCount < 1 ? tr("%n total error(s)", "", m_downCount)
                                     : tr("%n new error(s)", "", m_newDownCount) + tr(" (total %1)").arg(m_downCount));
    }
    if (m_warningCount > 0) {
        lines << (m_newWarningCount < 1
                ? tr("%n total warning(s)", "", m_warningCount)
                : tr("%n new warning(s)", "", m_newWarningCount) + tr(" (total %1)").arg(m_warningCount));
    }
    if (m_downCount + m_newDownCount == 0 && m_warningCount + m_newWarningCount == 0)
        lines << tr("No errors and no warnings");
    return lines.join(QLatin1Char('\n'));
}

// The first match wins: errors, then warnings, then connection trouble. Two warnings together with
// a connection error therefore show the warning picture, while a connection error alone shows the
// down picture, as does an empty server list.
void GenericTrayIconManager::updateIcon()
{
    const bool onlyItemUnreachable = m_accountItems.size() == 1 && m_accountItems.first()->hasError;
    if (m_downCount + m_newDownCount > 0)
        m_trayIcon->setIcon(m_downIcon);
    else if (m_warningCount + m_newWarningCount > 0)
        m_trayIcon->setIcon(m_warningIcon);
    else if (m_accountItems.isEmpty() || onlyItemUnreachable || m_connectionError)
        m_trayIcon->setIcon(m_downIcon);
    else
        m_trayIcon->setIcon(m_upIcon);
}

// Each call with new alarms starts the one-second wait afresh. The user's blink settings are not
// consulted here but in the tick: if they rule blinking out, the timer runs once and
// blinkTimerTimedOut() stops it.
void GenericTrayIconManager::updateBlinking()
{
    if (m_newDownCount != 0 || m_newWarningCount != 0) {
        m_blinkTimer->start(1000);
    } else if (m_blinkTimer->isActive()) {
        updateIcon();
        m_blinkTimer->stop();
    }
}

bool GenericTrayIconManager::isBlinking() const
{
    // The timer does not exist until createTrayIcon() has run, so a null one counts as not
    // blinking.
    return m_blinkTimer && m_blinkTimer->isActive();
}

void GenericTrayIconManager::blinkTimerTimedOut()
{
    // Counts and settings are read again on every tick, so a change to either takes effect within
    // a second. When both kinds could blink, the down picture is used.
    const bool blinkDown = m_newDownCount > 0 && m_blinkOnDown;
    const bool blinkWarning = m_newWarningCount > 0 && m_blinkOnWarning;
    if (!blinkDown && !blinkWarning) {
        stopBlinking();
        return;
    }
    const bool logoShown = m_blinkTimer->property(GenericTrayIconManagerInternal::lastShownLogo).toBool();
    if (!logoShown)
        m_trayIcon->setIcon(m_logoIcon);
    else
        m_trayIcon->setIcon(blinkDown ? m_downIcon : m_warningIcon);
    m_blinkTimer->setProperty(GenericTrayIconManagerInternal::lastShownLogo, !logoShown);
    m_blinkTimer->start(1000);
}

void GenericTrayIconManager::stopBlinking()
{
    m_blinkTimer->stop();
    // The blinking may have stopped on the logo, so the picture is set again from the counts. The
    // counts of new alarms stay as they are, and a later updateBlinking() can start it again.
    updateIcon();
}

void GenericTrayIconManager::setBlinkSettings(bool onDown, bool onWarning)
{
    m_blinkOnDown = onDown;
    m_blinkOnWarning = onWarning;
}

void GenericTrayIconManager::setCheckNowEnabled(bool enabled)
{
    // Relies on the scan entry being the first action rebuildMenu() adds; an entry put before it
    // would be switched instead. A rebuilt menu starts with the entry enabled.
    m_menu->actions().constFirst()->setEnabled(enabled);
}

void GenericTrayIconManager::setAccountItems(const TrayAccountItems &items)
{
    // Only the popup is refreshed here, still with the time of the last counts. Tooltip and
    // picture follow with the next setStatusCounts().
    m_accountItems = items;
    if (m_popup)
        m_popup->updateMulticoreWidget(m_accountItems, m_lastUpdate);
}

void GenericTrayIconManager::removeAccountItem(int sqlId)
{
    m_accountItems.remove(sqlId);
    rebuildMenu();
}

void GenericTrayIconManager::rebuildMenu()
{
    // The old menu and popup are freed later, not at once, because a rebuild may be set off from
    // one of their own signals. Their connections go with them, so nothing is connected twice.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu;
    connect(m_menu->addAction(tr("&Scan Now")), &QAction::triggered, this, &TrayIconManagerBase::checkNowTriggered);
    connect(
        m_menu->addAction(tr("&Settings...")), &QAction::triggered, this, &TrayIconManagerBase::showSettingsTriggered);
    connect(m_menu->addAction(tr("&Open Vrax Desktop")), &QAction::triggered, this,
        &TrayIconManagerBase::showDesktopTriggered);
    connect(m_menu->addAction(tr("&Open Polyvane")), &QAction::triggered, this,
        &TrayIconManagerBase::showPolyvaneTriggered);
    connect(
        m_menu->addAction(tr("&Show Server List")), &QAction::triggered, this, &GenericTrayIconManager::openServerList);
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("&Quit")), &QAction::triggered, this, &GenericTrayIconManager::quit);
    m_trayIcon->setContextMenu(m_menu);

    if (m_popup)
        m_popup->deleteLater();
    // The popup gets the icon's position as it is now. It is created without content;
    // showServerPopup() fills it before showing it.
    m_popup = new MulticoreMenuWidget(this, m_trayIcon->geometry(), nullptr);
    connect(this, &TrayIconManagerBase::automaticUpdated, m_popup, &MulticoreMenuWidget::updateMulticoreWidget);
    connect(m_popup, &MulticoreMenuWidget::checkNowTriggered, this, &TrayIconManagerBase::checkNowTriggered);
    connect(m_popup, &MulticoreMenuWidget::startUpdatedAgoTimer, this, &TrayIconManagerBase::startUpdatedAgoTimer);
    connect(m_popup, &MulticoreMenuWidget::stopUpdatedAgoTimer, this, &TrayIconManagerBase::stopUpdatedAgoTimer);
    m_popup->setAttribute(Qt::WA_TranslucentBackground);
}

void GenericTrayIconManager::quit()
{
    // The client's own exit, as the windows' Exit takes it: the tray goes first, then the windows save and close, and
    // a termination signal during the shut-down finds the exit already asked for.
    VraxDesktopApplication::instance()->exitApplication();
}

// The order of the tests matters. A click on the new-version balloon is settled first, whatever
// the counts are. Exactly one new alarm in total leads straight to it, several servers lead to the
// popup, and what remains is the case of one server or none.
void GenericTrayIconManager::messageClicked()
{
    if (m_messageType == NewVersionMessage) {
        emit newVersionClicked();
    } else if (m_newDownCount == 1 && m_newWarningCount == 0) {
        openSingleNewAlarm({ 5, 14 });
    } else if (m_newDownCount == 0 && m_newWarningCount == 1) {
        openSingleNewAlarm({ 4 });
    } else if (m_accountItems.size() > 1) {
        stopBlinking();
        showServerPopup();
    } else {
        const TrayAccountItem *item = m_accountItems.isEmpty() ? nullptr : m_accountItems.first();
        // The check for an empty alarm list must come before firstKey(), which needs at least one
        // entry. Without a server, a connection or an alarm to show, the click opens the desktop
        // window.
        if ((m_messageType == ErrorMessage || m_messageType == WarningMessage) && item && !item->hasError
            && !item->alarms.isEmpty())
            emit sensorClicked(item->serverGuid, item->alarms.firstKey());
        else
            emit showDesktopTriggered();
    }
}

// The caller has found exactly one new alarm in the totals; this looks for the server it belongs
// to. Servers where neither new count is 1 are passed over, and an alarm must be marked new as
// well as have one of the given statuses.
void GenericTrayIconManager::openSingleNewAlarm(const QList<int> &statuses)
{
    for (const TrayAccountItem *item : qAsConst(m_accountItems)) {
        if (item->newDownCount != 1 && item->newWarningCount != 1)
            continue;
        for (const TrayAlarm &alarm : item->alarms) {
            if (statuses.contains(alarm.status) && alarm.isNew)
                emit sensorClicked(item->serverGuid, alarm.objId);
        }
    }
}

void GenericTrayIconManager::systemTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Every kind of activation counts as having noticed the alarm, including one that only opens
    // the context menu.
    stopBlinking();
    if (reason == QSystemTrayIcon::Trigger) {
        // The popup needs something to list: two or more servers, or a single one that can be
        // reached. With no server, or one that is unreachable, the click opens the desktop window.
        const bool oneReachable = m_accountItems.size() == 1 && !m_accountItems.first()->hasError;
        if (m_accountItems.size() >= 2 || oneReachable)
            showServerPopup();
        else
            emit showDesktopTriggered();
    } else if (reason == QSystemTrayIcon::DoubleClick) {
        emit showDesktopTriggered();
    }
}

void GenericTrayIconManager::refreshUpdatedAgo()
{
    if (m_popup)
        m_popup->refreshUpdatedAgo();
}

void GenericTrayIconManager::openServerList()
{
    showServerPopup();
}

void GenericTrayIconManager::showServerPopup()
{
    if (!m_popup)
        return;
    // The content is prepared before show(), so the popup does not appear with old data. The last
    // argument is true only when there are neither errors nor warnings in the totals.
    m_popup->prepareMulticoreWidget(m_accountItems, m_lastUpdate, m_downCount == 0 && m_warningCount == 0);
    m_popup->show();
    m_popup->activateWindow();
}

#include "moc_GenericTrayIconManager.cpp"
