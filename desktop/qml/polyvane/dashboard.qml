import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import dashboardglobals 1.0
import constants 1.0
import "dashboard"

// The dashboard of the Polyvane window: the tiles of the widget storage in a grid, in the storage's order.
Rectangle {
    id: dashboard

    // A click on a server, set, state or sensor of a tile; the window opens what it names (-1 for the rest).
    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)
    // The add-widget dialog's requests to the widget storage.
    signal addStatusCountWidget(string widgetName, int widgetType, var sqlIdsOfSets, var sqlIdsOfAccounts)
    signal updateStatusCountWidget(int index, string widgetName, int widgetType, var sqlIdsOfSets,
                                   var sqlIdsOfAccounts)
    signal addSensorChannelWidget(string widgetName, int accountSqlId, int sensorObjId, var channelIds)
    signal updateSensorChannelWidget(int index, string widgetName, int accountSqlId, int sensorObjId,
                                     var channelIds)
    signal removeWidget(int index)

    // Opens the add-widget dialog for a new tile.
    function openAddDialog() { addDialog.openForNew() }

    Universal.theme: DashboardGlobals.darkThemeInUse ? Universal.Dark : Universal.Light
    color: Constants.pageColor
    Component.onCompleted: Constants.darkMode = DashboardGlobals.darkThemeInUse

    GridView {
        id: grid
        anchors.fill: parent
        anchors.margins: Constants.tileSpacing
        cellWidth: Constants.tileWidth + Constants.tileSpacing
        cellHeight: Constants.tileHeight + Constants.tileSpacing
        clip: true
        model: DashboardGlobals.dashboardWidgetModel
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight

            WidgetTile {
                anchors.left: parent.left
                anchors.top: parent.top
                width: Constants.tileWidth
                height: Constants.tileHeight
                widgetType: model.type
                dataObject: model.dataObject
                onAddRequested: addDialog.openForNew()
                onEditRequested: addDialog.openForTile(index, widgetType, dataObject)
                onJumpTo: (setSqlId, accountSqlId, statusType, sensorObjId) =>
                          dashboard.jumpTo(setSqlId, accountSqlId, statusType, sensorObjId)
            }
        }
    }

    AddDialog {
        id: addDialog
        objectName: "addDialog"
        onAddStatusCountWidget: (widgetName, widgetType, sets, accounts) =>
                                dashboard.addStatusCountWidget(widgetName, widgetType, sets, accounts)
        onUpdateStatusCountWidget: (index, widgetName, widgetType, sets, accounts) =>
                                   dashboard.updateStatusCountWidget(index, widgetName, widgetType, sets, accounts)
        onAddSensorChannelWidget: (widgetName, accountSqlId, sensorObjId, channelIds) =>
                                  dashboard.addSensorChannelWidget(widgetName, accountSqlId, sensorObjId, channelIds)
        onUpdateSensorChannelWidget: (index, widgetName, accountSqlId, sensorObjId, channelIds) =>
                                     dashboard.updateSensorChannelWidget(index, widgetName, accountSqlId,
                                                                         sensorObjId, channelIds)
        onRemoveWidget: index => dashboard.removeWidget(index)
    }
}
