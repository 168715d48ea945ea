#pragma once

#include <QMainWindow>

// The base of the client's stand-alone desktop windows: it lets the window manager learn when one goes away.
class BaseDesktopWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit BaseDesktopWindow(QWidget *parent = nullptr);

signals:
    void windowClosing();
};
