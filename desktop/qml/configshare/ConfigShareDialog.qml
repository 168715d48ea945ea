import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import configsharedialogviewcontroller 1.0
import constants 1.0
import components 1.0
import "qrc:/imports/components/FocusSteps.js" as FocusSteps

// Export of this machine's accounts, sets and dashboard tiles to a file, and import of such a file. The window
// manager closes the window on either signal.
Rectangle {
    id: root

    signal dialogFinished()
    signal dialogCanceled()
    property bool onlyImportAllowed: false
    // Something was written or taken over: closing then finishes rather than cancels.
    property bool changedSomething: false
    // The tab bar's own clicks replace its binding, so a later switch to import alone moves it explicitly.
    onOnlyImportAllowedChanged: if (onlyImportAllowed) tabs.currentIndex = 1

    Universal.theme: vraxDarkTheme ? Universal.Dark : Universal.Light
    color: Constants.pageColor
    Component.onCompleted: Constants.darkMode = vraxDarkTheme
    Window.onActiveChanged: FocusSteps.focusOnOpening(Window, tabs.currentItem)

    // The style draws no focus on these controls: each shows the frame while the keyboard is on it.
    component FramedTabButton: TabButton { FocusFrame {} }
    component FramedCheckBox: CheckBox { FocusFrame {} }
    component FramedButton: Button { FocusFrame {} }

    ConfigShareDialogViewController {
        id: controller
        objectName: "controller"
        onMessage: (text, error) => {
            statusText.text = text
            statusText.color = error ? "#d71920" : Constants.secondaryTextColor
        }
        onExported: root.changedSomething = true
        onFileChanged: reportText.text = ""
        onImportFinished: report => {
            root.changedSomething = true
            reportText.text = report.length > 0 ? report : qsTr("The import is complete.")
        }
    }

    function startImport() {
        if (importWidgets.checked && controller.existingWidgetCount() > 0)
            replaceTilesDialog.open()
        else
            runImport()
    }
    function runImport() {
        reportText.text = ""
        controller.importConfiguration(importAccounts.checked, importSets.checked, importWidgets.checked)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        TabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            currentIndex: root.onlyImportAllowed ? 1 : 0
            FramedTabButton {
                objectName: "exportTab"
                text: qsTr("Export")
                enabled: !root.onlyImportAllowed
            }
            FramedTabButton {
                objectName: "importTab"
                text: qsTr("Import")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ColumnLayout {
                spacing: 8
                Label {
                    text: qsTr("Choose what to write to the configuration file.")
                    color: Constants.textColor
                }
                FramedCheckBox { id: exportAccounts; objectName: "exportAccounts"; text: qsTr("Accounts"); checked: true }
                FramedCheckBox { id: exportSets; objectName: "exportSets"; text: qsTr("Polyvane sets"); checked: true }
                FramedCheckBox { id: exportWidgets; objectName: "exportWidgets"; text: qsTr("Dashboard tiles"); checked: true }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("Passwords and tokens are never written to the file: whoever imports an account logs in to it.")
                    color: Constants.secondaryTextColor
                }
                Item { Layout.fillHeight: true }
                FramedButton {
                    objectName: "exportButton"
                    text: qsTr("Export...")
                    enabled: exportAccounts.checked || exportSets.checked || exportWidgets.checked
                    onClicked: controller.chooseExportFile(root.Window.window, exportAccounts.checked, exportSets.checked,
                                                           exportWidgets.checked)
                }
            }

            ColumnLayout {
                spacing: 8
                RowLayout {
                    FramedButton {
                        objectName: "openButton"
                        text: qsTr("Open File...")
                        enabled: !controller.importing
                        onClicked: controller.chooseImportFile(root.Window.window)
                    }
                    Label {
                        text: controller.fileLoaded ? "" : qsTr("Open a configuration file to see what it holds.")
                        color: Constants.secondaryTextColor
                    }
                }
                VraxTableView {
                    objectName: "contentTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    visible: controller.fileLoaded
                    model: controller.contentModel
                    maximumVisibleRows: 4
                    rowHeight: 30
                    columnWidths: [150, 300, 410]
                    delegate: Rectangle {
                        color: Constants.tileColor
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: Text.AlignVCenter
                            text: display
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Constants.textColor
                        }
                    }
                }
                RowLayout {
                    visible: controller.fileLoaded
                    FramedCheckBox {
                        id: importAccounts
                        objectName: "importAccounts"
                        text: qsTr("Accounts (%1)").arg(controller.fileAccountCount)
                        checked: controller.fileAccountCount > 0
                        enabled: controller.fileAccountCount > 0
                    }
                    FramedCheckBox {
                        id: importSets
                        objectName: "importSets"
                        text: qsTr("Polyvane sets (%1)").arg(controller.fileSetCount)
                        checked: controller.fileSetCount > 0
                        enabled: controller.fileSetCount > 0
                    }
                    FramedCheckBox {
                        id: importWidgets
                        objectName: "importWidgets"
                        text: qsTr("Dashboard tiles (%1)").arg(controller.fileWidgetCount)
                        checked: false
                        enabled: controller.fileWidgetCount > 0
                    }
                    Item { Layout.fillWidth: true }
                    FramedButton {
                        objectName: "importButton"
                        text: qsTr("Import")
                        enabled: !controller.importing
                                 && (importAccounts.checked || importSets.checked || importWidgets.checked)
                        onClicked: root.startImport()
                    }
                }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    TextArea {
                        id: reportText
                        objectName: "reportText"
                        readOnly: true
                        wrapMode: Text.WordWrap
                        textFormat: TextEdit.PlainText
                        color: Constants.textColor
                        background: null
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                id: statusText
                objectName: "statusText"
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                color: Constants.secondaryTextColor
            }
            FramedButton {
                objectName: "closeButton"
                text: qsTr("Close")
                enabled: !controller.importing
                onClicked: root.changedSomething ? root.dialogFinished() : root.dialogCanceled()
            }
        }
    }

    SafeQuestionDialog {
        id: replaceTilesDialog
        objectName: "replaceTilesDialog"
        anchors.centerIn: parent
        title: qsTr("Replace Dashboard Tiles")
        onAccepted: root.runImport()
        onAboutToShow: replaceText.text = qsTr("The imported tiles replace the %n tile(s) of your dashboard. Continue?", "",
                                              controller.existingWidgetCount())
        width: 460
        Label {
            id: replaceText
            width: parent.width
            wrapMode: Text.WordWrap
            color: Constants.textColor
        }
    }
}
