#include "TypeRegistration.h"

#include "desktop/admin/AbstractConfigStorage.h"
#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/DataTransferUtils.h"
#include "desktop/admin/ServerSelectListModel.h"
#include "desktop/admin/TemplateTransferModel.h"
#include "desktop/admin/VraxConfigTransferHandler.h"
#include "desktop/api/AssetElement.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/GraphParameters.h"
#include "desktop/api/Map.h"
#include "desktop/api/SSOConnection.h"
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/SensorsRequestType.h"
#include "desktop/api/SetActionRequest.h"
#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/api/UserGroup.h"
#include "desktop/api/VraxSsoStatusCheck.h"
#include "desktop/app/QmlSSOConnectionManager.h"
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/charts/DonutContent.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/StatusStore.h"
#include "desktop/dashboard/ConfigShareDialogViewController.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/lifecycle/UpdateInfo.h"
#include "desktop/model/HierarchyId.h"
#include "desktop/model/LibraryNode.h"
#include "desktop/model/LogEntry.h"
#include "desktop/model/PolyvaneSetSync.h"
#include "desktop/model/SensorChannelListEntry.h"
#include "desktop/model/SensorChannelListSync.h"
#include "desktop/model/SensorSync.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/Channel.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/Ticket.h"
#include "desktop/records/TicketHistoryItem.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/web/DebugAccountsWindowViewController.h"
#include "desktop/web/DesignSystemConstantsViewController.h"
#include "desktop/web/TestAPIv2ViewController.h"
#include "desktop/web/TestQMLWindowViewController.h"

#include <QMetaType>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QWebEngineUrlRequestInfo>

