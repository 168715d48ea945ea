#pragma once

#include "desktop/views/AbstractSensorModel.h"

#include <QStandardItem>

// The sensors of one sync in seven columns: name, path, status, down since, last value, priority and message.
class SensorTableModel : public AbstractSensorModel
{
    Q_OBJECT
public:
    enum Column {
        SensorColumn = 0,
        PathColumn = 1,
        StatusColumn = 2,
        DownSinceColumn = 3,
        LastValueColumn = 4,
        PriorityColumn = 5,
        MessageColumn = 6,
        ColumnCount = 7,
    };

    SensorTableModel(AbstractObjectDataStorage *dataStorage, AbstractObjectHierarchyStorage *hierarchyStorage,
        SensorSync *sync, Account *account, QObject *parent = nullptr);
    ~SensorTableModel() override;

    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    void setHorizontalHeaderLabels(const QStringList &labels);

private:
    QVariant cellText(int column) const;

    // The message column carries its text as an HTML tool tip, so that long messages wrap.
    const int m_toolTipColumn = MessageColumn;
    // Items rather than plain values: they treat the display and edit roles as one.
    QList<QStandardItem *> m_headerItems;
};
