#pragma once

#include <QString>

// The first OpenGL context (the shared one, made with the first window that may show web or Qt Quick pages) loads
// the OpenGL driver's shared libraries, then sets up the driver for the display: Mesa's GLX library, its DRI driver
// with LLVM, and the driver's screen, together some tens of milliseconds before that window shows. Where the
// application draws through Mesa's GLX, this loads the same files the same way on a worker, and makes the shared
// context there after them, while the GUI thread builds the window. Qt makes OpenGL contexts on threads of its own
// with every Mesa it runs with (it held back only Mesa before version 17 on an X library before 1.11, older than
// any Qt 6 builds with); elsewhere the context stays with the GUI thread. Destroyed, it waits for both to end.
class OpenGlDriverPreload
{
public:
    ~OpenGlDriverPreload();

    // Starts the loads and the context when the application draws on an X display through GLX with Mesa and the
    // shared context is reserved; otherwise, and once started already, does nothing. After the application object.
    // The shared context's first user waits for them.
    void start();

    // The DRI driver that Mesa's GLX library in glxFolder loads for the display, as Mesa finds it: empty when it
    // cannot be told without asking the display, that is when the folder holds separate files for the software and
    // the hardware drivers and nothing asks for the software one.
    static QString driverPath(const QString &glxFolder);
};
