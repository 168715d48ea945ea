#pragma once

#include "desktop/model/StorageId.h"

#include <QObject>
#include <QSharedPointer>
#include <functional>

class AbstractObjectDataStorage;
class LibraryNode;
class PGDObject;
class Sensor;
class Ticket;
class Account;
class BaseRequest;
class QNetworkAccessManager;

// Carries out single actions on objects of one account (rename, comment, delete, priority, favourite): one request
// each, sent at once; on success the change is mirrored in the object data storage, whose signals reach every view.
// The object that asked learns the outcome through an event of a fixed type, once it has called answerTo().
class GenericSync : public QObject
{
    Q_OBJECT

public:
    enum ResultEvent {
        RenameSucceeded = 1000,
        RenameFailed = 1001,
        CommentSucceeded = 1002,
        CommentFailed = 1003,
        DeleteSucceeded = 1004,
        DeleteFailed = 1005,
        PrioritySucceeded = 1006,
        PriorityFailed = 1007,
        FavoriteSucceeded = 1008,
        FavoriteFailed = 1009,
    };

    GenericSync(int sqlId, AbstractObjectDataStorage *dataStorage, QNetworkAccessManager *manager);

    // Called on the requester's own thread before it asks: the outcomes of what it asks for reach it there as
    // events, and none reaches it once it is gone. Calling it again changes nothing.
    void answerTo(QObject *requester);

signals:
    // The outcome of an action for the object that asked for it. On this sync's thread the requester may be gone or
    // being destroyed: it only names the object and is never followed here.
    void answered(const QObject *requester, int eventType);

public slots:
    void init();
    void renameObject(const StorageId &storageId, const QString &name);
    void updateComment(const StorageId &storageId, const QString &comment);
    void deleteObjects(const StorageIdList &storageIdList);
    void deleteObject(const StorageId &storageId);
    void setPriority(const StorageId &storageId, int priority);
    void toggleFavorite(const StorageId &storageId);

private slots:
    void renameObjectSuccess();
    void renameObjectFail();
    void updateCommentSuccess();
    void updateCommentFail();
    void deleteObjectsSuccess();
    void deleteObjectsFail();
    void setPrioritySuccess();
    void setPriorityFail();
    void toggleFavoriteSuccess();
    void toggleFavoriteFail();

private:
    // How a confirmed action changes each kind of record. A kind without a change is left alone, with the refusal
    // logged when there is one; tickets without either are not supported.
    struct RecordEdit
    {
        std::function<void(PGDObject &)> pgd;
        std::function<void(Sensor &)> sensor;
        std::function<void(LibraryNode &)> library;
        std::function<void(Ticket &)> ticket;
        const char *libraryRefusal = nullptr;
        const char *ticketRefusal = nullptr;
    };

    QSharedPointer<Account> account() const;
    // Mirrors a change the server confirmed in the cached record, whose signals reach the views.
    void updateRecord(const StorageId &id, const RecordEdit &edit);
    // Ends an action's request: the edit built from the request's value is applied and the requester told.
    void finishEdit(
        const char *valueName, int successEvent, const std::function<RecordEdit(const QVariant &)> &makeEdit);
    // The account when it exists and the object has a server number (in objId); otherwise posts the failure to the
    // requester and gives null.
    QSharedPointer<Account> usableAccount(const StorageId &storageId, int failureEvent, int *objId);
    // The server's number of a cached object of this account; -1 when there is nothing to name.
    int serverObjectId(const StorageId &id) const;
    void start(BaseRequest *request, const QObject *requester, void (GenericSync::*onSuccess)(),
        void (GenericSync::*onFailure)(), Qt::ConnectionType connection = Qt::AutoConnection);
    // Releases the request that sent the result; gives the object that asked for it.
    const QObject *finishRequest(
        QVariant *storageId = nullptr, const char *valueName = nullptr, QVariant *value = nullptr);
    void post(const QObject *requester, int eventType);
    void fail(int eventType);

    // Names this sync among the ones a requester answers to; a later sync at the same address is another one.
    const quint64 m_serial;
    const int m_sqlId;
    AbstractObjectDataStorage *const m_dataStorage;
    QNetworkAccessManager *const m_manager;
};
