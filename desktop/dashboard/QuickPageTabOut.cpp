#include "QuickPageTabOut.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickWidgets/QQuickWidget>

namespace {

// The stop the focus is at: the focused item, or the nearest item above it that Tab stops at (a list's current row
// holds the focus while the list is the stop).
QQuickItem *stopHolding(QQuickItem *focused)
{
    for (QQuickItem *item = focused; item; item = item->parentItem()) {
        if (item->activeFocusOnTab())
            return item;
    }
    return focused;
}

} // namespace

QuickPageTabOut::QuickPageTabOut(QQuickWidget *page)
    : QObject(page)
    , m_page(page)
{
    page->installEventFilter(this);
}

bool QuickPageTabOut::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page || m_offering)
        return false;
    if (event->type() == QEvent::FocusIn) {
        enterAtStop(static_cast<QFocusEvent *>(event)->reason());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() & Qt::AltModifier)
        return false;
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool backward = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && key->modifiers() & Qt::ControlModifier) {
        focusNeighbour(!backward);
        return true;
    }
    if (key->key() == Qt::Key_Escape && !(key->modifiers() & Qt::ControlModifier))
        return leaveUnlessTaken(*key);
    if (!tab || key->modifiers() & Qt::ControlModifier || !leavesThePage(!backward))
        return false;
    focusNeighbour(!backward);
    return true;
}

// Escape first closes what the page has open (a dialog, a list); only a page that has no use for it is left.
bool QuickPageTabOut::leaveUnlessTaken(const QKeyEvent &key)
{
    QKeyEvent offered(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
    offered.setAccepted(false);
    m_offering = true;
    QCoreApplication::sendEvent(m_page, &offered);
    m_offering = false;
    if (!offered.isAccepted())
        focusNeighbour(true);
    return true;
}

// Tab into the page lands on its first stop, Shift+Tab on its last: left on the scene itself, the keyboard would rest
// on no control and a screen reader would read the whole page as one unnamed pane. The scene would give the focus back
// to the stop it was left from, wherever that stop lies, and tell a screen reader of it before the page: it forgets
// that stop first. The near stop takes the focus once the page has taken it, so that a screen reader hears of it last.
void QuickPageTabOut::enterAtStop(Qt::FocusReason reason)
{
    const bool forward = reason == Qt::TabFocusReason;
    if (!forward && reason != Qt::BacktabFocusReason)
        return;
    if (QQuickItem *left = m_page->quickWindow()->contentItem()->scopedFocusItem())
        left->setFocus(false);
    QMetaObject::invokeMethod(
        this,
        [this, forward, reason] {
            QQuickItem *content = m_page->quickWindow()->contentItem();
            QQuickItem *current = m_page->quickWindow()->activeFocusItem();
            // A key pressed meanwhile has already chosen a stop.
            if (!m_page->hasFocus() || (current && current != content))
                return;
            QQuickItem *stop = content->nextItemInFocusChain(forward);
            if (stop && stop != content)
                stop->forceActiveFocus(reason);
        },
        Qt::QueuedConnection);
}

// The scene's stops run from the item after its content item on; Tab leaves from the stop after which the chain comes
// back to the first, Shift+Tab from the first. The chain is followed from the stop the focus is at: asked from the
// content item for its last stop, Qt names another one while the focus rests inside a stop. A scene without stops is
// left at once.
bool QuickPageTabOut::leavesThePage(bool forward) const
{
    QQuickItem *content = m_page->quickWindow()->contentItem();
    QQuickItem *first = content->nextItemInFocusChain(true);
    if (!first || first == content)
        return true;
    QQuickItem *current = m_page->quickWindow()->activeFocusItem();
    if (!current || current == content)
        return false;
    QQuickItem *stop = stopHolding(current);
    if (!forward)
        return stop == first;
    QQuickItem *next = stop->nextItemInFocusChain(true);
    return !next || next == first || next == content;
}

void QuickPageTabOut::focusNeighbour(bool forward) const
{
    QWidget *candidate = m_page;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        const bool inPage = m_page->isAncestorOf(candidate);
        if (!inPage && candidate != m_page && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisible()
            && candidate->isEnabled()) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != m_page);
}

#include "moc_QuickPageTabOut.cpp"
