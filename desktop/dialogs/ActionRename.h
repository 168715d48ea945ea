#pragma once

#include "desktop/dialogs/BaseActionDialog.h"

class Account;
class GenericSync;
class QLineEdit;

// The action dialog that renames one object: through the account's sync object for a stored object (which also
// renames it in the local storage), or with a rename request of its own for an object known only by its id.
class ActionRename : public BaseActionDialog
{
    Q_OBJECT
public:
    ActionRename(Account *account, const StorageId &storageId, const QString &name, const QString &iconPath,
        QWidget *parent = nullptr);
    ActionRename(Account *account, int objId, const QString &name, const QString &iconPath, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_lineEdit; }

signals:
    void renameFinished(const QString &value);
    void triggerRename(const StorageId &storageId, const QString &name);

protected:
    bool event(QEvent *event) override;
    void doAction(const ActionTarget &target) override;

private:
    void setUp(int accountId, const QString &name);

    QLineEdit *m_lineEdit = nullptr;
    GenericSync *m_genericSync = nullptr;
};
