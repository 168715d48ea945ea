#include "desktop/dashboard/QuickSceneTeardown.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

void hideTree(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        hideTree(child);
    item->setVisible(false);
}

} // namespace

namespace QuickSceneTeardown {

void hideEveryItem(QQuickWindow *window, QObject *root)
{
    if (!window || !window->contentItem())
        return;
    // The content item holds the page and the overlay that the pop-ups show in; items that a control keeps for
    // later (a closed pop-up's, a delegate's) hang in the object tree alone, and the delegates of a view in a closed
    // pop-up in the item tree alone, under the view.
    hideTree(window->contentItem());
    for (QObject *owner : { static_cast<QObject *>(window), root }) {
        if (!owner)
            continue;
        for (QQuickItem *item : owner->findChildren<QQuickItem *>())
            hideTree(item);
    }
}

} // namespace QuickSceneTeardown
