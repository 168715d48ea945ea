#pragma once

#include <QObject>
#include <QVariantMap>

// The data object of one dashboard tile: its kind, its title and the settings map it is saved as. The widget
// storage holds it through a shared pointer; QML binds its properties.
class BaseWidgetData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit BaseWidgetData(const QVariantMap &settings);
    BaseWidgetData(int widgetType, const QString &title);

    int widgetType() const { return m_widgetType; }
    QString title() const;
    // Announces the title even when it stays the same.
    void setTitle(const QString &title);
    virtual QVariantMap toSettingsMap() const = 0;

signals:
    void titleChanged(const QString &title);

protected:
    // The two entries every tile saves.
    QVariantMap baseSettingsMap() const;

private:
    int m_widgetType = 0;
    QString m_title;
};
