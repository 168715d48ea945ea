#pragma once

#include <QColor>

// The theme colours both delegates of the tray popup draw with.
struct TrayPopupColors
{
    QColor hoverBackground;
    QColor text;
    QColor separator;

    static TrayPopupColors forTheme(bool dark)
    {
        if (dark)
            return { QColor(70, 74, 96), QColor(220, 221, 221), QColor(Qt::white) };
        return { QColor(243, 242, 242), QColor(Qt::black), QColor(243, 242, 242) };
    }
};
