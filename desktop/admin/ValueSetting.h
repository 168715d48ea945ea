#pragma once

#include "desktop/admin/BaseSetting.h"

#include <QJsonValue>
#include <QList>
#include <memory>

namespace AdditionalDataKind {
enum Kind { DeviceIcons = 0, LookupList = 1 };
}

// Data a setting needs from its server besides the schema: a device icon list or a lookup list.
struct AdditionalDataRequest
{
    int kind = AdditionalDataKind::DeviceIcons;
    QString endpoint;
    QString lookupKey;
};

// A setting that holds a value: the schema's flags, the master setting it depends on, and the loaded values of
// every edited object (own and, for inheritable sections, those of the other inheritance state).
class ValueSetting : public BaseSetting
{
public:
    explicit ValueSetting(const QString &name);

    void fromJson(const QJsonObject &property) override;
    bool equals(const BaseSetting &other) const override;
    virtual void addAdditionalData(const AdditionalDataRequest &request, const QJsonObject &reply);
    virtual std::shared_ptr<ValueSetting> clone() const = 0;
    virtual bool hasValidValues() const { return true; }

    void addValue(const QJsonValue &value) { m_values.append(value); }
    void addShadowedValue(const QJsonValue &value) { m_shadowedValues.append(value); }
    // The value the editor starts from: the default without values, the common value, or Null when they differ.
    QJsonValue currentValue() const;
    void setUseShadowedValues(bool use) { m_useShadowedValues = use; }
    bool hasMultipleValues() const { return m_values.size() > 1 || m_shadowedValues.size() > 1; }
    bool hasMasterSetting() const { return !m_masterSetting.isEmpty() && !m_masterValues.isEmpty(); }

    bool isRequired() const { return m_required; }
    bool isNotInEdit() const { return m_notInEdit; }
    bool isNotInMulti() const { return m_notInMulti; }
    bool isNotOnBasicPage() const { return m_notOnBasicPage; }
    QString masterSetting() const { return m_masterSetting; }
    QList<QJsonValue> masterValues() const { return m_masterValues; }
    QList<AdditionalDataRequest> additionalDataRequests() const { return m_additionalDataRequests; }
    QJsonValue defaultValue() const { return m_defaultValue; }
    const QList<QJsonValue> &values() const { return m_values; }

protected:
    ValueSetting(const ValueSetting &) = default;

    void addAdditionalDataRequest(const AdditionalDataRequest &request) { m_additionalDataRequests.append(request); }

private:
    bool m_notInRoot = false;
    bool m_notOnBasicPage = false;
    bool m_notForReadOnlyUser = false;
    bool m_hiddenOnReadOnly = false;
    bool m_notInEdit = false;
    bool m_notInMulti = false;
    bool m_required = false;
    bool m_useShadowedValues = false;
    QString m_masterSetting;
    QList<QJsonValue> m_masterValues;
    QJsonValue m_defaultValue { QJsonValue::Null };
    QList<QJsonValue> m_values;
    QList<QJsonValue> m_shadowedValues;
    QList<AdditionalDataRequest> m_additionalDataRequests;
};

// The clone and visitor dispatch every concrete kind shares; Visit is the visitor operation of the kind.
template<typename Kind, void (IMultiServerSettingsTypeVisitor::*Visit)(Kind &)>
class ValueSettingKind : public ValueSetting
{
public:
    using ValueSetting::ValueSetting;

    void accept(IMultiServerSettingsTypeVisitor &visitor) override { (visitor.*Visit)(static_cast<Kind &>(*this)); }
    std::shared_ptr<ValueSetting> clone() const override
    {
        return std::make_shared<Kind>(static_cast<const Kind &>(*this));
    }
};
