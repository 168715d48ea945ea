#include "desktop/model/LibrarySync.h"

#include "desktop/api/GetLibraryListRequest.h"
#include "desktop/api/GetLibraryRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/SetDuplicateRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/SyncTreeNode.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

namespace LibrarySyncProperties {
const char *const hierarchyId = "HierarchyId";

bool isLibraryEntry(int type)
{
    return type == Vrax::LibraryNodeType || type == Vrax::LinkedLibraryNodeType;
}
} // namespace LibrarySyncProperties

LibrarySync::LibrarySync(
    int sqlId, AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *hierarchyStorage)
    : m_sqlId(sqlId)
    , m_dataStorage(dataStorage)
    , m_storage(hierarchyStorage)
{ }

QSharedPointer<Account> LibrarySync::account() const
{
    return CentralInformationManager::instance()->sharedAccount(m_sqlId);
}

bool LibrarySync::isUsable(const QSharedPointer<Account> &account)
{
    return account && account->isValid();
}

LibrarySync::ChildRequest LibrarySync::childRequestKind(const LibraryNode &node, int storageType)
{
    if (storageType == Vrax::LibraryNodeType)
        return LibraryRequest;
    if (node.nodeType() == 1)
        return FilterRequest;
    if (node.nodeType() == 2 && node.linkedType() == 2)
        return SensorRequest;
    if (node.nodeType() == -1 && node.baseType() == QLatin1String("device"))
        return DeviceRequest;
    return NoRequest;
}

void LibrarySync::init()
{
    m_networkManager = new QNetworkAccessManager(this);
    connect(EventBus::instance(), &EventBus::refresh, this, &LibrarySync::refreshCalled, Qt::QueuedConnection);
    m_sequence.init(
        this, [this] { networkRequestTimedOut(); }, m_watchdogMs);
    const QSharedPointer<Account> account = this->account();
    if (!account) {
        // Nothing to load: the view learns that the first load is over instead of waiting for it forever.
        qWarning() << Q_FUNC_INFO << "no account" << m_sqlId;
        emit refreshComplete(m_added);
        finishSequence();
        return;
    }
    m_sequence.begin(InitialLoad, nullptr);
    requestLibraries(account.data());
}

bool LibrarySync::enterSequence(const Event &event)
{
    return m_sequence.enter(
        event, [this] { return isUsable(account()); }, [this](const Event &queued) { return startEvent(queued); });
}

bool LibrarySync::startEvent(const Event &event)
{
    switch (event.type) {
    case LoadChildren:
        loadChildren(event.hierarchyId);
        return true;
    case CloneLibrary:
        cloneLibrary(event.hierarchyId);
        return true;
    case ReloadLibraries:
        reloadLibraries(false);
        return true;
    default:
        return false;
    }
}

void LibrarySync::finishSequence()
{
    m_sequence.finish([this](const Event &event) { return startEvent(event); });
}

bool LibrarySync::takeCurrentSender(HierarchyId *parent)
{
    QObject *request = sender();
    if (!m_sequence.release(request)) {
        qDebug() << Q_FUNC_INFO << "dropped the reply of a request no operation waits for";
        return false;
    }
    if (parent)
        *parent = request->property(LibrarySyncProperties::hierarchyId).value<HierarchyId>();
    return true;
}

void LibrarySync::send(BaseRequest *request, const HierarchyId &parent)
{
    request->setProperty(LibrarySyncProperties::hierarchyId, QVariant::fromValue(parent));
    connect(request, &BaseRequest::error, this, &LibrarySync::requestError);
    m_sequence.continueWith(request);
    request->go();
}

void LibrarySync::requestLibraries(Account *account)
{
    auto *request = new GetLibraryListRequest(m_networkManager, account, this);
    connect(request, &GetLibraryListRequest::librariesReceived, this, &LibrarySync::librariesReceived);
    send(request, m_storage->rootId());
}

void LibrarySync::librariesReceived(const QJsonObject &jsonObj)
{
    HierarchyId parent;
    if (!takeCurrentSender(&parent))
        return;
    const QSharedPointer<Account> account = this->account();
    if (isUsable(account)) {
        const AccountKey key = accountIdentifier(account.data());
        QList<HierarchyObject> libraries;
        const QJsonArray rows = jsonObj.value(QLatin1String("library")).toArray();
        for (const QJsonValue &row : rows) {
            HierarchyObject object(m_dataStorage->updateItem(LibraryNode(row.toObject()), key, false));
            object.setHasChildren(true);
            libraries.append(object);
        }
        m_storage->replaceChildren(parent, libraries);
    }
    if (m_sequence.ongoingOperation() == ReloadLibraries) {
        m_parentsToLoad = collectLoadedLibraries(m_storage->rootId());
        loadPendingChildren();
        return;
    }
    emit refreshComplete(m_added);
    finishSequence();
}

void LibrarySync::loadChildren(const HierarchyId &parentHierarchyId)
{
    Event event;
    event.type = LoadChildren;
    event.hierarchyId = parentHierarchyId;
    if (!enterSequence(event))
        return;
    m_sequence.begin(LoadChildren, nullptr);
    requestChildren(parentHierarchyId, account().data());
}

