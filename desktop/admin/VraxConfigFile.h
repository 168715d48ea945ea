#pragma once

#include "desktop/admin/FileTransferElement.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <pugixml.hpp>

namespace VraxConfigDataTransfer {

// One probe of a configuration file that may be moved to another server.
struct TransferItem
{
    QString name;
    int id = -1;
    QString probeGid;
    // Set for a probe the target already holds.
    bool invalid = false;
};
using TransferItemList = QList<TransferItem>;

// The transfer element of one server's configuration file, together with its parsed document, the header values of
// its root and the probes that may be transferred. Used on one thread only.
class VraxConfigFile : public FileTransfer::FileTransferElement
{
public:
    VraxConfigFile(int sqlId, const QString &remoteFileName, const QString &localFile = QString());

    // Values are held as written: entities stay escaped, so that writing the document back changes no byte of them.
    // CDATA and whitespace-only values are kept as well.
    static constexpr unsigned int parseOptions = pugi::parse_eol | pugi::parse_cdata | pugi::parse_ws_pcdata_single;
    static constexpr unsigned int saveOptions
        = pugi::format_indent | pugi::format_write_bom | pugi::format_no_escapes | pugi::format_save_file_text;

    // A new path for the file fetched from the server of account sqlId, in the private transfer folder.
    static QString fetchedFilePath(int sqlId);

    QString fileName() const override;
    bool removeLocalFile() override;

    bool readFile();
    // Writes the document, to path when that names another file than the current one; the file is replaced only
    // once it has been written in full, and is readable by its owner alone.
    bool saveFile(const QString &path = QString());
    // Drops an edited copy and reads the fetched file again.
    bool reloadFetchedFile();
    bool treeVersionsAreCompatible(const VraxConfigFile &target) const;
    // Copies the probes into the target's document; the target's access addresses are opened only with
    // openAccessAddresses.
    bool transferProbesTo(VraxConfigFile &target, const QList<int> &probeIds, bool openAccessAddresses = false);

    const TransferItemList &probes() const { return m_probes; }
    int treeVersion() const { return m_treeVersion; }
    int maxId() const { return m_maxId; }
    QString oct() const { return m_oct; }
    QString saved() const { return m_saved; }
    QString created() const { return m_created; }
    QString fetchedLocalFile() const { return m_fetchedLocalFile; }
    pugi::xml_document &document() { return m_document; }

    // The group of root's top-level base nodes whose probes are listed.
    static pugi::xml_node rootGroup(const pugi::xml_node &root);
    // A node's first text child with white space simplified.
    static QString simplifiedText(const pugi::xml_node &node);
    // A value as held (escapes not decoded) in the form a person reads: the predefined entities decoded.
    static QString decodedText(QString text);

private:
    int m_treeVersion = -1;
    QString m_oct;
    QString m_saved;
    QString m_fetchedLocalFile;
    QString m_created;
    int m_maxId = 0;
    TransferItemList m_probes;
    pugi::xml_document m_document;
};

} // namespace VraxConfigDataTransfer

Q_DECLARE_METATYPE(VraxConfigDataTransfer::TransferItem)
Q_DECLARE_METATYPE(VraxConfigDataTransfer::TransferItemList)
