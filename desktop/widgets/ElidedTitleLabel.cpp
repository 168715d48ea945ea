/*
 * Shows a rich text title in full through QLabel while the width suffices, and otherwise paints a
 * shortened copy of it. isElided decides between the two for both the painting and the tool tip.
 * The label's own text is not altered, so widening the label brings the whole title back.
 */
#include "desktop/widgets/ElidedTitleLabel.h"

#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/RichTextElider.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>

namespace {

// The least a title keeps: enough characters to tell the object from its neighbours.
constexpr int shortestShownCharacters = 8;

} // namespace

ElidedTitleLabel::ElidedTitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(false);
}

QSize ElidedTitleLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int shortest
        = fontMetrics().averageCharWidth() * shortestShownCharacters + margins.left() + margins.right() + 2 * margin();
    // The cap is the smaller of the two widths, so a title shorter than eight average characters
    // asks for no more than it needs.
    return QSize(qMin(whole.width(), shortest), whole.height());
}

bool ElidedTitleLabel::isElided() const
{
    // QLabel's own hint is the width of the whole text, as word wrap is off. The override above is
    // capped and would report a title as whole at nearly every width.
    return width() < QLabel::minimumSizeHint().width();
}

bool ElidedTitleLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(plainTextOfHtml(text())), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedTitleLabel::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    // One line: the ellipsis ends it rather than going onto a line of its own.
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(oneLine);
    document.setHtml(text());
    // The default font and the no-wrap option are set before this, since the text is measured
    // against the width in this layout.
    RichTextElider::elide(&document, fontMetrics(), area.width());
    QPainter painter(this);
    painter.setClipRect(area);
    painter.translate(area.left(), area.top() + (area.height() - document.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // A text document paints with the palette's Text colour, a label with its foreground role;
    // without this a shortened title could change colour.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    document.documentLayout()->draw(&painter, context);
}

#include "moc_ElidedTitleLabel.cpp"
