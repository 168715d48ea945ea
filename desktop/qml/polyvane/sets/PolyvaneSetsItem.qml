import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0
import components 1.0

// The table of the stored sets: a click chooses a set for editing, a second click on it returns to a new set.
ColumnLayout {
    id: item

    property var sharedWidths: []
    readonly property var model: SetsTabElements.allSetsModel
    property int setCount: model.rowCount()
    readonly property alias table: table
    readonly property alias deleteDialog: confirmDelete
    // Fading in is for sets that appear later, not for the page's first showing.
    property bool firstLoad: true

    // Column of the shared widths for a column of this table: the actions sit in the last shared column.
    function sharedColumn(column) { return column === 3 ? 4 : column }

    signal columnResized(int sharedColumn, real width)
    signal rowChosen(int row)

    spacing: 12
    visible: setCount > 0 || opacity > 0
    opacity: setCount > 0 ? 1 : 0
    Behavior on opacity {
        enabled: !item.firstLoad
        NumberAnimation { duration: 500 }
    }
    Component.onCompleted: firstLoad = false

    Connections {
        target: item.model
        function onRowsInserted() { item.setCount = item.model.rowCount() }
        function onRowsRemoved() { item.setCount = item.model.rowCount() }
        function onModelReset() { item.setCount = item.model.rowCount() }
    }

    Label {
        text: qsTr("Polyvane Sets")
        font.pixelSize: 20
        font.bold: true
        color: Constants.textColor
    }

    VraxTableView {
        id: table
        // As wide as its columns, or as the page where that is narrower: then it scrolls sideways itself.
        Layout.fillWidth: true
        Layout.maximumWidth: Layout.preferredWidth
        Layout.preferredWidth: item.sharedWidths[0] + item.sharedWidths[1] + item.sharedWidths[2]
                               + item.sharedWidths[4] + 2
        Layout.preferredHeight: implicitHeight
        model: item.model
        widthsFromOutside: true
        columnWidths: [item.sharedWidths[0], item.sharedWidths[1], item.sharedWidths[2], item.sharedWidths[4]]
        onColumnResized: (column, width) => item.columnResized(item.sharedColumn(column), width)

        delegate: Rectangle {
            id: cell
            required property int row
            required property int column
            required property var display
            required property string title

            implicitHeight: 42
            color: row === SetsTabElements.selectedSetRow ? Constants.hoverColor : Constants.tileColor

            Rectangle {
                visible: cell.row === SetsTabElements.selectedSetRow && cell.column === 0
                width: 4
                height: parent.height
                color: Constants.accentColor
            }
            function choose() { item.rowChosen(cell.row === SetsTabElements.selectedSetRow ? -1 : cell.row) }

            // The set's name chooses it from the keyboard as a click on its row does, and reads as the set it opens.
            activeFocusOnTab: cell.column === 0
            Accessible.ignored: cell.column !== 0
            Accessible.role: Accessible.Button
            Accessible.name: cellText.text
            Accessible.onPressAction: cell.choose()
            Keys.onSpacePressed: cell.choose()
            Keys.onReturnPressed: cell.choose()
            Keys.onEnterPressed: cell.choose()
            FocusFrame {}

            MouseArea {
                anchors.fill: parent
                onClicked: cell.choose()
            }
            Text {
                id: cellText
                objectName: "cellText"
                visible: cell.column < 3
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                // Titles are stored escaped: shown as typed, and as text, whatever a file brought in.
                text: cell.display === undefined ? "" : cell.column === 0 ? TextCodec.unescaped(cell.display) : cell.display
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Constants.textColor
            }
            Button {
                Accessible.name: text
                // Every row's button reads "Delete": the set it deletes tells them apart.
                Accessible.description: TextCodec.unescaped(cell.title)
                visible: cell.column === 3
                anchors.centerIn: parent
                text: qsTr("Delete")
                flat: true
                FocusFrame {}
                palette.buttonText: Constants.textColor
                onClicked: confirmDelete.ask(cell.row, cell.title)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Constants.tileBorderColor
            }
        }
    }

    SafeQuestionDialog {
        id: confirmDelete
        property int targetRow: -1
        property string setTitle: ""
        function ask(row, title) {
            confirmDelete.targetRow = row
            confirmDelete.setTitle = title
            open()
        }
        anchors.centerIn: Overlay.overlay
        background: Rectangle {
            color: Constants.tileColor
            border.color: Constants.tileBorderColor
            radius: 4
        }
        Label {
            text: qsTr("Are you sure that you want to delete the Polyvane Set %1?")
                      .arg(TextCodec.unescaped(confirmDelete.setTitle))
            textFormat: Text.PlainText
            color: Constants.textColor
        }
        onAccepted: SetsTabElements.deleteSet(targetRow)
    }
}
