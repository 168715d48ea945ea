import QtQuick
import constants

// One page of a wizard: its body, the texts and states of the frame's buttons while it is shown, and the signals
// through which it moves the wizard on.
Rectangle {
    id: page
    color: "transparent"

    property string headerName: "Missing Header Name"

    property bool nextButtonEnabled: true
    property string nextButtonString: qsTr("Next")
    property string nextButtonImage: DesignSystemConstants.darkMode || nextButtonEnabled
        ? "qrc:/imports/wizard/icons/chevron_right_white.svg" : "qrc:/imports/wizard/icons/chevron_right.svg"
    property int nextButtonStyle: DesignSystemConstants.iconAndText

    property bool backButtonEnabled: true
    property bool backButtonVisible: true
    property string backButtonString: qsTr("Back")
    property string backButtonImage: DesignSystemConstants.darkMode ? "qrc:/imports/wizard/icons/chevron_left_dark.svg"
                                                                     : "qrc:/imports/wizard/icons/chevron_left.svg"
    property int backButtonStyle: DesignSystemConstants.iconAndText

    property bool cancelButtonEnabled: true
    property bool cancelButtonVisible: true
    property string cancelButtonString: qsTr("Cancel")
    property string cancelButtonImage: ""
    property int cancelButtonStyle: DesignSystemConstants.textOnly

    signal goToNextPage()
    signal goToPreviousPage()
    signal goToPage(int pageIndex)
    signal closeDialog()
    signal activated()
    signal deactivated()

    function nextButtonClicked() {
        goToNextPage()
    }
    function previousButtonPressed() {
        goToPreviousPage()
    }
    function cancelButtonClicked() {
        closeDialog()
    }
}
