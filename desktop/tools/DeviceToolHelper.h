#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

class AccountKey;
class DeviceTool;
class PGDObject;
class QAction;
class QMenu;
class QModelIndex;
class QWidget;
class Sensor;

// A device tool resolved for one object: the program and its arguments, each word complete. Nothing of it is ever
// handed to a shell, so an object's values stay inside the word they were put into.
struct DeviceToolCommand
{
    QString toolName;
    QStringList arguments;

    QString program() const { return arguments.value(0); }
    bool isEmpty() const { return program().isEmpty(); }
};
Q_DECLARE_METATYPE(DeviceToolCommand)

// Turns the configured device tools into menu entries and started programs for a probe, group, device or sensor.
namespace DeviceToolHelper {

// The tools of the application's tool model in row order; none before the model exists.
QList<DeviceTool *> applicationTools();

// Object name of the menu entries; their data is the entry's DeviceToolCommand.
inline const QString menuEntryName = QStringLiteral("device");

// A separator and one entry per tool of the application's tool model; nothing when there is no tool.
void addSensorMenuEntries(QMenu *menu, const Sensor &sensor, const QString &host);
void addObjectMenuEntries(QMenu *menu, const PGDObject &object);
QAction *addMenuEntry(QMenu *menu, const DeviceTool *tool, int id, const QString &name, const QString &host,
    const QString &message, const QString &value, const QString &type);

// The host of the sensor's device as the object storage holds it; empty while the device is not stored.
QString deviceHost(const Sensor &sensor, const AccountKey &account);
DeviceToolCommand sensorParameters(const DeviceTool *tool, const Sensor &sensor, const QString &host);
DeviceToolCommand objectParameters(const DeviceTool *tool, const PGDObject &object);
// The command of a tool for the object of one tree or list row: a group or device with its own values, a sensor
// with the host of its device. None for every other kind of row, probes included.
std::optional<DeviceToolCommand> rowParameters(const DeviceTool *tool, const QModelIndex &row);
// Splits the tool's command line into words first, then puts the values into each word in one pass: a value is
// never split and never read for placeholders again.
DeviceToolCommand resolvePlaceholders(const DeviceTool *tool, int id, const QString &name, const QString &host,
    const QString &message, const QString &value, const QString &type);

// The one way a device tool is started: detached, in a session of its own. An empty command starts nothing; a
// program that cannot be started is reported in a message box over the context widget. False unless started.
bool startProcess(const DeviceToolCommand &command, QWidget *context);
// Starts the command that a menu entry made by addMenuEntry carries.
bool startMenuEntry(const QAction *entry, QWidget *context);

int shortcutCount(const QList<DeviceTool *> &tools);

} // namespace DeviceToolHelper
