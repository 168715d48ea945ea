/*
 * Asks before deleting monitored objects, then works through them and remembers which were
 * refused. Each constructor calls setUp before counting, since that creates the counter the
 * warning reads, then queues targets and, given an account, starts a dependency check whose result
 * joins the open dialog later. After OK, doAction sends storage ids as signals that the sync
 * object answers through event(), and plain object numbers as requests answered by callback. Both
 * routes note refusals before moving on, and confirmedOnly filters by them.
 */
#include "ActionDelete.h"

#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/DeleteWarningCounter.h"
#include "desktop/dialogs/DependenciesWidget.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

ActionDelete::ActionDelete(Account *account, const StorageIdList &ids, QWidget *parent)
    : BaseActionDialog(Delete, QString(), QString(), 0, parent)
{
    // The counter exists only after setUp, so the order is fixed: set up, count, then warn from
    // the counts. The tree is requested because storage ids are counted in it.
    setUp(account, true);
    m_counter->countFromStorageIds(ids);
    showWarning();
    // Two or more ids become one batch target, so the whole selection goes out with a single
    // signal and gets a single answer.
    addTargets(ids);
    VraxObjectList objects;
    for (const StorageId &id : ids) {
        if (const std::optional<VraxObject> object = storedObject(id))
            objects.append(*object);
    }
    if (account)
        checkDependencies(new DependenciesWidget(account, objects, this));
}

ActionDelete::ActionDelete(Account *account, int sensorCount, const StorageId &storageId, const QString &name,
    const QString &iconPath, QWidget *parent)
    : BaseActionDialog(Delete, name, iconPath, 0, parent)
{
    // Ten sensors or fewer neither load the tree nor warn: a count of 10 skips both, 11 asks for
    // the tree and counts.
    setUp(account, sensorCount > 10);
    if (sensorCount > 10) {
        m_counter->countFromStorageIds({ storageId });
        showWarning();
    }
    ActionTarget target;
    target.name = name;
    target.storageId = storageId;
    addTarget(target);
    const std::optional<VraxObject> object = storedObject(storageId);
    if (account)
        checkDependencies(new DependenciesWidget(account, object ? object->objId() : -1, this));
}

ActionDelete::ActionDelete(Account *account, const VraxObjectList &objects, QWidget *parent)
    : BaseActionDialog(Delete, QString(), QString(), 0, parent)
{
    // Maps and other records without a place in the device tree need no tree.
    setUp(account, std::any_of(objects.cbegin(), objects.cend(), [](const VraxObject &object) {
        return object.type() >= Vrax::ProbeType && object.type() <= Vrax::SensorType;
    }));
    m_counter->countFromObjects(m_accountKey, objects);
    showWarning();
    // These targets carry only account and object numbers, so doAction deletes them with one
    // request each even though the sync object is connected.
    addTargets(account ? account->sqlId() : -1, objects);
    if (account)
        checkDependencies(new DependenciesWidget(account, objects, this));
}

ActionDelete::ActionDelete(
    Account *account, int sensorCount, int objId, const QString &name, const QString &iconPath, QWidget *parent)
    : BaseActionDialog(Delete, name, iconPath, 0, parent)
{
    // A record of no known kind has no place in the tree to count from.
    setUp(account, false);
    if (sensorCount > 10) {
        // The counter works on records, so one is built from the caller's figures: with 25 sensors
        // passed in, it carries 25 as its total.
        VraxObject object;
        object.setObjId(objId);
        object.setName(name);
        object.setTotalSensors(sensorCount);
        m_counter->countFromObjects(m_accountKey, { object });
        showWarning();
    }
    ActionTarget target;
    target.name = name;
    target.accountId = account ? account->sqlId() : -1;
    target.objId = objId;
    addTarget(target);
    if (account)
        checkDependencies(new DependenciesWidget(account, objId, this));
}

// Defaulted here rather than in the header because the unique_ptr needs the full
// DeleteWarningCounter type to destroy it.
ActionDelete::~ActionDelete() = default;

void ActionDelete::setUp(Account *account, bool needsTree)
{
    const int sqlId = account ? account->sqlId() : -1;
    m_accountKey = accountIdentifier(account);
    if (account) {
        m_genericSync = SyncRegistry::genericSync(sqlId);
        // Asking for the device tree creates it, with a sync that loads it: only when there is a tree to count in.
        if (needsTree)
            m_hierarchyStorage
                = HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), sqlId);
        m_genericSync->answerTo(this);
        connect(this, &ActionDelete::triggerDeleteObject, m_genericSync, &GenericSync::deleteObject);
        connect(this, &ActionDelete::triggerDeleteObjects, m_genericSync, &GenericSync::deleteObjects);
    }
    m_counter = std::make_unique<DeleteWarningCounter>(storage(), m_hierarchyStorage);
    setMinimumSize(500, 100);
    // Enter must never delete: the question opens with Cancel focused and default, OK is a deliberate choice.
    if (QPushButton *cancel = buttonBox()->button(QDialogButtonBox::Cancel)) {
        cancel->setDefault(true);
        cancel->setFocus();
    }
}

int ActionDelete::deviceCount() const
{
    return m_counter->deviceCount();
}

int ActionDelete::groupCount() const
{
    return m_counter->groupCount();
}

int ActionDelete::sensorCount() const
{
    return m_counter->sensorCount();
}

