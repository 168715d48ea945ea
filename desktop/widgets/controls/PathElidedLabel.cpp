/*
 * Keeps the full list of parts and rebuilds the shown text from it on construction, on append and
 * on every handled resize, so that parts dropped in a narrow label come back when it widens.
 */
#include "PathElidedLabel.h"

#include <QEvent>

PathElidedLabel::PathElidedLabel(const QStringList &parts, QWidget *parent, Qt::TextElideMode mode)
    : CustomLabel(parent)
    , m_parts(parts)
    , m_mode(mode)
{
    updateText();
}

void PathElidedLabel::appendParts(const QStringList &parts)
{
    m_parts.append(parts);
    updateText();
}

void PathElidedLabel::updateText()
{
    setText(elidedText(m_parts, -1));
}

QString PathElidedLabel::elidedText(QStringList parts, int ellipsisPosition) const
{
    // One pass per dropped part; each pass starts from the list of the previous one, so only one "..." shows.
    for (;;) {
        if (parts.isEmpty())
            return QString();
        // The last remaining part is returned whatever its width, and without "...".
        if (parts.size() == 1)
            return parts.first();
        QStringList items;
        for (int i = 0; i < parts.size(); ++i) {
            // A position of -1 matches no index, so the first pass shows no ellipsis.
            if (i == ellipsisPosition)
                items.append(QStringLiteral("..."));
            if (!parts.at(i).isEmpty())
                items.append(parts.at(i));
        }
        const QString text = items.join(QStringLiteral(" > "));
        if (fontMetrics().horizontalAdvance(text) < width())
            return text;
        if (m_mode == Qt::ElideRight) {
            parts.removeLast();
            ellipsisPosition = int(parts.size()) - 1;
        } else if (m_mode == Qt::ElideLeft) {
            parts.removeFirst();
            ellipsisPosition = 0;
        } else {
            // For A, B, C, D the middle is 2: C goes and the next pass tries "A > B > ... > D"; if
            // that is still too wide, B goes, giving "A > ... > D".
            const int middle = int(parts.size()) / 2;
            parts.removeAt(middle);
            ellipsisPosition = middle;
        }
    }
}

bool PathElidedLabel::event(QEvent *event)
{
    const bool handled = CustomLabel::event(event);
    if (handled && event->type() == QEvent::Resize)
        updateText();
    return handled;
}

#include "moc_PathElidedLabel.cpp"
