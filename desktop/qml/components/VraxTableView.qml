import QtQuick
import QtQuick.Controls
import constants 1.0

// A table under a header whose column edges can be dragged: the table view of this Qt cannot resize its columns
// itself. Tables that bind one columnWidths array share their widths.
Item {
    id: root

    property alias model: table.model
    property alias delegate: table.delegate
    property var columnWidths: []
    property int rowHeight: 42
    property int headerHeight: 32
    property int minimumColumnWidth: 40
    property int maximumVisibleRows: 6
    readonly property alias tableView: table
    // Pages that keep the widths of several tables in one place set this and apply columnResized themselves.
    property bool widthsFromOutside: false

    // A drag on a column edge; a click on a header asks to sort by its column.
    signal columnResized(int column, real width)
    signal headerClicked(int column)

    // Narrower than its columns, the table scrolls sideways inside itself, its header with it, by the bar under its
    // last row.
    readonly property bool scrollsSideways: table.contentWidth > table.width + 1
    implicitHeight: headerHeight + Math.min(table.rows, maximumVisibleRows) * rowHeight + 2
                    + (scrollsSideways ? sidewaysBar.height : 0)
    clip: true

    function columnWidth(column) {
        return widthIn(columnWidths, column)
    }
    function widthIn(widths, column) {
        return widths[column] !== undefined ? widths[column] : 120
    }
    function setColumnWidth(column, width) {
        const newWidth = Math.max(minimumColumnWidth, width)
        columnResized(column, newWidth)
        if (widthsFromOutside)
            return
        const widths = columnWidths.slice()
        widths[column] = newWidth
        columnWidths = widths
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Constants.tileBorderColor
    }

    Row {
        id: header
        x: 1 - table.contentX
        y: 1
        height: root.headerHeight
        Repeater {
            // The table reports -1 columns until its model is loaded.
            model: Math.max(0, table.columns)
            delegate: Rectangle {
                width: root.columnWidth(index)
                height: header.height
                color: Constants.hoverColor
                // A click sorts by the column: a screen reader reads the header by its text and presses it too.
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: headerText.text
                Accessible.onPressAction: root.headerClicked(index)
                Text {
                    id: headerText
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    text: root.model ? root.model.headerData(index, Qt.Horizontal) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.bold: true
                    color: Constants.textColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.headerClicked(index)
                }
                // The handle on the column's right edge.
                MouseArea {
                    width: 8
                    height: parent.height
                    anchors.right: parent.right
                    anchors.rightMargin: -4
                    cursorShape: Qt.SplitHCursor
                    property real pressX: 0
                    property real pressWidth: 0
                    onPressed: mouse => {
                        pressX = mapToItem(root, mouse.x, 0).x
                        pressWidth = root.columnWidth(index)
                    }
                    onPositionChanged: mouse => {
                        if (pressed)
                            root.setColumnWidth(index, pressWidth + mapToItem(root, mouse.x, 0).x - pressX)
                    }
                }
            }
        }
    }

    TableView {
        id: table
        x: 1
        anchors.top: header.bottom
        // Always as tall as its most rows, cut to the rows there are: a table that grew later would leave the
        // rows added while it was shorter unplaced.
        height: root.maximumVisibleRows * root.rowHeight
        width: parent.width - 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Its part below the last row is cut away, and must not take the clicks meant for what lies there.
        interactive: rows > root.maximumVisibleRows
        // A new provider for new widths: the table then lays itself out again when it is ready to, where a forced
        // layout while it is still loading (widths bound to a page's values change then) is refused and leaves
        // the table half built.
        columnWidthProvider: {
            const widths = root.columnWidths
            return column => root.widthIn(widths, column)
        }
        rowHeightProvider: () => root.rowHeight
        ScrollBar.vertical: ScrollBar {}
    }

    ScrollBar {
        id: sidewaysBar
        orientation: Qt.Horizontal
        visible: root.scrollsSideways
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        policy: ScrollBar.AlwaysOn
        size: table.contentWidth > 0 ? table.width / table.contentWidth : 1
        position: table.contentWidth > 0 ? table.contentX / table.contentWidth : 0
        onPositionChanged: if (active) table.contentX = position * table.contentWidth
    }
}
