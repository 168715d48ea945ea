#pragma once

#include <QWidgetAction>

// A sort menu entry that draws its own row: a 20 x 20 icon and the entry's text, both following the action.
class SortActionWidgetItem : public QWidgetAction
{
public:
    explicit SortActionWidgetItem(QObject *parent = nullptr);

protected:
    QWidget *createWidget(QWidget *parent) override;
};
