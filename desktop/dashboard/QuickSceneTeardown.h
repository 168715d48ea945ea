#pragma once

class QObject;
class QQuickWindow;

// Ends a Qt Quick scene so that a screen reader attached meanwhile cannot end the program with it. Qt tells the
// accessibility bus of every item whose visibility changes, also of items that are half destroyed: an item let go
// by its parent as the parent goes counts as shown again, and is reported while its own controls are already gone.
// An item hidden of its own stays hidden however its parents go.
namespace QuickSceneTeardown {
// Hides every item of the window's scene, its pop-ups' too; call it just before the widget or window that holds
// the scene is deleted.
void hideEveryItem(QQuickWindow *window, QObject *root);
} // namespace QuickSceneTeardown
