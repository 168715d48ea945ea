/*
 * Lays an optional suffix label over the spin box, created by the first setSuffixText() and placed
 * by resizeEvent(), and leaves the wheel to the parent while unfocused.
 */
#include "CustomSpinBox.h"

#include <QLabel>
#include <QResizeEvent>
#include <QWheelEvent>

CustomSpinBox::CustomSpinBox(QWidget *parent)
    : Int64SpinBox(parent)
{
    setCursor(Qt::PointingHandCursor);
    // StrongFocus leaves out focus by wheel, which would defeat the check in wheelEvent().
    setFocusPolicy(Qt::StrongFocus);
    setProperty("customSpinBox", true);
}

void CustomSpinBox::setSuffixText(const QString &text)
{
    if (!m_suffixLabel) {
        m_suffixLabel = new QLabel(this);
        m_suffixLabel->setProperty("texttype", QStringLiteral("SpinBoxSuffix"));
    }
    m_suffixLabel->setText(text);
}

void CustomSpinBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling a page must not change the boxes the pointer passes over.
    if (hasFocus())
        Int64SpinBox::wheelEvent(event);
    else
        event->ignore();
}

void CustomSpinBox::resizeEvent(QResizeEvent *event)
{
    Int64SpinBox::resizeEvent(event);
    if (!m_suffixLabel)
        return;
    const QSize hint = m_suffixLabel->sizeHint();
    // In a box 200 px wide and 36 high, a 20 by 16 label lands at x = 200 - 20 - 84 = 96 and y =
    // 18 - 8 = 10.
    m_suffixLabel->setGeometry(event->size().width() - hint.width() - 84,
        event->size().height() / 2 - hint.height() / 2, hint.width(), hint.height());
}

#include "moc_CustomSpinBox.cpp"
