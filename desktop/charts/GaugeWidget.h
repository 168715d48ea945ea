#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

class Channel;
class QLayout;

// One channel (or a whole sensor's summary row) drawn as a dial, a ring of lookup states, a grid of lamps or a
// two-position switch, with its name and last value. All geometry is computed on resize; painting only draws.
class GaugeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor pointerColor READ pointerColor WRITE setPointerColor)
public:
    explicit GaugeWidget(bool large, QWidget *parent = nullptr);
    ~GaugeWidget() override;

    // Takes ownership of the record; call before the first resize or show.
    void setSensor(Channel *record);
    Channel *sensor() const { return m_channel; }
    // The gauges of a layout, in its order.
    static QList<GaugeWidget *> inLayout(const QLayout *layout);
    // Hands each gauge its new record when the gauges draw the same channels at the same sizes (the record and
    // whether it is large), in order; the gauges take ownership of the records. False, and nothing changed, else. A
    // refresh that replaced the gauges would move the keyboard off a gauge and take a screen reader's object away.
    static bool handOver(const QList<GaugeWidget *> &gauges, const QList<QPair<Channel *, bool>> &records);

    QColor pointerColor() const;
    void setPointerColor(const QColor &color);

    QSize sizeHint() const override;

    // The computed layout, read by the page that embeds the gauge and by tests.
    QRect gaugeRect() const { return m_gaugeRect; }
    QRect discRect() const { return m_discRect; }
    QRect segmentRect() const { return m_segmentRect; }
    QPolygonF needle() const { return m_needle; }
    QString elidedTitle() const { return m_elidedTitle; }
    QString displayText() const { return m_displayText; }
    QString minLabel() const { return m_minLabel; }
    QString maxLabel() const { return m_maxLabel; }
    QPointF minLabelPos() const { return m_minLabelPos; }
    QPointF maxLabelPos() const { return m_maxLabelPos; }
    int arcWidth() const { return m_scalePen.width(); }
    // Where the painter draws each text (the last value of a dial in its value font), and the box the dial's ring
    // fills down to the scale's ends: a gauge lays its texts out so that none of them covers another or the ring.
    QRectF titleBox() const;
    QRectF valueBox() const;
    QRectF minLabelBox() const;
    QRectF maxLabelBox() const;
    QRectF ringBox() const;
    // Start and span, in sixteenths of a degree, of each lookup segment on the ring.
    static QList<QPair<int, int>> lookupSegments(int count);

signals:
    void clickedGauge(int channelId);
    void clickedSetPrimary(int channelid);
    void customContextMenuRequested(const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutWide(int width, int height, qreal margin);
    void layoutTall(int width, int height, qreal margin);
    void layoutScaleLabels(qreal margin);
    void layoutSensorEntry(qreal margin);
    void setTitleFontSize(int size);
    // What a screen reader says of the gauge: the channel's name and its last value.
    static QString spokenName(const Channel &record);
    bool shows(const Channel &record, bool large) const;
    static qreal wideMargin();
    int wideTitleFontSize(int height) const;
    void paintValueGauge(QPainter &painter);
    void paintLookupGauge(QPainter &painter);
    void paintBitFieldGauge(QPainter &painter);
    void paintSwitchGauge(QPainter &painter);
    void paintTitle(QPainter &painter);
    void paintLastValue(QPainter &painter, const QFont &font);
    void paintSensorDecoration(QPainter &painter);
    void paintNeedle(QPainter &painter, const QRect &around, qreal angle, const QPolygonF &shape);
    // The line a single-line text takes when it stands on the baseline at origin.
    static QRectF lineBox(const QPointF &origin, const QString &text, const QFont &font);
    QPen &penForState(int state);

    int m_textFlags = 0;
    QColor m_backgroundColor = Qt::white;
    QPen m_scalePen;
    QPen m_okPen;
    QPen m_warningPen;
    QPen m_errorPen;
    QPen m_foregroundPen;
    QPen m_notchPen;
    QBrush m_pointerBrush;
    QFont m_titleFont;
    QFont m_valueFont;
    QFont m_smallFont;
    QPointF m_minLabelPos;
    QPointF m_maxLabelPos;
    QPointF m_valueTextPos;
    QRectF m_titleRect;
    QRect m_gaugeRect = QRect(0, 0, 0, 0);
    QRect m_discRect;
    QRect m_segmentRect;
    QPixmap m_statusIcon;
    QPolygonF m_needle;
    QPolygonF m_segmentNeedle;
    QPolygonF m_averageMarker;
    QRectF m_iconRect;
    QRectF m_messageRect;
    int m_smallFontSize = 8;
    int m_valueFontSize = 8;
    int m_titleFontSize = 8;
    Channel *m_channel = nullptr;
    QString m_elidedTitle;
    QString m_minLabel;
    QString m_maxLabel;
    // The record's display text, elided afresh from the full text at every resize.
    QString m_displayText;
    bool m_large;
};
