#pragma once

#include "Int64SpinBox.h"

class QLabel;

// The styled spin box: pointing hand, the wheel only while focused, and an optional unit label near its right end.
class CustomSpinBox : public Int64SpinBox
{
    Q_OBJECT
public:
    explicit CustomSpinBox(QWidget *parent = nullptr);

    void setSuffixText(const QString &text);
    QLabel *suffixLabel() const { return m_suffixLabel; }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_suffixLabel = nullptr;
};
