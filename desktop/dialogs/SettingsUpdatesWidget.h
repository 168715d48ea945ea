#pragma once

#include <QCoreApplication>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

// The widget tree of the user interface page.
class SettingsUpdatesWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsUpdatesWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QGridLayout *gridLayout;
    QLabel *uiMessageLabel;
    QComboBox *themeCombo;
    QLabel *label_4;
    QLabel *label_5;
    QComboBox *classicNewTreeCombo;
    QLabel *label;
    QComboBox *languageComboBox;
    QCheckBox *cbUseDateTimeFromSystem;
    QCheckBox *restoreViewCheckbox;
    QCheckBox *enableAutoUpdateCheckBox;
    QLabel *helpTextLabel;
};

// The user interface page of the settings dialog: theme, tree form, language, date format, restoring the last view
// and automatic updates. Every change is stored at once; those read only at start offer a restart.
class SettingsUpdatesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsUpdatesWidget(QWidget *parent = nullptr);
    ~SettingsUpdatesWidget() override;

public slots:
    void saveSettings(int index);
    void themeChanged(int index);
    void languageChanged(int index);
    void classicModeChanged(int index);
    void dateFormatChanged(bool state);
    void autoUpdateChanged(bool state);

private:
    void fillLanguages();
    void offerRestart(const QString &title, const QString &text);
    void offerRestartForTheme();

    SettingsUpdatesWidgetForm *ui;
};
