#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"

#include <QObject>
#include <QUuid>
#include <map>

class MultiServerSettingsSession;

// Owns the multi-server settings sessions, at most one at a time: a new session replaces the held one unless that
// one is saving. Announces the end of a session with its results logged, and drops a session once its results
// were acknowledged.
class MultiServerSettingsManager : public QObject
{
    Q_OBJECT

public:
    static MultiServerSettingsManager *instance();
    ~MultiServerSettingsManager() override;

    // The new session's identifier, or a null one when none was made (the objects are then destroyed).
    QUuid createSession(MultiServerSettingsObjectList objects);
    MultiServerSettingsSession *getSessionPtr(const QUuid &sessionId) const;
    QUuid getFinishedSessionId() const;
    bool allSessionsClosable() const;
    void closeSession(const QUuid &sessionId);
    void closeAllSessions();

signals:
    void sessionFinished(const QUuid &sessionId);
    void sessionClosed(const QUuid &sessionId);

private:
    explicit MultiServerSettingsManager(QObject *parent = nullptr);
    void onSessionFinished(const QUuid &sessionId);

    // Sessions are deleted later, never inside their own emissions, which end the chain that closes them.
    struct LaterDeleter
    {
        void operator()(MultiServerSettingsSession *session) const;
    };
    std::map<QUuid, std::unique_ptr<MultiServerSettingsSession, LaterDeleter>> m_sessions;
};
