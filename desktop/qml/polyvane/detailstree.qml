import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import detailsglobals 1.0
import constants 1.0
import components 1.0

// The tree mode of the details view: the servers as rows that can be dragged into another order, each expanding
// into a grid of its sensors.
QuickWidgetPage {
    id: _detailstreeRoot

    signal showSensor(var id, int sqlId)

    width: Constants.width
    height: Constants.height
    color: Constants.themedBackgroundColor
    Universal.theme: DetailsGlobals.darkThemeInUse ? Universal.Dark : Universal.Light

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        asynchronous: true
        width: parent.width - 8
        height: parent.height
        Universal.theme: DetailsGlobals.darkThemeInUse ? Universal.Dark : Universal.Light
    }

    Rectangle {
        anchors.right: parent.right
        width: 8
        height: parent.height
        color: Constants.themedBackgroundColor
    }

    Component.onCompleted: {
        Constants.darkThemeInUse = DetailsGlobals.darkThemeInUse
        DesignSystemConstants.darkMode = DetailsGlobals.darkThemeInUse
        pageLoader.source = "detailsview/SensorPageTreeView.qml"
    }
}
