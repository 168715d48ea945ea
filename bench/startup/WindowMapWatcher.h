#pragma once

#include <QElapsedTimer>
#include <QString>
#include <optional>
#include <xcb/xcb.h>

// Watches the X display from a process of its own for the top-level windows that other processes map, as a user
// sees a program's window appear: the time from a program's start to the map of its first window, or of its first
// window whose title holds a text.
class WindowMapWatcher
{
public:
    WindowMapWatcher();
    ~WindowMapWatcher();
    WindowMapWatcher(const WindowMapWatcher &) = delete;
    WindowMapWatcher &operator=(const WindowMapWatcher &) = delete;

    bool isConnected() const { return m_connection && !xcb_connection_has_error(m_connection); }
    // Milliseconds from since's start to the map of a window of the process pid (with the title part, when one is
    // given), or nothing when none was mapped within timeoutMs.
    std::optional<double> waitForMap(qint64 pid, const QElapsedTimer &since, int timeoutMs, const QString &titlePart);

private:
    xcb_atom_t atom(const char *name) const;
    quint32 pidOf(xcb_window_t window) const;
    QString titleOf(xcb_window_t window) const;

    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
};
