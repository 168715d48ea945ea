#include "ToolButtonProxyStyle.h"

#include <QPainter>
#include <QToolButton>

ToolButtonProxyStyle::ToolButtonProxyStyle(QToolButton *button, QStyle *baseStyle)
    : QProxyStyle(baseStyle)
    , m_button(button)
{
    connect(button, &QObject::destroyed, this, &ToolButtonProxyStyle::onButtonDeleted);
}

void ToolButtonProxyStyle::drawItemText(QPainter *painter, const QRect &rectangle, int alignment,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    Q_UNUSED(text)
    const QString fullText = m_button->text();
    const QString elided = painter->fontMetrics().elidedText(fullText, Qt::ElideRight, rectangle.width());
    QProxyStyle::drawItemText(painter, rectangle, alignment, palette, enabled, elided, textRole);
    const bool textElided = elided != fullText;
    if (textElided == m_textElided)
        return;
    m_textElided = textElided;
    m_button->setToolTip(textElided ? fullText : QString());
}

void ToolButtonProxyStyle::onButtonDeleted()
{
    delete this;
}

#include "moc_ToolButtonProxyStyle.cpp"
