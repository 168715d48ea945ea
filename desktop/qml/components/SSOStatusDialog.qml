import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import qmlssoconnectionmanager 1.0
import ssowebdialoghelper 1.0
import "qrc:/imports/components/FocusSteps.js" as FocusSteps

// Shown while single sign-on is enforced and no login is valid: the client stays closed until the user logs in
// with the identity provider, or restarts after the session was lost.
Item {
    id: root

    Universal.theme: vraxDarkTheme ? Universal.Dark : Universal.Light

    signal closeDialog(bool restart)
    property bool restartRequired: false

    readonly property var manager: QmlSSOConnectionManager.get
    readonly property bool loginRunning: manager.mainLoginFlowInProgress
    // Followed through the property: QML finds no handler for a signal whose name starts with a capital letter.
    readonly property bool ssoActive: manager.ssoActive
    readonly property string notification: restartRequired
        ? qsTr("Restart the application to sign in again with your SSO provider!")
        : manager.error !== "" ? manager.error
        : loginRunning ? qsTr("Connecting...")
        : qsTr("Log in with SSO to use the application.")

    onSsoActiveChanged: {
        if (ssoActive && manager.authorizationEnforced())
            closeDialog(false)
    }

    width: 613
    height: 544
    // The window has no title of its own: the button tells a screen reader, with the notification, why it is there.
    Window.onActiveChanged: FocusSteps.focusOnOpening(Window, mainButton)

    // The identity provider's login page opens in the client's own web dialog; the provider's redirect back to the
    // client ends it, and so does a login that is cancelled or fails.
    SSOWebDialogHelper {
        id: webDialog
        objectName: "webDialog"
    }

    Connections {
        target: root.manager
        function onOpenConnectionPage(url) {
            webDialog.showAuthDialog(url, true)
        }
        function onCallbackReceieved() {
            webDialog.closeAuthDialog()
        }
        function onMainLoginFlowInProgressChanged() {
            if (!root.manager.mainLoginFlowInProgress)
                webDialog.closeAuthDialog()
        }
    }

    // The window itself is transparent: the card and its shadow are the dialog.
    Rectangle {
        anchors.fill: card
        anchors.margins: -6
        anchors.topMargin: -3
        anchors.bottomMargin: -9
        radius: card.radius + 6
        color: "#33000000"
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 16
        radius: 12
        color: vraxDarkTheme ? "#1e1e1e" : "#ffffff"
        border.color: vraxDarkTheme ? "#3c3c3c" : "#d9d9d9"

        ToolButton {
            objectName: "closeButton"
            FocusFrame {}
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            text: "\u2715"
            // The glyph says nothing to a screen reader: the button is read by what it does.
            Accessible.name: qsTr("Close")
            onClicked: {
                if (root.manager.authorizationEnforced() && !root.manager.ssoActive)
                    root.closeDialog(false)
                else
                    Qt.quit()
            }
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 96
            spacing: 28

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 220
                Layout.preferredHeight: 64
                fillMode: Image.PreserveAspectFit
                source: vraxDarkTheme ? "qrc:/svg/polyvane_logo_dark" : "qrc:/svg/polyvane_logo"
            }

            Label {
                objectName: "notification"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 16
                color: vraxDarkTheme ? "#e6e6e6" : "#1a1a1a"
                // The provider's error and its description come with the redirect: text, never markup.
                textFormat: Text.PlainText
                text: root.notification
            }

            Button {
                id: mainButton
                Accessible.name: text
                Accessible.description: root.notification
                objectName: "mainButton"
                FocusFrame {}
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 220
                highlighted: true
                text: root.loginRunning ? qsTr("Cancel")
                    : root.restartRequired ? qsTr("Restart application")
                    : qsTr("Log in with SSO")
                onClicked: {
                    if (root.loginRunning)
                        root.manager.cancelCurrentAuth()
                    else if (root.restartRequired)
                        root.closeDialog(true)
                    else
                        root.manager.startLoginFlow()
                }
            }

            Label {
                objectName: "helpLink"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.StyledText
                color: vraxDarkTheme ? "#e6e6e6" : "#1a1a1a"
                linkColor: vraxDarkTheme ? "#6fb6ff" : "#0a64c8"
                text: "<a href=\"" + vraxManualUrl + "\">" + qsTr("Are you having trouble logging in?") + "</a>"
                onLinkActivated: (link) => Qt.openUrlExternally(link)
            }
        }
    }
}
