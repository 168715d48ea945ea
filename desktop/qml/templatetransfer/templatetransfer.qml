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

    SplunkAnalyticsTrackingData {
        id: usageCounters
    }

    pages: [
        ServersSelection { transferModel: templateModel },
        CheckConnection { transferModel: templateModel },
        TemplatesSelection { transferModel: templateModel },
        TemplatesTransferPage {
            transferModel: templateModel
            splunkAnalytics: usageCounters
        }
    ]

    Component.onCompleted: {
        DesignSystemConstants.darkMode = typeof vraxDarkTheme !== "undefined" && vraxDarkTheme
        usageCounters.incValue(SplunkAnalyticsTrackingData.TemplateTransferOpened)
    }
}