namespace {

// Value types of the client's own queued signals and variants, registered after the shared ones.
void registerInternalMetaTypes()
{
    qRegisterMetaType<DonutContent>("DonutContent");
    qRegisterMetaType<DonutContent::RawStatusFlags>();
    qRegisterMetaType<ChordDiagramWidgetParams>("ChordDiagramWidgetParams");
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
    qRegisterMetaType<SensorSync::CommandFollowUp>("SensorSync::CommandFollowUp");
    qRegisterMetaType<SensorChannelListSync::SyncState>("SensorChannelListSync::SyncState");
    qRegisterMetaType<QList<FileTransfer::AssetElement>>();
}

// The value types that queued connections, QVariant and QML pass, in one fixed order; some also under the name their
// signal signatures spell.
void registerMetaTypes()
{
    qRegisterMetaType<QList<Channel *>>();
    qRegisterMetaType<HierarchyId>();
    qRegisterMetaType<QList<HierarchyId>>();
    qRegisterMetaType<LibraryNode>();
    qRegisterMetaType<LogEntry>();
    qRegisterMetaType<Map>();
    qRegisterMetaType<PGDObject>();
    qRegisterMetaType<Sensor>();
    qRegisterMetaType<StorageId>();
    qRegisterMetaType<QList<StorageId>>();
    qRegisterMetaType<Ticket>();
    qRegisterMetaType<TicketHistoryItem>();
    qRegisterMetaType<UpdateInfo>();
    qRegisterMetaType<StatusStore>();
    qRegisterMetaType<Qt::CheckState>();
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    qRegisterMetaType<GetSensorsRequest::SortBy>("GetSensorsRequest::SortBy");
    qRegisterMetaType<PolyvaneSetSync::SyncState>("PolyvaneSetSync::SyncState");
    qRegisterMetaType<SensorSync::SyncState>("SensorSync::SyncState");
    qRegisterMetaType<Vrax::SensorsRequestTypes>("Vrax::SensorsRequestTypes");
    qRegisterMetaType<Vrax::SensorsRequestType>("Vrax::SensorsRequestType");
    qRegisterMetaType<QList<VraxConfigDataTransfer::TransferItem>>("VraxConfigDataTransfer::TransferItemList");
    // The configuration viewer's search thread reports its finds under this name.
    qRegisterMetaType<QList<VraxConfigViewer::Storage::Id>>("QVector<Storage::Id>");
    qRegisterMetaType<CentralInformationManager::UpdateType>("CentralInformationManager::UpdateType");
    // The probe transfer's handler reports to the wizard from its worker thread.
    qRegisterMetaType<VraxConfigDataTransfer::VraxConfigTransferHandler::Result>(
        "VraxConfigDataTransfer::VraxConfigTransferHandler::Result");
    // Sensor-channel entries are announced to the accounts' worker threads, which report back.
    qRegisterMetaType<SensorChannelListId>("SensorChannelListId");
    qRegisterMetaType<QList<PGDObject>>();
    qRegisterMetaType<QList<Sensor>>();
    qRegisterMetaType<QList<Ticket>>();
    qRegisterMetaType<QNetworkAccessManager::Operation>();
    qRegisterMetaType<QWebEngineUrlRequestInfo::ResourceType>();
    qRegisterMetaType<QWebEngineUrlRequestInfo::NavigationType>();
    // A plain number here: its name is what there is to register.
    qRegisterMetaType<Vrax::EditionType>("Vrax::EditionType");
    registerInternalMetaTypes();
}

// The types and singletons the client's QML files import, each as version 1.0 of its own module.
void registerQmlTypes()
{
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    // Makes the module importable for QML written with the design tool; the element itself does nothing.
    qmlRegisterType<QObject>("QtQuick.Studio.Components", 1, 0, "QQSC");
    PolyvaneGlobals::registerQmlTypes();
    qmlRegisterType<VraxConfigDataTransfer::DataTransferModel>("datatransfermodel", 1, 0, "DataTransferModel");
    qmlRegisterType<TemplateTransferModel>("templatetransfermodel", 1, 0, "TemplateTransferModel");
    qmlRegisterType<VraxConfigDataTransfer::ServerSelectListModel>(
        "serverselectlistmodel", 1, 0, "ServerSelectListModel");
    // Each wizard holds counters of its own; they all count into the one settings group.
    qmlRegisterType<SplunkAnalyticsTrackingData>("splunkanalyticstrackingdata", 1, 0, "SplunkAnalyticsTrackingData");
    qmlRegisterType<DesignSystemConstantsViewController>(
        "designsystemconstantsviewcontroller", 1, 0, "DesignSystemConstantsViewController");
    qmlRegisterType<DebugAccountsWindowViewController>(
        "debugaccountswindowviewcontroller", 1, 0, "DebugAccountsWindowViewController");
    qmlRegisterType<TestQMLWindowViewController>("testqmlwindowviewcontroller", 1, 0, "TestQMLWindowViewController");
    qmlRegisterType<VraxConfigDataTransfer::DataTransferUtils>("datatransferutils", 1, 0, "DataTransferUtils");
    qmlRegisterType<SSOWebDialogHelper>("ssowebdialoghelper", 1, 0, "SSOWebDialogHelper");
    // Every engine gets a wrapper of its own; all of them reach the one connection manager.
    qmlRegisterSingletonType<QmlSSOConnectionManager>("qmlssoconnectionmanager", 1, 0, "QmlSSOConnectionManager",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new QmlSSOConnectionManager; });
    qmlRegisterType<SSOConnection>("ssoconnection", 1, 0, "SSOConnection");
    qmlRegisterType<TestAPIv2ViewController>("testapiv2viewcontroller", 1, 0, "TestAPIv2ViewController");
    qmlRegisterType<VraxSsoStatusCheck>("vraxssostatuscheck", 1, 0, "VraxSsoStatusCheck");
    qmlRegisterType<ConfigShareDialogViewController>(
        "configsharedialogviewcontroller", 1, 0, "ConfigShareDialogViewController");
    PolyvaneGlobals::registerQmlSingletons();
}

} // namespace

void registerApplicationTypes()
{
    registerMetaTypes();
    registerQmlTypes();
}
