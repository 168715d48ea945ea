#pragma once

#include <QWidget>

class PolyvaneSearchController;
class QQuickView;

// The search page of the Polyvane window: the QML page of a full search's results, served by the search
// controller.
class PolyvaneSearchPage : public QWidget
{
    Q_OBJECT
public:
    explicit PolyvaneSearchPage(PolyvaneSearchController *controller, QWidget *parent = nullptr);

    QQuickView *view() const { return m_view; }

private:
    QQuickView *m_view;
};
