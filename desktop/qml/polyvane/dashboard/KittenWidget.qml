import QtQuick
import constants 1.0
import dashboardglobals 1.0

// A donut tile with one of the kitten titles: the state toggles beside the kitten, whose scarf emblem takes the
// colour of the first state (in donut order) that counts sensors and is on.
Item {
    id: kitten

    property var dataObject: null
    signal jumpTo(int setSqlId, int accountSqlId, int statusType, int sensorObjId)

    readonly property var toggles: dataObject ? dataObject.statusToggleListModel : null
    // The colours of the eight positions of the donut order.
    readonly property var tints: ["#e30613", "#e30613", "#e67278", "#f5c500", "#f59c00", "#b8c419", "#477ec0",
                                  "#878787"]
    // What a screen reader reads of the tile beside its title: the counts of its states.
    readonly property string accessibleSummary: DashboardGlobals.statusCountsText(dataObject ? dataObject.statusCounts
                                                                                             : [])
    // Starts transparent; kept while no state qualifies.
    property color tint: "transparent"

    function updateTint() {
        if (!toggles)
            return
        for (let row = 0; row < toggles.rowCount && row < tints.length; ++row) {
            const index = toggles.index(row, 0)
            // 262: the count of the state, 269: whether it is on.
            if (toggles.data(index, 262) > 0 && toggles.data(index, 269)) {
                tint = tints[row]
                return
            }
        }
    }

    onTogglesChanged: updateTint()
    Component.onCompleted: updateTint()

    Connections {
        target: kitten.toggles
        function onDataChanged() { kitten.updateTint() }
        function onModelReset() { kitten.updateTint() }
    }

    Image {
        id: picture
        objectName: "kittenPicture"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: toggleColumn.left
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(400, 400)
        source: "qrc:/polyvane/graphics/Vrax-Kitty-wo-logo.svg"

        // The emblem on the scarf's knot, tinted: drawn, then painted over where it is opaque.
        Canvas {
            id: emblem
            objectName: "kittenEmblem"
            readonly property string emblemSource: "qrc:/polyvane/graphics/logo-for-kitty.svg"
            readonly property real scale: Math.min(picture.paintedWidth, picture.paintedHeight) / 200
            property color tint: kitten.tint
            width: 26 * scale
            height: 26 * scale
            x: (picture.width - picture.paintedWidth) / 2 + (100 - 13) * scale
            y: (picture.height - picture.paintedHeight) / 2 + (128 - 13) * scale
            onTintChanged: requestPaint()
            onWidthChanged: requestPaint()
            onImageLoaded: requestPaint()
            Component.onCompleted: loadImage(emblemSource)
            onPaint: {
                const context = getContext("2d")
                context.reset()
                if (!isImageLoaded(emblemSource))
                    return
                context.drawImage(emblemSource, 0, 0, width, height)
                context.globalCompositeOperation = "source-atop"
                context.fillStyle = tint
                context.fillRect(0, 0, width, height)
            }
        }
    }

    StatusToggleColumn {
        id: toggleColumn
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        model: kitten.toggles
    }
}
