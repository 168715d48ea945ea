#include "AppSettings.h"

#include "Paths.h"

#include <QDebug>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace AppSettingsInternal {

const QString notificationsGroup = QStringLiteral("notifications");
const QString errorsKind = QStringLiteral("errors");
const QString warningsKind = QStringLiteral("warnings");
const QString allOkKind = QStringLiteral("allok");
const QString enabledKey = QStringLiteral("enabled");
const QString soundKey = QStringLiteral("sound");
const QString minimumPriorityKey = QStringLiteral("minimumPriority");
const QString legacyTrayGroup = QStringLiteral("settings-tray");
constexpr unsigned int defaultFileTransferPort = 44387;

std::unique_ptr<QSettings> openStore()
{
    if (isPortable())
        return std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Bremwick"), QStringLiteral("VraxDesktop"));
}

} // namespace AppSettingsInternal

AppSettings::AppSettings()
    : m_settings(AppSettingsInternal::openStore())
{ }

AppSettings::~AppSettings() = default;

void AppSettings::removeOwnerlessLock()
{
    // The name Qt gives the lock of a settings file.
    const QString path = AppSettingsInternal::openStore()->fileName() + QStringLiteral(".lock");
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    // A lock that names its owner is Qt's to judge: it takes one over at once when that process has ended.
    if (!QFileInfo::exists(path) || lock.getLockInfo(&pid, &host, &application))
        return;
    if (lock.removeStaleLockFile())
        qInfo().noquote() << QStringLiteral("Removed the settings lock a client left as it ended: ") + path;
}

void AppSettings::beginGroup(const QString &prefix)
{
    m_settings->beginGroup(prefix);
}

void AppSettings::endGroup()
{
    m_settings->endGroup();
}

bool AppSettings::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant AppSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

void AppSettings::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void AppSettings::setGroupValue(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->beginGroup(group);
    m_settings->setValue(key, value);
    m_settings->endGroup();
}

void AppSettings::remove(const QString &key)
{
    m_settings->remove(key);
}

QStringList AppSettings::allKeys() const
{
    return m_settings->allKeys();
}

int AppSettings::beginReadArray(const QString &prefix)
{
    return m_settings->beginReadArray(prefix);
}

void AppSettings::beginWriteArray(const QString &prefix, int size)
{
    m_settings->beginWriteArray(prefix, size);
}

void AppSettings::setArrayIndex(int index)
{
    m_settings->setArrayIndex(index);
}

void AppSettings::endArray()
{
    m_settings->endArray();
}

void AppSettings::sync()
{
    m_settings->sync();
}

// A second store object on the same location sees this one's unsynced values (the settings library shares one
// cache per location within the process), and it leaves this object's groups and arrays untouched.
QVariant AppSettings::rootValue(const QString &key, const QVariant &defaultValue) const
{
    return AppSettings().value(key, defaultValue);
}

bool AppSettings::employeeOfTheMonth() const
{
    return rootValue(QStringLiteral("employeeOfTheMonth"), false).toBool();
}

bool AppSettings::probeTransferDebug() const
{
    return rootValue(QStringLiteral("ProbeTransferDebug"), false).toBool();
}

unsigned int AppSettings::fileTransferLocalHttpServerPort() const
{
    // Read through the text form, so a negative number counts as unconvertible, as it does in the stored file.
    bool ok = false;
    const unsigned int port
        = rootValue(QStringLiteral("FileTransferLocalHttpServerPort"), QVariant()).toString().toUInt(&ok);
    // A port outside 1 to 65535 cannot be listened on; it would wrap to some other port.
    return ok && port >= 1 && port <= 65535 ? port : AppSettingsInternal::defaultFileTransferPort;
}

bool AppSettings::classicTree() const
{
    return rootValue(QStringLiteral("classicTree"), false).toBool();
}

QString AppSettings::lastUsedContactEmail() const
{
    return rootValue(QStringLiteral("lastUsedContactEmail"), QString()).toString();
}

void AppSettings::setLastUsedContactEmail(const QString &email)
{
    AppSettings root;
    root.setValue(QStringLiteral("lastUsedContactEmail"), email);
    root.sync();
    sync();
}

QVariant AppSettings::notificationValue(const QString &kind, const QString &key, const QVariant &defaultValue)
{
    m_settings->beginGroup(AppSettingsInternal::notificationsGroup);
    if (!kind.isEmpty())
        m_settings->beginGroup(kind);
    const QVariant result = m_settings->value(key, defaultValue);
    if (!kind.isEmpty())
        m_settings->endGroup();
    m_settings->endGroup();
    return result;
}

void AppSettings::setNotificationValues(const QString &kind, const QList<QPair<QString, QVariant>> &values)
{
    m_settings->beginGroup(AppSettingsInternal::notificationsGroup);
    if (!kind.isEmpty())
        m_settings->beginGroup(kind);
    for (const auto &entry : values)
        m_settings->setValue(entry.first, entry.second);
    if (!kind.isEmpty())
        m_settings->endGroup();
    m_settings->endGroup();
    sync();
}

bool AppSettings::blinkTrayOnError()
{
    return notificationValue(QString(), QStringLiteral("blinktrayError"), true).toBool();
}

