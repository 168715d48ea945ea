#pragma once

#include <QJsonObject>

// The anonymous record of how the client is used: the usage counters kept under "SplunkAnalytics" and the saved
// Polyvane dashboard tiles per kind. Counts only: no name, address or account reaches it.
class UsageRecord
{
public:
    // "counters": every stored counter under its key; "dashboardWidgets": the number of saved tiles per kind.
    static QJsonObject collect();
};
