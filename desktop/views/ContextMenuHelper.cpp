/*
 * Builds the context menus for the objects of one account and carries out what their entries ask
 * for. The entry points start from a storage id, a model index or a record and wrap it in a
 * Subject; the legacy ones leave the id empty, and their actions then work with the record itself.
 * Menu entries capture copies of what they need, because they run long after the menu was built,
 * and the actions look the account up again at that time. An action ends in a dialog, in a request
 * owned by the helper or in a signal, and its outcome comes back as a refresh, a toast or a signal
 * to remove nodes.
 */
#include "ContextMenuHelper.h"

#include "desktop/api/GetProbestateRequest.h"
#include "desktop/api/GetRecommendNowRequest.h"
#include "desktop/api/SetDiscoverNowRequest.h"
#include "desktop/api/SetFavoriteRequest.h"
#include "desktop/api/SetPriorityRequest.h"
#include "desktop/api/SetSortObjectRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/dialogs/DurationMenus.h"
#include "desktop/dialogs/FindDuplicatesDialog.h"
#include "desktop/dialogs/InstallRemoteProbeDialog.h"
#include "desktop/dialogs/ServiceUrlHelper.h"
#include "desktop/dialogs/StatusActions.h"
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/CompareWindow.h"
#include "desktop/platform/RemoteDesktop.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/viewkit/ToolNavigationParameters.h"
#include "desktop/views/ToolsView.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/PriorityActionWidget.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QActionGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// The order of these values matters: tests such as type >= probeType && type <= deviceType take in
// probes, groups and devices at once and leave sensors out.
constexpr int probeType = 4;
constexpr int groupType = 5;
constexpr int deviceType = 6;
constexpr int sensorType = 7;

// A sensor whose message carries the pause code counts as paused whatever its status.
bool hasPauseMessageCode(const QString &message)
{
    return message.contains(QLatin1String("PE034"));
}

// An alarm that is already acknowledged still counts, so it can be acknowledged again, for
// instance for another duration.
bool isAcknowledgeable(int status)
{
    return status == Vrax::RawStatusDown || status == Vrax::RawStatusDownAcknowledged;
}

// An object paused by its dependency is left out: addStatusBlock offers it a pause of its own
// instead of a resume.
bool isResumable(int status)
{
    return status == Vrax::RawStatusPausedByUser || status == Vrax::RawStatusPaused;
}

// Server links open only on the web: anything but http and https gets the box of an unusable address.
void openWebUrl(const QUrl &url, const QString &title)
{
    if (isWebAddress(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    QMessageBox::information(nullptr, title,
        QCoreApplication::translate("ContextMenuHelper", "This device provides an empty or invalid Service URL."),
        QMessageBox::Ok);
}

} // namespace

// The objects of a multi-selection sorted into what each entry acts on.
struct ContextMenuHelper::Selection
{
    // Rows that passed the checks in multiSelectionMenu. The root group (id 0) is among them only
    // while it is paused.
    QList<Subject> all;
    // Leaves out object 1, fixed objects and system sensors.
    QList<Subject> deletable;
    // No object is in both this list and the resumable one, and an object paused by its dependency
    // is in neither unless its message carries the pause code.
    QList<Subject> pausable;
    QList<Subject> resumable;
    // Can overlap with the pausable list: a sensor that is down may be paused as well as
    // acknowledged.
    QList<Subject> acknowledgeable;
    QList<Subject> simulatable;
    // Only devices and sensors are sorted into favourites and others; a selection of probes and
    // groups leaves both lists empty.
    QList<Subject> favourites;
    QList<Subject> others;
    // Devices that are not paused, and probes or groups that are not paused and can be
    // auto-discovered.
    QList<int> discoverIds;
    QList<int> compareIds;
    QList<int> editIds;
    // Becomes false at the first row of another type and never turns true again, because one
    // settings form can serve only objects of one kind.
    bool sameType = true;
    // Type of the last row that was taken, 0 before the first one.
    int commonType = 0;
    // One such probe in the selection is enough to turn off saving for the whole settings form.
    bool disconnectedProbe = false;
};

ContextMenuHelper::ContextMenuHelper(int accountId, EventBus *eventBus, QObject *parent)
    : QObject(parent)
    , m_accountId(accountId)
    , m_eventBus(eventBus)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    // A helper for an unknown account can still be created, but its priority and favourite signals
    // are then connected to nothing.
    if (CentralInformationManager::instance()->account(accountId)) {
        m_genericSync = SyncRegistry::genericSync(accountId);
        // The results of priority and favourite changes come back to this object as events, which
        // event() handles at the end.
        m_genericSync->answerTo(this);
        connect(this, &ContextMenuHelper::triggerSetPriority, m_genericSync, &GenericSync::setPriority);
        connect(this, &ContextMenuHelper::triggerToggleFavorite, m_genericSync, &GenericSync::toggleFavorite);
    }
}

// Looks the account up at each call and keeps no pointer, since the account can be removed while a
// menu or dialog is open. The result can be null, so callers have to test it before use.
Account *ContextMenuHelper::account() const
{
    return CentralInformationManager::instance()->account(m_accountId);
}

ContextMenu *ContextMenuHelper::newMenu() const
{
    // The cast gives null when the helper's parent is not a widget, and the menu is then created
    // without a parent.
    return new ContextMenu(qobject_cast<QWidget *>(parent()));
}

// The application object is found by its class name: the program that creates it carries a copy of the base library
// of its own, whose class the desktop library's casts do not know.
void ContextMenuHelper::refresh() const
{
    if (VraxDesktopApplication *application = VraxDesktopApplication::instance())
        application->refreshAccount(m_accountId);
}

void ContextMenuHelper::toast(const QString &title, const QString &message, int objectId) const
{
    // Without an event bus the message is dropped. Callers pass -1 as the object id when the
    // message belongs to no single object.
    if (m_eventBus)
        EventBus::showToastMessage(m_eventBus, Vrax::Information, title, message, QString(), QString(), objectId);
}

void ContextMenuHelper::reportFailure(const QString &title, const QStringList &names) const
{
    QStringList shown = names;
    // Callers that know no name pass a list with one empty string. Removing empty entries makes
    // that list empty, so the sentence without a name is chosen instead of one that ends in "for
    // .".
    shown.removeAll(QString());
    toast(title,
        shown.isEmpty() ? tr("The server refused the action.")
                        : tr("The server refused the action for %1.").arg(shown.join(QStringLiteral(", "))),
        -1);
}

// Covers the failure half of a request's life: it frees the request and reports the refusal. The
// success handler of each caller frees it in the other case, so a new request needs both handlers
// or it lives on until the helper is destroyed.
void ContextMenuHelper::releaseOnError(QObject *request, const QString &title, const QString &name) const
{
    // The cast is not checked at run time, so whatever is passed here has to be a BaseRequest.
    connect(static_cast<BaseRequest *>(request), &BaseRequest::error, this, [this, request, title, name] {
        request->deleteLater();
        reportFailure(title, { name });
    });
}

// Wires the failure report, and on demand the refresh, before the dialog is shown. Callers that
// need more than a refresh when the dialog finishes, such as delete and rename, pass false and
// connect their own handler first.
void ContextMenuHelper::runActionDialog(BaseActionDialog *dialog, bool refreshAfter)
{
    // The title is copied now, so the failure report does not have to ask the dialog for it later.
    const QString title = dialog->windowTitle();
    connect(dialog, &BaseActionDialog::actionFailed, this,
        [this, title](const QStringList &names) { reportFailure(title, names); });
    if (refreshAfter)
        connect(dialog, &BaseActionDialog::actionFinished, this, &ContextMenuHelper::refresh);
    dialog->show();
}

// ---------------------------------------------------------------------------------------------------------------
// Entry points

