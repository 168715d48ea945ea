/*
 * Replaces the check box's own painting with a coloured square and the text beside it. sizeHint
 * measures the text and stores its height as the box size that paintEvent draws with; until it has
 * been called, the box keeps the size from the constructor.
 */
#include "ChartLegendItem.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

// The sizes are cut to whole numbers after scaling: a pixel ratio of 1.25 gives a spacing of 2 and
// a box of 10.
ChartLegendItem::ChartLegendItem(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
    , m_font(QApplication::font("QLabel"))
    , m_spacing(int(2.0 * qApp->devicePixelRatio()))
    , m_borderWidth(int(2.0 * qApp->devicePixelRatio()))
    , m_boxSize(int(8.0 * qApp->devicePixelRatio()))
{ }

void ChartLegendItem::setColor(const QString &hexDigits)
{
    // "ff0000" becomes "#ff0000"; text that QColor cannot parse leaves an invalid colour.
    m_color = QColor(QStringLiteral("#%1").arg(hexDigits));
}

QSize ChartLegendItem::sizeHint() const
{
    const QFontMetrics metrics(m_font);
    const int height = metrics.height();
    m_boxSize = height;
    // One spacing lies between box and text and one after the text: a text 60 wide and 16 high
    // with a spacing of 2 asks for 80 by 16.
    return QSize(metrics.boundingRect(text()).width() + height + m_spacing + m_spacing, height);
}

void ChartLegendItem::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // The pen is centred on the rectangle's edge, so half the border is kept free on each side.
    // With a border of 2 and a box of 16 the square runs from 1 to 15, and at a spacing of 2 the
    // text starts at 17.
    const qreal inset = qreal(m_borderWidth / 2);
    const QRectF box = QRectF(0, 0, m_boxSize, m_boxSize).adjusted(inset, inset, -inset, -inset);
    const int left = int(box.right() + m_spacing);
    const QRect textRect(left, 0, int((event->rect().width() - m_spacing) - box.width()), event->rect().height());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor textColour = option.palette.color(QPalette::Text);
    painter.setPen(textColour);
    painter.setFont(m_font);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (isChecked()) {
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
        painter.setPen(QPen(m_color, 1));
    } else {
        painter.setBrush(Qt::NoBrush);
        QPen outline(m_color, m_borderWidth);
        outline.setCapStyle(Qt::FlatCap);
        painter.setPen(outline);
    }
    painter.drawRect(box);
    // A server's channel colour may all but match the theme's background (navy on dark, pale yellow on white); a
    // hairline in the text's colour, which the theme keeps readable, lets the box stand out whatever its colour.
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-wide line on whole pixels, which keeps it sharp under
    // antialiasing.
    painter.setPen(QPen(textColour, 1));
    painter.drawRect(QRectF(0.5, 0.5, m_boxSize - 1, m_boxSize - 1));
}

#include "moc_ChartLegendItem.cpp"
