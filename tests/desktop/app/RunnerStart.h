#pragma once

#include "desktop/app/VraxDesktopRunner.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

// Runs the whole start-up of the client and ends it as soon as its event loop runs. The start-up's first
// maintenance tick comes right before that loop; until then, every loop is one of the start-up's own (the credential
// store's read, a message box), which must run to its end.
inline void runStartUp()
{
    // The start-up's first tick would ask the update service on the internet.
    AppSettings().setValue(QStringLiteral("enableAutoUpdate"), false);
    QTimer ender;
    ender.setInterval(20);
    QObject::connect(&ender, &QTimer::timeout, [] {
        // exit, not quit: an open server window may veto a quit to stay in the tray.
        if (QThread::currentThread()->loopLevel() == 1)
            QCoreApplication::exit(0);
    });
    const QMetaObject::Connection started = QObject::connect(VraxDesktopApplication::instance(),
        &VraxDesktopApplication::maintenanceTick, &ender, qOverload<>(&QTimer::start));
    {
        VraxDesktopRunner runner(nullptr);
    }
    QObject::disconnect(started);
}
