#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

// One status counter as a coloured square: the status colour, the status icon and the count in compact form. The
// tree delegates keep one, never shown, to draw the same squares inside their rows.
class StatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StatusWidget(QWidget *parent = nullptr);

    void setCount(int count);
    void setStatus(int status);
    int status() const { return m_status; }
    QString countText() const { return m_countText; }
    void setWidePadding(bool wide);
    void setUniformWidth(bool uniform);

    struct Geometry
    {
        QRect outer;
        QRect text;
    };
    Geometry squareGeometry(const QString &text) const;
    int paintSquare(QPainter *painter, qreal x, qreal y, const QString &text, int status) const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateToolTip(int count);
    int padding() const { return m_widePadding ? 2 : 1; }

    bool m_widePadding = true;
    QFont m_squareFont;
    QString m_countText;
    bool m_uniformWidth = false;
    int m_status = 1;
};
