import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import datatransferutils 1.0
import splunkanalyticstrackingdata 1.0
import wizard
import components
import constants

// Page 4: the copy and its result per target.
WizardContentPage {
    id: page
    // What the page needs: the wizard scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight
    property var transferModel
    property var splunkAnalytics
    readonly property int status: transferModel.mainTransferStatus
    readonly property bool finished: status === DataTransferUtils.Fail || status === DataTransferUtils.Success

    headerName: qsTr("Transfer templates")
    nextButtonString: qsTr("Finish")
    nextButtonEnabled: finished
    backButtonVisible: status === DataTransferUtils.Pending
    cancelButtonString: qsTr("New transfer")
    cancelButtonVisible: finished
    cancelButtonStyle: DesignSystemConstants.iconAndText
    cancelButtonImage: "qrc:/common/redo_icon" + (DesignSystemConstants.darkMode ? "_dark" : "")

    function nextButtonClicked() {
        closeDialog()
    }
    function cancelButtonClicked() {
        goToPage(0)
    }
    function statusText(value) {
        switch (value) {
        case DataTransferUtils.InProgress: return qsTr("In progress")
        case DataTransferUtils.Success: return qsTr("Success")
        case DataTransferUtils.Fail: return qsTr("Error")
        default: return ""
        }
    }
    function statusColor(value) {
        switch (value) {
        case DataTransferUtils.Success: return DesignSystemConstants.colorValidBase
        case DataTransferUtils.Fail: return DesignSystemConstants.colorInvalidBase
        default: return DesignSystemConstants.colorText
        }
    }

    onActivated: transferModel.resetTemplateResults()
    onStatusChanged: {
        if (status === DataTransferUtils.Success)
            splunkAnalytics.incValue(SplunkAnalyticsTrackingData.TemplateTransferSuccess)
        else if (status === DataTransferUtils.Fail)
            splunkAnalytics.incValue(SplunkAnalyticsTrackingData.TemplateTransferFailed)
    }

    component ServerSide: ColumnLayout {
        property string name
        property string role
        spacing: DesignSystemConstants.spacingTiny
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 300
            text: parent.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            color: DesignSystemConstants.colorText
        }
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/svg/server" + (DesignSystemConstants.darkMode ? "_dark" : "")
            sourceSize: Qt.size(40, 40)
        }
        Label { Layout.alignment: Qt.AlignHCenter; text: parent.role; color: DesignSystemConstants.colorTextDisabled }
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            spacing: DesignSystemConstants.spacingSmall
            Image { source: "qrc:/svg/tickets" + (DesignSystemConstants.darkMode ? "_dark" : ""); sourceSize: Qt.size(28, 28) }
            Label { text: qsTr("Transfer templates"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            textFormat: Text.RichText
            color: DesignSystemConstants.colorText
            text: qsTr("Click <b>Start transfer</b> to transfer the templates.")
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            ServerSide {
                id: sourceSide
                x: parent.width / 4 - width / 2
                name: page.transferModel.sourceServerName
                role: qsTr("Source server")
            }
            ServerSide {
                id: targetSide
                x: parent.width * 3 / 4 - width / 2
                name: page.transferModel.targetServerName
                role: qsTr("Target server")
            }
            CustomProgressBar {
                objectName: "progress"
                x: parent.width / 4 + 40
                width: parent.width / 2 - 80
                y: 40
                indeterminate: page.status === DataTransferUtils.InProgress
                value: page.status === DataTransferUtils.Success ? 100 : 0
            }
            CustomButton {
                objectName: "startTransfer"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                visible: page.status === DataTransferUtils.Pending
                text: qsTr("Start transfer")
                onClicked: page.transferModel.startTemplatesTransfer()
            }
            Text {
                objectName: "transferStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 66
                visible: page.status !== DataTransferUtils.Pending
                text: page.statusText(page.status)
                font: DesignSystemConstants.fontLarge
                color: page.statusColor(page.status)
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
                RowLayout {
                    Label { Layout.preferredWidth: 455; text: qsTr("Target server"); font.bold: true; color: DesignSystemConstants.colorText }
                    Label { Layout.preferredWidth: 200; text: qsTr("Transfer status"); font.bold: true; color: DesignSystemConstants.colorText }
                    Label { Layout.fillWidth: true; text: qsTr("Details"); font.bold: true; color: DesignSystemConstants.colorText }
                }
                ListView {
                    id: results
                    objectName: "resultList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: CustomVerticalScrollBar {}
                    model: page.transferModel.selectedTargetServerList
                    delegate: RowLayout {
                        id: resultRow
                        required property int index
                        required property string serverName
                        required property var transferStatus
                        required property var transferErrorString
                        width: results.width
                        height: 36
                        Text {
                            Layout.preferredWidth: 455
                            text: resultRow.serverName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: resultRow.transferStatus === DataTransferUtils.Fail ? DesignSystemConstants.colorInvalidBase
                                                                                      : DesignSystemConstants.colorText
                        }
                        RowLayout {
                            Layout.preferredWidth: 200
                            spacing: DesignSystemConstants.spacingSmall
                            LoadingIcon { visible: resultRow.transferStatus === DataTransferUtils.InProgress }
                            Image {
                                visible: resultRow.transferStatus === DataTransferUtils.Fail
                                         || resultRow.transferStatus === DataTransferUtils.Success
                                source: resultRow.transferStatus === DataTransferUtils.Fail ? "qrc:/svg/close_fill" : "qrc:/svg/check_fill"
                                sourceSize: Qt.size(18, 18)
                            }
                            Text {
                                objectName: "resultStatus" + resultRow.index
                                text: page.statusText(resultRow.transferStatus)
                                color: page.statusColor(resultRow.transferStatus)
                            }
                            Item { Layout.fillWidth: true }
                        }
                        ExpandCollapseText {
                            objectName: "resultDetails" + resultRow.index
                            Layout.fillWidth: true
                            text: resultRow.transferErrorString || ""
                        }
                    }
                }
            }
        }
    }
}
