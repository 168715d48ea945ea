#pragma once

#include "desktop/widgets/BaseDelegate.h"

class DeviceTool;

// A device tool as two lines: its name, and below it interpreter, command, parameters and shortcut.
class SettingsDeviceToolsWidgetDelegate : public BaseDelegate
{
    Q_OBJECT

public:
    explicit SettingsDeviceToolsWidgetDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString detailLine(const DeviceTool &tool);
};
