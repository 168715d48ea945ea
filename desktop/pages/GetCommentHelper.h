#pragma once

#include <QObject>

class Account;

// Reads the comment of an object once; the request leaves at construction and the answer comes at most once.
class GetCommentHelper : public QObject
{
    Q_OBJECT
public:
    GetCommentHelper(Account *account, int objId, QObject *parent = nullptr);

signals:
    void finished(const QString &comment);
};
