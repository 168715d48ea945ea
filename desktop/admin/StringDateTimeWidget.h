#pragma once

#include "desktop/admin/ValueSettingWidget.h"

class CustomDateTimeWidget;

namespace MultiServerSettings {

// A date and time, written as ISO 8601 text.
class StringDateTimeWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringDateTimeWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    // While the control holds what was loaded (also no date at all), the loaded text itself, however it was
    // written: an untouched date never reaches the server in another spelling.
    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;

    CustomDateTimeWidget *dateTimeWidget() const { return mDateTimeWidget; }

public slots:
    bool checkValidInput();

private:
    QDateTime loadedDateTime() const;

    Qt::DateFormat mDateFormat = Qt::ISODate;
    CustomDateTimeWidget *mDateTimeWidget;
};

} // namespace MultiServerSettings
