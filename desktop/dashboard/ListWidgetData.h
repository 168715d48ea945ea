#pragma once

#include "desktop/dashboard/StatusCountWidgetData.h"

class QAbstractItemModel;
class ListWidgetSourceListModel;
class WidgetDataSource;

// The data of a list tile: one row per chosen set and per chosen server, the sets first, paged for QML.
class ListWidgetData : public StatusCountWidgetData
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *listModel READ listModel NOTIFY listModelChanged)

public:
    explicit ListWidgetData(const QVariantMap &settings);
    ListWidgetData(const QString &title, const QVariant &sets, const QVariant &accounts);
    ~ListWidgetData() override;

    QVariantMap toSettingsMap() const override;
    QVariant idsForAccounts() const override;
    QVariant idsForSets() const override;
    QStringList sourceNames() const override;
    QVariant sourceStates() const override;
    QList<int> setSqlIds() const override;
    QList<int> accountSqlIds() const override;

    QAbstractItemModel *listModel() const;

signals:
    void listModelChanged(QAbstractItemModel *model);

private slots:
    void sendSourceNamesChanged(int changedIndex);
    void sendSourceStatesChanged(int changedIndex);
    void sendSourceIdsChanged();

private:
    void setUp(const QList<int> &sets, const QList<int> &accounts);
    void addSource(WidgetDataSource *source);

    ListWidgetSourceListModel *m_listModel = nullptr;
    // The set source, then the account source.
    QList<WidgetDataSource *> m_sources;
};
