#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QStandardItemModel>

class Account;
class QHostInfo;

// One row per server account, one column per account property, kept current from the account registry and the
// accounts' own signals, for tables and QML views of the accounts. It owns no account.
class ServerDataModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum ColumnId {
        ColumnServerName = 0,
        ColumnServerAdress = 1,
        ColumnServerIP = 2,
        ColumnLoginName = 3,
        ColumnValid = 4,
        ColumnAPIv2Enabled = 5,
        ColumnAPIv2LoggedIn = 6,
        ColumnVersion = 7,
        ColumnSqlId = 8,
        ColumnLast = 9
    };
    Q_ENUM(ColumnId)

    explicit ServerDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The cell value of an account's column. The address column shows what the last look-up of the host found;
    // look-ups run in the background and refresh the rows of their host when they end.
    QVariant valueForColumn(const Account *account, int column);

    int rowForSqlId(int sqlId) const;
    Account *accountAtRow(int row) const;

signals:
    void updated();

private slots:
    void onAccountStatusChanged(bool automatic = false);
    void onAccountValidityChanged();
    void onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId);
    void hostLookedUp(const QHostInfo &info);

private:
    void setRow(int row, int sqlId);
    void addAccountRow(int sqlId);
    void removeAccountRow(int sqlId);
    void refreshAccountRow(const Account *account);
    void populate();
    void connectAccounts(bool connect);
    void connectAccount(Account *account, bool connect);
    QString resolvedAddress(const QString &host);

    QHash<QString, QHostAddress> m_addresses;
    QHash<int, QString> m_lookups; // look-up id -> host
    QSet<QString> m_pendingHosts;
};
