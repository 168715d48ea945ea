/*
 * Asks for a new name and applies it to one object. The constructors queue a single target, either
 * a storage id or an object number, and setUp puts a field with the present name under the header.
 * A storage id is renamed by emitting triggerRename, which is answered later in event(); an object
 * number is sent as a request with a callback. On success both routes emit renameFinished before
 * the dialog moves on and closes.
 */
#include "ActionRename.h"

#include "desktop/api/SetRenameRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

int sqlIdOf(const Account *account)
{
    return account ? account->sqlId() : -1;
}

} // namespace

ActionRename::ActionRename(
    Account *account, const StorageId &storageId, const QString &name, const QString &iconPath, QWidget *parent)
    : BaseActionDialog(Rename, name, iconPath, 0, parent)
{
    setUp(sqlIdOf(account), name);
    ActionTarget target;
    target.name = name;
    target.storageId = storageId;
    addTarget(target);
}

ActionRename::ActionRename(Account *account, int objId, const QString &name, const QString &iconPath, QWidget *parent)
    : BaseActionDialog(Rename, name, iconPath, 0, parent)
{
    setUp(sqlIdOf(account), name);
    ActionTarget target;
    target.name = name;
    target.accountId = sqlIdOf(account);
    target.objId = objId;
    addTarget(target);
}

void ActionRename::setUp(int accountId, const QString &name)
{
    m_genericSync = SyncRegistry::genericSync(accountId);
    // The sync object can be missing; doAction then records a stored object as failed instead of
    // waiting for an answer that cannot come.
    if (m_genericSync) {
        m_genericSync->answerTo(this);
        connect(this, &ActionRename::triggerRename, m_genericSync, &GenericSync::renameObject);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_lineEdit = new QLineEdit(name, this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // The field shows the current name, which a screen reader would otherwise read as the field's name.
    m_lineEdit->setAccessibleName(tr("New name"));
    actionLayout()->addWidget(m_lineEdit);
    m_lineEdit->setFocus();
}

void ActionRename::doAction(const ActionTarget &target)
{
    if (!target.storageIds.isEmpty()) {
        qCritical() << "ActionRename::doAction"
                    << "for multiple objects not implemented!";
        processNextTarget();
        return;
    }
    if (target.storageId.isValid()) {
        if (!m_genericSync) {
            currentTargetFailed();
            processNextTarget();
            return;
        }
        // Returns without starting the next target: event() does that once the sync object has
        // answered.
        emit triggerRename(target.storageId, m_lineEdit->text());
        return;
    }
    Account *account = CentralInformationManager::instance()->account(target.accountId);
    if (!account) {
        processNextTarget();
        return;
    }
    // The callback runs before the base class closes the dialog, and the field is hidden behind
    // the spinner page, so its text is still the name that was sent.
    runTargetRequest(
        new SetRenameRequest(VraxClient::instance(), account, target.objId, m_lineEdit->text(), this), [this](bool ok) {
            if (ok)
                emit renameFinished(m_lineEdit->text());
        });
}

bool ActionRename::event(QEvent *event)
{
    const int type = int(event->type());
    if (type == GenericSync::RenameSucceeded) {
        emit renameFinished(m_lineEdit->text());
        processNextTarget();
        return true;
    }
    // Delete answers fall in this range too and simply advance; only a failed rename is recorded
    // as a failure.
    if (type >= GenericSync::RenameFailed && type <= GenericSync::DeleteFailed) {
        if (type == GenericSync::RenameFailed)
            currentTargetFailed();
        processNextTarget();
        return true;
    }
    return BaseActionDialog::event(event);
}

#include "moc_ActionRename.cpp"
