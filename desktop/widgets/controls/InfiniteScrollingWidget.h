#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QTimeLine;
class QTimer;

// An endless vertical wheel of text values showing seven rows, the middle one being the current value. Each step
// slides the rows by one row height in a short animation and then reports the new value.
class InfiniteScrollingWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor textColor MEMBER m_textColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit InfiniteScrollingWidget(QWidget *parent = nullptr);

    void setValues(const QStringList &values);
    QStringList values() const { return m_values; }
    int currentIndex() const;
    QString currentValue() const;
    int wrappedIndex(int offset) const;
    int selectedIndex() const { return m_selectedIndex; }
    bool isAnimating() const { return m_animating; }
    // The value shown in row j (0 to 6).
    QString rowValue(int row) const;
    QList<QRectF> rows() const { return m_rows; }
    void setInvertedWheel(bool inverted);
    bool invertedWheel() const { return m_invertedWheel; }

    // Makes the value at that index the current one, as a step of the user's does.
    void choose(int index);

public slots:
    void setSelectedItem(int item);

signals:
    void startAnimation();
    void valueChanged(const QString &newValue);

private slots:
    void animateItems(int value);
    void finishedAnimation();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    void step(int direction);
    void completeAnimation();
    void reportValue();
    void repeatTick();
    QRectF rowRect(int top) const;

    bool m_hovered = false;
    bool m_animating = false;
    bool m_laidOut = false;
    bool m_invertedWheel = false;
    bool m_focused = false;
    bool m_resized = false;
    int m_selectedIndex = 0;
    int m_width = 0;
    int m_hoveredRow = -1;
    int m_direction = 0;
    QTimeLine *m_timeLine;
    QTimer *m_repeatTimer;
    QRectF m_firstRow;
    QRectF m_middleRow;
    QRectF m_lastRow;
    QRectF m_background;
    QList<int> m_baseTops;
    QStringList m_values;
    QList<QRectF> m_rows;
    QColor m_backgroundColor { 255, 255, 255 };
    QColor m_textColor { 0, 0, 0 };
    QColor m_hoverColor { 240, 240, 240 };
};
