#pragma once

#include <QCheckBox>

// The check box of the widget screens: clickable over its whole area, optionally never partly checked by a click.
class CustomCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CustomCheckBox(QWidget *parent = nullptr);

    // For the rest of the box's life a click only moves between checked and unchecked.
    void skipPartialStateOnClick();

protected:
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    bool m_skipPartialState = false;
};
