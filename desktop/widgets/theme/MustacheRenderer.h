#pragma once

#include <QStack>
#include <QString>

namespace Mustache {

class Renderer;

// Source of partial templates by name.
class PartialResolver
{
public:
    virtual ~PartialResolver() = default;
    virtual QString partial(const QString &name) = 0;
};

// The data a template is rendered against, as a stack of lookup scopes.
class Context
{
public:
    explicit Context(PartialResolver *resolver = nullptr)
        : m_partialResolver(resolver)
    { }
    virtual ~Context() = default;

    virtual QString stringValue(const QString &key) const = 0;
    virtual bool isFalse(const QString &key) const = 0;
    virtual int listCount(const QString &key) const = 0;
    virtual void push(const QString &key, int index = -1) = 0;
    virtual void pop() = 0;
    virtual bool canEvaluate(const QString &key) const;
    virtual QString evaluate(const QString &key, const QString &sectionText, Renderer *renderer);

    PartialResolver *partialResolver() const { return m_partialResolver; }
    QString partialText(const QString &name) const;

private:
    PartialResolver *m_partialResolver = nullptr;
};

// Renders Mustache templates: value tags, sections, inverted sections, partials, comments and custom delimiters.
// Errors stop the output where they were found and are kept in the error state; nothing is thrown or logged.
class Renderer
{
public:
    Renderer();

    QString render(const QString &templateText, Context *context);

    QString errorMessage() const { return m_errorMessage; }
    int errorPosition() const { return m_errorPosition; }
    QString errorPartial() const { return m_errorPartial; }

    void setDefaultTagMarkers(const QString &startMarker, const QString &endMarker);

    static QString escapeHtml(const QString &text);
    static QString unescapeHtml(const QString &text);

private:
    struct Tag;

    QString render(const QString &templateText, int startPos, int endPos, Context *context);
    Tag findTag(const QString &content, int pos, int endPos);
    Tag findEndTag(const QString &content, const Tag &startTag, int endPos);
    void readSetDelimiter(const QString &content, int contentStart, int contentEnd);
    void expandTag(Tag &tag, const QString &content) const;
    QString renderPartial(const Tag &tag, Context *context);
    void setError(const QString &message, int position);

    QStack<QString> m_partialStack;
    QString m_errorMessage;
    int m_errorPosition = -1;
    QString m_errorPartial;
    QString m_tagStartMarker;
    QString m_tagEndMarker;
    QString m_defaultTagStartMarker;
    QString m_defaultTagEndMarker;
};

} // namespace Mustache
