import QtQml

QtObject {
    readonly property string build: "second"
}
