/*
 * Parses an XML configuration file on a thread of its own and copies its tree, node by node, into
 * the storage. The names of the base nodes are gathered first, so that the walk can attach them as
 * it meets each one. A file that fails to parse or has no root element leaves its reason in
 * m_failure and adds nothing to the storage.
 */
#include "FileReader.h"

#include "AbstractConfigStorage.h"
#include "ConfigThreadShutdown.h"
#include "desktop/api/FileTransferLog.h"

#include <pugixml.hpp>

namespace VraxConfigViewer {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

FileReader::FileReader(const QString &filePath, int progressId, AbstractConfigStorage *storage)
    : m_filePath(filePath)
    , m_progressId(progressId)
    , m_storage(storage)
{
    // Registered at construction, before the thread is started, so a quit at any later moment
    // finds it.
    stopOnQuit(this);
}

void FileReader::run()
{
    emit progressStart(m_progressId, 0, 0);
    readXmlConfigFile();
    emit progressFinish(m_progressId);
}

void FileReader::readXmlConfigFile()
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(m_filePath.toUtf8().constData());
    if (!result) {
        FileTransfer::Log::write(QStringLiteral("%1: ERROR while reading file %2: %3")
                                     .arg(QStringLiteral("VraxConfigViewer::FileReader::readXmlConfigFile"), m_filePath,
                                         utf8(result.description())),
            FileTransfer::Log::Info);
        m_failure = utf8(result.description());
        return;
    }
    const pugi::xml_node root = document.child("root");
    if (!root) {
        m_failure = tr("it holds no configuration");
        return;
    }
    const QHash<const void *, QString> baseNodeNames = markBaseNodes(root);
    // Without a storage the file is only checked: m_failure is still set, but no tree is built.
    if (m_storage)
        readNode(root, baseNodeNames);
}

// The keys are addresses inside the parsed document, so the map is valid only as long as that
// document lives.
QHash<const void *, QString> FileReader::markBaseNodes(const pugi::xml_node &root)
{
    QHash<const void *, QString> names;
    // pugixml answers a lookup on a missing node with another empty node, so a file without this
    // branch simply gives an empty map.
    const pugi::xml_node nodes = root.find_child_by_attribute("basenode", "id", "-1000").child("nodes");
    for (const pugi::xml_node &baseNode : nodes.children("basenode"))
        names.insert(baseNode.internal_object(), utf8(baseNode.child("data").child("name").text().get()).simplified());
    return names;
}

// An element basenode with id 7 and name x becomes "basenode id=7 name=x"; values are not quoted.
QString FileReader::elementLine(const pugi::xml_node &element)
{
    QString line = utf8(element.name());
    for (const pugi::xml_attribute &attribute : element.attributes())
        line += QLatin1Char(' ') + utf8(attribute.name()) + QLatin1Char('=') + utf8(attribute.value());
    return line;
}

void FileReader::readNode(const pugi::xml_node &node, const QHash<const void *, QString> &baseNodeNames)
{
    struct Pending
    {
        pugi::xml_node node;
        Storage::Id parent;
    };
    // Depth first without recursion, so that no nesting depth can exhaust the thread's stack; children are pushed
    // last-first and so are appended to their parent in document order.
    QList<Pending> pending { { node, 0 } };
    // Interruption is checked before each node, so quitting ends the walk early and leaves the
    // storage with part of the tree.
    while (!pending.isEmpty() && !isInterruptionRequested()) {
        const Pending current = pending.takeLast();
        Storage::Data data;
        if (current.node.type() == pugi::node_element) {
            data.text = elementLine(current.node);
            const auto baseNode = baseNodeNames.constFind(current.node.internal_object());
            if (baseNode != baseNodeNames.cend()) {
                // The marker comes last, after an attribute of the same name the element may already have.
                data.text += QStringLiteral(" type=");
                data.extraText = *baseNode;
            }
        } else {
            data.text = utf8(current.node.value()).simplified();
        }
        // The child is added before its own children are queued, because they need its id as their
        // parent.
        const Storage::Id id = m_storage->addChild(current.parent, data);
        for (pugi::xml_node child = current.node.last_child(); child; child = child.previous_sibling())
            pending.append({ child, id });
    }
}

} // namespace VraxConfigViewer

#include "moc_FileReader.cpp"
