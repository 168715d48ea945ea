import QtQuick
import QtQuick.Controls
import constants

// The room of a wizard's page between its header and its buttons: a page taller than that (a small screen, large
// fonts) scrolls inside it, so that the buttons stay in sight and nothing of the page slides under them. The scroll
// bar stands in the margin beside the page, which keeps its width whether the bar shows or not; a control that the
// keyboard reaches on the page comes into sight.
Flickable {
    id: area
    // What the shown page needs.
    property real pageHeight: 0
    // The items declared inside go onto the page's holder: as wide as the area, as tall as the page needs.
    default property alias pageData: holder.data

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: holder.height
    ScrollBar.vertical: CustomVerticalScrollBar {
        parent: area.parent
        anchors.top: area.top
        anchors.bottom: area.bottom
        anchors.left: area.right
        anchors.leftMargin: DesignSystemConstants.spacingSmall
    }

    function onPage(item) {
        for (let up = item; up; up = up.parent) {
            if (up === holder)
                return true
        }
        return false
    }
    function reveal(item) {
        if (!onPage(item))
            return
        const shown = item.mapToItem(holder, 0, 0, item.width, item.height)
        if (shown.y < contentY)
            contentY = shown.y
        else if (shown.y + shown.height > contentY + height)
            contentY = Math.min(shown.y + shown.height, contentHeight) - height
    }
    readonly property Item focusedItem: area.Window.activeFocusItem
    onFocusedItemChanged: reveal(focusedItem)

    Item {
        id: holder
        width: area.width
        height: Math.max(area.height, area.pageHeight)
    }
}
