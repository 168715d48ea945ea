#include "desktop/model/GenericSync.h"

#include "desktop/api/SetCommentsRequest.h"
#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/SetFavoriteRequest.h"
#include "desktop/api/SetPriorityRequest.h"
#include "desktop/api/SetRenameRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QCoreApplication>
#include <QEvent>
#include <atomic>

namespace GenericSyncProperties {
const char *const storageId = "StorageId";
const char *const storageIds = "StorageIds";
const char *const name = "Name";
const char *const comment = "Comment";
const char *const priority = "Priority";
// The object that asked, kept as a number: it may be destroyed on its own thread while the request is in flight.
const char *const signalSender = "SignalSender";

void warnUnsupported(int type)
{
    qWarning().nospace() << "Unsupported Type " << type;
}

quint64 nextSerial()
{
    static std::atomic<quint64> last { 0 };
    return ++last;
}
} // namespace GenericSyncProperties

GenericSync::GenericSync(int sqlId, AbstractObjectDataStorage *dataStorage, QNetworkAccessManager *manager)
    : m_serial(GenericSyncProperties::nextSerial())
    , m_sqlId(sqlId)
    , m_dataStorage(dataStorage)
    , m_manager(manager)
{ }

void GenericSync::init() { }

QSharedPointer<Account> GenericSync::account() const
{
    return CentralInformationManager::instance()->sharedAccount(m_sqlId);
}

int GenericSync::serverObjectId(const StorageId &id) const
{
    return id.isValid() ? m_dataStorage->objectId(id) : -1;
}

// A queued connection with the requester as its context is the one way to reach an object on another thread that
// stays safe while that object is destroyed: Qt drops the connection and what it queued with the object. An event
// posted to it from here, or a guarded pointer read here, could meet it half destroyed.
void GenericSync::answerTo(QObject *requester)
{
    const QByteArray connected = QByteArrayLiteral("genericSyncAnswers") + QByteArray::number(m_serial);
    if (requester->property(connected.constData()).toBool())
        return;
    requester->setProperty(connected.constData(), true);
    connect(
        this, &GenericSync::answered, requester,
        [requester](const QObject *to, int eventType) {
            if (to != requester)
                return;
            QEvent event { QEvent::Type(eventType) };
            QCoreApplication::sendEvent(requester, &event);
        },
        Qt::QueuedConnection);
}

void GenericSync::post(const QObject *requester, int eventType)
{
    if (requester)
        emit answered(requester, eventType);
}

void GenericSync::start(BaseRequest *request, const QObject *requester, void (GenericSync::*onSuccess)(),
    void (GenericSync::*onFailure)(), Qt::ConnectionType connection)
{
    request->setProperty(GenericSyncProperties::signalSender, QVariant::fromValue(quintptr(requester)));
    connect(request, &BaseRequest::success, this, onSuccess, connection);
    connect(request, &BaseRequest::error, this, onFailure, connection);
    request->go();
}

const QObject *GenericSync::finishRequest(QVariant *storageId, const char *valueName, QVariant *value)
{
    QObject *request = sender();
    if (!request)
        return nullptr;
    request->deleteLater();
    if (storageId)
        *storageId = request->property(GenericSyncProperties::storageId);
    if (valueName && value)
        *value = request->property(valueName);
    return reinterpret_cast<const QObject *>(request->property(GenericSyncProperties::signalSender).value<quintptr>());
}

void GenericSync::fail(int eventType)
{
    post(finishRequest(), eventType);
}

QSharedPointer<Account> GenericSync::usableAccount(const StorageId &storageId, int failureEvent, int *objId)
{
    const QSharedPointer<Account> account = this->account();
    *objId = serverObjectId(storageId);
    if (account && *objId != -1)
        return account;
    post(sender(), failureEvent);
    return nullptr;
}

