import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import constants 1.0
import detailsglobals 1.0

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
    readonly property color statusColor: statusColorOf(status)

    // A screen reader reads the cell as an item of its server by the sensor's name, with its state and last value;
    // pressing it opens the sensor as a click does.
    Accessible.role: Accessible.ListItem
    Accessible.name: loading ? qsTr("Loading...") : (display || "")
    Accessible.description: loading ? "" : [DetailsGlobals.statusName(status), lastValue || ""].filter(t => t).join(", ")
    Accessible.selectable: !loading
    Accessible.selected: highlighted === true
    Accessible.onPressAction: if (!loading) open()

    Keys.onSpacePressed: if (!loading) open()
    Keys.onReturnPressed: if (!loading) open()
    Keys.onEnterPressed: if (!loading) open()

    function open() {
        cell.model.highlighted = true
        _detailstreeRoot.showSensor(cell.storageId, cell.sqlId)
    }

    // The colour of a sensor's status, by its raw value; values outside the table are grey.
    function statusColorOf(raw) {
        switch (raw) {
        case 3: return "#b8c419"
        case 4: return "#f5c500"
        case 5: return "#e30613"
        case 7: case 8: case 9: case 11: case 12: return "#477ec0"
        case 10: return "#f59c00"
        case 13: return "#e67278"
        case 14: return "#e30613"
        default: return "#878787"
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        visible: !cell.loading
        border.width: 1
        border.color: Constants.themedBorderColor
        color: hover.containsMouse
               ? (cell.highlighted ? Constants.themedSecondaryHighlightColor
                                   : Constants.themedSecondaryActionBackgroundColor)
               : (cell.highlighted ? Constants.themedPrimaryHighlightColor : Constants.themedBackgroundColor)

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
                source: "image://iconprovider/" + cell.status
            }
        }

        Label {
            objectName: "sensorName"
            x: strip.x + strip.width + 4
            y: 1
            width: cell.width - 2 - strip.width - 8
            textFormat: Text.PlainText
            text: cell.display || ""
            elide: Text.ElideRight
            font: Constants.regularFont
        }

        Label {
            objectName: "lastValue"
            x: strip.x + strip.width + 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            width: cell.width - 2 - strip.width - 8
            textFormat: Text.PlainText
            text: cell.lastValue || ""
            elide: Text.ElideRight
            font.family: Constants.regularFont.family
            font.pixelSize: 11
            color: Universal.baseMediumHighColor
        }

        Rectangle {
            objectName: "statusLine"
            x: 1
            width: parent.width - 2
            height: 1
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            // Warning and Down carry a line of their colour along the cell's bottom.
            visible: cell.status === 4 || cell.status === 5
            color: cell.statusColor
        }

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: cell.open()
        }
    }

    FocusFrame {}

    Rectangle {
        objectName: "loadingItem"
        anchors.fill: parent
        visible: cell.loading
        color: Constants.themedBackgroundColor

        Image {
            id: loadingIcon
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 10
            fillMode: Image.PreserveAspectFit
            source: "qrc:/appicons/48"
        }

        Label {
            anchors.left: loadingIcon.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Loading...")
            font: Constants.regularFont
        }
    }
}
