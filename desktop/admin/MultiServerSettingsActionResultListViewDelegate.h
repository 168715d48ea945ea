#pragma once

#include "desktop/widgets/BaseDelegate.h"

// Paints the results of a settings session: the result as a check or a cross, the other columns as elided text.
class MultiServerSettingsActionResultListViewDelegate : public BaseDelegate
{
    Q_OBJECT

public:
    explicit MultiServerSettingsActionResultListViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
