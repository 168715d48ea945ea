#pragma once

class AbstractObjectHierarchyStorage;
class DeviceSync;
class GenericSync;
class PolyvaneSetSync;
class SensorChannelListSync;

// Hands out the account-wide sync objects: the Polyvane set, generic and sensor-channel list syncs on a worker thread
// per account (with one network manager per account), and the device sync on the thread of the account's device
// storage. The getters never return null; the objects live on other threads and are reached through queued calls only.
namespace SyncRegistry {

PolyvaneSetSync *polyvaneSetSync(int sqlId);
GenericSync *genericSync(int sqlId);
SensorChannelListSync *sensorChannelListSync(int sqlId);
DeviceSync *deviceSync(int sqlId);
// Called by the storage registry, under its own mutex, when it creates an account's device storage.
DeviceSync *createDeviceSync(
    int sqlId, AbstractObjectHierarchyStorage *deviceStorage, AbstractObjectHierarchyStorage *favoritesStorage);

// Stops the worker thread of a removed account and forgets its syncs; its device sync ends with its storage thread.
void removeAccount(int sqlId);
// At exit, before the storage registry's shut-down. Waits a bounded time for each worker thread; false when one
// was left running.
bool shutdown();

} // namespace SyncRegistry
