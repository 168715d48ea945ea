#pragma once

#include "support/TestWaits.h"
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QtTest>

// Runs one xdotool script to its end while this process keeps answering the X server (drags and clipboard
// requests are served by the running event loop).
inline bool runXdotool(const QStringList &script)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), script);
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, TestWaits::bound))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Moves the pointer to the point (in global coordinates) and clicks the left button there, each an xdotool run of its
// own: a script that clicks and then types hangs once a sound has played.
inline bool clickWithXdotool(const QPoint &point)
{
    return runXdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()) })
        && runXdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

