#pragma once

#include "desktop/api/BaseRequest.h"

// The tags of an object's report tag filter.
class GetReportfilterTags : public BaseRequest
{
    Q_OBJECT
public:
    GetReportfilterTags(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // The tags of the first "result" element of a property reply, split at every blank; none without one.
    static QStringList tagsOf(const QByteArray &xml);

signals:
    void filterTagsReceived(const QStringList &filterTags);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