void ActionDelete::showWarning()
{
    if (!m_counter->warrantsWarning())
        return;
    tableLayout()->setSpacing(20);
    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setAlignment(Qt::AlignTop);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int side = qApp->devicePixelRatio() > 1.0 ? 64 : 32;
    iconLabel->setPixmap(QIcon(QStringLiteral(":/error_triangle")).pixmap(side, side));
    auto *warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    warningLabel->setProperty("texttype", QStringLiteral("text-subheader"));
    warningLabel->setWordWrap(true);
    warningLabel->setTextFormat(Qt::PlainText);
    warningLabel->setText(
        DeleteWarningCounter::warningText(m_counter->sensorCount(), m_counter->groupCount(), m_counter->deviceCount()));
    row->addWidget(iconLabel);
    row->addWidget(warningLabel);
    tableLayout()->addLayout(row);
    adjustSize();
}

std::optional<VraxObject> ActionDelete::storedObject(const StorageId &id) const
{
    if (id.type() >= Vrax::ProbeType && id.type() <= Vrax::DeviceType)
        return storage()->pgdObject(id);
    if (id.type() == Vrax::SensorType)
        return storage()->sensor(id);
    return std::nullopt;
}

// Takes the check's widget before its result is known. The signals are connected after its
// constructor has run, so a result emitted during construction would be missed.
void ActionDelete::checkDependencies(DependenciesWidget *dependencies)
{
    m_dependencies = dependencies;
    // It enters the layout only with something to show.
    m_dependencies->hide();
    connect(m_dependencies, &DependenciesWidget::finished, this, [this](int rowCount) {
        if (rowCount == 0) {
            m_dependencies->deleteLater();
            m_dependencies = nullptr;
            return;
        }
        placeDependencies();
    });
    // A failed check is shown, so that the user does not take the silence for "nothing depends on it".
    connect(m_dependencies, &DependenciesWidget::failed, this, &ActionDelete::placeDependencies);
}

void ActionDelete::placeDependencies()
{
    // Runs once the check found something or failed, when the user may already be reading the
    // question. A dialog of 500 by 300 whose contents hint at 640 by 420 ends at 640 by 420.
    setMinimumSize(500, 300);
    setMaximizable(true);
    tableLayout()->addWidget(m_dependencies);
    m_dependencies->show();
    // The least size set above is the dialog's own: it grows further to what its contents need, rather than leaving
    // the dependent objects a row and a half.
    resize(size().expandedTo(minimumSizeHint()));
}

// Reads the running target, so it is meant to be called from doAction. A batch of three storage
// ids gives three numbers, a single id gives one, and objId is used only when neither form was
// filled.
QList<int> ActionDelete::currentObjectIds() const
{
    const ActionTarget &target = currentTarget();
    QList<int> ids;
    for (const StorageId &id : target.storageIds)
        ids.append(storage()->objectId(id));
    if (target.storageId.isValid())
        ids.append(storage()->objectId(target.storageId));
    if (ids.isEmpty())
        ids.append(target.objId);
    return ids;
}

void ActionDelete::doAction(const ActionTarget &target)
{
    for (const char *name : { "warningLabel", "iconLabel" }) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->hide();
    }
    // Kept for event(), where the answer tells success from failure but not which objects it
    // concerns.
    m_pendingObjIds = currentObjectIds();
    // Posting the event lets doAction return first and sends this failure through the same
    // bookkeeping in event() as one from the sync object.
    if ((!target.storageIds.isEmpty() || target.storageId.isValid()) && !m_genericSync) {
        // Without an account there is no sync to answer: the objects stay.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(GenericSync::DeleteFailed)));
        return;
    }
    if (!target.storageIds.isEmpty()) {
        emit triggerDeleteObjects(target.storageIds);
        return;
    }
    if (target.storageId.isValid()) {
        emit triggerDeleteObject(target.storageId);
        return;
    }
    Account *account = CentralInformationManager::instance()->account(target.accountId);
    if (!account) {
        // Noted before processNextTarget, which replaces the current target that this reference
        // points to.
        m_refusedObjIds.insert(target.objId);
        processNextTarget();
        return;
    }
    // The base class records the failed name itself. The callback adds the object number and runs
    // before the next target starts, so currentTarget() is still the refused one.
    runTargetRequest(new SetDeleteRequest(VraxClient::instance(), account, target.objId, this), [this](bool ok) {
        if (!ok)
            m_refusedObjIds.insert(currentTarget().objId);
    });
}

bool ActionDelete::event(QEvent *event)
{
    const int type = int(event->type());
    // Everything but the sync object's answers must reach the base class, or the dialog would stop
    // painting and reacting.
    if (type < GenericSync::RenameSucceeded || type > GenericSync::DeleteFailed)
        return BaseActionDialog::event(event);
    // Odd event numbers mean failure here, so the numbering of the GenericSync events must keep
    // that pattern.
    if (type % 2 == 1) {
        // One answer covers the whole target: if a batch of three fails, all three numbers count
        // as refused.
        for (int objId : std::as_const(m_pendingObjIds))
            m_refusedObjIds.insert(objId);
        if (currentTarget().storageIds.isEmpty()) {
            currentTargetFailed();
        } else {
            // A batch target has an empty name of its own, so the names to report are looked up in
            // the storage.
            QStringList names;
            for (const StorageId &id : currentTarget().storageIds) {
                const QString name = id.type() == 7 ? storage()->sensor(id).name() : storage()->pgdObject(id).name();
                names.append(name);
            }
            targetsFailed(names);
        }
    }
    processNextTarget();
    return true;
}

// Drops refused numbers and keeps the order: with 6 refused, records 5, 6 and 7 give 5 and 7.
// Objects not yet processed also pass, so the result means something only once actionFinished
// arrives, while the dialog still exists.
VraxObjectList ActionDelete::confirmedOnly(const VraxObjectList &objects) const
{
    VraxObjectList confirmed;
    for (const VraxObject &object : objects) {
        if (!m_refusedObjIds.contains(object.objId()))
            confirmed.append(object);
    }
    return confirmed;
}

#include "moc_ActionDelete.cpp"
