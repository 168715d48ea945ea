#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

// One user-defined program that is started for a probe, group, device or sensor. Every change through a setter
// announces notifyChanged, which makes the model holding the tool store it at once.
class DeviceTool : public QObject
{
    Q_OBJECT

public:
    // Version of the records made before the table knew versions: built without quotes and slash conversion.
    static constexpr int LegacyVersion = 1;
    static constexpr int CurrentVersion = 3;

    explicit DeviceTool(QObject *parent = nullptr);
    DeviceTool(const QString &name, const QString &command, const QString &parameters, const QString &interpreter,
        const QString &shortcut, bool closeWhenFinished, int deviceToolVersion, QObject *parent = nullptr);
    // Copies every field but the id (so the copy has never been stored).
    DeviceTool(const DeviceTool &other, QObject *parent);
    DeviceTool(const DeviceTool &other);
    // Copies all eight fields, the id included, and announces one change in any case.
    DeviceTool &operator=(const DeviceTool &other);
    void assign(const DeviceTool &other) { *this = other; }

    // Name, command, parameters, interpreter, closeWhenFinished and version; the id and the shortcut do not count.
    bool operator==(const DeviceTool &other) const;
    bool operator!=(const DeviceTool &other) const { return !(*this == other); }

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QString command() const { return m_command; }
    QString parameters() const { return m_parameters; }
    QString interpreter() const { return m_interpreter; }
    QString shortcut() const { return m_shortcut; }
    bool closeWhenFinished() const { return m_closeWhenFinished; }
    int deviceToolVersion() const { return m_deviceToolVersion; }

    void setId(int id);
    void setName(const QString &name);
    void setCommand(const QString &command);
    void setParameters(const QString &parameters);
    void setInterpreter(const QString &interpreter);
    // False, and nothing changed, for anything but an empty text or one of "F6" to "F12".
    bool setShortcut(const QString &shortcut);
    void setCloseWhenFinished(bool closeWhenFinished);
    void setDeviceToolVersion(int version);

    static bool isValidShortcut(const QString &shortcut);
    // Stored interpreter value to its display text, in the order of the stored values.
    static const QMap<QString, QString> &interpreters();

    static DeviceTool *fromJson(const QJsonObject &object, QObject *parent = nullptr);
    QJsonObject toJson() const;

    // The line to run, its placeholders still in it.
    QString commandLine() const;

signals:
    void notifyChanged();

private:
    template<typename T> void change(T &field, const T &value);

    int m_id = -1;
    QString m_name;
    QString m_command;
    QString m_parameters;
    QString m_interpreter = QStringLiteral("None");
    QString m_shortcut;
    bool m_closeWhenFinished = false;
    int m_deviceToolVersion = CurrentVersion;
};
