#pragma once

#include <QLabel>

// A label whose text can be selected with the mouse; it shows the text cursor over selectable text.
class CustomLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomLabel(QWidget *parent = nullptr);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
