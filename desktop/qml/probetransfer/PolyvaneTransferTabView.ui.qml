import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    // A narrow window (a small screen, large fonts, the longer German names) takes the tabs' spare room around their
    // texts before anything leaves the window.
    component Tab: IconTabButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: implicitWidth
        Layout.minimumWidth: contentItem.implicitWidth + 2 * DesignSystemConstants.spacingTiny
    }

    RowLayout {
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingSmall

        CustomButton {
            objectName: "tabBack"
            Layout.alignment: Qt.AlignVCenter
            buttonType: DesignSystemConstants.typeGhost
            buttonStyle: DesignSystemConstants.textAsIcon
            text: DesignSystemConstants.iconBack
            // The arrow is a glyph of the icon font: a screen reader says what the button does, as the wizard's
            // own Back and Cancel buttons read.
            Accessible.name: Logic.backButtonText(tabs.depth)
            enabled: tabs.backAllowed
            onClicked: tabs.depth > 1 ? tabs.wizard.jumpToPage(tabs.depth - 1) : Qt.quit()
        }
        Item {
            // The logo gives way last, whole: a cut logo reads as a cut word.
            Layout.fillWidth: true
            Layout.maximumWidth: 80
            Layout.preferredWidth: 80
            Layout.fillHeight: true
            Image {
                anchors.centerIn: parent
                source: "graphics/Vrax-Logo.svg"
                visible: parent.width >= width
            }
        }
        Tab {
            objectName: "tabSystems"
            buttonText: Logic.selectServersButtonText(tabs.depth)
            buttonIcon: tabs.depth > 1 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconServerSelection
            isSelected: tabs.depth === 1
            enabled: !tabs.successful && tabs.backAllowed
            onClicked: tabs.wizard.jumpToPage(1)
        }
        Tab {
            objectName: "tabCheck"
            buttonText: Logic.configurationCheckButtonText(tabs.depth)
            enabled: tabs.checkRule && tabs.backAllowed
            buttonIcon: tabs.checkRule || tabs.finished ? (tabs.depth > 2 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconSettings) : ""
            isSelected: tabs.depth === 2
            onClicked: if (tabs.checkRule) tabs.wizard.jumpToPage(2)
        }
        Tab {
            objectName: "tabProbes"
            buttonText: Logic.selectProbesButtonText(tabs.depth)
            enabled: tabs.probesRule && tabs.backAllowed
            buttonIcon: tabs.probesRule || tabs.finished
                        ? (tabs.depth > 3 ? DesignSystemConstants.iconCheckmark : DesignSystemConstants.iconServerSelection) : ""
            isSelected: tabs.depth === 3
            onClicked: if (tabs.probesRule) tabs.wizard.jumpToPage(3)
        }
        Tab {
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
        Item {
            Layout.fillWidth: true
        }
    }
}
