import QtQuick
import QtQuick.Controls

// The servers, one row each, in the order of the server list.
Page {
    id: treePage

    background: Rectangle {
        color: detailsColors.background
    }

    ListView {
        id: serverList
        objectName: "serverList"
        anchors.fill: parent
        spacing: 0
        clip: true
        model: typeof detailsTreeModel !== "undefined" ? detailsTreeModel : null

        ScrollBar.vertical: ScrollBar {
            id: listScrollBar
            policy: serverList.contentHeight > serverList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: SensorPageGridViewContainer {
            width: serverList.width - listScrollBar.width - 2
            listView: serverList
            serverModel: serverList.model
        }
    }
}
