/*
 * Widens the click area of a QCheckBox to the whole widget and can replace its three-state cycle
 * with a plain toggle.
 */
#include "CustomCheckBox.h"

CustomCheckBox::CustomCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CustomCheckBox::skipPartialStateOnClick()
{
    m_skipPartialState = true;
}

bool CustomCheckBox::hitButton(const QPoint &) const
{
    return true;
}

void CustomCheckBox::nextCheckState()
{
    if (!m_skipPartialState) {
        QCheckBox::nextCheckState();
        return;
    }
    // A partly checked box becomes checked, then unchecked on the next click.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

#include "moc_CustomCheckBox.cpp"
