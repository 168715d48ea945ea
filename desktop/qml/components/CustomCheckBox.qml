import QtQuick
import QtQuick.Controls
import constants

// A check box whose text is shown as plain text.
CheckBox {
    id: control
    property bool forceLightMode: false
    // A long text may wrap into further lines where its row is narrow, instead of being cut.
    property int textWrapMode: Text.NoWrap

    // Read by its text, whether or not a screen reader was running when the box was made.
    Accessible.name: text
    FocusFrame {}

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        wrapMode: control.textWrapMode
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
    }
}
