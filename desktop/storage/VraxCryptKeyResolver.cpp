#include "VraxCryptKeyResolver.h"

#include "SecretServiceLookup.h"
#include "shared/Paths.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator64>
#include <QThread>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace VraxCryptKeyResolverInternal {
// Runs one credential-store job to its end or to the time-out; returns false on time-out.
bool runJob(QKeychain::Job *job, int timeoutMs)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();
    // A job that did not answer may still finish later; it deletes itself then.
    if (finished)
        job->deleteLater();
    else
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    return finished;
}

const QString &alphabetClass(int index)
{
    static const QString classes[]
        = { QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
              QStringLiteral("0123456789"), QStringLiteral("!~@-#_$.%^+&*(),:?") };
    return classes[index];
}

const QString &fullAlphabet()
{
    static const QString alphabet = alphabetClass(0) + alphabetClass(1) + alphabetClass(2) + alphabetClass(3);
    return alphabet;
}
} // namespace VraxCryptKeyResolverInternal

VraxCryptKeyResolver::VraxCryptKeyResolver(int timeoutMs)
    : VraxCryptKeyResolver(Unresolved {}, timeoutMs)
{
    resolve();
}

VraxCryptKeyResolver::VraxCryptKeyResolver(Unresolved, int timeoutMs)
    : m_timeoutMs(timeoutMs)
{ }

void VraxCryptKeyResolver::resolve()
{
    // Also under single sign-on the key is this random secret: the login's subject names the user and is no
    // secret. Single sign-on guards the database by letting the start-up open it only after a successful login.
    m_resolving = true;
    if (readKeychain() == ReadResult::Missing) {
        if (QFileInfo::exists(databasePath()))
            reportMissingKey();
        else
            writeKeychain(generatePassword(32));
    }
    m_resolving = false;
}

void VraxCryptKeyResolver::reportMissingKey()
{
    m_keyMissing = true;
    m_error = tr("The key of the local database %1 is not in the system's credential store.")
                  .arg(QDir::toNativeSeparators(databasePath()));
    qCritical() << "VraxCryptKeyResolver(): the credential store holds no key for the existing database";
}

bool VraxCryptKeyResolver::keyMissing() const
{
    return m_keyMissing;
}

bool VraxCryptKeyResolver::createKey()
{
    m_keyMissing = false;
    m_error.clear();
    return writeKeychain(generatePassword(32));
}

// The application's resolver and the thread that reads its key. The store answers over D-Bus, from another
// process: the read waits on it off the GUI thread, while the start-up goes on.
class VraxCryptKeyResolver::ApplicationRead
{
public:
    ~ApplicationRead()
    {
        if (m_thread)
            m_thread->wait();
    }

    // False when the read had started before.
    bool start(const std::function<void()> &afterwards)
    {
        QMutexLocker locker(&m_mutex);
        if (m_thread)
            return false;
        resolver.m_resolving = true;
        m_thread.reset(QThread::create([this, afterwards] {
            resolver.resolve();
            if (afterwards)
                afterwards();
        }));
        m_thread->setObjectName(QStringLiteral("Credential store"));
        m_thread->start();
        return true;
    }

    void wait()
    {
        QThread *reader = readerThread();
        QThread *current = QThread::currentThread();
        if (current == reader)
            return;
        if (!QCoreApplication::instance() || current != QCoreApplication::instance()->thread()) {
            reader->wait();
            return;
        }
        // Asked again from the loop below: the resolver answers that it is still reading.
        if (m_waitingOnGuiThread)
            return;
        m_waitingOnGuiThread = true;
        QEventLoop loop;
        QObject::connect(reader, &QThread::finished, &loop, &QEventLoop::quit);
        if (!reader->isFinished())
            loop.exec();
        m_waitingOnGuiThread = false;
    }

    // Without an event loop, for at most the deadline; true when the read and what came after it are done.
    bool waitUntil(QDeadlineTimer deadline)
    {
        QThread *reader = readerThread();
        return reader && reader->wait(deadline);
    }

    VraxCryptKeyResolver resolver { Unresolved {}, storeTimeoutMs };

private:
    QThread *readerThread()
    {
        QMutexLocker locker(&m_mutex);
        return m_thread.get();
    }

    QMutex m_mutex;
    std::unique_ptr<QThread> m_thread;
    // Touched by the GUI thread only.
    bool m_waitingOnGuiThread = false;
};

// The function-local static is complete before its read starts, and its read before anyone is handed it.
VraxCryptKeyResolver::ApplicationRead &VraxCryptKeyResolver::applicationRead()
{
    static ApplicationRead read;
    return read;
}

