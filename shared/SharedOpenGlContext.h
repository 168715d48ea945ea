#pragma once

#include <functional>

// The OpenGL context that web views and Qt Quick pages share with the web engine's own. Qt makes it with the
// application object when asked by an attribute set before it, which costs the start the loading of the OpenGL
// driver (on some machines a tenth of a second) before any window shows, though the splash does not draw with
// OpenGL. It is made here on first need instead: the launcher reserves it before the application's library loads
// (so the web engine, loaded with the library, finds it taken and sets up no context of its own), and every class
// that makes a web view, a web profile or a Qt Quick widget asks for it first (the server and Polyvane windows as
// they are made, for the surface their pages draw on).
class SharedOpenGlContext
{
public:
    // Registers the shared context without making it; only before the first window that draws with OpenGL.
    static void reserve();
    // Makes the reserved context on a thread of its own after `before`, while the GUI thread builds the first
    // window; ensure() then waits for it. Only where the platform makes OpenGL contexts on any thread, and only with
    // a call of awaitAhead() before the application object goes.
    static void makeAhead(const std::function<void()> &before);
    // Waits for the context made ahead, if it is being made.
    static void awaitAhead();
    // Makes the shared context, if it is not made yet; before the first web profile, web view or Qt Quick widget.
    static void ensure();
};
