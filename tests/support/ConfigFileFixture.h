#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Server configuration files for the tests of the configuration viewer.
namespace ConfigFileFixture {

// Base nodes with and without a name (one also carrying an attribute "type" of its own), an entity in an attribute,
// a text with runs of blanks and a line break, CDATA, and a value that spells mark-up.
inline QByteArray smallConfiguration()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- written by a test -->\n"
        "<root version=\"1\">\n"
        "  <basenode id=\"-1000\">\n"
        "    <nodes>\n"
        "      <basenode id=\"7\" type=\"old\"><data><name>  Local \t Probe\n</name></data></basenode>\n"
        "      <basenode id=\"8\"><data/></basenode>\n"
        "    </nodes>\n"
        "  </basenode>\n"
        "  <x id=\"7\" a=\"p &amp; q\"/>\n"
        "  <note>two    words\n   here</note>\n"
        "  <script><![CDATA[a < b]]></script>\n"
        "  <value>&lt;img src=\"file:///nonexistent/probe.png\"&gt;&lt;b&gt;bold&lt;/b&gt;</value>\n"
        "  <percent v=\"%2 %1\"/>\n"
        "</root>\n");
}

// Elements nested depth levels deep below "root", each with one attribute; the innermost holds a text.
inline QByteArray deeplyNested(int depth)
{
    QByteArray xml = "<root>";
    for (int level = 0; level < depth; ++level)
        xml += "<n d=\"" + QByteArray::number(level) + "\">";
    xml += "deepest";
    for (int level = 0; level < depth; ++level)
        xml += "</n>";
    return xml + "</root>";
}

// count sibling elements below "root", each "<item id=N name=\"name N\"/>".
inline QByteArray manyItems(int count)
{
    QByteArray xml = "<root>";
    for (int n = 0; n < count; ++n)
        xml += "<item id=\"" + QByteArray::number(n) + "\" name=\"name " + QByteArray::number(n) + "\"/>";
    return xml + "</root>";
}

inline QString write(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

} // namespace ConfigFileFixture
