#pragma once

#include <QMainWindow>

class ColoredBlurEffect;

// A main window that shows itself tinted and blurred while a modal dialog blocks it.
class InactiveBluredWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit InactiveBluredWindow(QWidget *parent = nullptr);
    ~InactiveBluredWindow() override = default;

protected:
    bool event(QEvent *event) override;

private:
    ColoredBlurEffect *m_blurEffect = nullptr;
};
