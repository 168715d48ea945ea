#include "VraxConfigFileXmlEditor.h"

#include "desktop/admin/VraxConfigFile.h"
#include "desktop/api/FileTransferLog.h"
#include "shared/crypto/BaseNCodecs.h"
#include "shared/crypto/KeyProvider.h"
#include "shared/crypto/QAESEncryption.h"

#include <QCryptographicHash>
#include <QRandomGenerator64>
#include <QStringDecoder>

namespace VraxConfigDataTransfer {

namespace VraxConfigFileXmlEditorInternal {
const QString editorClassName = QStringLiteral("VraxConfigDataTransfer::VraxConfigFileXmlEditor::");
const QString vraxv2 = QStringLiteral("Vraxv2");

void editorLog(const char *operation, const QString &text, int level)
{
    FileTransfer::Log::write(editorClassName + QLatin1String(operation) + text, level);
}

int editorInt(const char *text)
{
    return QString::fromUtf8(text).toInt();
}

bool named(const pugi::xml_node &node, const char *name)
{
    return qstrcmp(node.name(), name) == 0;
}

QByteArray bytesOf(const QString &text)
{
    return text.toUtf8();
}

pugi::xml_node baseNodes(const pugi::xml_node &root)
{
    return root.find_child_by_attribute("basenode", "id", "-1000").child("nodes");
}

pugi::xml_node optionData(const pugi::xml_node &root)
{
    return baseNodes(root)
        .find_child_by_attribute("basenode", "id", "-8")
        .child("nodes")
        .find_child_by_attribute("optionnode", "id", "810")
        .child("data");
}

struct ElementKind
{
    const char *baseNodeId;
    const char *name;
};

ElementKind elementKind(int kind)
{
    static const ElementKind kinds[]
        = { { "-1", "user" }, { "-2", "usergroup" }, { "-3", "notification" }, { "-7", "schedule" } };
    return kinds[kind];
}

pugi::xml_node container(const pugi::xml_node &root, int kind)
{
    return baseNodes(root).find_child_by_attribute("basenode", "id", elementKind(kind).baseNodeId).child("nodes");
}

// The element of a reference that holds its value: the cell of column 0, else the first cell, else itself.
pugi::xml_node valueNode(const pugi::xml_node &element)
{
    if (const pugi::xml_node cell = element.find_child_by_attribute("cell", "col", "0"))
        return cell;
    if (const pugi::xml_node cell = element.child("cell"))
        return cell;
    return element;
}

void setText(pugi::xml_node node, const QString &text)
{
    node.text().set(bytesOf(text).constData());
}

// Values are held as written in the file (entities not decoded) and written back without escaping: a plaintext
// that goes into the file must be escaped, one that comes out of it decoded.
QString fileFormOf(const QString &plain)
{
    return plain.toHtmlEscaped();
}

bool isEncrypted(const pugi::xml_node &accessKeys)
{
    return bool(accessKeys.child("flags").child("encrypted"));
}

void removeChildren(pugi::xml_node node)
{
    while (node.first_child())
        node.remove_child(node.first_child());
}
} // namespace VraxConfigFileXmlEditorInternal

using namespace VraxConfigFileXmlEditorInternal;

VraxConfigFileXmlEditor::VraxConfigFileXmlEditor(pugi::xml_document *sourceDocument, pugi::xml_document *targetDocument)
    : m_randomGenerator(QRandomGenerator64::global())
    , m_sourceDocument(sourceDocument)
    , m_targetDocument(targetDocument)
{ }

bool VraxConfigFileXmlEditor::transferProbes(QList<int> probeIds)
{
    if (!m_sourceDocument || !m_targetDocument)
        return false;
    const pugi::xml_node sourceRoot = m_sourceDocument->child("root");
    pugi::xml_node targetRoot = m_targetDocument->child("root");
    m_sourceGuid = QString::fromUtf8(sourceRoot.attribute("guid").value());
    m_targetGuid = QString::fromUtf8(targetRoot.attribute("guid").value());
    if (m_sourceGuid == m_targetGuid)
        editorLog("transferProbes", QStringLiteral(": GUID of source and target server are equal! Expect troubles!"),
            FileTransfer::Log::Warning);
    setupKeys(m_targetGuid, m_sourceGuid);
    m_nextId = editorInt(targetRoot.attribute("max").value());
    int position = highestProbePosition();
    editorLog("transferProbes", QStringLiteral(": Maximum Probe Position found in target config: %1.").arg(position),
        FileTransfer::Log::Info);
    reserveObjectIds(sourceRoot);
    const pugi::xml_node sourceProbes = VraxConfigFile::rootGroup(sourceRoot).child("nodes");
    pugi::xml_node targetProbes = VraxConfigFile::rootGroup(targetRoot).child("nodes");
    for (const int probeId : probeIds) {
        pugi::xml_node sourceProbe;
        for (const pugi::xml_node &probe : sourceProbes.children("probenode")) {
            if (editorInt(probe.attribute("id").value()) == probeId)
                sourceProbe = probe;
        }
        if (!sourceProbe) {
            editorLog("transferProbes", QStringLiteral(": Probenode ID %1 not found for source!").arg(probeId),
                FileTransfer::Log::Fatal);
            return false;
        }
        pugi::xml_node probe = targetProbes.append_child("probenode");
        probe.append_attribute("id").set_value(++m_nextId);
        position += 10;
        editorLog("transferProbes",
            QStringLiteral(" Transfer probe %1 to new ID %2 on position %3...")
                .arg(probeId)
                .arg(m_nextId)
                .arg(position),
            FileTransfer::Log::Info);
        copyNode(sourceProbe, probe);
        if (pugi::xml_node positionNode = probe.child("data").child("position"))
            setText(positionNode, QString::number(position));
    }
    resolveDependencies();
    mergeAccessKeys(sourceRoot, targetRoot);
    if (m_secretFailed) {
        editorLog("transferProbes", QStringLiteral(": an encrypted value could not be carried over, transfer stopped!"),
            FileTransfer::Log::Fatal);
        return false;
    }
    if (pugi::xml_attribute max = targetRoot.attribute("max"))
        max.set_value(m_nextId);
    m_sourceKey.clear();
    m_targetKey.clear();
    return true;
}

int VraxConfigFileXmlEditor::highestProbePosition() const
{
    int position = 0;
    const pugi::xml_node nodes = VraxConfigFile::rootGroup(m_targetDocument->child("root")).child("nodes");
    for (const pugi::xml_node &child : nodes.children())
        position = qMax(position, editorInt(child.child("data").child("position").text().get()));
    return position;
}

void VraxConfigFileXmlEditor::reserveObjectIds(const pugi::xml_node &node)
{
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (const pugi::xml_attribute id = child.attribute("id"))
            objectId(child.name(), editorInt(id.value()), true, false);
        reserveObjectIds(child);
    }
}

