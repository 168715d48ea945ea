#pragma once

#include "SQLite3MCDriver.h"
#include "SQLite3MCResult.h"
#include "sqlite3.h"

#include <QSqlError>
#include <QString>
#include <type_traits>

// Failures of the driver, its key step and its results. An error is created at the failure point, reported at once
// (while connection and statement still hold the engine's message for it) and released when the failing operation
// ends; releasing performs the clean-up that belongs to its kind of failure.
template<typename T> class SqlError
{
public:
    SqlError(T *owner, sqlite3 *connection, int code)
        : owner(owner)
        , connection(connection)
        , code(code)
    { }
    virtual ~SqlError() = default;
    SqlError(const SqlError &) = delete;
    SqlError &operator=(const SqlError &) = delete;

    virtual void report() = 0;
    virtual QString details() const { return {}; }

protected:
    void reportMessage(const QString &message, QSqlError::ErrorType type)
    {
        const QString nativeCode = code == -1 ? QString() : QString::number(code);
        QString databaseText = details();
        if (databaseText.isEmpty() && connection)
            databaseText = QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(connection)));
        deliver(QSqlError(message, databaseText, type, nativeCode));
    }

    T *owner;
    sqlite3 *connection;
    int code;

private:
    void deliver(const QSqlError &error)
    {
        if constexpr (std::is_same_v<T, SQLite3MCResultPrivate>)
            owner->q_func()->setLastError(error);
        else
            owner->setLastError(error);
    }
};

// A failed opening or key step: the driver ends closed, with its open-error flag, and the connection is closed.
template<typename T> class OpenSqlError : public SqlError<T>
{
public:
    using SqlError<T>::SqlError;
    ~OpenSqlError() override
    {
        this->owner->setOpenError(openErrorOnRelease);
        this->owner->setOpen(openOnRelease);
        if (this->connection) {
            this->connection = nullptr;
            this->owner->closeConnection();
        }
    }

protected:
    bool openErrorOnRelease = true;
    bool openOnRelease = false;
};

#define VRAX_SQL_ERROR_CLASS(Name, Base, Message, Type)                                                                \
    template<typename T> class Name : public Base<T>                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base<T>::Base;                                                                                           \
        void report() override { this->reportMessage(QStringLiteral(Message), Type); }                                 \
    };

VRAX_SQL_ERROR_CLASS(CheckKeyError, OpenSqlError, "Invalid password", QSqlError::ConnectionError)
VRAX_SQL_ERROR_CLASS(
    CreateKeyError, OpenSqlError, "Cannot create password. It might be encrypted", QSqlError::ConnectionError)
VRAX_SQL_ERROR_CLASS(UpdateKeyError, OpenSqlError, "Cannot update password", QSqlError::ConnectionError)
VRAX_SQL_ERROR_CLASS(RemoveKeyError, OpenSqlError, "Cannot remove password", QSqlError::ConnectionError)
VRAX_SQL_ERROR_CLASS(OpeningError, OpenSqlError, "Failed to open database", QSqlError::ConnectionError)

// A statement that failed to compile, reset or bind: it is finalized, so the result holds none until the next prepare.
template<typename T> class PrivateResultError : public SqlError<T>
{
public:
    PrivateResultError(T *owner, sqlite3 *connection, int code)
        : SqlError<T>(owner, connection, code)
        , resultPrivate(owner->d_func())
    { }
    ~PrivateResultError() override { resultPrivate->finalize(); }

protected:
    SQLite3MCResultPrivate *resultPrivate;
};

VRAX_SQL_ERROR_CLASS(MultiExecuteError, PrivateResultError, "Could not execute multiple statements at the same time",
    QSqlError::StatementError)
VRAX_SQL_ERROR_CLASS(SingleExecuteError, PrivateResultError, "Could not execute statement", QSqlError::StatementError)
VRAX_SQL_ERROR_CLASS(ExecResetError, PrivateResultError, "Failed to reset statement", QSqlError::StatementError)
VRAX_SQL_ERROR_CLASS(BindParameterError, PrivateResultError, "Could not bind parameters", QSqlError::StatementError)
VRAX_SQL_ERROR_CLASS(ParameterCountMismatchError, SqlError, "Mismatch in parameter count", QSqlError::StatementError)
VRAX_SQL_ERROR_CLASS(PreparedStatementError, SqlError, "Failed to fetch row. No Query", QSqlError::ConnectionError)

// A failed step: the result is moved past its last row.
template<typename T> class ResultError : public SqlError<T>
{
public:
    using SqlError<T>::SqlError;
    ~ResultError() override { this->owner->q_func()->setAt(position); }

protected:
    int position = QSql::AfterLastRow;
};

VRAX_SQL_ERROR_CLASS(ResetError, ResultError, "Failed to fetch row", QSqlError::ConnectionError)
VRAX_SQL_ERROR_CLASS(StepError, ResultError, "Failed to fetch row", QSqlError::ConnectionError)

#undef VRAX_SQL_ERROR_CLASS
