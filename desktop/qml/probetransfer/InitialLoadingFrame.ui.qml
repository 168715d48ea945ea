import QtQuick
import QtQuick.Controls

Item {
    BusyIndicator {
        anchors.centerIn: parent
        running: true
        scale: 3
    }
}
