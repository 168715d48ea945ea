import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import components
import constants

// Page 2: the result of the configuration check and its findings.
Item {
    id: page
    // What the page needs: the frame scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight

    BusyIndicator {
        anchors.centerIn: parent
        running: !transferModel.serverComparisonDone
        visible: running
        scale: 3
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        visible: transferModel.serverComparisonDone
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            Layout.fillWidth: true
            Text { text: DesignSystemConstants.iconGear; font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorPrimaryHighlight }
            Label { text: qsTr("Configuration check"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
            Item { Layout.fillWidth: true }
            CustomButton {
                objectName: "showConfiguration"
                visible: transferModel.sourceConfigFileName !== "" || transferModel.targetConfigFileName !== ""
                buttonType: DesignSystemConstants.typeSecondary
                text: qsTr("Show configuration")
                onClicked: frame.openConfigViewer([
                    { localFilePath: transferModel.sourceConfigFileName, displayFileName: transferModel.sourceServerName },
                    { localFilePath: transferModel.targetConfigFileName, displayFileName: transferModel.targetServerName }
                ], true, true)
            }
        }
        Label {
            objectName: "compatibility"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            // A translation chosen at run time names the context of this ".ui.qml" file itself (see ServerSelection.ui.qml).
            text: transferModel.serversCompatible
                  ? qsTranslate("ConfigComparison.ui", "The source system and target system are compatible for the probe transfer.")
                  : qsTranslate("ConfigComparison.ui", "The source system and target system are not compatible for the probe transfer.")
            color: transferModel.serversCompatible ? DesignSystemConstants.colorPrimaryHighlight : DesignSystemConstants.colorInvalidBase
        }
        ConfigErrorList {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