int VraxConfigFileXmlEditor::objectId(const char *name, int sourceId, bool allocate, bool warn)
{
    if (qstrcmp(name, "group") == 0)
        return getDeviceGroupId(sourceId, allocate, warn);
    if (qstrcmp(name, "device") == 0)
        return getDeviceId(sourceId, allocate, warn);
    if (qstrcmp(name, "sensor") == 0)
        return getSensorId(sourceId, allocate, warn);
    return -1;
}

int VraxConfigFileXmlEditor::lookup(
    QMap<int, int> &map, int sourceId, bool allocate, bool warn, const char *operation, const char *kind)
{
    const auto found = map.constFind(sourceId);
    if (found != map.constEnd())
        return found.value();
    if (allocate) {
        map.insert(sourceId, ++m_nextId);
        return m_nextId;
    }
    if (warn)
        editorLog(operation,
            QStringLiteral(": %1 ID %2 not found! (maybe on other probe?)").arg(QLatin1String(kind)).arg(sourceId),
            FileTransfer::Log::Warning);
    return -1;
}

int VraxConfigFileXmlEditor::getSensorId(int sourceId, bool allocate, bool warn)
{
    return lookup(m_sensorIds, sourceId, allocate, warn, "getSensorId", "Sensor");
}

int VraxConfigFileXmlEditor::getDeviceId(int sourceId, bool allocate, bool warn)
{
    return lookup(m_deviceIds, sourceId, allocate, warn, "getDeviceId", "Device");
}

int VraxConfigFileXmlEditor::getDeviceGroupId(int sourceId, bool allocate, bool warn)
{
    return lookup(m_deviceGroupIds, sourceId, allocate, warn, "getDeviceGroupId", "DeviceGroup");
}

