#pragma once

#include <QObject>

class PolyvaneSet;
class PolyvaneSetStorage;

// Hands sets to the set storage's thread and waits for its answer, so that a caller on the GUI thread learns the id
// a new set was stored under before it goes on (an import refers to the stored sets by those ids).
class BlockingSetsHelper : public QObject
{
    Q_OBJECT
public:
    explicit BlockingSetsHelper(PolyvaneSetStorage *storage, QObject *parent = nullptr);

    // Waits until the storage has loaded its sets; false when it gave no sign within timeoutMs.
    bool waitUntilInitialized(int timeoutMs = 30000);
    // The storage takes the set over. The id of the stored set, or -1 when the storage refused it or gave no answer
    // within timeoutMs.
    int addSet(PolyvaneSet *set, int timeoutMs = 30000);

signals:
    void writeSet(PolyvaneSet *set);

private:
    PolyvaneSetStorage *const m_storage;
};
