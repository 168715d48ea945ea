import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import testqmlwindowviewcontroller 1.0

// Developer window: the Quick controls in the client's style, to check how they look in both themes.
Pane {
    id: root

    readonly property TestQMLWindowViewController controller: TestQMLWindowViewController {}

    Universal.theme: controller.darkTheme ? Universal.Dark : Universal.Light

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 14

        RowLayout {
            Label {
                text: qsTr("QML Component test")
                font.pixelSize: 22
                Layout.fillWidth: true
            }
            Switch {
                objectName: "darkThemeSwitch"
                text: qsTr("Dark theme")
                checked: root.controller.darkTheme
                onToggled: root.controller.darkTheme = checked
            }
        }

        RowLayout {
            spacing: 8
            Button { text: qsTr("Button") }
            Button { text: qsTr("Highlighted"); highlighted: true }
            Button { text: qsTr("Disabled"); enabled: false }
            ToolButton { text: "\u2699" }
        }

        RowLayout {
            spacing: 16
            CheckBox { text: qsTr("Check box"); checked: true }
            Switch { text: qsTr("Switch") }
            RadioButton { text: qsTr("First"); checked: true }
            RadioButton { text: qsTr("Second") }
        }

        RowLayout {
            spacing: 16
            TextField { placeholderText: qsTr("Text field"); Layout.preferredWidth: 240 }
            ComboBox { model: [qsTr("First entry"), qsTr("Second entry"), qsTr("Third entry")] }
            SpinBox { value: 42 }
        }

        Slider { id: slider; from: 0; to: 100; value: 40; Layout.preferredWidth: 400 }
        ProgressBar { from: 0; to: 100; value: slider.value; Layout.preferredWidth: 400 }
        BusyIndicator { running: true }

        TabBar {
            Layout.preferredWidth: 400
            TabButton { text: qsTr("One") }
            TabButton { text: qsTr("Two") }
            TabButton { text: qsTr("Three") }
        }

        Item { Layout.fillHeight: true }

        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            onClicked: Qt.quit()
        }
    }
}
