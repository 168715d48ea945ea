/*
 * Registers the key types by name, so that queued signals can carry them between threads.
 */
#include "desktop/model/AbstractObjectDataStorage.h"

AbstractObjectDataStorage::AbstractObjectDataStorage(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<StorageId>("StorageId");
    qRegisterMetaType<StorageIdList>("StorageIdList");
}

#include "moc_AbstractObjectDataStorage.cpp"
