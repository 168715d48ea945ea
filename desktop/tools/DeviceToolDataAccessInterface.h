#pragma once

#include <QList>
#include <QObject>

class DeviceTool;

// Where the device tools are kept; the model writes every change through it at once.
class DeviceToolDataAccessInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // New objects without parent, one per stored tool; the caller owns them.
    virtual QList<DeviceTool *> deviceTools() = 0;
    // Inserts a row first for a tool that was never stored, and gives the tool its row id.
    virtual void updateOrInsertDeviceTool(DeviceTool *tool) = 0;
    virtual void deleteDeviceTool(DeviceTool *tool) = 0;
};
