import QtQuick

// A text that leads elsewhere: a click, or Return, Enter or Space once Tab has reached it, activates it, and a
// screen reader reads it as a link by its text and presses it. It is lit while the pointer or the focus is on it,
// and framed while the focus is.
Text {
    id: link

    signal activated()
    readonly property bool lit: area.containsMouse || activeFocus
    property alias cursorShape: area.cursorShape

    activeFocusOnTab: true
    textFormat: Text.PlainText
    elide: Text.ElideRight

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activated()
    }
    FocusFrame {}
}
