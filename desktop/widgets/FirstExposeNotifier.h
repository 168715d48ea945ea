#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a call once a window is first on screen, after the paint of that first exposure: what the call builds does
// not hold up the window's first picture. Lives as a child of the window, so a window closed before it is ever
// shown takes the call with it.
class FirstExposeNotifier : public QObject
{
    Q_OBJECT

public:
    // Calls done in the context's thread once the shown window is exposed; soon, when it is exposed already or has
    // never been shown.
    static void whenExposed(QWidget *window, QObject *context, const std::function<void()> &done);

signals:
    void exposed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstExposeNotifier(QWidget *window);
    void notify();
};
