#pragma once

#include "desktop/admin/ValueSetting.h"

#include <QJsonValue>
#include <QWidget>
#include <memory>

class QLabel;
class QJsonObject;
class QVBoxLayout;

namespace MultiServerSettings {

// Shows and edits one value setting for every edited object at once: the common value when the objects agree, an
// untouched control when they differ, which then leaves each object's value alone.
class ValueSettingWidget : public QWidget
{
    Q_OBJECT

public:
    ValueSettingWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    virtual bool isValid() const { return true; }
    virtual QJsonValue value() const = 0;
    // Loads the control from the setting's own values, or from those of the other inheritance state.
    virtual void resetValue(bool useShadowedValues) = 0;

    QString settingId() const { return mSetting->name(); }
    // Only an edit by the user counts, and only while the value differs from the loaded one.
    bool isChanged() const;
    // Adds the value under the setting's name when the widget is shown and changed.
    void collectChange(QJsonObject &changes) const;
    void applyMasterValue(const QString &settingId, const QJsonValue &value);
    // Whether the flags or the master setting show it; a collapsed section leaves this alone.
    bool isShown() const { return !isHidden(); }

signals:
    void valueChanged(const QString &settingId, const QJsonValue &value);

public slots:
    void onValueChanged();

protected:
    // The title label (with the required marker) and the control below it.
    QVBoxLayout *addTitleAndControl(QWidget *control);
    QLabel *createTitleLabel();

    std::shared_ptr<ValueSetting> mSetting;
    // Set by user edits only; programmatic loads of the control leave it alone.
    bool mTouched = false;
    bool mLoading = false;
};

// Marks the control as being loaded from the setting, so that its change signals do not count as user edits.
class LoadGuard
{
public:
    explicit LoadGuard(bool &loading)
        : m_loading(loading)
        , m_previous(loading)
    {
        m_loading = true;
    }
    ~LoadGuard() { m_loading = m_previous; }
    LoadGuard(const LoadGuard &) = delete;
    LoadGuard &operator=(const LoadGuard &) = delete;

private:
    bool &m_loading;
    bool m_previous;
};

} // namespace MultiServerSettings
