/*
 * Answers the renderer's questions about keys from a stack of variant scopes. String value,
 * falsity, list length and function queries all go through one lookup that searches from the
 * innermost scope outwards. Entering a section pushes the value its key has at that moment, so
 * names inside resolve against it first, and a matching pop brings the outer scopes back.
 */
#include "MustacheQtVariantContext.h"

namespace Mustache {

namespace MustacheQtVariantContextInternal {

QVariant member(const QVariant &value, const QString &name)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap().value(name);
    return value.toHash().value(name);
}

// For "a.b", takes a from the scope and b from that result; a null on the way ends the walk and is
// the answer.
QVariant resolvePath(const QVariant &scope, const QStringList &path)
{
    if (path.isEmpty())
        return QVariant();
    QVariant current = member(scope, path.first());
    for (int i = 1; i < path.size() && !current.isNull(); ++i)
        current = member(current, path.at(i));
    return current;
}

// A string never counts as a list, so a section over one renders once instead of repeating.
bool isList(const QVariant &value)
{
    return value.typeId() != QMetaType::QString && value.canConvert<QVariantList>();
}

// canEvaluate recognises a function value by comparing its type with this id.
const int fnTypeId = qRegisterMetaType<QtVariantContext::fn_t>("Mustache::QtVariantContext::fn_t");

} // namespace MustacheQtVariantContextInternal

QtVariantContext::QtVariantContext(const QVariant &root, PartialResolver *resolver)
    : Context(resolver)
{
    m_contextStack.push(root);
}

QVariant QtVariantContext::value(const QString &key) const
{
    if (key == QLatin1String(".") && !m_contextStack.isEmpty())
        return m_contextStack.top();
    const QStringList path = key.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = m_contextStack.size() - 1; i >= 0; --i) {
        // The whole path must resolve within one scope: if the inner scope has a but no a.b, the
        // search goes on outwards.
        const QVariant found = MustacheQtVariantContextInternal::resolvePath(m_contextStack.at(i), path);
        if (!found.isNull())
            return found;
    }
    return QVariant();
}

QString QtVariantContext::stringValue(const QString &key) const
{
    return value(key).toString();
}

// A missing key falls to the default case and is false. Strings are judged by emptiness alone, so
// "0" and "false" count as true.
bool QtVariantContext::isFalse(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QChar:
        return !v.toBool();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble() == 0.0;
    case QMetaType::QVariantMap:
        return v.toMap().isEmpty();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return v.toList().isEmpty();
    case QMetaType::QVariantHash:
        return v.toHash().isEmpty();
    default:
        return v.toString().isEmpty();
    }
}

int QtVariantContext::listCount(const QString &key) const
{
    const QVariant v = value(key);
    return MustacheQtVariantContextInternal::isList(v) ? int(v.toList().size()) : 0;
}

void QtVariantContext::push(const QString &key, int index)
{
    const QVariant v = value(key);
    // Exactly one entry is pushed even for a missing key or an index outside the list, where it is
    // a null variant, so each push can be matched by one pop.
    m_contextStack.push(index == -1 ? v : v.toList().value(index));
}

void QtVariantContext::pop()
{
    m_contextStack.pop();
}

bool QtVariantContext::canEvaluate(const QString &key) const
{
    return value(key).typeId() == MustacheQtVariantContextInternal::fnTypeId;
}

QString QtVariantContext::evaluate(const QString &key, const QString &sectionText, Renderer *renderer)
{
    const QVariant v = value(key);
    if (v.isNull())
        return QString();
    const fn_t function = v.value<fn_t>();
    return function ? function(sectionText, renderer, this) : QString();
}

QString renderTemplate(const QString &templateText, const QVariantHash &values)
{
    // No resolver is given, so partial tags in this template insert nothing.
    QtVariantContext context(values);
    Renderer renderer;
    return renderer.render(templateText, &context);
}

} // namespace Mustache
