#pragma once

#include <QDialog>

class CustomComboBox;
class CustomDateTimeWidget;
class CustomSpinBox;
class MultiSelectComboBox;
class NotificationInlineWidget;
class QGroupBox;
class QVBoxLayout;

// The control gallery for developers: the application's own controls in their kinds and states side by side, to
// compare their look in both themes and try their behaviour. Each section can be switched off to show the disabled
// look. Everything shown lives in the controls; closing the window only hides it.
class TestUIComponentsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TestUIComponentsDialog(QWidget *parent = nullptr);
    ~TestUIComponentsDialog() override;

signals:
    void windowClosing();

private:
    // A checkable section, checked at start; when it enables the whole, its check box enables or disables every
    // widget inside it at any depth.
    QGroupBox *addSection(QVBoxLayout *layout, const char *name, const QString &title, bool enablesWhole = true);
    void addButtonsSection(QVBoxLayout *layout);
    void addInputSection(QVBoxLayout *layout);
    void addNumberAndDateSection(QVBoxLayout *layout);
    void addLabelSection(QVBoxLayout *layout);
    void addComboBoxSection(QVBoxLayout *layout);
    void addInlineAlertSection(QVBoxLayout *layout);
    void addChipsSection(QVBoxLayout *layout);
    void setErrorState(bool error);

    CustomSpinBox *m_spinBox = nullptr;
    CustomDateTimeWidget *m_dateTimeWidget = nullptr;
    CustomComboBox *m_customComboBox = nullptr;
    MultiSelectComboBox *m_statusComboBox = nullptr;
    CustomComboBox *m_inlineAlertComboBox = nullptr;
    NotificationInlineWidget *m_inlineAlert = nullptr;
};
