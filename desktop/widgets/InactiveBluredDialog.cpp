#include "InactiveBluredDialog.h"

#include "ColoredBlurEffect.h"

InactiveBluredDialog::InactiveBluredDialog(QWidget *parent)
    : QDialog(parent)
    , m_blurEffect(new ColoredBlurEffect(this))
{
    setGraphicsEffect(m_blurEffect);
    m_blurEffect->setEnabled(false);
}

bool InactiveBluredDialog::event(QEvent *event)
{
    m_blurEffect->followWindowBlocking(event);
    return QDialog::event(event);
}

#include "moc_InactiveBluredDialog.cpp"
