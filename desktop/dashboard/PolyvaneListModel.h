#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;
class Account;
class SensorListModel;
class SensorSync;
class StorageId;

// The servers of the details tree, in the order the user dragged them into: each row carries the server's own
// sensor list, which the tree shows as a grid under the server's title when the row is expanded.
class PolyvaneListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int totalHeight READ getTotalHeight NOTIFY totalHeightChanged)
public:
    enum Roles {
        ObjectTypeRole = Qt::UserRole + 2,
        DataPropertyRole = Qt::UserRole + 3,
        TitleSuffixRole = Qt::UserRole + 5,
        ContentHeightRole = Qt::UserRole + 6,
        SensorCountRole = Qt::UserRole + 7,
        HorizontalLayoutRole = Qt::UserRole + 9,
        SqlIdRole = Qt::UserRole + 10,
        ExpandedRole = Qt::UserRole + 13,
        ModelPropertyRole = Qt::UserRole + 14,
    };

    PolyvaneListModel(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~PolyvaneListModel() override;

    void addAccount(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync);
    void removeAccount(int sqlId);
    Q_INVOKABLE void move(int fromIndex, int toIndex);
    Q_INVOKABLE int getTotalHeight() const { return m_totalHeight; }
    QVariantList accountSqlIds() const;

    // Used in this order when the view shows one sensor.
    void expandAccount(int sqlId);
    void collapseOtherAccounts(int sqlId);
    void highlightSensor(const StorageId &id);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void totalHeightChanged(int totalHeight);

public slots:
    void accountStatusChanged(bool automatic);
    void accountValidityChanged();
    void sensorCountUpdated(int sqlId, int newCount);
    // The QML list rebuilds its delegates with the new row heights.
    void doDelayedReset();

private:
    struct AccountItem;

    int rowOf(int sqlId) const;
    int rowOfAccount(const QObject *account) const;
    QString titleSuffix(const AccountItem &item) const;
    void updateTotalHeight();

    AbstractObjectDataStorage *const m_dataStorage;
    std::vector<std::unique_ptr<AccountItem>> m_items;
    int m_totalHeight = 5;
    QTimer m_resetTimer;
};
