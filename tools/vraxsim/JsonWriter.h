#pragma once

#include <QByteArray>
#include <QString>

namespace VraxSim {

// Writes JSON text straight into a buffer. The table replies of a large data set hold hundreds of thousands of
// members; building them as QJsonObject trees first would cost more than the whole reply is allowed to take. The
// writer also lets a reply repeat a member name, which the servers' value tables do.
class JsonWriter
{
public:
    explicit JsonWriter(int reserve = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const char *name);
    void key(const QString &name);
    // A key formed before: the quoted name followed by a colon.
    void formedKey(const QByteArray &quotedNameAndColon);
    static QByteArray formKey(const QString &name);
    void value(const QString &text);
    void value(const char *text);
    void value(double number);
    void value(int number);
    void value(qint64 number);
    void value(bool flag);
    void null();
    // Inserts already formed JSON text as one value.
    void rawValue(const QByteArray &json);

    const QByteArray &data() const { return m_data; }
    QByteArray take() { return std::move(m_data); }

private:
    void separate();
    void appendEscaped(const QString &text);

    QByteArray m_data;
    bool m_needComma = false;
};

} // namespace VraxSim
