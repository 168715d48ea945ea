import QtQuick
import templatetransfermodel 1.0
import splunkanalyticstrackingdata 1.0
import wizard
import constants

// The device-template wizard: servers, connection tests, templates, transfer.
WizardWindow {
    id: root
    titleText: qsTr("Template Transfer")

    TemplateTransferModel {
        id: templateModel
        assetTransferType: 2
    }

    pages: [
        ServersSelection { transferModel: templateModel },
        CheckConnection { transferModel: templateModel },
        TemplatesSelection { transferModel: templateModel },
        TemplatesTransferPage {
            transferModel: templateModel
            splunkAnalytics: SplunkAnalyticsTrackingData
        }
    ]

    Component.onCompleted: {
        DesignSystemConstants.darkMode = typeof vraxDarkTheme !== "undefined" && vraxDarkTheme
        SplunkAnalyticsTrackingData.incValue(SplunkAnalyticsTrackingData.TemplateTransferOpened)
    }
}
