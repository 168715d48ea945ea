#pragma once

#include <QDialog>

class Breakout;

// The fixed 300 x 400 window of the brick game; Escape in the game closes (hides) it.
class BricksDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BricksDialog(QWidget *parent = nullptr);

    Breakout *game() const { return m_game; }

public slots:
    void escapePressed();

private:
    Breakout *m_game = nullptr;
};
