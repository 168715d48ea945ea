#include "DeviceToolDBAccess.h"

#include "desktop/storage/GlobalConstants.h"
#include "desktop/storage/ScopedConnection.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/tools/DeviceTool.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

DeviceToolDBAccess::DeviceToolDBAccess(QObject *parent)
    : DeviceToolDataAccessInterface(parent)
    , m_database(std::make_unique<VraxDesktopDatabase>())
    , m_connection(m_database->createConnection(QStringLiteral("DeviceToolDBAccess")))
{ }

DeviceToolDBAccess::~DeviceToolDBAccess()
{
    // The connection goes before the database object it was made from.
    m_connection.reset();
}

QList<DeviceTool *> DeviceToolDBAccess::deviceTools()
{
    QList<DeviceTool *> tools;
    QSqlQuery query(m_connection->database());
    if (!query.exec(QStringLiteral("SELECT _id, name, command, parameters, interpreter, runInBackground, "
                                   "deviceToolVersion, shortcut FROM ")
            + deviceToolsTableName)) {
        qDebug() << "DeviceToolDBAccess::deviceTools"
                 << "Couldn't read DeviceTools!";
        return tools;
    }
    const QSqlRecord record = query.record();
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int id = column("_id"), name = column("name"), command = column("command"), parameters = column("parameters"),
              interpreter = column("interpreter"), runInBackground = column("runInBackground"),
              version = column("deviceToolVersion"), shortcut = column("shortcut");
    while (query.next()) {
        auto *tool = new DeviceTool;
        tool->setId(query.value(id).toInt());
        tool->setName(query.value(name).toString());
        tool->setCommand(query.value(command).toString());
        tool->setParameters(query.value(parameters).toString());
        tool->setInterpreter(query.value(interpreter).toString());
        tool->setCloseWhenFinished(query.value(runInBackground).toBool());
        tool->setDeviceToolVersion(query.value(version).toInt());
        tool->setShortcut(query.value(shortcut).toString());
        tools.append(tool);
    }
    return tools;
}

void DeviceToolDBAccess::updateOrInsertDeviceTool(DeviceTool *tool)
{
    if (tool->id() < 0) {
        QSqlQuery insert(m_connection->database());
        if (!insert.exec(QStringLiteral("INSERT INTO ") + deviceToolsTableName + QStringLiteral(" DEFAULT VALUES"))) {
            qDebug() << "DeviceToolDBAccess::updateOrInsertDeviceTool"
                     << "Couldn't create command!";
            return;
        }
        const QVariant id = insert.lastInsertId();
        if (!id.isValid()) {
            qDebug() << "DeviceToolDBAccess::updateOrInsertDeviceTool"
                     << "Last inserted ID is invalid!";
            return;
        }
        tool->setId(id.toInt());
    }
    QSqlQuery update(m_connection->database());
    update.prepare(QStringLiteral("UPDATE ") + deviceToolsTableName
        + QStringLiteral(" SET name=:name, command=:command, parameters=:parameters, interpreter=:interpreter, "
                         "runInBackground=:runInBackground, deviceToolVersion=:deviceToolVersion, "
                         "shortcut=:shortcut WHERE _id=:id"));
    update.bindValue(QStringLiteral(":id"), tool->id());
    update.bindValue(QStringLiteral(":name"), tool->name());
    update.bindValue(QStringLiteral(":command"), tool->command());
    update.bindValue(QStringLiteral(":parameters"), tool->parameters());
    update.bindValue(QStringLiteral(":interpreter"), tool->interpreter());
    update.bindValue(QStringLiteral(":runInBackground"), tool->closeWhenFinished());
    update.bindValue(QStringLiteral(":deviceToolVersion"), tool->deviceToolVersion());
    update.bindValue(QStringLiteral(":shortcut"), tool->shortcut());
    if (!update.exec())
        qDebug() << "DeviceToolDBAccess::updateOrInsertDeviceTool"
                 << "Couldn't update command!";
}

void DeviceToolDBAccess::deleteDeviceTool(DeviceTool *tool)
{
    if (tool->id() < 1) {
        qDebug() << "DeviceToolDBAccess::deleteDeviceTool"
                 << "Trying to delete Device Tool which is not in Database.";
        return;
    }
    QSqlQuery query(m_connection->database());
    query.prepare(QStringLiteral("DELETE FROM ") + deviceToolsTableName + QStringLiteral(" WHERE _id=:id"));
    query.bindValue(QStringLiteral(":id"), tool->id());
    if (!query.exec())
        qDebug() << "DeviceToolDBAccess::deleteDeviceTool"
                 << "Couldn't delete Device Tool!";
}

#include "moc_DeviceToolDBAccess.cpp"
