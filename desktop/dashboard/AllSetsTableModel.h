#pragma once

#include <QAbstractTableModel>
#include <QVariant>

class PolyvaneSet;

// Every stored Polyvane set as a checkable row: name, number of sensors, number of servers and a column for the
// page's actions. Each row holds a clone of its set, made and updated on the GUI thread, so that QML never reads a
// set the storage's thread is changing.
class AllSetsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int columnCountProperty READ columnCountProperty WRITE setColumnCount NOTIFY columnCountChanged)
    Q_PROPERTY(Qt::CheckState allSelected READ allSelected NOTIFY allSelectedChanged)
    Q_PROPERTY(QVariant selectedSqlIds READ selectedSqlIds WRITE setSelectedSqlIds NOTIFY selectedSqlIdsChanged)

public:
    enum Roles { TitleRole = Qt::UserRole + 5, SqlIdRole = Qt::UserRole + 10, CheckedRole = Qt::UserRole + 15 };

    explicit AllSetsTableModel(QObject *parent = nullptr);
    ~AllSetsTableModel() override;

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // From 1 to 4; hides the columns on the right.
    Q_INVOKABLE void setColumnCount(int newColumnCount);
    Q_INVOKABLE void setAllSelected(bool selected);

    int columnCountProperty() const { return m_columnCount; }
    // Checked when no row is unchecked, an empty table included.
    Qt::CheckState allSelected() const;
    QVariant selectedSqlIds() const;
    void setSelectedSqlIds(const QVariant &sqlIds);

public slots:
    void addSet(int sqlId);
    void updateSet(int sqlId);
    void removeSet(int sqlId);

signals:
    void columnCountChanged(int count);
    void allSelectedChanged(Qt::CheckState state);
    void selectedSqlIdsChanged(const QVariant &sqlIds);

private:
    void appendRow(PolyvaneSet *stored);
    int rowOf(int sqlId) const;
    bool setChecked(const QModelIndex &index, const QVariant &value, int role);

    QList<PolyvaneSet *> m_clones;
    QList<int> m_sqlIds;
    QList<bool> m_checked;
    int m_columnCount = 4;
};
