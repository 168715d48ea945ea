import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import setsglobals 1.0
import constants 1.0
import components 1.0

// The sets page of the Polyvane window: the stored sets and the editor of one set.
QuickWidgetPage {
    id: root

    // The loaded page, for whoever drives it from outside (null while loading).
    readonly property alias page: loader.item

    Universal.theme: SetsGlobals.darkThemeInUse ? Universal.Dark : Universal.Light
    color: Constants.pageColor
    Component.onCompleted: Constants.darkMode = SetsGlobals.darkThemeInUse

    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        source: "sets/PolyvaneSetsPage.ui.qml"
    }
}
