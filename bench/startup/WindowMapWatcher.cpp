/*
 * Selects map events on the root window over its own xcb connection and matches each mapped window
 * to a process by the window's properties. The constructor subscribes and looks up the atoms with
 * which pidOf and titleOf later query a window. waitForMap takes events off the connection's queue
 * until one fits, so the watcher must exist before the program it waits for starts, and events one
 * call has passed over are gone for the next.
 */
#include "WindowMapWatcher.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>

WindowMapWatcher::WindowMapWatcher()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (!isConnected())
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    // Top-level windows are the root's children: their maps reach whoever listens to the root's structure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    m_pid = atom("_NET_WM_PID");
    m_name = atom("_NET_WM_NAME");
    m_utf8 = atom("UTF8_STRING");
    xcb_flush(m_connection);
}

WindowMapWatcher::~WindowMapWatcher()
{
    // xcb_connect returns an object even when connecting failed, and that one has to be released
    // too.
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_atom_t WindowMapWatcher::atom(const char *name) const
{
    // The 0 asks the server to create the atom if nobody has yet. The reply is malloc'd and
    // belongs to the caller.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return found;
}

quint32 WindowMapWatcher::pidOf(xcb_window_t window) const
{
    // Lengths count 32-bit units, so 1 asks for the four bytes of one number. A vanished window or
    // a missing property gives 0.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    quint32 pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&pid, xcb_get_property_value(reply), 4);
    std::free(reply);
    return pid;
}

QString WindowMapWatcher::titleOf(xcb_window_t window) const
{
    // 256 units are at most 1024 bytes of title; the rest of a longer one is not fetched.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_name, m_utf8, 0, 256), nullptr);
    QString title;
    if (reply)
        title = QString::fromUtf8(
            static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}

std::optional<double> WindowMapWatcher::waitForMap(
    qint64 pid, const QElapsedTimer &since, int timeoutMs, const QString &titlePart)
{
    QElapsedTimer waited;
    waited.start();
    pollfd display { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    while (isConnected() && waited.elapsed() < timeoutMs) {
        xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
        if (!event) {
            // Sleeps until the display sends something, for 5 ms at most, so that the timeout is
            // still checked on a quiet display.
            poll(&display, 1, 5);
            continue;
        }
        // The top bit marks events sent by another client: 0x93 masked with 0x7f is 0x13, which is
        // 19, a map event.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
        std::free(event);
        // The moment of the event, not of the look-ups that follow it.
        const double at = since.nsecsElapsed() / 1e6;
        if (mapped && pidOf(window) == quint32(pid) && (titlePart.isEmpty() || titleOf(window).contains(titlePart)))
            return at;
    }
    return std::nullopt;
}
