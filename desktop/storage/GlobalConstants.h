#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Names and values that several modules of the application must spell alike: settings groups and keys, file
// names, server vocabulary and the scopes of the object storages. The translation service keeps its own in the
// base library; the status-filter table lives with Vrax::toSensorsRequestType.

// Installer addresses from the update manifest are followed only below this prefix; anything else is refused as
// manipulated.
inline const QString updateDownloadPrefix = QStringLiteral("https://updates.bremwick.com/vrax_desktop/");

inline const QString windowManagerSettingsGroup = QStringLiteral("windowManager");
inline const QString activeAccountsKey = QStringLiteral("activeAccounts");
inline const QString showMultiCoreKey = QStringLiteral("showMultiCore");
inline const QString showTrayKey = QStringLiteral("showtray");
inline const QString sensorsReportSettingsGroup = QStringLiteral("sensorsreportdata");
inline const QString sensorsReportSavePathKey = QStringLiteral("saveDestPath");
inline const QString sensorsReportHeaderStateKey = QStringLiteral("headerState");
inline const QString multiselectExportSavePathKey = QStringLiteral("saveDestPath");
inline const QString deviceToolsSettingsGroup = QStringLiteral("deviceToolsWidget");
inline const QString deviceToolsSavePathKey = QStringLiteral("deviceToolsWidgetDefaultSavePath");
inline const QString serverListSettingsGroup = QStringLiteral("multiCore");
inline const QString accountOrderKey = QStringLiteral("accountOrder");

inline const QString sensorsReportFileSuffix = QStringLiteral("csv");
inline const QString multiselectExportFileSuffix = QStringLiteral("csv");
inline const QString tableExportSeparator = QStringLiteral(";");
inline const QString serverConfigFileName = QStringLiteral("Vrax Configuration.dat");
inline const QString configViewerFileName = QStringLiteral("Vrax Configuration.dat");
inline const QString configFileSuffix = QStringLiteral("dat");
inline const QString deviceTemplatesArchiveName = QStringLiteral("devicetemplates.zip");
inline const QString deviceToolsTableName = QStringLiteral("customTools");
inline const QString storageIdTextFormat
    = QStringLiteral("type (%1), objId (%2), serverGuid (%3), user (%4), messageRaw (%5)");
inline const QString polyvaneListCountFormat = QStringLiteral("(%1) <b>(%2)</b>");
inline const QString polyvaneListProblemFormat = QStringLiteral("(%1) - %2");

inline const QString rawHttpProtocolHttps = QStringLiteral("HTTPS");
inline const QString rawHttpProtocolHttp = QStringLiteral("HTTP");
inline const QString ssoErrorPageName = QStringLiteral("error.htm");
inline const QString ssoErrorMessageItem = QStringLiteral("errormsg");
inline const QString ms365PagePath = QStringLiteral("/ms365.htm");
inline const QString transferDisabledMarker = QStringLiteral("Configuration file transfer disabled by registry");
inline const QString requestErrorKey = QStringLiteral("requestError");
inline const QString searchReplyNameKey = QStringLiteral("name");
inline const QString searchReplyProbeType = QStringLiteral("probenode");
inline const QString searchReplyGroupType = QStringLiteral("group");
inline const QString searchReplyDeviceType = QStringLiteral("device");
inline const QString searcherProbeType = QStringLiteral("probenode");
inline const QString searcherGroupType = QStringLiteral("group");
inline const QString searcherDeviceType = QStringLiteral("device");
inline const QString widgetTitleKey = QStringLiteral("widgetTitle");
inline const QString widgetTypeKey = QStringLiteral("widgetType");

inline const QString deviceStorageScope = QStringLiteral("deviceStorage");
inline const QString favDeviceStorageScope = QStringLiteral("favDeviceStorage");
inline const QStringList hierarchyRegistryScopes { deviceStorageScope, favDeviceStorageScope };
inline const QString alarmsStorageScope = QStringLiteral("alarmsStorage");
inline const QString sensorsStorageScope = QStringLiteral("sensorsStorage");

// The dashboard donut's state order, by server status code: its slices, toggles and every list of eight counts;
// 12 stands for every paused kind.
inline const QList<int> donutStatusOrder { 5, 14, 13, 4, 10, 3, 12, 1 };
