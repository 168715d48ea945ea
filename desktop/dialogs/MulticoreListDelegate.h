#pragma once

#include "desktop/dialogs/TrayPopupColors.h"
#include "desktop/widgets/BaseDelegate.h"

// Paints an alarm row of the tray popup: a status strip with its icon, then device, sensor name and message.
class MulticoreListDelegate : public BaseDelegate
{
public:
    explicit MulticoreListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void updateThemeColors();
    const QPixmap &iconFor(int rawStatus) const;

    TrayPopupColors m_colors;
    QPixmap m_downIcon;
    QPixmap m_warningIcon;
    QPixmap m_downPartialIcon;
    QPixmap m_unknownIcon;
    QColor m_deviceColor { 154, 158, 172 };
    QFont m_boldFont;
    int m_stripWidth = 14;
    int m_spacing = 5;
};
