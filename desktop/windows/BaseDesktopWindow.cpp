/*
 * Builds a main window by handing the parent on to QMainWindow.
 */
#include "BaseDesktopWindow.h"

BaseDesktopWindow::BaseDesktopWindow(QWidget *parent)
    : QMainWindow(parent)
{ }
