import QtQuick
import constants

// Rich text written by the client itself (never a server's text); only its web links open.
Text {
    id: label
    property string linkLabelText: ""
    property bool forceLightMode: false

    function isWebLink(link) {
        return /^https?:\/\//i.test(String(link))
    }

    text: linkLabelText
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    color: DesignSystemConstants.colorText
    onLinkActivated: function(link) {
        if (label.isWebLink(link))
            Qt.openUrlExternally(link)
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
