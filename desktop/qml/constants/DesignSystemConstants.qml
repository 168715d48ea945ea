pragma Singleton
import QtQuick

// Spacings, button kinds and themed colours of the transfer wizards.
QtObject {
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

    readonly property color colorThemedLinkText: Constants.darkMode ? "#7FBFFF" : "#0F6CBD"
}
