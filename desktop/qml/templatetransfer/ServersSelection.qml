import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import wizard
import components
import constants

// Page 1: the source and the target server.
WizardContentPage {
    id: page
    // What the page needs: the wizard scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight
    property var transferModel

    headerName: qsTr("Select servers")
    nextButtonString: qsTr("Check connection")
    cancelButtonVisible: false
    // Two entries may show one name; what counts is that they are two accounts.
    nextButtonEnabled: acceptBox.checked && sourceColumn.comboIndex >= 0 && targetColumn.comboIndex >= 0
                       && transferModel.serversSelectionIsValid

    function themed(icon) {
        return icon + (DesignSystemConstants.darkMode ? "_dark" : "")
    }
    function serverToolTip(valid, unsupported, admin, versionLow) {
        if (!valid)
            return qsTr("The Vrax server is not accessible.")
        if (unsupported)
            return qsTr("Cluster failover nodes and Vrax Nimbar instances are not supported.")
        if (!admin)
            return qsTr("You have no administrator access rights to this Vrax server.")
        if (versionLow)
            return qsTr("Vrax version requirements not met.")
        return ""
    }

    component ServerColumn: ColumnLayout {
        id: column
        property string heading
        property var serverList
        property string shownText
        property bool highlightSelected
        property alias comboIndex: combo.currentIndex
        property alias combo: combo
        signal chosen(int index)

        Layout.preferredWidth: (page.width - DesignSystemConstants.spacingPageSectionInternal) / 2
        spacing: DesignSystemConstants.spacingSmall
        Label {
            text: column.heading
            font.bold: true
            color: DesignSystemConstants.colorText
        }
        CustomComboBox {
            id: combo
            Layout.fillWidth: true
            model: column.serverList
            textRole: "serverName"
            shouldStartEmpty: true
            placeholderString: qsTr("Select server...")
            // Read by the heading above it, not by the server it shows.
            Accessible.name: column.heading
            displayText: currentIndex >= 0 ? column.shownText : ""
            onActivated: function(index) { column.chosen(index) }
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string serverName
                required property var valid
                required property var admin
                required property var unsupported
                required property var vraxVersionLow
                required property var selected
                readonly property bool choosable: !unsupported && !!valid && !!admin && !vraxVersionLow
                width: combo.width
                highlighted: column.highlightSelected && !!selected
                hoverEnabled: true
                contentItem: RowLayout {
                    Text {
                        Layout.fillWidth: true
                        text: row.serverName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: row.choosable ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
                    }
                    Image {
                        visible: combo.currentIndex === row.index
                        source: "qrc:/components/combobox_selected_item" + (combo.shouldUseDarkMode() ? "-dark" : "")
                        sourceSize: Qt.size(16, 16)
                    }
                }
                ToolTip.visible: hovered && !choosable
                ToolTip.delay: 100
                ToolTip.timeout: 5000
                ToolTip.text: page.serverToolTip(!!valid, !!unsupported, !!admin, !!vraxVersionLow)
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.choosable
                    // Servers that cannot take part swallow the press.
                    onPressed: function(mouse) { mouse.accepted = true }
                    onReleased: function(mouse) { mouse.accepted = true }
                }
                HoverHandler {
                    cursorShape: row.choosable ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            spacing: DesignSystemConstants.spacingSmall
            Image { source: page.themed("qrc:/svg/server"); sourceSize: Qt.size(28, 28) }
            Label { text: qsTr("Select servers"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            text: qsTr("Select the source server and the target server for the template transfer.")
            color: DesignSystemConstants.colorText
        }
        RowLayout {
            spacing: DesignSystemConstants.spacingPageSectionInternal
            ServerColumn {
                id: sourceColumn
                objectName: "sourceColumn"
                heading: qsTr("Source server")
                serverList: page.transferModel.sourceServerList
                shownText: page.transferModel.sourceServerName
                highlightSelected: true
                onChosen: function(index) {
                    if (targetColumn.comboIndex === index)
                        targetColumn.comboIndex = -1
                    page.transferModel.setSource(index)
                }
            }
            ServerColumn {
                id: targetColumn
                objectName: "targetColumn"
                heading: qsTr("Target server")
                serverList: page.transferModel.targetServerList
                shownText: page.transferModel.targetServerName
                highlightSelected: false
                onChosen: function(index) {
                    if (sourceColumn.comboIndex === index)
                        sourceColumn.comboIndex = -1
                    page.transferModel.setTarget(index)
                }
            }
        }
        RowLayout {
            spacing: DesignSystemConstants.spacingSmall
            Image { source: page.themed("qrc:/svg/important_info"); sourceSize: Qt.size(20, 20) }
            Label { text: qsTr("Important information"); font.bold: true; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: DesignSystemConstants.colorText
            text: qsTr("The template transfer synchronizes custom device templates across Vrax servers. It is currently under development and its features might be limited or not working properly. You can help us improve this feature and Polyvane by giving us feedback under Help | Contact Support.")
        }
        Rectangle {
            Layout.fillWidth: true
            // As tall as its text, which a narrow window or large fonts wrap into more lines.
            Layout.preferredHeight: information.implicitHeight + 2 * DesignSystemConstants.spacingBase
            color: DesignSystemConstants.colorPanel
            border.color: DesignSystemConstants.colorBorder
            radius: 4
            CustomLinkLabel {
                id: information
                objectName: "information"
                anchors.fill: parent
                anchors.margins: DesignSystemConstants.spacingBase
                function paragraph(text) {
                    return "<p style='text-indent:-20px; margin-left:20px'><img src='%1' align='center' valign='bottom'> %2</p>"
                        .replace("%1", page.themed("qrc:/svg/info_bullet_point_icon")).replace("%2", text)
                }
                function link(url, text) {
                    return "<a href=\"" + url + "\" style=\"color:" + DesignSystemConstants.colorThemedLinkText + "\">" + text + "</a>"
                }
                linkLabelText: paragraph(qsTr("This feature requires as of Vrax %1 on the source and target servers to work.")
                                         .replace("%1", page.transferModel.minVraxVersion))
                    + paragraph(qsTr("This feature requires that the system that runs Vrax Polyvane has port %1 enabled in the firewall so that Vrax can access it. For more information, see the %2.")
                                .replace("%1", String(page.transferModel.localHttpServerPortNumber))
                                .replace("%2", link("https://docs.bremwick.com/vrax-polyvane/manual.pdf", qsTr("Vrax Polyvane Manual"))))
                    + paragraph(qsTr("The selected templates are copied from the source server to the target server. The copied templates are available on both the source and target servers."))
                    + paragraph(qsTr("This feature can only transfer custom device templates. For more information, see the %1.")
                                .replace("%1", link("https://docs.bremwick.com/vrax/manual/create-device-template", qsTr("Vrax Manual: Create Device Template"))))
            }
        }
        CustomCheckBox {
            id: acceptBox
            objectName: "acceptBox"
            text: qsTr("Accept")
        }
        Item { Layout.fillHeight: true }
    }
}
