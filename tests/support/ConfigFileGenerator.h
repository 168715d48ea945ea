#pragma once

#include "desktop/admin/VraxConfigFileXmlEditor.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Realistic server configuration files for the probe transfer: a root group with a local probe and remote probes,
// each with groups, devices and sensors (one of them self-closed), references to users, user groups,
// notifications and schedules, dependencies across probes, secrets encrypted for the server's GUID, history,
// primary keys, CDATA, a whitespace-only value and entity escapes, and the access options of node 810.
namespace ConfigFileGenerator {

struct Options
{
    QString guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000A001}");
    int treeVersion = 7;
    // Ids of the generated objects start here; the root's "max" is the last one used.
    int firstId = 2000;
    int probes = 3;
    int groupsPerProbe = 1;
    int devicesPerGroup = 2;
    int sensorsPerDevice = 3;
    // The GIDs of the remote probes are "<gidPrefix>-<n>".
    QString gidPrefix = QStringLiteral("gid-a");
    QStringList accessKeys = { QStringLiteral("key-one"), QStringLiteral("key-two") };
    bool encryptedAccessKeys = true;
    QString secret = QStringLiteral("s3cr\u00e9t & <pass>");
};

struct Generated
{
    QByteArray xml;
    QList<int> probeIds;
    int maxId = 0;
};

inline QByteArray encrypted(const QString &plain, const QString &guid)
{
    // Deriving a key reads the key file: once per GUID is enough for files of any size.
    static QHash<QString, QByteArray> keys;
    if (!keys.contains(guid))
        keys.insert(guid, VraxConfigDataTransfer::VraxConfigFileXmlEditor::serverKey(guid));
    QByteArray iv(16, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(iv.data()), 4);
    return VraxConfigDataTransfer::VraxConfigFileXmlEditor::encryptedText(plain, keys.value(guid), iv).toLatin1();
}

inline QByteArray number(int value)
{
    return QByteArray::number(value);
}

