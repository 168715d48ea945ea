#pragma once

#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

// A text laid out the way a label or a tool tip lays it out: as it stands when plain, read as markup when rich or,
// under Qt::AutoText (every tool tip), when Qt takes it for markup.
inline std::unique_ptr<QTextDocument> shownDocument(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    auto document = std::make_unique<QTextDocument>();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        document->setHtml(text);
    else
        document->setPlainText(text);
    return document;
}

inline std::unique_ptr<QTextDocument> shownDocument(const QLabel *label)
{
    return shownDocument(label->text(), label->textFormat());
}

// What the user reads.
inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    return shownDocument(text, format)->toPlainText();
}

// A button's, tab's, menu entry's or group box's text as the screen shows it: a single "&" marks the underlined letter
// after it and is not shown, "&&" shows as "&".
inline QString shownMnemonicText(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return QString(text).replace(marker, QStringLiteral("\\1"));
}

// The parts of the text set in italics, in their order.
inline QString italicText(const QTextDocument &document)
{
    QString italic;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontItalic())
                italic += fragment.fragment().text();
        }
    }
    return italic;
}

// Empty when the wrapping label shows its whole text; otherwise the room the text needs and the room it has.
inline QString wrappedTextOverflow(const QLabel *label)
{
    const QRect shown = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(shown, Qt::TextWordWrap, label->text());
    if (needed.width() <= shown.width() && needed.height() <= shown.height())
        return QString();
    return QStringLiteral("%1x%2 in %3x%4: %5")
        .arg(needed.width())
        .arg(needed.height())
        .arg(shown.width())
        .arg(shown.height())
        .arg(label->text());
}
