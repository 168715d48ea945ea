/*
 * Loads a configuration file into an XML document, lists its probes, and writes the document back.
 * readFile comes first, since the version check and the probe transfer work on what it has loaded.
 * Saving under another path makes that path the local file and remembers the fetched one, which
 * reloadFetchedFile returns to and removeLocalFile deletes as well.
 */
#include "VraxConfigFile.h"

#include "desktop/admin/VraxConfigFileXmlEditor.h"
#include "desktop/api/FileTransferLog.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace VraxConfigDataTransfer {

namespace VraxConfigFileInternal {
const QString configFileClassName = QStringLiteral("VraxConfigDataTransfer::VraxConfigFile::");

QString textOf(const char *text)
{
    return QString::fromUtf8(text);
}

// Empty or non-numeric text gives 0, as does a missing attribute, whose value pugixml returns as
// an empty string.
int numberOf(const char *text)
{
    return textOf(text).toInt();
}

// Streams the document into the file that is being saved.
class SaveFileWriter : public pugi::xml_writer
{
public:
    explicit SaveFileWriter(QSaveFile &file)
        : m_file(file)
    { }
    // pugixml calls this once per chunk and takes no result back. A short write therefore cancels
    // the QSaveFile, which makes the later commit() fail and leaves the existing file as it was.
    void write(const void *data, size_t size) override
    {
        if (m_file.write(static_cast<const char *>(data), qint64(size)) != qint64(size))
            m_file.cancelWriting();
    }

private:
    QSaveFile &m_file;
};
} // namespace VraxConfigFileInternal

VraxConfigFile::VraxConfigFile(int sqlId, const QString &remoteFileName, const QString &localFile)
    : FileTransferElement(sqlId, FileTransfer::Config, QStringList { remoteFileName }, localFile)
{ }

QString VraxConfigFile::fetchedFilePath(int sqlId)
{
    return generatedPath(QStringLiteral("ProbeTransfer"), sqlId, QStringLiteral("xml"));
}

// An empty list gives an empty string here, where at(0) would assert.
QString VraxConfigFile::fileName() const
{
    return fileNames().value(0);
}

// When a step finds nothing, pugixml returns a null node and the next lookups on it do the same,
// so callers simply see no children.
pugi::xml_node VraxConfigFile::rootGroup(const pugi::xml_node &root)
{
    return root.find_child_by_attribute("basenode", "id", "-1000")
        .child("nodes")
        .find_child_by_attribute("group", "id", "0");
}

// Line breaks and indentation around or inside the text shrink to single spaces: "\n  Probe   A\n"
// becomes "Probe A".
QString VraxConfigFile::simplifiedText(const pugi::xml_node &node)
{
    return VraxConfigFileInternal::textOf(node.text().get()).simplified();
}

// The ampersand has to come last. "&amp;lt;" then ends as "&lt;", one level decoded; replaced
// first, it would turn into "&lt;" and go on to "<".
QString VraxConfigFile::decodedText(QString text)
{
    static const QPair<QLatin1String, QLatin1String> entities[] = { { QLatin1String("&lt;"), QLatin1String("<") },
        { QLatin1String("&gt;"), QLatin1String(">") }, { QLatin1String("&quot;"), QLatin1String("\"") },
        { QLatin1String("&apos;"), QLatin1String("'") }, { QLatin1String("&amp;"), QLatin1String("&") } };
    for (const auto &entity : entities)
        text.replace(entity.first, entity.second);
    return text;
}

