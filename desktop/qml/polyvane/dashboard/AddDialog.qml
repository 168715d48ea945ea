import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import dashboardglobals 1.0
import serverlistmodel 1.0
import allsetstablemodel 1.0
import channeltabelements 1.0
import constants 1.0
import components 1.0

// The dialog that adds a tile or edits one: its name, its kind, and its servers or sets (donut and list) or its
// sensor and channels (sensor channel).
Popup {
    id: dialog

    // -1 for a new tile.
    property int widgetIndex: -1

    signal addStatusCountWidget(string widgetName, int widgetType, var sqlIdsOfSets, var sqlIdsOfAccounts)
    signal updateStatusCountWidget(int index, string widgetName, int widgetType, var sqlIdsOfSets,
                                   var sqlIdsOfAccounts)
    signal addSensorChannelWidget(string widgetName, int accountSqlId, int sensorObjId, var channelIds)
    signal updateSensorChannelWidget(int index, string widgetName, int accountSqlId, int sensorObjId,
                                     var channelIds)
    signal removeWidget(int index)

    readonly property alias sensorChannelPage: sensorChannelPage

    modal: true
    focus: true
    padding: 20
    width: 760
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    // The keyboard starts in the name field: a screen reader announces the dialog by its heading as it opens. The
    // popup's own item is the dialog a reader finds around the field; it takes its name from its title.
    onOpened: nameField.forceActiveFocus()
    Component.onCompleted: contentItem.parent.title = Qt.binding(() => heading.text)
    // The sensor search and the chosen sensor's key are let go with the dialog.
    onClosed: sensorChannelPage.clear()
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

    function openForNew() {
        widgetIndex = -1
        nameField.text = ""
        donutChoice.checked = true
        load([], [])
        open()
    }
    function openForTile(index, type, dataObject) {
        widgetIndex = index
        nameField.text = TextCodec.unescaped(dataObject.title)
        listChoice.checked = type === DashboardGlobals.WidgetType.List
        channelChoice.checked = type === DashboardGlobals.WidgetType.SensorChannel
        donutChoice.checked = !listChoice.checked && !channelChoice.checked
        if (channelChoice.checked) {
            load([], [])
            sensorChannelPage.load(dataObject.accountSqlId, dataObject.sensorObjId, dataObject.channelIds)
        } else {
            load(dataObject.idsForSets, dataObject.idsForAccounts)
        }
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

    readonly property bool canSave: channelChoice.checked ? sensorChannelPage.channels.channelSelected : hasSource
    readonly property bool hasSource: serversChoice.checked ? servers.allSelected !== Qt.Unchecked
                                                             : sets.rowCount() > 0 && sets.allSelected !== Qt.Unchecked
                                                               && sets.selectedSqlIds.length > 0

    function save() {
        let name = TextCodec.escaped(nameField.text)
        if (name.length === 0)
            name = qsTr("New widget")
        if (channelChoice.checked) {
            saveSensorChannel(name)
            return
        }
        const type = listChoice.checked ? DashboardGlobals.WidgetType.List : DashboardGlobals.WidgetType.Donut
        const setIds = setsChoice.checked ? sets.selectedSqlIds : []
        const accountIds = serversChoice.checked ? servers.selectedSqlIds : []
        if (widgetIndex < 0)
            addStatusCountWidget(name, type, setIds, accountIds)
        else
            updateStatusCountWidget(widgetIndex, name, type, setIds, accountIds)
        close()
    }
    function saveSensorChannel(name) {
        const accountSqlId = ChannelTabElements.selectedSensorAccountSqlId
        const sensorObjId = ChannelTabElements.selectedSensorId
        const channelIds = ChannelTabElements.channelIds
        if (widgetIndex < 0)
            addSensorChannelWidget(name, accountSqlId, sensorObjId, channelIds)
        else
            updateSensorChannelWidget(widgetIndex, name, accountSqlId, sensorObjId, channelIds)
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
            id: heading
            text: dialog.widgetIndex < 0 ? qsTr("Add Widget") : qsTr("Edit Widget")
            font.pixelSize: 18
            font.bold: true
            color: Constants.textColor
        }

        TextField {
            id: nameField
            Layout.fillWidth: true
            placeholderText: qsTr("New widget")
            // The field has no label above it: its placeholder says what it takes.
            Accessible.name: placeholderText
        }

        RowLayout {
            spacing: 16
            RadioButton { id: donutChoice; text: qsTr("Donut"); Accessible.name: text; checked: true; FocusFrame {} }
            RadioButton { id: listChoice; text: qsTr("List"); Accessible.name: text; FocusFrame {} }
            RadioButton { id: channelChoice; objectName: "sensorChannelChoice"; text: qsTr("Sensor Channel"); Accessible.name: text; FocusFrame {} }
        }

        AddDialogSensorChannelSelection {
            id: sensorChannelPage
            visible: channelChoice.checked
            Layout.fillWidth: true
        }

        Label {
            visible: !channelChoice.checked
            text: qsTr("Select the Vrax objects you want to display in the widget.")
            color: Constants.textColor
        }

        RowLayout {
            visible: !channelChoice.checked
            spacing: 16
            RadioButton { id: serversChoice; text: qsTr("Servers"); Accessible.name: text; checked: true; FocusFrame {} }
            RadioButton { id: setsChoice; text: qsTr("Polyvane Sets"); Accessible.name: text; enabled: sets.rowCount() > 0; FocusFrame {} }
        }

        VraxTableView {
            id: serverTable
            visible: serversChoice.checked && !channelChoice.checked
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            model: servers
            columnWidths: [358, 358]
            delegate: CheckableCell {}
        }

        VraxTableView {
            id: setTable
            visible: setsChoice.checked && !channelChoice.checked
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            model: sets
            columnWidths: [358, 179, 179]
            delegate: CheckableCell { titleColumn: true }
        }

        CheckBox {
            Accessible.name: text
            visible: !channelChoice.checked
            readonly property var model: serversChoice.checked ? servers : sets
            text: qsTr("Select all objects")
            tristate: true
            enabled: model.rowCount() > 0
            checkState: model.allSelected
            nextCheckState: () => checkState
            onClicked: model.setAllSelected(model.allSelected !== Qt.Checked)
            FocusFrame {}
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                Accessible.name: text
                visible: dialog.widgetIndex >= 0
                text: qsTr("Delete")
                onClicked: confirmDelete.open()
                FocusFrame {}
            }
            Item { Layout.fillWidth: true }
            Button {
                Accessible.name: text
                text: qsTr("Cancel")
                onClicked: dialog.close()
                FocusFrame {}
            }
            Button {
                Accessible.name: text
                text: qsTr("Save")
                highlighted: true
                enabled: dialog.canSave
                onClicked: dialog.save()
                FocusFrame {}
            }
        }
    }

    SafeQuestionDialog {
        id: confirmDelete
        anchors.centerIn: parent
        title: qsTr("Delete widget")
        Label {
            text: qsTr("Are you sure you want to delete this widget?")
        }
        onAccepted: {
            dialog.removeWidget(dialog.widgetIndex)
            dialog.close()
        }
    }
}
