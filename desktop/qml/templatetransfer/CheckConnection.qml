import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import serverselectlistmodel 1.0
import wizard
import components
import constants

// Page 2: every server involved must reach the client's local server.
WizardContentPage {
    id: page
    // What the page needs: the wizard scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight
    property var transferModel
    property bool sourceServerCheckComplete: false
    property bool targetServerChecksComplete: false
    property bool sourceTesting: false
    property bool sourceSuccess: false
    property string sourceError: ""

    headerName: qsTr("Check connection")
    nextButtonString: qsTr("Select templates")
    nextButtonEnabled: sourceServerCheckComplete && targetServerChecksComplete
    cancelButtonVisible: false

    function sourceChanged() {
        sourceServerCheckComplete = false
    }
    function targetChanged() {
        targetServerChecksComplete = false
    }
    function watchSides() {
        // By account: two accounts may carry the same name.
        transferModel.sourceServerSqlIdChanged.disconnect(sourceChanged)
        transferModel.targetServerSqlIdChanged.disconnect(targetChanged)
        transferModel.sourceServerSqlIdChanged.connect(sourceChanged)
        transferModel.targetServerSqlIdChanged.connect(targetChanged)
    }
    function anyTargetUnchecked() {
        const targets = transferModel.selectedTargetServerList
        for (let row = 0; row < targets.rowCount(); ++row) {
            if (!targets.data(targets.index(row, 0), ServerSelectListModel.ConnectionChecked))
                return true
        }
        return false
    }

    onTransferModelChanged: if (transferModel) watchSides()
    onActivated: {
        watchSides()
        if (!sourceServerCheckComplete) {
            sourceTesting = true
            transferModel.testConnectionForSqlId(transferModel.sourceServerSqlId)
        } else {
            sourceTesting = false
            sourceSuccess = true
        }
        if (anyTargetUnchecked())
            targetServerChecksComplete = false
        if (!targetServerChecksComplete)
            transferModel.testConnectionForAllSelectedTargetServers()
    }
    onDeactivated: transferModel.abortTestConnections()
    Component.onDestruction: {
        if (transferModel) {
            transferModel.sourceServerSqlIdChanged.disconnect(sourceChanged)
            transferModel.targetServerSqlIdChanged.disconnect(targetChanged)
        }
    }

    Connections {
        target: page.transferModel
        function onSourceServerConnectionCheckFinished(success, errorString) {
            page.sourceServerCheckComplete = success
            page.sourceTesting = false
            page.sourceSuccess = success
            page.sourceError = errorString
        }
        function onAllSelectedServerConnectionChecksSucceeded() {
            page.targetServerChecksComplete = true
        }
    }

    component StatusCell: RowLayout {
        id: cell
        property bool testing
        property bool success
        property string errorText
        property string objectPrefix
        spacing: DesignSystemConstants.spacingSmall
        LoadingIcon { visible: cell.testing }
        Image {
            visible: !cell.testing
            source: cell.success ? "qrc:/svg/check_fill" : "qrc:/svg/close_fill"
            sourceSize: Qt.size(18, 18)
        }
        ExpandCollapseText {
            objectName: cell.objectPrefix + "Status"
            Layout.fillWidth: true
            text: cell.testing ? qsTr("Testing connection") : cell.success ? qsTr("Connection succesful") : cell.errorText
            color: cell.testing ? DesignSystemConstants.colorText
                                : cell.success ? DesignSystemConstants.colorValidBase : DesignSystemConstants.colorInvalidBase
        }
    }
    component HeaderRow: RowLayout {
        property string first
        Label { Layout.preferredWidth: 420; text: parent.first; font.bold: true; color: DesignSystemConstants.colorText }
        Label { Layout.preferredWidth: 180; text: qsTr("Version"); font.bold: true; color: DesignSystemConstants.colorText }
        Label { Layout.fillWidth: true; text: qsTr("Status"); font.bold: true; color: DesignSystemConstants.colorText }
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            spacing: DesignSystemConstants.spacingSmall
            Image { source: "qrc:/svg/server" + (DesignSystemConstants.darkMode ? "_dark" : ""); sourceSize: Qt.size(28, 28) }
            Label { text: qsTr("Check connection"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: DesignSystemConstants.colorText
            text: qsTr("All servers must successfully connect to Vrax Polyvane in order to transfer templates. The connectivity test might take a moment. If the connection fails, check the proxy or network settings of the respective server.")
        }
        HeaderRow { first: qsTr("Source server") }
        RowLayout {
            Text {
                Layout.preferredWidth: 420
                text: page.transferModel.sourceServerName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: DesignSystemConstants.colorText
            }
            Text {
                Layout.preferredWidth: 180
                text: page.transferModel.sourceServerVersionNumber
                textFormat: Text.PlainText
                color: DesignSystemConstants.colorText
            }
            StatusCell {
                Layout.fillWidth: true
                objectPrefix: "source"
                testing: page.sourceTesting
                success: page.sourceSuccess
                errorText: page.sourceError
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: DesignSystemConstants.colorPanel
            border.color: DesignSystemConstants.colorBorder
            radius: 4
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: DesignSystemConstants.spacingBase
                HeaderRow { first: qsTr("Target server") }
                ListView {
                    id: targets
                    objectName: "targetList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: CustomVerticalScrollBar {}
                    model: page.transferModel.selectedTargetServerList
                    delegate: RowLayout {
                        required property int index
                        required property string serverName
                        required property var versionNumber
                        required property var connectionChecked
                        required property var connectionCheckSuccess
                        required property var connectionCheckErrorString
                        width: targets.width
                        height: 36
                        Text {
                            Layout.preferredWidth: 420
                            text: parent.serverName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: DesignSystemConstants.colorText
                        }
                        Text {
                            Layout.preferredWidth: 180
                            text: parent.versionNumber || ""
                            textFormat: Text.PlainText
                            color: DesignSystemConstants.colorText
                        }
                        StatusCell {
                            Layout.fillWidth: true
                            objectPrefix: "target" + parent.index
                            testing: !parent.connectionChecked
                            success: !!parent.connectionCheckSuccess
                            errorText: parent.connectionCheckErrorString || ""
                        }
                    }
                }
            }
        }
    }
}
