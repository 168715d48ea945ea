import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import setstabelements 1.0
import constants 1.0
import components 1.0
import "../dashboard"

// The sensor search of the sets page: the checked results go into the active set.
ColumnLayout {
    id: item

    property var sharedWidths: []
    readonly property var searcher: SetsTabElements.searcher
    readonly property var results: SetsTabElements.searchResultsModel
    property bool searched: false
    property int resultCount: 0
    // The column the results are sorted by, and the order: 0 ascending, 1 descending, -1 as found.
    property int sortColumn: -1
    property int sortOrder: -1
    readonly property alias searchField: field
    readonly property alias table: table
    readonly property alias countLine: count
    readonly property alias selectAll: selectAll
    readonly property alias addButton: addButton

    signal columnResized(int sharedColumn, real width)

    function startSearch() {
        searcher.startSearch(50000)
        searched = true
    }
    function clear() {
        field.text = ""
        searcher.clearSearchResult()
        searched = false
    }
    function sortBy(column) {
        sortOrder = column === sortColumn ? (sortOrder === 0 ? 1 : (sortOrder === 1 ? -1 : 0)) : 0
        sortColumn = sortOrder === -1 ? -1 : column
        results.doSort(column, sortOrder)
    }

    spacing: 12

    Connections {
        target: item.results
        function onRowsInserted() { item.resultCount = item.results.rowCount() }
        function onRowsRemoved() { item.resultCount = item.results.rowCount() }
        function onModelReset() { item.resultCount = item.results.rowCount() }
        function onLayoutChanged() { item.resultCount = item.results.rowCount() }
    }

    Label {
        text: qsTr("Add Sensors")
        font.pixelSize: 16
        font.bold: true
        color: Constants.textColor
    }
    Label {
        id: searchLabel
        text: qsTr("Search sensors")
        color: Constants.textColor
    }
    RowLayout {
        // A narrow page narrows the field, never what stands beside it.
        Layout.fillWidth: true
        spacing: 12
        TextField {
            id: field
            Layout.fillWidth: true
            Layout.maximumWidth: 540
            Layout.preferredWidth: 540
            placeholderText: qsTr("Enter search criteria")
            // Named by the label above it; the placeholder only suggests what to type.
            Accessible.name: searchLabel.text
            onTextChanged: item.searcher.queryText = text
            onAccepted: item.startSearch()
        }
        BusyIndicator {
            running: item.searcher.running
            visible: running
            Layout.preferredHeight: 32
            Layout.preferredWidth: 32
        }
        Label {
            id: count
            visible: item.searched && !item.searcher.running
            text: item.resultCount > 0 ? qsTr("%1/%2 sensors").arg(item.resultCount).arg(item.searcher.totalMatches)
                                       : qsTr("No sensors have been found")
            color: Constants.secondaryTextColor
        }
    }
    Label {
        text: qsTr("Search for sensors by ID, name, tag, or custom tag")
        color: Constants.secondaryTextColor
    }

    VraxTableView {
        id: table
        visible: item.resultCount > 0
        // As wide as its columns, or as the page where that is narrower: then it scrolls sideways itself.
        Layout.fillWidth: true
        Layout.maximumWidth: Layout.preferredWidth
        Layout.preferredWidth: item.sharedWidths[0] + item.sharedWidths[1] + item.sharedWidths[2]
                               + item.sharedWidths[3] + 2
        Layout.preferredHeight: implicitHeight
        model: item.results
        widthsFromOutside: true
        columnWidths: item.sharedWidths.slice(0, 4)
        onColumnResized: (column, width) => item.columnResized(column, width)
        onHeaderClicked: column => item.sortBy(column)
        delegate: CheckableCell {}
    }

    RowLayout {
        visible: item.resultCount > 0
        spacing: 16
        CheckBox {
            Accessible.name: text
            id: selectAll
            readonly property var source: item.results.sourceModel
            text: qsTr("Select All")
            tristate: true
            checkState: source ? source.allSelected : Qt.Unchecked
            nextCheckState: () => checkState
            onClicked: source.setAllSelected(source.allSelected !== Qt.Checked)
        }
        Button {
            Accessible.name: text
            id: addButton
            text: qsTr("Add Sensors to Set")
            enabled: selectAll.checkState !== Qt.Unchecked
            onClicked: SetsTabElements.addSelectedFromSearchToSet()
        }
    }
}
