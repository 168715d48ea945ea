import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import serverselectlistmodel 1.0
import "logic.js" as Logic
import components
import constants

// Page 1: the source and target systems.
Item {
    id: page
    // What the page needs: the frame scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight

    component ServerColumn: ColumnLayout {
        id: column
        property string heading
        property var serverList
        property string shownText
        property bool highlightSelected
        signal chosen(int index)

        Layout.preferredWidth: page.width / 3
        spacing: DesignSystemConstants.spacingSmall
        Label {
            text: column.heading
            font.bold: true
            color: DesignSystemConstants.colorText
        }
        CustomComboBox {
            id: combo
            objectName: column.heading
            Layout.fillWidth: true
            model: column.serverList
            textRole: "serverName"
            shouldStartEmpty: true
            placeholderString: qsTr("Select server...")
            // Read by the heading above it, not by the server it shows.
            Accessible.name: column.heading
            displayText: column.shownText
            onActivated: function(index) { column.chosen(index) }
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string serverName
                required property var valid
                required property var admin
                required property var unsupported
                required property var dimmed
                required property var selected
                readonly property bool choosable: !unsupported && !!valid && !!admin
                width: combo.width
                highlighted: column.highlightSelected && !!selected
                hoverEnabled: true
                contentItem: RowLayout {
                    Text {
                        Layout.fillWidth: true
                        text: row.serverName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: row.choosable && !row.dimmed ? DesignSystemConstants.colorText : DesignSystemConstants.colorTextDisabled
                    }
                    Image {
                        visible: combo.currentIndex === row.index
                        source: "qrc:/components/combobox_selected_item" + (combo.shouldUseDarkMode() ? "-dark" : "")
                    }
                }
                ToolTip.visible: hovered && !choosable
                ToolTip.delay: 100
                ToolTip.timeout: 5000
                ToolTip.text: Logic.serverToolTipText(!!valid, !!admin, !!unsupported)
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.choosable
                    hoverEnabled: false
                    // Rows that cannot take part swallow the click.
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
            Text { text: DesignSystemConstants.iconServerSelection; font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorPrimaryHighlight }
            Label { text: qsTr("Select systems"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Select the source system and the target system for the probe transfer.")
            color: DesignSystemConstants.colorText
        }
        RowLayout {
            spacing: DesignSystemConstants.spacingPageSectionInternal
            ServerColumn {
                heading: qsTr("Source system")
                serverList: transferModel.sourceServerList
                shownText: transferModel.sourceServerName
                highlightSelected: true
                onChosen: function(index) { transferModel.setSource(index) }
            }
            ServerColumn {
                heading: qsTr("Target system")
                serverList: transferModel.targetServerList
                shownText: transferModel.targetServerName
                highlightSelected: false
                onChosen: function(index) { transferModel.setTarget(index) }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            // As tall as its text, which a narrow window or large fonts wrap into more lines.
            Layout.preferredHeight: informationColumn.implicitHeight + 2 * DesignSystemConstants.spacingDefault
            color: DesignSystemConstants.colorPanel
            border.color: DesignSystemConstants.colorBorder
            radius: 4
            ColumnLayout {
                id: informationColumn
                anchors.fill: parent
                anchors.margins: DesignSystemConstants.spacingDefault
                Label { text: qsTr("Important information"); font.bold: true; color: DesignSystemConstants.colorText }
                CustomLinkLabel {
                    id: information
                    Layout.fillWidth: true
                    function link(url, text) {
                        return "<a href=\"" + url + "\" style=\"color:" + DesignSystemConstants.colorThemedLinkText + "\">" + text + "</a>"
                    }
                    // Called at run time, a translation of a ".ui.qml" file names its context itself: the engine would look
                    // it up under the name before the first dot.
                    linkLabelText: qsTranslate("ServerSelection.ui", "The probe transfer enables the transfer of remote probes between Vrax servers. It pauses the probe on the source system so that you do not lose any historic data.")
                        + "<br><br>" + qsTranslate("ServerSelection.ui", "After the probe transfer, move custom files like scripts or lookups to the target system manually. The probe transfer does not clone any historic data or custom files that you stored in the Vrax program directory.")
                        + "<ul><li>" + qsTranslate("ServerSelection.ui", "This feature requires as of Vrax %1 on the source and target servers to work.").replace("%1", transferModel.minVraxVersion)
                        + "</li><li>" + qsTranslate("ServerSelection.ui", "This feature requires that Vrax Polyvane can access the Vrax configuration.dat file. For more information, see the %1.")
                            .replace("%1", link("https://docs.bremwick.com/vrax/manual/polyvane-file-transfer", qsTranslate("ServerSelection.ui", "Vrax Manual: Core &amp; Probes | Vrax Polyvane File Transfer")))
                        + "</li><li>" + qsTranslate("ServerSelection.ui", "This feature requires that the system that runs Vrax Polyvane has port %1 enabled in the firewall so that Vrax can access it. For more information, see the %2.")
                            .replace("%1", String(transferModel.localHttpServerPortNumber))
                            .replace("%2", link("https://docs.bremwick.com/vrax-polyvane/manual.pdf", qsTranslate("ServerSelection.ui", "Vrax Polyvane Manual")))
                        + "</li><li>" + qsTranslate("ServerSelection.ui", "This feature requires that the target system accepts new probe connections. For more information, see the %1.")
                            .replace("%1", link("https://docs.bremwick.com/vrax/manual/probe-connection-settings", qsTranslate("ServerSelection.ui", "Vrax Manual: Core &amp; Probes | Probe Connection Settings")))
                        + "</li></ul>" + qsTranslate("ServerSelection.ui", "You can help us improve this feature and Polyvane by giving us feedback under Help | Contact Support.")
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
