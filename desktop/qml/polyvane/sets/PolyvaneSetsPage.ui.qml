import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0

// The sets page: the table of stored sets above the editor of the active set.
Flickable {
    id: page

    // The widths of the three tables' columns, shared: Sensor, Server, Device, Group, Actions. Until the user drags
    // one they fit the page: the four names give way to a narrow window, down to a width of their own, so that each
    // row's action stays in view without scrolling sideways.
    property var sharedWidths: [180, 180, 180, 180, 100]
    property bool columnsResized: false
    // The last save that could not be written, until the user moves on.
    property string failureMessage: ""
    readonly property alias setsTable: setsItem
    readonly property alias editor: editItem
    readonly property alias discardDialog: discard
    readonly property alias failureNotice: failure

    function fitColumns() {
        if (columnsResized)
            return
        const actions = sharedWidths[4]
        const name = Math.max(100, Math.min(180, Math.floor((content.width - 2 - actions) / 4)))
        sharedWidths = [name, name, name, name, actions]
    }
    function resizeShared(sharedColumn, width) {
        columnsResized = true
        const widths = sharedWidths.slice()
        widths[sharedColumn] = width
        sharedWidths = widths
    }
    // Moves to another set, or to a new one (-1), unless edits would be lost: then the user is asked first.
    function chooseRow(row) {
        if (SetsTabElements.activeSetModified) {
            discard.targetRow = row
            discard.open()
            return
        }
        failureMessage = ""
        SetsTabElements.selectedSetRow = row
    }
    function clearSearches() {
        editItem.clearSearch()
    }
    // Scrolls the least that shows the item whole, with the page's margin: a set's editor is taller than a small
    // screen leaves it, and the control the next step needs must not wait below the fold.
    function reveal(target) {
        if (!target || !target.visible)
            return
        const top = target.mapToItem(content, 0, 0).y + content.y - 20
        const bottom = top + target.height + 40
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.max(0, Math.min(contentHeight - height, bottom - height))
    }
    // The layouts place what just appeared on a later pass: the item is shown once they have, unless the user moves
    // the page first.
    property Item pendingReveal: null
    function revealPlaced(target) {
        pendingReveal = target
        reveal(target)
    }
    onContentHeightChanged: if (pendingReveal) Qt.callLater(page.reveal, pendingReveal)
    onMovementStarted: pendingReveal = null
    function revealFocused(focused) {
        for (let item = focused; item; item = item.parent) {
            if (item === content) {
                reveal(focused)
                return
            }
        }
    }

    // The page never scrolls sideways: its fields and tables give way to a narrow window.
    contentWidth: width
    contentHeight: content.implicitHeight + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // Found sensors are ticked and added with the button below them; once the set can be saved, Save is next. The
    // keyboard's next control comes into view as well.
    Connections {
        target: editItem.search
        function onResultCountChanged() {
            if (editItem.search.resultCount > 0)
                page.revealPlaced(editItem.search.addButton)
        }
    }
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(page.revealFocused, page.Window.activeFocusItem) }
    }
    Connections {
        target: SetsTabElements
        function onActiveSetValidChanged() {
            if (SetsTabElements.activeSetValid)
                page.revealPlaced(editItem.saveButton)
        }
        function onSaveFailed(message) { page.failureMessage = message }
        function onSelectedSetRowChanged() { page.sharedWidths = page.sharedWidths.slice() }
    }

    ColumnLayout {
        id: content
        x: 20
        y: 20
        width: page.contentWidth - 40
        spacing: 24
        onWidthChanged: page.fitColumns()

        Rectangle {
            id: failure
            visible: page.failureMessage.length > 0
            Layout.fillWidth: true
            implicitHeight: failureText.implicitHeight + 20
            color: Constants.darkMode ? "#4a2226" : "#fde8e8"
            border.color: "#d93f3f"
            radius: 4
            Label {
                id: failureText
                anchors.left: parent.left
                anchors.right: closeFailure.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 10
                text: page.failureMessage
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Constants.textColor
            }
            ToolButton {
                id: closeFailure
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2715"
                // The glyph says nothing to a screen reader: the button is read by what it does.
                Accessible.name: qsTr("Close")
                onClicked: page.failureMessage = ""
            }
        }

        PolyvaneSetsItem {
            id: setsItem
            Layout.fillWidth: true
            sharedWidths: page.sharedWidths
            onColumnResized: (sharedColumn, width) => page.resizeShared(sharedColumn, width)
            onRowChosen: row => page.chooseRow(row)
        }

        EditPolyvaneSetsItem {
            id: editItem
            Layout.fillWidth: true
            sharedWidths: page.sharedWidths
            onColumnResized: (sharedColumn, width) => page.resizeShared(sharedColumn, width)
            onCancelRequested: {
                if (SetsTabElements.activeSetModified) {
                    page.chooseRow(-1)
                    return
                }
                page.failureMessage = ""
                SetsTabElements.selectedSetRow = -1
                page.clearSearches()
            }
            onSaveRequested: {
                page.failureMessage = ""
                SetsTabElements.saveActiveSet()
                page.clearSearches()
            }
        }
    }

    DiscardDialog {
        id: discard
        onSaveChosen: {
            page.clearSearches()
            page.failureMessage = ""
            SetsTabElements.saveActiveSet()
            SetsTabElements.selectedSetRow = targetRow
        }
        onDiscardChosen: {
            page.clearSearches()
            page.failureMessage = ""
            SetsTabElements.selectedSetRow = targetRow
        }
    }
}
