#pragma once

#include <QOpenGLContext>
#include <QThread>
#include <memory>

// The OpenGL context that the other contexts of the process share their resources with, which the web pages of the
// desktop library need. Asked for with the application attribute, Qt makes it inside the application object's
// constructor, on the way to the splash screen, and loading the OpenGL driver is the longest step there. It is made
// on a worker instead, while the splash screen shows, and handed to Qt before the library loads: the web engine
// looks for it then, and no other context exists before.
class SharedOpenGlContext
{
public:
    // Starts making the context; the application object must exist.
    SharedOpenGlContext();
    // Takes the context back from Qt and deletes it; the application object must still exist.
    ~SharedOpenGlContext();
    SharedOpenGlContext(const SharedOpenGlContext &) = delete;
    SharedOpenGlContext &operator=(const SharedOpenGlContext &) = delete;

    // Waits for the context and makes it the one every later context shares with.
    void install();

private:
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QThread> m_worker;
};
