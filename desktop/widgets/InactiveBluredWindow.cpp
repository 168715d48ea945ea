#include "InactiveBluredWindow.h"

#include "ColoredBlurEffect.h"

InactiveBluredWindow::InactiveBluredWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Adopting the effect as a child sends this window an event, which event() handles: the member must be
    // set only once the effect exists, and be null until then.
    m_blurEffect = new ColoredBlurEffect(this);
    setGraphicsEffect(m_blurEffect);
    m_blurEffect->setEnabled(false);
}

bool InactiveBluredWindow::event(QEvent *event)
{
    if (m_blurEffect)
        m_blurEffect->followWindowBlocking(event);
    return QMainWindow::event(event);
}

#include "moc_InactiveBluredWindow.cpp"
