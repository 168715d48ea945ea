#pragma once

#include <QToolButton>

// A tool button that Enter and Return press, as the space bar does.
class ToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
