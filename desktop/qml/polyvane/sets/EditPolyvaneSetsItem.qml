import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0
import components 1.0

// The editor of the active set: its name, its sensors and the search that adds sensors to it. A stored set shows
// its sensors above the search, a new set below it.
ColumnLayout {
    id: item

    property var sharedWidths: []
    readonly property bool editingStored: SetsTabElements.selectedSetRow >= 0
    readonly property alias nameField: nameField
    readonly property alias saveButton: saveButton
    readonly property alias cancelButton: cancelButton
    readonly property alias search: search

    signal columnResized(int sharedColumn, real width)
    signal cancelRequested()
    signal saveRequested()

    function clearSearch() { search.clear() }

    spacing: 12

    Label {
        text: item.editingStored ? qsTr("Edit Polyvane Set") : qsTr("Add Polyvane Set")
        font.pixelSize: 20
        font.bold: true
        color: Constants.textColor
    }
    Label {
        id: nameLabel
        text: qsTr("Name of Polyvane Set")
        color: Constants.textColor
    }
    RowLayout {
        // A narrow page narrows the field, never what stands beside it.
        Layout.fillWidth: true
        spacing: 12
        TextField {
            id: nameField
            Layout.fillWidth: true
            Layout.maximumWidth: 540
            Layout.preferredWidth: 540
            placeholderText: qsTr("Enter a meaningful name")
            // Named by the label above it; the placeholder only suggests what to type.
            Accessible.name: nameLabel.text
            text: TextCodec.unescaped(SetsTabElements.activeSetTitle)
            onTextEdited: SetsTabElements.activeSetTitle = TextCodec.escaped(text)
        }
        Button {
            Accessible.name: text
            id: cancelButton
            text: qsTr("Cancel")
            onClicked: item.cancelRequested()
            FocusFrame {}
        }
        Button {
            Accessible.name: text
            id: saveButton
            text: qsTr("Save")
            highlighted: true
            enabled: SetsTabElements.activeSetModified && SetsTabElements.activeSetValid
            onClicked: item.saveRequested()
            FocusFrame {}
        }
    }

    CurrentSensorsItem {
        visible: item.editingStored && SetsTabElements.addedSensors
        Layout.fillWidth: true
        sharedWidths: item.sharedWidths
        onColumnResized: (sharedColumn, width) => item.columnResized(sharedColumn, width)
    }
    AddSensorsItem {
        id: search
        Layout.fillWidth: true
        sharedWidths: item.sharedWidths
        onColumnResized: (sharedColumn, width) => item.columnResized(sharedColumn, width)
    }
    CurrentSensorsItem {
        visible: !item.editingStored && SetsTabElements.addedSensors
        Layout.fillWidth: true
        sharedWidths: item.sharedWidths
        onColumnResized: (sharedColumn, width) => item.columnResized(sharedColumn, width)
    }
}