QMenu *ContextMenuHelper::createMenu(const StorageId &id, bool hideSortAlphabetically)
{
    // Also kept in a member because legacy_createObjectMenu has no parameter for it and uses the
    // value of the last call.
    m_hideSortAlphabetically = hideSortAlphabetically;
    if (id.type() >= probeType && id.type() <= deviceType) {
        // The record is read once, here, and the menu keeps working with this copy even if the
        // storage changes while it is open.
        const PGDObject object = m_dataStorage->pgdObject(id);
        return objectMenu(object, { id, object }, hideSortAlphabetically);
    }
    if (id.type() == sensorType)
        return createSensorMenu(id, false);
    // Callers have to expect null: it comes back for other types here, and from the menu builders
    // for records that do not exist or may not be accessed.
    return nullptr;
}

QMenu *ContextMenuHelper::createSensorMenu(const StorageId &id, bool reduced)
{
    const Sensor sensor = m_dataStorage->sensor(id);
    Account *account = this->account();
    // The device's address is resolved here because a sensor menu gets its Device Tools submenu
    // only when a host is known. Without an account it stays empty.
    const QString host = account ? DeviceToolHelper::deviceHost(sensor, accountIdentifier(account)) : QString();
    return sensorMenu(sensor, { id, sensor }, host, reduced);
}

QMenu *ContextMenuHelper::createMultiSelectionMenu(const QModelIndexList &indexes, bool reduced)
{
    return multiSelectionMenu(indexes, reduced, false);
}

QMenu *ContextMenuHelper::legacy_createMenu(const QModelIndex &index, bool hideSortAlphabetically)
{
    m_hideSortAlphabetically = hideSortAlphabetically;
    const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
    if (type >= probeType && type <= deviceType)
        return legacy_createObjectMenu(index.data(ObjectRoles::ObjectRole).value<PGDObject>());
    // The empty host means that a sensor menu opened this way has no Device Tools submenu; a
    // caller that knows the address uses legacy_createSensorMenu directly.
    if (type == sensorType)
        return legacy_createSensorMenu(index.data(ObjectRoles::ObjectRole).value<Sensor>(), QString(), false);
    return nullptr;
}

QMenu *ContextMenuHelper::legacy_createObjectMenu(const PGDObject &object)
{
    // The default storage id leaves the record as the only identity of the subject, so later
    // actions use the object number and the account id.
    return objectMenu(object, { StorageId(), object }, m_hideSortAlphabetically);
}

QMenu *ContextMenuHelper::legacy_createSensorMenu(const Sensor &sensor, const QString &deviceHost, bool reduced)
{
    return sensorMenu(sensor, { StorageId(), sensor }, deviceHost, reduced);
}