void LibrarySync::cloneLibrary(const HierarchyId &hierarchyId)
{
    Event event;
    event.type = CloneLibrary;
    event.hierarchyId = hierarchyId;
    if (!enterSequence(event))
        return;
    const int objId = m_dataStorage->libraryNode(m_storage->data(hierarchyId).storageId()).objId();
    if (objId == -1) {
        // An entry the client no longer knows: duplicating "-1" would be a guess.
        qWarning() << Q_FUNC_INFO << "no library to duplicate";
        finishSequence();
        return;
    }
    m_sequence.begin(CloneLibrary, nullptr);
    auto *request = new SetDuplicateRequest(m_networkManager, account().data(), objId, this);
    connect(request, &BaseRequest::success, this, &LibrarySync::switchToReload);
    send(request, hierarchyId);
}

void LibrarySync::reloadLibraries(bool added)
{
    m_added = added;
    if (m_sequence.ongoingOperation() == ReloadLibraries)
        return;
    Event event;
    event.type = ReloadLibraries;
    if (!enterSequence(event))
        return;
    m_sequence.begin(ReloadLibraries, nullptr);
    m_parentsToLoad.clear();
    requestLibraries(account().data());
}

void LibrarySync::loadPendingChildren()
{
    const QSharedPointer<Account> account = this->account();
    if (isUsable(account) && !m_parentsToLoad.isEmpty()) {
        requestChildren(m_parentsToLoad.takeFirst(), account.data());
        return;
    }
    emit refreshComplete(m_added);
    finishSequence();
}

HierarchyIdList LibrarySync::collectLoadedLibraries(const HierarchyId &id) const
{
    HierarchyIdList result;
    for (const HierarchyId &child : m_storage->children(id)) {
        const HierarchyObject data = m_storage->data(child);
        if (data.childrenLoaded() && data.storageId().type() == Vrax::LibraryNodeType) {
            result.append(child);
            result.append(collectLoadedLibraries(child));
        }
    }
    return result;
}

int LibrarySync::firstChildType(const HierarchyId &id) const
{
    return m_storage->data(m_storage->childAt(id, 0)).storageId().type();
}

HierarchyIdList LibrarySync::collectParentsToReload(const HierarchyId &id) const
{
    HierarchyIdList result;
    for (const HierarchyId &child : m_storage->children(id)) {
        const HierarchyObject data = m_storage->data(child);
        if (!data.childrenLoaded())
            continue;
        if (data.storageId().type() == Vrax::LibraryNodeType)
            result.append(collectParentsToReload(child));
        else if (!m_storage->hasChildren(child))
            result.append(child);
        else if (LibrarySyncProperties::isLibraryEntry(firstChildType(child)))
            result.append(collectParentsToReload(child));
        else
            result.append(child);
    }
    return result;
}

void LibrarySync::requestChildren(const HierarchyId &id, Account *account)
{
    const StorageId storageId = m_storage->data(id).storageId();
    const LibraryNode node = m_dataStorage->libraryNode(storageId);
    BaseRequest *request = nullptr;
    switch (childRequestKind(node, storageId.type())) {
    case LibraryRequest: {
        auto *library = new GetLibraryRequest(m_networkManager, account, node.objId(), this);
        connect(library, &GetLibraryRequest::libraryReceived, this, &LibrarySync::libraryReceived);
        request = library;
        break;
    }
    case FilterRequest:
    case DeviceRequest: {
        const int types = childRequestKind(node, storageId.type()) == FilterRequest
            ? int(Vrax::SensorsRequestType::LibraryObjects)
            : int(Vrax::SensorsRequestType::All);
        auto *sensors = new GetSensorsRequest(m_networkManager, account, types, node.objId(), this);
        connect(sensors, &AbstractRequest::jsonReceived, this, &LibrarySync::nodesFound);
        request = sensors;
        break;
    }
    case SensorRequest: {
        auto *sensor = new GetSensorDetailsRequest(m_networkManager, account, node.liblinkId(), this);
        connect(sensor, &AbstractRequest::jsonReceived, this, &LibrarySync::nodesFound);
        request = sensor;
        break;
    }
    case NoRequest:
        qWarning().nospace() << "loadChildren called for objId (" << node.objId() << "), node type (" << node.nodeType()
                             << "), linked type (" << node.linkedType() << "), base type (" << node.baseType()
                             << ") which cannot be requested.";
        finishSequence();
        return;
    }
    send(request, id);
}

void LibrarySync::stepDone(bool refillFromTree)
{
    if (m_sequence.ongoingOperation() != ReloadLibraries) {
        finishSequence();
        return;
    }
    if (refillFromTree && m_parentsToLoad.isEmpty())
        m_parentsToLoad = collectParentsToReload(m_storage->rootId());
    loadPendingChildren();
}

