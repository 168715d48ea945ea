#pragma once

#include <QList>
#include <QString>

// One column of the syslog or trap message table, and the filter field of that column: key names the column in the
// server's filter expression, label is its translated title.
struct UdpMessageColumn
{
    int index = 0;
    QString key;
    QString label;
};

using UdpMessageColumnList = QList<UdpMessageColumn>;
