#pragma once

#include "desktop/model/StorageId.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

class Account;
class AbstractObjectDataStorage;
class BaseRequest;
class IMultiServerSettingsObjectVisitor;
class QObject;
struct AdditionalDataRequest;

// One server object whose settings a multi-server settings session edits: which object it is, where its schema,
// values and save go, and how far the session got with it. Every lookup goes through the object data storage, so
// an object whose account went away is noticed at once.
class MultiServerSettingsBaseObject
{
public:
    enum State { Pending = 0, SchemaReceived, ValuesReceived, Saving, Saved, Failed, Acknowledged };

    explicit MultiServerSettingsBaseObject(const StorageId &storageId);
    virtual ~MultiServerSettingsBaseObject() = default;
    MultiServerSettingsBaseObject(const MultiServerSettingsBaseObject &) = delete;
    MultiServerSettingsBaseObject &operator=(const MultiServerSettingsBaseObject &) = delete;

    virtual int objectId() const { return -1; }
    virtual int objectType() const = 0;
    virtual QString objectName() const = 0;
    virtual QUrl schemaUrl() const = 0;
    virtual QUrl valuesUrl() const = 0;
    virtual QUrl saveUrl() const = 0;
    // An unstarted request for the data, owned by parent; null for a kind the object cannot ask for.
    virtual BaseRequest *getAdditionalDataRequest(const AdditionalDataRequest &request, QObject *parent) const = 0;
    virtual void accept(IMultiServerSettingsObjectVisitor &visitor) = 0;

    StorageId storageId() const { return m_storageId; }
    int accountId() const;
    // The object's account, or null (with a debug line) when it is gone.
    Account *getAccount() const;

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    QString errorMessage() const { return m_errorMessage; }
    // Fails the object with the message.
    void setError(const QString &message);

protected:
    AbstractObjectDataStorage *storage() const { return m_storage; }

private:
    StorageId m_storageId;
    AbstractObjectDataStorage *m_storage;
    State m_state = Pending;
    QString m_errorMessage;
};

using MultiServerSettingsObjectList = std::vector<std::unique_ptr<MultiServerSettingsBaseObject>>;
