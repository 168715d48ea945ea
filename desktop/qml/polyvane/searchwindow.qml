import QtQuick
import QtQuick.Controls
import "search"
import components 1.0

// The results of a full search across the servers, by kind, with the category and server filters.
QuickWidgetPage {
    id: page
    property SearchColors colors: SearchColors {}
    color: colors.page

    Component {
        id: objectTile
        PGDObjectSearchResultDelegate {}
    }

    Component {
        id: sensorTile
        SensorSearchResultDelegate {}
    }

    // The filters go below the title where the page is too narrow for both in one line, so the title is not cut.
    Flow {
        id: topBar
        x: 16
        y: 12
        width: page.width - 32
        spacing: 12

        Text {
            width: 32
            height: 40
            text: "\u2190"
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: page.colors.text
            KeyPressArea {
                anchors.fill: parent
                name: qsTr("Back")
                onActivated: searchController.exitSearch()
            }
        }
        Text {
            height: 40
            width: Math.min(implicitWidth, topBar.width - 44)
            text: qsTr("Search results for \"%1\"").arg(searchController.searchedString)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20
            color: page.colors.text
        }
        Image {
            objectName: "smallAnimal"
            y: 4
            width: 32
            height: 32
            fillMode: Image.PreserveAspectFit
            source: searchController.easterEggSmallImagePath
            visible: source != "" && !searchController.easterEggLargeImageVisible
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: searchController.easterEggLargeImageVisible = true
            }
        }
        MultiSelectComboBox {
            model: searchController.categoryModel
            onReset: searchController.categoriesFilterChanged()
            onApply: searchController.categoriesFilterChanged()
        }
        MultiSelectComboBox {
            model: searchController.serversModel
            onReset: searchController.serversFilterChanged()
            onApply: searchController.serversFilterChanged()
        }
    }

    ScrollView {
        anchors.top: topBar.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        contentWidth: availableWidth

        Column {
            width: parent.width - 16
            spacing: 16

            CategorySearchResults {
                width: parent.width
                title: qsTr("Probes")
                model: searchController.probesModel
                tile: objectTile
                visible: !searchController.isProbesModelFilteredOut
            }
            CategorySearchResults {
                width: parent.width
                title: qsTr("Groups")
                model: searchController.groupsModel
                tile: objectTile
                visible: !searchController.isGroupsModelFilteredOut
            }
            CategorySearchResults {
                width: parent.width
                title: qsTr("Devices")
                model: searchController.devicesModel
                tile: objectTile
                visible: !searchController.isDevicesModelFilteredOut
            }
            CategorySearchResults {
                width: parent.width
                title: qsTr("Sensors")
                model: searchController.sensorsModel
                tile: sensorTile
                visible: !searchController.isSensorsModelFilteredOut
            }

            Text {
                text: qsTr("Servers")
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                color: page.colors.text
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: searchController.filteredServersModel
                    delegate: Rectangle {
                        required property string dataName
                        required property bool status
                        width: 240
                        height: 48
                        radius: 4
                        color: page.colors.tile
                        border.color: page.colors.border
                        Column {
                            anchors.fill: parent
                            anchors.margins: 8
                            Text {
                                width: parent.width
                                text: dataName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: page.colors.text
                            }
                            Row {
                                visible: !status
                                spacing: 4
                                Image {
                                    source: "qrc:/svg/close_fill"
                                    width: 12
                                    height: 12
                                    sourceSize: Qt.size(12, 12)
                                }
                                Text {
                                    text: qsTr("Not Connected")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: page.colors.warning
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Image {
        objectName: "largeAnimal"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: Math.min(sourceSize.width, page.width / 2)
        height: Math.min(sourceSize.height, page.height / 2)
        fillMode: Image.PreserveAspectFit
        source: searchController.easterEggLargeImagePath
        visible: searchController.easterEggLargeImageVisible && source != ""
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: searchController.easterEggLargeImageVisible = false
        }
    }
}
