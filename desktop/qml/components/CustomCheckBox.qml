import QtQuick
import QtQuick.Controls
import constants

// A check box whose text is shown as plain text.
CheckBox {
    id: control
    property bool forceLightMode: false

    // Read by its text, whether or not a screen reader was running when the box was made.
    Accessible.name: text

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
    }
}
