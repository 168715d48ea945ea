import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import designsystemconstantsviewcontroller 1.0

// Developer window: the page flow the client's wizards follow (steps, back, next, finish).
Pane {
    id: root

    readonly property DesignSystemConstantsViewController design: DesignSystemConstantsViewController {}

    Universal.theme: design.darkMode ? Universal.Dark : Universal.Light

    readonly property var steps: [qsTr("Welcome"), qsTr("Choose"), qsTr("Summary")]
    property int step: 0

    RowLayout {
        anchors.fill: parent
        spacing: 24

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 200
            spacing: 10
            Repeater {
                model: root.steps
                Label {
                    text: (index + 1) + ". " + modelData
                    font.bold: index === root.step
                    opacity: index <= root.step ? 1 : 0.5
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: root.step

                Label {
                    text: qsTr("This wizard shows how the steps of a wizard lead from one page to the next.")
                    wrapMode: Text.WordWrap
                }
                ColumnLayout {
                    RadioButton { id: first; text: qsTr("First choice"); checked: true }
                    RadioButton { text: qsTr("Second choice") }
                }
                Label {
                    text: qsTr("You chose: %1").arg(first.checked ? qsTr("First choice") : qsTr("Second choice"))
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                Button { text: qsTr("Cancel"); onClicked: Qt.quit() }
                Button { text: qsTr("Back"); enabled: root.step > 0; onClicked: root.step-- }
                Button {
                    objectName: "nextButton"
                    highlighted: true
                    text: root.step === root.steps.length - 1 ? qsTr("Finish") : qsTr("Next")
                    onClicked: root.step === root.steps.length - 1 ? Qt.quit() : root.step++
                }
            }
        }
    }
}
