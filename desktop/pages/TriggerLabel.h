#pragma once

#include <QLabel>

// A text piece of a trigger sentence in edit mode, lined up at the bottom with the inputs beside it, drawn with
// the style sheet's background and border of the "triggers" text type.
class TriggerLabel : public QLabel
{
    Q_OBJECT
public:
    TriggerLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
