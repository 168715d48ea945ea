import QtQuick

// A spinning ring for work under way.
Image {
    id: icon
    property bool running: visible

    source: Qt.resolvedUrl("loading.svg")
    sourceSize: Qt.size(20, 20)
    RotationAnimator on rotation {
        running: icon.running
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
