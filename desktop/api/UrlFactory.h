#pragma once

#include "desktop/api/SensorsRequestType.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class Account;

// Every address the client sends to a server, built from the account's server address and credentials. Widgets and
// requests never write a server URL themselves. All functions are pure and reentrant; the account is only read.
namespace UrlFactory {

// The composed text as a URL whose query ends with the account's API token, or its user name and password hash.
QUrl addAuthentication(const Account *account, const QString &text);
// The path of the classic web interface of the account's server, by the server's version.
QString classicWebUiPath(const Account &account);
// Zero or more "&filter_status=" items selecting the given states.
QString statusFilterQuery(Vrax::SensorsRequestTypes types);

// Login and status poll.
QUrl passhashUrl(const Account *account);
QUrl statusUrl(const Account *account);

// Tables.
QUrl tableUrl(const Account *account, int objectId, const QString &content, const QString &columns,
    const QString &extra, const QString &sortBy, const QString &start, const QString &count);
QUrl tableByIdsUrl(const Account *account, const QList<int> &objectIds, const QString &content, const QString &columns);
QUrl triggerTableUrl(const Account *account, int objectId, const QString &content);
QUrl sysInfoTableUrl(
    const Account *account, int objectId, const QString &category, const QString &columns, const QString &sortBy);
QUrl toplistsUrl(const Account *account);
QUrl toplistIndexUrl(const Account *account, int sensorId, int toplistId);
QUrl graphSettingsUrl(const Account *account);
QUrl valueTableHeaderUrl(const Account *account, int objectId, int graphId);
QUrl sensorTreeUrl(const Account *account);

// Search.
QUrl searchAllUrl(const Account *account, const QString &searchText, int start, const QString &count);
QUrl searchAllPlainUrl(const Account *account, const QString &searchText, int start, const QString &count);
QUrl searchUrl(const Account *account, const QString &searchText, const QString &searchType, const QString &sortBy,
    Vrax::SensorsRequestTypes statusFilter, int start, const QString &count, bool shortColumns);
QUrl searchTreeObjectUrl(const Account *account, const QString &searchText);

// Object data.
QUrl sensorTypesInUseUrl(const Account *account);
QUrl userTagsUrl(const Account *account);
QUrl triggersUrl(const Account *account, int objectId);
QUrl newTriggerUrl(const Account *account, int parentId, const QString &triggerClass);
QUrl chartLegendUrl(const Account *account, int objectId, bool darkTheme);
QUrl objectStatusUrl(const Account *account, int objectId);
QUrl objectPropertyUrl(const Account *account, int objectId, const QString &propertyName);
QUrl sensorDetailsUrl(const Account *account, int sensorId);
QUrl recommendedSensorsUrl(const Account *account, int deviceId);
QUrl userListUrl(const Account *account, int objectId);
QUrl findDuplicatesUrl(const Account *account, int objectId);
QUrl sysInfoUrl(const Account *account, int objectId, const QString &kind);
QUrl sysInfoCheckNowUrl(const Account *account, int objectId, const QString &kind);
QUrl toplistUrl(const Account *account, int sensorId, int toplistId, const QString &topNumber);
QUrl udpMessageListRequestUrl(
    const Account *account, int objectId, int start, const QString &count, int messageKind, const QString &extra);
QUrl udpMessageListStatusUrl(const Account *account, int requestId, int messageKind);
QUrl healthUrl(const Account *account);

// Actions on objects. statusActionUrl kinds: 0 pause, 1 resume, 2 simulate an error, 3 acknowledge.
QUrl scanNowUrl(const Account *account);
QUrl favoriteToggleUrl(const Account *account, int objectId);
QUrl setPriorityUrl(const Account *account, int objectId, int priority);
QUrl statusActionUrl(const Account *account, int kind, int objectId, int duration, const QString &message);
QUrl duplicateObjectUrl(const Account *account, int objectId);
QUrl duplicateToTargetUrl(const Account *account, int objectId, int targetId);
QUrl deleteObjectsUrl(const Account *account, const QList<int> &objectIds);
QUrl deleteTriggerUrl(const Account *account, int objectId, const QString &triggerId);
QUrl editSettingsUrl(const Account *account);
QUrl discoverNowUrl(const Account *account, const QList<int> &objectIds, const QStringList &templates);
QUrl recommendNowUrl(const Account *account, int deviceId);
QUrl recommendedConvertUrl(const Account *account);
QUrl setPositionUrl(const Account *account);
QUrl moveObjectUrl(const Account *account);
QUrl sortSubObjectsUrl(const Account *account);
QUrl toplistDeleteUrl(const Account *account, int sensorId, int toplistId);
QUrl restartUrl(const Account *account, int objectId);
QUrl remoteProbeInstallUrl(const Account *account, int objectId);
// decision: 0 allow and discover, 1 allow, 2 deny.
QUrl probeStateUrl(const Account *account, int probeId, int decision);
QUrl supportBundleUrl(const Account *account);

// Tickets.
QUrl addTicketUrl(const Account *account);
QUrl ticketActionUrl(const Account *account, const QString &action);
QUrl ticketPriorityUrl(const Account *account);

// Public resources, served without credentials.
QUrl classicDeviceIconUrl(const Account *account, const QString &iconName);
QUrl deviceIconUrl(const Account *account, const QString &iconName);
QUrl ssoConfigUrl(const Account *account);

// Asset and probe transfer: the server exchanges files with the client's local file server at host and port.
QUrl listAssetsUrl(const Account *account, const QString &assetType);
QUrl assetTestLoginUrl(const Account *account, const QString &host, uint port, const QString &token);
QUrl getAssetUrl(const Account *account, const QString &assetType, const QString &fileName, const QString &host,
    uint port, const QString &token);
QUrl getAssetsUrl(const Account *account, const QString &assetType, const QStringList &fileNames, const QString &host,
    uint port, const QString &token);
QUrl retrieveAssetUrl(const Account *account, const QString &assetType, const QString &fileName, const QString &host,
    uint port, const QString &token);
QUrl retrieveAssetStatusUrl(const Account *account, const QString &token);
QUrl transferProbeUrl(const Account *account, const QString &target, uint nodeId);

// The server's web forms, opened logged-in inside its classic web interface.
QUrl objectDataPageUrl(const Account *account, int objectId, const QString &objectType);
QUrl addReportPageUrl(const Account *account);
QUrl editNotificationPageUrl(const Account *account, int objectId);
QUrl mapDesignerPageUrl(const Account *account, int mapId);
QUrl libraryManagePageUrl(const Account *account, int libraryId);
QUrl addSensorPageUrl(const Account *account, int deviceId);
QUrl addGroupPageUrl(const Account *account, int parentId);
QUrl addAutoDiscoveryGroupPageUrl(const Account *account, int parentId);
QUrl addDevicePageUrl(const Account *account, int parentId);
QUrl addMapPageUrl(const Account *account);
QUrl addLibraryPageUrl(const Account *account);
// Needs at least one id; an empty list addresses the single form with the id -1.
QUrl autoDiscoveryTemplatePageUrl(const Account *account, const QList<int> &objectIds);
QUrl createDeviceTemplatePageUrl(const Account *account, int deviceId);
QUrl addReportForObjectPageUrl(const Account *account, int objectId);
QUrl duplicateDevicePageUrl(const Account *account, int deviceId);
QUrl editRightsPageUrl(const Account *account, int objectId);
QUrl multiEditPageUrl(const Account *account, const QList<int> &objectIds);
QUrl multiEditChannelsPageUrl(const Account *account, const QList<int> &sensorIds);
QUrl channelEditPageUrl(const Account *account, int sensorId, int channelId);
QUrl duplicateGroupPageUrl(const Account *account, int groupId);
QUrl toplistAddPageUrl(const Account *account, int sensorId);
QUrl toplistEditPageUrl(const Account *account, int sensorId, int toplistId);
QUrl reportChannelsPageUrl(const Account *account, int reportId);
QUrl mapHtmlPageUrl(const Account *account, int mapId);

// Charts, maps, reports and historic data.
QUrl graphUrl(const Account *account, int objectId, int graphId, int width, int height, const QString &hiddenChannels,
    bool showLegend, bool keepBackground, bool darkTheme);
QUrl dynamicGraphUrl(const Account *account, int objectId, int width, int height, int averageInterval,
    const QString &hiddenChannels, bool showLegend, const QDateTime &start, const QDateTime &end, bool darkTheme);
QUrl mapShowUrl(const Account *account, int mapId);
QUrl generateReportUrl(const Account *account, int reportId, const QString &periodStart, const QString &periodEnd,
    const QString &processing, const QString &dataFiles, const QString &emailAddress, bool compressed);
QUrl historicDataUrl(const Account *account, int sensorId, const QString &start, const QString &end,
    const QString &fileEnding, const QString &hiddenChannels, int averageInterval, int percentileInterval,
    int percentile, bool showPercentiles, bool percentileMode);
// The base font size of graph images for a screen's device pixel ratio.
int graphBaseFontSize(qreal devicePixelRatio);

// APIv2: on the account's host, port 1616 for "https" and 1615 for "http"; credentials go in headers.
QUrl apiV2HealthUrl(const Account *account);
QUrl apiV2SessionUrl(const Account *account);
QUrl apiV2UserApiKeysUrl(const Account *account, const QString &userId);
QUrl apiV2ApiKeyUrl(const Account *account);
QUrl apiV2DevicesUrl(const Account *account, int offset, int limit);
QUrl apiV2DeviceUrl(const Account *account, int deviceId);
QUrl apiV2DeviceIncludeUrl(const Account *account, int deviceId, const QString &include);
QUrl apiV2SchemaUrl(const Account *account, int objectId, int probeId, const QString &include);
QUrl apiV2CustomEndpointUrl(const Account *account, const QString &endpoint);
QUrl apiV2BaseUrl(const QUrl &url);

} // namespace UrlFactory
