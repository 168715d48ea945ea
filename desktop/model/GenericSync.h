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
// The object that asked learns the outcome through a posted event of a fixed type.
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
    void start(BaseRequest *request, QObject *requester, void (GenericSync::*onSuccess)(),
        void (GenericSync::*onFailure)(), Qt::ConnectionType connection = Qt::AutoConnection);
    // Releases the request that sent the result; its requester, or null when that is gone.
    QObject *finishRequest(QVariant *storageId = nullptr, const char *valueName = nullptr, QVariant *value = nullptr);
    void post(QObject *requester, int eventType) const;
    void fail(int eventType);

    const int m_sqlId;
    AbstractObjectDataStorage *const m_dataStorage;
    QNetworkAccessManager *const m_manager;
};
