#include "desktop/api/JsonTableReader.h"

#include <QJsonDocument>

namespace JsonTableWalk {

// The blanks the JSON parser skips between tokens.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char at(const QByteArray &bytes, qsizetype pos)
{
    return pos < bytes.size() ? bytes.at(pos) : '\0';
}

qsizetype skipBlanks(const QByteArray &bytes, qsizetype pos)
{
    while (pos < bytes.size() && isBlank(bytes.at(pos)))
        ++pos;
    return pos;
}

// Past the closing quote of the string that opens at pos; -1 when it never closes.
qsizetype skipString(const QByteArray &bytes, qsizetype pos)
{
    const char *data = bytes.constData();
    for (++pos; pos < bytes.size(); ++pos) {
        if (data[pos] == '\\')
            ++pos;
        else if (data[pos] == '"')
            return pos + 1;
    }
    return -1;
}

// Past the value that starts at pos; -1 when it is cut short or empty. Only the extent is found here: the parser
// checks the value's bytes afterwards.
qsizetype skipValue(const QByteArray &bytes, qsizetype pos)
{
    const char first = at(bytes, pos);
    if (first == '"')
        return skipString(bytes, pos);
    if (first == '{' || first == '[') {
        const char *data = bytes.constData();
        int depth = 0;
        while (pos < bytes.size()) {
            const char c = data[pos];
            if (c == '"') {
                pos = skipString(bytes, pos);
                if (pos < 0)
                    return -1;
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return pos + 1;
            }
            ++pos;
        }
        return -1;
    }
    const qsizetype start = pos;
    while (pos < bytes.size() && !isBlank(bytes.at(pos)) && !QByteArrayView(",]}").contains(bytes.at(pos)))
        ++pos;
    return pos > start ? pos : -1;
}

} // namespace JsonTableWalk

JsonTableReader::JsonTableReader(const QByteArray &reply, const QString &tableKey, qsizetype batchRows)
    : m_reply(reply)
    , m_batchRows(std::max<qsizetype>(1, batchRows))
{
    m_walkable = walk(tableKey);
    if (!m_walkable)
        m_batches.clear();
}

bool JsonTableReader::walk(const QString &tableKey)
{
    using namespace JsonTableWalk;
    const QByteArray key = tableKey.toUtf8();
    qsizetype pos = skipBlanks(m_reply, 0);
    if (at(m_reply, pos) != '{')
        return false;
    pos = skipBlanks(m_reply, pos + 1);
    qsizetype open = -1;
    qsizetype close = -1;
    while (at(m_reply, pos) == '"') {
        const qsizetype keyEnd = skipString(m_reply, pos);
        if (keyEnd < 0)
            return false;
        const QByteArrayView name(m_reply.constData() + pos + 1, keyEnd - pos - 2);
        // A key written with escapes may still name the table; the whole document read decides then.
        if (name.contains('\\'))
            return false;
        pos = skipBlanks(m_reply, keyEnd);
        if (at(m_reply, pos) != ':')
            return false;
        pos = skipBlanks(m_reply, pos + 1);
        if (name == key) {
            // Which of two tables of one name counts is the parser's choice, not ours.
            if (open >= 0 || at(m_reply, pos) != '[')
                return false;
            open = pos;
            pos = walkRows(open);
            close = pos - 1;
        } else {
            pos = skipValue(m_reply, pos);
        }
        if (pos < 0)
            return false;
        pos = skipBlanks(m_reply, pos);
        if (at(m_reply, pos) != ',')
            break;
        pos = skipBlanks(m_reply, pos + 1);
    }
    return open >= 0 && readRoot(open, close);
}

qsizetype JsonTableReader::walkRows(qsizetype open)
{
    using namespace JsonTableWalk;
    qsizetype pos = skipBlanks(m_reply, open + 1);
    if (at(m_reply, pos) == ']')
        return pos + 1;
    Range batch { pos, pos };
    qsizetype rows = 0;
    for (;;) {
        const qsizetype end = skipValue(m_reply, pos);
        if (end < 0)
            return -1;
        batch.end = end;
        if (++rows % m_batchRows == 0)
            m_batches.append(batch);
        pos = skipBlanks(m_reply, end);
        if (at(m_reply, pos) == ']') {
            if (rows % m_batchRows != 0)
                m_batches.append(batch);
            return pos + 1;
        }
        if (at(m_reply, pos) != ',')
            return -1;
        pos = skipBlanks(m_reply, pos + 1);
        if (rows % m_batchRows == 0)
            batch.begin = pos;
    }
}

// The reply with the table's rows left out: everything but the rows goes through the parser here.
bool JsonTableReader::readRoot(qsizetype open, qsizetype close)
{
    QByteArray rest;
    rest.reserve(open + 1 + m_reply.size() - close);
    rest.append(QByteArrayView(m_reply.constData(), open + 1));
    rest.append(QByteArrayView(m_reply.constData() + close, m_reply.size() - close));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    m_root = document.object();
    return true;
}

QByteArrayView JsonTableReader::batchBytes(qsizetype index) const
{
    const Range &range = m_batches.at(index);
    return QByteArrayView(m_reply.constData() + range.begin, range.end - range.begin);
}

bool JsonTableReader::readBatch(qsizetype index, QJsonArray *rows) const
{
    const QByteArrayView bytes = batchBytes(index);
    // Inside two arrays, so that a row sits as deep as in the reply (the parser limits the depth).
    QByteArray text;
    text.reserve(bytes.size() + 4);
    text.append("[[");
    text.append(bytes);
    text.append("]]");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    *rows = document.array().first().toArray();
    return true;
}
