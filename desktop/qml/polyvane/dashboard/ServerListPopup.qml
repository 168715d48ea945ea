import QtQuick
import QtQuick.Controls
import constants 1.0

// The sources of a tile over several servers or sets, sets first: a click on one opens that set or server. A
// source that is not connected carries the offline mark.
Popup {
    id: popup

    property var dataObject: null
    signal jumpTo(int setSqlId, int accountSqlId)

    readonly property var names: dataObject ? dataObject.sourceNames : []
    readonly property var states: dataObject ? dataObject.sourceStates : []

    function pick(row) {
        const sets = dataObject.idsForSets
        if (row < sets.length)
            jumpTo(sets[row], -1)
        else
            jumpTo(-1, dataObject.idsForAccounts[row - sets.length])
        close()
    }

    padding: 6
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 240
    height: Math.min(list.contentHeight, 6 * 32) + topPadding + bottomPadding

    background: Rectangle {
        color: Constants.tileColor
        border.color: Constants.tileBorderColor
        radius: 4
    }

    contentItem: ListView {
        id: list
        objectName: "serverListPopupList"
        clip: true
        model: popup.names
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            required property int index
            required property string modelData
            objectName: "serverListPopupRow" + index
            width: list.width
            height: 32
            radius: 3
            color: rowArea.containsMouse ? Constants.hoverColor : "transparent"

            Image {
                id: offlineMark
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: popup.states[index] !== 0
                width: visible ? 16 : 0
                sourceSize: Qt.size(16, 16)
                source: "qrc:/common/offline_server"
            }
            Text {
                anchors.left: offlineMark.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Constants.textColor
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.pick(index)
            }
        }
    }
}
