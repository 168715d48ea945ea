/*
 * Turns the alarm lists of all accounts into the tray's counts, sounds, blinking and balloons. A
 * status or validity signal of an account starts a request, and foundAlarms merges the reply into
 * that account's item and notes in the raised flags what has just appeared. Once no reachable
 * account is waiting for a reply, evaluateAlarms sums the items, updates the icon, notifies and
 * clears the flags. Accounts are tracked by their id, so a reply for an account removed meanwhile
 * finds no item and is dropped.
 */
#include "TrayManager.h"

#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/TraySounds.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "shared/BaseWindowManager.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QTimer>

namespace TrayManagerInternal {
constexpr int sensorObjectType = 7;

// Two raw values count as down; newAlarmDetail folds 14 into 5 for the same reason.
bool isDown(int rawStatus)
{
    return rawStatus == 5 || rawStatus == 14;
}

bool isWarning(int rawStatus)
{
    return rawStatus == 4;
}

// A missing key or a value that is not a number gives 0.
int jsonInt(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInt(0);
}
} // namespace TrayManagerInternal

TrayManager::TrayManager(QObject *parent)
    : TrayManager(new GenericTrayIconManager, new TraySounds, parent)
{ }

// Takes ownership of both objects by becoming their parent.
TrayManager::TrayManager(TrayIconManagerBase *iconManager, TraySounds *sounds, QObject *parent)
    : BaseTrayManager(parent)
    , m_sounds(sounds)
{
    m_sounds->setParent(this);
    // Needs m_sounds, which receives the sound sources. The icon manager is not stored yet, so the
    // blink settings are handed to it separately further down.
    loadSettings();
    m_updatedAgoTimer = new QTimer(this);
    m_updatedAgoTimer->setInterval(1000);
    m_updatedAgoTimer->setTimerType(Qt::PreciseTimer);

    iconManager->setParent(this);
    connect(iconManager, &TrayIconManagerBase::checkNowTriggered, this, &TrayManager::checkNowTriggered);
    connect(iconManager, &TrayIconManagerBase::showDesktopTriggered, this, &TrayManager::showDesktopTriggered);
    connect(iconManager, &TrayIconManagerBase::showPolyvaneTriggered, this, &TrayManager::showPolyvaneTriggered);
    connect(iconManager, &TrayIconManagerBase::newVersionClicked, this, &TrayManager::newVersionClicked);
    connect(iconManager, &TrayIconManagerBase::showSettingsTriggered, this, &TrayManager::showSettingsTriggered);
    connect(iconManager, &TrayIconManagerBase::sensorClicked, this, &TrayManager::sensorClicked);
    // The timer ticks each second, but only between the start and stop signals of the icon
    // manager.
    connect(m_updatedAgoTimer, &QTimer::timeout, iconManager, &TrayIconManagerBase::refreshUpdatedAgo);
    connect(iconManager, &TrayIconManagerBase::startUpdatedAgoTimer, this, [this] { m_updatedAgoTimer->start(); });
    connect(iconManager, &TrayIconManagerBase::stopUpdatedAgoTimer, this, [this] { m_updatedAgoTimer->stop(); });
    m_iconManager = iconManager;
    m_iconManager->createTrayIcon();
    m_iconManager->setBlinkSettings(m_blinkOnError, m_blinkOnWarning);

    m_informationManager = CentralInformationManager::instance();
    const QList<Account *> accounts = m_informationManager->accounts();
    for (Account *account : accounts) {
        // The item must exist first: requestAlarms gives up on an account without one.
        addAccount(account);
        requestAlarms(account);
    }
    connect(m_informationManager, &CentralInformationManager::accountsChanged, this,
        [this](CentralInformationManager::UpdateType type, int id) {
            switch (type) {
            case CentralInformationManager::Added:
                // No alarms are requested here; the account's first status or validity signal does
                // that.
                if (Account *account = m_informationManager->account(id))
                    addAccount(account);
                break;
            case CentralInformationManager::Removed:
                removeAccount(id);
                break;
            case CentralInformationManager::Updated:
                if (Account *account = m_informationManager->account(id))
                    updateAccount(account);
                break;
            }
        });
}

TrayManager::~TrayManager()
{
    m_updatedAgoTimer->stop();
}

// An empty setting or the text -1 means no sound and is passed on as an empty URL.
void TrayManager::readSound(const QString &stored, int kind)
{
    const QString url = resourceUrl(stored);
    const bool silent = url.isEmpty() || url == QLatin1String("-1");
    m_sounds->setSource(TraySounds::Kind(kind), silent ? QUrl() : QUrl(url, QUrl::TolerantMode));
}

