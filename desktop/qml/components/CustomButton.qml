import QtQuick
import QtQuick.Controls
import constants

// A push button of the transfer wizards: primary, secondary or ghost; its face is its text, a glyph (the text shown
// as an icon), or an image beside the text.
Button {
    id: control
    property int buttonType: DesignSystemConstants.typePrimary
    property int buttonStyle: DesignSystemConstants.textOnly
    property string buttonImage: ""
    property bool forceLightMode: false

    readonly property bool primary: buttonType === DesignSystemConstants.typePrimary
    readonly property bool ghost: buttonType === DesignSystemConstants.typeGhost
    readonly property bool withImage: buttonStyle === DesignSystemConstants.iconAndText && buttonImage !== ""

    // Read by its text, whether or not a screen reader was running when the button was made.
    Accessible.name: text
    implicitHeight: 36
    implicitWidth: buttonStyle === DesignSystemConstants.textAsIcon ? 36 : Math.max(120, contentItem.implicitWidth + 32)
    hoverEnabled: true
    FocusFrame {}

    contentItem: Item {
        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
        Row {
            id: face
            anchors.centerIn: parent
            spacing: DesignSystemConstants.spacingSmall
            // The image follows the text of a primary button (a forward arrow) and leads it on the others.
            layoutDirection: control.primary ? Qt.RightToLeft : Qt.LeftToRight
            Image {
                visible: control.withImage
                source: control.withImage ? control.buttonImage : ""
                sourceSize: Qt.size(16, 16)
                anchors.verticalCenter: parent.verticalCenter
                opacity: control.enabled ? 1 : 0.4
            }
            Text {
                text: control.text
                font: control.font
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                color: !control.enabled ? DesignSystemConstants.colorTextDisabled
                                        : control.primary ? "#FFFFFF" : DesignSystemConstants.colorText
            }
        }
    }
    background: Rectangle {
        radius: 4
        color: control.ghost ? (control.hovered ? DesignSystemConstants.colorBorder : "transparent")
                             : control.primary ? (control.enabled ? DesignSystemConstants.colorPrimaryHighlight : DesignSystemConstants.colorBorder)
                                               : DesignSystemConstants.colorPanel
        border.width: control.primary || control.ghost ? 0 : 1
        border.color: DesignSystemConstants.colorBorder
    }
}
