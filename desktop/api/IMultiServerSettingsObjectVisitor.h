#pragma once

class MultiServerSettingsProbeObject;
class MultiServerSettingsGroupObject;
class MultiServerSettingsDeviceObject;
class MultiServerSettingsSensorObject;

// Visits the objects of a multi-server settings session by their kind; each object's accept calls the visit of
// its own kind.
class IMultiServerSettingsObjectVisitor
{
public:
    virtual ~IMultiServerSettingsObjectVisitor() = default;
    virtual void visitProbeObject(MultiServerSettingsProbeObject *object) = 0;
    virtual void visitGroupObject(MultiServerSettingsGroupObject *object) = 0;
    virtual void visitDeviceObject(MultiServerSettingsDeviceObject *object) = 0;
    virtual void visitSensorObject(MultiServerSettingsSensorObject *object) = 0;
};
