#pragma once

#include "desktop/admin/VraxConfigFile.h"

#include <QAbstractListModel>
#include <QList>

namespace VraxConfigDataTransfer {

struct ProbeListItem
{
    QString probeName;
    int checkState = Qt::Unchecked;
    int probeId = -1;
    // The target holds a probe of the same GID already: the row can never be checked.
    bool probeInvalid = false;
};

// The probes of the source configuration with the user's choice of those to transfer.
class ProbeListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState allChecked READ getAllChecked NOTIFY allCheckedChanged)
    Q_PROPERTY(bool probesSelected READ probeIsSelected NOTIFY probesSelectedChanged)
public:
    explicit ProbeListModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Q_INVOKABLE Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void checkAll(Qt::CheckState newState);
    Q_INVOKABLE Qt::CheckState getAllChecked() const;
    Q_INVOKABLE bool probeIsSelected() const;
    QList<int> checkedProbeIds() const;

public slots:
    void setProbes(const VraxConfigDataTransfer::TransferItemList &probeList);

signals:
    void probesSelectedChanged(bool selected);
    void allCheckedChanged(Qt::CheckState state);

private:
    bool validIndex(const QModelIndex &index) const;

    QList<ProbeListItem> m_items;
};

} // namespace VraxConfigDataTransfer