void LibrarySync::nodesFound(const QJsonObject &jsonObj)
{
    HierarchyId parent;
    if (!takeCurrentSender(&parent))
        return;
    const QSharedPointer<Account> account = this->account();
    if (isUsable(account)) {
        QJsonArray rows;
        for (const char *key : { "libobjects", "sensorxref", "sensors" }) {
            if (jsonObj.contains(QLatin1String(key))) {
                rows = jsonObj.value(QLatin1String(key)).toArray();
                break;
            }
        }
        const AccountKey key = accountIdentifier(account.data());
        QList<HierarchyObject> objects;
        objects.reserve(rows.size());
        for (const StorageId &id : m_dataStorage->updateItems(Sensor::listOfRows(rows, m_sqlId), key))
            objects.append(HierarchyObject(id));
        m_storage->replaceChildren(parent, objects);
    }
    stepDone(false);
}

// A library path starts with the libraries' parent and the library, which the root stands for.
SyncTreeNode *LibrarySync::findParentNode(SyncTreeNode *root, const LibraryNode &node) const
{
    return root->parentOnPath(node.pgdArray(), 2, node.objId());
}

void LibrarySync::libraryReceived(const QJsonObject &jsonObj)
{
    HierarchyId parent;
    if (!takeCurrentSender(&parent))
        return;
    const QSharedPointer<Account> account = this->account();
    if (isUsable(account)) {
        SyncTreeNode root;
        root.objId = m_dataStorage->libraryNode(m_storage->data(parent).storageId()).objId();
        const QJsonArray rows = jsonObj.value(QLatin1String("library")).toArray();
        for (const QJsonValue &row : rows) {
            auto node = std::make_unique<LibraryNode>(row.toObject());
            if (node->objId() == root.objId)
                continue;
            SyncTreeNode *parentNode = findParentNode(&root, *node);
            if (!parentNode)
                parentNode = &root;
            const QString baseType = node->baseType();
            const bool isContainer = node->nodeType() == -1
                && (baseType == QLatin1String("device") || baseType == QLatin1String("group")
                    || baseType == QLatin1String("probe"));
            const bool isDevice = isContainer && baseType == QLatin1String("device");
            SyncTreeNode *added = parentNode->appendChild(std::make_unique<SyncTreeNode>(std::move(node)));
            if (isDevice) {
                // Containers carry the sums of the devices below them; the server's own sums are dropped.
                for (SyncTreeNode *ancestor = parentNode; ancestor && ancestor->libraryNode;
                     ancestor = ancestor->parent)
                    ancestor->libraryNode->addCounts(*added->libraryNode);
            } else {
                added->libraryNode->resetCounts();
            }
            if (isContainer && parentNode->libraryNode)
                parentNode->libraryNode->markAsGroup();
        }
        applyTreeLevel(&root, parent, *account);
    }
    stepDone(true);
}

void LibrarySync::applyTreeLevel(SyncTreeNode *node, const HierarchyId &parentId, const Account &account)
{
    const AccountKey key = accountIdentifier(&account);
    QList<HierarchyObject> level;
    level.reserve(int(node->children.size()));
    for (const auto &child : node->children) {
        child->storageId = m_dataStorage->updateItem(*child->libraryNode, key, true);
        HierarchyObject object(child->storageId);
        switch (childRequestKind(*child->libraryNode, child->storageId.type())) {
        case FilterRequest:
        case SensorRequest:
            object.setHasChildren(true);
            break;
        case DeviceRequest:
            object.setHasChildren(child->libraryNode->hasSensors());
            break;
        default:
            break;
        }
        level.append(object);
    }
    if (m_storage->replaceChildren(parentId, level)) {
        const HierarchyIdList ids = m_storage->children(parentId);
        for (std::size_t i = 0; i < node->children.size() && int(i) < ids.size(); ++i)
            node->children.at(i)->hierarchyId = ids.at(int(i));
    }
    for (const auto &child : node->children) {
        if (!child->children.empty()) {
            applyTreeLevel(child.get(), child->hierarchyId, account);
            continue;
        }
        // Sensors loaded earlier under an entry stay; library entries no longer below it go.
        if (m_storage->hasChildren(child->hierarchyId)
            && LibrarySyncProperties::isLibraryEntry(firstChildType(child->hierarchyId)))
            m_storage->replaceChildren(child->hierarchyId, {});
    }
}

void LibrarySync::switchToReload()
{
    if (!takeCurrentSender(nullptr))
        return;
    // The duplicate must show before anything that waited: the reload jumps the queue.
    Event event;
    event.type = ReloadLibraries;
    m_sequence.enqueueFirst(event);
    finishSequence();
}

void LibrarySync::requestError(VraxError::ErrorCode code, const QString &message)
{
    QObject *request = sender();
    if (!takeCurrentSender(nullptr))
        return;
    qWarning() << Q_FUNC_INFO << "Error" << code << message << "from request" << request;
    finishSequence();
}

void LibrarySync::networkRequestTimedOut()
{
    qWarning() << Q_FUNC_INFO << "no reply within the time-out of operation" << m_sequence.ongoingOperation();
    if (m_sequence.isBusy())
        finishSequence();
}

void LibrarySync::refreshCalled(int sqlId, bool automatic)
{
    Q_UNUSED(automatic)
    if (sqlId == m_sqlId)
        reloadLibraries(false);
}

#include "moc_LibrarySync.cpp"
