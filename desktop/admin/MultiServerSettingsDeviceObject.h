#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"

// A device of a multi-server settings session, the one kind the editor creates: its settings are read with every
// include and written to the device itself.
class MultiServerSettingsDeviceObject : public MultiServerSettingsBaseObject
{
public:
    explicit MultiServerSettingsDeviceObject(const StorageId &storageId);

    int objectId() const override;
    int objectType() const override;
    QString objectName() const override;
    // The probe that holds the device; -1 for a device of an autonomous probe.
    int probeId() const;
    QUrl schemaUrl() const override;
    QUrl valuesUrl() const override;
    QUrl saveUrl() const override;
    BaseRequest *getAdditionalDataRequest(const AdditionalDataRequest &request, QObject *parent) const override;
    void accept(IMultiServerSettingsObjectVisitor &visitor) override;
};
