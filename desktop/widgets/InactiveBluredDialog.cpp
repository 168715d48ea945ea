#include "InactiveBluredDialog.h"

#include "ColoredBlurEffect.h"

InactiveBluredDialog::InactiveBluredDialog(QWidget *parent)
    : QDialog(parent)
{
    // Adopting the effect as a child sends this window an event, which event() handles: the member must be
    // set only once the effect exists, and be null until then.
    m_blurEffect = new ColoredBlurEffect(this);
    setGraphicsEffect(m_blurEffect);
    m_blurEffect->setEnabled(false);
}

bool InactiveBluredDialog::event(QEvent *event)
{
    if (m_blurEffect)
        m_blurEffect->followWindowBlocking(event);
    return QDialog::event(event);
}

#include "moc_InactiveBluredDialog.cpp"
