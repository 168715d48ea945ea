import QtQuick
import QtQuick.Controls
import constants

// The vertical scroll bar of the wizards' lists; shown only when the content does not fit.
ScrollBar {
    id: bar
    orientation: Qt.Vertical
    policy: size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: bar.pressed ? DesignSystemConstants.colorPrimaryHighlight : DesignSystemConstants.colorBorder
    }
}
