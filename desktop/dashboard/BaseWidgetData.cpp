/*
 * Holds a tile's kind and title, taken from a settings map or passed in directly, and writes them
 * back under the same two keys.
 */
#include "desktop/dashboard/BaseWidgetData.h"

#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/WidgetSettingsKeys.h"

// A missing kind becomes 0 and a missing title an empty string.
BaseWidgetData::BaseWidgetData(const QVariantMap &settings)
    : m_widgetType(settings.value(WidgetSettingsKeys::widgetType).toInt())
    , m_title(settings.value(WidgetSettingsKeys::widgetTitle).toString())
{ }

BaseWidgetData::BaseWidgetData(int widgetType, const QString &title)
    : m_widgetType(widgetType)
    , m_title(title)
{ }

QString BaseWidgetData::title() const
{
    // shownTitle is applied on reading only; the settings map keeps the title as stored.
    return DashboardWidgetModel::shownTitle(m_title);
}

void BaseWidgetData::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged(m_title);
}

QVariantMap BaseWidgetData::baseSettingsMap() const
{
    return { { WidgetSettingsKeys::widgetType, m_widgetType }, { WidgetSettingsKeys::widgetTitle, m_title } };
}

#include "moc_BaseWidgetData.cpp"
