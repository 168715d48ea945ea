#pragma once

#include <QColor>
#include <QListView>

// The client's list view: focus and hover colours from the style sheet handed to its delegate, cursor keys that
// move only the current index, the current item named to a screen reader as the focus comes, a right click that keeps
// the selection, and "No items" when empty.
class VraxListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
public:
    explicit VraxListView(QWidget *parent = nullptr);

    void setItemDelegate(QAbstractItemDelegate *delegate);

    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &color) { m_focusColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { m_hoverColor = color; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_focusColor;
    QColor m_hoverColor;
};
