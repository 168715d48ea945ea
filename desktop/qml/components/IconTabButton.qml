import QtQuick
import QtQuick.Controls
import constants

// A tab of the wizard's tab bar: a glyph above its text, underlined while selected.
AbstractButton {
    id: control
    property string buttonIcon: ""
    property string buttonText: ""
    property bool isSelected: false
    property bool forceDarkMode: false

    // A screen reader reads it as a tab, by its text. The button's own text is the one Qt Quick names it by once a
    // screen reader is on, in place of any name given; it is drawn by the content item below.
    text: control.buttonText
    Accessible.role: Accessible.PageTab
    Accessible.name: control.buttonText
    implicitWidth: Math.max(150, contentItem.implicitWidth + 40)
    implicitHeight: 44
    hoverEnabled: true
    FocusFrame {}

    contentItem: Row {
        spacing: 8
        anchors.centerIn: parent
        Text {
            text: control.buttonIcon
            font.pixelSize: 16
            visible: text !== ""
            color: control.enabled ? DesignSystemConstants.colorPrimaryHighlight : DesignSystemConstants.colorTextDisabled
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.buttonText
            font.pixelSize: 14
            font.bold: control.isSelected
            textFormat: Text.PlainText
            color: control.enabled ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        color: control.hovered && control.enabled ? DesignSystemConstants.colorBorder : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            visible: control.isSelected
            color: DesignSystemConstants.colorPrimaryHighlight
        }
    }
}
