#pragma once

#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/StatusWidget.h"

// The classic column tree: focus and hover fills, and in the status column of a collapsed probe, group or device
// one coloured box per sensor status that has sensors, so the state of a closed branch shows without opening it.
class ClassicTreeViewDelegate : public BaseDelegate
{
    Q_OBJECT

public:
    explicit ClassicTreeViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintStatusBoxes(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &nameCell) const;

    StatusWidget m_statusPainter;
    double m_halfBoxHeight = 0;
};
