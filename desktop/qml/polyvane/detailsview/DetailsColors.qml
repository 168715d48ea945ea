import QtQuick

// The colours, fonts and icons of the details tree for the theme in force.
QtObject {
    property bool dark: false

    readonly property color background: dark ? "#1e2126" : "#ffffff"
    readonly property color border: dark ? "#343637" : "#efeeee"
    readonly property color text: dark ? "#e8eaed" : "#1f2329"
    readonly property color secondaryText: dark ? "#9aa0a6" : "#5f6670"
    readonly property color secondaryActionLight: dark ? "#2f3a4a" : "#dce8f7"
    readonly property color secondaryActionBackground: dark ? "#2a2e34" : "#f0f2f5"
    readonly property color primaryHighlight: dark ? "#23384f" : "#e1edfb"
    readonly property color secondaryHighlight: dark ? "#2c4662" : "#cfe0f5"
    readonly property string downIcon: dark ? "qrc:/theme/windows/windows-down-arrow-dark"
                                            : "qrc:/theme/windows/windows-down-arrow"
    readonly property string rightIcon: dark ? "qrc:/theme/windows/windows-right-arrow-dark"
                                             : "qrc:/theme/windows/windows-right-arrow"
    readonly property font regularFont: Qt.font({ family: "Roboto", pixelSize: 13 })
    // How long a server row must be held before it can be dragged.
    readonly property int dragHoldTime: 200

    // The colour of a sensor's status, by its raw value; values outside the table are grey.
    function statusColor(status) {
        switch (status) {
        case 3: return "#b8c419"
        case 4: return "#f5c500"
        case 5: return "#e30613"
        case 7: case 8: case 9: case 11: case 12: return "#477ec0"
        case 10: return "#f59c00"
        case 13: return "#e67278"
        case 14: return "#e30613"
        default: return "#878787"
        }
    }

    // Warning and Down carry a line of their colour along the cell's bottom.
    function underlined(status) {
        return status === 4 || status === 5
    }
}
