#include "RichTextElider.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>

namespace RichTextElider {

void elide(QTextDocument *document, const QFontMetrics &metrics, int width)
{
    if (document->size().width() <= width)
        return;
    const QString ellipsis = QStringLiteral("...");
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // Stops at the start of the document, so a field narrower than "..." still ends the loop.
    while (document->size().width() > width - metrics.horizontalAdvance(ellipsis) && cursor.position() > 0) {
        cursor.deletePreviousChar();
        document->adjustSize();
    }
    cursor.insertText(ellipsis);
}

} // namespace RichTextElider
