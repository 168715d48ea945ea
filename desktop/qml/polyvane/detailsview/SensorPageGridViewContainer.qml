import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import constants 1.0
import components 1.0
import detailsglobals 1.0

// One server: its title row, which can be held and dragged over the other rows to reorder the servers, and below
// it the grid of its sensors while the row is expanded.
MouseArea {
    id: serverRow
    objectName: "serverRow"

    required property int index
    required property var model
    required property var modelProperty
    required property bool expanded
    required property int contentHeight
    required property var display
    required property var titleSuffix
    required property int sensorCount

    property Item listView
    property var serverModel
    property bool holdFlag: false
    readonly property bool held: pressed && holdFlag
    readonly property int titleHeight: 32

    height: content.height

    // A screen reader reads the server as a tree item by its name, with its user and sensor count, and its sensors as
    // the items below it while it is open; pressing it opens or closes it as its arrow does.
    Accessible.role: Accessible.TreeItem
    Accessible.name: display || ""
    Accessible.description: DetailsGlobals.plainText(titleSuffix || "")
    Accessible.onPressAction: setExpanded(!expanded)
    hoverEnabled: true
    pressAndHoldInterval: Constants.dragHoldTime
    cursorShape: pressed || held ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    drag.target: held ? titleRow : undefined
    drag.axis: Drag.YAxis

    // The current row of the list takes the keyboard: Right opens the server, Left closes it, Space and Enter
    // toggle it, as its arrow does.
    Keys.onRightPressed: setExpanded(sensorCount !== 0)
    Keys.onLeftPressed: setExpanded(false)
    Keys.onSpacePressed: setExpanded(sensorCount !== 0 && !expanded)
    Keys.onReturnPressed: setExpanded(sensorCount !== 0 && !expanded)
    Keys.onEnterPressed: setExpanded(sensorCount !== 0 && !expanded)

    onPressed: holdFlag = false
    onPressAndHold: holdFlag = true
    onReleased: holdFlag = false
    onDoubleClicked: setExpanded(sensorCount !== 0 && !expanded)
    onSensorCountChanged: {
        if (sensorCount === 0 && expanded)
            setExpanded(false)
    }

    function setExpanded(on) {
        serverRow.model.expanded = on
    }

    DropArea {
        anchors.fill: parent
        anchors.margins: 1
        onEntered: (drag) => {
            if (drag.source && drag.source !== serverRow && serverRow.serverModel)
                serverRow.serverModel.move(drag.source.index, serverRow.index)
        }
    }

    Column {
        id: content
        width: parent.width

        Item {
            id: titleSlot
            width: parent.width
            height: serverRow.titleHeight

            FocusFrame {
                visible: serverRow.activeFocus
            }

            Rectangle {
                id: titleRow
                objectName: "titleRow"
                width: titleSlot.width
                height: serverRow.titleHeight
                anchors.horizontalCenter: titleSlot.horizontalCenter
                anchors.verticalCenter: titleSlot.verticalCenter
                property color startColor: serverRow.held ? Constants.themedSecondaryActionLightColor
                                                            : Constants.themedBackgroundColor
                Behavior on startColor {
                    ColorAnimation { duration: 100 }
                }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: titleRow.startColor }
                    GradientStop { position: 1; color: "transparent" }
                }
                Drag.active: serverRow.held
                Drag.source: serverRow
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                states: State {
                    when: serverRow.held
                    ParentChange { target: titleRow; parent: serverRow.listView }
                    AnchorChanges {
                        target: titleRow
                        anchors.horizontalCenter: undefined
                        anchors.verticalCenter: undefined
                    }
                }

                onWidthChanged: fitName()
                Component.onCompleted: fitName()

                function fitName() {
                    const space = titleRow.width - arrowArea.width - suffixLabel.implicitWidth
                    const natural = nameMetrics.advanceWidth
                    nameLabel.elide = natural > space ? Text.ElideRight : Text.ElideNone
                    nameLabel.width = Math.max(100, natural > space ? space : natural)
                }

                MouseArea {
                    id: arrowArea
                    objectName: "arrowArea"
                    width: 32
                    height: 32
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: serverRow.setExpanded(!serverRow.expanded)

                    Image {
                        objectName: "expandArrow"
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        sourceSize: Qt.size(32, 32)
                        visible: serverRow.sensorCount !== 0
                        source: serverRow.expanded ? DesignSystemConstants.downIcon : DesignSystemConstants.rightIcon
                    }
                }

                TextMetrics {
                    id: nameMetrics
                    font: Constants.regularFont
                    text: (serverRow.display || "") + " "
                    onAdvanceWidthChanged: titleRow.fitName()
                }

                Label {
                    id: nameLabel
                    objectName: "nameLabel"
                    // The row itself reads the name and the suffix to a screen reader.
                    Accessible.ignored: true
                    anchors.left: arrowArea.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: (serverRow.display || "") + " "
                    font: Constants.regularFont
                }

                Label {
                    id: suffixLabel
                    objectName: "suffixLabel"
                    Accessible.ignored: true
                    anchors.left: nameLabel.right
                    anchors.verticalCenter: parent.verticalCenter
                    // The list escapes the server's texts; only its own bold count is markup.
                    textFormat: Text.StyledText
                    text: serverRow.titleSuffix || ""
                    font: Constants.regularFont
                    color: Universal.baseMediumHighColor
                    // A long error text ends at the row's edge, shortened; its tool tip then holds it whole.
                    width: Math.min(implicitWidth, Math.max(0, titleRow.width - x))
                    elide: Text.ElideRight
                    onImplicitWidthChanged: titleRow.fitName()
                    // The count is of the sensors listed here, not of all the server's sensors that other pages sum.
                    // The suffix is rich text with the server's texts escaped: held in a block, it reads as rich
                    // text also where it has no tag of its own.
                    ToolTip.visible: suffixHover.hovered && (truncated || serverRow.sensorCount > 0)
                    ToolTip.delay: 500
                    ToolTip.text: truncated
                                  ? "<div>" + (serverRow.titleSuffix || "") + "</div>"
                                  : qsTr("Sensors that match the status filter and the search: %1").arg(serverRow.sensorCount)

                    HoverHandler {
                        id: suffixHover
                    }
                }
            }
        }

        Item {
            id: gridArea
            width: parent.width
            height: Math.max(0, serverRow.contentHeight - serverRow.titleHeight)

            // Takes the presses on the grid, so that holding there never drags the server row.
            MouseArea {
                anchors.fill: parent
            }

            GridView {
                id: grid
                objectName: "sensorGrid"
                x: 37
                width: parent.width - x
                height: parent.height
                cellWidth: 204
                cellHeight: 36
                clip: true
                visible: serverRow.expanded
                model: serverRow.expanded ? serverRow.modelProperty : null
                // The arrow keys go from sensor to sensor; Space or Enter opens the current one.
                activeFocusOnTab: visible
                keyNavigationEnabled: true

                ScrollBar.vertical: CustomVerticalScrollBar {
                    id: gridScrollBar
                    policy: grid.contentHeight > grid.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    background: Rectangle {
                        color: titleRow.startColor
                    }
                }

                delegate: SensorPageGridDelegate {
                    width: grid.cellWidth - gridScrollBar.width - DesignSystemConstants.spacingXXSmall
                    height: grid.cellHeight - DesignSystemConstants.spacingXXSmall
                    loadingItemType: grid.model ? grid.model.loadingItemType : -1
                }
            }
        }
    }
}