void TrayManager::loadSettings()
{
    AppSettings settings;
    m_blinkOnError = settings.blinkTrayOnError();
    m_blinkOnWarning = settings.blinkTrayOnWarning();
    // Null during construction, set when the settings are loaded again later.
    if (m_iconManager)
        m_iconManager->setBlinkSettings(m_blinkOnError, m_blinkOnWarning);

    m_errorsEnabled = settings.errorNotificationsEnabled();
    m_errorMinimumPriority = settings.errorMinimumPriority();
    const QString errorSound = settings.errorSound();
    // A stored sound that resourceUrl maps to another address is written back in its mapped form.
    // The setter takes all values of the group, so the two just read are passed along unchanged.
    // The warning and all-OK sounds below are treated the same way.
    if (resourceUrl(errorSound) != errorSound)
        settings.setErrorNotifications(resourceUrl(errorSound), m_errorsEnabled, m_errorMinimumPriority);
    readSound(errorSound, TraySounds::Down);

    m_warningsEnabled = settings.warningNotificationsEnabled();
    m_warningMinimumPriority = settings.warningMinimumPriority();
    const QString warningSound = settings.warningSound();
    if (resourceUrl(warningSound) != warningSound)
        settings.setWarningNotifications(resourceUrl(warningSound), m_warningsEnabled, m_warningMinimumPriority);
    readSound(warningSound, TraySounds::Warning);

    m_allOkEnabled = settings.allOkNotificationsEnabled();
    const QString allOkSound = settings.allOkSound();
    if (resourceUrl(allOkSound) != allOkSound)
        settings.setAllOkNotifications(resourceUrl(allOkSound), m_allOkEnabled);
    readSound(allOkSound, TraySounds::AllOk);
}

void TrayManager::notifyNewVersion(const QString &version)
{
    // Kept for the message shown when the balloon is clicked.
    m_newVersion = version;
    m_iconManager->showNewVersionMessage(version);
}

void TrayManager::addAccount(Account *account)
{
    auto *item = new TrayAccountItem(this);
    item->sqlId = account->sqlId();
    item->serverGuid = account->serverGuid();
    item->hasError = !account->isValid();
    m_accountItems.insert(item->sqlId, item);
    connect(account, &Account::statusUpdated, this, &TrayManager::statusChanged, Qt::UniqueConnection);
    connect(account, &Account::validityChanged, this, &TrayManager::validityChanged, Qt::UniqueConnection);
    const int sqlId = item->sqlId;
    // The lambda looks the item up by id at each update instead of holding its pointer, so an
    // update after the account's removal does nothing. Unique connections work for member
    // functions only, so this one has none.
    connect(account, &Account::ticketCountUpdated, this, [this, sqlId](int count) {
        if (TrayAccountItem *current = m_accountItems.value(sqlId))
            current->ticketCount = count;
    });
}

void TrayManager::updateAccount(Account *account)
{
    if (TrayAccountItem *item = m_accountItems.value(account->sqlId()))
        item->hasError = !account->isValid();
    m_iconManager->rebuildMenu();
}

void TrayManager::removeAccount(int sqlId)
{
    // The icon manager lets go of the item before it leaves the map.
    m_iconManager->removeAccountItem(sqlId);
    m_accountItems.remove(sqlId);
    m_unreachableAccounts.removeAll(sqlId);
}

void TrayManager::validityChanged()
{
    auto *account = qobject_cast<Account *>(sender());
    TrayAccountItem *item = account ? m_accountItems.value(account->sqlId()) : nullptr;
    if (!item)
        return;
    // An account in error is evaluated at once, without waiting for the replies of others. When it
    // recovers, the evaluation comes with the reply to the new request.
    if (account->errorCode() != VraxError::None) {
        item->hasError = true;
        evaluateAlarms();
        return;
    }
    item->hasError = false;
    requestAlarms(account);
}

// Either value of the status leads to a fresh request, so the argument is not used.
void TrayManager::statusChanged(bool)
{
    if (auto *account = qobject_cast<Account *>(sender()))
        requestAlarms(account);
}

void TrayManager::requestAlarms(Account *account)
{
    TrayAccountItem *item = m_accountItems.value(account->sqlId());
    if (!account->isValid() || !item)
        return;
    // The alarm list: sensors in down, partial down and warning, all rows, the columns the tray needs.
    auto *request
        = new GetSensorsRequest(VraxClient::instance(), account, int(Vrax::SensorsRequestType::Alarms), -1, this);
    // Set before the request starts, as both outcomes clear it and evaluateWhenNothingPending
    // relies on it.
    item->alarmsPending = true;
    // The lambdas capture the id rather than the account, which may be gone when the reply
    // arrives.
    const int sqlId = account->sqlId();
    connect(request, &GetSensorsRequest::jsonReceived, this, [this, request, sqlId](const QJsonObject &root) {
        request->deleteLater();
        foundAlarms(sqlId, root);
    });
    connect(request, &BaseRequest::error, this, [this, request, sqlId] {
        request->deleteLater();
        alarmsRequestFailed(sqlId);
    });
    request->go();
}

