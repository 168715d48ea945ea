#include "desktop/records/SpanText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace SpanTextInternal {

bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

// A unit that '.' matches and that \s matches only when it is a blank, under every newline convention and with or
// without Unicode properties. A surrogate counts only as part of a pair.
bool isPlainUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit == u'\t' || (unit >= 0x20 && unit < 0x7f);
    return unit >= 0xa0 && !QChar::isSurrogate(unit) && !QChar::isSpace(unit);
}

bool isPlain(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
        else if (!isPlainUnit(unit))
            return false;
    }
    return true;
}

bool isPlainByte(char c)
{
    return c == '\t' || (c >= 0x20 && c < 0x7f);
}

// Eight bytes at a time: almost every time text of a table is printable ASCII throughout. A word holding a byte
// outside 0x20 to 0x7e (a tab, say) is looked at byte by byte.
bool isPlain(QByteArrayView utf8)
{
    constexpr quint64 tops = 0x8080808080808080ULL;
    constexpr quint64 lows = 0x7f7f7f7f7f7f7f7fULL;
    const char *bytes = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof(word));
        // Per byte, without carries between bytes: the top bit itself, the low seven bits all set (0x7f), or the
        // low seven bits below 0x20.
        const quint64 low = word & lows;
        const quint64 odd = (word | (low + 0x0101010101010101ULL) | ~(low + 0x6060606060606060ULL)) & tops;
        if (odd != 0 && !std::all_of(bytes + i, bytes + i + 8, isPlainByte))
            return false;
    }
    return std::all_of(bytes + i, bytes + size, isPlainByte);
}

char16_t unitAt(QStringView text, qsizetype i)
{
    return text.at(i).unicode();
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return char16_t(static_cast<unsigned char>(text.at(i)));
}

qsizetype indexOfClosingTag(QStringView text, qsizetype from)
{
    return text.indexOf(QStringView(u"</span>"), from);
}

// A closing tag at or after from, the last one's place known: the first "<" that begins one.
qsizetype indexOfClosingTag(QByteArrayView text, qsizetype from, qsizetype lastClosing)
{
    static constexpr char tag[] = "</span>";
    for (qsizetype pos = from;; ++pos) {
        const auto *less = static_cast<const char *>(std::memchr(text.data() + pos, '<', size_t(lastClosing - pos)));
        if (!less)
            return lastClosing;
        pos = less - text.data();
        if (std::memcmp(less, tag, sizeof(tag) - 1) == 0)
            return pos;
    }
}

qsizetype lastIndexOfClosingTag(QStringView text)
{
    return text.lastIndexOf(QStringView(u"</span>"), -1);
}

// The server's time texts end with the element.
qsizetype lastIndexOfClosingTag(QByteArrayView text)
{
    static constexpr QByteArrayView tag("</span>");
    return text.endsWith(tag) ? text.size() - tag.size() : text.lastIndexOf(tag);
}

template<typename View> bool hasNameAt(View text, qsizetype pos)
{
    static constexpr char16_t name[] = u"span";
    if (text.size() - pos < 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        if (unitAt(text, pos + i) != name[i])
            return false;
    }
    return true;
}

template<typename View> qsizetype skipBlanks(View text, qsizetype pos)
{
    while (pos < text.size() && isBlank(unitAt(text, pos)))
        ++pos;
    return pos;
}

// "<", blanks, an optional "/", blanks and "span" from pos on.
template<typename View> bool isTagHead(View text, qsizetype pos)
{
    pos = skipBlanks(text, pos + 1);
    if (pos < text.size() && unitAt(text, pos) == u'/')
        pos = skipBlanks(text, pos + 1);
    return hasNameAt(text, pos);
}

// With '.' matching every unit and \s only the blanks, the expression matches from the start whenever it matches at
// all; its greedy first group takes the last "<" that begins a tag head followed by a ">" and, after that, a closing
// tag. A tag head holds no ">", so the first ">" after it is the first one after its "<": the lazy rest ends there
// and at the first closing tag after it.
template<typename View> SpanText::Found findSpan(View text)
{
    const qsizetype lastClosing = lastIndexOfClosingTag(text);
    if (lastClosing < 0)
        return { SpanText::Shape::NoSpan };
    if (!isPlain(text))
        return {};
    qsizetype nextGreater = -1;
    for (qsizetype pos = lastClosing - 1; pos >= 0; --pos) {
        const char16_t unit = unitAt(text, pos);
        if (unit == u'>')
            nextGreater = pos;
        if (unit != u'<' || nextGreater < 0 || nextGreater >= lastClosing || !isTagHead(text, pos))
            continue;
        const qsizetype innerStart = nextGreater + 1;
        return { SpanText::Shape::Span, pos, innerStart, indexOfClosingTag(text, innerStart) };
    }
    return { SpanText::Shape::NoSpan };
}

// As findSpan, for bytes: the "<" before the last closing tag are found by a search of their own, each with the
// first ">" after it, instead of a step back through every byte.
SpanText::Found findSpanInBytes(QByteArrayView text)
{
    const qsizetype lastClosing = lastIndexOfClosingTag(text);
    if (lastClosing < 0)
        return { SpanText::Shape::NoSpan };
    if (!isPlain(text))
        return {};
    const char *bytes = text.data();
    for (qsizetype pos = lastClosing - 1; pos >= 0; --pos) {
        if (bytes[pos] != '<')
            continue;
        const auto *greater
            = static_cast<const char *>(std::memchr(bytes + pos + 1, '>', size_t(lastClosing - pos - 1)));
        if (!greater || !isTagHead(text, pos))
            continue;
        const qsizetype innerStart = greater - bytes + 1;
        return { SpanText::Shape::Span, pos, innerStart, indexOfClosingTag(text, innerStart, lastClosing) };
    }
    return { SpanText::Shape::NoSpan };
}

} // namespace SpanTextInternal

std::optional<QString> SpanText::of(const QString &text)
{
    const Found found = find(text);
    return found.shape == Shape::Uncertain ? byExpression(text) : joined(text, found);
}

std::optional<QString> SpanText::joined(QStringView text, const Found &found)
{
    if (found.shape != Shape::Span)
        return std::nullopt;
    QString parts;
    parts.reserve(found.prefixEnd + found.innerEnd - found.innerStart);
    parts.append(text.first(found.prefixEnd));
    parts.append(text.sliced(found.innerStart, found.innerEnd - found.innerStart));
    return parts;
}

std::optional<QString> SpanText::byExpression(const QString &text)
{
    static const QRegularExpression span(QStringLiteral("(.*)<\\s*\\/?\\s*span\\s*.*?>(.*?)<\\/span>"));
    const QRegularExpressionMatch match = span.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) + match.captured(2);
}

SpanText::Found SpanText::find(QStringView text)
{
    return SpanTextInternal::findSpan(text);
}

SpanText::Found SpanText::find(QByteArrayView utf8)
{
    return SpanTextInternal::findSpanInBytes(utf8);
}
