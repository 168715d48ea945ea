import QtQuick

// The colours of the search page for the theme in force.
QtObject {
    readonly property bool dark: typeof vraxDarkTheme !== "undefined" && vraxDarkTheme
    readonly property color page: dark ? "#1e2126" : "#f4f5f7"
    readonly property color tile: dark ? "#2a2e34" : "#ffffff"
    readonly property color hover: dark ? "#353a42" : "#e6ebf2"
    readonly property color border: dark ? "#3c424a" : "#d5dae1"
    readonly property color text: dark ? "#e8eaed" : "#1f2329"
    readonly property color secondaryText: dark ? "#9aa0a6" : "#5f6670"
    readonly property color accent: dark ? "#6ab0ff" : "#0b63c5"
    readonly property color warning: dark ? "#ff8a80" : "#c62828"
}
