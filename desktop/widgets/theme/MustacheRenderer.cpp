/*
 * Turns a template into text in one forward scan: text before the next tag is copied, the tag is
 * handled, and scanning resumes behind it. Sections recurse on a range of the same string,
 * partials on their own text. The current delimiters, the partial stack and the error state are
 * members shared by these levels, so an error found deep inside stops the levels around it as
 * well. The public render resets that state before each run. Data is reached only through the
 * Context, whose pushes and pops are paired around each section body.
 */
#include "MustacheRenderer.h"

namespace Mustache {

namespace MustacheRendererInternal {

// A recursive partial would otherwise recurse until the stack runs out.
constexpr int maxPartialDepth = 64;

// True for an ordinary blank but not for a tab, whose Unicode category is control; this decides
// what expandTag counts as indentation.
bool isSpaceSeparator(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

// The key of a tag: leading whitespace skipped, then everything up to the next whitespace or the end.
QString readKey(const QString &content, int from, int to)
{
    while (from < to && content.at(from).isSpace())
        ++from;
    int end = from;
    while (end < to && !content.at(end).isSpace())
        ++end;
    return content.mid(from, end - from);
}

// The partial's text as a standalone partial tag indented by that many spaces inserts it: every line indented,
// except the empty rest after a final newline.
QString indented(const QString &text, int indentation)
{
    if (indentation <= 0)
        return text;
    const QString indent(indentation, QLatin1Char(' '));
    // With an indentation of 2, "a\nb\n" becomes "  a\n  b\n": the newline at the very end is
    // followed by no indent.
    QString result = indent;
    for (int i = 0; i < text.length(); ++i) {
        result += text.at(i);
        if (text.at(i) == QLatin1Char('\n') && i < text.length() - 1)
            result += indent;
    }
    return result;
}

} // namespace MustacheRendererInternal

// By default no key is a function, so a context without section functions can leave this and
// evaluate alone.
bool Context::canEvaluate(const QString &) const
{
    return false;
}

QString Context::evaluate(const QString &, const QString &, Renderer *)
{
    return QString();
}

QString Context::partialText(const QString &name) const
{
    return m_partialResolver ? m_partialResolver->partial(name) : QString();
}

// One scanned tag. The range from start up to, but not including, end is what the tag takes out of
// the template; it covers the whole line when the tag stands alone there. Type Null means that no
// further tag was found.
struct Renderer::Tag
{
    enum Type { Null, Value, SectionStart, InvertedSectionStart, SectionEnd, Partial, Comment, SetDelimiter };
    // Escape is the default for plain tags, Unescape belongs to tags starting with an ampersand
    // and Raw to those starting with a brace.
    enum EscapeMode { Escape, Unescape, Raw };