void VraxConfigFileXmlEditor::renumberObject(pugi::xml_node element)
{
    pugi::xml_attribute id = element.attribute("id");
    if (!id)
        return;
    const int sourceId = editorInt(id.value());
    m_copiedObjects.insert(sourceId);
    id.set_value(objectId(element.name(), sourceId, false, true));
}

void VraxConfigFileXmlEditor::copyNode(const pugi::xml_node &from, pugi::xml_node to)
{
    for (const pugi::xml_node &child : from.children()) {
        if (!child.first_child()) {
            // An empty object element still takes its target id: left on its source id it would name another
            // object of the target.
            pugi::xml_node copy = to.append_copy(child);
            if (named(child, "group") || named(child, "device") || named(child, "sensor"))
                renumberObject(copy);
            continue;
        }
        if (named(child, "primarykey"))
            continue;
        pugi::xml_node element = to.append_child(child.name());
        if (named(child, "history") && m_skipHistory)
            continue;
        for (const pugi::xml_attribute &attribute : child.attributes())
            element.append_attribute(attribute.name()).set_value(attribute.value());
        copyElement(child, element);
    }
}

void VraxConfigFileXmlEditor::copyElement(const pugi::xml_node &child, pugi::xml_node element)
{
    struct Reference
    {
        const char *name;
        int kind;
    };
    static const Reference references[] = { { "dependency", Dependency }, { "addressuserid", User },
        { "ticketuserid", User }, { "addressgroupid", UserGroup }, { "primarygroup", UserGroup },
        { "schedule", Schedule }, { "onnotificationid", Notification }, { "offnotificationid", Notification },
        { "escnotificationid", Notification }, { "accessrights", AccessRights } };
    if (named(child, "group") || named(child, "device") || named(child, "sensor")) {
        renumberObject(element);
        copyNode(child, element);
        return;
    }
    if (named(child, "ownerid") && m_resetOwner) {
        setText(element, QStringLiteral("100"));
        return;
    }
    for (const Reference &reference : references) {
        if (named(child, reference.name)) {
            copyNode(child, element);
            processDependency(reference.kind, element);
            return;
        }
    }
    if (child.attribute("crypt")) {
        copyEncrypted(child, element);
        return;
    }
    if (!m_pendingCryptedName.isEmpty() && m_pendingCryptedName == QLatin1String(child.name())) {
        setText(element, translateCryptedString(m_cryptAlgorithm, VraxConfigFile::simplifiedText(child)));
        m_pendingCryptedName.clear();
        return;
    }
    copyNode(child, element);
}

void VraxConfigFileXmlEditor::copyEncrypted(const pugi::xml_node &child, pugi::xml_node element)
{
    m_cryptAlgorithm = QString::fromUtf8(child.attribute("crypt").value());
    if (named(child, "cell")) {
        setText(element, translateCryptedString(m_cryptAlgorithm, VraxConfigFile::simplifiedText(child)));
        return;
    }
    if (named(child, "usersetnodestateinfos")) {
        m_pendingCryptedName = QStringLiteral("username");
    } else if (named(child, "item")) {
        m_pendingCryptedName = QStringLiteral("text");
    } else {
        editorLog("copyNode",
            QStringLiteral(": Found unknown encrypted value: %1").arg(QString::fromUtf8(child.name())),
            FileTransfer::Log::Warning);
    }
    copyNode(child, element);
    // The value belongs to this element: a name still pending must not catch an element elsewhere in the file.
    m_pendingCryptedName.clear();
}

void VraxConfigFileXmlEditor::processDependency(int kind, pugi::xml_node element)
{
    pugi::xml_node value = valueNode(element);
    const QString text = VraxConfigFile::simplifiedText(value);
    const int sourceId = text.isEmpty() ? -1 : text.toInt();
    if (sourceId == -1 || kind == AccessRights)
        return;
    if (kind == Dependency) {
        m_pendingDependencies.append({ value, sourceId });
        return;
    }
    const int targetId = createElementIfNotExists(kind, sourceId);
    if (targetId != -1) {
        setText(value, QString::number(targetId));
        return;
    }
    // The id names nothing of the source; in the target it could name an unrelated user or group.
    editorLog("processDependency",
        QStringLiteral(": Reference of type %1 to ID %2 cleared.")
            .arg(QLatin1String(elementKind(kind).name))
            .arg(sourceId),
        FileTransfer::Log::Warning);
    setText(value, QString());
}

