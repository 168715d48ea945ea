#include "DeviceTool.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace DeviceToolInternal {
const QString noInterpreter = QStringLiteral("None");
const QString cmdInterpreter = QStringLiteral("cmd.exe");
const QString powershellInterpreter = QStringLiteral("powershell.exe");
} // namespace DeviceToolInternal

DeviceTool::DeviceTool(QObject *parent)
    : QObject(parent)
{ }

DeviceTool::DeviceTool(const QString &name, const QString &command, const QString &parameters,
    const QString &interpreter, const QString &shortcut, bool closeWhenFinished, int deviceToolVersion, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_command(command)
    , m_parameters(parameters)
    , m_interpreter(interpreter)
    , m_shortcut(isValidShortcut(shortcut) ? shortcut : QString())
    , m_closeWhenFinished(closeWhenFinished)
    , m_deviceToolVersion(deviceToolVersion)
{ }

DeviceTool::DeviceTool(const DeviceTool &other, QObject *parent)
    : DeviceTool(other.m_name, other.m_command, other.m_parameters, other.m_interpreter, other.m_shortcut,
        other.m_closeWhenFinished, other.m_deviceToolVersion, parent)
{ }

DeviceTool::DeviceTool(const DeviceTool &other)
    : DeviceTool(other, other.parent())
{ }

DeviceTool &DeviceTool::operator=(const DeviceTool &other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_command = other.m_command;
    m_parameters = other.m_parameters;
    m_interpreter = other.m_interpreter;
    m_shortcut = other.m_shortcut;
    m_closeWhenFinished = other.m_closeWhenFinished;
    m_deviceToolVersion = other.m_deviceToolVersion;
    emit notifyChanged();
    return *this;
}

bool DeviceTool::operator==(const DeviceTool &other) const
{
    return m_name == other.m_name && m_command == other.m_command && m_parameters == other.m_parameters
        && m_interpreter == other.m_interpreter && m_closeWhenFinished == other.m_closeWhenFinished
        && m_deviceToolVersion == other.m_deviceToolVersion;
}

template<typename T> void DeviceTool::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit notifyChanged();
}

void DeviceTool::setId(int id)
{
    change(m_id, id);
}

void DeviceTool::setName(const QString &name)
{
    change(m_name, name);
}

void DeviceTool::setCommand(const QString &command)
{
    change(m_command, command);
}

void DeviceTool::setParameters(const QString &parameters)
{
    change(m_parameters, parameters);
}

void DeviceTool::setInterpreter(const QString &interpreter)
{
    change(m_interpreter, interpreter);
}

bool DeviceTool::setShortcut(const QString &shortcut)
{
    if (!isValidShortcut(shortcut))
        return false;
    change(m_shortcut, shortcut);
    return true;
}

void DeviceTool::setCloseWhenFinished(bool closeWhenFinished)
{
    change(m_closeWhenFinished, closeWhenFinished);
}

void DeviceTool::setDeviceToolVersion(int version)
{
    change(m_deviceToolVersion, version);
}

bool DeviceTool::isValidShortcut(const QString &shortcut)
{
    static const QStringList keys = { QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8"),
        QStringLiteral("F9"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12") };
    return shortcut.isEmpty() || keys.contains(shortcut);
}

const QMap<QString, QString> &DeviceTool::interpreters()
{
    using namespace DeviceToolInternal;
    static const QMap<QString, QString> table = {
        { noInterpreter, QCoreApplication::translate("DeviceTool", "None") },
        { cmdInterpreter, cmdInterpreter },
        { powershellInterpreter, powershellInterpreter },
    };
    return table;
}

DeviceTool *DeviceTool::fromJson(const QJsonObject &object, QObject *parent)
{
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    return new DeviceTool(text("name"), text("command"), text("parameters"), text("interpreter"), text("shortcut"),
        object.value(QLatin1String("closeWhenFinished")).toBool(false),
        object.value(QLatin1String("deviceToolVersion")).toInt(0), parent);
}

QJsonObject DeviceTool::toJson() const
{
    return {
        { QStringLiteral("name"), m_name },
        { QStringLiteral("command"), m_command },
        { QStringLiteral("parameters"), m_parameters },
        { QStringLiteral("interpreter"), m_interpreter },
        { QStringLiteral("shortcut"), m_shortcut },
        { QStringLiteral("closeWhenFinished"), m_closeWhenFinished },
        { QStringLiteral("deviceToolVersion"), m_deviceToolVersion },
    };
}

QString DeviceTool::commandLine() const
{
    using namespace DeviceToolInternal;
    const bool legacy = m_deviceToolVersion == LegacyVersion;
    QString prefix = m_interpreter;
    QString format = QStringLiteral("%1 \"%2\" %3");
    if (m_interpreter == powershellInterpreter) {
        if (!m_closeWhenFinished)
            prefix += QStringLiteral(" -NoExit");
        format = QStringLiteral("%1 \"& '%2' %3\"");
    } else if (m_interpreter == cmdInterpreter) {
        prefix += m_closeWhenFinished ? QStringLiteral(" /c") : QStringLiteral(" /k");
    } else {
        if (m_interpreter == noInterpreter)
            prefix.clear();
        if (legacy)
            format = QStringLiteral("%1 %2 %3");
    }
    QString command = m_command;
#ifdef Q_OS_WIN
    // Windows programs take backslashes; elsewhere a slash is the separator and stays.
    if (!legacy)
        command.replace(QLatin1Char('/'), QLatin1Char('\\'));
#endif
    return format.arg(prefix, command, m_parameters).trimmed();
}

#include "moc_DeviceTool.cpp"