VraxCryptKeyResolver &VraxCryptKeyResolver::instance()
{
    ApplicationRead &read = applicationRead();
    read.start({});
    read.wait();
    return read.resolver;
}

void VraxCryptKeyResolver::startReading(const std::function<void()> &afterwards)
{
    if (!applicationRead().start(afterwards) && afterwards)
        afterwards();
}

bool VraxCryptKeyResolver::waitForReading(QDeadlineTimer deadline)
{
    return applicationRead().waitUntil(deadline);
}

QString VraxCryptKeyResolver::key() const
{
    return m_key;
}

QString VraxCryptKeyResolver::localKey() const
{
    return m_externalKey ? QString() : m_key;
}

void VraxCryptKeyResolver::setKey(const QString &key)
{
    m_key = key;
    m_externalKey = true;
    m_keyMissing = false;
    m_error.clear();
}

bool VraxCryptKeyResolver::failed() const
{
    return m_resolving || !m_error.isEmpty();
}

QString VraxCryptKeyResolver::errorString() const
{
    if (m_resolving)
        return tr("The key of the local database is still being read from the system's credential store.");
    return m_error;
}

void VraxCryptKeyResolver::fail(const QString &reason)
{
    m_key.clear();
    m_error = tr("The key of the local database could not be taken from the system's credential store "
                 "(%1). Vrax Desktop needs a running Secret Service, such as GNOME Keyring or KWallet, "
                 "in the desktop session; start one and unlock it, then start Vrax Desktop again.")
                  .arg(reason);
    qCritical() << "VraxCryptKeyResolver():" << reason;
}

VraxCryptKeyResolver::ReadResult VraxCryptKeyResolver::readKeychain()
{
    // The store's time-out covers both ways of asking it together.
    const QDeadlineTimer deadline(m_timeoutMs);
    if (const auto stored
        = SecretServiceLookup::unlockedText(QLatin1String(serviceName), QLatin1String(entryKey), deadline)) {
        m_key = *stored;
        return ReadResult::Found;
    }
    auto *job = new QKeychain::ReadPasswordJob(QLatin1String(serviceName));
    job->setAutoDelete(false);
    job->setKey(QLatin1String(entryKey));
    if (!VraxCryptKeyResolverInternal::runJob(job, int(deadline.remainingTime()))) {
        fail(tr("the credential store did not answer within %n second(s)", nullptr, m_timeoutMs / 1000));
        return ReadResult::Failed;
    }
    if (job->error() == QKeychain::EntryNotFound)
        return ReadResult::Missing;
    if (job->error() != QKeychain::NoError) {
        // Anything but a missing entry may hide a stored key: a new key would lock the user out of the database.
        qDebug() << "VraxCryptKeyResolver(): Can't read OS keychain value:" << job->errorString();
        fail(tr("reading failed: %1").arg(job->errorString()));
        return ReadResult::Failed;
    }
    m_key = job->textData();
    if (m_key.isEmpty()) {
        fail(tr("the stored entry is empty"));
        return ReadResult::Failed;
    }
    return ReadResult::Found;
}

bool VraxCryptKeyResolver::writeKeychain(const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(serviceName));
    job->setAutoDelete(false);
    job->setKey(QLatin1String(entryKey));
    job->setTextData(password);
    if (!VraxCryptKeyResolverInternal::runJob(job, m_timeoutMs)) {
        fail(tr("the credential store did not answer within %n second(s)", nullptr, m_timeoutMs / 1000));
        return false;
    }
    if (job->error() != QKeychain::NoError) {
        qDebug() << "VraxCryptKeyResolver(): Can't write OS keychain value:" << job->errorString();
        fail(tr("storing a new key failed: %1").arg(job->errorString()));
        return false;
    }
    m_key = password;
    return true;
}

QString VraxCryptKeyResolver::generatePassword(int length)
{
    using namespace VraxCryptKeyResolverInternal;
    QRandomGenerator generator = QRandomGenerator64::securelySeeded();
    QString password;
    password.reserve(length);
    for (int i = 0; i < 4 && password.size() < length; ++i)
        password.append(alphabetClass(i).at(generator.bounded(int(alphabetClass(i).size()))));
    while (password.size() < length)
        password.append(fullAlphabet().at(generator.bounded(int(fullAlphabet().size()))));
    for (int i = 1; i < password.size(); ++i) {
        const int j = generator.bounded(i + 1);
        if (j != i)
            std::swap(password[i], password[j]);
    }
    return password;
}
