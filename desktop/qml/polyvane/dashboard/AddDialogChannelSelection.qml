import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import channeltabelements 1.0
import constants 1.0
import components 1.0

// The channels of the chosen sensor, of which up to five are checked for the tile.
ColumnLayout {
    id: section

    readonly property var channelModel: ChannelTabElements.channelModel
    readonly property bool channelSelected: channelModel.sourceModel.channelSelected
    property int channelCount: 0
    property int sortColumn: -1
    property int sortOrder: -1
    readonly property alias table: table

    function sortBy(column) {
        sortOrder = column === sortColumn ? (sortOrder === 0 ? 1 : (sortOrder === 1 ? -1 : 0)) : 0
        sortColumn = sortOrder === -1 ? -1 : column
        channelModel.doSort(column, sortOrder)
    }

    spacing: 10

    Connections {
        target: section.channelModel
        function onRowsInserted() { section.channelCount = section.channelModel.rowCount() }
        function onRowsRemoved() { section.channelCount = section.channelModel.rowCount() }
        function onModelReset() { section.channelCount = section.channelModel.rowCount() }
    }

    RowLayout {
        spacing: 8
        BusyIndicator {
            visible: section.channelCount === 0
            running: visible
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
        }
        Label {
            text: section.channelCount > 0 ? qsTr("Select up to five channels that you want to display in the widget.")
                                           : qsTr("Loading channels...")
            color: Constants.textColor
        }
    }
    VraxTableView {
        id: table
        visible: section.channelCount > 0
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        model: section.channelModel
        columnWidths: [200, 80, 150, 143, 143]
        onHeaderClicked: column => section.sortBy(column)
        delegate: CheckableCell {}
    }
}
