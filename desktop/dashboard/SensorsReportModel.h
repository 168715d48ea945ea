#pragma once

#include "desktop/core/CentralInformationManager.h"

#include <QDateTime>
#include <QList>
#include <QStandardItemModel>

class Account;

// The rows of the Statistics page: one per server account, with its server, login name, the time of its last
// refresh, whether it is connected and its sensor counts by state as its server last reported them. A row follows
// its account's own signals; the rows of accounts added or removed later come and go with them.
class SensorsReportModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum ColumnId {
        ColumnServer = 0,
        ColumnLoginName,
        ColumnDateTime,
        ColumnValid,
        ColumnSensorTotal,
        ColumnSensorDown,
        ColumnSensorPartialDown,
        ColumnSensorAckDown,
        ColumnSensorWarn,
        ColumnSensorUnusual,
        ColumnSensorUp,
        ColumnSensorPaused,
        ColumnSensorUnknown
    };
    Q_ENUM(ColumnId)

    explicit SensorsReportModel(CentralInformationManager *manager, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static int columnIdCount();
    // The alignment of a column's cells, which the totals under the table share.
    static Qt::Alignment columnAlignment(int column);

    void loadAccounts();
    // Dropped while the page exports, so that the table stands still.
    void setAccountsConnected(bool connected);

signals:
    void enqueUpdateForId(int sqlId);
    void enqueUpdateForIds(const QList<int> &sqlIds);
    void updated();

private slots:
    void onAccountStatusChanged(bool automatic = false);
    void onAccountValidityChanged();
    void onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId);

private:
    // Rows may have been sorted: the row of an account is always searched, never remembered.
    int rowOfAccount(int sqlId) const;
    int sqlIdOfRow(int row) const;
    void createRow(int row, int sqlId);
    void refreshRow(const Account *account);
    QVariant cellContent(const Account *account, int column) const;
    void connectAccount(Account *account);
    void disconnectAccount(Account *account);

    CentralInformationManager *m_manager;
    QDateTime m_time;
};
