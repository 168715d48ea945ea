/*
 * Stores the tools view's parameters in one call and compares them by tab; null or another
 * parameter class is never equal.
 */
#include "ToolNavigationParameters.h"

void ToolNavigationParameters::setValues(int tabIndex, const QString &host, int sqlId)
{
    m_tabIndex = tabIndex;
    m_host = host;
    m_sqlId = sqlId;
}

bool ToolNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *tools = dynamic_cast<const ToolNavigationParameters *>(other);
    return tools && tools->m_tabIndex == m_tabIndex;
}
