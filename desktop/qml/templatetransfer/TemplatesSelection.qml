import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import wizard
import components
import constants

// Page 3: the source's custom templates to copy.
WizardContentPage {
    id: page
    // What the page needs: the wizard scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight
    property var transferModel
    readonly property var templates: transferModel.templatesSelectionModel
    property bool loading: false
    property bool listError: false
    property string errorText: ""
    property bool listRead: false
    readonly property bool tableShown: listRead && !listError && table.rows > 0

    headerName: qsTr("Select templates")
    nextButtonString: qsTr("Transfer")
    nextButtonEnabled: templates.hasValidSelection
    cancelButtonVisible: false

    function themed(icon) {
        return icon + (DesignSystemConstants.darkMode ? "_dark" : "")
    }
    function listFinished(sqlId, error, errorMessages) {
        loading = false
        listError = error
        errorText = errorMessages
        listRead = true
    }

    onActivated: {
        if (!transferModel.sourceTemplatesListRetrieved()) {
            loading = true
            listRead = false
            transferModel.templateDownloadFinished.connect(listFinished)
            transferModel.startDownloadTemplates()
        }
    }
    onDeactivated: transferModel.templateDownloadFinished.disconnect(listFinished)

    component ServerLine: RowLayout {
        property string heading
        property string name
        property string host
        spacing: DesignSystemConstants.spacingSmall
        Label { text: parent.heading; font.bold: true; color: DesignSystemConstants.colorText }
        Text { text: parent.name; textFormat: Text.PlainText; color: DesignSystemConstants.colorText }
        Text { text: "(" + parent.host + ")"; textFormat: Text.PlainText; color: DesignSystemConstants.colorTextDisabled }
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            spacing: DesignSystemConstants.spacingSmall
            Image { source: page.themed("qrc:/svg/tickets"); sourceSize: Qt.size(28, 28) }
            Label { text: qsTr("Select templates"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: DesignSystemConstants.colorText
            text: qsTr("Select the templates you want to transfer to the target server. This feature can only transfer custom templates.")
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: sourceLine.implicitHeight
            visible: page.tableShown
            ServerLine {
                id: sourceLine
                heading: qsTr("Source server")
                name: page.transferModel.sourceServerName
                host: page.transferModel.sourceServerHost
            }
            ServerLine {
                x: parent.width / 2
                heading: qsTr("Target server")
                name: page.transferModel.targetServerName
                host: page.transferModel.targetServerHost
            }
        }
        RowLayout {
            objectName: "loading"
            visible: page.loading
            spacing: DesignSystemConstants.spacingSmall
            LoadingIcon {}
            Label { text: qsTr("Loading..."); color: DesignSystemConstants.colorText }
        }
        ColumnLayout {
            visible: page.listRead && (page.listError || table.rows === 0)
            Layout.alignment: Qt.AlignHCenter
            spacing: DesignSystemConstants.spacingDefault
            Image {
                Layout.alignment: Qt.AlignHCenter
                source: page.themed(page.listError ? "qrc:/svg/error_page_not_found" : "qrc:/svg/error_not_found")
                sourceSize: Qt.size(96, 96)
            }
            Text {
                objectName: "listMessage"
                Layout.alignment: Qt.AlignHCenter
                text: page.listError ? qsTr("Error: %1").arg(page.errorText) : qsTr("There are no templates on the source server!")
                textFormat: Text.PlainText
                font: DesignSystemConstants.fontLarge
                color: DesignSystemConstants.colorText
            }
        }
        Item {
            // Keeps the page's texts at the top while there is no table to fill the page.
            Layout.fillHeight: true
            visible: !page.tableShown
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.tableShown
            color: DesignSystemConstants.colorPanel
            border.color: DesignSystemConstants.colorBorder
            radius: 4
            HorizontalHeaderView {
                id: header
                anchors.left: table.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 1
                syncView: table
                clip: true
                delegate: Rectangle {
                    id: headerCell
                    required property int column
                    required property var display
                    implicitWidth: 100
                    implicitHeight: 40
                    color: DesignSystemConstants.colorSecondaryAction
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: DesignSystemConstants.spacingSmall
                        CustomCheckBox {
                            objectName: "selectAll"
                            visible: headerCell.column === 0
                            tristate: true
                            checkState: page.templates.headerCheckState
                            text: headerCell.display
                            // A click marks all, or unmarks all when all are marked: a partial state is only shown.
                            nextCheckState: function() { return checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked }
                            onClicked: {
                                page.templates.headerCheckState = checkState
                                checkState = Qt.binding(function() { return page.templates.headerCheckState })
                            }
                        }
                        Text {
                            visible: headerCell.column !== 0
                            text: headerCell.display
                            textFormat: Text.PlainText
                            font.bold: true
                            color: DesignSystemConstants.colorText
                        }
                    }
                }
            }
            TableView {
                id: table
                objectName: "templateTable"
                anchors.fill: parent
                anchors.margins: 1
                anchors.topMargin: header.height + 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: page.templates
                ScrollBar.vertical: CustomVerticalScrollBar {}
                columnWidthProvider: function(column) { return column === 0 ? 800 : (column === 1 ? 110 : 170) }
                delegate: Rectangle {
                    id: cell
                    required property int row
                    required property int column
                    required property var display
                    required property var checkState
                    implicitHeight: 36
                    color: row % 2 ? DesignSystemConstants.colorBackground : DesignSystemConstants.colorPanel
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: DesignSystemConstants.spacingSmall
                        CustomCheckBox {
                            visible: cell.column === 0
                            checkState: cell.checkState
                            onClicked: {
                                page.templates.setData(page.templates.index(cell.row, 0), checkState, Qt.CheckStateRole)
                                checkState = Qt.binding(function() { return cell.checkState })
                            }
                        }
                        Text {
                            Layout.maximumWidth: cell.column === 0 ? 750 : cell.width
                            text: cell.display === undefined ? "" : cell.display
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: DesignSystemConstants.colorText
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
