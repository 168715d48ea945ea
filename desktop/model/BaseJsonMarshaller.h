#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QTimeZone>

class InfiniteLoadItem;

// Turns one page of a table reply into the cells of the paged table model. Owned by the view that creates it.
class BaseJsonMarshaller : public QObject
{
    Q_OBJECT

public:
    explicit BaseJsonMarshaller(QObject *parent = nullptr);

protected:
    // The common frame of every page: a root sized for its rows, and cells appended left to right, row by row.
    static InfiniteLoadItem *newPageRoot(int total, int rows, int columns);
    static InfiniteLoadItem *appendCell(InfiniteLoadItem *pageRoot, const QString &fingerprint);
    // "date time" as the tables show a record's moment, at the clock of the server user's zone.
    static QString dateTimeText(const QDateTime &dateTime, const QTimeZone &zone);

public slots:
    // A new page root with its cells; the caller owns both.
    virtual InfiniteLoadItem *marshal(const QJsonObject &rootObj) = 0;
    virtual void setContentKey(const QString &key) = 0;
    virtual int columnCount(const QJsonObject &rootObj) = 0;
};
