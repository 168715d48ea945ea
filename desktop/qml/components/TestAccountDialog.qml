import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import debugaccountswindowviewcontroller 1.0
import designsystemconstantsviewcontroller 1.0

// Developer window: what the client holds about each registered account, read afresh every two seconds. Only
// what the account offers as properties is shown, so no credential ever reaches this window.
Pane {
    id: root

    readonly property DebugAccountsWindowViewController controller: DebugAccountsWindowViewController {}
    readonly property DesignSystemConstantsViewController design: DesignSystemConstantsViewController {}

    Universal.theme: design.darkMode ? Universal.Dark : Universal.Light

    readonly property var fields: ["sqlId", "name", "server", "username", "version", "serverGuid", "userId",
        "isValid", "readOnly", "readOnlyAcknowledge", "isAdmin", "editionType", "timeZoneString", "apiV2Available"]

    function reload() {
        accountList.model = []
        accountList.model = Qt.binding(() => root.controller.accounts)
    }

    Timer {
        interval: 2000
        running: true
        repeat: true
        onTriggered: root.reload()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: qsTr("Account Debug")
            font.pixelSize: 22
        }

        Label {
            objectName: "accountCount"
            text: qsTr("%n account(s)", "", root.controller.accounts.length)
        }

        ListView {
            id: accountList
            objectName: "accountList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 16
            model: root.controller.accounts
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                spacing: 2

                Label {
                    text: entry.modelData.displayName
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.bold: true
                }

                Repeater {
                    model: root.fields
                    delegate: RowLayout {
                        required property string modelData
                        spacing: 24
                        Label {
                            text: parent.modelData
                            opacity: 0.7
                            Layout.preferredWidth: 200
                        }
                        Label {
                            text: String(entry.modelData[parent.modelData])
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }
}