QMenu *ContextMenuHelper::legacy_createMultiSelectionMenu(const QModelIndexList &indexes, bool reduced)
{
    return multiSelectionMenu(indexes, reduced, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Menus

QMenu *ContextMenuHelper::objectMenu(const PGDObject &object, const Subject &subject, bool hideSortAlphabetically)
{
    // A record the storage no longer holds comes back as a default one (id -1): there is nothing to act on.
    if (!object.hasAccess() || object.objId() < 0)
        return nullptr;
    ContextMenu *menu = newMenu();
    Account *account = this->account();
    const int type = int(object.type());
    const int objId = object.objId();
    const QString name = object.name();
    // An administrator gets nothing but the approval choices for a probe that is not approved yet.
    // This comes before the read-only check and ends the menu, so no other entry can act on such a
    // probe.
    if (account && account->isAdmin() && type == probeType && object.unapproved()) {
        addApproveEntries(menu, object);
        return menu;
    }
    // Accounts with read-only rights can look at data and share links but change nothing. The
    // historic submenu checks the same rights itself and leaves out its report entry.
    if (account && (account->readOnly() || account->readOnlyAcknowledge())) {
        addHistoricDataMenu(menu, object, false);
        addShareMenu(menu, type, objId, name);
        return menu;
    }
    const bool device = type == deviceType;
    // A dependency id of 2 takes away sorting, and for a device also adding sensors,
    // auto-discovery and template creation. The remaining entries stay.
    const bool dependent = object.dependencyId() == 2;
    menu->addAction(
        tr("Scan Now"), this, [this, subject] { statusAction(BaseActionDialog::CheckNow, 0, { subject }); });
    addEditMenu(menu, subject);
    menu->addSeparator();
    if (device && !dependent)
        addWebEntry(menu, tr("Add Sensor..."), WebModalDialog::AddSensor, objId, name, 0);
    // Discovery and template creation are withheld while a device is paused; adding a sensor is
    // still possible.
    if (device && !dependent && !isPausedStatus(object.statusRaw())) {
        addAutoDiscoveryMenu(menu, objId, name);
        addWebEntry(menu, tr("Create Device Template..."), WebModalDialog::CreateDeviceTemplate, objId, name, 0);
    }
    if (device && account && !object.fixed() && !object.disconnected() && account->recommenderEnabled())
        menu->addAction(tr("Recommend Now"), this, [this, objId, name] { recommend(objId, name); });
    // The root group (id 0) gets none of these entries, and a device cannot hold groups or
    // devices.
    if (!device && objId != 0) {
        addWebEntry(menu, tr("Add Group..."), WebModalDialog::AddGroup, objId, name, 0);
        addWebEntry(menu, tr("Add Auto-Discovery Group..."), WebModalDialog::AddAutoDiscoveryGroup, objId, name, 0);
        addWebEntry(menu, tr("Add Device..."), WebModalDialog::AddDevice, objId, name, 0);
        if (object.autoDiscoverable())
            addAutoDiscoveryMenu(menu, objId, name);
    }
    if (objId > 0 && !hideSortAlphabetically && !dependent) {
        const bool legacy = subject.legacy();
        // Only the storage form asks for a refresh after sorting; for a legacy subject the flag is
        // false and the helper leaves the view alone.
        menu->addAction(tr("Sort Alphabetically"), this, [this, objId, legacy] { sortAlphabetically(objId, !legacy); });
    }
    if (!object.fixed()) {
        menu->addSeparator();
        // The number is taken while the menu is built and handed to the delete dialog, so it is
        // the count at that moment, not at the click.
        const int sensors = object.totalSensors();
        menu->addAction(tr("Delete..."), this, [this, subject, sensors] { deleteOne(subject, sensors, QString()); });
    }
    menu->addSeparator();
    addStatusBlock(menu, subject);
    menu->addSeparator();
    // The last argument has three values: 1 for a favourite device, 0 for another device, and -1
    // for probes and groups, which have a priority but cannot be favourites.
    if (objId > 0)
        addPriorityFavoriteMenu(menu, subject, object.priority(), device ? (object.favorite() ? 1 : 0) : -1);
    addHistoricDataMenu(menu, object, false);
    // Groups get the tools as well, but not the root group; the fixed entries such as Ping are
    // added for devices only.
    if (device || (type == groupType && objId > 0))
        addDeviceToolsMenu(menu, object);
    if (device)
        menu->addAction(tr("Find Duplicates..."), this, [this, objId] { findDuplicates(objId); });
    addShareMenu(menu, type, objId, name);
    if (account && account->isTicketUser())
        addTicketEntry(menu, objId);
    return menu;
}

// Chooses between pausing and resuming by the raw status. An object that is not paused can be
// paused, and one that was paused directly can be resumed. One paused by its dependency can be
// paused in its own right, so that it stays paused when the dependency recovers. Any other paused
// status gets no entry.
void ContextMenuHelper::addStatusBlock(ContextMenu *menu, const Subject &subject)
{
    const int status = subject.record.statusRaw();
    if (!isPausedStatus(status)) {
        addPauseMenu(menu, { subject }, false);
        return;
    }
    if (isResumable(status)) {
        menu->addAction(
            tr("Resume"), this, [this, subject] { statusAction(BaseActionDialog::Resume, 0, { subject }); });
        menu->addSeparator();
    } else if (status == Vrax::RawStatusPausedByDependency) {
        addPauseMenu(menu, { subject }, false);
    }
}

QMenu *ContextMenuHelper::sensorMenu(const Sensor &sensor, const Subject &subject, const QString &host, bool reduced)
{
    if (sensor.objId() < 0)
        return nullptr;
    ContextMenu *menu = newMenu();
    Account *account = this->account();
    const bool legacy = subject.legacy();
    const int status = sensor.statusRaw();
    const int objId = sensor.objId();
    const QString name = sensor.name();
    // The two read-only kinds differ in one entry: the one that may acknowledge gets the
    // acknowledge submenu when the sensor is down or already acknowledged.
    if (account && (account->readOnly() || account->readOnlyAcknowledge())) {
        addCompareEntry(menu, tr("Add to Compare Sensors..."), { objId });
        if (account->readOnlyAcknowledge() && isAcknowledgeable(status))
            addAcknowledgeMenu(menu, { subject }, false);
        addHistoricDataMenu(menu, sensor, true);
        addShareMenu(menu, sensorType, objId, name);
        return menu;
    }
    const bool paused = isPausedStatus(status);
    // Kept apart from the status, because a sensor can carry the pause code while its status says
    // something else; the entries below have to test both.
    const bool pauseCoded = hasPauseMessageCode(sensor.message());
    if (!reduced)
        menu->addAction(
            tr("Scan Now"), this, [this, subject] { statusAction(BaseActionDialog::CheckNow, 0, { subject }); });
    addEditMenu(menu, subject);
    menu->addSeparator();
    if (legacy || account) {
        addCompareEntry(menu, tr("Add to Compare Sensors..."), { objId });
        menu->addSeparator();
    }
    if ((legacy || account) && !sensor.isSystemSensor() && !reduced) {
        // Only the dialog for a legacy subject is given an icon; deleteOne ignores the path for
        // the storage form.
        const QString icon = legacy ? statusIconPath(status) : QString();
        menu->addAction(tr("Delete..."), this, [this, subject, icon] { deleteOne(subject, 1, icon); });
        menu->addSeparator();
    }
    if (isAcknowledgeable(status))
        addAcknowledgeMenu(menu, { subject }, false);
    // Beyond this point the account exists, which the ticket test at the end relies on without
    // checking again.
    if (!account || (legacy && account->readOnlyAcknowledge()))
        return menu;
    // There is no error to simulate on a sensor that is down already, and a paused one would not
    // report it.
    if (!pauseCoded && !paused && status != Vrax::RawStatusDown && !reduced)
        menu->addAction(tr("Simulate Error Status"), this,
            [this, subject] { statusAction(BaseActionDialog::SimulateError, 0, { subject }); });
    if (!pauseCoded && !paused)
        addPauseMenu(menu, { subject }, false);
    // The two forms differ. The storage form offers Resume for each paused status, so also for a
    // sensor paused by its dependency. The legacy form accepts only the resumable ones and adds
    // acknowledged alarms. The pause code in the message is enough for both.
    const bool offerResume = legacy ? (isResumable(status) || pauseCoded || status == Vrax::RawStatusDownAcknowledged)
                                    : (paused || pauseCoded);
    if (offerResume) {
        menu->addSeparator();
        menu->addAction(
            tr("Resume"), this, [this, subject] { statusAction(BaseActionDialog::Resume, 0, { subject }); });
    }
    menu->addSeparator();
    if (!reduced)
        addPriorityFavoriteMenu(menu, subject, sensor.priority(), sensor.favorite() ? 1 : 0);
    addHistoricDataMenu(menu, sensor, true);
    if (!host.isEmpty())
        addSensorDeviceToolsMenu(menu, sensor, host);
    addShareMenu(menu, sensorType, objId, name);
    if (account->isTicketUser())
        addTicketEntry(menu, objId);
    return menu;
}

// Works in two passes: the loop sorts the rows into the lists of a Selection, then each entry is
// added if its list has something in it. The numbers in the texts can therefore differ within one
// menu. With three sensors, of which one is down and one is paused by the user, it offers to scan
// 3, acknowledge 1, pause 2 and resume 1.
QMenu *ContextMenuHelper::multiSelectionMenu(const QModelIndexList &indexes, bool reduced, bool legacy)
{
    Selection s;
    int currentStatus = Vrax::RawStatusUnknown;
    for (const QModelIndex &index : indexes) {
        const int type = index.data(ObjectRoles::ObjectTypeRole).toInt();
        const QVariant record = index.data(ObjectRoles::ObjectRole);
        // Legacy rows are not asked for a storage id; the empty one sends their actions down the
        // record path.
        const StorageId storageId = legacy ? StorageId() : index.data(ObjectRoles::StorageIdRole).value<StorageId>();
        // A row the storage no longer holds (or of another kind) has nothing to act on: "-1" must never reach the
        // server.
        if (type < probeType || type > sensorType)
            continue;
        if ((type == sensorType ? record.value<Sensor>().objId() : record.value<PGDObject>().objId()) < 0)
            continue;
        // Compares the row with the one taken before it. For a device, a device and a sensor the
        // types are 6, 6 and 7, so the third row clears the flag.
        if (s.sameType && s.commonType != 0 && s.commonType != type)
            s.sameType = false;
        bool pauseCoded = false;
        VraxObject object;
        if (type >= probeType && type <= deviceType) {
            const PGDObject pgd = record.value<PGDObject>();
            object = pgd;
            const bool paused = isPausedStatus(pgd.statusRaw());
            // Done before the checks on the paused state, because a paused device can still be
            // added to or removed from the favourites.
            if (type == deviceType)
                (pgd.favorite() ? s.favourites : s.others).append({ storageId, pgd });
            if (!paused) {
                // The root group is passed over while it runs, so no bulk action reaches it. When
                // it is paused it goes on, so that it can be resumed.
                if (pgd.objId() == 0)
                    continue;
                if (type == deviceType || pgd.autoDiscoverable())
                    s.discoverIds.append(pgd.objId());
            }
            if (pgd.objId() != 1 && !pgd.fixed())
                s.deletable.append({ storageId, pgd });
            if (type == probeType && pgd.disconnected())
                s.disconnectedProbe = true;
            currentStatus = pgd.statusRaw();
        } else if (type == sensorType) {
            const Sensor sensor = record.value<Sensor>();
            object = sensor;
            currentStatus = sensor.statusRaw();
            pauseCoded = hasPauseMessageCode(sensor.message());
            s.compareIds.append(sensor.objId());
            (sensor.favorite() ? s.favourites : s.others).append({ storageId, sensor });
            if (!isPausedStatus(currentStatus) && !pauseCoded && !isAcknowledgeable(currentStatus))
                s.simulatable.append({ storageId, sensor });
            if (!sensor.isSystemSensor())
                s.deletable.append({ storageId, sensor });
        }
        const Subject subject { storageId, object };
        // The pause code is tested before the status. A sensor that reads as up but carries the
        // code in its message is therefore offered for resuming and not for pausing.
        if (isResumable(currentStatus) || pauseCoded)
            s.resumable.append(subject);
        else if (!isPausedStatus(currentStatus))
            s.pausable.append(subject);
        if (isAcknowledgeable(currentStatus))
            s.acknowledgeable.append(subject);
        s.editIds.append(object.objId());
        s.all.append(subject);
        s.commonType = type;
    }

    // With reduced set, only the compare and acknowledge entries can appear below; the other
    // blocks test the flag themselves.
    ContextMenu *menu = newMenu();
    if (!s.discoverIds.isEmpty() && !reduced) {
        const QList<int> ids = s.discoverIds;
        menu->addAction(tr("Run Auto-Discovery on %n Object(s)", "", int(ids.size())), this, [this, ids] {
            // The message has a count and no name, and -1 is passed because the toast refers to
            // several objects.
            discover(ids, {}, tr("Auto-Discovery is now running on %n Object(s)", "", int(ids.size())), -1, false);
        });
        // The templates have to be picked first, so this entry opens a dialog, and discovery
        // starts from the dialog's answer.
        menu->addAction(tr("Run Auto-Discovery with Template on %n Device(s)...", "", int(ids.size())), this,
            [this, ids] { openMultiEditDialog(WebModalDialog::RunAutoDiscoveryWithTemplate, ids); });
    }
    // Scanning is offered from two objects upwards, unlike the other bulk entries, which appear
    // for a single match too.
    if (s.all.size() > 1 && !reduced) {
        const QList<Subject> scan = s.all;
        menu->addAction(tr("Scan %n Object(s)...", "", int(scan.size())), this,
            [this, scan] { statusAction(BaseActionDialog::CheckNow, 0, scan); });
    }
    if (!s.compareIds.isEmpty())
        addCompareEntry(menu, tr("Add %n Object(s) to Compare Sensors...", "", int(s.compareIds.size())), s.compareIds);
    if (!s.pausable.isEmpty() && !reduced)
        addPauseMenu(menu, s.pausable, true);
    if (!s.acknowledgeable.isEmpty())
        addAcknowledgeMenu(menu, s.acknowledgeable, true);
    if (!s.resumable.isEmpty() && !reduced) {
        const QList<Subject> resumable = s.resumable;
        menu->addAction(tr("Resume %n Object(s)...", "", int(resumable.size())), this,
            [this, resumable] { statusAction(BaseActionDialog::Resume, 0, resumable); });
    }
    if (!s.simulatable.isEmpty() && !reduced) {
        const QList<Subject> simulatable = s.simulatable;
        menu->addAction(tr("Simulate %n Error(s)...", "", int(simulatable.size())), this,
            [this, simulatable] { statusAction(BaseActionDialog::SimulateError, 0, simulatable); });
    }
    if (!s.deletable.isEmpty() && !reduced) {
        const QList<Subject> deletable = s.deletable;
        menu->addAction(tr("Delete %n Object(s)...", "", int(deletable.size())), this, [this, deletable, legacy] {
            // The subjects are split into ids and records only at the click. Both lists keep the
            // same order, and just one of them is used, depending on how the menu was opened.
            StorageIdList ids;
            VraxObjectList records;
            for (const Subject &subject : deletable) {
                ids.append(subject.id);
                records.append(subject.record);
            }
            if (legacy)
                legacy_deleteObjects(records);
            else
                deleteObjects(ids);
        });
    }
    if (!s.all.isEmpty() && !reduced)
        addMultiPriorityFavoriteMenu(menu, s.all, s.favourites, s.others);
    if (s.sameType && !reduced) {
        menu->addSeparator();
        const QList<int> ids = s.editIds;
        const int commonType = s.commonType;
        // Copied into the entry, because the Selection is a local that no longer exists when the
        // entry is clicked.
        const bool disconnectedProbe = s.disconnectedProbe;
        menu->addAction(tr("Edit Settings..."), this,
            [this, ids, commonType, disconnectedProbe] { editSettings(ids, commonType, disconnectedProbe); });
    }
    return menu;
}

// ---------------------------------------------------------------------------------------------------------------
// Submenus

void ContextMenuHelper::addEditMenu(ContextMenu *menu, const Subject &subject)
{
    QMenu *edit = menu->addSubmenu(tr("Edit"));
    const int type = int(subject.record.type());
    const bool sensor = type == sensorType;
    if (!sensor && (type < probeType || type > deviceType))
        return;
    QActionGroup *group = DurationMenus::newGroup(edit);
    DurationMenus::addEntry(edit, group, tr("Settings..."), Settings);
    if (!sensor)
        DurationMenus::addEntry(edit, group, tr("Notification Triggers..."), NotificationTrigger);
    DurationMenus::addEntry(edit, group, tr("Access Rights..."), AccessRights);
    QAction *renameEntry = DurationMenus::addEntry(edit, group, tr("Rename..."), Rename);
    PGDObject object;
    if (!sensor) {
        // The notification dialog takes a whole PGDObject. The storage can supply it; a legacy
        // subject has only the common part.
        object = subject.legacy() ? PGDObject() : m_dataStorage->pgdObject(subject.id);
        // Assigning through the base reference copies just the VraxObject part, and the fields
        // that PGDObject adds keep their defaults.
        if (subject.legacy())
            static_cast<VraxObject &>(object) = subject.record;
        // A disconnected probe cannot be renamed. Its settings can still be opened, but
        // openEditDialog turns off saving for them.
        renameEntry->setEnabled(!(type == probeType && object.disconnected()));
    }
    connect(group, &QActionGroup::triggered, this, [this, subject, object, type](QAction *action) {
        const int objId = subject.record.objId();
        switch (action->data().toInt()) {
        case Settings:
            openEditDialog(WebModalDialog::EditSettings, objId, QString(), type);
            return;
        case AccessRights:
            // The last argument is 0 here because only the settings form is given the type of the
            // object.
            openEditDialog(WebModalDialog::EditRights, objId, QString(), 0);
            return;
        case NotificationTrigger:
            emit triggeredNotificationDialog(object);
            return;
        default:
            break;
        }
        // The root group is shown under its group name.
        const QString current = subject.record.objId() == 0 ? subject.record.groupName() : subject.record.name();
        rename(subject, current, statusIconPath(subject.record.statusRaw()));
    });
}

void ContextMenuHelper::addPauseMenu(ContextMenu *menu, const QList<Subject> &subjects, bool forceCount)
{
    const int n = int(subjects.size());
    // forceCount keeps the number in the text for a bulk menu. One object reads "Pause" in its own
    // menu, but "Pause 1 Object(s)" in a selection where it is the only one that can be paused.
    QMenu *pause = menu->addSubmenu(n != 1 || forceCount ? tr("Pause %n Object(s)", "", n) : tr("Pause"));
    // The data of the chosen entry is the duration, which statusAction hands to the dialog as its
    // value.
    connect(DurationMenus::addPauseDurations(pause), &QActionGroup::triggered, this,
        [this, subjects](QAction *action) { statusAction(BaseActionDialog::Pause, action->data().toInt(), subjects); });
}

void ContextMenuHelper::addAcknowledgeMenu(ContextMenu *menu, const QList<Subject> &subjects, bool forceCount)
{
    // The count is of alarms that can be acknowledged, not of selected rows, so it may be smaller
    // than the selection.
    const int n = int(subjects.size());
    QMenu *ack
        = menu->addSubmenu(n != 1 || forceCount ? tr("Acknowledge %n Alarm(s)", "", n) : tr("Acknowledge Alarm"));
    connect(
        DurationMenus::addAcknowledgeDurations(ack), &QActionGroup::triggered, this, [this, subjects](QAction *action) {
            statusAction(BaseActionDialog::Acknowledge, action->data().toInt(), subjects);
        });
}

// The value of favourite decides the shape: below 0 the submenu holds the priority only, 1 offers
// removal from the favourites and 0 offers adding.
void ContextMenuHelper::addPriorityFavoriteMenu(ContextMenu *menu, const Subject &subject, int priority, int favourite)
{
    QMenu *submenu = menu->addSubmenu(favourite < 0 ? tr("Priority") : tr("Priority/Favorite"));
    auto *priorityAction = new PriorityActionWidget(submenu);
    // The current priority is set before the signal is connected, so that filling it in cannot be
    // taken for a choice of the user and sent to the server.
    priorityAction->priorityWidget()->setPriority(priority);
    submenu->addAction(priorityAction);
    // A new priority is applied at once, without a dialog. A legacy subject sends its own request,
    // while the storage form goes through the signal to GenericSync.
    connect(priorityAction->priorityWidget(), &PriorityWidget::priorityChanged, this, [this, subject](int p) {
        if (subject.legacy())
            legacy_setPriority(subject.record.objId(), p);
        else
            requestSetPriority(subject.id, p);
    });
    if (favourite < 0)
        return;
    submenu->addSeparator();
    // Both texts lead to the same toggle. The text shows the state known when the menu was built,
    // and neither call says which state is wanted.
    submenu->addAction(favourite == 1 ? tr("Remove from Favorites") : tr("Add to Favorites"), this, [this, subject] {
        if (subject.legacy())
            legacy_toggleFavorite(subject.record.objId());
        else
            requestToggleFavorite(subject.id);
    });
}

void ContextMenuHelper::addMultiPriorityFavoriteMenu(
    ContextMenu *menu, const QList<Subject> &all, const QList<Subject> &favourites, const QList<Subject> &others)
{
    QMenu *submenu = menu->addSubmenu(tr("Priority/Favorite"));
    auto *priorityAction = new PriorityActionWidget(submenu);
    // The selected objects may have different priorities, so the widget starts at 3 whatever they
    // are. As in the single menu, this is done before the signal is connected.
    priorityAction->priorityWidget()->setPriority(3);
    submenu->addAction(priorityAction);
    connect(priorityAction->priorityWidget(), &PriorityWidget::priorityChanged, this,
        [this, all](int p) { statusAction(BaseActionDialog::Priority, p, all); });
    submenu->addSeparator();
    // A mixed selection gets both entries. They start the same action with the same value and
    // differ only in their list, so objects must be sorted correctly or the wrong ones would
    // change.
    if (!others.isEmpty())
        submenu->addAction(tr("Add %n Object(s) to Favorites", "", int(others.size())), this,
            [this, others] { statusAction(BaseActionDialog::Favorite, 0, others); });
    if (!favourites.isEmpty())
        submenu->addAction(tr("Remove %n Object(s) from Favorites", "", int(favourites.size())), this,
            [this, favourites] { statusAction(BaseActionDialog::Favorite, 0, favourites); });
}

void ContextMenuHelper::addDeviceToolsMenu(ContextMenu *menu, const PGDObject &object)
{
    QMenu *tools = addToolsSubmenu(menu);
    // The object names set below are the keys by which deviceToolTriggered recognises an entry,
    // and the data is its argument: the object id for the service URL and the host for the network
    // tools. Changing a name here without changing it there makes the entry end in the warning for
    // invalid tools.
    if (object.type() == Vrax::DeviceType) {
        QAction *serviceUrl = tools->addAction(tr("Go to Service URL"));
        serviceUrl->setObjectName(QStringLiteral("gotoserviceurl"));
        serviceUrl->setData(object.objId());
        QAction *remote = tools->addAction(tr("Remote Desktop"));
        remote->setObjectName(QStringLiteral("remoteDesktop"));
        remote->setData(object.host());
        QAction *ping = tools->addAction(tr("Ping"));
        ping->setObjectName(QStringLiteral("ping"));
        ping->setData(object.host());
        QAction *traceroute = tools->addAction(tr("Traceroute"));
        traceroute->setObjectName(QStringLiteral("traceroute"));
        traceroute->setData(object.host());
        tools->addSeparator();
        // The remote probe entry is limited to devices whose probe id is 1.
        if (object.probeId() == 1) {
            QAction *remoteProbe = tools->addAction(tr("Install Remote Probe..."));
            remoteProbe->setObjectName(QStringLiteral("remoteProbe"));
            // installRemoteProbe reads this list by position as id, name and host, and rejects any
            // list that does not have three values.
            remoteProbe->setData(QVariantList { object.objId(), object.name(), object.host() });
        }
    }
    DeviceToolHelper::addObjectMenuEntries(tools, object);
}

void ContextMenuHelper::addSensorDeviceToolsMenu(ContextMenu *menu, const Sensor &sensor, const QString &host)
{
    // Takes the host as a separate argument; the caller has already made sure that it is not
    // empty.
    DeviceToolHelper::addSensorMenuEntries(addToolsSubmenu(menu), sensor, host);
}

QMenu *ContextMenuHelper::addToolsSubmenu(ContextMenu *menu)
{
    QMenu *tools = menu->addSubmenu(tr("Device Tools"));
    tools->addAction(tr("Configure Device Tools"))->setObjectName(QStringLiteral("config"));
    tools->addSeparator();
    // Connected to the submenu as a whole, so entries that are added after this call, including
    // those of DeviceToolHelper, reach the same handler.
    connect(tools, &QMenu::triggered, this, &ContextMenuHelper::deviceToolTriggered);
    return tools;
}

// The number stored in each entry selects what opens: 0 is live data, 1 to 3 are the account's
// graph spans and 4 is the historic data dialog. Live data and the dialog exist for sensors only,
// and without an account the spans are missing.
void ContextMenuHelper::addHistoricDataMenu(ContextMenu *menu, const VraxObject &object, bool isSensor)
{
    QMenu *historic = menu->addSubmenu(tr("Historic Data"));
    QActionGroup *group = DurationMenus::newGroup(historic);
    Account *account = this->account();
    if (isSensor)
        DurationMenus::addEntry(historic, group, tr("Live Data..."), 0);
    if (account) {
        // The day count comes from the account, while the entry keeps the index. If graphSize(2)
        // is 30, the text is "Last 30 days..." and the stored number is 2.
        for (int span = 1; span <= 3; ++span)
            DurationMenus::addEntry(historic, group, tr("Last %n days...", "", account->graphSize(span)), span);
    }
    if (isSensor) {
        historic->addSeparator();
        DurationMenus::addEntry(historic, group, tr("View Historic Data..."), 4);
    }
    // These values are copied out because the record is only a reference here and may be gone when
    // an entry is clicked.
    const int objId = object.objId();
    const QString name = object.name();
    const QString path = object.pathText(true, true);
    // Only a sensor passes its status to the graph window; other objects pass 0.
    const int status = isSensor ? object.statusRaw() : 0;
    connect(group, &QActionGroup::triggered, this, [this, objId, name, path, status, isSensor](QAction *action) {
        const int graphIndex = action->data().toInt();
        if (graphIndex == 4)
            emit triggeredHistoricdataDialog(m_accountId, name, objId);
        else
            openGraphWindow(objId, path, name, status, graphIndex, isSensor);
    });
    // This entry belongs to the submenu but not to the action group, so the graph handler above
    // never sees its data of -1.
    if (account && !account->readOnly() && !account->readOnlyAcknowledge()) {
        historic->addSeparator();
        // The add-report form starts without an object, whichever object the menu belongs to.
        historic
            ->addAction(
                tr("Create Report..."), this, [this] { openEditDialog(WebModalDialog::AddReport, -1, QString(), 0); })
            ->setData(-1);
    }
}

// Adds the sensors to the one compare window instead of opening another. The account id goes with
// them, because the same window is used by the helpers of other accounts as well.
void ContextMenuHelper::addCompareEntry(QMenu *menu, const QString &text, const QList<int> &objIds)
{
    const int sqlId = m_accountId;
    menu->addAction(text, this, [sqlId, objIds] {
        CompareWindow *window = CompareWindow::instance();
        window->addSensors(sqlId, objIds);
        window->showAndRaise();
    });
}

void ContextMenuHelper::addShareMenu(ContextMenu *menu, int objectType, int objId, const QString &name)
{
    QMenu *share = menu->addSubmenu(tr("Share"));
    Account *account = this->account();
    const QString server = account ? account->server() : QString();
    // The address is built once with the server name of this moment and used by both the copy and
    // the browser entry.
    const QString link = objectWebPageUrl(objectType, server, objId);
    share->addAction(tr("Copy Link to Clipboard"), this, [this, link] {
        QGuiApplication::clipboard()->setText(link, QClipboard::Clipboard);
        toast(tr("Clipboard"), tr("Copied to the system clipboard!"), -1);
    });
    // The zero timer puts the start of the mail program off until the click has been handled and
    // control is back in the event loop. With the helper as its context, the timer does nothing if
    // the helper is destroyed before that.
    share->addAction(tr("Send Link by Email"), this, [this, objectType, server, objId, name] {
        QTimer::singleShot(
            0, this, [objectType, server, objId, name] { shareObjectLinkByMail(objectType, server, objId, name); });
    });
    // Deferred in the same way as the mail entry, also because openWebUrl may show a modal box,
    // which would otherwise run inside the menu's own signal.
    share->addAction(tr("Open in a Web Browser"), this,
        [this, link] { QTimer::singleShot(0, this, [link] { openWebUrl(QUrl(link), tr("Open in a Web Browser")); }); });
}

void ContextMenuHelper::addAutoDiscoveryMenu(ContextMenu *menu, int objId, const QString &name)
{
    QMenu *discovery = menu->addSubmenu(tr("Auto-Discovery"));
    discovery->addAction(tr("Run Auto-Discovery"), this, [this, objId, name] {
        // The plain run starts at once for this one object with an empty template list. The entry
        // with a template goes through a dialog, which calls discover later with the user's
        // choice.
        discover({ objId }, {}, tr("Auto-Discovery is now running on %1").arg(name), objId, false);
    });
    addWebEntry(discovery, tr("Run Auto-Discovery with Template"), WebModalDialog::RunAutoDiscoveryWithTemplate, objId,
        name, 0);
}

// The numbers 0, 1 and 2 are sent to the server as the choice by triggeredInstallRemoteProbe,
// which also treats 2 as a denial. They have to stay in step with that method.
void ContextMenuHelper::addApproveEntries(QMenu *menu, const PGDObject &probe)
{
    QActionGroup *group = DurationMenus::newGroup(menu);
    DurationMenus::addEntry(menu, group, tr("Approve and auto-discover new probe"), 0);
    DurationMenus::addEntry(menu, group, tr("Approve new probe"), 1);
    DurationMenus::addEntry(menu, group, tr("Deny new probe"), 2);
    connect(group, &QActionGroup::triggered, this,
        [this, probe](QAction *action) { triggeredInstallRemoteProbe(action, probe); });
}

void ContextMenuHelper::addTicketEntry(QMenu *menu, int objId)
{
    menu->addAction(tr("Add Ticket..."), this, [this, objId] { openNewTicketDialog(objId); });
}

void ContextMenuHelper::findDuplicates(int objId)
{
    Account *own = account();
    if (!own)
        return;
    auto *dialog = new FindDuplicatesDialog(own, objId);
    // Connected before exec(), which blocks here until the dialog closes; a click on a result is
    // passed on while the dialog is still open.
    connect(dialog, &FindDuplicatesDialog::navigateTo, this, &ContextMenuHelper::navigateTo);
    dialog->exec();
}

void ContextMenuHelper::installRemoteProbe(const QVariantList &device)
{
    // The size is checked because the values are read by position, and the list has travelled
    // through the untyped data of a menu entry.
    if (!account() || device.size() != 3)
        return;
    auto *dialog = new InstallRemoteProbeDialog;
    dialog->showConfirmation(m_accountId, device.at(0).toInt(), device.at(1).toString(), device.at(2).toString());
    // The tree is refreshed only if the user confirms; closing the dialog in another way changes
    // nothing.
    connect(dialog, &QDialog::accepted, this, [this] { refresh(); });
    dialog->show();
}

void ContextMenuHelper::openNewTicketDialog(int objId)
{
    if (!account())
        return;
    auto *dialog = new TicketActionDialog(m_accountId, TicketActionDialog::New);
    // The object is entered in the new ticket before the form appears, so the user does not have
    // to choose it.
    dialog->addObject(objId);
    dialog->show();
}

// ---------------------------------------------------------------------------------------------------------------
// Actions

void ContextMenuHelper::statusAction(int type, int value, const QList<Subject> &subjects)
{
    // The check for an empty list also protects the call of first() below, which needs at least
    // one element.
    if (subjects.isEmpty() || !account())
        return;
    const auto actionType = BaseActionDialog::ActionType(type);
    StatusActions *dialog = nullptr;
    // The first subject decides for the whole list, so legacy and storage subjects must not be
    // mixed. The menus keep to this because one call builds all its subjects in the same form.
    if (subjects.first().legacy()) {
        VraxObjectList records;
        for (const Subject &subject : subjects)
            records.append(subject.record);
        dialog = new StatusActions(m_accountId, actionType, value, records);
    } else {
        StorageIdList ids;
        for (const Subject &subject : subjects)
            ids.append(subject.id);
        dialog = new StatusActions(actionType, value, ids);
    }
    // The tree is refreshed after each of these actions, because the status, priority or favourite
    // mark it shows may have changed.
    runActionDialog(dialog, true);
}

void ContextMenuHelper::showPauseDialog(QAction *sender, const StorageIdList &idList)
{
    QList<Subject> subjects;
    // The records can stay empty because the storage branch of statusAction reads only the ids.
    for (const StorageId &id : idList)
        subjects.append({ id, VraxObject() });
    statusAction(BaseActionDialog::Pause, sender->data().toInt(), subjects);
}

void ContextMenuHelper::showAckDialog(QAction *sender, const StorageIdList &idList)
{
    QList<Subject> subjects;
    for (const StorageId &id : idList)
        subjects.append({ id, VraxObject() });
    // The duration is read from the entry that was clicked, so sender has to be one whose data
    // holds it.
    statusAction(BaseActionDialog::Acknowledge, sender->data().toInt(), subjects);
}

void ContextMenuHelper::resume(const StorageIdList &idList)
{
    // Builds the dialog directly, since no subjects are needed for a plain list of ids. An empty
    // list or a missing account ends the call without a message.
    if (!idList.isEmpty() && account())
        runActionDialog(new StatusActions(BaseActionDialog::Resume, 0, idList), true);
}

void ContextMenuHelper::checknow(const StorageIdList &idList)
{
    if (!idList.isEmpty() && account())
        runActionDialog(new StatusActions(BaseActionDialog::CheckNow, 0, idList), true);
}

void ContextMenuHelper::simulateError(const StorageIdList &idList)
{
    if (!idList.isEmpty() && account())
        runActionDialog(new StatusActions(BaseActionDialog::SimulateError, 0, idList), true);
}

void ContextMenuHelper::legacy_showPauseDialog(QAction *sender, const VraxObjectList &objects)
{
    if (!objects.isEmpty() && account())
        runActionDialog(new StatusActions(m_accountId, BaseActionDialog::Pause, sender->data().toInt(), objects), true);
}

void ContextMenuHelper::legacy_showAckDialog(QAction *sender, const VraxObjectList &objects)
{
    // A first record with the id -1 is a default one and names no object, so no dialog is opened
    // for it.
    if (objects.isEmpty() || objects.first().objId() == -1 || !account())
        return;
    runActionDialog(
        new StatusActions(m_accountId, BaseActionDialog::Acknowledge, sender->data().toInt(), objects), true);
}

void ContextMenuHelper::legacy_simulateError(const VraxObjectList &objects)
{
    if (!objects.isEmpty() && account())
        runActionDialog(new StatusActions(m_accountId, BaseActionDialog::SimulateError, 0, objects), true);
}

void ContextMenuHelper::legacy_resume(const VraxObjectList &objects)
{
    if (!objects.isEmpty() && account())
        runActionDialog(new StatusActions(m_accountId, BaseActionDialog::Resume, 0, objects), true);
}

void ContextMenuHelper::legacy_checknow(const VraxObjectList &objects)
{
    if (!objects.isEmpty() && account())
        runActionDialog(new StatusActions(m_accountId, BaseActionDialog::CheckNow, 0, objects), true);
}

void ContextMenuHelper::requestSetPriority(const StorageId &id, int priority)
{
    // Nothing is sent from here: the signal goes to GenericSync, and a failure returns later
    // through event().
    if (account() && id.isValid())
        emit triggerSetPriority(id, priority);
}

void ContextMenuHelper::requestToggleFavorite(const StorageId &id)
{
    // Probes and groups cannot be favourites, so their ids are ignored here, just as the menus do
    // not offer them the entry.
    if (account() && (id.type() == deviceType || id.type() == sensorType))
        emit triggerToggleFavorite(id);
}

void ContextMenuHelper::legacy_setPriority(int objId, int priority)
{
    Account *account = this->account();
    if (!account)
        return;
    // The request is a child of the helper, so an answer cannot arrive after the helper is gone.
    auto *request = new SetPriorityRequest(VraxClient::instance(), account, objId, priority, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        refresh();
    });
    releaseOnError(request, tr("Priority"), QString());
    // Started last, once both handlers are connected, so that no answer is missed.
    request->go();
}

void ContextMenuHelper::legacy_toggleFavorite(int objId)
{
    Account *account = this->account();
    if (!account)
        return;
    // The request names only the object and not the state that is wanted, so it switches the mark
    // over, and the refresh then shows the result.
    auto *request = new SetFavoriteRequest(VraxClient::instance(), account, objId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        request->deleteLater();
        refresh();
    });
    releaseOnError(request, tr("Favorites"), QString());
    request->go();
}

