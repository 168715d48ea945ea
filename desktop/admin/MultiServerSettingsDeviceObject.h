#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"

// A device of a multi-server settings session: its settings are read with every include and written to the device.
class MultiServerSettingsDeviceObject : public MultiServerSettingsBaseObject
{
public:
    MultiServerSettingsDeviceObject(int accountId, int deviceId);

    int deviceId() const { return m_deviceId; }

    QUrl settingsReadUrl() const override;
    QUrl settingsWriteUrl() const override;
    void accept(IMultiServerSettingsObjectVisitor *visitor) override;

private:
    const int m_deviceId;
};
