#pragma once

#include <QDialog>

class CustomKeySequenceEdit;
class DeviceTool;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Edits one device tool in place: the form is filled from the tool and written back on Save. The dialog may run
// several times on one tool and keeps what was entered in between.
class DeviceToolEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceToolEditDialog(DeviceTool *tool, QWidget *parent = nullptr);
    ~DeviceToolEditDialog() override;

    DeviceTool *deviceTool() const { return m_tool; }

public slots:
    int exec() override;
    void interpreterChanged();

private:
    void buildForm();
    void loadDeviceTool();
    void adjustToToolVersion();
    void saveDeviceTool();
    void browse();
    void showShortcutsTip();
    QPushButton *saveButton() const;

    DeviceTool *m_tool;
    QLineEdit *m_nameLineEdit;
    QLineEdit *m_commandLineEdit;
    QPushButton *m_searchFileButton;
    QPushButton *m_quickTipButton;
    QLineEdit *m_parametersLineEdit;
    QComboBox *m_interpreterComboBox;
    CustomKeySequenceEdit *m_shortcutKeySequenceEdit;
    QCheckBox *m_closeInterpreterCheckBox;
    QLabel *m_parametersLabel;
    QLabel *m_shortcutLabel;
    QDialogButtonBox *m_buttonBox;
};
