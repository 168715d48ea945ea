#pragma once

#include "desktop/core/StatusStore.h"

#include <QAbstractListModel>
#include <QList>

// The legend of a donut widget: one row per status class with its icon (the form drawn for the legend's 12 px),
// colour, name and sensor count, and a toggle that shows or hides the class in the ring. The rows never change in
// number.
class StatusToggleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(QString widestCountString READ widestCountString NOTIFY widestCountStringChanged)
public:
    enum Roles {
        ColorRole = Qt::UserRole + 5,
        SensorCountRole,
        TruncatedSensorCountRole,
        StatusValueRole,
        ToggledOnRole = Qt::UserRole + 13,
    };

    // A row is toggled on when enabledStatuses holds its status; the paused row stands for every paused kind.
    explicit StatusToggleListModel(const QList<int> &enabledStatuses, QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Toggles the touched row by the legend's rule; the value is not used.
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // The longest compact count of the rows, the first of equal length, so that the legend's buttons line up.
    Q_INVOKABLE QString widestCountString() const;
    void setStatusCounts(const StatusStore &counts);
    StatusStore statusCounts() const;

signals:
    void rowCountChanged();
    void widestCountStringChanged();

private:
    struct Row
    {
        int status = 0;
        bool toggledOn = false;
        int count = 0;
    };

    void setToggle(int row, bool on);

    QList<Row> m_rows;
};
