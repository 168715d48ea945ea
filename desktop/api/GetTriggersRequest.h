#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/records/NotificationsData.h"

#include <QJsonArray>

// Notification triggers: those of an object (empty class), its last one ("new"), the trigger tables ("triggers",
// "libtrigger") or the form of a new trigger of a class. The triggers are children of the request's parent, so
// they outlive the request.
class GetTriggersRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetTriggersRequest(QNetworkAccessManager *manager, Account *account, int objId, const QString &triggerClass,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void receivedNotification(NotificationsData *notification);
    void receivedNotifications(const QList<NotificationsData *> &notifications);
    void emptyNotification();
    void readonlyTriggers();
    // The trigger classes that can be added to the object.
    void receivedStateTriggers(const QJsonArray &items);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    bool isTable() const;
    NotificationsData *createTrigger(const QJsonObject &trigger, const QString &type = QString(), bool isNew = false);
    void lastTrigger(const QJsonObject &root);
    void tableTriggers(const QJsonObject &root);
    void newTriggerForm(const QJsonObject &root);
    void objectTriggers(const QJsonObject &root);

    int m_objId;
    QString m_triggerClass;
};
