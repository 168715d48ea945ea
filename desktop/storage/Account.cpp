#include "Account.h"

#include "VraxDesktopDatabase.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <QHostInfo>
#include <QReadLocker>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTimer>
#include <QWriteLocker>

struct Account::Descriptive
{
    int ticketCount;
    QString name;
    QString server;
    QString username;
    QString passhash;
    bool apiV2Available;
    APIkey::Token apiKey;
    QString version;
    QString serverGuid;
    QTimeZone timeZone;
    QString timeZoneString;
    QList<int> graphSizes;
    bool readOnly;
    bool readOnlyAcknowledge;
    bool isAdmin;
    bool ticketUser;
    bool valid;
    Vrax::EditionType editionType;
    AccountType type;
    int userId;
};

Account::Account(QObject *parent)
    : QObject(parent)
    , m_currentStatus(new Status)
    , m_lock(new QReadWriteLock(QReadWriteLock::Recursive))
{ }

Account::~Account()
{
    delete m_currentStatus;
    delete m_lock;
}

#define ACCOUNT_READ(field)                                                                                            \
    QReadLocker locker(m_lock);                                                                                        \
    return field;

QString Account::name() const { ACCOUNT_READ(m_name) } QString Account::server() const { ACCOUNT_READ(
    m_server) } QString Account::username() const { ACCOUNT_READ(m_username) } QString Account::version() const {
    ACCOUNT_READ(m_version)
} QString Account::serverGuid() const { ACCOUNT_READ(m_serverGuid) } QString Account::timeZoneString() const
{
    ACCOUNT_READ(m_timeZoneString)
}
bool Account::readOnly() const
{
    ACCOUNT_READ(m_readOnly)
}
bool Account::readOnlyAcknowledge() const
{
    ACCOUNT_READ(m_readOnlyAcknowledge)
}
bool Account::isAdmin() const
{
    ACCOUNT_READ(m_isAdmin)
}
int Account::userId() const
{
    ACCOUNT_READ(m_userId)
}
bool Account::isValid() const
{
    ACCOUNT_READ(m_valid)
}
int Account::sqlId() const { ACCOUNT_READ(m_sqlId) } Account::AccountType Account::type() const { ACCOUNT_READ(
    m_type) } Vrax::EditionType Account::editionType() const {
    ACCOUNT_READ(m_editionType)
} QString Account::passhash() const { ACCOUNT_READ(m_passhash) } APIkey::Token Account::apiKey() const {
    ACCOUNT_READ(m_apiKey)
} QTimeZone Account::timeZone() const { ACCOUNT_READ(m_timeZone) } VraxError::ErrorCode Account::errorCode() const
{
    ACCOUNT_READ(m_errorCode)
}
int Account::ticketCount() const
{
    ACCOUNT_READ(m_ticketCount)
}
bool Account::isCluster() const
{
    ACCOUNT_READ(m_isCluster)
}
bool Account::isTicketUser() const
{
    ACCOUNT_READ(m_ticketUser)
}
bool Account::recommenderEnabled() const
{
    ACCOUNT_READ(m_recommenderEnabled)
}
bool Account::apiV2Available() const { ACCOUNT_READ(m_apiV2Available) } BackgroundTaskCounts Account::backgroundTasks()
    const { ACCOUNT_READ(m_backgroundTasks) } QList<int> Account::graphSizes() const { ACCOUNT_READ(
        m_graphSizes) } QSslCertificate Account::pendingCertificate() const { ACCOUNT_READ(m_pendingCertificate) }

#undef ACCOUNT_READ

Status *Account::currentStatus() const
{
    return m_currentStatus;
}

QReadWriteLock *Account::lock() const
{
    return m_lock;
}

bool Account::isDeleted() const
{
    return m_deleted.loadRelaxed() != 0;
}

QString Account::displayName() const
{
    QReadLocker locker(m_lock);
    return m_name.isEmpty() ? m_server : m_name;
}

bool Account::readWrite() const
{
    QReadLocker locker(m_lock);
    return !m_readOnly && !m_readOnlyAcknowledge && !m_isAdmin;
}

bool Account::isAPIv2Enabled() const
{
    QReadLocker locker(m_lock);
    return m_apiV2Available && isVersionAtLeast(QStringLiteral("24.4.102"), m_version);
}

bool Account::isAPIv2LoggedIn() const
{
    QReadLocker locker(m_lock);
    return m_apiKey.isValid();
}

int Account::graphSize(int index) const
{
    QReadLocker locker(m_lock);
    return index >= 0 && index < m_graphSizes.size() ? m_graphSizes.at(index) : 0;
}

bool Account::userIsAllowedSupportRequests() const
{
    QReadLocker locker(m_lock);
    return m_valid && !m_readOnly;
}

