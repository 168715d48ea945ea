import QtQuick
import constants 1.0

// The frame in the accent colour around a control of a tile, a dialog or the sets page while the keyboard is on it:
// the style draws none on flat buttons, radio buttons or check boxes, so without it a keyboard user cannot see where
// Tab went.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    radius: 2
    border.width: 2
    border.color: Constants.accentColor
    visible: parent.activeFocus
}
