import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import components
import constants
import "qrc:/imports/components/FocusSteps.js" as FocusSteps

// The frame of a wizard: title, one step bubble per page, the current page's body and the buttons that the page
// drives. Pages move the wizard through their signals; the frame only follows them.
Rectangle {
    id: wizard

    property list<WizardContentPage> pages
    property string titleText: "Missing Title Text"
    property int currentPageIndex: 0
    readonly property WizardContentPage currentPage: currentPageIndex >= 0 && currentPageIndex < pages.length
                                                     ? pages[currentPageIndex] : null
    property WizardContentPage connectedPage: null

    signal wizardDestroyed(int index)

    color: DesignSystemConstants.colorBackground
    Universal.theme: DesignSystemConstants.darkMode ? Universal.Dark : Universal.Light

    function nextPage() {
        if (currentPageIndex >= pages.length - 1) {
            console.warn("WizardWindow::nextPage called while already being on the last page. This shouldn't happen and points to wrong page setup.")
            return
        }
        showPage(currentPageIndex + 1)
    }
    function previousPage() {
        if (currentPageIndex <= 0) {
            console.warn("WizardWindow::previousPage called while already being on the first page. This shouldn't happen and points to wrong page setup.")
            return
        }
        showPage(currentPageIndex - 1)
    }
    function jumpToPage(pageIndex) {
        if (pageIndex < 0 || pageIndex >= pages.length) {
            console.warn("WizardWindow::jumpToPage called with index ", pageIndex, " that is out of bounds.")
            return
        }
        if (pageIndex === currentPageIndex) {
            console.log("WizardWindow::jumpToPage called with pageIndex being equal to currentPageIndex. Doing nothing.")
            return
        }
        showPage(pageIndex)
    }
    function closeWizard() {
        Qt.quit()
    }
    function detachPage() {
        const page = connectedPage
        if (!page)
            return
        page.goToNextPage.disconnect(nextPage)
        page.goToPreviousPage.disconnect(previousPage)
        page.goToPage.disconnect(jumpToPage)
        page.closeDialog.disconnect(closeWizard)
        page.visible = false
        connectedPage = null
        page.deactivated()
    }
    function showPage(pageIndex) {
        detachPage()
        currentPageIndex = pageIndex
        const page = pages[pageIndex]
        page.parent = body
        page.anchors.fill = body
        page.visible = true
        bodyArea.contentY = 0
        page.goToNextPage.connect(nextPage)
        page.goToPreviousPage.connect(previousPage)
        page.goToPage.connect(jumpToPage)
        page.closeDialog.connect(closeWizard)
        connectedPage = page
        page.activated()
    }
    function setUpPages() {
        detachPage()
        for (let i = 0; i < pages.length; ++i) {
            pages[i].parent = body
            pages[i].visible = false
        }
        if (pages.length > 0) {
            showPage(0)
            // Only the first page: on later ones the focus stays on Next, so that a Next pressed twice never lands on
            // a page's own control.
            Qt.callLater(FocusSteps.focusFirstField, pages[0])
        }
    }

    onPagesChanged: if (completed) setUpPages()
    property bool completed: false
    Component.onCompleted: {
        completed = true
        setUpPages()
    }
    Component.onDestruction: wizardDestroyed(currentPageIndex)

    ScrollView {
        anchors.fill: parent
        // The page takes the window's width down to what the step bar needs, so that a small screen's window shows
        // the whole page without scrolling sideways. The page scrolls above the buttons; only a window too short for
        // the title, the steps, the buttons and a few lines of the page between them scrolls as a whole.
        contentWidth: content.width
        contentHeight: content.height
        clip: true

        Item {
            id: content
            readonly property int leastHeight: line.y + line.height + bodyArea.anchors.topMargin + 120
                                               + bodyArea.anchors.bottomMargin + buttonBar.height
                                               + buttonBar.anchors.bottomMargin
            width: Math.max(stepBar.rowWidth + 2 * DesignSystemConstants.spacingPageSectionInternal, wizard.width)
            height: Math.max(leastHeight, wizard.height)

            Rectangle {
                id: titleBar
                width: parent.width
                height: 56
                color: DesignSystemConstants.colorPanel
                Text {
                    anchors.centerIn: parent
                    text: wizard.titleText
                    textFormat: Text.PlainText
                    font: DesignSystemConstants.fontLarge
                    color: DesignSystemConstants.colorText
                }
                Rectangle {
                    // The title bar's shadow on the page.
                    anchors.top: parent.bottom
                    width: parent.width
                    height: 4
                    gradient: Gradient {
                        GradientStop { position: 0; color: DesignSystemConstants.darkMode ? "#60000000" : "#22000000" }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
            }

            Item {
                id: stepBar
                anchors.top: titleBar.bottom
                anchors.topMargin: DesignSystemConstants.spacingDefault
                width: parent.width
                height: 64
                // A narrow window narrows the gaps between the bubbles first, then the bubbles.
                readonly property int count: wizard.pages.length
                readonly property int room: wizard.width - 2 * DesignSystemConstants.spacingPageSectionInternal
                readonly property int gap: count > 1 ? Math.max(16, Math.min(60, Math.floor((room - count * 160) / (count - 1)))) : 0
                readonly property int bubbleWidth: count > 0 ? Math.max(96, Math.min(160, Math.floor((room - (count - 1) * gap) / count))) : 0
                readonly property int rowWidth: count * bubbleWidth + Math.max(0, count - 1) * gap
                Repeater {
                    model: wizard.pages.length
                    Item {
                        required property int index
                        x: (stepBar.width - stepBar.rowWidth) / 2 + index * (stepBar.bubbleWidth + stepBar.gap)
                        width: stepBar.bubbleWidth
                        height: stepBar.height
                        WizardStepBubble {
                            objectName: "step" + (parent.index + 1)
                            width: parent.width
                            number: parent.index + 1
                            headerName: wizard.pages[parent.index] ? wizard.pages[parent.index].headerName : ""
                            current: parent.index === wizard.currentPageIndex
                            passed: parent.index < wizard.currentPageIndex
                        }
                        Rectangle {
                            // The bar towards the next bubble.
                            visible: parent.index < wizard.pages.length - 1
                            x: parent.width / 2 + 22
                            y: 13
                            width: stepBar.bubbleWidth + stepBar.gap - 44
                            height: 2
                            color: wizard.currentPageIndex > parent.index ? DesignSystemConstants.colorPrimaryHighlight
                                                                          : DesignSystemConstants.colorBorder
                        }
                    }
                }
            }

            Rectangle {
                id: line
                anchors.top: stepBar.bottom
                anchors.topMargin: DesignSystemConstants.spacingSmall
                width: parent.width
                height: 1
                color: DesignSystemConstants.colorBorder
            }

            PageScrollArea {
                id: bodyArea
                objectName: "pageArea"
                anchors.top: line.bottom
                anchors.topMargin: DesignSystemConstants.spacingPageSectionInternal
                anchors.bottom: buttonBar.top
                anchors.bottomMargin: DesignSystemConstants.spacingDefault
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(DesignSystemConstants.widthContentMax, parent.width - 2 * DesignSystemConstants.spacingPageSectionInternal)
                pageHeight: wizard.currentPage ? wizard.currentPage.implicitHeight : 0

                Item {
                    id: body
                    anchors.fill: parent
                }
            }

            Item {
                id: buttonBar
                anchors.bottom: parent.bottom
                anchors.bottomMargin: DesignSystemConstants.spacingPageSectionInternal
                anchors.horizontalCenter: parent.horizontalCenter
                width: bodyArea.width
                height: 36

                CustomButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    anchors.left: parent.left
                    readonly property bool shown: !!wizard.currentPage && wizard.currentPage.cancelButtonVisible
                    visible: shown
                    enabled: shown && wizard.currentPage.cancelButtonEnabled
                    text: wizard.currentPage ? wizard.currentPage.cancelButtonString : ""
                    buttonImage: wizard.currentPage ? wizard.currentPage.cancelButtonImage : ""
                    buttonStyle: wizard.currentPage ? wizard.currentPage.cancelButtonStyle : DesignSystemConstants.textOnly
                    buttonType: DesignSystemConstants.typeSecondary
                    onClicked: wizard.currentPage.cancelButtonClicked()
                }
                CustomButton {
                    id: backButton
                    objectName: "backButton"
                    anchors.right: nextButton.left
                    anchors.rightMargin: DesignSystemConstants.spacingBase
                    readonly property bool shown: wizard.currentPageIndex > 0 && !!wizard.currentPage
                                                  && wizard.currentPage.backButtonVisible
                    visible: shown
                    enabled: shown && wizard.currentPage.backButtonEnabled
                    text: wizard.currentPage ? wizard.currentPage.backButtonString : ""
                    buttonImage: wizard.currentPage ? wizard.currentPage.backButtonImage : ""
                    buttonStyle: wizard.currentPage ? wizard.currentPage.backButtonStyle : DesignSystemConstants.textOnly
                    buttonType: DesignSystemConstants.typeSecondary
                    onClicked: wizard.currentPage.previousButtonPressed()
                }
                CustomButton {
                    id: nextButton
                    objectName: "nextButton"
                    anchors.right: parent.right
                    enabled: !!wizard.currentPage && wizard.currentPage.nextButtonEnabled
                    text: wizard.currentPage ? wizard.currentPage.nextButtonString : ""
                    buttonImage: wizard.currentPage ? wizard.currentPage.nextButtonImage : ""
                    buttonStyle: wizard.currentPage ? wizard.currentPage.nextButtonStyle : DesignSystemConstants.textOnly
                    buttonType: DesignSystemConstants.typePrimary
                    onClicked: wizard.currentPage.nextButtonClicked()
                }
            }
        }
    }
}
