#pragma once

#include <QWidget>

// A coloured square with the icon of one sensor state and a count; the status bar and the delegates use it.
class StatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StatusWidget(QWidget *parent = nullptr);

    void setStatus(int rawStatus);
    int status() const { return m_status; }
    // Shown in compact form (1.2k) so that large counts keep the square small.
    void setCount(int count);
    QString text() const { return m_text; }
    void setLarge(bool large);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws one count square with this widget's font at (left, top); returns the square's width.
    int drawCount(QPainter *painter, double left, double top, const QString &text, int rawStatus) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Geometry
    {
        QRect square;
        QRect text;
    };
    Geometry measure(const QString &text) const;

    int m_status = 0;
    QString m_text;
    int m_inset = 2;
};
