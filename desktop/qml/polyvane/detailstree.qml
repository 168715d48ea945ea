import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import "detailsview"

// The tree mode of the details view: the servers as rows that can be dragged into another order, each expanding
// into a grid of its sensors. The view publishes the servers as "detailsTreeModel" and the theme as
// "vraxDarkTheme".
Rectangle {
    id: _detailstreeRoot

    signal showSensor(var id, int sqlId)

    readonly property bool darkThemeInUse: typeof vraxDarkTheme !== "undefined" && vraxDarkTheme

    width: 800
    height: 600
    color: detailsColors.background
    Universal.theme: darkThemeInUse ? Universal.Dark : Universal.Light

    DetailsColors {
        id: detailsColors
        dark: _detailstreeRoot.darkThemeInUse
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        asynchronous: true
        width: parent.width - 8
        height: parent.height
        Universal.theme: _detailstreeRoot.Universal.theme
    }

    Rectangle {
        anchors.right: parent.right
        width: 8
        height: parent.height
        color: detailsColors.background
    }

    Component.onCompleted: pageLoader.source = "detailsview/SensorPageTreeView.qml"
}
