#pragma once

#include "DesktopKeysExport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>
#include <functional>

// Decides once per process the key of the local database: the password kept in the operating system's credential
// store, else a new random password that is stored there (with or without single sign-on). When the store cannot be
// read (other than "no such entry"), does not answer in time, or refuses the new password, the resolver has no key and
// reports why; the database then refuses to open, so nothing is ever written in the clear and an existing key is never
// replaced.
class DESKTOPKEYS_EXPORT VraxCryptKeyResolver
{
    Q_DECLARE_TR_FUNCTIONS(VraxCryptKeyResolver)

public:
    static constexpr const char *serviceName = "bremwick.vrax.desktop.app";
    static constexpr const char *entryKey = "VraxDesktop-DB";
    // How long the credential store may take to answer one request.
    static constexpr int storeTimeoutMs = 15000;

    // Resolves the key; tests construct their own, the application uses instance().
    explicit VraxCryptKeyResolver(int timeoutMs = storeTimeoutMs);

    // The application's resolver. The store is read on a thread of its own; a call from another thread waits for
    // the read, on the GUI thread in a nested event loop. A call from that loop finds the resolver still reading
    // (failed, with no key) instead of waiting on itself for good.
    static VraxCryptKeyResolver &instance();
    // Starts the application's read without waiting for it, and calls afterwards on the reading thread once the
    // key is known; when the read had started before, afterwards runs on the calling thread instead.
    static void startReading(const std::function<void()> &afterwards);
    // Waits for the application's read and its afterwards to end, without an event loop and at most until the
    // deadline; false when the read has not started or is still going on.
    static bool waitForReading(QDeadlineTimer deadline);

    QString key() const;
    // Empty when the key came from outside (single sign-on or setKey), else the key.
    QString localKey() const;
    void setKey(const QString &key);

    // True when no key could be resolved because the credential store failed; errorString() says why and how to
    // get a working store.
    bool failed() const;
    QString errorString() const;
    // True when the store holds no key although a local database exists: that file was written with a key that is
    // gone, so a new key would not open it. No key is made or stored then, until createKey.
    bool keyMissing() const;
    // Makes and stores a new key, for a new database once the user has set the old one aside.
    bool createKey();

    static QString generatePassword(int length);

private:
    struct Unresolved
    {
    };
    class ApplicationRead;
    static ApplicationRead &applicationRead();
    VraxCryptKeyResolver(Unresolved, int timeoutMs);
    void resolve();

    enum class ReadResult { Found, Missing, Failed };
    ReadResult readKeychain();
    bool writeKeychain(const QString &password);
    void fail(const QString &reason);
    void reportMissingKey();

    QString m_key;
    bool m_externalKey = false;
    QString m_error;
    int m_timeoutMs;
    // Read by other threads while the application's read goes on.
    std::atomic<bool> m_resolving = false;
    bool m_keyMissing = false;
};
