import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import designsystemconstantsviewcontroller 1.0
import qmlssoconnectionmanager 1.0

// Developer window: drives the single-sign-on connection manager by hand and shows what it reports.
Pane {
    id: root

    readonly property DesignSystemConstantsViewController design: DesignSystemConstantsViewController {}

    Universal.theme: design.darkMode ? Universal.Dark : Universal.Light

    readonly property var manager: QmlSSOConnectionManager.get

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            text: qsTr("Single sign-on")
            font.pixelSize: 22
        }

        GridLayout {
            columns: 2
            columnSpacing: 24
            rowSpacing: 6

            Label { text: qsTr("Enforced") }
            Label { text: root.manager.authorizationEnforced() ? qsTr("yes") : qsTr("no") }
            Label { text: qsTr("Active") }
            Label { objectName: "active"; text: root.manager.ssoActive ? qsTr("yes") : qsTr("no") }
            Label { text: qsTr("Login running") }
            Label { text: root.manager.mainLoginFlowInProgress ? qsTr("yes") : qsTr("no") }
            Label { text: qsTr("Subject") }
            Label { text: root.manager.sub; textFormat: Text.PlainText }
            Label { text: qsTr("Token expires") }
            Label { text: root.manager.authTokenExpiry.toString() }
            Label { text: qsTr("Error") }
            Label { text: root.manager.error; textFormat: Text.PlainText }
        }

        RowLayout {
            spacing: 8
            Button { text: qsTr("Log in"); onClicked: root.manager.startLoginFlow() }
            Button { text: qsTr("Refresh token"); onClicked: root.manager.startRefreshFlow() }
            Button { text: qsTr("Test complete flow"); onClicked: root.manager.testCompleteFlow() }
            Button { text: qsTr("Cancel"); onClicked: root.manager.cancelCurrentAuth() }
        }

        Label {
            id: flowStatus
            objectName: "flowStatus"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }

        Item { Layout.fillHeight: true }

        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            onClicked: Qt.quit()
        }
    }

    Connections {
        target: root.manager
        function onUpdateAuthFlowStatus(status) { flowStatus.text = status }
    }
}