// A failed request leaves the account's alarms and counts as they were, so the evaluation goes on
// with the last known ones. If another reply has already cleared the pending flag, the failure is
// ignored.
void TrayManager::alarmsRequestFailed(int sqlId)
{
    TrayAccountItem *item = m_accountItems.value(sqlId);
    if (!item || !item->alarmsPending)
        return;
    item->alarmsPending = false;
    evaluateWhenNothingPending();
}

// Merges a reply into the stored alarms. Every row is compared with the alarm of the same id, then
// alarms absent from the reply are dropped, then the new ones are counted. With 10 and 20 stored
// and a reply of 20 and 30, where 30 is down, 20 stays, 30 is added as new and raises the down
// flag, and 10 is removed.
void TrayManager::foundAlarms(int sqlId, const QJsonObject &rootObj)
{
    using namespace TrayManagerInternal;
    const Account *account = m_informationManager->account(sqlId);
    const QString displayName = account ? account->displayName() : QString();
    TrayAccountItem *item = m_accountItems.value(sqlId);
    if (!item)
        return;

    item->resetCounts();
    // Starts as all stored alarms and loses each id the reply contains; what remains at the end is
    // no longer current.
    QMap<int, TrayAlarm> previous = item->alarms;
    const QJsonArray sensors = rootObj.value(QLatin1String("sensors")).toArray();
    for (const QJsonValue &value : sensors) {
        const QJsonObject sensor = value.toObject();
        TrayAlarm alarm;
        alarm.objId = jsonInt(sensor, QStringLiteral("objid"));
        alarm.status = jsonInt(sensor, QStringLiteral("status_raw"));
        // Values outside 1 to 14, such as the 0 of a missing field, become 1, which is neither
        // down nor warning.
        if (alarm.status < 1 || alarm.status > 14)
            alarm.status = 1;
        const int priority = jsonInt(sensor, QStringLiteral("priority"));
        alarm.path = QStringLiteral("%1 > %2 > %3 > %4")
                         .arg(displayName, sensor.value(QLatin1String("probe")).toString(),
                             sensor.value(QLatin1String("group")).toString(),
                             sensor.value(QLatin1String("device")).toString());
        alarm.device = sensor.value(QLatin1String("device")).toString();
        alarm.name = sensor.value(QLatin1String("name")).toString();
        alarm.message = sensor.value(QLatin1String("message_raw")).toString();
        alarm.downtimeSince = jsonInt(sensor, QStringLiteral("downtimesince_raw"));

        const auto stored = item->alarms.find(alarm.objId);
        if (stored != item->alarms.end()) {
            if (stored->status != alarm.status && (isWarning(alarm.status) || isDown(alarm.status))) {
                // The alarm built from the row starts as not new, so the mark is carried over from
                // the stored one. A change to down raises the flag again, for example from 4 to 5,
                // while a change from 5 to 4 only updates the entry.
                alarm.isNew = previous.value(alarm.objId).isNew;
                *stored = alarm;
                if (isDown(alarm.status)) {
                    m_downRaised = true;
                    m_downRaisedAbovePriority |= priority >= m_errorMinimumPriority;
                }
            }
            previous.remove(alarm.objId);
        } else if (!item->alarmsLoaded) {
            // The first reply of an account fills the list without marking or raising anything, so
            // alarms that already exist at start are not announced as new.
            item->alarms.insert(alarm.objId, alarm);
        } else if (isWarning(alarm.status)) {
            alarm.isNew = true;
            m_warningRaised = true;
            // One alarm of sufficient priority is enough. The flag gathers over all rows and
            // accounts until evaluateAlarms clears it.
            m_warningRaisedAbovePriority |= priority >= m_warningMinimumPriority;
            item->alarms.insert(alarm.objId, alarm);
        } else if (isDown(alarm.status)) {
            alarm.isNew = true;
            m_downRaised = true;
            m_downRaisedAbovePriority |= priority >= m_errorMinimumPriority;
            item->alarms.insert(alarm.objId, alarm);
        }
        if (isWarning(alarm.status))
            ++item->warningCount;
        else if (isDown(alarm.status))
            ++item->downCount;
    }
    // Only after the loop, as its rows are judged by whether an earlier reply was loaded.
    item->alarmsLoaded = true;
    for (auto it = previous.cbegin(); it != previous.cend(); ++it)
        item->alarms.remove(it.key());
    // Counted from the stored alarms after the removal, not from the rows: an alarm stays new over
    // several replies, and one that has gone must not count.
    for (const TrayAlarm &alarm : qAsConst(item->alarms)) {
        if (!alarm.isNew)
            continue;
        if (isWarning(alarm.status))
            ++item->newWarningCount;
        else if (isDown(alarm.status))
            ++item->newDownCount;
    }
    // Cleared before the check below, which this account would otherwise hold up itself.
    item->alarmsPending = false;
    evaluateWhenNothingPending();
}

