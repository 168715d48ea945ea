#pragma once

#include "desktop/views/BaseView.h"

class Account;
class LogsListWidget;

// The log entries of one server, with their filters and date range.
class LogsView : public BaseView
{
    Q_OBJECT
public:
    LogsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent = nullptr);
    ~LogsView() override;

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override;
    QString title(bool translated) const override;
    void refresh(bool automatic) override;

private:
    void setupForm();
    void entryClicked(bool userInitiated);

    LogsListWidget *m_logsList = nullptr;
};
