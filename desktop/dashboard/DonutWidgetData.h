#pragma once

#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/storage/VraxTypes.h"

#include <QMap>
#include <QModelIndex>

class CombinedWidgetDataSource;
class QAbstractItemModel;
class StatusToggleListModel;

// The data of a donut tile: the summed counters of its sets and servers, and which states the ring shows (the
// toggles beside it), saved as flags.
class DonutWidgetData : public StatusCountWidgetData
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *statusToggleListModel READ statusToggleListModel NOTIFY statusToggleListModelChanged)
    Q_PROPERTY(QVariant visibleStatuses READ visibleStatuses NOTIFY visibleStatusesChanged)
    Q_PROPERTY(QVariant statusCounts READ statusCounts NOTIFY statusCountsChanged)

public:
    explicit DonutWidgetData(const QVariantMap &settings);
    DonutWidgetData(
        const QString &title, const QVariant &sets, const QVariant &accounts, const QList<int> &enabledStatuses);

    QVariantMap toSettingsMap() const override;
    QVariant idsForAccounts() const override;
    QVariant idsForSets() const override;
    QStringList sourceNames() const override;
    QVariant sourceStates() const override;
    QList<int> setSqlIds() const override;
    QList<int> accountSqlIds() const override;

    QAbstractItemModel *statusToggleListModel() const;
    // The raw states the ring shows, ascending.
    QVariant visibleStatuses() const;
    // The eight summed counters in the donut's state order.
    QVariant statusCounts() const;
    // The flags of the visible states, as saved.
    int visibleContent() const;

signals:
    void statusToggleListModelChanged(QAbstractItemModel *model);
    void visibleStatusesChanged();
    void statusCountsChanged(const QVariant &counts);

private slots:
    void sendSourceNamesChanged();
    void sendSourceStatesChanged();
    void sendStatusCountsChanged();
    void sendIdsForAccountsChanged();
    void sendIdsForSetsChanged();
    void toggleDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

private:
    void setUp(const QList<int> &sets, const QList<int> &accounts, const QList<int> &enabledStatuses);

    CombinedWidgetDataSource *m_source = nullptr;
    StatusToggleListModel *m_toggles = nullptr;
    QMap<Vrax::RawStatus, bool> m_visibility;
};
