import QtQuick
import QtQuick.Controls

// A closed box showing what is ticked; open, a list of check boxes with "Reset" (untick all) and "Apply". Changes
// count only when a button closes the list: closed any other way, the ticks return to what they were.
Item {
    id: combo
    property var model
    property SearchColors colors: SearchColors {}
    signal reset()
    signal apply()

    width: 280
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: combo.colors.tile
        border.color: combo.colors.border
        Text {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 24
            verticalAlignment: Text.AlignVCenter
            text: combo.model ? combo.model.selectedDisplayString : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: combo.colors.text
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            color: combo.colors.secondaryText
        }
        KeyPressArea {
            anchors.fill: parent
            name: combo.model ? combo.model.selectedDisplayString : ""
            onActivated: popup.open()
        }
    }

    Popup {
        id: popup
        property bool byButton: false
        y: combo.height + 2
        width: combo.width
        padding: 8
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // Opened from the keyboard, the keyboard goes on into its list and buttons.
        focus: true
        onOpened: {
            byButton = false
            combo.model.saveState()
        }
        onClosed: if (!byButton) combo.model.restoreLastState()
        background: Rectangle {
            radius: 4
            color: combo.colors.tile
            border.color: combo.colors.border
        }

        Column {
            width: parent.width
            spacing: 4
            ListView {
                width: parent.width
                height: Math.min(contentHeight, 240)
                clip: true
                model: combo.model
                delegate: CheckBox {
                    id: box
                    required property string dataName
                    required property bool selected
                    required property var dataValue
                    width: ListView.view.width
                    text: dataName
                    checked: selected
                    onToggled: combo.model.setDataPointAsSelected(dataValue, checked)
                    // Server names are shown as they are, never as markup.
                    contentItem: Text {
                        leftPadding: box.indicator.width + box.spacing
                        verticalAlignment: Text.AlignVCenter
                        text: box.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: combo.colors.text
                    }
                }
            }
            Row {
                spacing: 8
                Button {
                    text: qsTr("Reset")
                    onClicked: {
                        combo.model.setAllDataPointsAsDeselected()
                        popup.byButton = true
                        popup.close()
                        combo.reset()
                    }
                }
                Button {
                    text: qsTr("Apply")
                    highlighted: true
                    onClicked: {
                        popup.byButton = true
                        popup.close()
                        combo.apply()
                    }
                }
            }
        }
    }
}
