#pragma once

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <optional>
#include <utility>

// A statement of the builder prepared on a connection; failures are logged under the label of the operation that
// ran it. Only the statement text is logged, never the bound values.
template<typename Statement> class LoggedQuery : public Statement
{
public:
    template<typename... Args>
    explicit LoggedQuery(const QSqlDatabase &connection, Args &&...args)
        : Statement(std::forward<Args>(args)...)
        , m_query(connection)
    {
        m_query.prepare(Statement::toString());
    }

    void bindValue(const QString &placeholder, const QVariant &value) { m_query.bindValue(placeholder, value); }
    void addBindValues(const QVariantList &values)
    {
        for (const QVariant &value : values)
            m_query.addBindValue(value);
    }

    bool exec(const QString &label) { return finish(label, m_query.exec()); }
    bool execBatch(const QString &label) { return finish(label, m_query.execBatch()); }

    // The given column of the next row; an invalid value when there is none.
    QVariant getValue(int column)
    {
        if (!readable())
            return {};
        if (!m_query.next()) {
            logFailure(QStringLiteral("getValue"));
            return {};
        }
        return m_query.value(column);
    }

    // Column 0 of every remaining row.
    QVariantList values()
    {
        QVariantList result;
        if (!readable())
            return result;
        while (m_query.next())
            result.append(m_query.value(0));
        return result;
    }

    int indexOf(const QString &field) { return readable() ? m_query.record().indexOf(field) : -1; }
    QSqlQuery &query() { return m_query; }
    std::optional<bool> result() const { return m_result; }

private:
    bool finish(const QString &label, bool ok)
    {
        m_result = ok;
        if (!ok)
            logFailure(label);
        return ok;
    }

    void logFailure(const QString &label) const
    {
        qDebug().noquote() << QStringLiteral("%1 failed: %2").arg(label, m_query.lastError().text());
        qDebug().noquote() << QStringLiteral("%1 Failed SQL: %2").arg(label, m_query.lastQuery());
    }

    bool readable() const
    {
        if (!m_result.has_value()) {
            qDebug() << "Tried to get value without sending query first";
            return false;
        }
        if (!*m_result) {
            qDebug() << "Tried to get value from failed query attempt";
            return false;
        }
        return true;
    }

    QSqlQuery m_query;
    std::optional<bool> m_result;
};
