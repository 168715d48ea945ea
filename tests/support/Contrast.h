#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtMath>

// Contrast between colours as readers need it: the relative luminance ratio of the web accessibility guidelines
// (4.5:1 for normal text, 3:1 for large text and for graphics such as icons).
namespace Contrast {

inline double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

inline double ratio(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The number of pixels in that part of the picture that stand out from the background by at least that ratio.
inline int pixelsStandingOut(const QImage &picture, const QRect &area, const QColor &background, double minimum)
{
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ratio(picture.pixelColor(x, y), background) >= minimum)
                ++count;
        }
    }
    return count;
}

// The lines across a shape on which its edge does not stand out from the background by that ratio: walked in from
// both ends along every row and column through the middle half of the shape, none of the first two pixels the shape
// covers at least half reaches it. Only the edge counts: a fill that stands out is no help where the edge fades into
// the row.
inline int edgeGaps(const QImage &shape, const QColor &background, double minimum)
{
    const QImage mask = shape.convertToFormat(QImage::Format_ARGB32);
    QImage picture(mask.size(), QImage::Format_RGB32);
    picture.fill(background);
    QPainter(&picture).drawImage(0, 0, mask);
    QRect covered;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) > 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    const auto edgeStandsOut = [&](QPoint at, QPoint step) {
        while (mask.rect().contains(at) && qAlpha(mask.pixel(at)) < 128)
            at += step;
        for (int i = 0; i < 2 && mask.rect().contains(at); ++i, at += step) {
            if (ratio(picture.pixelColor(at), background) >= minimum)
                return true;
        }
        return false;
    };
    int gaps = 0;
    for (int y = covered.top() + covered.height() / 4; y <= covered.bottom() - covered.height() / 4; ++y)
        gaps += !edgeStandsOut({ 0, y }, { 1, 0 }) + !edgeStandsOut({ mask.width() - 1, y }, { -1, 0 });
    for (int x = covered.left() + covered.width() / 4; x <= covered.right() - covered.width() / 4; ++x)
        gaps += !edgeStandsOut({ x, 0 }, { 0, 1 }) + !edgeStandsOut({ x, mask.height() - 1 }, { 0, -1 });
    return covered.isEmpty() ? 1 : gaps;
}

// The colour most pixels of the picture have: the background of a control that draws a small picture or text.
inline QColor mostFrequentColour(const QImage &picture)
{
    QHash<QRgb, int> counts;
    QRgb found = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (++counts[pixel] > counts.value(found))
                found = pixel;
        }
    }
    return QColor::fromRgb(found);
}

// The lines on which the button's icon, at 16 px, has an edge that does not stand out by the contrast asked of text
// (4.5:1) from the background the button shows around it.
inline int iconEdgeGaps(QAbstractButton &button)
{
    const QColor background = mostFrequentColour(button.grab().toImage());
    return edgeGaps(button.icon().pixmap(16, 16).toImage(), background, 4.5);
}

} // namespace Contrast
