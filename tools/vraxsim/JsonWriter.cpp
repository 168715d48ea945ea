/*
 * Appends JSON text to one byte buffer and places the commas with a single flag instead of a stack
 * of open levels. Keys, values and opening brackets pass through separate() first. The writer does
 * not check the structure: the caller pairs each begin with its end and writes a key before each
 * member's value.
 */
#include "JsonWriter.h"

#include <cmath>

namespace VraxSim {

JsonWriter::JsonWriter(int reserve)
{
    if (reserve > 0)
        m_data.reserve(reserve);
}

// Writes the comma owed by the element before, then assumes that another element will follow. An
// array of 1 and 2 runs as "[", "1", ",2", "]", because beginArray() clears the flag and the first
// value sets it.
void JsonWriter::separate()
{
    if (m_needComma)
        m_data.append(',');
    m_needComma = true;
}

void JsonWriter::beginObject()
{
    separate();
    m_data.append('{');
    m_needComma = false;
}

void JsonWriter::endObject()
{
    m_data.append('}');
    // The closed object is itself an element of the level around it, so the next sibling needs a
    // comma.
    m_needComma = true;
}

void JsonWriter::beginArray()
{
    separate();
    m_data.append('[');
    m_needComma = false;
}

void JsonWriter::endArray()
{
    m_data.append(']');
    m_needComma = true;
}

// The name is copied without escaping, so it must hold no quote, backslash or control character.
void JsonWriter::key(const char *name)
{
    separate();
    m_data.append('"').append(name).append("\":");
    m_needComma = false;
}

void JsonWriter::key(const QString &name)
{
    separate();
    appendEscaped(name);
    m_data.append(':');
    m_needComma = false;
}

void JsonWriter::formedKey(const QByteArray &quotedNameAndColon)
{
    separate();
    m_data.append(quotedNameAndColon);
    m_needComma = false;
}

QByteArray JsonWriter::formKey(const QString &name)
{
    // A fresh writer owes no comma, so the result is just the escaped name and its colon, ready
    // for formedKey() in any number of rows.
    JsonWriter writer;
    writer.key(name);
    return writer.take();
}

void JsonWriter::value(const QString &text)
{
    separate();
    appendEscaped(text);
}

void JsonWriter::value(const char *text)
{
    value(QString::fromUtf8(text));
}

void JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        // The servers write such values as a bare word, which is not JSON; the readers repair it.
        m_data.append(number < 0 ? "-INF" : "INF");
        return;
    }
    // Whole numbers are written without exponent or fraction: 400.0 becomes 400. The limit keeps
    // the cast to qint64 in range; from there on 15 significant digits are used.
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        m_data.append(QByteArray::number(static_cast<qint64>(number)));
    else
        m_data.append(QByteArray::number(number, 'g', 15));
}

void JsonWriter::value(int number)
{
    separate();
    m_data.append(QByteArray::number(number));
}

void JsonWriter::value(qint64 number)
{
    separate();
    m_data.append(QByteArray::number(number));
}

void JsonWriter::value(bool flag)
{
    separate();
    m_data.append(flag ? "true" : "false");
}

void JsonWriter::null()
{
    separate();
    m_data.append("null");
}

void JsonWriter::rawValue(const QByteArray &json)
{
    separate();
    m_data.append(json);
}

void JsonWriter::appendEscaped(const QString &text)
{
    m_data.append('"');
    // Most texts are plain ASCII without anything to escape: copy them in one go.
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        const qsizetype at = m_data.size();
        // The check above proved one byte per character, so the final size is known and no
        // conversion is needed.
        m_data.resize(at + text.size());
        char *out = m_data.data() + at;
        for (const QChar c : text)
            *out++ = char(c.unicode());
        m_data.append('"');
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            m_data.append("\\\"");
            break;
        case '\\':
            m_data.append("\\\\");
            break;
        case '\n':
            m_data.append("\\n");
            break;
        case '\r':
            m_data.append("\\r");
            break;
        case '\t':
            m_data.append("\\t");
            break;
        default:
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                qsnprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                m_data.append(escape);
            } else {
                m_data.append(c);
            }
        }
    }
    m_data.append('"');
}

} // namespace VraxSim
