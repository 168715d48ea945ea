import QtQuick
import QtQuick.Controls
import datatransfermodel 1.0
import "logic.js" as Logic
import components
import constants

// The wizard's tab bar: back arrow, logo and one tab per page.
Rectangle {
    id: tabs
    property Item wizard
    readonly property int depth: wizard ? wizard.stack.depth : 1
    readonly property bool active: wizard ? wizard.active : false
    readonly property bool finished: wizard ? wizard.finished : false
    readonly property bool successful: transferModel.transferStatus === DataTransferModel.TransferStatus.Successful
    readonly property bool backAllowed: Logic.backButtonEnabled(depth, active, finished)
    readonly property bool checkRule: transferModel.serversSelectionIsValid && !finished
    readonly property bool probesRule: transferModel.serversCompatible && !finished && depth > 1
    readonly property bool summaryRule: (depth > 2 && !finished && transferModel.probesSelected) || successful

    height: 44
    color: DesignSystemConstants.colorSecondaryAction

    Row {
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingSmall

        CustomButton {
            objectName: "tabBack"
            anchors.verticalCenter: parent.verticalCenter
            buttonType: DesignSystemConstants.typeGhost
            buttonStyle: DesignSystemConstants.textAsIcon
            text: DesignSystemConstants.iconBack
            enabled: tabs.backAllowed
            onClicked: tabs.depth > 1 ? tabs.wizard.jumpToPage(tabs.depth - 1) : Qt.quit()
        }
        Item {
            width: 80
            height: parent.height
            Image {
                anchors.centerIn: parent
                source: "graphics/Vrax-Logo.svg"
            }
        }
        IconTabButton {
            objectName: "tabSystems"
            buttonText: Logic.selectServersButtonText(tabs.depth)
            buttonIcon: tabs.depth > 1 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconServerSelection
            isSelected: tabs.depth === 1
            enabled: !tabs.successful && tabs.backAllowed
            onClicked: tabs.wizard.jumpToPage(1)
        }
        IconTabButton {
            objectName: "tabCheck"
            buttonText: Logic.configurationCheckButtonText(tabs.depth)
            enabled: tabs.checkRule && tabs.backAllowed
            buttonIcon: tabs.checkRule || tabs.finished ? (tabs.depth > 2 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconSettings) : ""
            isSelected: tabs.depth === 2
            onClicked: if (tabs.checkRule) tabs.wizard.jumpToPage(2)
        }
        IconTabButton {
            objectName: "tabProbes"
            buttonText: Logic.selectProbesButtonText(tabs.depth)
            enabled: tabs.probesRule && tabs.backAllowed
            buttonIcon: tabs.probesRule || tabs.finished
                        ? (tabs.depth > 3 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconServerSelection) : ""
            isSelected: tabs.depth === 3
            onClicked: if (tabs.probesRule) tabs.wizard.jumpToPage(3)
        }
        IconTabButton {
            objectName: "tabSummary"
            buttonText: qsTr("Summary")
            enabled: tabs.summaryRule
            buttonIcon: tabs.summaryRule ? DesignSystemConstants.iconSummary : ""
            isSelected: tabs.depth === 4
            onClicked: {
                if (tabs.summaryRule && tabs.depth < 4 && tabs.wizard.nextEnabled())
                    tabs.wizard.stack.push(Logic.workflowSteps[3], {}, StackView.Immediate)
            }
        }
    }
}
