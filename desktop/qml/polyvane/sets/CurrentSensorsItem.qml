import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0
import components 1.0

// The sensors of the active set, each with a button that takes it out of the set.
ColumnLayout {
    id: item

    property var sharedWidths: []
    readonly property alias table: table

    signal columnResized(int sharedColumn, real width)

    spacing: 12

    Label {
        text: qsTr("Included Sensors")
        font.pixelSize: 16
        font.bold: true
        color: Constants.textColor
    }
    VraxTableView {
        id: table
        // As wide as its columns, or as the page where that is narrower: then it scrolls sideways itself.
        Layout.fillWidth: true
        Layout.maximumWidth: Layout.preferredWidth
        Layout.preferredWidth: item.sharedWidths.reduce((sum, width) => sum + width, 0) + 2
        Layout.preferredHeight: implicitHeight
        model: SetsTabElements.activeSetModel
        widthsFromOutside: true
        columnWidths: item.sharedWidths
        onColumnResized: (column, width) => item.columnResized(column, width)

        delegate: Rectangle {
            id: cell
            required property int column
            required property var display
            required property var model

            implicitHeight: 42
            color: Constants.tileColor
            Text {
                visible: cell.column < 4
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: cell.display !== undefined ? cell.display : ""
                // The model escapes names and writes its notices in brackets as entities.
                textFormat: Text.StyledText
                elide: Text.ElideRight
                color: Constants.textColor
            }
            Button {
                Accessible.name: text
                visible: cell.column === 4
                anchors.centerIn: parent
                text: qsTr("Remove")
                flat: true
                palette.buttonText: Constants.textColor
                onClicked: cell.model.action = true
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Constants.tileBorderColor
            }
        }
    }
}
