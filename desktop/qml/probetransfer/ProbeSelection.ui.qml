import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import components
import constants

// Page 3: the probes to transfer.
Item {
    id: page
    // What the page needs: the frame scrolls it where the window has less.
    implicitHeight: pageColumn.implicitHeight

    ColumnLayout {
        id: pageColumn
        anchors.fill: parent
        spacing: DesignSystemConstants.spacingDefault

        RowLayout {
            Text { text: DesignSystemConstants.iconServerSelection; font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorPrimaryHighlight }
            Label { text: qsTr("Select probes"); font: DesignSystemConstants.fontHeading; color: DesignSystemConstants.colorText }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Select the probes that you want to transfer to the target system.")
            color: DesignSystemConstants.colorText
        }
        CustomCheckBox {
            id: selectAll
            objectName: "selectAll"
            text: qsTr("Select all")
            tristate: true
            checkState: transferModel.probeList.allChecked
            onClicked: {
                transferModel.probeList.checkAll(transferModel.probeList.allChecked === Qt.Checked ? Qt.Unchecked
                                                                                                     : Qt.Checked)
                checkState = Qt.binding(function() { return transferModel.probeList.allChecked })
            }
        }
        ListView {
            id: probes
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: transferModel.probeList
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Item {
                id: probeRow
                required property int index
                required property string probeName
                required property int probeChecked
                required property bool probeInvalid
                width: probes.width
                // The warning under a probe that cannot be chosen wraps into more lines in a narrow window.
                height: box.height + (probeInvalid ? warning.height : 0)
                CustomCheckBox {
                    id: box
                    text: probeRow.probeName
                    enabled: !probeRow.probeInvalid
                    checkState: probeRow.probeChecked
                    onClicked: {
                        transferModel.probeList.setData(transferModel.probeList.index(probeRow.index, 0), checkState,
                                                        Qt.CheckStateRole)
                        checkState = Qt.binding(function() { return probeRow.probeChecked })
                    }
                }
                Row {
                    id: warning
                    visible: probeRow.probeInvalid
                    anchors.top: box.bottom
                    x: 32
                    spacing: 6
                    Text { text: DesignSystemConstants.iconWarning; color: DesignSystemConstants.colorWarningBase }
                    Text {
                        width: probes.width - 60
                        text: qsTr("You cannot select this probe because the probe GID already exists on the target system.")
                        font.bold: true
                        wrapMode: Text.WordWrap
                        color: DesignSystemConstants.colorText
                    }
                }
            }
        }
    }
}
