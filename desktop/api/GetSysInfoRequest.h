#pragma once

#include "desktop/api/BaseRequest.h"

#include <QJsonArray>

// A device's system information of one kind: its rows, when it was last retrieved, or a retrieval now.
class GetSysInfoRequest : public BaseRequest
{
    Q_OBJECT
public:
    // Any other value reads the rows of the kind.
    enum Mode {
        Table = 0,
        CheckNow = 1,
        State = 2,
    };

    // columns and sortBy shape the rows of a table read only.
    GetSysInfoRequest(QNetworkAccessManager *manager, Account *account, int mode, int objId, const QString &kind,
        const QString &columns, const QString &sortBy, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void jsonReceived(const QJsonArray &data);
    void sysInfoReceived(const QString &timeago);
    void readyCheckNow(bool ok);
    // The server could not retrieve the kind; a failed call still reports through error.
    void sysInfoError(const QString &error);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    void stateResponse(const QJsonObject &root);
    void kindResponse(const QJsonObject &root);

    int m_mode;
    int m_objId;
    QString m_kind;
    QString m_columns;
    QString m_sortBy;
};
