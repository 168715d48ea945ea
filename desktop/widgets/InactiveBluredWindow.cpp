#include "InactiveBluredWindow.h"

#include "ColoredBlurEffect.h"

InactiveBluredWindow::InactiveBluredWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_blurEffect(new ColoredBlurEffect(this))
{
    setGraphicsEffect(m_blurEffect);
    m_blurEffect->setEnabled(false);
}

bool InactiveBluredWindow::event(QEvent *event)
{
    m_blurEffect->followWindowBlocking(event);
    return QMainWindow::event(event);
}

#include "moc_InactiveBluredWindow.cpp"
