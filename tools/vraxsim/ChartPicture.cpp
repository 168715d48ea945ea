#include "ChartPicture.h"

#include "DataSet.h"
#include "HttpMessage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace VraxSim {

namespace ChartPictureInternal {

constexpr qint64 secondsPerDay = 24 * 3600;
constexpr int pixelsPerPoint = 3;
constexpr int maximumPoints = 600;
constexpr int gridLines = 4;
constexpr int pointsPerKnot = 12;

struct Period
{
    QDateTime start;
    QDateTime end;
};

// The standard graphs span an hour (live), two days, thirty days and a year up to the server's now; any other
// graph id names its span by start and end.
Period periodOf(const DataSet &data, const HttpRequest &request)
{
    const QDateTime now = DataSet::fromRaw(data.now());
    switch (request.item(QStringLiteral("graphid")).toInt()) {
    case 0:
        return { now.addSecs(-3600), now };
    case 1:
        return { now.addSecs(-2 * secondsPerDay), now };
    case 2:
        return { now.addSecs(-30 * secondsPerDay), now };
    case 3:
        return { now.addSecs(-365 * secondsPerDay), now };
    default:
        break;
    }
    const Period asked { parseFormTime(request.item(QStringLiteral("sdate"))),
        parseFormTime(request.item(QStringLiteral("edate"))) };
    if (!asked.start.isValid() || !asked.end.isValid() || asked.end <= asked.start)
        return { now.addSecs(-secondsPerDay), now };
    return asked;
}

QSet<int> hiddenChannels(const HttpRequest &request)
{
    QSet<int> hidden;
    for (const QString &part : request.item(QStringLiteral("hide")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.toInt(&ok);
        if (ok)
            hidden.insert(id);
    }
    return hidden;
}

struct Line
{
    QColor colour;
    QList<double> values;
};

// A channel's values come in time slots of their own; between two of them the line eases from one to the next, so
// the graph reads like a measured curve rather than noise.
double easedValue(const DataSet &data, const GraphChannel &channel, qint64 point)
{
    const qint64 knot = point / pointsPerKnot;
    const double share = double(point % pointsPerKnot) / pointsPerKnot;
    const double eased = (1 - std::cos(share * M_PI)) / 2;
    const auto valueAt = [&](qint64 at) { return data.graphValue(channel, int(at % std::numeric_limits<int>::max())); };
    return valueAt(knot) + (valueAt(knot + 1) - valueAt(knot)) * eased;
}

// One value per few pixels, each that of the time slot it stands for: another period shows other values.
QList<Line> linesOf(const DataSet &data, const HttpRequest &request, int width)
{
    const int index = data.indexOf(request.item(QStringLiteral("id")).toInt());
    if (index < 0)
        return {};
    const Period period = periodOf(data, request);
    const int points = std::clamp(width / pixelsPerPoint, 2, maximumPoints);
    const qint64 slot = std::max<qint64>(1, period.start.secsTo(period.end) / (points - 1));
    const qint64 firstSlot = period.start.toSecsSinceEpoch() / slot;
    const QSet<int> hidden = hiddenChannels(request);
    QList<Line> lines;
    for (const GraphChannel &channel : data.graphChannels(index)) {
        if (hidden.contains(channel.id))
            continue;
        Line line { ChartPicture::channelColour(channel.id), {} };
        for (int point = 0; point < points; ++point)
            line.values.append(easedValue(data, channel, firstSlot + point));
        lines.append(line);
    }
    return lines;
}

QColor backgroundOf(const HttpRequest &request, bool dark)
{
    const QColor asked(request.item(QStringLiteral("bgcolor")));
    if (asked.isValid())
        return asked;
    return dark ? QColor(0x24, 0x24, 0x23) : QColor(Qt::white);
}

// The plot area inside the picture: room for the axes where the picture has it.
QRectF plotArea(const QSize &size)
{
    const bool roomy = size.width() >= 120 && size.height() >= 60;
    const QMarginsF margins = roomy ? QMarginsF(36, 10, 10, 20) : QMarginsF(2, 2, 2, 2);
    return QRectF(QPointF(0, 0), QSizeF(size)).marginsRemoved(margins);
}

void drawAxes(QPainter &painter, const QRectF &area, bool dark)
{
    const QColor grid = dark ? QColor(0x46, 0x4a, 0x60) : QColor(0xe5, 0xe6, 0xe9);
    const QColor axis = dark ? QColor(0xa4, 0xa6, 0xaf) : QColor(0x68, 0x6b, 0x76);
    painter.setPen(QPen(grid, 1));
    for (int line = 1; line <= gridLines; ++line) {
        const double y = area.bottom() - area.height() * line / gridLines;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(QPen(axis, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
}

void drawLines(QPainter &painter, const QRectF &area, const QList<Line> &lines)
{
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const Line &line : lines) {
        const auto [least, most] = std::minmax_element(line.values.cbegin(), line.values.cend());
        low = std::min(low, *least);
        high = std::max(high, *most);
    }
    // Flat values sit in the middle rather than on an axis; the highest and lowest keep a little room to the edges.
    const double spread = high > low ? high - low : 2.0;
    const double range = spread * 1.1;
    const double bottom = (high > low ? low : low - 1.0) - spread * 0.05;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : lines) {
        QPolygonF polyline;
        const int last = int(line.values.size()) - 1;
        for (int point = 0; point <= last; ++point) {
            const double share = (line.values.at(point) - bottom) / range;
            polyline.append(QPointF(area.left() + area.width() * point / last, area.bottom() - area.height() * share));
        }
        painter.setPen(QPen(line.colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(polyline);
    }
}

} // namespace ChartPictureInternal

QByteArray ChartPicture::png(const DataSet &data, const HttpRequest &request)
{
    using namespace ChartPictureInternal;
    const QSize size(request.item(QStringLiteral("width")).toInt(), request.item(QStringLiteral("height")).toInt());
    const bool dark = request.item(QStringLiteral("theme")) == QLatin1String("1");
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(backgroundOf(request, dark));
    const QList<Line> lines = linesOf(data, request, size.width());
    {
        QPainter painter(&picture);
        const QRectF area = plotArea(size);
        drawAxes(painter, area, dark);
        if (!lines.isEmpty())
            drawLines(painter, area, lines);
    }
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return file;
}

QColor ChartPicture::channelColour(int channelId)
{
    // Hues far apart for neighbouring channels, dark enough for a light and light enough for a dark background.
    return QColor::fromHsv((210 + channelId * 137) % 360, 200, 210);
}

} // namespace VraxSim
