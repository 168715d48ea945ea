#pragma once

#include "SQLite3MCDriver.h"

#include <QList>
#include <QSqlRecord>
#include <QVariant>
#include <QtSql/private/qsqlcachedresult_p.h>

class SQLite3MCResultPrivate;

// The result of one statement on a SQLite3MCDriver connection; every QSqlQuery of the driver owns one.
class SQLite3MCResult : public QSqlCachedResult
{
    Q_DECLARE_PRIVATE(SQLite3MCResult)
    friend class SQLite3MCDriver;
    template<typename T> friend class SqlError;
    template<typename T> friend class PrivateResultError;
    template<typename T> friend class ResultError;

public:
    explicit SQLite3MCResult(const SQLite3MCDriver *driver);
    ~SQLite3MCResult() override;

    QVariant handle() const override;

protected:
    bool exec() override;
    bool prepare(const QString &query) override;
    bool reset(const QString &query) override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    bool execBatch(bool arrayBind) override;
    void detachFromResultSet() override;
    bool gotoNext(QSqlCachedResult::ValueCache &values, int index) override;

private:
    bool bindParameters(const QList<QVariant> &values);
};

class SQLite3MCResultPrivate : public QSqlCachedResultPrivate
{
public:
    Q_DECLARE_PUBLIC(SQLite3MCResult)
    Q_DECLARE_SQLDRIVER_PRIVATE(SQLite3MCDriver)
    using QSqlCachedResultPrivate::QSqlCachedResultPrivate;

    sqlite3 *connection() const;
    void cleanup();
    void finalize();
    bool step(QSqlCachedResult::ValueCache &values, int index);
    void readRow(QSqlCachedResult::ValueCache &values, int index);
    void describeColumns(bool emptyResult);

    sqlite3_stmt *statement = nullptr;
    QSqlRecord columns;
    bool prefetchStatus = false;
    bool prefetchPending = false;
    QList<QVariant> prefetchedRow;
    // The values the statement is bound to: strings and blobs are bound without copying, so they must stay alive
    // until the next execution even when the query's own bound values change in between.
    QList<QVariant> boundValues;
};
