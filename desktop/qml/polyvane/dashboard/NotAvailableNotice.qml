import QtQuick
import constants 1.0

// The notice a tile shows in place of its data.
Column {
    property string text: qsTr("Connection not available")
    spacing: 8

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36
        height: 36
        radius: 18
        color: "transparent"
        border.color: Constants.secondaryTextColor
        border.width: 2

        Rectangle {
            anchors.centerIn: parent
            width: 26
            height: 2
            rotation: 45
            color: Constants.secondaryTextColor
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: parent.text
        textFormat: Text.PlainText
        color: Constants.secondaryTextColor
        font.pixelSize: 13
    }
}
