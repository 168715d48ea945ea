#pragma once

#include "desktop/api/BaseRequest.h"

class QStandardItem;

// The reports of a server, as items of the reports view.
class GetReportsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetReportsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    static constexpr int ObjectIdRole = Qt::UserRole + 3;
    static constexpr int CommentsRole = Qt::UserRole + 5;

signals:
    // The receiver owns the items.
    void reportsRetrieved(const QList<QStandardItem *> &reports);

protected:
    void successReply(QNetworkReply *reply) override;
};