void AppSettings::setBlinkTrayOnError(bool blink)
{
    setNotificationValues(QString(), { { QStringLiteral("blinktrayError"), blink } });
}

bool AppSettings::blinkTrayOnWarning()
{
    return notificationValue(QString(), QStringLiteral("blinktrayWarning"), true).toBool();
}

void AppSettings::setBlinkTrayOnWarning(bool blink)
{
    setNotificationValues(QString(), { { QStringLiteral("blinktrayWarning"), blink } });
}

void AppSettings::setErrorNotifications(const QString &sound, bool enabled, int minimumPriority)
{
    setNotificationValues(AppSettingsInternal::errorsKind,
        { { AppSettingsInternal::minimumPriorityKey, minimumPriority }, { AppSettingsInternal::enabledKey, enabled },
            { AppSettingsInternal::soundKey, sound } });
}

QString AppSettings::errorSound()
{
    return notificationValue(AppSettingsInternal::errorsKind, AppSettingsInternal::soundKey).toString();
}

bool AppSettings::errorNotificationsEnabled()
{
    return notificationValue(AppSettingsInternal::errorsKind, AppSettingsInternal::enabledKey).toBool();
}

int AppSettings::errorMinimumPriority()
{
    return notificationValue(AppSettingsInternal::errorsKind, AppSettingsInternal::minimumPriorityKey).toInt();
}

void AppSettings::setWarningNotifications(const QString &sound, bool enabled, int minimumPriority)
{
    setNotificationValues(AppSettingsInternal::warningsKind,
        { { AppSettingsInternal::minimumPriorityKey, minimumPriority }, { AppSettingsInternal::enabledKey, enabled },
            { AppSettingsInternal::soundKey, sound } });
}

QString AppSettings::warningSound()
{
    return notificationValue(AppSettingsInternal::warningsKind, AppSettingsInternal::soundKey).toString();
}

bool AppSettings::warningNotificationsEnabled()
{
    return notificationValue(AppSettingsInternal::warningsKind, AppSettingsInternal::enabledKey).toBool();
}

int AppSettings::warningMinimumPriority()
{
    return notificationValue(AppSettingsInternal::warningsKind, AppSettingsInternal::minimumPriorityKey).toInt();
}

void AppSettings::setAllOkNotifications(const QString &sound, bool enabled)
{
    setNotificationValues(AppSettingsInternal::allOkKind,
        { { AppSettingsInternal::enabledKey, enabled }, { AppSettingsInternal::soundKey, sound } });
}

QString AppSettings::allOkSound()
{
    return notificationValue(AppSettingsInternal::allOkKind, AppSettingsInternal::soundKey).toString();
}

bool AppSettings::allOkNotificationsEnabled()
{
    return notificationValue(AppSettingsInternal::allOkKind, AppSettingsInternal::enabledKey).toBool();
}

void AppSettings::migrateLegacyTraySettings()
{
    if (m_settings->contains(AppSettingsInternal::legacyTrayGroup + QLatin1String("/0-shownotifications")))
        migrateTraySettings();
}

void AppSettings::migrateTraySettings()
{
    const QString blinkKey = QStringLiteral("0-blinktray");
    const QString allOkSoundKey = QStringLiteral("0-alloksound");
    const QStringList legacyKeys { blinkKey, QStringLiteral("0-shownotifications"), QStringLiteral("0-errorsound"),
        QStringLiteral("0-warningsound"), allOkSoundKey };

    m_settings->beginGroup(AppSettingsInternal::legacyTrayGroup);
    const bool hasBlink = m_settings->contains(blinkKey);
    const bool blink = m_settings->value(blinkKey, false).toBool();
    const bool show = m_settings->value(legacyKeys.at(1), false).toBool();
    const QString errorSound = m_settings->value(legacyKeys.at(2), QString()).toString();
    const QString warningSound = m_settings->value(legacyKeys.at(3)).toString();
    const bool hasAllOkSound = m_settings->contains(allOkSoundKey);
    const QString allOkSound = m_settings->value(allOkSoundKey).toString();
    m_settings->endGroup();

    // The new values are made durable before the old ones go, so an interrupted run loses nothing and the next
    // start simply carries the same values over again.
    setNotificationValues(AppSettingsInternal::errorsKind,
        { { AppSettingsInternal::enabledKey, show }, { AppSettingsInternal::soundKey, errorSound } });
    setNotificationValues(AppSettingsInternal::warningsKind,
        { { AppSettingsInternal::enabledKey, show }, { AppSettingsInternal::soundKey, warningSound } });
    // Blinking and the all-clear sound live per kind now; an old choice is kept, an absent one leaves the
    // current defaults in force.
    if (hasBlink)
        setNotificationValues(
            QString(), { { QStringLiteral("blinktrayError"), blink }, { QStringLiteral("blinktrayWarning"), blink } });
    if (hasAllOkSound)
        setNotificationValues(AppSettingsInternal::allOkKind, { { AppSettingsInternal::soundKey, allOkSound } });

    m_settings->beginGroup(AppSettingsInternal::legacyTrayGroup);
    for (const QString &key : legacyKeys)
        m_settings->remove(key);
    m_settings->endGroup();
    sync();
}