void ContextMenuHelper::deleteObjects(const StorageIdList &ids)
{
    Account *account = this->account();
    if (!account || ids.isEmpty())
        return;
    // The records are collected before the dialog runs, because the storage may no longer hold the
    // objects once they are deleted, and the signal to remove the nodes needs their records.
    VraxObjectList records;
    for (const StorageId &id : ids) {
        VraxObject record;
        // Only the common part of a device or sensor record is kept in this type, which is all
        // that the dialog's filter and the signal take.
        if (id.type() >= probeType && id.type() <= deviceType)
            record = m_dataStorage->pgdObject(id);
        else if (id.type() == sensorType)
            record = m_dataStorage->sensor(id);
        else
            continue;
        // An id whose record is missing is not announced for removal, although the dialog still
        // receives it with the full list.
        if (record.objId() >= 0)
            records.append(record);
    }
    auto *dialog = new ActionDelete(account, ids);
    connect(dialog, &BaseActionDialog::actionFinished, this, [this, dialog, records] {
        // The signal carries only what the dialog reports as confirmed. If two of three objects
        // are deleted, two nodes go and the third stays in the tree.
        const VraxObjectList confirmed = dialog->confirmedOnly(records);
        if (!confirmed.isEmpty())
            emit triggeredDeleteNodes(confirmed);
    });
    runActionDialog(dialog, false);
}