// Waits until the last outstanding reply is in, so that a refresh of several accounts ends in one
// sound and one balloon. Accounts in error are not waited for.
void TrayManager::evaluateWhenNothingPending()
{
    for (const TrayAccountItem *item : qAsConst(m_accountItems)) {
        if (item->alarmsPending && !item->hasError)
            return;
    }
    evaluateAlarms();
}

void TrayManager::evaluateAlarms()
{
    // The sum of the last evaluation, read before the counters are reset; a drop from above 0 to 0
    // is what makes an all-clear.
    const int previousSum = m_downCount + m_warningCount;
    m_downCount = 0;
    m_newDownCount = 0;
    m_warningCount = 0;
    m_newWarningCount = 0;
    bool becameUnreachable = false;
    for (TrayAccountItem *item : qAsConst(m_accountItems)) {
        if (item->hasError) {
            item->resetCounts();
            // Only the change to unreachable is reported. An account that stays in error is
            // already in the list and brings no further balloon.
            if (!m_unreachableAccounts.contains(item->sqlId)) {
                m_unreachableAccounts.append(item->sqlId);
                becameUnreachable = true;
            }
            continue;
        }
        m_downCount += item->downCount;
        m_newDownCount += item->newDownCount;
        m_warningCount += item->warningCount;
        m_newWarningCount += item->newWarningCount;
        m_unreachableAccounts.removeAll(item->sqlId);
    }

    if (m_sounds->hasOutput()) {
        // The all-OK sound needs alarms in the last evaluation, none now and every account
        // reachable, since an unreachable one adds 0 to the sum without being known to be fine.
        if (m_downCount + m_warningCount > 0)
            playSound();
        else if (previousSum > 0 && m_unreachableAccounts.isEmpty() && m_allOkEnabled
            && m_sounds->canPlay(TraySounds::AllOk))
            m_sounds->play(TraySounds::AllOk);
    }

    m_iconManager->setAccountItems(m_accountItems);
    m_iconManager->setStatusCounts(
        m_downCount, m_newDownCount, m_warningCount, m_newWarningCount, !m_unreachableAccounts.isEmpty());
    // An unreachable account blinks with either option on; a raised alarm needs the option of its
    // own kind.
    if ((m_blinkOnError || m_blinkOnWarning)
        && ((m_downRaised && m_blinkOnError) || (m_warningRaised && m_blinkOnWarning)
            || !m_unreachableAccounts.isEmpty()))
        m_iconManager->updateBlinking();
    // Ends the lock that checkNowTriggered set.
    m_iconManager->setCheckNowEnabled(true);

    if (m_errorsEnabled || m_warningsEnabled || m_allOkEnabled) {
        m_connectionLost = becameUnreachable;
        showBalloon(previousSum);
    }
    // The flags describe what appeared since the last evaluation. They are cleared after sound,
    // blinking and balloon have used them, or the next evaluation would announce the same alarms
    // again.
    m_connectionLost = false;
    m_downRaised = false;
    m_warningRaised = false;
    m_downRaisedAbovePriority = false;
    m_warningRaisedAbovePriority = false;
}

// Plays at most one sound, down before warning. If the down sound is switched off, below the
// minimum priority or not playable, a raised warning can still be heard.
void TrayManager::playSound()
{
    if (m_downRaised && m_errorsEnabled && m_downRaisedAbovePriority && m_sounds->canPlay(TraySounds::Down))
        m_sounds->play(TraySounds::Down);
    else if (m_warningRaised && m_warningsEnabled && m_warningRaisedAbovePriority
        && m_sounds->canPlay(TraySounds::Warning))
        m_sounds->play(TraySounds::Warning);
}

