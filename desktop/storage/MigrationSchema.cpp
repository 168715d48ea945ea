#include "MigrationSchema.h"

#include <QSqlQuery>

bool MigrationSchema::migrate(Database &database, QSqlDatabase &connection) const
{
    const QString text = statement(database);
    // A step without a statement changes nothing and so cannot fail.
    if (text.isEmpty())
        return true;
    QSqlQuery query(connection);
    return query.prepare(text) && query.exec();
}
