#pragma once

#include "desktop/api/BaseRequest.h"

// The probes, groups and devices of a server (or of the subtree of one object) as one table in tree order.
class GetPGDTreeRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);
    GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);
    GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, int objectId, const QString &content,
        const QString &columns, QObject *parent = nullptr);

    // Asks for at most count rows instead of all of them.
    void setCount(int count);

    using BaseRequest::go;
    void go() override;

    static const QString treeColumns;

protected:
    void successReply(QNetworkReply *reply) override;
    bool fixJson() override;

private:
    int m_objectId = 0;
    QString m_count = QStringLiteral("*");
    QString m_content;
    QString m_columns;
};