void VraxConfigFileXmlEditor::resolveDependencies()
{
    // Dependencies are resolved once every chosen probe is copied, so that one probe may depend on another's object.
    for (PendingDependency &dependency : m_pendingDependencies) {
        if (dependency.sourceId == 0)
            continue;
        int targetId = -1;
        if (m_copiedObjects.contains(dependency.sourceId)) {
            targetId = getDeviceId(dependency.sourceId, false, false);
            if (targetId == -1)
                targetId = getSensorId(dependency.sourceId, false, false);
        }
        if (targetId == -1) {
            editorLog("processDependency",
                QStringLiteral(": Dependency (Sensor/Device) with ID %1 not found! (maybe on other probe?)")
                    .arg(dependency.sourceId),
                FileTransfer::Log::Warning);
            setText(dependency.valueNode, QString());
        } else {
            setText(dependency.valueNode, QString::number(targetId));
        }
    }
    m_pendingDependencies.clear();
}

int VraxConfigFileXmlEditor::createElementIfNotExists(int kind, int sourceId)
{
    static QMap<int, int> VraxConfigFileXmlEditor::*const maps[]
        = { &VraxConfigFileXmlEditor::m_userIds, &VraxConfigFileXmlEditor::m_userGroupIds,
              &VraxConfigFileXmlEditor::m_notificationIds, &VraxConfigFileXmlEditor::m_scheduleIds };
    if (kind < User || kind > Schedule)
        return -1;
    QMap<int, int> &map = this->*maps[kind];
    const auto known = map.constFind(sourceId);
    if (known != map.constEnd())
        return known.value();
    const ElementKind element = elementKind(kind);
    const QString name = QString::fromLatin1(element.name);
    const pugi::xml_node source = container(m_sourceDocument->child("root"), kind)
                                      .find_child_by_attribute(element.name, "id", bytesOf(QString::number(sourceId)));
    if (!source) {
        editorLog("createElementIfNotExists",
            QStringLiteral(": Element of type %1 with ID %2 not found in source configuration!")
                .arg(name)
                .arg(sourceId),
            FileTransfer::Log::Error);
        return -1;
    }
    pugi::xml_node target = container(m_targetDocument->child("root"), kind);
    static const QStringList ignored = { QStringLiteral("history"), QStringLiteral("comments"),
        QStringLiteral("accessrights"), QStringLiteral("ownerid") };
    for (const pugi::xml_node &candidate : target.children(element.name)) {
        const bool equal = kind == User
            ? nodesEqualByKeys(source, candidate, { QStringLiteral("login"), QStringLiteral("email") })
            : nodesEqual(source, candidate, ignored);
        if (equal) {
            const int targetId = editorInt(candidate.attribute("id").value());
            map.insert(sourceId, targetId);
            editorLog("createElementIfNotExists",
                QStringLiteral(": Found equal element of type %1 with ID %2 for existing element %3!")
                    .arg(name)
                    .arg(targetId)
                    .arg(sourceId),
                FileTransfer::Log::Debug);
            return targetId;
        }
    }
    pugi::xml_node created = target.append_child(element.name);
    const int targetId = ++m_nextId;
    created.append_attribute("id").set_value(targetId);
    // Recorded before the copy: an element whose content refers back to itself must not be created again.
    map.insert(sourceId, targetId);
    copyNode(source, created);
    editorLog("createElementIfNotExists",
        QStringLiteral(": Created element of type %1 with ID %2 for existing element %3.")
            .arg(name)
            .arg(targetId)
            .arg(sourceId),
        FileTransfer::Log::Debug);
    return targetId;
}

