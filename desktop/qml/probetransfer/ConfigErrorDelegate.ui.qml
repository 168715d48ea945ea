import QtQuick
import QtQuick.Layouts

// One finding: its icon, its text and the detail lines below it.
Item {
    id: entry
    required property var display
    readonly property var element: display

    width: ListView.view ? ListView.view.width : 600
    height: column.implicitHeight

    Text {
        id: icon
        text: entry.element.isWarning ? Constants.iconWarning : Constants.iconCancel
        color: entry.element.isWarning ? Constants.colorWarningBase : Constants.colorInvalidBase
        font.pixelSize: 18
    }
    Column {
        id: column
        x: icon.font.pixelSize + 14
        spacing: 4
        Text {
            width: 600
            text: entry.element.errorText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Constants.colorText
        }
        Repeater {
            model: entry.element.detailTexts
            delegate: ErrorDetailDelegate {}
        }
    }
}
