/*
 * Builds the widgets of the single-sign-on page in code and keeps pointers to those the page works
 * with later. setupUi() creates three pages in a stack, whose order is the index the page class
 * selects by, and then sets the tab order and the texts. Signals are not connected here, and texts
 * with links or theme colours are left to the page class. retranslateUi() writes to widgets of all
 * parts, so it can run only after they exist.
 */
#include "SettingsSsoWidgetForm.h"

#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/InfoCard.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace SettingsSsoWidgetFormInternal {
// Returns the object with its own type, so creating, naming and storing a widget or layout fit
// into one expression.
template<typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The height is fixed, so these gaps do not grow with the window. The layout that receives the
// item owns it.
QSpacerItem *fixedSpacer(int width = 20, int height = 10)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}
} // namespace SettingsSsoWidgetFormInternal

// Call it once for a page; the outer layout is installed on that page and everything else is
// placed below it.
void SettingsSsoWidgetForm::setupUi(QWidget *page)
{
    using SettingsSsoWidgetFormInternal::fixedSpacer;
    using SettingsSsoWidgetFormInternal::named;
    page->resize(680, 560);
    auto *outer = named(new QVBoxLayout(page), "settingsSsoWidgetLayout");
    outer->setContentsMargins(20, 30, 4, 20);
    lblSsoHeadline = named(new QLabel(page), "lblSsoHeadline");
    outer->addWidget(lblSsoHeadline);
    outer->addItem(fixedSpacer());
    // The member is kept because the page class switches the stack by index.
    stackedWidget = named(new QStackedWidget(page), "stackedWidget");
    outer->addWidget(stackedWidget);

    // Page 0: the form.
    auto *pageSettings = named(new QWidget, "pageSettings");
    auto *pageLayout = named(new QVBoxLayout(pageSettings), "pageSettingsLayout");
    pageLayout->setSpacing(10);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = named(new QScrollArea(pageSettings), "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the width of the viewport, so long labels wrap; this goes with the
    // horizontal scroll bar being off.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    passFocusToContents(scrollArea);
    auto *contents = named(new QWidget, "scrollAreaWidgetContents");
    auto *contentsLayout = named(new QVBoxLayout(contents), "pageSettingsScrollAreaLayout");
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 8, 0);
    // Kept as a member since showInfoBox() has to invalidate this grid after it resizes the
    // spacer.
    inputLinesGridLayout = named(new QGridLayout, "inputLinesGridLayout");
    inputLinesGridLayout->setHorizontalSpacing(10);
    inputLinesGridLayout->setVerticalSpacing(7);
    contentsLayout->addLayout(inputLinesGridLayout);
    QGridLayout *grid = inputLinesGridLayout;

    infoBoxWidget = named(new NotificationInlineWidget(contents), "infoBoxWidget");
    infoBoxWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    infoBoxWidget->setMinimumHeight(68);
    grid->addWidget(infoBoxWidget, 1, 0, 1, 2);
    // The gap below the box, 8 by 8 here. The page class sets it to 0 while the box is hidden, so
    // that no empty strip stays above the first label.
    infoBoxSpacer = fixedSpacer(8, 8);
    grid->addItem(infoBoxSpacer, 2, 0, 1, 2);
    // Places a widget across both columns; only the port and the callback path use the columns
    // separately.
    auto addRow = [&](int row, QWidget *widget) { grid->addWidget(widget, row, 0, 1, 2); };
    lblClientId = named(new QLabel(contents), "lblClientId");
    addRow(3, lblClientId);
    lineClientId = named(new CustomLineEdit(contents), "lineClientId");
    addRow(4, lineClientId);
    grid->addItem(fixedSpacer(), 5, 0, 1, 2);
    lblAuthorizationUrl = named(new QLabel(contents), "lblAuthorizationUrl");
    addRow(6, lblAuthorizationUrl);
    lineAuthorizationUrl = named(new CustomLineEdit(contents), "lineAuthorizationUrl");
    addRow(7, lineAuthorizationUrl);
    grid->addItem(fixedSpacer(), 8, 0, 1, 2);
    lblTokenEndpoint = named(new QLabel(contents), "lblTokenEndpoint");
    addRow(9, lblTokenEndpoint);
    lineTokenEndpoint = named(new CustomLineEdit(contents), "lineTokenEndpoint");
    addRow(10, lineTokenEndpoint);
    grid->addItem(fixedSpacer(), 11, 0, 1, 2);
    lblPort = named(new QLabel(contents), "lblPort");
    // Port and callback path stand side by side: labels in row 12, fields in row 13, columns 0 and
    // 1.
    grid->addWidget(lblPort, 12, 0);
    lblCallbackPath = named(new QLabel(contents), "lblCallbackPath");
    grid->addWidget(lblCallbackPath, 12, 1);
    linePort = named(new CustomLineEdit(contents), "linePort");
    grid->addWidget(linePort, 13, 0);
    lineCallbackPath = named(new CustomLineEdit(contents), "lineCallbackPath");
    grid->addWidget(lineCallbackPath, 13, 1);
    grid->addItem(fixedSpacer(), 14, 0, 1, 2);

    // A small grid of its own: the check box in column 0, its caption in column 1 and the manual
    // link under the caption, so the two texts line up.
    auto *saveRefreshTokenLayout = named(new QGridLayout, "saveRefreshTokenLayout");
    cbSaveRefreshToken = named(new CustomCheckBox(contents), "cbSaveRefreshToken");
    saveRefreshTokenLayout->addWidget(cbSaveRefreshToken, 0, 0);
    lblSaveRefreshToken = named(new ClickableLabel(contents), "lblSaveRefreshToken");
    lblSaveRefreshToken->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSaveRefreshToken->setWordWrap(true);
    saveRefreshTokenLayout->addWidget(lblSaveRefreshToken, 0, 1);
    lblManualLink = named(new QLabel(contents), "lblManualLink");
    lblManualLink->setWordWrap(true);
    saveRefreshTokenLayout->addWidget(lblManualLink, 1, 1);
    // Spare width goes to the text column, and the check box keeps its place at the left.
    saveRefreshTokenLayout->setColumnStretch(1, 1);
    grid->addLayout(saveRefreshTokenLayout, 15, 0, 1, 2);
    grid->addItem(fixedSpacer(), 16, 0, 1, 2);

    auto *acknowledgeLayout = named(new QHBoxLayout, "acknowledgeLayout");
    cbAcknowledge = named(new CustomCheckBox(contents), "cbAcknowledge");
    acknowledgeLayout->addWidget(cbAcknowledge);
    lblAcknowledge = named(new ClickableLabel(contents), "lblAcknowledge");
    lblAcknowledge->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAcknowledge->setWordWrap(true);
    // Stretch 1 gives the label the rest of the row, which its wrapped text needs.
    acknowledgeLayout->addWidget(lblAcknowledge, 1);
    grid->addLayout(acknowledgeLayout, 17, 0, 1, 2);
    // The one expanding item of this grid; it takes up spare height, so the fields stay together
    // at the top.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 18, 0, 1, 2);
    // The labels name their fields for a screen reader.
    lblClientId->setBuddy(lineClientId);
    lblAuthorizationUrl->setBuddy(lineAuthorizationUrl);
    lblTokenEndpoint->setBuddy(lineTokenEndpoint);
    lblPort->setBuddy(linePort);
    lblCallbackPath->setBuddy(lineCallbackPath);
    // The check boxes get no text of their own here; the label beside each is its caption, and the
    // page class makes a click on it toggle the box.
    lblSaveRefreshToken->setBuddy(cbSaveRefreshToken);
    lblAcknowledge->setBuddy(cbAcknowledge);
    // The contents already have their layout at this point. QScrollArea needs that order: with a
    // layout added after setWidget() the contents would not show.
    scrollArea->setWidget(contents);
    pageLayout->addWidget(scrollArea);

    auto *buttonLayout = named(new QHBoxLayout, "buttonLayout");
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(0, 0, 20, 0);
    // The expanding spacer pushes both buttons to the right edge.
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnTestFlow = named(new CustomToolButton(pageSettings), "btnTestFlow");
    // The fields start empty and no edit has been checked yet, so both buttons stay off until
    // validateInputs() enables them.
    btnTestFlow->setEnabled(false);
    buttonLayout->addWidget(btnTestFlow);
    btnSave = named(new CustomToolButton(pageSettings), "btnSave");
    btnSave->setEnabled(false);
    buttonLayout->addWidget(btnSave);
    pageLayout->addLayout(buttonLayout);
    // Pages are created without a parent; adding them makes the stack their owner. The first one
    // added gets index 0.
    stackedWidget->addWidget(pageSettings);

    // Page 1: finished, restart.
    auto *pageFinish = named(new QWidget, "pageFinishAndRestart");
    auto *finishLayout = named(new QGridLayout(pageFinish), "gridLayout");
    finishLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    // Row 0 has stretch 1 and row 7, below the button, stretch 2, so spare height is shared about
    // one to two and the message stands above the middle.
    finishLayout->setRowStretch(0, 1);
    auto *imageLayout = named(new QHBoxLayout, "imageLayout");
    lblSuccessImage = named(new QLabel(pageFinish), "lblSuccessImage");
    lblSuccessImage->setFixedSize(120, 120);
    // The light image is the default; the page class replaces it in dark mode. Scaled contents fit
    // either one into the fixed 120 by 120 square.
    lblSuccessImage->setPixmap(QPixmap(QStringLiteral(":/common/image_success_large")));
    lblSuccessImage->setScaledContents(true);
    lblSuccessImage->setAlignment(Qt::AlignCenter);
    imageLayout->addWidget(lblSuccessImage);
    finishLayout->addLayout(imageLayout, 1, 0);
    lblSuccessHeadline = named(new QLabel(pageFinish), "lblSuccessHeadline");
    lblSuccessHeadline->setAlignment(Qt::AlignCenter);
    finishLayout->addWidget(lblSuccessHeadline, 3, 0);
    lblSuccessSubtext = named(new QLabel(pageFinish), "lblSuccessSubtext");
    lblSuccessSubtext->setAlignment(Qt::AlignCenter);
    finishLayout->addWidget(lblSuccessSubtext, 4, 0);
    finishLayout->addItem(fixedSpacer(20, 32), 5, 0);
    auto *restartLayout = named(new QHBoxLayout, "btnRestartLayout");
    btnRestart = named(new CustomToolButton(pageFinish), "btnRestart");
    btnRestart->setMinimumSize(108, 36);
    btnRestart->setBaseSize(108, 36);
    QFont font = btnRestart->font();
    font.setFamily(QStringLiteral("Roboto"));
    btnRestart->setFont(font);
    btnRestart->setFocusPolicy(Qt::NoFocus);
    // Right to left, so that the icon stands right of the text.
    btnRestart->setLayoutDirection(Qt::RightToLeft);
    btnRestart->setIcon(QIcon(QStringLiteral(":/settingsdialog/restart_dark")));
    btnRestart->setIconSize(QSize(16, 16));
    // A QToolButton with an icon shows only that icon by default; this style adds the text.
    btnRestart->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    restartLayout->addWidget(btnRestart);
    finishLayout->addLayout(restartLayout, 6, 0);
    finishLayout->setRowStretch(7, 2);
    finishLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
    // Becomes index 1, which the page class shows while a restart is due.
    stackedWidget->addWidget(pageFinish);

    // Page 2: single sign-on is enforced.
    auto *pageStatus = named(new QWidget, "pageShowStatus");
    auto *statusLayout = named(new QVBoxLayout(pageStatus), "verticalLayout");
    statusLayout->setSpacing(12);
    // setContentsMargins() takes all four sides at once, so the style's top, right and bottom
    // values are read back and only the left one becomes 0.
    statusLayout->setContentsMargins(0, statusLayout->contentsMargins().top(), statusLayout->contentsMargins().right(),
        statusLayout->contentsMargins().bottom());
    // Empty at this point; setupStatusPage() fills in the heading and the badge.
    statusInfoCard = named(new InfoCard(pageStatus), "statusInfoCard");
    statusInfoCard->setFixedHeight(150);
    statusLayout->addWidget(statusInfoCard);
    statusLabel = named(new QLabel(pageStatus), "statusLabel");
    statusLayout->addWidget(statusLabel);
    // Holds the card and the label at the top of the page.
    statusLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Becomes index 2, chosen when authorization is enforced.
    stackedWidget->addWidget(pageStatus);

    // Each call puts the second widget right after the first, so the pairs must form a chain in
    // this order. Qt wants both widgets in the same window, hence the place after the pages have
    // joined the stack.
    QWidget::setTabOrder(scrollArea, lineClientId);
    QWidget::setTabOrder(lineClientId, lineAuthorizationUrl);
    QWidget::setTabOrder(lineAuthorizationUrl, lineTokenEndpoint);
    QWidget::setTabOrder(lineTokenEndpoint, linePort);
    QWidget::setTabOrder(linePort, lineCallbackPath);
    QWidget::setTabOrder(lineCallbackPath, cbSaveRefreshToken);
    QWidget::setTabOrder(cbSaveRefreshToken, lblManualLink);
    QWidget::setTabOrder(lblManualLink, cbAcknowledge);
    QWidget::setTabOrder(cbAcknowledge, btnTestFlow);
    QWidget::setTabOrder(btnTestFlow, btnSave);
    QWidget::setTabOrder(btnSave, btnRestart);
    // Comes last because it sets texts on widgets from the whole method.
    retranslateUi();
}

