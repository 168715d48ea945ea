#include "desktop/api/JsonTableReader.h"

#include <QJsonDocument>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Past the closing quote of the string that opens at pos; -1 when it never closes. Texts are most of a table's
// bytes: their quotes are found a block at a time, and a quote counts as escaped after an odd run of backslashes.
qsizetype skipString(const QByteArray &bytes, qsizetype pos)
{
    const char *data = bytes.constData();
    const char *end = data + bytes.size();
    for (const char *from = data + pos + 1; from < end;) {
        const auto *quote = static_cast<const char *>(std::memchr(from, '"', size_t(end - from)));
        if (!quote)
            return -1;
        const char *run = quote;
        while (run > from && run[-1] == '\\')
            --run;
        if ((quote - run) % 2 == 0)
            return quote - data + 1;
        from = quote + 1;
    }
    return -1;
}

// Where the walk of a container stands: how deep, and whether inside a text.
struct ContainerWalk
{
    int depth = 0;
    bool inText = false;
};

// One byte of the walk that is a quote, a backslash or a bracket; true once the container closes. An escape inside a
// text makes the caller skip the byte after it.
bool walkByte(char c, ContainerWalk &walk, bool *escape)
{
    if (walk.inText) {
        *escape = c == '\\';
        walk.inText = c != '"';
        return false;
    }
    *escape = false;
    if (c == '"')
        walk.inText = true;
    else if (c == '{' || c == '[')
        ++walk.depth;
    else if (c == '}' || c == ']')
        return --walk.depth == 0;
    return false;
}

#if defined(__SSE2__)
// The bytes of a block of 64 that the walk of a container looks at, one bit each.
struct BlockMarks
{
    quint64 quotes = 0;
    quint64 backslashes = 0;
    quint64 opens = 0;
    quint64 closes = 0;
};

BlockMarks marksOf(const char *block)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // '[' and '{', ']' and '}' differ only in the bit 0x20.
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    BlockMarks marks;
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * part));
        const __m128i folded = _mm_or_si128(chunk, caseBit);
        const auto bits = [part](__m128i found) { return quint64(unsigned(_mm_movemask_epi8(found))) << (16 * part); };
        marks.quotes |= bits(_mm_cmpeq_epi8(chunk, quote));
        marks.backslashes |= bits(_mm_cmpeq_epi8(chunk, backslash));
        marks.opens |= bits(_mm_cmpeq_epi8(folded, open));
        marks.closes |= bits(_mm_cmpeq_epi8(folded, close));
    }
    return marks;
}

// Each bit the parity of the bits up to and with it: set from an opening quote up to the byte before its closing one.
quint64 prefixParity(quint64 bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
}

// A block without backslashes, walked from its marks alone: the texts are told apart by the parity of the quotes
// before each byte, and only the brackets outside them are walked. Returns the offset past the closing bracket
// within the block, or -1 when the container goes on.
int walkPlainBlock(const BlockMarks &marks, ContainerWalk &walk)
{
    const quint64 inText = prefixParity(marks.quotes) ^ (walk.inText ? ~quint64(0) : 0);
    walk.inText = (inText >> 63) != 0;
    for (quint64 brackets = (marks.opens | marks.closes) & ~inText; brackets != 0; brackets &= brackets - 1) {
        const int bit = __builtin_ctzll(brackets);
        if ((marks.opens >> bit) & 1)
            ++walk.depth;
        else if (--walk.depth == 0)
            return bit + 1;
    }
    return -1;
}

// A block with backslashes, walked byte by marked byte. Returns the offset past the closing bracket within the
// block, or -1 when the container goes on; *skipNext when the block's last byte escapes the next block's first.
int walkEscapedBlock(const char *block, const BlockMarks &marks, ContainerWalk &walk, bool *skipNext)
{
    quint64 mask = marks.quotes | marks.backslashes | marks.opens | marks.closes;
    bool escape = false;
    *skipNext = false;
    while (mask != 0) {
        const int bit = __builtin_ctzll(mask);
        mask &= mask - 1;
        if (walkByte(block[bit], walk, &escape))
            return bit + 1;
        if (escape && bit == 63)
            *skipNext = true;
        else if (escape)
            mask &= ~(quint64(1) << (bit + 1));
    }
    return -1;
}
#endif

// Past the object or array that starts at pos; -1 when it is cut short. A table's rows are most of its bytes: they are
// looked at 64 bytes at a time where the processor can, and a block without backslashes, as most are, is walked from
// the marks of its quotes and brackets at once instead of quote by quote.
qsizetype skipContainer(const QByteArray &bytes, qsizetype pos)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    ContainerWalk walk;
    bool escape = false;
