#pragma once

#include <QDialog>

class CustomComboBox;
class CustomLabel;
class CustomRadioButton;
class CustomToolButton;
class QStandardItemModel;

namespace VraxConfigViewer {

// Lets the user choose the configuration file the viewer opens next: one of a server's, or one on disk. It only
// reports the choice; fetching and opening are the window's work, and it never closes itself.
class ConfigSelectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ConfigSelectionDialog(QWidget *parent);
    ~ConfigSelectionDialog() override;

    // The local file of the last local submit.
    QString selectedFile() const;
    // The display name of the server of the last server submit.
    QString selectedServerName() const;
    // The database id of the server of the last server submit; display names need not be unique.
    int selectedServerId() const;

    // Without a way to fetch a server's file, only local files can be chosen.
    void setServerSelectionAvailable(bool available);

    // Whether a path names a configuration file: its suffix is "dat", in that letter case.
    static bool isValidConfigFile(const QString &path);

signals:
    void triggeredSubmitWithFileButton();
    void triggeredSubmitWithFileFromServerButton();

protected:
    // The file the user picks in the system's file dialog; empty when cancelled.
    virtual QString askForFile();

private:
    void setupUi();
    void fillServerList();
    void modeChanged();
    void browse();
    void submit();
    bool serverMode() const;
    // Whether the list's current entry is an account that may be fetched from.
    bool currentServerEnabled() const;
    void updateSubmitButton();

    CustomLabel *m_labelSelection = nullptr;
    CustomRadioButton *m_btnServerSelection = nullptr;
    CustomComboBox *m_comboBoxServerSelection = nullptr;
    CustomRadioButton *m_btnFileSelection = nullptr;
    CustomLabel *m_labelFileSelection = nullptr;
    CustomToolButton *m_btnBrowse = nullptr;
    CustomToolButton *m_btnSubmit = nullptr;
    CustomLabel *m_labelInfoText = nullptr;
    QStandardItemModel *m_serverModel = nullptr;

    QString m_selectedFile;
    QString m_selectedServerName;
    int m_selectedServerId = -1;
    QString m_browsedPath;
};

} // namespace VraxConfigViewer
