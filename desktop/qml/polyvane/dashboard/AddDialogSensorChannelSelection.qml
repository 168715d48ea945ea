import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import sensorchannelwidgettabelements 1.0
import channeltabelements 1.0
import constants 1.0
import components 1.0

// The sensor-channel page of the add-widget dialog: a sensor search over every server, the choice of one found
// sensor, then the choice of its channels below.
ColumnLayout {
    id: page

    readonly property var searcher: SensorChannelWidgetTabElements.searcher
    readonly property var results: SensorChannelWidgetTabElements.searchResultsModel
    readonly property var sensorTable: results.sourceModel
    readonly property bool sensorChosen: sensorTable.sensorSelected
    property int resultCount: 0
    property int sortColumn: -1
    property int sortOrder: -1
    readonly property alias searchField: field
    readonly property alias resultTable: table
    readonly property alias channels: channels

    // An existing tile's sensor, chosen again, with its channels checked once they arrive.
    function load(accountSqlId, sensorObjId, channelIds) {
        if (accountSqlId !== undefined && sensorObjId !== undefined && channelIds !== undefined)
            ChannelTabElements.reloadSelectedSensorChannels(accountSqlId, sensorObjId, channelIds)
    }
    function clear() {
        field.text = ""
        field.forceActiveFocus()
        ChannelTabElements.clearSensorTableModel()
        ChannelTabElements.clearChannelData()
    }
    function startSearch() {
        ChannelTabElements.clearChannelData()
        ChannelTabElements.clearSensorTableModel()
        searcher.startSearch(50000)
    }
    function sortBy(column) {
        sortOrder = column === sortColumn ? (sortOrder === 0 ? 1 : (sortOrder === 1 ? -1 : 0)) : 0
        sortColumn = sortOrder === -1 ? -1 : column
        results.doSort(column, sortOrder)
    }

    spacing: 10

    Connections {
        target: page.results
        function onRowsInserted() { page.resultCount = page.results.rowCount() }
        function onRowsRemoved() { page.resultCount = page.results.rowCount() }
        function onModelReset() { page.resultCount = page.results.rowCount() }
    }

    Label {
        id: searchLabel
        text: qsTr("Search for sensors by ID, name, tag, or custom tag.")
        color: Constants.textColor
    }
    RowLayout {
        spacing: 8
        TextField {
            id: field
            Layout.fillWidth: true
            placeholderText: qsTr("Enter search criteria")
            // Named by the line above it; the placeholder is only an example of what to type.
            Accessible.name: searchLabel.text
            onTextChanged: page.searcher.queryText = text
            onAccepted: page.startSearch()
        }
        Button {
            text: "\u2315"
            // The glyph says nothing to a screen reader: the button is read by what it does.
            Accessible.name: qsTr("Search")
            font.pixelSize: 18
            onClicked: page.startSearch()
        }
        BusyIndicator {
            running: page.searcher.running
            visible: running
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
        }
    }

    Label {
        visible: page.resultCount > 0
        text: qsTr("Select the sensor that you want to display in the widget.")
        color: Constants.textColor
    }
    VraxTableView {
        id: table
        visible: page.resultCount > 0
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        model: page.results
        columnWidths: [179, 179, 179, 179]
        onHeaderClicked: column => page.sortBy(column)
        delegate: Rectangle {
            id: cell
            required property int column
            required property var display
            required property bool checked
            required property var model

            implicitHeight: 42
            color: Constants.tileColor
            RadioButton {
                id: choice
                visible: cell.column === 0
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                checked: cell.checked
                // The button has no text of its own: it is read by the row's text beside it.
                Accessible.name: rowText.text
                onClicked: cell.model.checked = true
                FocusFrame {}
            }
            Text {
                id: rowText
                anchors.left: choice.visible ? choice.right : parent.left
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: cell.display !== undefined ? cell.display : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Constants.textColor
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Constants.tileBorderColor
            }
        }
    }

    AddDialogChannelSelection {
        id: channels
        visible: page.sensorChosen
        Layout.fillWidth: true
    }
}
