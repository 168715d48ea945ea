import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import constants

// The probe-transfer wizard: a busy screen while the frame (and with it the transfer model) loads.
Rectangle {
    id: root
    signal openConfigViewer(variant fileList, bool blockingWindow, bool forceNewInstance)

    color: DesignSystemConstants.colorBackground
    Universal.theme: DesignSystemConstants.darkMode ? Universal.Dark : Universal.Light

    Loader {
        id: busyLoader
        anchors.fill: parent
        asynchronous: true
        onLoaded: mainLoader.source = "DataTransferFrame.ui.qml"
    }
    Loader {
        id: mainLoader
        anchors.fill: parent
        asynchronous: true
        onStatusChanged: {
            if (status === Loader.Ready)
                busyLoader.source = ""
        }
    }
    Connections {
        target: mainLoader.item
        ignoreUnknownSignals: true
        function onOpenConfigViewer(fileList, blockingWindow, forceNewInstance) {
            root.openConfigViewer(fileList, blockingWindow, forceNewInstance)
        }
    }
    Component.onCompleted: {
        DesignSystemConstants.darkMode = typeof vraxDarkTheme !== "undefined" && vraxDarkTheme
        busyLoader.source = "InitialLoadingFrame.ui.qml"
    }
}