QString Account::serverHost() const
{
    QString host = server();
    if (host.startsWith(QLatin1String("http://")))
        host.remove(0, 7);
    else if (host.startsWith(QLatin1String("https://")))
        host.remove(0, 8);
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        host.truncate(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    return host;
}

QHostAddress Account::serverIp() const
{
    const QString server = this->server();
    const QString host = serverHost();
    QHostAddress address;
    if (address.setAddress(host))
        return address;

    const QList<QHostAddress> found = QHostInfo::fromName(host).addresses();
    if (found.isEmpty()) {
        qDebug() << "Account::serverIp() ERROR: no address found for host" << host;
        return {};
    }
    if (found.size() > 1)
        qDebug() << "Account::serverIp() WARNING: multiple addresses found for host" << server << found;
    return found.first();
}

#define ACCOUNT_WRITE(field, value)                                                                                    \
    QWriteLocker locker(m_lock);                                                                                       \
    field = value;

void Account::setSqlId(int sqlId)
{
    ACCOUNT_WRITE(m_sqlId, sqlId)
}
void Account::setName(const QString &name)
{
    ACCOUNT_WRITE(m_name, name)
}
void Account::setServer(const QString &server)
{
    ACCOUNT_WRITE(m_server, server)
}
void Account::setUsername(const QString &username)
{
    ACCOUNT_WRITE(m_username, username)
}
void Account::setPasshash(const QString &passhash)
{
    ACCOUNT_WRITE(m_passhash, passhash)
}
void Account::setAPIv2Enabled(bool available)
{
    ACCOUNT_WRITE(m_apiV2Available, available)
}
void Account::setApiKey(const APIkey::Token &key)
{
    ACCOUNT_WRITE(m_apiKey, key)
}
void Account::setApiTokenType(int kind)
{
    ACCOUNT_WRITE(m_apiKey.kind, kind)
}
void Account::setApiTokenId(const QString &id)
{
    ACCOUNT_WRITE(m_apiKey.id, id)
}
void Account::setApiTokenValue(const QString &value)
{
    ACCOUNT_WRITE(m_apiKey.key, value)
}
void Account::setVersion(const QString &version)
{
    ACCOUNT_WRITE(m_version, version)
}
void Account::setServerGuid(const QString &guid)
{
    ACCOUNT_WRITE(m_serverGuid, guid)
}
void Account::setType(Account::AccountType type)
{
    ACCOUNT_WRITE(m_type, type)
}
void Account::setUserId(int userId)
{
    ACCOUNT_WRITE(m_userId, userId)
}
void Account::setEditionType(Vrax::EditionType editionType)
{
    ACCOUNT_WRITE(m_editionType, editionType)
}
void Account::setIsAdmin(bool isAdmin)
{
    ACCOUNT_WRITE(m_isAdmin, isAdmin)
}
void Account::setReadOnly(bool readOnly)
{
    ACCOUNT_WRITE(m_readOnly, readOnly)
}
void Account::setReadOnlyAcknowledge(bool readOnlyAcknowledge)
{
    ACCOUNT_WRITE(m_readOnlyAcknowledge, readOnlyAcknowledge)
}
void Account::setGraphSizes(const QList<int> &sizes)
{
    ACCOUNT_WRITE(m_graphSizes, sizes)
}

#undef ACCOUNT_WRITE

void Account::setTimeZone(const QString &text)
{
    QWriteLocker locker(m_lock);
    assignTimeZone(text);
}

// Called with the write lock held.
void Account::assignTimeZone(const QString &text)
{
    static const QRegularExpression offsetPattern(QStringLiteral("UTC([+-])([0-9]{2,2}):([0-9]{2,2})"));
    const QRegularExpressionMatch match = offsetPattern.match(text);
    if (match.hasMatch()) {
        int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
        if (match.captured(1) == QLatin1String("-"))
            seconds = -seconds;
        m_timeZone = QTimeZone(seconds);
    } else {
        const QByteArray ianaId = QTimeZone::windowsIdToDefaultIanaId(text.toUtf8());
        if (ianaId.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(ianaId)) {
            qDebug() << "Converted timezone to UTC (default)";
            m_timeZone = QTimeZone(QByteArrayLiteral("UTC"));
        } else {
            qDebug() << "Converted timezone to " << ianaId;
            m_timeZone = QTimeZone(ianaId);
        }
    }
    m_timeZoneString = text;
}

QString Account::errorReason() const
{
    QReadLocker locker(m_lock);
    return m_errorReason;
}

void Account::setValidity(bool valid, VraxError::ErrorCode code, const QString &reason)
{
    if (isDeleted())
        return;
    if (!valid && code == VraxError::InvalidPassword)
        m_loginRefusals.ref();
    bool changed = false;
    {
        QWriteLocker locker(m_lock);
        changed = m_valid != valid || m_errorCode != code || m_errorReason != reason;
        m_valid = valid;
        m_errorCode = code;
        m_errorReason = reason;
    }
    if (changed)
        emit validityChanged();
}

void Account::applyStatus(const Status &status, bool automatic)
{
    bool storedFieldChanged = false;
    bool tasksChanged = false;
    {
        QWriteLocker locker(m_lock);
        *m_currentStatus = status;
        m_recommenderEnabled = status.recommenderEnabled();
        if (status.editionType() != m_editionType) {
            m_editionType = Vrax::EditionType(status.editionType());
            storedFieldChanged = true;
        }
        if (status.backgroundTasks().total() != m_backgroundTasks.total()) {
            m_backgroundTasks = status.backgroundTasks();
            tasksChanged = true;
        }
        if (status.userTimeZone() != m_timeZoneString) {
            assignTimeZone(status.userTimeZone());
            storedFieldChanged = true;
        }
        m_isCluster = status.clusterType() != 0;
        if (m_readOnly != status.readOnlyUser() || m_readOnlyAcknowledge != status.readOnlyAllowAcknowledge()
            || m_ticketUser != status.ticketUser()) {
            m_readOnly = status.readOnlyUser();
            m_readOnlyAcknowledge = status.readOnlyAllowAcknowledge();
            m_ticketUser = status.ticketUser();
            storedFieldChanged = true;
        }
        if (status.host() != m_serverGuid) {
            m_serverGuid = status.host();
            storedFieldChanged = true;
        }
        if (status.version() != m_version) {
            m_version = status.version();
            storedFieldChanged = true;
        }
    }
    // Signals go out after the lock is released, so receivers on this thread may read the account.
    if (tasksChanged)
        emit backgroundTasksVraxUpdated();
    // Saved after the lock is released: the save waits for the file when another connection writes, and readers
    // (the GUI thread among them) must not wait that long. The database reads the row under the read lock. An
    // account that has no row yet is saved by whoever adds it, not by a status.
    if (storedFieldChanged && sqlId() > 0)
        VraxDesktopDatabase().saveAccount(this);
    emit statusUpdated(automatic);
}

void Account::setTicketCount(int count)
{
    {
        QWriteLocker locker(m_lock);
        m_ticketCount = count;
    }
    emit ticketCountUpdated(count);
}

void Account::certificateChanged(const QSslCertificate &certificate)
{
    {
        QWriteLocker locker(m_lock);
        m_pendingCertificate = certificate;
        m_errorCode = VraxError::SSL;
        m_valid = false;
    }
    emit validityChanged();
}

void Account::clearPendingCertificate()
{
    {
        QWriteLocker locker(m_lock);
        m_pendingCertificate = QSslCertificate();
        m_errorCode = VraxError::None;
        m_valid = true;
    }
    emit validityChanged();
}

void Account::requestTimedOut()
{
    emit requestsTimeOutStatusUpdated(m_timedOutRequests.fetchAndAddOrdered(1) + 1);
    // The count falls back one second later; the timer must live on the account's own thread, whichever thread
    // reported the time-out.
    QMetaObject::invokeMethod(this, [this] {
        QTimer::singleShot(
            1000, this, [this] { emit requestsTimeOutStatusUpdated(m_timedOutRequests.fetchAndAddOrdered(-1) - 1); });
    });
}

void Account::markDeleted()
{
    m_deleted.storeRelaxed(1);
}

Account::Descriptive Account::descriptive() const
{
    QReadLocker locker(m_lock);
    return { m_ticketCount, m_name, m_server, m_username, m_passhash, m_apiV2Available, m_apiKey, m_version,
        m_serverGuid, m_timeZone, m_timeZoneString, m_graphSizes, m_readOnly, m_readOnlyAcknowledge, m_isAdmin,
        m_ticketUser, m_valid, m_editionType, m_type, m_userId };
}

void Account::copyFrom(const Account &other)
{
    if (&other == this)
        return;
    // Take the other account's picture under its lock first, so the two locks are never held together.
    const Descriptive from = other.descriptive();
    QWriteLocker locker(m_lock);
    m_ticketCount = from.ticketCount;
    m_name = from.name;
    m_server = from.server;
    m_username = from.username;
    m_passhash = from.passhash;
    m_apiV2Available = from.apiV2Available;
    m_apiKey = from.apiKey;
    m_version = from.version;
    m_serverGuid = from.serverGuid;
    m_timeZone = from.timeZone;
    m_timeZoneString = from.timeZoneString;
    m_graphSizes = from.graphSizes;
    m_readOnly = from.readOnly;
    m_readOnlyAcknowledge = from.readOnlyAcknowledge;
    m_isAdmin = from.isAdmin;
    m_ticketUser = from.ticketUser;
    m_valid = from.valid;
    m_editionType = from.editionType;
    m_type = from.type;
    m_userId = from.userId;
}

#include "moc_Account.cpp"
