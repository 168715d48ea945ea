import QtQuick

// The top of a page shown in a Qt Quick widget. Qt places the widget's top items under no parent that lists them
// (the widget's offscreen window counts no children), and a screen reader takes a control without a place among its
// parent's children for one that is gone: the focus on it goes unread. A page whose top is an accessible item gives
// every control below a parent that lists it; a plain container, the page itself is passed over.
Rectangle {
    Accessible.role: Accessible.Client
}
