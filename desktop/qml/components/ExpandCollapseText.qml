import QtQuick
import constants

// A plain text shown on a given number of lines; a click shows all of it, another click folds it again.
Item {
    id: root
    property string text: ""
    property color color: DesignSystemConstants.colorText
    property font font: DesignSystemConstants.fontDefault
    property int collapsedLines: 1
    property bool expanded: false

    implicitHeight: shown.implicitHeight
    implicitWidth: shown.implicitWidth

    Text {
        id: shown
        width: root.width
        text: root.text
        color: root.color
        font: root.font
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 1000 : root.collapsedLines
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        enabled: shown.truncated || root.expanded
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.expanded = !root.expanded
    }
}
