/*
 * Passes the parent on; emitting windowClosing() is left to derived windows.
 */
#include "BaseDesktopWindow.h"

BaseDesktopWindow::BaseDesktopWindow(QWidget *parent)
    : QMainWindow(parent)
{ }

#include "moc_BaseDesktopWindow.cpp"
