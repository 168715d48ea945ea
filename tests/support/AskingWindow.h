#pragma once

#include "support/RecordingServices.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// A window that the window manager's exit deletes, as the client's own lets its windows go, and a question on it made
// on the stack, as the client's questions are. The question comes once the event loop runs; whileAsked runs inside
// the question's own event loop.
class AskingWindow
{
public:
    AskingWindow(RecordingWindowManager &windows, std::function<void(QMessageBox &)> whileAsked)
        : m_windows(windows)
        , m_window(new QWidget)
    {
        m_window->show();
        m_windows.onQuitAll = [this] {
            if (m_window)
                m_window->deleteLater();
        };
        QTimer::singleShot(0, m_window, [this, whileAsked] {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Delete Object"),
                QStringLiteral("Are you sure you want to delete \"Ping\"?"), QMessageBox::Yes | QMessageBox::No,
                m_window);
            QTimer::singleShot(0, &box, [&box, whileAsked] { whileAsked(box); });
            box.exec();
            m_keptWhileAsked = !m_window.isNull();
        });
    }
    ~AskingWindow() { m_windows.onQuitAll = nullptr; }
    AskingWindow(const AskingWindow &) = delete;
    AskingWindow &operator=(const AskingWindow &) = delete;

    // The question was through, and the window still there as it was.
    bool keptWhileAsked() const { return m_keptWhileAsked; }
    bool gone() const { return m_window.isNull(); }

private:
    RecordingWindowManager &m_windows;
    QPointer<QWidget> m_window;
    bool m_keptWhileAsked = false;
};
