#pragma once

#include <QJsonObject>
#include <QObject>

// The base of every request and of objects that behave like one: the paged table model asks it for pages.
class AbstractRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Table requests ask for count rows from row start on ("*" for all rows); others send their one call.
    virtual void go(int start, const QString &count);
    virtual void go(uint start, uint count);
    virtual void go() = 0;
    virtual void abort() = 0;

signals:
    void jsonReceived(const QJsonObject &rootObject);
};