bool VraxConfigFileXmlEditor::nodesEqual(const pugi::xml_node &a, const pugi::xml_node &b, const QStringList &ignored)
{
    const QString name = QString::fromUtf8(a.name());
    if (ignored.contains(name))
        return true;
    if (name != QString::fromUtf8(b.name()))
        return false;
    if (VraxConfigFile::simplifiedText(a) != VraxConfigFile::simplifiedText(b))
        return false;
    const auto attributeCount
        = [](const pugi::xml_node &node) { return std::distance(node.attributes_begin(), node.attributes_end()); };
    if (attributeCount(a) != attributeCount(b))
        return false;
    for (const pugi::xml_attribute &attribute : a.attributes()) {
        const pugi::xml_attribute other = b.attribute(attribute.name());
        if (!other || qstrcmp(attribute.value(), other.value()) != 0)
            return false;
    }
    const auto childCount = [](const pugi::xml_node &node) { return std::distance(node.begin(), node.end()); };
    if (childCount(a) != childCount(b))
        return false;
    for (const pugi::xml_node &child : a.children()) {
        if (child.type() != pugi::node_element)
            continue;
        pugi::xml_node match;
        for (const pugi::xml_node &candidate : b.children(child.name())) {
            if (nodesEqual(child, candidate))
                match = candidate;
        }
        if (!nodesEqual(child, match, ignored))
            return false;
    }
    return true;
}

bool VraxConfigFileXmlEditor::nodesEqualByKeys(
    const pugi::xml_node &a, const pugi::xml_node &b, const QStringList &paths)
{
    for (const QString &path : paths) {
        pugi::xml_node left = a;
        pugi::xml_node right = b;
        for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            left = left.child(bytesOf(part).constData());
            right = right.child(bytesOf(part).constData());
        }
        if (!left || !right || !nodesEqual(left, right))
            return false;
    }
    return true;
}

QByteArray VraxConfigFileXmlEditor::serverKey(const QString &guid)
{
    Crypto::KeyProvider provider;
    return QCryptographicHash::hash((provider.keyText(0) + guid).toLocal8Bit(), QCryptographicHash::Sha256);
}

void VraxConfigFileXmlEditor::setupKeys(const QString &targetGuid, const QString &sourceGuid)
{
    m_targetKey = serverKey(targetGuid);
    m_sourceKey = serverKey(sourceGuid);
}

void VraxConfigFileXmlEditor::secretFailed(const char *operation, const QString &text, bool emptyValue)
{
    // An empty value holds no secret that could be lost; anything else must arrive intact or stop the transfer.
    if (!emptyValue)
        m_secretFailed = true;
    editorLog(operation, text, FileTransfer::Log::Error);
}

QString VraxConfigFileXmlEditor::decryptVraxv2(const QString &text, bool withTargetKey)
{
    QByteArray bytes(base32DecodedSize(int(text.size())), Qt::Uninitialized);
    const int decoded = text.isEmpty() ? 0
                                       : base32Decode(reinterpret_cast<unsigned char *>(bytes.data()),
                                           reinterpret_cast<const char16_t *>(text.utf16()), int(text.size()));
    if (decoded <= 0) {
        secretFailed("decryptVraxv2", QStringLiteral(": Could not Base32-Decode data!"), text.isEmpty());
        return {};
    }
    bytes.truncate(decoded);
    QByteArray plain;
    if (bytes.size() > m_ivLength) {
        plain = QAESEncryption::DecryptBytes(QAESEncryption::Aes256, QAESEncryption::OFB, bytes.mid(m_ivLength),
            withTargetKey ? m_targetKey : m_sourceKey, bytes.left(m_ivLength), QAESEncryption::NoPadding);
    }
    if (plain.isEmpty()) {
        secretFailed("decryptVraxv2", QStringLiteral(": Could not AES-Decode data!"), false);
        return {};
    }
    // A value decrypted with a key other than its server's comes out as bytes that are no text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString result = decoder.decode(plain);
    if (decoder.hasError()) {
        secretFailed("decryptVraxv2", QStringLiteral(": Decrypted data is no UTF-8 text, wrong key?"), false);
        return {};
    }
    return result;
}

