#pragma once

#include "desktop/api/WriteRequest.h"

// Hands the user's feedback or support question, with an optional zip archive of attachments, to a server that
// forwards it to support as a support bundle.
class SetSendFeedback : public WriteRequest
{
    Q_OBJECT
public:
    // what: the kind of message the feedback dialog chose, sent unchanged.
    SetSendFeedback(QNetworkAccessManager *manager, Account *account, const QString &email, const QString &comment,
        const QString &emotionalState, const QString &ticket, const QByteArray &attachment, int what,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QString m_email;
    QString m_comment;
    QString m_emotionalState;
    QString m_ticket;
    QByteArray m_attachment;
    int m_what = 0;
};
