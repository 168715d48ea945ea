import QtQuick
import constants

// The numbered mark of one wizard page in the step bar, with the page's name below it.
Item {
    id: bubble
    property int number: 1
    property string headerName: ""
    property bool current: false
    property bool passed: false

    implicitWidth: 160
    implicitHeight: circle.height + label.implicitHeight + DesignSystemConstants.spacingTiny

    Rectangle {
        id: circle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 28
        height: 28
        radius: 14
        color: bubble.current || bubble.passed ? DesignSystemConstants.colorPrimaryHighlight : "transparent"
        border.width: 2
        border.color: bubble.current || bubble.passed ? DesignSystemConstants.colorPrimaryHighlight
                                                      : DesignSystemConstants.colorTextDisabled
        Text {
            anchors.centerIn: parent
            text: bubble.passed ? DesignSystemConstants.iconCheckmark : bubble.number
            color: bubble.current || bubble.passed ? "#FFFFFF" : DesignSystemConstants.colorTextDisabled
            font.bold: true
        }
    }
    Text {
        id: label
        anchors.top: circle.bottom
        anchors.topMargin: DesignSystemConstants.spacingTiny
        anchors.horizontalCenter: parent.horizontalCenter
        width: bubble.width
        horizontalAlignment: Text.AlignHCenter
        text: bubble.headerName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: bubble.current
        color: bubble.current ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
    }
}