void ContextMenuHelper::legacy_deleteObjects(const VraxObjectList &objects)
{
    Account *account = this->account();
    if (!account || objects.isEmpty())
        return;
    auto *dialog = new ActionDelete(account, objects);
    connect(dialog, &BaseActionDialog::actionFinished, this, [this, dialog, objects] {
        const VraxObjectList confirmed = dialog->confirmedOnly(objects);
        if (!confirmed.isEmpty())
            emit triggeredDeleteNodes(confirmed);
        // Refreshes even when nothing was confirmed, unlike the storage form above, which relies
        // on the signal alone.
        refresh();
    });
    runActionDialog(dialog, false);
}

void ContextMenuHelper::deleteOne(const Subject &subject, int sensorCount, const QString &iconPath)
{
    Account *account = this->account();
    if (!account)
        return;
    const VraxObject record = subject.record;
    const bool legacy = subject.legacy();
    // Three forms of the dialog: a legacy object goes by number with its name, count and icon, a
    // stored sensor goes as a list of one id, and a stored probe, group or device goes with its
    // name and the number of sensors that disappear with it.
    ActionDelete *dialog = nullptr;
    if (legacy)
        dialog = new ActionDelete(account, sensorCount, record.objId(), record.name(), iconPath);
    else if (subject.id.type() == sensorType)
        dialog = new ActionDelete(account, StorageIdList { subject.id });
    else
        dialog = new ActionDelete(account, sensorCount, subject.id, record.name(), QString());
    connect(dialog, &BaseActionDialog::actionFinished, this, [this, dialog, record, legacy] {
        // The single record goes through the same filter as a bulk delete, so a refused deletion
        // leaves the node in place.
        const VraxObjectList confirmed = dialog->confirmedOnly({ record });
        if (!confirmed.isEmpty())
            emit triggeredDeleteNodes(confirmed);
        if (legacy)
            refresh();
    });
    runActionDialog(dialog, false);
}

