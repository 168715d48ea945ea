/*
 * Keeps the full text in QLabel and a shortened copy in m_elidedText, which is what gets painted.
 * Both setText and a resize recompute the copy, so it follows the text and the width.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{ }

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{ }

ElidedLabel::ElidedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
    , m_elideMode(mode)
{ }

void ElidedLabel::setText(const QString &text)
{
    // The base must take the text first, because elide reads it back through text().
    QLabel::setText(text);
    elide(geometry().width());
}

bool ElidedLabel::isElided() const
{
    return m_elidedText != text();
}

void ElidedLabel::elide(int width)
{
    m_elidedText = fontMetrics().elidedText(text(), m_elideMode, width, Qt::TextShowMnemonic);
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elide(event->size().width());
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    // Without eliding, QLabel does the painting; otherwise the stored copy is drawn over the full
    // widget area with the label's alignment.
    if (m_elideMode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawText(QRect(0, 0, geometry().width(), geometry().height()), int(alignment()), m_elidedText);
}

#include "moc_ElidedLabel.cpp"
