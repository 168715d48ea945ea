#pragma once

#include "desktop/tools/DeviceToolDataAccessInterface.h"

#include <memory>

struct ScopedConnection;
class VraxDesktopDatabase;

// The device tools in the table of the local database, over one named connection kept open for the object's life.
class DeviceToolDBAccess : public DeviceToolDataAccessInterface
{
    Q_OBJECT

public:
    explicit DeviceToolDBAccess(QObject *parent = nullptr);
    ~DeviceToolDBAccess() override;

    QList<DeviceTool *> deviceTools() override;
    void updateOrInsertDeviceTool(DeviceTool *tool) override;
    void deleteDeviceTool(DeviceTool *tool) override;

private:
    std::unique_ptr<VraxDesktopDatabase> m_database;
    std::unique_ptr<ScopedConnection> m_connection;
};