// Opens the rename dialog in the form that suits the subject. In the storage form a refresh is
// enough afterwards; in the legacy form the new name is also written to the storage, except for
// sensors.
void ContextMenuHelper::rename(const Subject &subject, const QString &currentName, const QString &iconPath)
{
    Account *account = this->account();
    if (!account)
        return;
    if (!subject.legacy()) {
        auto *dialog = new ActionRename(account, subject.id, currentName, iconPath);
        connect(dialog, &ActionRename::renameFinished, this, &ContextMenuHelper::refresh);
        runActionDialog(dialog, false);
        return;
    }
    auto *dialog = new ActionRename(account, subject.record.objId(), currentName, iconPath);
    const VraxObject record = subject.record;
    connect(dialog, &ActionRename::renameFinished, this, [this, record](const QString &value) {
        // Looked up again because the dialog may have been open for a long time and the account
        // may have been removed meanwhile.
        Account *account = this->account();
        if (account && record.type() != Vrax::SensorType) {
            // The stored object is fetched first to keep the fields that the legacy record lacks,
            // such as sensor counts. The record then replaces the common part, and the name and
            // account id are set after that, since the assignment would overwrite them.
            PGDObject renamed = m_dataStorage->pgdObject(
                m_dataStorage->storageId(record.objId(), int(record.type()), accountIdentifier(account)));
            static_cast<VraxObject &>(renamed) = record;
            renamed.setName(value);
            renamed.setAccountSqlId(m_accountId);
            m_dataStorage->updateItem(renamed, accountIdentifier(account));
        }
        refresh();
    });
    runActionDialog(dialog, false);
}

