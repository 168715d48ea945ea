import QtQuick

// A part of the results page that the keyboard reaches and presses as a click does: Tab stops at it, Space or Enter
// presses it, a frame shows where the focus is, and a screen reader reads it as a button by its name.
MouseArea {
    id: area
    property string name
    signal activated()

    activeFocusOnTab: true
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: activated()
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    onClicked: activated()

    FocusFrame {}
}