#if defined(__SSE2__)
    while (pos + 64 <= size) {
        const BlockMarks marks = marksOf(data + pos);
        bool skipNext = false;
        const int end = marks.backslashes == 0 ? walkPlainBlock(marks, walk)
                                               : walkEscapedBlock(data + pos, marks, walk, &skipNext);
        if (end >= 0)
            return pos + end;
        pos += skipNext ? 65 : 64;
    }
#endif
    for (; pos < size; ++pos) {
        const char c = data[pos];
        if (c != '"' && c != '\\' && c != '{' && c != '[' && c != '}' && c != ']')
            continue;
        if (walkByte(c, walk, &escape))
            return pos + 1;
        if (escape)
            ++pos;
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
    if (first == '{' || first == '[')
        return skipContainer(bytes, pos);
    const qsizetype start = pos;
    while (pos < bytes.size() && !isBlank(bytes.at(pos)) && !QByteArrayView(",]}").contains(bytes.at(pos)))
        ++pos;
    return pos > start ? pos : -1;
}

struct Member
{
    QByteArrayView name;
    // Where the value starts; -1 when the member has not fully come or is none.
    qsizetype value = -1;
};

// The member whose key starts at pos, up to the start of its value.
Member memberAt(const QByteArray &bytes, qsizetype pos)
{
    const qsizetype keyEnd = at(bytes, pos) == '"' ? skipString(bytes, pos) : -1;
    if (keyEnd < 0)
        return {};
    const qsizetype colon = skipBlanks(bytes, keyEnd);
    if (at(bytes, colon) != ':')
        return {};
    const qsizetype value = skipBlanks(bytes, colon + 1);
    return { QByteArrayView(bytes.constData() + pos + 1, keyEnd - pos - 2), value < bytes.size() ? value : -1 };
}

} // namespace JsonTableWalk

JsonTableReader::JsonTableReader(const QString &tableKey, qsizetype batchRows)
    : m_key(tableKey.toUtf8())
    , m_batchRowLimit(std::max<qsizetype>(1, batchRows))
{ }

JsonTableReader::State JsonTableReader::walk(const QByteArray &reply, bool complete)
{
    if (m_state == State::Reading && m_stage == Stage::Head)
        walkHead(reply, complete);
    if (m_state == State::Reading && m_stage == Stage::Rows)
        walkRows(reply, complete);
    if (m_state == State::Reading && m_stage == Stage::Tail && complete)
        walkTail(reply);
    return m_state;
}

void JsonTableReader::waitOrEnd(bool complete, State state)
{
    if (complete)
        m_state = state;
}

// Member by member up to the table's opening bracket; a member not fully come is walked again with more bytes.
void JsonTableReader::walkHead(const QByteArray &reply, bool complete)
{
    using namespace JsonTableWalk;
    const qsizetype size = reply.size();
    if (m_pos < 0) {
        const qsizetype open = skipBlanks(reply, 0);
        if (open == size)
            return waitOrEnd(complete, State::NotWalkable);
        if (reply.at(open) != '{') {
            m_state = State::NotWalkable;
            return;
        }
        m_pos = skipBlanks(reply, open + 1);
    }
    for (;;) {
        m_pos = skipBlanks(reply, m_pos);
        if (m_pos == size)
            return waitOrEnd(complete, State::NotWalkable);
        // The root ends, or breaks, without the table.
        if (reply.at(m_pos) != '"') {
            m_state = State::NotWalkable;
            return;
        }
        const Member member = memberAt(reply, m_pos);
        if (member.value < 0)
            return waitOrEnd(complete, State::NotWalkable);
        // A key written with escapes may still name the table; the whole document read decides then.
        if (member.name.contains('\\')) {
            m_state = State::NotWalkable;
            return;
        }
        if (member.name == m_key) {
            if (reply.at(member.value) == '[')
                return openTable(reply, member.value);
            m_state = State::NotWalkable;
            return;
        }
        const qsizetype end = skipValue(reply, member.value);
        const qsizetype next = end < 0 ? size : skipBlanks(reply, end);
        if (next == size)
            return waitOrEnd(complete, State::NotWalkable);
        if (reply.at(next) != ',') {
            m_state = State::NotWalkable;
            return;
        }
        m_pos = next + 1;
    }
}

