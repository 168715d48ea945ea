#pragma once

#include <QByteArray>

// A page that keeps its renderer busy for five seconds once it has loaded: a script run, or a read of the page,
// asked for soon after the load cannot answer before a test tears the page down.
inline QByteArray busyPage(const QByteArray &text)
{
    return "<html><body onload=\"setTimeout(function () { var end = Date.now() + 5000; while (Date.now() < end) {} },"
           " 0)\">"
        + text + "</body></html>";
}
