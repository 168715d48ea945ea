import QtQuick
import constants 1.0

// The states of a donut or kitten tile as toggles: each shows its icon and count, can be switched only while it
// counts sensors, and wears its state's colour while on. Each switchable toggle is a Tab stop that Space switches,
// named by its count and state, checked while on. A screen reader is given it as a check box: on the accessibility
// bus a checkable button stays a push button whose state goes unread, while a check box's state is read on focus and
// on every switch.
ListView {
    id: toggleColumn

    width: 78
    spacing: 4
    interactive: false

    delegate: Rectangle {
        id: toggle
        objectName: "stateToggle"
        width: toggleColumn.width
        height: 26
        radius: 13
        enabled: model.sensorCount > 0
        opacity: enabled ? 1 : 0.4
        color: toggleArea.containsMouse ? Constants.hoverColor : "transparent"
        border.width: model.toggledOn ? 2 : 1
        border.color: model.toggledOn ? model.color : Constants.tileBorderColor
        activeFocusOnTab: enabled

        function flip() {
            model.toggledOn = !model.toggledOn
        }

        Accessible.role: Accessible.CheckBox
        Accessible.name: model.sensorCount + " " + model.status
        Accessible.checkable: true
        Accessible.checked: model.toggledOn
        Accessible.onPressAction: flip()
        Accessible.onToggleAction: flip()
        Keys.onSpacePressed: flip()

        Row {
            anchors.centerIn: parent
            spacing: 6
            // The icon is drawn for this size with whole edge pixels; the centred row may stand between two
            // pixels, where smoothing would blend the edge into the tile again.
            Image {
                objectName: "toggleIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: model.icon
                sourceSize: Qt.size(12, 12)
                smooth: false
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: model.truncatedSensorCount
                textFormat: Text.PlainText
                color: Constants.textColor
                font.pixelSize: 12
            }
        }

        MouseArea {
            id: toggleArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: toggle.flip()
        }

        FocusFrame {}
    }
}
