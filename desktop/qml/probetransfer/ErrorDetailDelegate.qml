import QtQuick

Text {
    required property string modelData
    text: modelData
    textFormat: Text.PlainText
    color: Constants.colorText
}
