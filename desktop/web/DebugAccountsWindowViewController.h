#pragma once

#include <QObject>
#include <QVariantList>

// The registered accounts for the account debug window, announced again whenever one is added, changed or removed.
// Only what an account offers as properties reaches the window, so no credential does.
class DebugAccountsWindowViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY accountsChanged)

public:
    explicit DebugAccountsWindowViewController(QObject *parent = nullptr);

    // The accounts as objects, in the registry's order.
    QVariantList accounts() const;

signals:
    void accountsChanged();
};
