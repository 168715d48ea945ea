import QtQuick
import QtQuick.Controls
import constants

// A combo box that can start without a choice and then shows its placeholder.
ComboBox {
    id: control
    property bool forceLightMode: false
    property bool forceDarkMode: false
    property bool shouldStartEmpty: true
    property string placeholderString: ""

    function shouldUseDarkMode() {
        return forceDarkMode || (!forceLightMode && DesignSystemConstants.darkMode)
    }

    currentIndex: shouldStartEmpty ? -1 : 0
    implicitHeight: 40
    contentItem: Text {
        leftPadding: 12
        text: control.displayText !== "" ? control.displayText : control.placeholderString
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: control.displayText !== "" ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
    }
    background: Rectangle {
        radius: 4
        color: DesignSystemConstants.colorPanel
        border.width: 1
        border.color: control.activeFocus ? DesignSystemConstants.colorPrimaryHighlight : DesignSystemConstants.colorBorder
    }
}
