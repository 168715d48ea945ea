#pragma once

#include <QString>

class CustomToolButton;
class QWidget;

// The form of a 26 x 26 widget that is nothing but an icon-only tool button opening a menu at once, as the column
// and sort menus beside tables are. Returns the button.
CustomToolButton *setupIconMenuButtonForm(
    QWidget *owner, const QString &objectName, const QString &buttonName, const QString &iconPath);
