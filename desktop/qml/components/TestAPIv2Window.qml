import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import designsystemconstantsviewcontroller 1.0
import testapiv2viewcontroller 1.0

// Developer window: which registered servers answer on the second API, read afresh every two seconds.
Pane {
    id: root

    readonly property TestAPIv2ViewController controller: TestAPIv2ViewController {}
    readonly property DesignSystemConstantsViewController design: DesignSystemConstantsViewController {}

    Universal.theme: design.darkMode ? Universal.Dark : Universal.Light

    Timer {
        interval: 2000
        running: true
        repeat: true
        onTriggered: {
            serverList.model = []
            serverList.model = Qt.binding(() => root.controller.accounts)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: "API v2"
            font.pixelSize: 22
        }

        ListView {
            id: serverList
            objectName: "serverList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: root.controller.accounts
            delegate: RowLayout {
                required property var modelData
                spacing: 24
                Label {
                    text: parent.modelData.displayName
                    textFormat: Text.PlainText
                    font.bold: true
                    Layout.preferredWidth: 260
                }
                Label {
                    text: parent.modelData.server
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 360
                }
                Label {
                    text: parent.modelData.version
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 160
                }
                Label {
                    text: parent.modelData.apiV2Available ? qsTr("second API available") : qsTr("first API only")
                }
            }
        }
    }
}