void GenericSync::renameObject(const StorageId &storageId, const QString &name)
{
    const QObject *requester = sender();
    int objId = -1;
    const QSharedPointer<Account> account = usableAccount(storageId, RenameFailed, &objId);
    if (!account)
        return;
    auto *request = new SetRenameRequest(m_manager, account.data(), objId, name);
    request->setProperty(GenericSyncProperties::storageId, QVariant::fromValue(storageId));
    request->setProperty(GenericSyncProperties::name, name);
    start(request, requester, &GenericSync::renameObjectSuccess, &GenericSync::renameObjectFail);
}

void GenericSync::updateComment(const StorageId &storageId, const QString &comment)
{
    const QObject *requester = sender();
    int objId = -1;
    const QSharedPointer<Account> account = usableAccount(storageId, CommentFailed, &objId);
    if (!account)
        return;
    auto *request = new SetCommentsRequest(m_manager, account.data(), objId, comment);
    request->setProperty(GenericSyncProperties::storageId, QVariant::fromValue(storageId));
    request->setProperty(GenericSyncProperties::comment, comment);
    start(request, requester, &GenericSync::updateCommentSuccess, &GenericSync::updateCommentFail);
}

void GenericSync::deleteObjects(const StorageIdList &storageIdList)
{
    const QObject *requester = sender();
    const QSharedPointer<Account> account = this->account();
    QList<int> objIds;
    for (const StorageId &id : storageIdList) {
        const int objId = serverObjectId(id);
        // An object the client no longer knows cannot be named: deleting "-1" would be a guess.
        if (objId == -1) {
            objIds.clear();
            break;
        }
        objIds.append(objId);
    }
    if (!account || objIds.isEmpty()) {
        post(requester, DeleteFailed);
        return;
    }
    auto *request = new SetDeleteRequest(m_manager, account.data(), objIds, this);
    request->setProperty(GenericSyncProperties::storageIds, QVariant::fromValue(storageIdList));
    start(
        request, requester, &GenericSync::deleteObjectsSuccess, &GenericSync::deleteObjectsFail, Qt::QueuedConnection);
}

void GenericSync::deleteObject(const StorageId &storageId)
{
    deleteObjects({ storageId });
}

void GenericSync::setPriority(const StorageId &storageId, int priority)
{
    const QObject *requester = sender();
    int objId = -1;
    const QSharedPointer<Account> account = usableAccount(storageId, PriorityFailed, &objId);
    if (!account)
        return;
    auto *request = new SetPriorityRequest(m_manager, account.data(), objId, priority);
    request->setProperty(GenericSyncProperties::storageId, QVariant::fromValue(storageId));
    request->setProperty(GenericSyncProperties::priority, priority);
    start(request, requester, &GenericSync::setPrioritySuccess, &GenericSync::setPriorityFail);
}

void GenericSync::toggleFavorite(const StorageId &storageId)
{
    const QObject *requester = sender();
    int objId = -1;
    const QSharedPointer<Account> account = usableAccount(storageId, FavoriteFailed, &objId);
    if (!account)
        return;
    auto *request = new SetFavoriteRequest(m_manager, account.data(), objId);
    request->setProperty(GenericSyncProperties::storageId, QVariant::fromValue(storageId));
    start(request, requester, &GenericSync::toggleFavoriteSuccess, &GenericSync::toggleFavoriteFail);
}

void GenericSync::updateRecord(const StorageId &id, const RecordEdit &edit)
{
    const QSharedPointer<Account> account = this->account();
    if (!account)
        return;
    const AccountKey key = accountIdentifier(account.data());
    switch (id.type()) {
    case Vrax::ProbeType:
    case Vrax::GroupType:
    case Vrax::DeviceType:
        if (edit.pgd) {
            PGDObject object = m_dataStorage->pgdObject(id);
            edit.pgd(object);
            m_dataStorage->updateItem(object, key);
        }
        break;
    case Vrax::SensorType: {
        Sensor sensor = m_dataStorage->sensor(id);
        edit.sensor(sensor);
        m_dataStorage->updateItem(sensor, key);
        break;
    }
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        if (edit.library) {
            LibraryNode node = m_dataStorage->libraryNode(id);
            edit.library(node);
            m_dataStorage->updateItem(node, key, id.type() == Vrax::LinkedLibraryNodeType);
        } else {
            qWarning() << edit.libraryRefusal;
        }
        break;
    case Vrax::TicketObjectType:
        if (edit.ticket) {
            Ticket ticket = m_dataStorage->ticket(id);
            edit.ticket(ticket);
            m_dataStorage->updateItem(ticket, key);
        } else if (edit.ticketRefusal) {
            qWarning() << edit.ticketRefusal;
        } else {
            GenericSyncProperties::warnUnsupported(id.type());
        }
        break;
    default:
        GenericSyncProperties::warnUnsupported(id.type());
    }
}

