#pragma once

#include <QList>
#include <QString>
#include <memory>

class QSqlDatabase;

// The plain SQLite file "polyvanesets.db" of the Polyvane sets. Opening checks that the file is the client's own
// and of the expected shape; a file that is not is moved aside to "<name>.old" and created anew. Each object has a
// connection of its own, so objects on different threads never share one.
class PolyvaneSetsDatabase
{
public:
    static constexpr qint32 applicationIdValue = 0x50534442;
    static constexpr int userVersionValue = 1;

    PolyvaneSetsDatabase();
    ~PolyvaneSetsDatabase();
    PolyvaneSetsDatabase(const PolyvaneSetsDatabase &) = delete;
    PolyvaneSetsDatabase &operator=(const PolyvaneSetsDatabase &) = delete;

    bool isValid() const;
    bool isOpen() const { return isValid(); }
    // False once an object of this process found the file unusable at its first open.
    static bool wasIntact();

    QList<int> setIds();
    void removeSet(int id);

    static QString path();

private:
    bool open();
    bool reset();
    void close();
    bool isNewFile() const;
    bool createSchema();
    bool hasForeignApplicationId();
    int userVersion();
    bool hasExpectedColumns();
    bool tableColumnsEqual(const QString &table, const QString &expected);
    void deleteStorageIds(int setId);

    std::unique_ptr<QSqlDatabase> db;
    QString connectionName;
};
