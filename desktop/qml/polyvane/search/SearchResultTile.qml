import QtQuick

// One found object: its name above the path of servers and parents it lives under. A click activates it.
Rectangle {
    id: tile
    property string name
    property var path: []
    property SearchColors colors: SearchColors {}
    signal activated()

    width: GridView.view ? GridView.view.cellWidth - 8 : 240
    height: GridView.view ? GridView.view.cellHeight - 8 : 56
    radius: 4
    color: area.containsMouse ? colors.hover : colors.tile
    border.color: colors.border

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 2
        Text {
            width: parent.width
            text: tile.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
            color: tile.colors.text
        }
        Text {
            width: parent.width
            text: tile.path.join(" > ")
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: 12
            color: tile.colors.secondaryText
        }
    }

    KeyPressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        name: tile.name
        Accessible.description: tile.path.join(" > ")
        onActivated: tile.activated()
    }
}
