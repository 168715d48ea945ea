#include "desktop/records/JsonRowScanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtNumeric>
#include <algorithm>
#include <cstring>

namespace JsonRowScan {

// Far below the parser's own limit: rows of a real table are two levels deep.
constexpr int maxDepth = 32;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Code points the Unicode standard keeps out of interchange; whether the parser keeps them is not certain.
bool isNonCharacter(char32_t code)
{
    return (code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The unit of the four hex digits at pos; -1 when they are not four hex digits.
int hexUnit(const char *pos, const char *end)
{
    if (end - pos < 4)
        return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(pos[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The parser keeps a whole number as one when it fits a qint64, by this conversion.
bool fitsInteger(QByteArrayView text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    Q_UNUSED(value)
    return ok;
}

void appendUtf8(char32_t code, JsonRowScanner::Utf8Buffer &utf8)
{
    if (code < 0x80) {
        utf8.append(char(code));
    } else if (code < 0x800) {
        utf8.append(char(0xc0 | (code >> 6)));
        utf8.append(char(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
        utf8.append(char(0xe0 | (code >> 12)));
        utf8.append(char(0x80 | ((code >> 6) & 0x3f)));
        utf8.append(char(0x80 | (code & 0x3f)));
    } else {
        utf8.append(char(0xf0 | (code >> 18)));
        utf8.append(char(0x80 | ((code >> 12) & 0x3f)));
        utf8.append(char(0x80 | ((code >> 6) & 0x3f)));
        utf8.append(char(0x80 | (code & 0x3f)));
    }
}

char escapedUnit(char c)
{
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return c;
    }
}

} // namespace JsonRowScan

JsonRowScanner::JsonRowScanner(QByteArrayView rows)
    : m_pos(rows.data())
    , m_end(rows.data() + rows.size())
{ }

bool JsonRowScanner::decline()
{
    m_declined = true;
    m_isObject = false;
    m_members.clear();
    return false;
}

void JsonRowScanner::skipBlanks()
{
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

bool JsonRowScanner::next()
{
    if (m_declined)
        return false;
    skipBlanks();
    if (m_pos == m_end)
        return false;
    if (m_started) {
        if (*m_pos != ',')
            return decline();
        ++m_pos;
        skipBlanks();
    }
    m_started = true;
    m_members.clear();
    m_lookupCount = 0;
    return scanRow() || decline();
}

bool JsonRowScanner::scanRow()
{
    m_isObject = peek() == '{';
    if (!m_isObject)
        return scanValue(1, &m_row);
    ++m_pos;
    skipBlanks();
    if (peek() == '}') {
        ++m_pos;
        return acceptLayout();
    }
    for (;;) {
        if (!scanMember())
            return false;
        skipBlanks();
        if (peek() == '}') {
            ++m_pos;
            return acceptLayout();
        }
        if (peek() != ',')
            return false;
        ++m_pos;
        skipBlanks();
    }
}

bool JsonRowScanner::scanMember()
{
    const char *start = m_pos;
    bool escaped = false;
    // A name written with escapes may still match a read name; the parser decides then.
    if (peek() != '"' || !scanString(&escaped) || escaped)
        return false;
    Member member;
    member.name = QByteArrayView(start + 1, m_pos - start - 2);
    skipBlanks();
    if (peek() != ':')
        return false;
    ++m_pos;
    skipBlanks();
    if (!scanValue(2, &member))
        return false;
    m_members.append(member);
    return true;
}

bool JsonRowScanner::scanValue(int depth, Member *member)
{
    const char *start = m_pos;
    bool escaped = false;
    bool scanned = false;
    switch (peek()) {
    case '"':
        member->kind = Kind::String;
        scanned = scanString(&escaped);
        break;
    case '{':
        member->kind = Kind::Object;
        scanned = scanContainer(depth + 1, '}');
        break;
    case '[':
        member->kind = Kind::Array;
        scanned = scanContainer(depth + 1, ']');
        break;
    case 't':
        member->kind = Kind::True;
        scanned = scanLiteral("true");
        break;
    case 'f':
        member->kind = Kind::False;
        scanned = scanLiteral("false");
        break;
    case 'n':
        member->kind = Kind::Null;
        scanned = scanLiteral("null");
        break;
    default:
        scanned = scanNumber(member);
        break;
    }
    member->value = QByteArrayView(start, m_pos - start);
    member->escaped = escaped;
    return scanned;
}

bool JsonRowScanner::scanContainer(int depth, char close)
{
    if (depth > JsonRowScan::maxDepth)
        return false;
    ++m_pos;
    skipBlanks();
    if (peek() == close) {
        ++m_pos;
        return true;
    }
    for (;;) {
        if (close == '}') {
            bool escaped = false;
            if (peek() != '"' || !scanString(&escaped))
                return false;
            skipBlanks();
            if (peek() != ':')
                return false;
            ++m_pos;
            skipBlanks();
        }
        Member ignored;
        if (!scanValue(depth, &ignored))
            return false;
        skipBlanks();
        if (peek() == close) {
            ++m_pos;
            return true;
        }
        if (peek() != ',')
            return false;
        ++m_pos;
        skipBlanks();
    }
}

bool JsonRowScanner::scanString(bool *escaped)
{
    ++m_pos;
    while (m_pos < m_end) {
        const auto c = static_cast<unsigned char>(*m_pos);
        if (c == '"') {
            ++m_pos;
            return true;
        }
        if (c == '\\') {
            *escaped = true;
            if (!scanEscape())
                return false;
        } else if (c < 0x20) {
            return false;
        } else if (c < 0x80) {
            ++m_pos;
        } else if (!scanUtf8()) {
            return false;
        }
    }
    return false;
}

bool JsonRowScanner::scanEscape()
{
    using namespace JsonRowScan;
    if (m_end - m_pos < 2)
        return false;
    const char c = m_pos[1];
    m_pos += 2;
    if (c != 'u')
        return c != '\0' && std::strchr("\"\\/bfnrt", c) != nullptr;
    const int unit = hexUnit(m_pos, m_end);
    if (unit < 0 || unit == 0 || QChar::isLowSurrogate(unit))
        return false;
    m_pos += 4;
    if (!QChar::isHighSurrogate(unit))
        return !isNonCharacter(unit);
    if (m_end - m_pos < 2 || m_pos[0] != '\\' || m_pos[1] != 'u')
        return false;
    const int low = hexUnit(m_pos + 2, m_end);
    if (low < 0 || !QChar::isLowSurrogate(low))
        return false;
    m_pos += 6;
    return !isNonCharacter(QChar::surrogateToUcs4(char16_t(unit), char16_t(low)));
}

bool JsonRowScanner::scanUtf8()
{
    const auto lead = static_cast<unsigned char>(*m_pos);
    int length = 0;
    char32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return false;
    }
    if (m_end - m_pos < length)
        return false;
    for (int i = 1; i < length; ++i) {
        const auto trail = static_cast<unsigned char>(m_pos[i]);
        if ((trail & 0xc0) != 0x80)
            return false;
        code = (code << 6) | (trail & 0x3f);
    }
    if (length == 3 && (code < 0x800 || QChar::isSurrogate(code)))
        return false;
    if (length == 4 && (code < 0x10000 || code > 0x10ffff))
        return false;
    m_pos += length;
    return !JsonRowScan::isNonCharacter(code);
}

// The strict grammar only: the parser tolerates a few forms beyond it ("1.", "1e") whose values are its own affair.
bool JsonRowScanner::scanNumber(Member *member)
{
    const char *start = m_pos;
    if (peek() == '-')
        ++m_pos;
    if (peek() == '0')
        ++m_pos;
    else if (!scanDigits())
        return false;
    bool integral = true;
    if (peek() == '.') {
        ++m_pos;
        if (!scanDigits())
            return false;
        integral = false;
    }
    if (peek() == 'e' || peek() == 'E') {
        ++m_pos;
        if (peek() == '+' || peek() == '-')
            ++m_pos;
        if (!scanDigits())
            return false;
        integral = false;
    }
    const QByteArrayView text(start, m_pos - start);
    // Eighteen digits always fit a qint64.
    const qsizetype digits = text.size() - (*start == '-' ? 1 : 0);
    if (integral && (digits <= 18 || JsonRowScan::fitsInteger(text))) {
        member->kind = Kind::Integer;
        return true;
    }
    bool ok = false;
    member->kind = Kind::Real;
    member->real = text.toDouble(&ok);
    return ok && qIsFinite(member->real);
}

// At least one digit, then all that follow.
bool JsonRowScanner::scanDigits()
{
    if (!JsonRowScan::isDigit(peek()))
        return false;
    while (JsonRowScan::isDigit(peek()))
        ++m_pos;
    return true;
}

bool JsonRowScanner::scanLiteral(const char *literal)
{
    const qsizetype length = qsizetype(std::strlen(literal));
    if (m_end - m_pos < length || std::memcmp(m_pos, literal, size_t(length)) != 0)
        return false;
    m_pos += length;
    return true;
}

bool JsonRowScanner::acceptLayout()
{
    const auto name = [](const Member &member) { return member.name; };
    if (m_layout.size() == m_members.size()
        && std::equal(m_members.cbegin(), m_members.cend(), m_layout.cbegin(),
            [](const Member &member, QByteArrayView known) { return member.name == known; }))
        return true;
    // Which of two members of one name the parser keeps is its own affair.
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        for (qsizetype j = i + 1; j < m_members.size(); ++j) {
            if (m_members.at(i).name == m_members.at(j).name)
                return false;
        }
    }
    m_layout.resize(m_members.size());
    std::transform(m_members.cbegin(), m_members.cend(), m_layout.begin(), name);
    return true;
}

int JsonRowScanner::indexOf(QLatin1String key) const
{
    if (!m_isObject)
        return -1;
    const QByteArrayView wanted(key.data(), key.size());
    const int query = m_lookupCount++;
    if (query < m_lookups.size()) {
        const int cached = m_lookups.at(query);
        if (cached >= 0 && cached < m_members.size() && m_members.at(cached).name == wanted)
            return cached;
    }
    const auto found = std::find_if(
        m_members.cbegin(), m_members.cend(), [wanted](const Member &member) { return member.name == wanted; });
    const int index = found == m_members.cend() ? -1 : int(found - m_members.cbegin());
    if (query < m_lookups.size())
        m_lookups[query] = index;
    else if (query == m_lookups.size())
        m_lookups.append(index);
    return index;
}

QJsonValue JsonRowScanner::value(QLatin1String key) const
{
    const int index = indexOf(key);
    return index < 0 ? QJsonValue(QJsonValue::Undefined) : toValue(m_members.at(index));
}

QByteArrayView JsonRowScanner::utf8Text(QLatin1String key, Utf8Buffer &buffer) const
{
    const int index = indexOf(key);
    if (index < 0 || m_members.at(index).kind != Kind::String)
        return {};
    return toUtf8(m_members.at(index), buffer);
}

QJsonValue JsonRowScanner::toValue(const Member &member)
{
    switch (member.kind) {
    case Kind::String:
        return toText(member);
    case Kind::Integer:
        return member.value.toLongLong();
    case Kind::Real:
        return member.real;
    case Kind::True:
        return true;
    case Kind::False:
        return false;
    case Kind::Null:
        return QJsonValue::Null;
    case Kind::Array:
        return toArray(member.value);
    case Kind::Object:
        return QJsonDocument::fromJson(member.value.toByteArray()).object();
    }
    return QJsonValue::Undefined;
}

// Escapes are undone into UTF-8, so that the text is converted once.
QByteArrayView JsonRowScanner::toUtf8(const Member &member, Utf8Buffer &buffer)
{
    const QByteArrayView body = member.value.sliced(1, member.value.size() - 2);
    if (!member.escaped)
        return body;
    buffer.clear();
    const char *end = body.data() + body.size();
    for (const char *pos = body.data(); pos < end; ++pos) {
        if (*pos != '\\') {
            buffer.append(*pos);
            continue;
        }
        ++pos;
        if (*pos != 'u') {
            buffer.append(JsonRowScan::escapedUnit(*pos));
            continue;
        }
        char32_t code = char32_t(JsonRowScan::hexUnit(pos + 1, end));
        pos += 4;
        // The scan let only whole surrogate pairs through.
        if (QChar::isHighSurrogate(code)) {
            code = QChar::surrogateToUcs4(char16_t(code), char16_t(JsonRowScan::hexUnit(pos + 3, end)));
            pos += 6;
        }
        JsonRowScan::appendUtf8(code, buffer);
    }
    return QByteArrayView(buffer.constData(), buffer.size());
}

QString JsonRowScanner::toText(const Member &member)
{
    Utf8Buffer buffer;
    return QString::fromUtf8(toUtf8(member, buffer));
}

// Paths come as plain lists of whole numbers and are read here; any other array goes to the parser.
QJsonValue JsonRowScanner::toArray(QByteArrayView bytes)
{
    JsonRowScanner elements(bytes.sliced(1, bytes.size() - 2));
    QJsonArray array;
    while (elements.next()) {
        if (elements.m_row.kind != Kind::Integer)
            return QJsonDocument::fromJson(bytes.toByteArray()).array();
        array.append(toValue(elements.m_row));
    }
    return array;
}
