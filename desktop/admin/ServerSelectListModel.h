#pragma once

#include <QStandardItemModel>

class Account;

namespace VraxConfigDataTransfer {

// The server accounts from which a transfer wizard's user picks a side, with what decides whether a server may
// take part, the result of its connection test and the state of the transfer to it. Both lists of a wizard are
// built from the same accounts in the same order, so that a row index names the same account in both.
class ServerSelectListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Properties {
        Selected = Qt::UserRole + 1,
        SelectedElsewhere,
        Valid,
        IsAdmin,
        Unsupported,
        SqlId,
        VersionNumber,
        VraxVersionLow,
        TransferStatusRole,
        TransferErrorStringRole,
        ConnectionChecked,
        ConnectionCheckSuccess,
        ConnectionCheckErrorString,
    };
    Q_ENUM(Properties)

    static constexpr int localFileSqlId = -2;

    explicit ServerSelectListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int selectedSqlId() const { return m_selectedSqlId; }
    void setAssetTransferType(int assetType);
    void resetConnectionCheck(int sqlId);
    void setConnectionCheckResult(int sqlId, bool success, const QString &errorString);
    void markSelectedServersInProgress();
    void markSelectedServersFailed(const QString &errorString);
    void setTransferResult(int sqlId, int status, const QString &errorString);

public slots:
    void selectServer(int index);
    void setServerSelectedElsewhere(int index);

private slots:
    void update(int sqlId);

private:
    void fillFromAccounts();
    QStandardItem *itemOf(int sqlId) const;
    void rowChanged(QStandardItem *item, const QList<int> &roles);
    void markSelected(int status, const QString &errorString);
    bool lastRowIsLocalFile() const;

    int m_selectedSqlId = -1;
};

} // namespace VraxConfigDataTransfer
