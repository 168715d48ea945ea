#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>

// One channel of a legend: a box in the channel's colour, filled while the channel is shown and outlined while it
// is hidden, then the channel's name and unit. Keeps the check box's toggling and clicked signal.
class ChartLegendItem : public QCheckBox
{
    Q_OBJECT
public:
    ChartLegendItem(const QString &text, QWidget *parent = nullptr);

    // The colour as the server sends it: hexadecimal digits without the number sign.
    void setColor(const QString &hexDigits);
    QColor color() const { return m_color; }
    int spacing() const { return m_spacing; }
    int borderWidth() const { return m_borderWidth; }
    int boxSize() const { return m_boxSize; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QColor m_color;
    int m_spacing;
    int m_borderWidth;
    // Follows the text height once the size hint is known.
    mutable int m_boxSize;
};
