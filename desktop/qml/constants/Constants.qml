pragma Singleton
import QtQuick

// The colours and sizes the Polyvane pages share. Each page copies the window's theme into darkMode (the details
// tree into darkThemeInUse) when it loads.
QtObject {
    property bool darkMode: false

    readonly property color pageColor: darkMode ? "#1b1e28" : "#eef0f3"
    readonly property color tileColor: darkMode ? "#252937" : "#ffffff"
    readonly property color tileBorderColor: darkMode ? "#343a4d" : "#d9dde3"
    readonly property color textColor: darkMode ? "#ffffff" : "#1f2329"
    readonly property color secondaryTextColor: darkMode ? "#aab0c0" : "#5c6370"
    readonly property color accentColor: "#0a7bc2"
    readonly property color hoverColor: darkMode ? "#2f3445" : "#f3f5f8"

    readonly property int tileWidth: 320
    readonly property int tileHeight: 300
    readonly property int tileSpacing: 16
    readonly property int titleBarHeight: 36

    // The details tree.
    property bool darkThemeInUse: false
    readonly property int width: 800
    readonly property int height: 600
    readonly property color themedBackgroundColor: darkThemeInUse ? "#1e2126" : "#ffffff"
    readonly property color themedBorderColor: darkThemeInUse ? "#343637" : "#efeeee"
    readonly property color themedSecondaryActionLightColor: darkThemeInUse ? "#2f3a4a" : "#dce8f7"
    readonly property color themedSecondaryActionBackgroundColor: darkThemeInUse ? "#2a2e34" : "#f0f2f5"
    readonly property color themedPrimaryHighlightColor: darkThemeInUse ? "#23384f" : "#e1edfb"
    readonly property color themedSecondaryHighlightColor: darkThemeInUse ? "#2c4662" : "#cfe0f5"
    readonly property font regularFont: Qt.font({ family: "Roboto", pixelSize: 13 })
    // How long a server row must be held before it can be dragged.
    readonly property int dragHoldTime: 200
}
