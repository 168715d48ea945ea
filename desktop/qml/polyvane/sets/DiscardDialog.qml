import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0

// Asks what becomes of the active set's edits before the page moves to another set (targetRow) or a new one (-1).
Dialog {
    id: dialog

    property int targetRow: -1

    signal saveChosen()
    signal discardChosen()

    modal: true
    anchors.centerIn: Overlay.overlay
    // The keyboard starts on the button that loses nothing: Space or Enter right after the question keeps the edits.
    onOpened: cancelButton.forceActiveFocus()
    padding: 20
    background: Rectangle {
        color: Constants.tileColor
        border.color: Constants.tileBorderColor
        radius: 4
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            text: dialog.targetRow < 0
                  ? qsTr("If you close the dialog, you will lose all unsaved changes.") + "\n"
                    + qsTr("Do you want to save before closing?")
                  : qsTr("If you switch to a different Polyvane Set, you will lose all unsaved changes.") + "\n"
                    + qsTr("Do you want to save before switching?")
            textFormat: Text.PlainText
            color: Constants.textColor
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                Accessible.name: text
                text: qsTr("Save")
                highlighted: true
                visible: SetsTabElements.activeSetValid
                FocusFrame {}
                onClicked: {
                    dialog.close()
                    dialog.saveChosen()
                }
            }
            Button {
                Accessible.name: text
                text: qsTr("Discard")
                FocusFrame {}
                onClicked: {
                    dialog.close()
                    dialog.discardChosen()
                }
            }
            Button {
                id: cancelButton
                Accessible.name: text
                text: qsTr("Cancel")
                FocusFrame {}
                onClicked: dialog.close()
            }
        }
    }
}
