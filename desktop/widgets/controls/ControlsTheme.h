#pragma once

#include <QVariant>

class QWidget;

// What the controls ask of the running theme.
namespace ControlsTheme {

// Sets a dynamic property the style sheet matches and re-polishes the widget so the sheet takes it at once.
void setStyleProperty(QWidget *widget, const char *name, const QVariant &value);
void repolish(QWidget *widget);

} // namespace ControlsTheme
