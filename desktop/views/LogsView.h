#pragma once

#include "desktop/views/BaseView.h"

class Account;
class LogsListWidget;
class SensorSidePane;
class SinglePixelSplitter;

// The log entries of one server, with their filters and date range, and beside them the page of the sensor whose
// entry was picked.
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
    void entryClicked(const QString &baseType, int objId, const QString &name, bool userInitiated);
    void showObject(const QString &baseType, int objId, const QString &name);

    LogsListWidget *m_logsList = nullptr;
    SinglePixelSplitter *m_splitter = nullptr;
    SensorSidePane *m_sidePane = nullptr;
};
