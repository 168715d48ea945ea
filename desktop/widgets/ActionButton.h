#pragma once

#include <QPushButton>

// A push button whose style-sheet background is painted beneath the push-button face.
class ActionButton : public QPushButton
{
public:
    explicit ActionButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
