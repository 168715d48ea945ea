import QtQuick
import "logic.js" as Logic

// Rich text written by the wizard itself (never a server's text); only its web links open.
Text {
    property string linkLabelText: ""
    property bool forceLightMode: false

    text: linkLabelText
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    color: Constants.colorText
    onLinkActivated: function(link) {
        if (Logic.isWebLink(link))
            Qt.openUrlExternally(link)
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
