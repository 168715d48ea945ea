pragma Singleton
import QtQuick

// The colours and sizes the Polyvane pages share. Each page copies the window's theme into darkMode when it loads.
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
}
