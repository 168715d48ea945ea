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

    // What the box shows: its choice, or the placeholder while it has none.
    readonly property string shownText: displayText !== "" ? displayText : placeholderString

    function shouldUseDarkMode() {
        return forceDarkMode || (!forceLightMode && DesignSystemConstants.darkMode)
    }

    currentIndex: shouldStartEmpty ? -1 : 0
    // A screen reader gets no value from a Qt Quick combo box: what it shows goes with its name as the description.
    Accessible.description: shownText
    implicitHeight: 40
    contentItem: Text {
        leftPadding: 12
        text: control.shownText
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
