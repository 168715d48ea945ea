#pragma once

#include "desktop/widgets/InactiveBluredDialog.h"

#include <QCoreApplication>

class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The widget tree of the settings dialog: a dark side bar of page buttons beside the stack of pages.
class SettingsDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDialog)
public:
    enum { PageCount = 6 };

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
    void nameShownPage();

    QHBoxLayout *horizontalLayout;
    QWidget *sidebarWidget;
    QVBoxLayout *verticalLayout;
    QToolButton *buttons[PageCount];
    QStackedWidget *stackedWidget;
    QButtonGroup *buttonGroup;
};

// Frames the settings pages and switches between them; each page stores its own settings.
class SettingsDialog : public InactiveBluredDialog
{
    Q_OBJECT
public:
    enum Page { Accounts = 0, Certificates = 1, UserInterface = 2, Notifications = 3, Sso = 4, DeviceTools = 5 };

    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // Shows the page as a click on its side button would; an unknown page, or one whose button is hidden, changes
    // nothing.
    void selectPage(int page);

private:
    SettingsDialogForm *ui;
};
