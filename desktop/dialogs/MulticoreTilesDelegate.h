#pragma once

#include "desktop/dialogs/TrayPopupColors.h"
#include "desktop/widgets/BaseDelegate.h"

#include <QList>

// Paints a server tile of the tray popup: name and user, a row of badges with the alarm counts (or one badge for an
// error or an all-clear state) and a line about open tickets; a badge's tooltip tells its count in full.
class MulticoreTilesDelegate : public BaseDelegate
{
    Q_OBJECT
public:
    explicit MulticoreTilesDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    struct Badge
    {
        int kind;
        int count;
        QString text;
        QRect rect;
    };
    // The badges of a tile with more than the single badge, laid out left to right; empty in the single-badge case.
    QList<Badge> badges(const QRect &itemRect, const QModelIndex &index) const;
    static QString ticketText(const QModelIndex &index);

private:
    void updateThemeColors();
    static bool singleBadge(const QModelIndex &index);

    TrayPopupColors m_colors;
    QColor m_downColor;
    QColor m_warningColor;
    QColor m_upColor;
    QColor m_badgeTextColor { Qt::white };
    QFont m_boldFont;
    QList<int> m_badgeOrder { 4, 5, 1, 0, 3, 2 };
    int m_padding = 2;
    int m_margin = 5;
    int m_iconSize = 14;
    int m_lineHeight = 35;
    int m_badgeHeight = 20;
};