void GenericSync::finishEdit(
    const char *valueName, int successEvent, const std::function<RecordEdit(const QVariant &)> &makeEdit)
{
    QVariant idValue;
    QVariant value;
    const QObject *requester = finishRequest(&idValue, valueName, &value);
    updateRecord(idValue.value<StorageId>(), makeEdit(value));
    post(requester, successEvent);
}

void GenericSync::renameObjectSuccess()
{
    finishEdit(GenericSyncProperties::name, RenameSucceeded, [](const QVariant &value) {
        const QString name = value.toString();
        RecordEdit edit;
        edit.pgd = [name](PGDObject &object) { object.setName(name); };
        edit.sensor = [name](Sensor &sensor) { sensor.setName(name); };
        edit.library = [name](LibraryNode &node) { node.setName(name); };
        return edit;
    });
}

void GenericSync::renameObjectFail()
{
    fail(RenameFailed);
}

void GenericSync::updateCommentSuccess()
{
    // Probes, groups and devices show no comment here: theirs is left as it is.
    finishEdit(GenericSyncProperties::comment, CommentSucceeded, [](const QVariant &value) {
        const QString comment = value.toString();
        RecordEdit edit;
        edit.sensor = [comment](Sensor &sensor) { sensor.setComments(comment); };
        edit.library = [comment](LibraryNode &node) { node.setComments(comment); };
        return edit;
    });
}

void GenericSync::updateCommentFail()
{
    fail(CommentFailed);
}

void GenericSync::deleteObjectsSuccess()
{
    QObject *request = sender();
    const StorageIdList ids
        = request ? request->property(GenericSyncProperties::storageIds).value<StorageIdList>() : StorageIdList();
    const QObject *requester = finishRequest();
    m_dataStorage->deleteItems(ids);
    PolyvaneSetStorage::objectsDeleted(ids);
    post(requester, DeleteSucceeded);
}

void GenericSync::deleteObjectsFail()
{
    fail(DeleteFailed);
}

void GenericSync::setPrioritySuccess()
{
    finishEdit(GenericSyncProperties::priority, PrioritySucceeded, [](const QVariant &value) {
        const int priority = value.toInt();
        RecordEdit edit;
        edit.pgd = [priority](PGDObject &object) { object.setPriority(priority); };
        edit.sensor = [priority](Sensor &sensor) { sensor.setPriority(priority); };
        edit.ticket = [priority](Ticket &ticket) { ticket.setPriority(priority); };
        edit.libraryRefusal = "Libraries have no priority status.";
        return edit;
    });
}

void GenericSync::setPriorityFail()
{
    fail(PriorityFailed);
}

void GenericSync::toggleFavoriteSuccess()
{
    finishEdit(nullptr, FavoriteSucceeded, [](const QVariant &) {
        RecordEdit edit;
        edit.pgd = [](PGDObject &object) { object.setFavorite(!object.favorite()); };
        edit.sensor = [](Sensor &sensor) { sensor.setFavorite(!sensor.favorite()); };
        edit.libraryRefusal = "Tickets/Libraries have no favorite status.";
        edit.ticketRefusal = edit.libraryRefusal;
        return edit;
    });
}

void GenericSync::toggleFavoriteFail()
{
    fail(FavoriteFailed);
}

#include "moc_GenericSync.cpp"
