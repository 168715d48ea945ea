import QtQuick
import QtQuick.Controls
import constants

// A thin progress bar; while indeterminate a block runs along it without end.
ProgressBar {
    id: control
    implicitHeight: 6
    from: 0
    to: 100

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: control.implicitHeight
        radius: 3
        color: DesignSystemConstants.colorSecondaryAction
    }
    contentItem: Item {
        clip: true
        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: DesignSystemConstants.colorValidBase
        }
        Rectangle {
            id: runner
            visible: control.indeterminate
            width: parent.width / 4
            height: parent.height
            radius: 3
            color: DesignSystemConstants.colorPrimaryHighlight
            XAnimator on x {
                running: control.indeterminate && control.visible
                from: -runner.width
                to: control.width
                duration: 1200
                loops: Animation.Infinite
            }
        }
    }
}