void JsonTableReader::openTable(const QByteArray &reply, qsizetype open)
{
    m_head = reply.left(open + 1);
    m_stage = Stage::Rows;
    m_pos = open + 1;
    m_released = open + 1;
}

void JsonTableReader::walkRows(const QByteArray &reply, bool complete)
{
    using namespace JsonTableWalk;
    for (;;) {
        const qsizetype pos = skipBlanks(reply, m_pos);
        if (pos == reply.size())
            return waitOrEnd(complete, State::Broken);
        const char c = reply.at(pos);
        if (m_expect == Expect::Separator) {
            if (c == ']') {
                if (m_batchRowCount > 0)
                    m_batches.append({ m_batch, m_batchRows });
                return closeTable(pos);
            }
            if (c != ',') {
                m_state = State::Broken;
                return;
            }
            m_pos = pos + 1;
            m_expect = Expect::Row;
            // The separator stays: what follows it is read as it was written, a row after a row.
            if (m_batchRowCount == m_batchRowLimit) {
                m_batches.append({ m_batch, m_batchRows });
                m_batchRowCount = 0;
                m_released = pos;
            }
        } else if (m_expect == Expect::FirstRow && c == ']') {
            return closeTable(pos);
        } else if (!walkRow(reply, pos, complete)) {
            return;
        }
    }
}

bool JsonTableReader::walkRow(const QByteArray &reply, qsizetype pos, bool complete)
{
    if (QByteArrayView(",]}").contains(reply.at(pos))) {
        m_state = State::Broken;
        return false;
    }
    // A row that reaches the end of the bytes so far may go on in the next ones.
    const qsizetype end = JsonTableWalk::skipValue(reply, pos);
    if (end < 0 || end == reply.size()) {
        waitOrEnd(complete, State::Broken);
        return false;
    }
    if (m_batchRowCount++ == 0) {
        m_batch.begin = pos;
        m_batchRows.clear();
    }
    m_batch.end = end;
    m_batchRows.append({ pos - m_batch.begin, end - m_batch.begin });
    m_pos = end;
    m_expect = Expect::Separator;
    return true;
}

void JsonTableReader::closeTable(qsizetype close)
{
    m_stage = Stage::Tail;
    m_close = close;
    m_released = close;
    m_pos = close + 1;
}

// The members after the table, once all have come: everything but the rows goes through the parser here.
void JsonTableReader::walkTail(const QByteArray &reply)
{
    using namespace JsonTableWalk;
    qsizetype pos = skipBlanks(reply, m_pos);
    while (at(reply, pos) == ',') {
        const Member member = memberAt(reply, skipBlanks(reply, pos + 1));
        if (member.value < 0)
            break;
        // Which of two tables of one name counts is the parser's choice, not ours.
        if (member.name.contains('\\') || member.name == m_key) {
            m_state = State::NotWalkable;
            return;
        }
        pos = skipValue(reply, member.value);
        if (pos < 0)
            break;
        pos = skipBlanks(reply, pos);
    }
    QByteArray rest = m_head;
    rest.append(QByteArrayView(reply).sliced(m_close));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_state = State::Broken;
        return;
    }
    m_root = document.object();
    m_state = State::Done;
}

QByteArrayView JsonTableReader::batchBytes(const QByteArray &reply, qsizetype index) const
{
    const Range &range = m_batches.at(index).bytes;
    return QByteArrayView(reply.constData() + range.begin, range.end - range.begin);
}

QList<QByteArrayView> JsonTableReader::batchRows(const QByteArray &reply, qsizetype index) const
{
    const Batch &batch = m_batches.at(index);
    const char *start = reply.constData() + batch.bytes.begin;
    QList<QByteArrayView> rows;
    rows.reserve(batch.rows.size());
    for (const Range &row : batch.rows)
        rows.append(QByteArrayView(start + row.begin, row.end - row.begin));
    return rows;
}

qsizetype JsonTableReader::release()
{
    m_batches.clear();
    const qsizetype released = m_released;
    m_releasedAny = m_releasedAny || released > 0;
    m_pos -= released;
    m_batch.begin -= released;
    m_batch.end -= released;
    m_close -= m_close >= 0 ? released : 0;
    m_released = 0;
    return released;
}

QByteArray JsonTableReader::unreleased(const QByteArray &reply) const
{
    // The rows released stand as one row, before the separator that followed them.
    return m_releasedAny ? m_head + '0' + reply : reply;
}

bool JsonTableReader::readBatch(QByteArrayView bytes, QJsonArray *rows)
{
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
