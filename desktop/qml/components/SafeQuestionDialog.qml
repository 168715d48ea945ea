import QtQuick
import QtQuick.Controls

// A question whose Yes deletes, replaces or removes something: it opens with No focused, so that the first key the
// user presses never goes ahead.
Dialog {
    modal: true
    standardButtons: Dialog.Yes | Dialog.No
    onOpened: standardButton(Dialog.No).forceActiveFocus()
    // The style draws no focus on the buttons: without the frame nobody sees that No is the one Enter presses.
    footer: DialogButtonBox {
        delegate: Button {
            FocusFrame {}
        }
    }
}
