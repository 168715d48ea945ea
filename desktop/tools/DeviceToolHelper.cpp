#include "DeviceToolHelper.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QModelIndex>
#include <QProcess>
#include <QRegularExpression>

QList<DeviceTool *> DeviceToolHelper::applicationTools()
{
    const DeviceToolModel *model = CentralInformationManager::instance()->deviceToolModel();
    return model ? model->deviceTools() : QList<DeviceTool *>();
}

namespace DeviceToolHelperInternal {

template<typename AddEntry> void addEntries(QMenu *menu, AddEntry addEntry)
{
    const QList<DeviceTool *> tools = DeviceToolHelper::applicationTools();
    if (tools.isEmpty())
        return;
    menu->addSeparator();
    for (const DeviceTool *tool : tools)
        addEntry(tool);
}

} // namespace DeviceToolHelperInternal

void DeviceToolHelper::addSensorMenuEntries(QMenu *menu, const Sensor &sensor, const QString &host)
{
    DeviceToolHelperInternal::addEntries(menu, [&](const DeviceTool *tool) {
        addMenuEntry(
            menu, tool, sensor.objId(), sensor.name(), host, sensor.message(), sensor.lastValue(), sensor.typeName());
    });
}

void DeviceToolHelper::addObjectMenuEntries(QMenu *menu, const PGDObject &object)
{
    DeviceToolHelperInternal::addEntries(menu, [&](const DeviceTool *tool) {
        addMenuEntry(menu, tool, object.objId(), object.name(), object.host(), QString(), QString(), QString());
    });
}

QAction *DeviceToolHelper::addMenuEntry(QMenu *menu, const DeviceTool *tool, int id, const QString &name,
    const QString &host, const QString &message, const QString &value, const QString &type)
{
    QAction *entry = menu->addAction(withoutShortcutMarks(tool->name()));
    entry->setObjectName(menuEntryName);
    entry->setData(QVariant::fromValue(resolvePlaceholders(tool, id, name, host, message, value, type)));
    return entry;
}

DeviceToolCommand DeviceToolHelper::sensorParameters(const DeviceTool *tool, const Sensor &sensor, const QString &host)
{
    return resolvePlaceholders(
        tool, sensor.objId(), sensor.name(), host, sensor.message(), sensor.lastValue(), sensor.typeName());
}

std::optional<DeviceToolCommand> DeviceToolHelper::rowParameters(const DeviceTool *tool, const QModelIndex &row)
{
    const int type = row.data(ObjectRoles::ObjectTypeRole).toInt();
    if (type == Vrax::GroupType || type == Vrax::DeviceType)
        return objectParameters(tool, row.data(ObjectRoles::ObjectRole).value<PGDObject>());
    if (type != Vrax::SensorType)
        return std::nullopt;
    // Flat lists have no device row above a sensor: the device is looked up by the sensor's own record.
    const Sensor sensor = row.data(ObjectRoles::ObjectRole).value<Sensor>();
    const AccountKey account = row.data(ObjectRoles::StorageIdRole).value<StorageId>().accountKey();
    return sensorParameters(tool, sensor, deviceHost(sensor, account));
}

QString DeviceToolHelper::deviceHost(const Sensor &sensor, const AccountKey &account)
{
    const AbstractObjectDataStorage *storage = RAMObjectDataStorage::instance();
    const StorageId device = storage->storageId(sensor.parentId(), Vrax::DeviceType, account);
    return device.isValid() ? storage->pgdObject(device).host() : QString();
}

DeviceToolCommand DeviceToolHelper::objectParameters(const DeviceTool *tool, const PGDObject &object)
{
    return resolvePlaceholders(tool, object.objId(), object.name(), object.host(), QString(), QString(), QString());
}

DeviceToolCommand DeviceToolHelper::resolvePlaceholders(const DeviceTool *tool, int id, const QString &name,
    const QString &host, const QString &message, const QString &value, const QString &type)
{
    static const QRegularExpression placeholder(QStringLiteral("%(id|name|host|message|value|type)"));
    const QHash<QString, QString> values = {
        { QStringLiteral("id"), QString::number(id) },
        { QStringLiteral("name"), name },
        { QStringLiteral("host"), host },
        { QStringLiteral("message"), message },
        { QStringLiteral("value"), value },
        { QStringLiteral("type"), type },
    };
    DeviceToolCommand command { tool->name(), {} };
    const QStringList words = QProcess::splitCommand(tool->commandLine());
    for (const QString &word : words) {
        QString resolved;
        qsizetype copied = 0;
        for (auto it = placeholder.globalMatch(word); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            resolved += QStringView(word).mid(copied, match.capturedStart() - copied);
            resolved += values.value(match.captured(1));
            copied = match.capturedEnd();
        }
        resolved += QStringView(word).mid(copied);
        command.arguments.append(resolved);
    }
    return command;
}

bool DeviceToolHelper::startProcess(const DeviceToolCommand &command, QWidget *context)
{
    if (command.isEmpty()) {
        qDebug() << "DeviceToolHelper::startProcess: nothing to start for" << command.toolName;
        return false;
    }
    // The arguments may hold passwords: only the tool and its program reach the log.
    qDebug() << "DeviceToolHelper::startProcess" << command.toolName << "program:" << command.program();
    // A detached program lives in a session of its own and outlives the application.
    if (QProcess::startDetached(command.program(), command.arguments.mid(1)))
        return true;
    execPlainMessageBox(QMessageBox::Warning, QCoreApplication::translate("DeviceToolHelper", "Device Tool"),
        QCoreApplication::translate("DeviceToolHelper", "The device tool \"%1\" could not be started: %2")
            .arg(command.toolName, command.program()),
        context);
    return false;
}

bool DeviceToolHelper::startMenuEntry(const QAction *entry, QWidget *context)
{
    if (!entry || entry->objectName() != menuEntryName)
        return false;
    return startProcess(entry->data().value<DeviceToolCommand>(), context);
}

int DeviceToolHelper::shortcutCount(const QList<DeviceTool *> &tools)
{
    return int(std::count_if(
        tools.cbegin(), tools.cend(), [](const DeviceTool *tool) { return !tool->shortcut().isEmpty(); }));
}
