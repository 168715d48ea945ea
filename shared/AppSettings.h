#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

// The user's persistent settings: construct one per use, on the thread that uses it, and let it go. In portable
// mode they live in "config.ini", otherwise in the native store of "Bremwick"/"VraxDesktop". Every store object
// of the process sees what any other one wrote.
class AppSettings
{
public:
    AppSettings();
    ~AppSettings();
    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

    void beginGroup(const QString &prefix);
    void endGroup();
    bool contains(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    void setGroupValue(const QString &group, const QString &key, const QVariant &value);
    void remove(const QString &key);
    QStringList allKeys() const;
    int beginReadArray(const QString &prefix);
    void beginWriteArray(const QString &prefix, int size = -1);
    void setArrayIndex(int index);
    void endArray();
    void sync();

    // Removes the store's lock file when it names no owner: its process ended after creating the lock and before
    // writing itself into it. Qt cannot tell such a lock from one being written now until it is half a minute old,
    // and each write of the settings waits that long. For a start that knows no other client runs.
    static void removeOwnerlessLock();

    // Carries the tray settings of older releases ("settings-tray/0-...") into the group "notifications".
    void migrateLegacyTraySettings();

    // Root keys: read and written at the root whatever group is open; the open group stays as it was.
    bool employeeOfTheMonth() const;
    bool probeTransferDebug() const;
    unsigned int fileTransferLocalHttpServerPort() const;
    bool classicTree() const;
    QString lastUsedContactEmail() const;
    void setLastUsedContactEmail(const QString &email);

    // Tray notifications, in the group "notifications" below the open group.
    bool blinkTrayOnError();
    void setBlinkTrayOnError(bool blink);
    bool blinkTrayOnWarning();
    void setBlinkTrayOnWarning(bool blink);
    void setErrorNotifications(const QString &sound, bool enabled, int minimumPriority);
    QString errorSound();
    bool errorNotificationsEnabled();
    int errorMinimumPriority();
    void setWarningNotifications(const QString &sound, bool enabled, int minimumPriority);
    QString warningSound();
    bool warningNotificationsEnabled();
    int warningMinimumPriority();
    void setAllOkNotifications(const QString &sound, bool enabled);
    QString allOkSound();
    bool allOkNotificationsEnabled();

private:
    void migrateTraySettings();
    QVariant rootValue(const QString &key, const QVariant &defaultValue) const;
    QVariant notificationValue(const QString &kind, const QString &key, const QVariant &defaultValue = QVariant());
    void setNotificationValues(const QString &kind, const QList<QPair<QString, QVariant>> &values);

    std::unique_ptr<QSettings> m_settings;
};
