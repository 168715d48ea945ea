import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import dashboardglobals 1.0
import constants 1.0
import "dashboard"
import components 1.0

// The dashboard of the Polyvane window: the tiles of the widget storage in a grid, in the storage's order.
QuickWidgetPage {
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
        objectName: "tileGrid"
        anchors.fill: parent
        anchors.margins: Constants.tileSpacing
        cellWidth: Constants.tileWidth + Constants.tileSpacing
        cellHeight: Constants.tileHeight + Constants.tileSpacing
        clip: true
        model: DashboardGlobals.dashboardWidgetModel
        ScrollBar.vertical: ScrollBar {}
        // The tiles are the items of a list for a screen reader, named as the page.
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Dashboard")
        // The view scrolls only where the keyboard goes (below), not to every cell that becomes the current one.
        highlightFollowsCurrentItem: false

        // The cell a dragged tile would land in; -1 while no tile is dragged.
        property int dropIndex: -1

        function cellUnder(tile) {
            const centre = tile.mapToItem(grid.contentItem, tile.width / 2, tile.height / 2)
            return grid.indexAt(centre.x, centre.y)
        }

        // A cell holds the keyboard for its tile: the arrows make another cell the grid's current one, and its tile
        // takes the focus, not the cell.
        delegate: FocusScope {
            id: cell
            width: grid.cellWidth
            height: grid.cellHeight
            // A dragged tile passes over the others.
            z: tile.dragging ? 2 : 1

            // Tab goes on to tiles below the rows shown too: the tile the keyboard is on, or one of its controls, is
            // scrolled into view whole, and its cell becomes the current one, from which the arrows go on. A button
            // a click gave the focus stays where the pointer found it. A cell the keyboard leaves gives the focus to
            // its tile again, so that the arrows come back to the tile itself.
            onActiveFocusChanged: {
                if (!activeFocus) {
                    tile.focus = true
                    return
                }
                grid.currentIndex = index
                if (Window.activeFocusItem.focusReason !== Qt.MouseFocusReason)
                    grid.positionViewAtIndex(index, GridView.Contain)
            }

            Rectangle {
                objectName: "dropIndicator"
                width: Constants.tileWidth
                height: Constants.tileHeight
                radius: 4
                color: "transparent"
                border.width: 2
                border.color: Constants.accentColor
                visible: grid.dropIndex === index && !tile.dragging
            }

            WidgetTile {
                id: tile
                objectName: "widgetTile" + index
                focus: true
                x: 0
                y: 0
                width: Constants.tileWidth
                height: Constants.tileHeight
                widgetType: model.type
                dataObject: model.dataObject
                onXChanged: if (dragging) grid.dropIndex = grid.cellUnder(tile)
                onYChanged: if (dragging) grid.dropIndex = grid.cellUnder(tile)
                onDropped: {
                    const target = grid.cellUnder(tile)
                    const source = index
                    grid.dropIndex = -1
                    x = 0
                    y = 0
                    // The model refuses the add tile's place and every other move it cannot make.
                    if (target >= 0 && target !== source)
                        DashboardGlobals.dashboardWidgetModel.move(source, target)
                }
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
