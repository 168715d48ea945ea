#pragma once

#include "desktop/dashboard/AbstractChannelTableModel.h"
#include "desktop/records/Channel.h"

#include <QList>
#include <QSharedPointer>

// The channels of the sensor chosen in the add-widget dialog, of which up to five are checked for the tile.
class AddDialogChannelTableModel : public AbstractChannelTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool channelSelected READ channelSelected NOTIFY channelSelectedChanged)

public:
    enum Roles { CheckedRole = Qt::UserRole + 15 };
    // The most channels a tile shows.
    static constexpr int MaximumChecked = 5;

    explicit AddDialogChannelTableModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Refuses a check beyond the fifth, and a write that changes nothing.
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    bool channelSelected() const { return m_checkedCount > 0; }
    // Every row unchecked.
    void setChannels(const QList<QSharedPointer<const Channel>> &channels);
    void clear();
    QVariantList checkedChannelIds() const;

signals:
    // Also when the last check went: receivers read the property.
    void channelSelectedChanged(bool selected);

private:
    QList<QSharedPointer<const Channel>> m_channels;
    QList<bool> m_checked;
    int m_checkedCount = 0;
};
