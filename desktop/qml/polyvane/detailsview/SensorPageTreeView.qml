import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import detailsglobals 1.0
import constants 1.0
import components 1.0

// The servers, one row each, in the order of the server list.
Page {
    id: treePage
    // A page reads to a screen reader as a tab; it says what it lists.
    Accessible.name: qsTr("Servers")

    width: Constants.width
    height: Constants.height
    Universal.theme: DetailsGlobals.darkThemeInUse ? Universal.Dark : Universal.Light

    background: Rectangle {
        color: Constants.themedBackgroundColor
    }

    ListView {
        id: serverList
        objectName: "serverList"
        anchors.fill: parent
        spacing: 0
        clip: true
        model: DetailsGlobals.polyvaneSensorsTreeModel
        // The keyboard reaches the servers too: Up and Down go from one to the next, each server's row opens and
        // closes it (below), and Tab goes on into an open server's sensors.
        activeFocusOnTab: true
        keyNavigationEnabled: true

        ScrollBar.vertical: CustomVerticalScrollBar {
            id: listScrollBar
            policy: serverList.contentHeight > serverList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            background: Rectangle {
                color: Constants.themedBackgroundColor
            }
        }

        delegate: SensorPageGridViewContainer {
            width: serverList.width - listScrollBar.width - DesignSystemConstants.spacingXSmall
            listView: serverList
            serverModel: serverList.model
        }
    }
}
