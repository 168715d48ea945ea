#pragma once

#include "shared/StartupWorker.h"

#include <QString>

// The first OpenGL context (made with the first window that may show web or Qt Quick pages) loads the OpenGL
// driver's shared libraries on the GUI thread: Mesa's GLX library, then its DRI driver with LLVM, a few tens of
// milliseconds of linking before that window shows. This loads the same files the same way on a worker, while the
// GUI thread does other work, so that the context finds them loaded. It makes no OpenGL or GLX call: the driver's
// set-up and the context stay with the GUI thread, where Qt learns which driver it has before it trusts it with
// threads of its own. Destroyed, it waits for the loads to end.
class OpenGlDriverPreload
{
public:
    // Starts the loads when the application draws on an X display through GLX with Mesa; otherwise, and once
    // started already, does nothing. After the application object.
    void start();

    // The DRI driver that Mesa's GLX library in glxFolder loads for the display, as Mesa finds it: empty when it
    // cannot be told without asking the display, that is when the folder holds separate files for the software and
    // the hardware drivers and nothing asks for the software one.
    static QString driverPath(const QString &glxFolder);

private:
    StartupWorker m_worker;
};