// Sets the plain texts only, so it can be repeated to apply another language. The acknowledgement,
// the manual link and the status text are set by the page class, which adds colours and addresses.
void SettingsSsoWidgetForm::retranslateUi()
{
    // The heading must be set before the accessible name below, which copies its text.
    lblSsoHeadline->setText(tr("Single Sign-On"));
    // A screen reader names the form's stack of pages as the focus enters it: by the heading above it.
    stackedWidget->setAccessibleName(lblSsoHeadline->text());
    lblClientId->setText(tr("Client ID"));
    lineClientId->setPlaceholderText(tr("Enter the client ID"));
    lblAuthorizationUrl->setText(tr("Authorization Endpoint"));
    lineAuthorizationUrl->setPlaceholderText(tr("Enter the authorization URL"));
    lblTokenEndpoint->setText(tr("Token Endpoint"));
    lineTokenEndpoint->setPlaceholderText(tr("Enter the token endpoint URL"));
    lblPort->setText(tr("Port"));
    lblCallbackPath->setText(tr("Callback URL"));
    linePort->setPlaceholderText(tr("Enter the port number"));
    lineCallbackPath->setPlaceholderText(tr("Enter the callback path"));
    lblSaveRefreshToken->setText(tr("Trust this device"));
    btnTestFlow->setText(tr("Test SSO Endpoint"));
    btnSave->setText(tr("Save"));
    lblSuccessHeadline->setText(tr("SSO setup complete!"));
    lblSuccessSubtext->setText(tr("Please restart Vrax Polyvane to enable this feature."));
    btnRestart->setText(tr("Restart"));
}
