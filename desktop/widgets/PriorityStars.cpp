#include "PriorityStars.h"

#include "ToolkitResources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionViewItem>

PriorityStars priorityStarPixmaps()
{
    initToolkitResources();
    PriorityStars stars;
    const bool highDensity = qApp && qApp->devicePixelRatio() > 1;
    const QString variant = highDensity ? QStringLiteral("@2x") : QString();
    stars.emptyStar = QPixmap(QStringLiteral(":/images/star_empty_small") + variant);
    stars.fullStar = QPixmap(QStringLiteral(":/images/star_full_small") + variant);
    stars.starSize = highDensity ? stars.emptyStar.width() / 2 : stars.emptyStar.width();
    return stars;
}

void PriorityStars::paint(QPainter *painter, const QStyleOptionViewItem &option, int priority) const
{
    int x = option.rect.left();
    const int y = option.rect.center().y() - starSize / 2;
    for (int i = 0; i < 5; ++i, --priority, x += starSize)
        painter->drawPixmap(QRect(x, y, starSize, starSize), priority > 0 ? fullStar : emptyStar);
}
