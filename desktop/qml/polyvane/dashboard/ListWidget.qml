import QtQuick
import QtQuick.Controls
import constants 1.0
import dashboardglobals 1.0

// A list tile: one row per set or server with its eight state counters, three rows a page.
Item {
    id: listTile

    property var dataObject: null
    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)

    readonly property var listModel: dataObject ? dataObject.listModel : null
    readonly property bool setsChosen: dataObject ? dataObject.idsForSets.length > 0 : false
    readonly property int allServersDisconnected: 14
    readonly property bool offlineShown: {
        const states = dataObject ? dataObject.sourceStates : []
        for (let i = 0; i < states.length; ++i) {
            if (states[i] !== 0)
                return true
        }
        return false
    }

    function sourceIdOf(row) {
        const position = listModel.currentPage * listModel.rowsPerPage + row
        return setsChosen ? dataObject.idsForSets[position] : dataObject.idsForAccounts[position]
    }
    function jumpToRow(row, statusType) {
        const id = sourceIdOf(row)
        if (setsChosen)
            jumpTo(id, -1, statusType, -1)
        else
            jumpTo(-1, id, statusType, -1)
    }

    // What a screen reader reads of the tile: each row it shows, from the top, by its name and its counts or the
    // notice in their place.
    readonly property string accessibleSummary: {
        const shown = []
        const items = rows.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].spokenText !== undefined && items[i].visible)
                shown.push(items[i])
        }
        shown.sort((a, b) => a.index - b.index)
        return shown.map(item => item.spokenText).join(". ")
    }

    onListModelChanged: if (listModel) listModel.rowsPerPage = 3
    Component.onCompleted: if (listModel) listModel.rowsPerPage = 3

    ListView {
        id: rows
        anchors.fill: parent
        anchors.margins: 10
        anchors.bottomMargin: pageBar.visible ? pageBar.height + 10 : 10
        interactive: false
        spacing: 8
        model: listTile.listModel

        delegate: Column {
            id: row
            required property int index
            required property string serverName
            required property var icons
            required property var statusList
            required property var statusCounts
            required property var actualStatusCounts
            required property int currentError
            width: rows.width
            spacing: 6

            readonly property bool stripShown: currentError === 0
                                               || (listTile.setsChosen && currentError !== allServersDisconnected)
            readonly property string countsText: stripShown
                                                 ? DashboardGlobals.statusCountsText(actualStatusCounts, statusList)
                                                 : rowNotice.text
            readonly property string spokenText: serverName + ", " + countsText

            // Each set or server to a screen reader: its name, and its counts or the notice in their place.
            Accessible.role: Accessible.ListItem
            Accessible.name: serverName
            Accessible.description: countsText

            LinkText {
                objectName: "rowName"
                width: parent.width
                text: row.serverName
                font.bold: true
                font.pixelSize: 13
                color: lit ? Constants.accentColor : Constants.textColor
                onActivated: listTile.jumpToRow(row.index, -1)
            }

            Row {
                visible: row.stripShown
                spacing: 4
                Repeater {
                    model: 8
                    delegate: Item {
                        // Down (Partial) only where a cluster reports it.
                        visible: index !== 1 || listTile.listModel.hasPartialDownSensors
                        width: visible ? 33 : 0
                        height: 34
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 2
                            StatusIcon {
                                objectName: "stripIcon"
                                anchors.horizontalCenter: parent.horizontalCenter
                                source: row.icons[index]
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: row.statusCounts[index]
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: Constants.textColor
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            ToolTip.visible: containsMouse && row.actualStatusCounts[index] > 999
                            ToolTip.delay: 250
                            ToolTip.text: String(row.actualStatusCounts[index])
                            onClicked: listTile.jumpToRow(row.index, row.statusList[index])
                        }
                    }
                }
            }

            NotAvailableNotice {
                id: rowNotice
                visible: !row.stripShown
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    Row {
        id: pageBar
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: listTile.listModel !== null && listTile.listModel.pageCount > 1

        Button {
            text: "\u2039"
            Accessible.name: qsTr("Previous Page")
            flat: true
            enabled: listTile.listModel !== null && listTile.listModel.currentPage > 0
            onClicked: listTile.listModel.previousPage()
            FocusFrame {}
        }
        // The page, and the list of every source behind it.
        Button {
            id: pageButton
            objectName: "pageButton"
            Accessible.name: text
            flat: true
            text: listTile.listModel ? (listTile.listModel.currentPage + 1) + "/" + listTile.listModel.pageCount : ""
            contentItem: Row {
                spacing: 6
                Image {
                    objectName: "pageOfflineIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: listTile.offlineShown
                    sourceSize: Qt.size(16, 16)
                    source: "qrc:/common/offline_server"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pageButton.text
                    textFormat: Text.PlainText
                    color: Constants.textColor
                }
            }
            onClicked: serverList.open()
            FocusFrame {}
        }
        Button {
            text: "\u203a"
            Accessible.name: qsTr("Next Page")
            flat: true
            enabled: listTile.listModel !== null
                     && listTile.listModel.currentPage + 1 < listTile.listModel.pageCount
            onClicked: listTile.listModel.nextPage()
            FocusFrame {}
        }
    }

    ServerListPopup {
        id: serverList
        objectName: "serverListPopup"
        dataObject: listTile.dataObject
        x: (listTile.width - width) / 2
        y: pageBar.y - height - 4
        onJumpTo: (setSqlId, accountSqlId) => listTile.jumpTo(setSqlId, accountSqlId, -1, -1)
    }
}
