#pragma once

#include <QList>
#include <QString>
#include <memory>

class PolyvaneSet;
class QSqlDatabase;
class StorageId;

// The plain SQLite file "polyvanesets.db" of the Polyvane sets. Opening checks that the file is the client's own
// and of the expected shape; a file that is not is moved aside under a free name ("<name>.old", "<name>.old2", ...)
// and created anew. Each object has a connection of its own, so objects on different threads never share one.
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
    // A new set without parent, owned by the caller; null when there is no such set. Sensors the object data
    // storage does not know come back with only their object and account ids.
    PolyvaneSet *loadSet(int id);
    // Inserts a set that has no id yet and returns its new id (the set itself keeps -1), or replaces the stored
    // title and sensors of a stored one and returns its id; -1 when nothing could be stored.
    int saveSet(const PolyvaneSet &set);
    void removeSet(int id);

    static QString path();
    // Where this process last kept a file that could not be used; empty while it kept none.
    static QString keptPath();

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
    int insertSet(const PolyvaneSet &set);
    void updateSet(const PolyvaneSet &set);
    // Writes the set's sensors in one transaction, replacing the stored ones when asked; on any failure the stored
    // sensors stay as they were.
    bool insertStorageIds(const QList<StorageId> &items, int setId, bool replace = false);
    void deleteStorageIds(int setId);

    std::unique_ptr<QSqlDatabase> db;
    QString connectionName;
};
