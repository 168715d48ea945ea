import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import datatransfermodel 1.0
import splunkanalyticstrackingdata 1.0
import "logic.js" as Logic
import "qrc:/imports/components/FocusSteps.js" as FocusSteps
import components
import constants

// The wizard's frame: the transfer model, the tab bar, the page stack and the Back and Next buttons.
Item {
    id: frame
    signal openConfigViewer(variant fileList, bool blockingWindow, bool forceNewInstance)

    property alias stack: stackView
    readonly property bool active: transferModel.transferStatus === DataTransferModel.TransferStatus.Active
    readonly property bool finished: transferModel.transferStatus === DataTransferModel.TransferStatus.Successful
                                     || transferModel.transferStatus === DataTransferModel.TransferStatus.Failed

    SplunkAnalyticsTrackingData {
        id: usageCounters
    }

    DataTransferModel {
        id: transferModel
        assetTransferType: 1
    }

    function nextEnabled() {
        return Logic.nextButtonEnabled(stackView.depth, transferModel.serversSelectionIsValid, transferModel.serversCompatible,
                                       transferModel.probesSelected, frame.active)
    }

    // Shows page n, going back (and aborting what runs) or forward as the rules allow.
    function jumpToPage(n) {
        if (stackView.depth === n)
            return
        if (stackView.depth > n) {
            if (frame.active)
                transferModel.setActionAborted()
            while (stackView.depth > n)
                stackView.pop(StackView.Immediate)
        } else if (nextEnabled()) {
            stackView.push(Logic.workflowSteps[n - 1], {}, StackView.Immediate)
        } else {
            return
        }
        if (n === 2 && !transferModel.serverComparisonDone)
            transferModel.startServerComparison()
    }

    PolyvaneTransferTabView {
        id: tabView
        anchors.top: parent.top
        width: parent.width
        height: 40
        wizard: frame
    }

    Item {
        id: content
        anchors.top: tabView.bottom
        anchors.topMargin: DesignSystemConstants.spacingDefault
        anchors.horizontalCenter: parent.horizontalCenter
        // Laid out for the wizard's own width; a narrower window (a small screen) narrows the pages with it.
        width: Math.min(DesignSystemConstants.width, parent.width) - 10 * DesignSystemConstants.spacingDefault
        height: parent.height - tabView.height - 2 * DesignSystemConstants.spacingDefault

        PageScrollArea {
            id: pageArea
            objectName: "pageArea"
            anchors.top: parent.top
            anchors.bottom: bottomPane.top
            width: parent.width
            pageHeight: stackView.currentItem ? stackView.currentItem.implicitHeight : 0

            StackView {
                id: stackView
                objectName: "stackView"
                // A screen reader names the pane by the step it shows, as its tab reads.
                Accessible.name: Logic.pageName(stackView.depth)
                anchors.fill: parent
                implicitWidth: DesignSystemConstants.widthContentMax
                implicitHeight: 400
                initialItem: Logic.workflowSteps[0]
                pushEnter: null
                pushExit: null
                popEnter: null
                popExit: null
                // Every page starts at its top.
                onCurrentItemChanged: pageArea.contentY = 0
            }
        }

        Item {
            id: bottomPane
            anchors.bottom: parent.bottom
            width: parent.width
            implicitHeight: 101
            height: implicitHeight

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignSystemConstants.spacingDefault

                CustomButton {
                    id: backButton
                    objectName: "backButton"
                    buttonType: DesignSystemConstants.typeSecondary
                    text: Logic.backButtonText(stackView.depth)
                    enabled: Logic.backButtonEnabled(stackView.depth, frame.active, frame.finished)
                    visible: !(stackView.depth === 4 && frame.finished)
                    onClicked: {
                        if (frame.active)
                            transferModel.setActionAborted()
                        if (stackView.depth > 1)
                            stackView.pop(StackView.Immediate)
                        else
                            Qt.quit()
                    }
                }
                CustomButton {
                    id: nextButton
                    objectName: "nextButton"
                    buttonType: DesignSystemConstants.typePrimary
                    text: Logic.nextButtonText(stackView.depth, frame.finished)
                    enabled: frame.nextEnabled()
                    onClicked: {
                        if (stackView.depth === 4) {
                            if (transferModel.transferStatus === DataTransferModel.TransferStatus.Inactive)
                                transferModel.startTransfer()
                            else if (frame.finished)
                                Qt.quit()
                            return
                        }
                        if (stackView.depth === 1 && !transferModel.serverComparisonDone)
                            transferModel.startServerComparison()
                        stackView.push(Logic.nextPageUrl(stackView.depth), {}, StackView.Immediate)
                    }
                }
            }
        }
    }

    Connections {
        target: transferModel
        function onTransferStatusChanged(status) {
            if (status === DataTransferModel.TransferStatus.Successful)
                usageCounters.incValue(SplunkAnalyticsTrackingData.ProbeTransferSuccess)
            else if (status === DataTransferModel.TransferStatus.Failed)
                usageCounters.incValue(SplunkAnalyticsTrackingData.ProbeTransferFailed)
        }
    }
    Component.onCompleted: {
        usageCounters.incValue(SplunkAnalyticsTrackingData.ProbeTransferOpened)
        // Only the first step: on later ones the focus stays on Next, so that a Next pressed twice never lands on a
        // step's own control.
        Qt.callLater(FocusSteps.focusFirstField, stackView.currentItem)
    }
}
