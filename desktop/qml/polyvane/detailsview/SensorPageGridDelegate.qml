import QtQuick

// One sensor of a server's grid: its status strip with the status icon, its name and its last value. A click marks
// it and opens its page beside the tree.
Item {
    id: cell
    objectName: "sensorCell"

    required property var model
    // Rows still loading leave some roles undefined.
    required property var display
    required property var lastValue
    required property var status
    required property var objectType
    required property var highlighted
    required property var storageId
    required property var sqlId

    property int loadingItemType: -1
    readonly property bool loading: objectType === loadingItemType
    readonly property color statusColor: detailsColors.statusColor(status)

    Rectangle {
        id: frame
        anchors.fill: parent
        visible: !cell.loading
        border.width: 1
        border.color: detailsColors.border
        color: hover.containsMouse
               ? (cell.highlighted ? detailsColors.secondaryHighlight : detailsColors.secondaryActionBackground)
               : (cell.highlighted ? detailsColors.primaryHighlight : detailsColors.background)

        Rectangle {
            id: strip
            objectName: "statusStrip"
            x: 1
            y: 1
            width: 14
            height: parent.height - 2
            color: cell.statusColor

            Image {
                anchors.centerIn: parent
                width: 12
                height: 12
                sourceSize: Qt.size(12, 12)
                source: typeof statusIconSources !== "undefined" ? statusIconSources[cell.status] || "" : ""
            }
        }

        Text {
            objectName: "sensorName"
            x: strip.x + strip.width + 4
            y: 1
            width: cell.width - 2 - strip.width - 8
            textFormat: Text.PlainText
            text: cell.display || ""
            elide: Text.ElideRight
            font: detailsColors.regularFont
            color: detailsColors.text
        }

        Text {
            objectName: "lastValue"
            x: strip.x + strip.width + 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            width: cell.width - 2 - strip.width - 8
            textFormat: Text.PlainText
            text: cell.lastValue || ""
            elide: Text.ElideRight
            font.family: detailsColors.regularFont.family
            font.pixelSize: 11
            color: detailsColors.secondaryText
        }

        Rectangle {
            objectName: "statusLine"
            x: 1
            width: parent.width - 2
            height: 1
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            visible: detailsColors.underlined(cell.status)
            color: cell.statusColor
        }

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                cell.model.highlighted = true
                _detailstreeRoot.showSensor(cell.storageId, cell.sqlId)
            }
        }
    }

    Rectangle {
        objectName: "loadingItem"
        anchors.fill: parent
        visible: cell.loading
        color: detailsColors.background

        Image {
            id: loadingIcon
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 10
            fillMode: Image.PreserveAspectFit
            source: "qrc:/appicons/48"
        }

        Text {
            anchors.left: loadingIcon.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Loading...")
            font: detailsColors.regularFont
            color: detailsColors.text
        }
    }
}