// Shows at most one balloon: a lost connection comes first, then the all-clear, then new alarms.
void TrayManager::showBalloon(int previousSum)
{
    if (m_connectionLost) {
        const QString text = notificationText();
        if (!text.isEmpty())
            m_iconManager->showMessage(TrayIconManagerInterface::ErrorMessage, text);
        return;
    }
    if (m_downCount + m_warningCount == 0 && previousSum > 0 && m_allOkEnabled) {
        m_iconManager->showMessage(TrayIconManagerInterface::AllClearMessage, tr("No current alarms"));
        return;
    }
    // The new counts stay above 0 as long as new alarms are current, so a raised flag is required
    // as well; without it each refresh would repeat the balloon. One new error and two new
    // warnings give an error balloon with two lines.
    if ((m_newDownCount > 0 || m_newWarningCount > 0)
        && ((m_downRaised && m_errorsEnabled) || (m_warningRaised && m_warningsEnabled))
        && (m_downRaisedAbovePriority || m_warningRaisedAbovePriority)) {
        const QString text = notificationText();
        if (!text.isEmpty()) {
            m_iconManager->showMessage(
                m_newDownCount > 0 ? TrayIconManagerInterface::ErrorMessage : TrayIconManagerInterface::WarningMessage,
                text);
        }
    }
}

// Names the alarm if there is exactly one; 5 stands for both down values.
QString TrayManager::newErrorsText() const
{
    const QString text = tr("%n new error(s)", "", m_newDownCount);
    return m_newDownCount == 1 ? newAlarmDetail(text, 5) : text;
}

QString TrayManager::newWarningsText() const
{
    const QString text = tr("%n new warning(s)", "", m_newWarningCount);
    return m_newWarningCount == 1 ? newAlarmDetail(text, 4) : text;
}

QString TrayManager::notificationText() const
{
    // m_connectionLost is only set after an account was added to the unreachable list, so the list
    // has a first element here. The number covers all unreachable accounts, not just those lost
    // now.
    if (m_connectionLost) {
        if (m_unreachableAccounts.size() != 1)
            return tr("Could not connect to %n server(s)", "", int(m_unreachableAccounts.size()));
        const Account *account = m_informationManager->account(m_unreachableAccounts.constFirst());
        return tr("Could not connect to %1").arg(account ? account->server() : QString());
    }
    // Each kind with new alarms gets its line: the single alarm in detail, several as a count.
    QStringList lines;
    if (m_newDownCount > 0)
        lines << newErrorsText();
    if (m_newWarningCount > 0)
        lines << newWarningsText();
    return lines.join(QLatin1Char('\n'));
}

// Called when the total of new alarms of a kind is 1, so the first match is the alarm meant. The
// result reads like "1 new error(s): Ping @ web1 (server)". If its account is no longer known, the
// plain count is returned.
QString TrayManager::newAlarmDetail(const QString &text, int rawStatus) const
{
    for (const TrayAccountItem *item : qAsConst(m_accountItems)) {
        // An account whose new counts are both other than 1 cannot hold the single alarm.
        if (item->newDownCount != 1 && item->newWarningCount != 1)
            continue;
        const Account *account = m_informationManager->account(item->sqlId);
        if (!account)
            continue;
        for (const TrayAlarm &alarm : item->alarms) {
            const int status = alarm.status == 14 ? 5 : alarm.status;
            if (status == rawStatus && alarm.isNew)
                return text + QStringLiteral(": %1 @ %2 (%3)").arg(alarm.name, alarm.device, account->server());
        }
    }
    return text;
}

void TrayManager::checkNowTriggered()
{
    // Stays disabled until evaluateAlarms has run, so the refresh is not triggered twice from the
    // menu.
    m_iconManager->setCheckNowEnabled(false);
    VraxDesktopApplication::instance()->refreshAllAccounts();
}

void TrayManager::showSettingsTriggered()
{
    if (BaseWindowManager *windowManager = VraxDesktopApplication::instance()->windowManager())
        windowManager->openSettingsDialog(3);
}

void TrayManager::showDesktopTriggered()
{
    VraxDesktopApplication::instance()->restoreWindows();
}

void TrayManager::showPolyvaneTriggered()
{
    VraxDesktopApplication::instance()->activatePolyvaneWindow();
}

void TrayManager::newVersionClicked()
{
    // The installer of a new version does not run on this platform: the balloon's click tells the version only.
    QMessageBox::information(
        nullptr, tr("New Version"), tr("A new version of Vrax Desktop, %1, is available.").arg(m_newVersion));
}

// The alarm rows come from a sensors request, so the object type is fixed.
void TrayManager::sensorClicked(const QString &guid, int objId)
{
    VraxDesktopApplication::instance()->openObject(guid, objId, TrayManagerInternal::sensorObjectType);
}

#include "moc_TrayManager.cpp"
