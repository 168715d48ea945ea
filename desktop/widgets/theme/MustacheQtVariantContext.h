#pragma once

#include "MustacheRenderer.h"

#include <QMetaType>
#include <QStack>
#include <QVariant>
#include <functional>

namespace Mustache {

// A context over a tree of Qt variant values: maps and hashes give members, lists give sections that repeat.
class QtVariantContext : public Context
{
public:
    // A section function: given the unrendered section text, returns what replaces the whole section.
    using fn_t = std::function<QString(const QString &, Renderer *, Context *)>;

    explicit QtVariantContext(const QVariant &root, PartialResolver *resolver = nullptr);
    ~QtVariantContext() override = default;

    QString stringValue(const QString &key) const override;
    bool isFalse(const QString &key) const override;
    int listCount(const QString &key) const override;
    void push(const QString &key, int index = -1) override;
    void pop() override;
    bool canEvaluate(const QString &key) const override;
    QString evaluate(const QString &key, const QString &sectionText, Renderer *renderer) override;

private:
    QVariant value(const QString &key) const;

    QStack<QVariant> m_contextStack;
};

// Renders a template against a hash of values in one call; the error state is not reported.
QString renderTemplate(const QString &templateText, const QVariantHash &values);

} // namespace Mustache

Q_DECLARE_METATYPE(Mustache::QtVariantContext::fn_t)
