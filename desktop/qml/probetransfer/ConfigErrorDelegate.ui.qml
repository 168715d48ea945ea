import QtQuick
import QtQuick.Layouts
import constants

// One finding: its icon, its text and the detail lines below it.
Item {
    id: entry
    required property var display
    readonly property var element: display

    width: ListView.view ? ListView.view.width : 600
    height: column.implicitHeight

    Text {
        id: icon
        text: entry.element.isWarning ? DesignSystemConstants.iconWarning : DesignSystemConstants.iconCancel
        color: entry.element.isWarning ? DesignSystemConstants.colorWarningBase : DesignSystemConstants.colorInvalidBase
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
            color: DesignSystemConstants.colorText
        }
        Repeater {
            model: entry.element.detailTexts
            delegate: ErrorDetailDelegate {}
        }
    }
}
