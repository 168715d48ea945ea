#pragma once

#include <QCoreApplication>
#include <QWidget>

class PriorityWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TraySounds;

// The widget tree of the notifications page.
class SettingsTrayWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTrayWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QLabel *label;
    QLabel *label_error;
    QCheckBox *showTray;
    QCheckBox *blinkTrayError;
    QCheckBox *blinkTrayWarning;
    QCheckBox *onStartUp;
    QGroupBox *basicMenuBarGroupBox;
    QCheckBox *blinkMenuBarError;
    QCheckBox *blinkMenuBarWarning;
    QGroupBox *errorGroupBox;
    PriorityWidget *errorPriority;
    QComboBox *errorSoundComboBox;
    QPushButton *playErrorSound;
    QGroupBox *warningGroupBox;
    PriorityWidget *warningPriority;
    QComboBox *warningSoundComboBox;
    QPushButton *playWarningSound;
    QGroupBox *allClearGroupBox;
    QComboBox *allClearSoundComboBox;
    QPushButton *playAllClearSound;
};

// The notifications page of the settings dialog: the tray icon, its blinking, the start at login and the down,
// warning and all-clear notifications with their priorities and sounds. What the user changed is stored when the
// page goes with the dialog; the tray is then made, removed or told to read its settings again.
class SettingsTrayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsTrayWidget(QWidget *parent = nullptr);
    ~SettingsTrayWidget() override;

    // The built-in sounds as the lists offer them: label and resource URL, in the order of the labels.
    static QList<QPair<QString, QString>> builtInSounds();

public slots:
    void setGroupBoxesEnabled(bool enableGroupBoxes);
    void showTrayToggled(bool checked);

private:
    enum Kind { Errors = 0, Warnings = 1, AllClear = 2 };
    struct Loaded
    {
        bool showTray = false;
        bool blinkError = false;
        bool blinkWarning = false;
        bool onStartUp = false;
        bool enabled[3] = {};
        int priority[2] = {};
        // The stored sound (in its URL form) and the entry shown for it.
        QString storedSound[3];
        QString shownSound[3];
    };

    QComboBox *soundList(int kind) const;
    QPushButton *playButton(int kind) const;
    QGroupBox *groupBox(int kind) const;
    void fillSoundLists();
    void readSettings();
    void writeSettings();
    void writeNotifications();
    void updateTray(bool wasShown);
    void soundSelected(int kind, int index);
    void updateSource(int kind);
    void play(int kind);

    SettingsTrayWidgetForm *ui;
    TraySounds *m_sounds;
    int m_lastSoundIndex[3] = {};
    Loaded m_loaded;
};