// Sends one request for all the ids; an empty template list means a plain run. The toast appears
// only when the server has reported the start, so a refused request shows the failure message
// instead. The calls that follow the template dialog ask for a refresh, and the direct ones do
// not.
void ContextMenuHelper::discover(const QList<int> &objIds, const QStringList &templates, const QString &message,
    int toastObjectId, bool refreshAfter)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new SetDiscoverNowRequest(VraxClient::instance(), account, objIds, templates, this);
    connect(request, &SetDiscoverNowRequest::startedDiscoverNow, this,
        [this, request, message, toastObjectId, refreshAfter] {
            request->deleteLater();
            if (refreshAfter)
                refresh();
            toast(tr("Auto-Discovery"), message, toastObjectId);
        });
    releaseOnError(request, tr("Auto-Discovery"), QString());
    request->go();
}

void ContextMenuHelper::recommend(int objId, const QString &name)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetRecommendNowRequest(VraxClient::instance(), account, objId, this);
    // A negative answer is not an error: the server replied, but recommendations are not enabled.
    // That case gets its own message and no refresh, while a failed request goes to
    // releaseOnError.
    connect(request, &GetRecommendNowRequest::done, this, [this, request, objId, name](bool running) {
        request->deleteLater();
        if (running) {
            refresh();
            toast(tr("Recommend Now"), tr("Recommendations are now running on %1").arg(name), objId);
        } else {
            toast(tr("Recommend Now"),
                tr("Sensor recommendation is not possible because it has not been enabled in Vrax."), -1);
        }
    });
    // The object's name is passed here, so the failure message can say what it was about.
    releaseOnError(request, tr("Recommend Now"), name);
    request->go();
}

void ContextMenuHelper::sortAlphabetically(int objId, bool refreshAfter)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new SetSortObjectRequest(VraxClient::instance(), account, objId, this);
    // The request is freed in either case; only the refresh depends on the flag.
    connect(request, &BaseRequest::success, this, [this, request, refreshAfter] {
        request->deleteLater();
        if (refreshAfter)
            refresh();
    });
    releaseOnError(request, tr("Sort Alphabetically"), QString());
    request->go();
}

// Adds an entry that opens a web dialog for one object. The name is used only by the template
// discovery, for its message, and extra is handed to the dialog unchanged.
QAction *ContextMenuHelper::addWebEntry(
    QMenu *menu, const QString &text, int action, int objId, const QString &name, int extra)
{
    return menu->addAction(
        text, this, [this, action, objId, name, extra] { openEditDialog(action, objId, name, extra); });
}

