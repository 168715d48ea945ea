#pragma once

#include "desktop/app/VraxDesktopRunner.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

// Runs the whole start-up of the client and ends it as soon as its event loop runs, outside every dialog that the
// start-up opened on the way.
inline void runStartUp()
{
    QTimer ender;
    ender.setInterval(20);
    QObject::connect(&ender, &QTimer::timeout, [] {
        // exit, not quit: an open server window may veto a quit to stay in the tray.
        if (QThread::currentThread()->loopLevel() == 1)
            QCoreApplication::exit(0);
    });
    ender.start();
    VraxDesktopRunner runner(nullptr);
}
