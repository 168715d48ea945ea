import QtQuick
import QtQuick.Controls
import constants 1.0

// A sensor-channel tile: the sensor and its server, then the chosen channels' last values.
Item {
    id: channelTile

    property var dataObject: null
    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)

    readonly property bool available: dataObject !== null && dataObject.accountErrorState === 0
                                      && dataObject.sensorState !== 0
    // What a screen reader reads beside the title: the sensor and its server, or the notice in their place; the
    // channels follow as items of their own.
    readonly property string accessibleSummary: available
                                                ? [dataObject.sensorName, dataObject.accountName].filter(t => t).join(", ")
                                                : notice.text

    Row {
        id: names
        visible: channelTile.available
        anchors.top: parent.top
        anchors.topMargin: 10
        width: parent.width
        spacing: 8

        LinkText {
            objectName: "sensorLink"
            width: (parent.width - parent.spacing) / 2
            horizontalAlignment: Text.AlignRight
            text: channelTile.dataObject ? channelTile.dataObject.sensorName : ""
            font.pixelSize: 13
            color: Constants.textColor
            font.underline: lit
            cursorShape: Qt.ArrowCursor
            onActivated: channelTile.jumpTo(-1, channelTile.dataObject.accountSqlId,
                                            channelTile.dataObject.sensorState, channelTile.dataObject.sensorObjId)
        }
        LinkText {
            objectName: "serverLink"
            width: (parent.width - parent.spacing) / 2
            text: channelTile.dataObject && channelTile.dataObject.accountName !== undefined
                  ? channelTile.dataObject.accountName : ""
            font.pixelSize: 13
            color: Constants.secondaryTextColor
            font.underline: lit
            cursorShape: Qt.ArrowCursor
            onActivated: channelTile.jumpTo(-1, channelTile.dataObject.accountSqlId, -1, -1)
        }
    }

    ListView {
        visible: channelTile.available
        anchors.top: names.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: channelTile.dataObject ? channelTile.dataObject.sensorChannelListModel : null

        delegate: Row {
            required property var channelName
            required property var channelValue
            Accessible.role: Accessible.ListItem
            Accessible.name: channelName !== undefined ? channelName : ""
            // A row the list lays out while no channel fills it shows nothing: a screen reader leaves it out too.
            Accessible.ignored: Accessible.name === ""
            Accessible.description: channelValue !== undefined ? channelValue : ""
            width: ListView.view.width
            height: 52
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: (parent.width - parent.spacing) / 2
                horizontalAlignment: Text.AlignRight
                text: channelName !== undefined ? channelName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Constants.secondaryTextColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: (parent.width - parent.spacing) / 2
                text: channelValue !== undefined ? channelValue : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 28
                font.bold: true
                color: Constants.textColor
            }
        }
    }

    NotAvailableNotice {
        id: notice
        anchors.centerIn: parent
        visible: !channelTile.available
        text: channelTile.dataObject && channelTile.dataObject.accountErrorState !== 0
              ? qsTr("Connection not available") : qsTr("Sensor not available")
    }
}
