import QtQuick
import QtQuick.Controls
import QtCharts
import constants 1.0
import donutseries 1.0
import dashboardglobals 1.0

// A donut tile: the ring of the summed states of its servers or sets, the toggles of the states it shows, and a
// button naming the selection. The toggles take the tile's height at its right; the ring and the button under it
// share what is left beside them, so that a long name never runs under the toggles.
Item {
    id: donut

    property var dataObject: null
    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)

    readonly property var toggles: dataObject ? dataObject.statusToggleListModel : null
    readonly property var states: dataObject ? dataObject.sourceStates : []
    readonly property var names: dataObject ? dataObject.sourceNames : []
    readonly property int setCount: dataObject ? dataObject.idsForSets.length : 0
    readonly property int serverCount: dataObject ? dataObject.idsForAccounts.length : 0
    readonly property int allServersDisconnected: 14

    function anyState(test) {
        for (let i = 0; i < states.length; ++i) {
            if (test(states[i], i))
                return true
        }
        return false
    }

    readonly property bool connectionMissing: {
        if (setCount > 0)
            return !anyState(s => s !== allServersDisconnected)
        if (serverCount === 1)
            return states.length > 0 && states[0] > 0
        return serverCount > 1 && !anyState(s => s === 0)
    }
    // Several sources or a set, and one of them is not connected.
    readonly property bool offlineShown: (names.length > 1 || setCount > 0) && anyState(s => s !== 0)
    readonly property bool togglesShown: anyState(s => s === 0)
                                         || (setCount > 0 && anyState(s => s !== 0 && s !== allServersDisconnected))

    // What a screen reader reads of the ring: its counts, or the notice in its place.
    readonly property string accessibleSummary: connectionMissing
                                                ? notice.text
                                                : DashboardGlobals.statusCountsText(dataObject ? dataObject.statusCounts
                                                                                               : [])

    ChartView {
        id: chart
        objectName: "donutChart"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: selectionButton.top
        anchors.right: toggleColumn.visible ? toggleColumn.left : parent.right
        legend.visible: false
        antialiasing: true
        backgroundColor: "transparent"
        margins { top: 0; bottom: 0; left: 0; right: 0 }
        visible: series.sum > 0 && !donut.connectionMissing

        DonutSeries {
            id: series
            size: 0.75
            holeSize: 0.50
            statusCounts: donut.dataObject ? donut.dataObject.statusCounts : [0, 0, 0, 0, 0, 0, 0, 0]
            visibleStatuses: donut.dataObject ? donut.dataObject.visibleStatuses : []
        }
    }

    NotAvailableNotice {
        id: notice
        anchors.centerIn: chart
        visible: donut.connectionMissing
    }

    StatusToggleColumn {
        id: toggleColumn
        objectName: "toggleColumn"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: donut.togglesShown
        model: donut.toggles
    }

    Button {
        id: selectionButton
        objectName: "selectionButton"
        Accessible.name: text
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: chart.horizontalCenter
        flat: true
        text: {
            if (donut.names.length === 1)
                return donut.names[0]
            const parts = []
            if (donut.serverCount > 0)
                parts.push(donut.serverCount + " " + (donut.serverCount === 1 ? qsTr("Server") : qsTr("Servers")))
            if (donut.setCount > 0)
                parts.push(donut.setCount + " " + (donut.setCount === 1 ? qsTr("Set") : qsTr("Sets")))
            return parts.join(" ")
        }
        contentItem: Row {
            spacing: 6
            Image {
                objectName: "selectionOfflineIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: donut.offlineShown
                sourceSize: Qt.size(16, 16)
                source: "qrc:/common/offline_server"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, chart.width - 60)
                text: selectionButton.text
                textFormat: Text.PlainText
                color: Constants.accentColor
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
        onClicked: {
            if (donut.names.length !== 1) {
                serverList.open()
                return
            }
            if (donut.setCount === 1)
                donut.jumpTo(donut.dataObject.idsForSets[0], -1, -1, -1)
            else
                donut.jumpTo(-1, donut.dataObject.idsForAccounts[0], -1, -1)
        }
        FocusFrame {}
    }

    ServerListPopup {
        id: serverList
        objectName: "serverListPopup"
        dataObject: donut.dataObject
        x: (donut.width - width) / 2
        y: selectionButton.y - height - 4
        onJumpTo: (setSqlId, accountSqlId) => donut.jumpTo(setSqlId, accountSqlId, -1, -1)
    }
}
