#pragma once

#include <QString>

class Database;
class QSqlDatabase;

// One step of a schema migration: brings the file from the version below this step's to `version()`.
class MigrationSchema
{
public:
    virtual ~MigrationSchema() = default;
    // The step's SQL text; empty for steps that override migrate() or change nothing.
    virtual QString statement(Database &database) const = 0;
    // Applies the step on an open connection inside the caller's transaction.
    virtual bool migrate(Database &database, QSqlDatabase &connection) const;
    virtual int version() const = 0;
};
