pragma Singleton
import QtQuick

// Sizes, spacings, colours, fonts, icon glyphs and button kinds of the transfer wizards and the details tree. Each
// page copies the window's theme into darkMode when it loads.
QtObject {
    property bool darkMode: false

    readonly property int width: 1200
    readonly property int height: 815
    readonly property int widthContentMax: 1100

    readonly property int spacingTiny: 4
    readonly property int spacingSmall: 8
    readonly property int spacingBase: 12
    readonly property int spacingDefault: 16
    readonly property int spacingPageSectionInternal: 24

    readonly property int typePrimary: 0
    readonly property int typeSecondary: 1
    readonly property int typeGhost: 2
    readonly property int textOnly: 0
    readonly property int textAsIcon: 1
    readonly property int iconAndText: 2

    readonly property color colorBackground: darkMode ? "#1E1F24" : "#F4F4F7"
    readonly property color colorText: darkMode ? "#E8E8EC" : "#1C1D21"
    readonly property color colorTextDisabled: darkMode ? "#6E7079" : "#A3A5AD"
    readonly property color colorSecondaryAction: darkMode ? "#2A2C33" : "#E3E4EA"
    readonly property color colorPrimaryHighlight: darkMode ? "#4DA3FF" : "#0F6CBD"
    readonly property color colorValidBase: darkMode ? "#5CC97B" : "#1E8A3E"
    readonly property color colorInvalidBase: darkMode ? "#FF6B6B" : "#C62828"
    readonly property color colorWarningBase: darkMode ? "#FFC247" : "#B86E00"
    readonly property color colorPanel: darkMode ? "#26282E" : "#FFFFFF"
    readonly property color colorBorder: darkMode ? "#3A3C44" : "#D0D2DA"
    readonly property color colorThemedLinkText: darkMode ? "#7FBFFF" : "#0F6CBD"

    // Glyphs that every system font has.
    readonly property string iconBack: "\u2190"
    readonly property string iconForward: "\u2192"
    readonly property string iconCheckmark: "\u2713"
    readonly property string iconServerSelection: "\u25A4"
    readonly property string iconSettings: "\u2699"
    readonly property string iconGear: "\u2699"
    readonly property string iconSummary: "\u2630"
    readonly property string iconWarning: "\u26A0"
    readonly property string iconCancel: "\u2715"
    readonly property string iconQuestionmark: "?"
    readonly property string iconRedo: "\u21BB"

    readonly property font fontDefault: Qt.font({ pixelSize: 14 })
    readonly property font fontSmall: Qt.font({ pixelSize: 12 })
    readonly property font fontLarge: Qt.font({ pixelSize: 18 })
    readonly property font fontHeading: Qt.font({ pixelSize: 22, bold: true })

    // The details tree: the gaps beside its scroll bars and cells, and its expand arrows.
    readonly property int spacingXSmall: 2
    readonly property int spacingXXSmall: 2
    readonly property string downIcon: darkMode ? "qrc:/theme/windows/windows-down-arrow-dark"
                                                : "qrc:/theme/windows/windows-down-arrow"
    readonly property string rightIcon: darkMode ? "qrc:/theme/windows/windows-right-arrow-dark"
                                                 : "qrc:/theme/windows/windows-right-arrow"
}
