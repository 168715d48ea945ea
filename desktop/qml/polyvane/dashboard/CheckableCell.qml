import QtQuick
import QtQuick.Controls
import constants 1.0
import components 1.0

// A cell of a checkable table: the text of the row, and in the first column the row's check box.
Rectangle {
    id: cell
    required property int row
    required property int column
    required property var display
    required property bool checked
    required property var model
    // The first column holds set titles, kept escaped: shown as typed. Every text is shown as plain text.
    property bool titleColumn: false

    implicitHeight: 42
    color: Constants.tileColor

    CheckBox {
        id: box
        visible: cell.column === 0
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        checked: cell.checked
        // The box has no text of its own: it is read by the row's text beside it.
        Accessible.name: rowText.text
        onClicked: cell.model.checked = !cell.checked
        FocusFrame {}
    }
    Text {
        id: rowText
        anchors.left: box.visible ? box.right : parent.left
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: cell.display === undefined ? ""
            : cell.titleColumn && cell.column === 0 ? TextCodec.unescaped(cell.display) : cell.display
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Constants.textColor
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Constants.tileBorderColor
    }
}
