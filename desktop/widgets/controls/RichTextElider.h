#pragma once

class QFontMetrics;
class QTextDocument;

// Shortens a laid-out rich-text document at its end with "..." until it fits a width; mark-up stays.
namespace RichTextElider {
void elide(QTextDocument *document, const QFontMetrics &metrics, int width);
}
