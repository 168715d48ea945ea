#include "QuickPageTabOut.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickWidgets/QQuickWidget>

QuickPageTabOut::QuickPageTabOut(QQuickWidget *page)
    : QObject(page)
    , m_page(page)
{
    page->installEventFilter(this);
}

bool QuickPageTabOut::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward
        = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    if (key->key() != Qt::Key_Tab && !backward)
        return false;
    if (!leavesThePage(!backward))
        return false;
    focusNeighbour(!backward);
    return true;
}

// The scene's stops run from the item after its content item to the one before it; a scene without stops is left
// at once.
bool QuickPageTabOut::leavesThePage(bool forward) const
{
    QQuickItem *content = m_page->quickWindow()->contentItem();
    QQuickItem *first = content->nextItemInFocusChain(true);
    QQuickItem *last = content->nextItemInFocusChain(false);
    if (!first || first == content)
        return true;
    QQuickItem *current = m_page->quickWindow()->activeFocusItem();
    if (!current || current == content)
        return false;
    return forward ? current == last : current == first;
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