inline Generated generate(const Options &options = Options())
{
    Generated result;
    int id = options.firstId;
    const QByteArray guid = options.guid.toUtf8();
    const int schedule = id++;
    const int notification = id++;
    const int userGroup = id++;
    QByteArray probes;
    int previousSensor = 0;
    for (int p = 0; p < options.probes; ++p) {
        const int probeId = id++;
        result.probeIds.append(probeId);
        QByteArray groups;
        for (int g = 0; g < options.groupsPerProbe; ++g) {
            const int groupId = id++;
            QByteArray devices;
            for (int d = 0; d < options.devicesPerGroup; ++d) {
                const int deviceId = id++;
                QByteArray sensors;
                for (int s = 0; s < options.sensorsPerDevice; ++s) {
                    const int sensorId = id++;
                    sensors += "                      <sensor id=\"" + number(sensorId)
                        + "\">\n                        <data>\n                          <name>Ping " + number(s)
                        + " &amp; Jitter</name>\n                          <interval>60</interval>\n"
                          "                          <dependency>\n                            <cell col=\"0\">"
                        + number(previousSensor)
                        + "</cell>\n                          </dependency>\n"
                          "                          <escnotificationid>"
                        + number(notification)
                        + "</escnotificationid>\n                          <windowspassword>\n"
                          "                            <cell crypt=\"Vraxv2\">"
                        + encrypted(options.secret, options.guid)
                        + "</cell>\n                          </windowspassword>\n"
                          "                          <ownerid>57</ownerid>\n"
                          "                          <history>\n                            <item "
                          "date=\"45000\">created"
                          "</item>\n                          </history>\n                        </data>\n"
                          "                      </sensor>\n";
                    previousSensor = sensorId;
                }
                sensors += "                      <sensor id=\"" + number(id++) + "\"/>\n";
                devices += "                  <device id=\"" + number(deviceId)
                    + "\">\n                    <data>\n                      <name>Switch " + number(d)
                    + "</name>\n                      <host>10.1." + number(p) + "." + number(d)
                    + "</host>\n                      <primarygroup>\n                        <cell col=\"0\">"
                    + number(userGroup)
                    + "</cell>\n                      </primarygroup>\n                      <comments><![CDATA[a < b "
                      "&& c]]></comments>\n                    </data>\n                    <nodes>\n"
                    + sensors + "                    </nodes>\n                  </device>\n";
            }
            groups += "              <group id=\"" + number(groupId)
                + "\">\n                <data>\n                  <name>Site " + number(g)
                + "</name>\n                </data>\n                <nodes>\n" + devices
                + "                </nodes>\n              </group>\n";
        }
        probes += "          <probenode id=\"" + number(probeId)
            + "\">\n            <data>\n              <name>  Remote " + " Probe " + number(p)
            + " &amp; Co </name>\n              <probegid>" + options.gidPrefix.toUtf8() + "-" + number(p)
            + "</probegid>\n              <position>" + number(20 + 10 * p)
            + "</position>\n              <isnextprobe>0</isnextprobe>\n              <ownerid>57</ownerid>\n"
              "              <primarykey>PK-"
            + number(probeId)
            + "</primarykey>\n              <blank> </blank>\n              <schedule>\n"
              "                <cell col=\"0\">"
            + number(schedule) + "</cell>\n              </schedule>\n              <onnotificationid>"
            + number(notification)
            + "</onnotificationid>\n              <accessrights>\n                <cell col=\"0\">200</cell>\n"
              "                <cell col=\"1\">100</cell>\n              </accessrights>\n"
              "              <usersetnodestateinfos crypt=\"Vraxv2\">\n                <info>\n"
              "                  <username>"
            + encrypted(QStringLiteral("probe-user-") + QString::number(p), options.guid)
            + "</username>\n                </info>\n              </usersetnodestateinfos>\n"
              "              <history>\n                <item date=\"45001\">moved</item>\n              </history>\n"
              "            </data>\n            <nodes>\n"
            + groups + "            </nodes>\n          </probenode>\n";
    }
    result.maxId = id - 1;
    QByteArray keys;
    for (int row = 0; row < options.accessKeys.size(); ++row) {
        const QByteArray key = options.encryptedAccessKeys ? encrypted(options.accessKeys.at(row), options.guid)
                                                           : options.accessKeys.at(row).toUtf8();
        keys += "                  <cell row=\"" + number(row) + "\""
            + (options.encryptedAccessKeys ? " crypt=\"Vraxv2\"" : "") + ">" + key + "</cell>\n";
    }
    if (options.encryptedAccessKeys)
        keys += "                  <flags>\n                    <encrypted/>\n                  </flags>\n";
    result.xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root version=\"" + number(options.treeVersion)
        + "\" oct=\"3\" saved=\"2026-12-01 10:00:00\" created=\"2021-03-04 05:06:07\" max=\"" + number(result.maxId)
        + "\" guid=\"" + guid
        + "\">\n  <basenode id=\"-1000\">\n    <nodes>\n      <group id=\"0\">\n        <data>\n"
          "          <name>Root</name>\n        </data>\n        <nodes>\n"
          "          <probenode id=\"1\">\n            <data>\n              <name>Local Probe</name>\n"
          "              <probegid>local</probegid>\n              <position>10</position>\n            </data>\n"
          "          </probenode>\n"
        + probes
        + "        </nodes>\n      </group>\n      <basenode id=\"-1\">\n        <nodes>\n"
          "          <user id=\"100\">\n            <login>vraxadmin</login>\n            "
          "<email>admin@example.com</email>\n"
          "          </user>\n          <user id=\"57\">\n            <login>jdoe</login>\n"
          "            <email>jdoe@example.com</email>\n            <data>\n              <name>J &amp; Doe</name>\n"
          "              <primarygroup>"
        + number(userGroup)
        + "</primarygroup>\n            </data>\n          </user>\n        </nodes>\n      </basenode>\n"
          "      <basenode id=\"-2\">\n        <nodes>\n          <usergroup id=\"200\">\n"
          "            <name>Administrators</name>\n          </usergroup>\n          <usergroup id=\""
        + number(userGroup)
        + "\">\n            <name>Network Team</name>\n            <ownerid>100</ownerid>\n          </usergroup>\n"
          "        </nodes>\n      </basenode>\n      <basenode id=\"-3\">\n        <nodes>\n"
          "          <notification id=\""
        + number(notification)
        + "\">\n            <name>Mail the team</name>\n            <addressuserid>57</addressuserid>\n"
          "            <addressgroupid>"
        + number(userGroup)
        + "</addressgroupid>\n            <history/>\n          </notification>\n        </nodes>\n      </basenode>\n"
          "      <basenode id=\"-7\">\n        <nodes>\n          <schedule id=\""
        + number(schedule)
        + "\">\n            <name>Weekdays</name>\n            <timetable>Mo-Fr 08:00-18:00</timetable>\n"
          "          </schedule>\n        </nodes>\n      </basenode>\n      <basenode id=\"-8\">\n        <nodes>\n"
          "          <optionnode id=\"810\">\n            <data>\n              <accesskeys>\n"
        + keys
        + "              </accesskeys>\n              <allowips>10.0.0.0/8</allowips>\n"
          "              <blocklist>\n                <cell row=\"0\">192.0.2.7</cell>\n              </blocklist>\n"
          "              <denyips>198.51.100.0/24</denyips>\n            </data>\n          </optionnode>\n"
          "        </nodes>\n      </basenode>\n    </nodes>\n  </basenode>\n</root>\n";
    return result;
}

} // namespace ConfigFileGenerator
