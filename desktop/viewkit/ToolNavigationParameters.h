#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

#include <QString>

// What the tools view shows: its tab (0 Ping, 1 Traceroute, 2 DNS, 3 Raw HTTP), the account's id and the host text.
class ToolNavigationParameters : public BaseNavigationParameters
{
public:
    ToolNavigationParameters() = default;

    void setValues(int tabIndex, const QString &host, int sqlId);

    int tabIndex() const { return m_tabIndex; }
    QString host() const { return m_host; }
    int sqlId() const { return m_sqlId; }

    // Only the tab counts: a navigation to the tab already shown is no new navigation, whatever the host.
    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    int m_tabIndex = 0;
    QString m_host;
    int m_sqlId = -1;
};
