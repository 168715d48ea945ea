#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/WidgetDataSource.h"

// Server accounts as list rows, with the counters each server reports for itself. The list only shrinks: accounts
// that did not exist at construction are left out, removed ones leave.
class WidgetAccountDataSource : public WidgetDataSource
{
    Q_OBJECT

public:
    WidgetAccountDataSource(const QList<int> &accountSqlIds, QObject *parent);

    QStringList sourceNames() const override;
    QList<int> sourceStates() const override;
    StatusStore statusCounts(int index) const override;
    QVariantList sourceIds() const override;
    int count() const override { return int(m_accountSqlIds.size()); }
    bool hasPartialDownSupport() const override;

private slots:
    void accountValidityChanged();
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);

private:
    QList<int> m_accountSqlIds;
};
