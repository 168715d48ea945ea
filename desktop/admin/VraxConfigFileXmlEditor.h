#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class QRandomGenerator64;

namespace VraxConfigDataTransfer {

// Copies probes with their whole sub-trees from a source server's configuration document into a target server's:
// fresh ids from the target's number space, references rewritten to the target's objects, users, user groups,
// notifications and schedules found in the target or created there, secrets encrypted again for the target's key,
// and the source's access keys added. Works on the documents in memory; the caller saves the target.
class VraxConfigFileXmlEditor
{
public:
    enum ReferenceKind {
        User = 0,
        UserGroup = 1,
        Notification = 2,
        Schedule = 3,
        Dependency = 4,
        AccessRights = 5,
    };

    VraxConfigFileXmlEditor(pugi::xml_document *sourceDocument, pugi::xml_document *targetDocument);
    VraxConfigFileXmlEditor(const VraxConfigFileXmlEditor &) = delete;
    VraxConfigFileXmlEditor &operator=(const VraxConfigFileXmlEditor &) = delete;

    // The target's allowed, blocked and denied addresses are left alone unless this is set.
    void setOpenAccessAddresses(bool open) { m_openAccessAddresses = open; }

    // False when a document is missing, a probe is not in the source, or a secret cannot be carried over; the
    // target then holds an unfinished copy and must not be saved.
    bool transferProbes(QList<int> probeIds);

    // The 32-byte key of the server with that GUID.
    static QByteArray serverKey(const QString &guid);
    // The Base32 text of iv and the plaintext encrypted with key (AES-256, OFB); empty on failure.
    static QString encryptedText(const QString &plaintext, const QByteArray &key, const QByteArray &iv);
    void setupKeys(const QString &targetGuid, const QString &sourceGuid);
    const QByteArray &sourceKey() const { return m_sourceKey; }
    const QByteArray &targetKey() const { return m_targetKey; }
    // The plaintext, or an empty text when the value cannot be decoded, decrypted or read as UTF-8.
    QString decryptVraxv2(const QString &text, bool withTargetKey);
    QString encryptVraxv2(const QString &plaintext);
    QString translateCryptedString(const QString &algorithm, const QString &text);
    bool mergeAccessKeys(const pugi::xml_node &sourceRoot, pugi::xml_node targetRoot);
    // True while every secret met so far could be carried over.
    bool secretsIntact() const { return !m_secretFailed; }

    int createElementIfNotExists(int kind, int sourceId);
    static bool nodesEqual(const pugi::xml_node &a, const pugi::xml_node &b, const QStringList &ignoredNames = {});
    static bool nodesEqualByKeys(const pugi::xml_node &a, const pugi::xml_node &b, const QStringList &paths);

    int getSensorId(int sourceId, bool allocate, bool warn);
    int getDeviceId(int sourceId, bool allocate, bool warn);
    int getDeviceGroupId(int sourceId, bool allocate, bool warn);

private:
    struct PendingDependency
    {
        pugi::xml_node valueNode;
        int sourceId = -1;
    };

    void copyNode(const pugi::xml_node &from, pugi::xml_node to);
    void copyElement(const pugi::xml_node &child, pugi::xml_node element);
    void copyEncrypted(const pugi::xml_node &child, pugi::xml_node element);
    void processDependency(int kind, pugi::xml_node element);
    void resolveDependencies();
    void reserveObjectIds(const pugi::xml_node &node);
    // Replaces the id of a group, device or sensor by its target id and remembers that the object was copied.
    void renumberObject(pugi::xml_node element);
    int objectId(const char *name, int sourceId, bool allocate, bool warn);
    int lookup(QMap<int, int> &map, int sourceId, bool allocate, bool warn, const char *operation, const char *kind);
    int highestProbePosition() const;
    QStringList sourceAccessKeys(const pugi::xml_node &accessKeys);
    void appendKeyCell(pugi::xml_node accessKeys, int row, const QString &key, bool encrypted);
    void secretFailed(const char *operation, const QString &text, bool emptyValue);

    int m_ivLength = 16;
    int m_ivWordCount = 4;
    int m_nextId = 0;
    bool m_skipHistory = true;
    bool m_resetOwner = true;
    QString m_sourceGuid;
    QString m_targetGuid;
    QByteArray m_sourceKey;
    QByteArray m_targetKey;
    QRandomGenerator64 *m_randomGenerator;
    pugi::xml_document *m_sourceDocument;
    pugi::xml_document *m_targetDocument;
    QMap<int, int> m_userIds { { -1, -1 }, { 0, 0 }, { 100, 100 } };
    QMap<int, int> m_userGroupIds { { 200, 200 }, { 201, 201 } };
    QMap<int, int> m_sensorIds;
    QMap<int, int> m_deviceIds { { 0, 0 } };
    QMap<int, int> m_deviceGroupIds;
    QMap<int, int> m_scheduleIds { { -1, -1 } };
    QMap<int, int> m_notificationIds;
    QString m_pendingCryptedName;
    QString m_cryptAlgorithm;
    bool m_openAccessAddresses = false;
    bool m_secretFailed = false;
    // Source ids of the groups, devices and sensors that arrived in the target: a dependency may point only at those.
    QSet<int> m_copiedObjects;
    QList<PendingDependency> m_pendingDependencies;
};

} // namespace VraxConfigDataTransfer
