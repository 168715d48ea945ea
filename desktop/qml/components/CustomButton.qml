import QtQuick
import QtQuick.Controls

// A push button of the transfer wizards: primary, secondary or ghost, with a text or a glyph as its face.
Button {
    id: control
    property int buttonType: DesignSystemConstants.typePrimary
    property int buttonStyle: DesignSystemConstants.textOnly
    property bool forceLightMode: false

    readonly property bool primary: buttonType === DesignSystemConstants.typePrimary
    readonly property bool ghost: buttonType === DesignSystemConstants.typeGhost

    implicitHeight: 36
    implicitWidth: buttonStyle === DesignSystemConstants.textAsIcon ? 36 : Math.max(120, contentItem.implicitWidth + 32)
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !control.enabled ? Constants.colorTextDisabled
                                : control.primary ? "#FFFFFF" : Constants.colorText
    }
    background: Rectangle {
        radius: 4
        color: control.ghost ? (control.hovered ? Constants.colorBorder : "transparent")
                             : control.primary ? (control.enabled ? Constants.colorPrimaryHighlight : Constants.colorBorder)
                                               : Constants.colorPanel
        border.width: control.primary || control.ghost ? 0 : 1
        border.color: Constants.colorBorder
    }
}
