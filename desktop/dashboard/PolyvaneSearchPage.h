#pragma once

#include <QtQuickWidgets/QQuickWidget>

class PolyvaneSearchController;

// The search page of the Polyvane window: the QML page of a full search's results, served by the search
// controller. It is drawn as a widget, so the quick search's popup and the window's notices show above it.
class PolyvaneSearchPage : public QQuickWidget
{
    Q_OBJECT
public:
    explicit PolyvaneSearchPage(PolyvaneSearchController *controller, QWidget *parent = nullptr);
};
