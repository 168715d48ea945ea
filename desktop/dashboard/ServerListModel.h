/*
 * Declares a Qt table of servers that QML can drive directly: the reading and writing functions
 * are invokable, and the selection is also bound as a whole through two properties. One holds the
 * combined check state, the other the checked ids. The rows are plain values in m_rows, and
 * accountsChanged() takes the account manager's update type and id.
 */
#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QAbstractListModel>
#include <QVariant>

// The servers the add-widget dialog offers as a tile's source, in the details view's order, each with a check
// mark; the checked accounts' ids are what the dialog reads and writes.
class ServerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState allSelected READ allSelected NOTIFY allSelectedChanged)
    Q_PROPERTY(QVariant selectedSqlIds READ selectedSqlIds WRITE setSelectedSqlIds NOTIFY selectedSqlIdsChanged)
    Q_PROPERTY(int columnCountProperty READ columnCountProperty WRITE setColumnCount NOTIFY columnCountChanged)

public:
    // The values lie above Qt::UserRole, where they cannot clash with Qt's own roles.
    enum Roles { ServerAddressRole = Qt::UserRole + 5, CheckedRole = Qt::UserRole + 15 };

    explicit ServerListModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // A bool suffices here because a partial check is only ever read: allSelected has no WRITE
    // function, so the property changes through the rows or through this call.
    Q_INVOKABLE void setAllSelected(bool selected);
    // Only 1 and 2 are taken.
    Q_INVOKABLE void setColumnCount(int newColumnCount);

    Qt::CheckState allSelected() const;
    QVariant selectedSqlIds() const;
    void setSelectedSqlIds(const QVariant &sqlIds);
    // Named apart from columnCount(), the model override that takes a parent index; the property
    // reads this one.
    int columnCountProperty() const { return m_columnCount; }

signals:
    void columnCountChanged(int count);
    void allSelectedChanged(Qt::CheckState state);
    void selectedSqlIdsChanged(const QVariant &sqlIds);

private slots:
    void accountsChanged(CentralInformationManager::UpdateType updateType, int id);

private:
    struct Entry
    {
        QString name;
        QString address;
        // -1 until the entry is given an account.
        int sqlId = -1;
        bool checked = false;
    };

    void appendAccount(int sqlId);
    bool setChecked(const QModelIndex &index, const QVariant &value, int role);

    QList<Entry> m_rows;
    // Starts within the range that setColumnCount() takes.
    int m_columnCount = 2;
};
