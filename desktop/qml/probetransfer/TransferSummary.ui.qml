import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import datatransfermodel 1.0
import components
import constants

// Page 4: what will be transferred, and the transfer's state.
Item {
    id: page
    // What the page needs: the frame scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight
    readonly property int status: transferModel.transferStatus

    component SystemColumn: ColumnLayout {
        property string heading
        property string serverName
        property string serverHost
        Layout.preferredWidth: page.width / 3
        Label { text: parent.heading; color: DesignSystemConstants.colorText }
        Text { Layout.fillWidth: true; text: parent.serverName; font.bold: true; textFormat: Text.PlainText; elide: Text.ElideRight; color: DesignSystemConstants.colorText }
        Text { Layout.fillWidth: true; text: parent.serverHost; textFormat: Text.PlainText; elide: Text.ElideRight; color: DesignSystemConstants.colorText }
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            Text { text: DesignSystemConstants.iconSummary; font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorPrimaryHighlight }
            Label { text: qsTr("Summary"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The following probes will be transferred from the source system to the target system.")
            color: DesignSystemConstants.colorText
        }
        Label { text: qsTr("Probes"); font.bold: true; color: DesignSystemConstants.colorText }
        GridView {
            id: grid
            Layout.fillWidth: true
            Layout.preferredHeight: 4 * cellHeight
            flow: GridView.FlowTopToBottom
            clip: true
            cellWidth: 220 + DesignSystemConstants.spacingTiny
            cellHeight: 20 + DesignSystemConstants.spacingTiny
            model: transferModel.selectedProbeList
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Row {
                required property string probeName
                width: 220
                spacing: 6
                Text { text: DesignSystemConstants.iconCheckmark; color: DesignSystemConstants.colorPrimaryHighlight }
                Text { width: 200; text: parent.probeName; textFormat: Text.PlainText; elide: Text.ElideRight; color: DesignSystemConstants.colorText }
            }
        }
        RowLayout {
            spacing: DesignSystemConstants.spacingPageSectionInternal
            SystemColumn {
                heading: qsTr("Source system")
                serverName: transferModel.sourceServerName
                serverHost: transferModel.sourceServerHost
            }
            SystemColumn {
                heading: qsTr("Target system")
                serverName: transferModel.targetServerName
                serverHost: transferModel.targetServerHost
            }
        }
        CustomCheckBox {
            objectName: "openAccessAddresses"
            Layout.fillWidth: true
            textWrapMode: Text.WordWrap
            text: qsTr("Allow access from any address on the target system and clear its blocked and denied addresses")
            checked: transferModel.openAccessAddresses
            enabled: page.status === DataTransferModel.TransferStatus.Inactive
            onToggled: transferModel.openAccessAddresses = checked
        }
        RowLayout {
            objectName: "statusLine"
            Layout.fillWidth: true
            Text {
                // Beside the first line of a status that wraps.
                Layout.alignment: Qt.AlignTop
                text: page.status === DataTransferModel.TransferStatus.Successful ? DesignSystemConstants.iconCheckmark
                    : page.status === DataTransferModel.TransferStatus.Failed ? DesignSystemConstants.iconCancel
                    : DesignSystemConstants.iconQuestionmark
                color: statusText.color
            }
            Label {
                id: statusText
                objectName: "statusText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                // A translation chosen at run time names the context of this ".ui.qml" file itself (see ServerSelection.ui.qml).
                text: page.status === DataTransferModel.TransferStatus.Successful
                      ? qsTranslate("TransferSummary.ui", "All probes have been transferred successfully.")
                      : page.status === DataTransferModel.TransferStatus.Failed
                        ? qsTranslate("TransferSummary.ui", "The probe transfer failed.")
                        : qsTranslate("TransferSummary.ui", "Depending on the number and size of the probes, it might take up to several minutes for the transfer to complete.")
                color: page.status === DataTransferModel.TransferStatus.Successful ? DesignSystemConstants.colorValidBase
                     : page.status === DataTransferModel.TransferStatus.Failed ? DesignSystemConstants.colorInvalidBase
                     : DesignSystemConstants.colorText
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            indeterminate: true
            visible: page.status === DataTransferModel.TransferStatus.Active
        }
        Item { Layout.fillHeight: true }
    }
}
