import QtQml

QtObject {
    readonly property string build: "first"
}