    Type type = Null;
    QString key;
    int start = 0;
    int end = 0;
    EscapeMode escapeMode = Escape;
    // Blanks before a tag that stands alone on its line; renderPartial uses it to indent the
    // inserted text.
    int indentation = 0;
};

Renderer::Renderer()
    : m_defaultTagStartMarker(QStringLiteral("{{"))
    , m_defaultTagEndMarker(QStringLiteral("}}"))
{ }

QString Renderer::render(const QString &templateText, Context *context)
{
    m_errorMessage.clear();
    // -1 stands for "no error" and is the condition the scanning loops run on, so a leftover
    // position would keep the new run from producing output.
    m_errorPosition = -1;
    m_errorPartial.clear();
    m_partialStack.clear();
    // A delimiter tag in the previous template must not carry over into this one.
    m_tagStartMarker = m_defaultTagStartMarker;
    m_tagEndMarker = m_defaultTagEndMarker;
    return render(templateText, 0, templateText.length(), context);
}

void Renderer::setDefaultTagMarkers(const QString &startMarker, const QString &endMarker)
{
    // Empty markers would match everywhere and stop the scanner from advancing.
    if (startMarker.isEmpty() || endMarker.isEmpty())
        return;
    // Only the defaults change here; they take effect with the next public render or the next
    // partial.
    m_defaultTagStartMarker = startMarker;
    m_defaultTagEndMarker = endMarker;
}

// Renders the range from startPos up to endPos. Section bodies are passed as ranges of the full
// string, not as copies, so positions recorded for errors inside them still count from the start
// of that string.
QString Renderer::render(const QString &templateText, int startPos, int endPos, Context *context)
{
    QString output;
    int lastTagEnd = startPos;
    while (m_errorPosition == -1) {
        const Tag tag = findTag(templateText, lastTagEnd, endPos);
        if (tag.type == Tag::Null) {
            output += QStringView(templateText).mid(lastTagEnd, endPos - lastTagEnd);
            break;
        }
        output += QStringView(templateText).mid(lastTagEnd, tag.start - lastTagEnd);
        switch (tag.type) {
        case Tag::Value: {
            const QString value = context->stringValue(tag.key);
            if (tag.escapeMode == Tag::Escape)
                output += escapeHtml(value);
            else if (tag.escapeMode == Tag::Unescape)
                output += unescapeHtml(value);
            else
                output += value;
            lastTagEnd = tag.end;
            break;
        }
        case Tag::SectionStart: {
            const Tag endTag = findEndTag(templateText, tag, endPos);
            if (endTag.type == Tag::Null) {
                // findEndTag may already have recorded a more exact error, such as a key mismatch,
                // which must not be overwritten.
                if (m_errorPosition == -1)
                    setError(QStringLiteral("No matching end tag found for section"), tag.start);
                break;
            }
            const int listCount = context->listCount(tag.key);
            // The order of the three tests decides the meaning: a non-empty list repeats the body
            // with each element as scope, a function replaces the body, and other values that are
            // not false render it once. An empty list counts 0 and is left to the later tests.
            if (listCount > 0) {
                for (int i = 0; i < listCount && m_errorPosition == -1; ++i) {
                    context->push(tag.key, i);
                    output += render(templateText, tag.end, endTag.start, context);
                    context->pop();
                }
            } else if (context->canEvaluate(tag.key)) {
                // The function gets the body unrendered, and its result is added as it is, with no
                // escaping and no further rendering here.
                output += context->evaluate(tag.key, templateText.mid(tag.end, endTag.start - tag.end), this);
            } else if (!context->isFalse(tag.key)) {
                context->push(tag.key);
                output += render(templateText, tag.end, endTag.start, context);
                context->pop();
            }
            lastTagEnd = endTag.end;
            break;
        }
        case Tag::InvertedSectionStart: {
            const Tag endTag = findEndTag(templateText, tag, endPos);
            if (endTag.type == Tag::Null) {
                if (m_errorPosition == -1)
                    setError(QStringLiteral("No matching end tag found for inverted section"), tag.start);
                break;
            }
            // Nothing is pushed, as a false value offers no scope to enter; the body sees the same
            // names as the text around it.
            if (context->isFalse(tag.key))
                output += render(templateText, tag.end, endTag.start, context);
            lastTagEnd = endTag.end;
            break;
        }
        // The end tag of an open section is consumed by findEndTag and lies outside the body's
        // range, so one that is met here closes nothing.
        case Tag::SectionEnd:
            setError(QStringLiteral("Unexpected end tag"), tag.start);
            lastTagEnd = tag.end;
            break;
        case Tag::Partial:
            output += renderPartial(tag, context);
            lastTagEnd = tag.end;
            break;
        case Tag::Comment:
        case Tag::SetDelimiter:
        case Tag::Null:
            lastTagEnd = tag.end;
            break;
        }
    }
    return output;
}

// Renders a partial with the default delimiters and then restores the caller's, so delimiter
// changes cross the boundary in neither direction.
QString Renderer::renderPartial(const Tag &tag, Context *context)
{
    // The stack holds the partials now being rendered: 64 may be nested, and the 65th is refused.
    if (m_partialStack.size() >= MustacheRendererInternal::maxPartialDepth) {
        setError(QStringLiteral("Partials nested too deeply"), tag.start);
        return QString();
    }
    const QString savedStartMarker = m_tagStartMarker;
    const QString savedEndMarker = m_tagEndMarker;
    m_tagStartMarker = m_defaultTagStartMarker;
    m_tagEndMarker = m_defaultTagEndMarker;
    // Pushed before rendering so that setError can name the partial an error occurred in.
    m_partialStack.push(tag.key);

    const QString partialText = MustacheRendererInternal::indented(context->partialText(tag.key), tag.indentation);
    const QString output = render(partialText, 0, partialText.length(), context);

    m_partialStack.pop();
    m_tagStartMarker = savedStartMarker;
    m_tagEndMarker = savedEndMarker;
    return output;
}

// Finds the next tag that opens before endPos. A delimiter tag takes effect while it is read here,
// so the following search already uses the new markers.
Renderer::Tag Renderer::findTag(const QString &content, int pos, int endPos)
{
    Tag tag;
    const int tagStartPos = content.indexOf(m_tagStartMarker, pos);
    // indexOf searches to the end of the string, so a hit beyond the current section body has to
    // be discarded.
    if (tagStartPos == -1 || tagStartPos >= endPos)
        return tag;
    const int tagContentStart = tagStartPos + m_tagStartMarker.length();
    const int tagContentEnd = content.indexOf(m_tagEndMarker, tagContentStart);
    // An opening marker that is never closed is no error: the Null tag makes render copy the rest
    // as plain text.
    if (tagContentEnd == -1)
        return tag;

    tag.start = tagStartPos;
    tag.end = tagContentEnd + m_tagEndMarker.length();
    // An empty tag such as "{{}}" has no kind character; the null character sends it to the
    // default case, where it becomes a value tag with an empty key.
    const QChar kind = tagContentStart < tagContentEnd ? content.at(tagContentStart) : QChar();
    const int keyStart = tagContentStart + 1;
    switch (kind.unicode()) {
    case '#':
        tag.type = Tag::SectionStart;
        tag.key = MustacheRendererInternal::readKey(content, keyStart, tagContentEnd);
        break;
    case '^':
        tag.type = Tag::InvertedSectionStart;
        tag.key = MustacheRendererInternal::readKey(content, keyStart, tagContentEnd);
        break;
    case '/':
        tag.type = Tag::SectionEnd;
        tag.key = MustacheRendererInternal::readKey(content, keyStart, tagContentEnd);
        break;
    case '!':
        tag.type = Tag::Comment;
        break;
    case '>':
        tag.type = Tag::Partial;
        tag.key = MustacheRendererInternal::readKey(content, keyStart, tagContentEnd);
        break;
    case '=':
        tag.type = Tag::SetDelimiter;
        readSetDelimiter(content, keyStart, tagContentEnd);
        break;
    case '&':
        tag.type = Tag::Value;
        tag.escapeMode = Tag::Unescape;
        tag.key = MustacheRendererInternal::readKey(content, keyStart, tagContentEnd);
        break;
    case '{': {
        tag.type = Tag::Value;
        tag.escapeMode = Tag::Raw;
        // In "{{{name}}}" the end marker is found at the first two of three closing braces, so the
        // tag is extended by one to take in the last. With other delimiters, as in "<%{name}%>",
        // the brace comes before the end marker and merely ends the key.
        const int braceEnd = content.indexOf(QLatin1Char('}'), keyStart);
        if (braceEnd == tagContentEnd && tag.end < content.length())
            ++tag.end;
        const int keyEnd = braceEnd == -1 ? tagContentEnd : qMin(braceEnd, tagContentEnd);
        tag.key = MustacheRendererInternal::readKey(content, keyStart, keyEnd);
        break;
    }
    default:
        tag.type = Tag::Value;
        tag.key = MustacheRendererInternal::readKey(content, tagContentStart, tagContentEnd);
        break;
    }

    // Value tags produce text in place, so a line holding only a value keeps its blanks and its
    // newline.
    if (tag.type != Tag::Value)
        expandTag(tag, content);
    return tag;
}

// Lets a tag that stands alone on its line take the whole line, newline included, so it leaves no
// blank line in the output. For "  {{#a}}\n" start moves from 2 to 0, end from 8 to 9, and
// indentation becomes 2. The tag is changed only after both sides proved blank, so an early return
// leaves it as it was.
void Renderer::expandTag(Tag &tag, const QString &content) const
{
    int lineStart = tag.start;
    int indentation = 0;
    while (lineStart > 0 && content.at(lineStart - 1) != QLatin1Char('\n')) {
        const QChar c = content.at(lineStart - 1);
        if (!c.isSpace())
            return;
        if (MustacheRendererInternal::isSpaceSeparator(c))
            ++indentation;
        --lineStart;
    }

    int lineEnd = tag.end;
    while (lineEnd < content.length() && content.at(lineEnd) != QLatin1Char('\n')) {
        if (!content.at(lineEnd).isSpace())
            return;
        ++lineEnd;
    }
    // Steps over the newline; a tag on the last line may have none.
    if (lineEnd < content.length())
        ++lineEnd;

    tag.start = lineStart;
    tag.end = lineEnd;
    tag.indentation = indentation;
}

// Finds the end tag that closes startTag. Nested sections are counted whatever their key, and only
// the end tag that brings the depth to 0 has its key compared: "{{#a}}{{#b}}{{/b}}{{/a}}" runs
// through depths 1, 2, 1, 0.
Renderer::Tag Renderer::findEndTag(const QString &content, const Tag &startTag, int endPos)
{
    int depth = 1;
    int pos = startTag.end;
    while (m_errorPosition == -1) {
        const Tag tag = findTag(content, pos, endPos);
        // Running out of tags sets no error here; the caller reports it at the section's start.
        if (tag.type == Tag::Null)
            return tag;
        if (tag.type == Tag::SectionStart || tag.type == Tag::InvertedSectionStart) {
            ++depth;
        } else if (tag.type == Tag::SectionEnd && --depth == 0) {
            if (tag.key == startTag.key)
                return tag;
            setError(QStringLiteral("Tag start/end key mismatch"), tag.start);
            return Tag();
        }
        pos = tag.end;
    }
    return Tag();
}

void Renderer::readSetDelimiter(const QString &content, int contentStart, int contentEnd)
{
    int pos = contentStart;
    const auto skipSpace = [&](int limit) {
        while (pos < limit && content.at(pos).isSpace())
            ++pos;
    };
    const auto readMarker = [&](int limit) {
        const int start = pos;
        while (pos < limit && !content.at(pos).isSpace())
            ++pos;
        return start;
    };

    skipSpace(contentEnd);
    const int startMarkerPos = readMarker(contentEnd);
    const QString startMarker = content.mid(startMarkerPos, pos - startMarkerPos);
    // The limit is one less from here on to leave out the closing equals sign: "{{=<% %>=}}" gives
    // "<%" and "%>".
    skipSpace(contentEnd - 1);
    const int endMarkerPos = readMarker(contentEnd - 1);
    const QString endMarker = content.mid(endMarkerPos, qMax(0, pos - endMarkerPos));

    // Without a space between the markers the first read runs on into the closing equals sign, so
    // "{{=<%=}}" is rejected here.
    if (startMarker.contains(QLatin1Char('='))) {
        setError(QStringLiteral("Custom delimiters may not contain '='."), startMarkerPos + startMarker.indexOf('='));
        return;
    }
    if (endMarker.contains(QLatin1Char('='))) {
        setError(QStringLiteral("Custom delimiters may not contain '='."), endMarkerPos + endMarker.indexOf('='));
        return;
    }
    // An empty marker would match at every position and the scanner would never advance.
    if (startMarker.isEmpty() || endMarker.isEmpty()) {
        setError(QStringLiteral("Custom delimiters may not be empty."), contentStart);
        return;
    }
    // Both markers are replaced together and only after the checks, so a rejected tag leaves the
    // current pair in force.
    m_tagStartMarker = startMarker;
    m_tagEndMarker = endMarker;
}

// The position counts within the text being rendered, which for a partial is its text after
// indenting; the innermost partial's name is kept to tell which text that is.
void Renderer::setError(const QString &message, int position)
{
    m_errorMessage = message;
    m_errorPosition = position;
    if (!m_partialStack.isEmpty())
        m_errorPartial = m_partialStack.top();
}

// Works character by character into a new string, so the ampersands it writes are not escaped
// again: "a<b" becomes "a&lt;b".
QString Renderer::escapeHtml(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString Renderer::unescapeHtml(const QString &text)
{
    QString unescaped = text;
    unescaped.replace(QLatin1String("&lt;"), QLatin1String("<"));
    unescaped.replace(QLatin1String("&gt;"), QLatin1String(">"));
    unescaped.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to come last: "&amp;lt;" must turn into "&lt;", whereas replacing it first
    // would go on to "<".
    unescaped.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return unescaped;
}

} // namespace Mustache
