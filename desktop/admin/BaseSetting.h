#pragma once

#include <QJsonObject>
#include <QString>

class IMultiServerSettingsTypeVisitor;

// One node of the settings structure built from a server's object-settings schema: a section or a value setting,
// named by its property key.
class BaseSetting
{
public:
    explicit BaseSetting(const QString &name);
    virtual ~BaseSetting() = default;

    virtual void fromJson(const QJsonObject &property);
    virtual bool equals(const BaseSetting &other) const;
    virtual void accept(IMultiServerSettingsTypeVisitor &visitor) = 0;

    QString name() const { return m_name; }
    QString title() const { return m_title; }
    int sortIndex() const { return m_sortIndex; }

protected:
    BaseSetting(const BaseSetting &) = default;
    BaseSetting &operator=(const BaseSetting &) = default;

    // The property's "x-vrax-meta" object; empty when it is absent or no object.
    static QJsonObject meta(const QJsonObject &property);

private:
    QString m_name;
    QString m_title;
    int m_sortIndex = -1;
};
