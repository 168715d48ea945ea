import QtQuick
import QtQuick.Controls

// The findings of the configuration check, one entry each.
ListView {
    clip: true
    spacing: 16
    model: transferModel.errorList
    delegate: ConfigErrorDelegate {}
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
}
