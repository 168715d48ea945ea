#pragma once

#include <QString>
#include <Qt>

class Sensor;

// Whether the left row sorts before the right one in a sensor table of one or several servers. Column ids: 0 server,
// 1 probe, 2 group, 3 device, 4 name, 5 status, 6 down for, 7 last value, 8 priority, 9 last message. Ties fall to
// the server names, the account ids and finally the object ids as texts, which keep ascending order in both
// directions when the caller swaps the arguments for a descending sort.
bool compareServerObjects(int column, const Sensor &left, const Sensor &right, const QString &leftServer,
    const QString &rightServer, int leftSqlId, int rightSqlId, Qt::SortOrder order);
