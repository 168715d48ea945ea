#pragma once

#include <QCoreApplication>

class ClickableLabel;
class CustomCheckBox;
class CustomLineEdit;
class CustomToolButton;
class InfoCard;
class NotificationInlineWidget;
class QGridLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QWidget;

// The widget tree of the single-sign-on settings page: the form, the finish-and-restart page and the status page.
class SettingsSsoWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsSsoWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi();

    QLabel *lblSsoHeadline;
    QStackedWidget *stackedWidget;
    QScrollArea *scrollArea;
    QGridLayout *inputLinesGridLayout;
    NotificationInlineWidget *infoBoxWidget;
    QSpacerItem *infoBoxSpacer;
    QLabel *lblClientId;
    CustomLineEdit *lineClientId;
    QLabel *lblAuthorizationUrl;
    CustomLineEdit *lineAuthorizationUrl;
    QLabel *lblTokenEndpoint;
    CustomLineEdit *lineTokenEndpoint;
    QLabel *lblPort;
    QLabel *lblCallbackPath;
    CustomLineEdit *linePort;
    CustomLineEdit *lineCallbackPath;
    CustomCheckBox *cbSaveRefreshToken;
    ClickableLabel *lblSaveRefreshToken;
    QLabel *lblManualLink;
    CustomCheckBox *cbAcknowledge;
    ClickableLabel *lblAcknowledge;
    CustomToolButton *btnTestFlow;
    CustomToolButton *btnSave;
    QLabel *lblSuccessImage;
    QLabel *lblSuccessHeadline;
    QLabel *lblSuccessSubtext;
    CustomToolButton *btnRestart;
    InfoCard *statusInfoCard;
    QLabel *statusLabel;
};
