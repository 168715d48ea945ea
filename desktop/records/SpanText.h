#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The server wraps relative times in a span element ("12.03.2024 10:00 <span class="timeago">[3 m ago]</span>"): the
// record keeps the text before the element and the text inside it. The rule is the regular expression
// (.*)<\s*\/?\s*span\s*.*?>(.*?)<\/span> with its first match; almost every time text of a large table holds such an
// element, so the common shapes are read by hand, and the expression decides whatever the hand reading is not sure of.
class SpanText
{
public:
    enum class Shape { NoSpan, Span, Uncertain };
    // Where the text before the element ends, and where the text inside it starts and ends, in units of the view.
    struct Found
    {
        Shape shape = Shape::Uncertain;
        qsizetype prefixEnd = 0;
        qsizetype innerStart = 0;
        qsizetype innerEnd = 0;
    };

    // The text before the element and the text inside it, joined; empty when the text holds no such element.
    static std::optional<QString> of(const QString &text);
    // The same by the regular expression alone.
    static std::optional<QString> byExpression(const QString &text);
    // The hand reading: Uncertain for a text holding a character whose treatment by the expression it does not decide
    // (line terminators and other controls, whitespace beyond space and tab, lone surrogates).
    static Found find(QStringView text);
    // The same for UTF-8 bytes, deciding texts of printable ASCII, space and tab only.
    static Found find(QByteArrayView utf8);
    // What the expression gives for a text the hand reading decided; the positions of ASCII bytes are those of the
    // same text in UTF-16.
    static std::optional<QString> joined(QStringView text, const Found &found);
};