bool VraxConfigFile::readFile()
{
    using namespace VraxConfigFileInternal;
    // Cleared before loading, so that a failed read does not leave the probes of an earlier one.
    m_probes.clear();
    const pugi::xml_parse_result result
        = m_document.load_file(localFile().toUtf8().constData(), parseOptions, pugi::encoding_utf8);
    if (!result) {
        FileTransfer::Log::write(QStringLiteral("%1readFile: read file %2 failed: %3")
                                     .arg(configFileClassName, localFile(), textOf(result.description())),
            FileTransfer::Log::Fatal);
        return false;
    }
    const pugi::xml_node root = m_document.child("root");
    m_treeVersion = numberOf(root.attribute("version").value());
    m_oct = textOf(root.attribute("oct").value());
    m_saved = textOf(root.attribute("saved").value());
    m_created = textOf(root.attribute("created").value());
    m_maxId = numberOf(root.attribute("max").value());
    for (const pugi::xml_node &probe : rootGroup(root).child("nodes").children("probenode")) {
        TransferItem item;
        item.id = numberOf(probe.attribute("id").value());
        // Shown to the user, who should read "&", not its escape.
        item.name = decodedText(simplifiedText(probe.child("data").child("name")));
        item.probeGid = simplifiedText(probe.child("data").child("probegid"));
        const pugi::xml_node next = probe.child("data").child("isnextprobe");
        // These nodes are left out of the list only; the document keeps them, so saving still
        // writes them.
        if (item.id == 1 || item.id == 2 || (next && numberOf(next.text().get()) == 1))
            continue;
        m_probes.append(item);
    }
    return true;
}

// The path changes before anything is written, so localFile() names the new path even when saving
// fails.
bool VraxConfigFile::saveFile(const QString &path)
{
    if (!path.isEmpty() && path != localFile()) {
        m_fetchedLocalFile = localFile();
        setLocalFile(path);
    }
    FileTransfer::Log::write(
        QStringLiteral("%1saveFile: writing XML File %2").arg(VraxConfigFileInternal::configFileClassName, localFile()),
        FileTransfer::Log::Info);
    // The content goes to a temporary file that replaces the target only in commit(), so a failure
    // halfway keeps the old file.
    QSaveFile file(localFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the content is written, so the file is limited to its owner from the start.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    VraxConfigFileInternal::SaveFileWriter writer(file);
    m_document.save(writer, "  ", saveOptions, pugi::encoding_utf8);
    return file.commit();
}

// Discards the copy saved elsewhere, if there is one, and parses the fetched file again, which
// drops the changes made to the document in memory.
bool VraxConfigFile::reloadFetchedFile()
{
    if (!m_fetchedLocalFile.isEmpty()) {
        QFile::remove(localFile());
        setLocalFile(m_fetchedLocalFile);
        m_fetchedLocalFile.clear();
    }
    return readFile();
}

bool VraxConfigFile::removeLocalFile()
{
    if (!localFile().isEmpty())
        QFile::remove(localFile());
    if (m_fetchedLocalFile.isEmpty() || m_fetchedLocalFile == localFile())
        return true;
    // A fetched file that is already gone counts as removed.
    return !QFile::exists(m_fetchedLocalFile) || QFile::remove(m_fetchedLocalFile);
}

bool VraxConfigFile::treeVersionsAreCompatible(const VraxConfigFile &target) const
{
    const QString name = VraxConfigFileInternal::configFileClassName + QLatin1String("treeVersionsAreCompatible");
    // Tested before the comparison, as two files that both have -1 would otherwise pass as
    // compatible.
    if (m_treeVersion == -1 || target.m_treeVersion == -1) {
        FileTransfer::Log::write(QStringLiteral("%1: TreeVersion is not set!").arg(name), FileTransfer::Log::Error);
        return false;
    }
    if (m_treeVersion == target.m_treeVersion) {
        FileTransfer::Log::write(QStringLiteral("%1: TreeVersion is compatible: (source: %2, target: %3)")
                                     .arg(name)
                                     .arg(m_treeVersion)
                                     .arg(target.m_treeVersion),
            FileTransfer::Log::Debug);
        return true;
    }
    FileTransfer::Log::write(QStringLiteral("%1: TreeVersion is *not* compatible! (source: %2 != target: %3)")
                                 .arg(name)
                                 .arg(m_treeVersion)
                                 .arg(target.m_treeVersion),
        FileTransfer::Log::Error);
    return false;
}

// Works on the two documents in memory, so both files must have been read before. The target has
// to be saved afterwards for the probes to reach its file.
bool VraxConfigFile::transferProbesTo(VraxConfigFile &target, const QList<int> &probeIds, bool openAccessAddresses)
{
    VraxConfigFileXmlEditor editor(&m_document, &target.m_document);
    editor.setOpenAccessAddresses(openAccessAddresses);
    return editor.transferProbes(probeIds);
}

} // namespace VraxConfigDataTransfer