// Takes the number of any object and asks the storage for a probe with that number. An invalid
// answer counts as not disconnected, so callers need not check the type first.
bool ContextMenuHelper::isDisconnectedProbe(Account *account, int objId) const
{
    const StorageId id = m_dataStorage->storageId(objId, probeType, accountIdentifier(account));
    return id.isValid() && m_dataStorage->pgdObject(id).disconnected();
}

// Opens one web form for one object, or for none when objId is -1, as for a new report. The signal
// that gets connected depends on the action, and this has to be done before the form is shown.
void ContextMenuHelper::openEditDialog(int action, int objId, const QString &text, int extra)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!WebModalDialog::openForAction(dialog, account, action, objId, -1, extra)) {
        // The dialog was never shown when the set-up fails, so it is deleted here.
        delete dialog;
        return;
    }
    // The form of a disconnected probe can be read but not saved.
    if (isDisconnectedProbe(account, objId))
        dialog->setSaveAllowed(false);
    if (action == WebModalDialog::RunAutoDiscoveryWithTemplate) {
        // This form only collects the templates. The discovery itself is started here with the ids
        // and templates it returns, and text is the object's name in the message.
        connect(dialog, &WebModalDialog::triggeredDiscoverNow, this,
            [this, text, objId](const QList<int> &ids, const QStringList &templates) {
                discover(ids, templates, tr("Auto-Discovery is now running on %1").arg(text), objId, true);
            });
    } else if (action != WebModalDialog::EditChannel && action != WebModalDialog::CreateDeviceTemplate) {
        // Editing a channel and creating a device template are excluded above, so they do not
        // cause a refresh.
        connect(dialog, &WebModalDialog::addedNewVraxObject, this, &ContextMenuHelper::refresh);
    }
    dialog->show();
}

void ContextMenuHelper::openMultiEditDialog(int action, const QList<int> &objIds)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!dialog->setupForAction(account, action, objIds, -1, 0)) {
        delete dialog;
        return;
    }
    // The form is saved for all the objects together, so a single disconnected probe turns saving
    // off and the search can stop there.
    for (int objId : objIds) {
        if (isDisconnectedProbe(account, objId)) {
            dialog->setSaveAllowed(false);
            break;
        }
    }
    connect(dialog, &WebModalDialog::triggeredDiscoverNow, this,
        [this](const QList<int> &ids, const QStringList &templates) {
            discover(ids, templates,
                tr("Auto-Discovery with Template is now running on %n devices", "", int(ids.size())), -1, true);
        });
    dialog->show();
}

// Opens one settings form for a selection of the same kind. Whether a disconnected probe is
// included was found out while the menu was built, so the storage is not asked again.
void ContextMenuHelper::editSettings(const QList<int> &objIds, int commonType, bool disconnectedProbe)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    if (!dialog->setupForAction(account, WebModalDialog::EditSettings, objIds, -1, commonType)) {
        delete dialog;
        return;
    }
    dialog->setSaveAllowed(!disconnectedProbe);
    dialog->show();
}

void ContextMenuHelper::triggeredInstallRemoteProbe(QAction *sender, const PGDObject &pgdObj)
{
    Account *account = this->account();
    if (!account)
        return;
    // Read now, because the entry belongs to a menu that may be gone when the answer arrives.
    const int choice = sender->data().toInt();
    // The helper owns the request, so that a late answer never reaches a helper that is gone.
    auto *request = new GetProbestateRequest(VraxClient::instance(), account, pgdObj.objId(), choice, this);
    // The signal is overloaded, so the form with a bool has to be named; its value is not used.
    connect(request, qOverload<bool>(&GetProbestateRequest::success), this, [this, request, choice, pgdObj] {
        request->deleteLater();
        // A denied probe is taken out of the tree through the signal, while an approved one stays
        // and is refreshed.
        if (choice == 2)
            emit triggeredDeleteNodes({ pgdObj });
        else
            refresh();
    });
    releaseOnError(request, sender->text(), pgdObj.name());
    request->go();
}

// Gives null when there is no application object, so callers have to test the result.
BaseWindowManager *ContextMenuHelper::windowManager() const
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application ? application->windowManager() : nullptr;
}

void ContextMenuHelper::openDeviceToolSettings()
{
    if (BaseWindowManager *windows = windowManager())
        windows->openSettingsDialog(5);
}

// One graph window per account, object and graph index: the window manager raises the open one.
void ContextMenuHelper::openGraphWindow(
    int objId, const QString &path, const QString &name, int status, int graphIndex, bool isSensor)
{
    BaseWindowManager *windows = windowManager();
    if (!account() || !windows)
        return;
    // The values travel under text keys that the window reads by name, so a key must be changed on
    // both sides.
    windows->openObjectWindow(m_accountId, objId,
        { { QStringLiteral("liveInterval"), 3600 }, { QStringLiteral("objectText"), path },
            { QStringLiteral("secondText"), name }, { QStringLiteral("status"), status },
            { QStringLiteral("graphIndex"), graphIndex }, { QStringLiteral("flagA"), false },
            { QStringLiteral("flagB"), isSensor } });
}

void ContextMenuHelper::startRemoteDesktop(const QString &host)
{
    QString error;
    // A failed start returns its reason in error, which goes to the log and to the user.
    if (!RemoteDesktop::start(host, &error)) {
        qWarning().noquote() << "Remote desktop:" << error;
        toast(tr("Remote Desktop"), error, -1);
    }
}

void ContextMenuHelper::openNetworkTool(int tab, const QString &host)
{
    // Created without a parent and handed on with the signal; the helper keeps no pointer to it.
    auto *parameters = new ToolNavigationParameters;
    parameters->setValues(tab, host, m_accountId);
    emit navigateTo(Navigator::Tools, parameters);
}

// Finds the tool by the object name of the entry, not by its text, which is translated. The data
// has the type that the entry was given when it was added: a number for the service URL, a list
// for the remote probe and a host for the others. Entries added by DeviceToolHelper share one name
// and are started there.
void ContextMenuHelper::deviceToolTriggered(QAction *action)
{
    const QString name = action->objectName();
    if (name == QLatin1String("config"))
        openDeviceToolSettings();
    else if (name == QLatin1String("remoteDesktop"))
        startRemoteDesktop(action->data().toString());
    else if (name == QLatin1String("ping"))
        openNetworkTool(ToolsView::PingTab, action->data().toString());
    else if (name == QLatin1String("traceroute"))
        openNetworkTool(ToolsView::TracerouteTab, action->data().toString());
    else if (name == QLatin1String("gotoserviceurl"))
        openServiceUrl(action->data().toInt());
    else if (name == QLatin1String("remoteProbe"))
        installRemoteProbe(action->data().toList());
    else if (name == DeviceToolHelper::menuEntryName)
        DeviceToolHelper::startMenuEntry(action, qobject_cast<QWidget *>(parent()));
    else
        qWarning().noquote() << "Invalid device tool triggered: " + action->text() + "(" + name + ")";
}

void ContextMenuHelper::openServiceUrl(int deviceId)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *reader = new ServiceUrlHelper(account, deviceId, this);
    // The result arrives later by signal. An address that is empty or not a web address ends in
    // the information box of openWebUrl, so the user gets an answer in either case.
    connect(reader, &ServiceUrlHelper::finished, this, [reader](const QUrl &url) {
        reader->deleteLater();
        openWebUrl(url, tr("Go to Service URL"));
    });
}

// Receives the answers that the constructor asked GenericSync to send here. The event types are
// compared as numbers because they are custom values outside Qt's own.
bool ContextMenuHelper::event(QEvent *event)
{
    const int type = int(event->type());
    // A successful change needs no message, so the event is only marked as handled.
    if (type == GenericSync::PrioritySucceeded)
        return true;
    if (type == GenericSync::PriorityFailed) {
        // The event is not asked for the object's name, so the empty list selects the general
        // sentence.
        reportFailure(tr("Priority"), {});
        return true;
    }
    if (type == GenericSync::FavoriteFailed)
        reportFailure(tr("Favorites"), {});
    return QObject::event(event);
}

#include "moc_ContextMenuHelper.cpp"
