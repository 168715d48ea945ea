import QtQuick
import constants

Text {
    required property string modelData
    text: modelData
    textFormat: Text.PlainText
    color: DesignSystemConstants.colorText
}
