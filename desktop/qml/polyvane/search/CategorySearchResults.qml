import QtQuick
import QtQuick.Controls

// One kind of results: a title with the count that opens and closes the grid of tiles, shown a page of rows at a
// time.
Column {
    id: section
    property string title
    property var model
    property Component tile
    property SearchColors colors: SearchColors {}
    readonly property int columns: 4
    readonly property int rowsPerPage: 10
    readonly property int count: grid.count
    readonly property int pages: Math.max(1, Math.ceil(count / (columns * rowsPerPage)))
    property int shownPages: 1
    property bool expanded: true

    spacing: 8
    onPagesChanged: if (shownPages > pages) shownPages = pages

    Rectangle {
        width: section.width
        height: 36
        color: "transparent"
        Text {
            anchors.verticalCenter: parent.verticalCenter
            // The count stands there even when it is 0: the heading tells that the kind found nothing.
            text: (section.count > 0 && section.expanded ? "\u25BE " : "\u25B8 ") + section.title
                  + " (" + section.count + ")"
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: section.colors.text
        }
        KeyPressArea {
            anchors.fill: parent
            name: section.title + " (" + section.count + ")"
            onActivated: section.expanded = section.count > 0 && !section.expanded
        }
    }

    GridView {
        id: grid
        width: section.width
        visible: section.expanded && section.count > 0
        interactive: false
        cacheBuffer: 0
        cellWidth: Math.floor(width / section.columns)
        cellHeight: 64
        height: visible ? Math.ceil(Math.min(count, section.shownPages * section.columns * section.rowsPerPage)
                                    / section.columns) * cellHeight : 0
        model: section.model
        delegate: section.tile
    }

    Button {
        visible: grid.visible && section.shownPages < section.pages
        text: qsTr("Show more")
        flat: true
        onClicked: section.shownPages += 1
    }
}
