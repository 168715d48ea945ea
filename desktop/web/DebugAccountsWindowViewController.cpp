#include "DebugAccountsWindowViewController.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

DebugAccountsWindowViewController::DebugAccountsWindowViewController(QObject *parent)
    : QObject(parent)
{
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &DebugAccountsWindowViewController::accountsChanged);
}

QVariantList DebugAccountsWindowViewController::accounts() const
{
    QVariantList result;
    for (Account *account : CentralInformationManager::instance()->accounts())
        result << QVariant::fromValue(static_cast<QObject *>(account));
    return result;
}

#include "moc_DebugAccountsWindowViewController.cpp"
