#pragma once

#include <QList>
#include <QWidget>

class Account;
class QLabel;
class QStackedWidget;
class SysInfoItemWidget;

// The System Information tab of a device page: the six categories in a grid, or one message when the feature is
// switched off for the device.
class SysInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SysInfoWidget(QWidget *parent = nullptr);
    ~SysInfoWidget() override;

    // Asks whether the feature is on for the device, then loads the categories.
    void load(Account *account, int deviceId);
    // Loads the categories again; nothing while the feature is off or before the first answer.
    void reload();

    // In grid order: System, Hardware, Software, Users, Services, Processes.
    QList<SysInfoItemWidget *> categories() const { return m_categories; }
    bool isDisabledShown() const;

private:
    enum class Feature { Unknown, Asking, Failed, On, Off };

    void setupForm();
    void askFeature();

    int m_accountSqlId = -1;
    int m_deviceId = -1;
    Feature m_feature = Feature::Unknown;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_errorLabel = nullptr;
    QList<SysInfoItemWidget *> m_categories;
};
