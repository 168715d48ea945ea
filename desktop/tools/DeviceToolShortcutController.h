#pragma once

#include "desktop/tools/DeviceTool.h"

#include <QList>
#include <QObject>
class QShortcut;
class QWidget;

// Binds the function keys of the device tools on one widget (a view) and names the tool whose key was pressed
// while the widget's window is active.
class DeviceToolShortcutController : public QObject
{
    Q_OBJECT

public:
    explicit DeviceToolShortcutController(QWidget *widget);

public slots:
    void updateShortcuts();

signals:
    void deviceToolTriggered(const DeviceTool *deviceTool);

private slots:
    void shortcutActivated();

private:
    QWidget *m_widget;
    QList<QShortcut *> m_shortcuts;
};
