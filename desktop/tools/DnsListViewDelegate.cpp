/*
 * Paints a DNS answer from the roles that DnsWidget sets on its items. paint measures the text
 * beside a fixed type column, sizes the coloured box to match and then draws the box, the type and
 * the text; sizeHint measures the same text to give the view a row height. Both rely on rowText
 * and the same flags.
 */
#include "DnsListViewDelegate.h"

#include "desktop/tools/DnsWidget.h"

#include <QPainter>

namespace DnsListViewDelegateInternal {
constexpr int typeColumnWidth = 80;
constexpr int rowMargin = 5;
const QColor recordColor(86, 131, 46);
const QColor failureColor(215, 25, 32);
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QString rowText(const QModelIndex &index)
{
    const QString name = index.data(DnsWidget::NameRole).toString();
    const QString value = index.data(DnsWidget::ValueRole).toString();
    // An answer without a value shows its name alone, with no empty second line.
    return value.isEmpty() ? name : name + QLatin1Char('\n') + value;
}
} // namespace DnsListViewDelegateInternal

DnsListViewDelegate::DnsListViewDelegate(QObject *parent)
    : BaseDelegate(parent)
    , m_textFont(labelFont)
    , m_typeFont(labelFont)
{
    m_typeFont.setPointSize(12);
    m_typeFont.setBold(true);
}

void DnsListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    using namespace DnsListViewDelegateInternal;
    const QRect &row = option.rect;
    const QString text = rowText(index);
    const bool failed = index.data(DnsWidget::NoRecordsRole).toBool();
    // The text starts 80 pixels in and the box is 80 - 5 = 75 wide, which leaves a gap of 5
    // between them.
    const QRect textArea(
        row.left() + typeColumnWidth, row.top() + rowMargin, row.width() - typeColumnWidth, row.height());
    const QRect measured = QFontMetrics(m_textFont).boundingRect(textArea, textFlags, text);
    // The box grows with the text but is at least 75 high; with the margin of 5 above it this
    // fills the smallest row of 80 that sizeHint gives.
    const QRect box(row.left(), row.top() + rowMargin, typeColumnWidth - rowMargin, qMax(75, measured.height()));

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(failed ? failureColor : recordColor);
    painter->drawRect(box);
    painter->restore();

    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(m_typeFont);
    const QString type = index.data(DnsWidget::RecordTypeRole).toString();
    // A row flagged as having no records shows only its type, since it has no time to live to
    // display.
    painter->drawText(box, Qt::AlignCenter,
        failed ? type : type + QStringLiteral("\nTTL\n") + index.data(DnsWidget::TtlRole).toString());
    painter->restore();

    painter->save();
    painter->setFont(m_textFont);
    painter->drawText(QRectF(measured), text, QTextOption());
    painter->restore();
}

QSize DnsListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    using namespace DnsListViewDelegateInternal;
    const QRect &row = option.rect;
    const QRect area(row.left(), row.top() + rowMargin, row.width(), row.height());
    const QRect measured = QFontMetrics(m_textFont).boundingRect(area, textFlags, rowText(index));
    return { row.width(), qMax(typeColumnWidth, measured.height()) };
}

#include "moc_DnsListViewDelegate.cpp"
