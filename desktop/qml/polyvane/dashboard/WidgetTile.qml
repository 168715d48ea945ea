import QtQuick
import QtQuick.Controls
import dashboardglobals 1.0
import constants 1.0
import components 1.0

// One tile: its title bar and the content of its kind. The tile that opens the add-widget dialog is not drawn.
Rectangle {
    id: tile

    property int widgetType: 0
    property var dataObject: null

    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)
    signal addRequested()
    signal editRequested()
    // The tile was let go after it was dragged by its title bar.
    signal dropped()

    readonly property bool dragging: dragArea.drag.active

    readonly property bool isAddTile: widgetType === DashboardGlobals.WidgetType.AddWidget
    readonly property bool editable: widgetType === DashboardGlobals.WidgetType.Donut
                                     || widgetType === DashboardGlobals.WidgetType.List
                                     || widgetType === DashboardGlobals.WidgetType.SensorChannel
    // A donut with one of these titles is drawn as the kitten.
    readonly property bool isKitten: widgetType === DashboardGlobals.WidgetType.Donut && dataObject !== null
                                     && ["kitten", "meow", "miau"].indexOf(dataObject.title.toLowerCase()) !== -1
    // The saved title is kept escaped: shown as the user typed it, and as text, whatever a file brought in.
    readonly property string shownTitle: dataObject ? TextCodec.unescaped(dataObject.title) : ""

    // A screen reader reads the tile as an item of the dashboard's list, named by its title, with what its content
    // shows as the description (a screen reader says nothing of a group the keyboard lands on); the add tile is a
    // button. Every tile is a Tab stop of its own, so the keyboard reaches it and its buttons.
    Accessible.role: isAddTile ? Accessible.Button : Accessible.ListItem
    Accessible.name: isAddTile ? qsTr("Add Widget") : shownTitle
    Accessible.description: content.item && content.item.accessibleSummary !== undefined
                            ? content.item.accessibleSummary : ""
    Accessible.onPressAction: if (isAddTile) addRequested()
    activeFocusOnTab: true
    Keys.onReturnPressed: if (isAddTile) addRequested()
    Keys.onEnterPressed: if (isAddTile) addRequested()
    Keys.onSpacePressed: if (isAddTile) addRequested()

    color: Constants.tileColor
    // A tile is framed in the accent colour while the keyboard is on it.
    border.color: activeFocus ? Constants.accentColor : Constants.tileBorderColor
    border.width: activeFocus ? 2 : 1
    radius: 4

    // The tile that opens the add-widget dialog.
    MouseArea {
        anchors.fill: parent
        visible: tile.isAddTile
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.addRequested()
        Column {
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "+"
                font.pixelSize: 64
                color: parent.parent.containsMouse ? Constants.accentColor : Constants.secondaryTextColor
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Add Widget")
                font.pixelSize: 14
                color: Constants.secondaryTextColor
            }
        }
    }

    Rectangle {
        id: titleBar
        visible: !tile.isAddTile
        width: parent.width
        height: Constants.titleBarHeight
        color: "transparent"

        // The title bar is the handle by which a tile is dragged to another place.
        MouseArea {
            id: dragArea
            objectName: "tileDragArea"
            anchors.left: parent.left
            anchors.right: editButton.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            drag.target: tile
            drag.axis: Drag.XAndYAxis
            preventStealing: true
            cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onReleased: if (drag.active) tile.dropped()
        }

        StatusIcon {
            id: stateIcon
            // The sensor's state beside a sensor-channel tile's title, taken once when the tile is made.
            property string source0: tile.widgetType === DashboardGlobals.WidgetType.SensorChannel && tile.dataObject
                                     && tile.dataObject.accountErrorState === 0 && tile.dataObject.sensorState !== 0
                                     ? tile.dataObject.sensorStateIcon : ""
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconSize: source0 ? 14 : 0
            source: source0
            Component.onCompleted: source = source0
        }

        Text {
            objectName: "tileTitle"
            anchors.left: stateIcon.right
            anchors.leftMargin: stateIcon.width > 0 ? 8 : 0
            anchors.right: editButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: !tile.isKitten
            text: tile.shownTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 14
            color: Constants.textColor
        }

        ToolButton {
            id: editButton
            objectName: "editButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.editable
            width: visible ? implicitWidth : 0
            // Within the title bar: taller, its focus frame would be cut by the grid's edge above the top row.
            height: Math.min(implicitHeight, titleBar.height - 4)
            text: "\u270e"
            Accessible.name: qsTr("Edit Widget")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Edit Widget")
            onClicked: tile.editRequested()
            // A Quick button takes only Space; Enter opens the dialog too, as on the tile's other stops.
            Keys.onReturnPressed: tile.editRequested()
            Keys.onEnterPressed: tile.editRequested()
            FocusFrame {}
        }
    }

    Rectangle {
        visible: !tile.isAddTile
        anchors.top: titleBar.bottom
        width: parent.width
        height: 1
        color: Constants.tileBorderColor
    }

    Loader {
        id: content
        anchors.top: titleBar.bottom
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: tile.dataObject !== null && !tile.isAddTile
        sourceComponent: {
            switch (tile.widgetType) {
            case DashboardGlobals.WidgetType.Donut: return tile.isKitten ? kitten : donut
            case DashboardGlobals.WidgetType.List: return list
            case DashboardGlobals.WidgetType.SensorChannel: return sensorChannel
            default: return null
            }
        }
    }

    Component {
        id: donut
        DonutWidget {
            dataObject: tile.dataObject
            onJumpTo: (s, a, t, o) => tile.jumpTo(s, a, t, o)
        }
    }
    Component {
        id: kitten
        KittenWidget {
            dataObject: tile.dataObject
        }
    }
    Component {
        id: list
        ListWidget {
            dataObject: tile.dataObject
            onJumpTo: (s, a, t, o) => tile.jumpTo(s, a, t, o)
        }
    }
    Component {
        id: sensorChannel
        SensorChannelWidget {
            dataObject: tile.dataObject
            onJumpTo: (s, a, t, o) => tile.jumpTo(s, a, t, o)
        }
    }
}
