#include "desktop/admin/MultiServerSettingsManager.h"

#include "desktop/admin/MultiServerSettingsSession.h"
#include "desktop/storage/Account.h"
#include "shared/VraxDesktopApplication.h"

#include <QDebug>
#include <algorithm>

namespace {

MultiServerSettingsManager *s_settingsManager = nullptr;

} // namespace

MultiServerSettingsManager *MultiServerSettingsManager::instance()
{
    if (!s_settingsManager)
        s_settingsManager = new MultiServerSettingsManager;
    return s_settingsManager;
}

MultiServerSettingsManager::MultiServerSettingsManager(QObject *parent)
    : QObject(parent)
{ }

MultiServerSettingsManager::~MultiServerSettingsManager()
{
    if (s_settingsManager == this)
        s_settingsManager = nullptr;
}

void MultiServerSettingsManager::LaterDeleter::operator()(MultiServerSettingsSession *session) const
{
    session->deleteLater();
}

QUuid MultiServerSettingsManager::createSession(MultiServerSettingsObjectList objects)
{
    if (!allSessionsClosable())
        return QUuid();
    closeAllSessions();
    if (!m_sessions.empty())
        return QUuid();
    const QUuid id = QUuid::createUuid();
    auto *session = new MultiServerSettingsSession;
    m_sessions.emplace(id, std::unique_ptr<MultiServerSettingsSession, LaterDeleter>(session));
    session->setObjects(std::move(objects));
    if (!session->generateSettings()) {
        closeSession(id);
        return QUuid();
    }
    connect(session, &MultiServerSettingsSession::finished, this, [this, id] { onSessionFinished(id); });
    connect(session, &MultiServerSettingsSession::resultsAcknowledged, this, [this, id] { closeSession(id); });
    return id;
}

MultiServerSettingsSession *MultiServerSettingsManager::getSessionPtr(const QUuid &sessionId) const
{
    const auto found = m_sessions.find(sessionId);
    if (found != m_sessions.end())
        return found->second.get();
    qDebug() << "MultiServerSettingsManager::getSessionPtr"
             << "Could not find the session for the sessionId: " << sessionId;
    return nullptr;
}

QUuid MultiServerSettingsManager::getFinishedSessionId() const
{
    for (const auto &[id, session] : m_sessions) {
        if (session->isFinished())
            return id;
    }
    qDebug() << "MultiServerSettingsManager::getFinishedSessionId"
             << "No finished session available!";
    return QUuid();
}

bool MultiServerSettingsManager::allSessionsClosable() const
{
    return std::all_of(
        m_sessions.cbegin(), m_sessions.cend(), [](const auto &entry) { return entry.second->canBeClosed(); });
}

void MultiServerSettingsManager::closeSession(const QUuid &sessionId)
{
    const auto found = m_sessions.find(sessionId);
    if (sessionId.isNull() || found == m_sessions.end())
        return;
    if (found->second->canBeClosed()) {
        found->second->disconnect(this);
        m_sessions.erase(found);
    }
    emit sessionClosed(sessionId);
}

void MultiServerSettingsManager::closeAllSessions()
{
    QList<QUuid> ids;
    for (const auto &entry : m_sessions)
        ids.append(entry.first);
    for (const QUuid &id : std::as_const(ids))
        closeSession(id);
}

void MultiServerSettingsManager::onSessionFinished(const QUuid &sessionId)
{
    const MultiServerSettingsSession *session = getSessionPtr(sessionId);
    if (!session)
        return;
    if (VraxDesktopApplication *application = VraxDesktopApplication::instance()) {
        for (int accountId : session->accountIds())
            application->refreshAccount(accountId);
    }
    QString results;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : session->objects()) {
        const Account *account = object->getAccount();
        const bool saved = object->state() == MultiServerSettingsBaseObject::Saved;
        const QString outcome = saved ? QStringLiteral("Successful") : QStringLiteral("Unsuccessful");
        results += QStringLiteral("\tServer Name: %1\n\tObject Name: %2\n\tResult: %3\n\tMessage: %4")
                       .arg(account ? account->displayName() : QString(), object->objectName(), outcome,
                           saved ? QStringLiteral("Successful") : object->errorMessage());
    }
    qDebug("Multi server settings session finished: \n%s", results.toLocal8Bit().constData());
    emit sessionFinished(sessionId);
}

#include "moc_MultiServerSettingsManager.cpp"
