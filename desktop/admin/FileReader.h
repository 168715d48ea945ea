#pragma once

#include <QHash>
#include <QString>
#include <QThread>

namespace pugi {
class xml_node;
}

namespace VraxConfigViewer {

class AbstractConfigStorage;

// Reads one configuration file on its own thread into a storage, one line of text per XML node.
class FileReader : public QThread
{
    Q_OBJECT
public:
    // storage is not owned and may be null (the file is then only parsed); it must outlive the thread.
    FileReader(const QString &filePath, int progressId, AbstractConfigStorage *storage);

    // The line of an element: its name and " name=value" per attribute, values as parsed.
    static QString elementLine(const pugi::xml_node &element);
    // Why the file gave nothing to show, in a few words for the user; empty when it was read. Valid once the thread
    // has finished.
    QString failure() const { return m_failure; }

signals:
    void progressStart(int pId, int pMin, int pMax);
    void progressSetValue(int pId, int pVal);
    void progressFinish(int pId);

protected:
    void run() override;

private:
    void readXmlConfigFile();
    // The names of the base nodes below "root", by node, as their lines show them in bold.
    static QHash<const void *, QString> markBaseNodes(const pugi::xml_node &root);
    void readNode(const pugi::xml_node &node, const QHash<const void *, QString> &baseNodeNames);

    QString m_filePath;
    int m_progressId;
    AbstractConfigStorage *m_storage;
    QString m_failure;
};

} // namespace VraxConfigViewer
