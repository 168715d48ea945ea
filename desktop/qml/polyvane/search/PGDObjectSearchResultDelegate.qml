import QtQuick

// A probe, group or device of the results.
SearchResultTile {
    required property var model
    name: model.name
    path: model.path
    onActivated: model.activateIndex = true
}
