#pragma once

class QWidget;

// The surface of a window that shows web pages or Qt Quick pages. Qt picks a window's surface as it makes the native
// window, from the widgets it holds then; the first web view or Qt Quick widget that comes later makes the toolkit
// destroy the native window and make a new one of the other kind, and the window manager forgets the window's place
// and its maximised state. A window that may hold such pages is given their surface before it is first shown.
class DrawnPageSurface
{
public:
    // Before the window is first shown.
    static void prepare(QWidget *window);
};
