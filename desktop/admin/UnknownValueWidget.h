#pragma once

#include <QLabel>

class UnknownSetting;

namespace MultiServerSettings {

// Stands for a setting of a kind the editor has no widget for: it logs the setting and is never shown.
class UnknownValueWidget : public QLabel
{
public:
    UnknownValueWidget(const UnknownSetting &setting, QWidget *parent);
};

} // namespace MultiServerSettings
