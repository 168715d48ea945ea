#pragma once

#include "desktop/api/WriteRequest.h"

#include <QDateTime>

// One status action of the object action dialog and the context menus: pause, resume, acknowledge, simulate an
// error, clone, maintenance window, scan now, priority, favourite.
class SetActionRequest : public WriteRequest
{
    Q_OBJECT
public:
    enum Action {
        Pause = 0,
        Resume = 1,
        Acknowledge = 2,
        SimulateError = 3,
        CloneTo = 4,
        Maintenance = 5,
        ScanNow = 6,
        Priority = 7,
        Favorite = 8,
    };
    Q_ENUM(Action)

    // value: the duration in minutes for Pause and Acknowledge, the priority for Priority.
    SetActionRequest(QNetworkAccessManager *manager, Account *account, int action, int objId, int value,
        const QString &message, QObject *parent = nullptr);
    SetActionRequest(QNetworkAccessManager *manager, Account *account, int action, int objId, int targetId,
        QObject *parent = nullptr);
    // A maintenance window; the first argument is not read.
    SetActionRequest(QNetworkAccessManager *manager, Account *account, int ignored, int objId, const QDateTime &start,
        const QDateTime &end, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    void sendMaintenance();

    int m_action = Pause;
    int m_objId = 0;
    int m_value = 0;
    int m_targetId = 0;
    QDateTime m_start;
    QDateTime m_end;
    QString m_message;
};