QString VraxConfigFileXmlEditor::encryptedText(const QString &plaintext, const QByteArray &key, const QByteArray &iv)
{
    const QByteArray cipher = QAESEncryption::EncryptBytes(
        QAESEncryption::Aes256, QAESEncryption::OFB, plaintext.toUtf8(), key, iv, QAESEncryption::NoPadding);
    if (cipher.isEmpty())
        return {};
    const QByteArray bytes = iv + cipher;
    QByteArray encoded(base32EncodedSize(int(bytes.size())) + 1, Qt::Uninitialized);
    const int length
        = base32Encode(encoded.data(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    return length > 0 ? QString::fromLatin1(encoded.constData(), length) : QString();
}

QString VraxConfigFileXmlEditor::encryptVraxv2(const QString &plaintext)
{
    if (plaintext.isEmpty()) {
        secretFailed("encryptVraxv2", QStringLiteral(": Could not AES-Encode data!"), true);
        return {};
    }
    QByteArray iv(m_ivLength, Qt::Uninitialized);
    for (int word = 0; word < m_ivWordCount; ++word) {
        const quint32 random = quint32(m_randomGenerator->generate());
        memcpy(iv.data() + word * 4, &random, 4);
    }
    const QString text = encryptedText(plaintext, m_targetKey, iv);
    if (text.isEmpty())
        secretFailed("encryptVraxv2", QStringLiteral(": Could not Base32-Encode data!"), false);
    return text;
}

QString VraxConfigFileXmlEditor::translateCryptedString(const QString &algorithm, const QString &text)
{
    if (algorithm != vraxv2) {
        editorLog("translateCryptedString", QStringLiteral(": Crypt algorythm '%1' not known!").arg(algorithm),
            FileTransfer::Log::Error);
        return text;
    }
    const bool intact = secretsIntact();
    const QString plain = decryptVraxv2(text, false);
    if (intact && !secretsIntact())
        return {};
    return encryptVraxv2(plain);
}

QStringList VraxConfigFileXmlEditor::sourceAccessKeys(const pugi::xml_node &accessKeys)
{
    QStringList keys;
    const bool encrypted = isEncrypted(accessKeys);
    for (const pugi::xml_node &cell : accessKeys.children("cell")) {
        const QString text = VraxConfigFile::simplifiedText(cell);
        keys.append(encrypted ? decryptVraxv2(text, false) : VraxConfigFile::decodedText(text));
    }
    if (!encrypted && !accessKeys.child("cell"))
        keys.append(VraxConfigFile::decodedText(VraxConfigFile::simplifiedText(accessKeys)));
    return keys;
}

void VraxConfigFileXmlEditor::appendKeyCell(pugi::xml_node accessKeys, int row, const QString &key, bool encrypted)
{
    pugi::xml_node cell = accessKeys.append_child("cell");
    cell.append_attribute("row").set_value(row);
    if (encrypted) {
        cell.append_attribute("crypt").set_value(bytesOf(vraxv2).constData());
        setText(cell, encryptVraxv2(key));
    } else {
        setText(cell, fileFormOf(key));
    }
}

bool VraxConfigFileXmlEditor::mergeAccessKeys(const pugi::xml_node &sourceRoot, pugi::xml_node targetRoot)
{
    const QStringList sourceKeys = sourceAccessKeys(optionData(sourceRoot).child("accesskeys"));
    pugi::xml_node data = optionData(targetRoot);
    pugi::xml_node accessKeys = data.child("accesskeys");
    if (accessKeys) {
        const bool encrypted = isEncrypted(accessKeys);
        QStringList targetKeys;
        int highestRow = -1;
        if (!accessKeys.child("cell")) {
            targetKeys.append(VraxConfigFile::decodedText(VraxConfigFile::simplifiedText(accessKeys)));
            highestRow = 0;
        }
        for (const pugi::xml_node &cell : accessKeys.children("cell")) {
            const QString text = VraxConfigFile::simplifiedText(cell);
            targetKeys.append(encrypted ? decryptVraxv2(text, true) : VraxConfigFile::decodedText(text));
            highestRow = qMax(highestRow, editorInt(cell.attribute("row").value()));
        }
        if (highestRow < 1) {
            accessKeys.text().set("");
            while (pugi::xml_node cell = accessKeys.child("cell"))
                accessKeys.remove_child(cell);
            highestRow = -1;
            for (const QString &key : targetKeys)
                appendKeyCell(accessKeys, ++highestRow, key, encrypted);
        }
        for (const QString &key : sourceKeys) {
            if (!targetKeys.contains(key))
                appendKeyCell(accessKeys, ++highestRow, key, encrypted);
        }
    }
    if (!m_openAccessAddresses || !data)
        return true;
    pugi::xml_node allowIps = data.child("allowips");
    if (!allowIps)
        allowIps = data.append_child("allowips");
    removeChildren(allowIps);
    allowIps.text().set("any");
    for (const char *name : { "blocklist", "denyips" }) {
        if (pugi::xml_node node = data.child(name))
            removeChildren(node);
    }
    return true;
}

} // namespace VraxConfigDataTransfer
