#pragma once

// What the process needs before it makes a Qt Quick surface: a web view (a Qt Quick scene inside), a Qt Quick widget
// or a Qt Quick window.
//
// Qt Quick finds an item's Accessible properties (the name, role and description a page gives its controls) through
// a lookup it resolves on its first use and keeps. Resolved before Qt Quick's own QML types are registered, as when a
// web view's item is resized with a screen reader on before the first QML page is loaded, it finds nothing from then
// on, and every Qt Quick control reads as unnamed. Importing the module once, before the first surface, registers
// them; a start whose first windows show no such surface does not wait for it.
class QuickSurface
{
public:
    // Before a web view or a Qt Quick widget: the OpenGL context they share, and Qt Quick's own QML types.
    static void prepare();
    // Before a Qt Quick window, which does not need the shared context: Qt Quick's own QML types, once per process,
    // with the process's QML compiled anew rather than taken from a cache an earlier build may have left.
    static void registerQtQuickTypes();
};
