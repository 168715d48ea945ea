#include "WindowScreenFit.h"

#include "ApplicationFilter.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

const QString scrolledContentsName = QStringLiteral("screenFitScrollArea");

QPointer<WindowScreenFit> &sharedFit()
{
    static QPointer<WindowScreenFit> fit;
    return fit;
}

// Menus, tool tips and pop-ups place themselves; windows and dialogs are fitted.
bool isFitted(const QWindow *window)
{
    return !window->parent() && (window->type() == Qt::Window || window->type() == Qt::Dialog);
}

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

QRect availableAreaOf(const QWindow *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// The frame the window manager draws around the window: its own once known, before that the one of the other windows
// (before the first window is decorated, none), so that the first placement already leaves room for the title bar.
QMargins expectedFrame(const QWindow *window)
{
    if (!window->frameMargins().isNull())
        return window->frameMargins();
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other != window && other->isVisible() && isFitted(other) && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return QMargins();
}

bool largerThan(const QSize &size, const QSize &room)
{
    return size.width() > room.width() || size.height() > room.height();
}

// Moves what the window shows into a scroll area, so that a window smaller than the least size of its contents
// scrolls them instead of cutting them. False when there is nothing to move or it was moved before.
bool scrollContents(QWidget *window)
{
    if (window->findChild<QScrollArea *>(scrolledContentsName, Qt::FindDirectChildrenOnly))
        return false;
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main ? !main->centralWidget() : !window->layout())
        return false;
    auto *area = new QScrollArea(window);
    area->setObjectName(scrolledContentsName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    QWidget *contents = main ? main->takeCentralWidget() : new QWidget;
    // Takes the layout over with every widget it holds.
    if (!main)
        contents->setLayout(window->layout());
    area->setWidget(contents);
    // The scroll area fills the background of what it holds: the window's own colour would no longer show.
    contents->setAutoFillBackground(false);
    if (main) {
        main->setCentralWidget(area);
        return true;
    }
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(QMargins());
    outer->addWidget(area);
    return true;
}

bool placedByWindowManager(Qt::WindowStates states)
{
    return states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

} // namespace

void WindowScreenFit::install()
{
    installApplicationFilter(sharedFit(), [] { return new WindowScreenFit; });
}

QPoint WindowScreenFit::framePositionWithin(const QRect &frame, const QRect &area)
{
    return QPoint(qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width())),
        qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - frame.height())));
}

void WindowScreenFit::fit(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle || placedByWindowManager(window->windowState()))
        return;
    const QRect area = availableAreaOf(handle);
    const QMargins frame = expectedFrame(handle);
    const QSize room = area.size().shrunkBy(frame);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (largerThan(least, room) && scrollContents(window)) {
        window->layout()->activate();
        // Contents taller than the room scroll down: the window widens by the scroll bar, not to scroll sideways.
        if (least.height() > room.height())
            window->resize(
                qMax(window->width(), least.width() + window->style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
                window->height());
    }
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
    const QRect placed(window->frameGeometry().topLeft(), window->size().grownBy(frame));
    const QPoint within = framePositionWithin(placed, area);
    if (within != placed.topLeft())
        window->move(within);
}

void WindowScreenFit::fit(QWindow *window)
{
    if (placedByWindowManager(window->windowStates()))
        return;
    const QRect area = availableAreaOf(window);
    const QMargins frame = expectedFrame(window);
    const QSize room = area.size().shrunkBy(frame);
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
    const QRect placed(window->framePosition(), window->size().grownBy(frame));
    const QPoint within = framePositionWithin(placed, area);
    if (within != placed.topLeft())
        window->setFramePosition(within);
}

bool WindowScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::Hide)
        return false;
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || !isFitted(window))
        return false;
    if (type == QEvent::Hide) {
        m_awaitingFrame.remove(window);
        return false;
    }
    // Fitted as it shows, and once more at its first picture, when the window manager has put its frame around it.
    if (type == QEvent::Show)
        m_awaitingFrame.insert(window);
    else if (!window->isExposed() || !m_awaitingFrame.remove(window))
        return false;
    if (QWidget *widget = widgetOf(window))
        fit(widget);
    else
        fit(window);
    return false;
}
