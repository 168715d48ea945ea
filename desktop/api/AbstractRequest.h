#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Base of every request and of objects that deliver table pages like one.
class AbstractRequest : public QObject
{
    Q_OBJECT

public:
    explicit AbstractRequest(QObject *parent = nullptr);

    // Paged table requests override these; others send the whole request.
    virtual void go(int start, QString count);
    virtual void go(unsigned int start, unsigned int count);
    virtual void go() = 0;
    virtual void abort() = 0;

signals:
    void jsonReceived(const QJsonObject &rootObject);
};
