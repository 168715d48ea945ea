import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import dashboardglobals 1.0
import serverlistmodel 1.0
import allsetstablemodel 1.0
import constants 1.0
import components 1.0

// The dialog that adds a donut or list tile, or edits one: its name, its kind and its servers or sets.
Popup {
    id: dialog

    // -1 for a new tile.
    property int widgetIndex: -1

    signal addStatusCountWidget(string widgetName, int widgetType, var sqlIdsOfSets, var sqlIdsOfAccounts)
    signal updateStatusCountWidget(int index, string widgetName, int widgetType, var sqlIdsOfSets,
                                   var sqlIdsOfAccounts)
    signal removeWidget(int index)

    modal: true
    focus: true
    padding: 20
    width: 760
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    // For styles that follow the palette rather than the page's theme.
    palette.windowText: Constants.textColor
    palette.text: Constants.textColor
    palette.base: Constants.tileColor
    palette.window: Constants.tileColor

    background: Rectangle {
        color: Constants.tileColor
        border.color: Constants.tileBorderColor
        radius: 4
    }

    // Titles are stored escaped; the field shows them as typed, so that a save escapes them once.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                   .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }
    function unescaped(text) {
        return text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
                   .replace(/&#39;/g, "'").replace(/&amp;/g, "&")
    }

    function openForNew() {
        widgetIndex = -1
        nameField.text = ""
        donutChoice.checked = true
        load([], [])
        open()
    }
    function openForTile(index, title, type, setIds, accountIds) {
        widgetIndex = index
        nameField.text = unescaped(title)
        listChoice.checked = type === DashboardGlobals.WidgetType.List
        donutChoice.checked = !listChoice.checked
        load(setIds, accountIds)
        open()
    }
    function load(setIds, accountIds) {
        servers.selectedSqlIds = accountIds
        sets.selectedSqlIds = setIds
        if (setIds.length > 0)
            setsChoice.checked = true
        else
            serversChoice.checked = true
    }

    readonly property bool hasSource: serversChoice.checked ? servers.allSelected !== Qt.Unchecked
                                                             : sets.rowCount() > 0 && sets.allSelected !== Qt.Unchecked
                                                               && sets.selectedSqlIds.length > 0

    function save() {
        let name = escaped(nameField.text)
        if (name.length === 0)
            name = qsTr("New widget")
        const type = listChoice.checked ? DashboardGlobals.WidgetType.List : DashboardGlobals.WidgetType.Donut
        const setIds = setsChoice.checked ? sets.selectedSqlIds : []
        const accountIds = serversChoice.checked ? servers.selectedSqlIds : []
        if (widgetIndex < 0)
            addStatusCountWidget(name, type, setIds, accountIds)
        else
            updateStatusCountWidget(widgetIndex, name, type, setIds, accountIds)
        close()
    }

    ServerListModel {
        id: servers
        columnCountProperty: 2
    }
    AllSetsTableModel {
        id: sets
        columnCountProperty: 3
    }

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            text: dialog.widgetIndex < 0 ? qsTr("Add Widget") : qsTr("Edit Widget")
            font.pixelSize: 18
            font.bold: true
            color: Constants.textColor
        }

        TextField {
            id: nameField
            Layout.fillWidth: true
            placeholderText: qsTr("New widget")
        }

        RowLayout {
            spacing: 16
            RadioButton { id: donutChoice; text: qsTr("Donut"); checked: true }
            RadioButton { id: listChoice; text: qsTr("List") }
        }

        Label {
            text: qsTr("Select the Vrax objects you want to display in the widget.")
            color: Constants.textColor
        }

        RowLayout {
            spacing: 16
            RadioButton { id: serversChoice; text: qsTr("Servers"); checked: true }
            RadioButton { id: setsChoice; text: qsTr("Polyvane Sets"); enabled: sets.rowCount() > 0 }
        }

        VraxTableView {
            id: serverTable
            visible: serversChoice.checked
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            model: servers
            columnWidths: [358, 358]
            delegate: CheckableCell {}
        }

        VraxTableView {
            id: setTable
            visible: setsChoice.checked
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            model: sets
            columnWidths: [358, 179, 179]
            delegate: CheckableCell { styledFirstColumn: true }
        }

        CheckBox {
            readonly property var model: serversChoice.checked ? servers : sets
            text: qsTr("Select all objects")
            tristate: true
            enabled: model.rowCount() > 0
            checkState: model.allSelected
            nextCheckState: () => checkState
            onClicked: model.setAllSelected(model.allSelected !== Qt.Checked)
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                visible: dialog.widgetIndex >= 0
                text: qsTr("Delete")
                onClicked: confirmDelete.open()
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            Button {
                text: qsTr("Save")
                highlighted: true
                enabled: dialog.hasSource
                onClicked: dialog.save()
            }
        }
    }

    Dialog {
        id: confirmDelete
        anchors.centerIn: parent
        modal: true
        title: qsTr("Delete widget")
        standardButtons: Dialog.Yes | Dialog.No
        Label {
            text: qsTr("Are you sure you want to delete this widget?")
        }
        onAccepted: {
            dialog.removeWidget(dialog.widgetIndex)
            dialog.close()
        }
    }
}
