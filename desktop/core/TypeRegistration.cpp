/*
 * Makes the application's own types, and some of Qt's, known to Qt's meta-type system. A queued
 * signal has to copy its arguments into an event, and Qt needs the registered type for that. The
 * function therefore has to run before such signals are delivered between threads. Registering a
 * type again is harmless, and the order of the calls does not matter.
 */
#include "TypeRegistration.h"

#include "desktop/admin/AssetElement.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/Map.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/api/SetActionRequest.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/SensorChannelListEntry.h"
#include "desktop/dialogs/UserGroup.h"
#include "desktop/lifecycle/UpdateInfo.h"
#include "desktop/model/Channel.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/NotificationsData.h"
#include "desktop/model/PGDObject.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/SensorChannelListSync.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/StatusStore.h"
#include "desktop/model/Ticket.h"
#include "desktop/model/TicketHistoryItem.h"
#include "desktop/model/VraxTypes.h"
#include "desktop/pages/GraphParameters.h"

#include <QMetaType>
#include <QNetworkAccessManager>

void registerApplicationTypes()
{
    // For lists of pointers, a queued call copies the list and the pointers but not the objects.
    // Sender and receiver then share the objects, which must outlive the delivery.
    qRegisterMetaType<QList<Channel *>>();
    qRegisterMetaType<LibraryNode>();
    qRegisterMetaType<LogEntry>();
    qRegisterMetaType<PGDObject>();
    qRegisterMetaType<Sensor>();
    qRegisterMetaType<Ticket>();
    qRegisterMetaType<TicketHistoryItem>();
    qRegisterMetaType<UpdateInfo>();
    // Travels by value in EventBus::statusUpdated, so a receiver on another thread gets its own
    // copy of the counters.
    qRegisterMetaType<StatusStore>();
    qRegisterMetaType<Qt::CheckState>();
    // The text is the name under which Qt finds the type when it is looked up by string. It must
    // match the qualified spelling used in signal and slot signatures.
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    qRegisterMetaType<Vrax::SensorsRequestTypes>("Vrax::SensorsRequestTypes");
    qRegisterMetaType<Vrax::SensorsRequestType>("Vrax::SensorsRequestType");
    // Argument of the registry's accountsChanged signal. EventBus lives on the GUI thread, so a
    // change announced from another thread reaches it queued and needs this type.
    qRegisterMetaType<CentralInformationManager::UpdateType>("CentralInformationManager::UpdateType");
    qRegisterMetaType<QList<PGDObject>>();
    qRegisterMetaType<QList<Sensor>>();
    qRegisterMetaType<QList<Ticket>>();
    qRegisterMetaType<QNetworkAccessManager::Operation>();
    qRegisterMetaType<Vrax::EditionType>("Vrax::EditionType");
    // Queued between the device sync and its storage thread.
    qRegisterMetaType<Vrax::RawStatus>("Vrax::RawStatus");
    qRegisterMetaType<QList<Map *>>();
    qRegisterMetaType<QList<Ticket *>>();
    qRegisterMetaType<QList<TicketHistoryItem *>>();
    qRegisterMetaType<QList<UserGroup *>>();
    qRegisterMetaType<QList<NotificationsData *>>();
    qRegisterMetaType<QList<std::pair<int, QString>>>();
    qRegisterMetaType<QHash<int, QVariantMap>>();
    qRegisterMetaType<QList<int>>();
    qRegisterMetaType<SetActionRequest::Action>("SetActionRequest::Action");
    qRegisterMetaType<GraphParameters>();
    // The sensor sync is initialised and reports across threads under these names.
    qRegisterMetaType<GetSensorsRequest::SortBy>("GetSensorsRequest::SortBy");
    qRegisterMetaType<SensorSync::SyncState>("SensorSync::SyncState");
    // Sensor-channel entries are announced to the accounts' worker threads, which report back.
    qRegisterMetaType<SensorChannelListId>("SensorChannelListId");
    qRegisterMetaType<SensorChannelListSync::SyncState>("SensorChannelListSync::SyncState");
    qRegisterMetaType<QList<FileTransfer::AssetElement>>();
}
