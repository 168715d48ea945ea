#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A notice inside a form: icon and text on a tinted, rounded panel with a coloured bar along its left edge.
class NotificationInlineWidget : public QWidget
{
    Q_OBJECT
public:
    enum NotificationType { None = 0, Success = 1, Error = 2, Warning = 3, Primary = 4, Secondary = 5 };

    explicit NotificationInlineWidget(QWidget *parent = nullptr);

    void setType(int type);
    void setText(const QString &text);
    void setTextFormat(Qt::TextFormat format);

    QColor backgroundColor() const { return m_background; }
    QColor borderColor() const { return m_border; }
    QColor barColor() const { return m_bar; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_layout;
    QLabel *m_iconLabel;
    QLabel *m_messageLabel;
    QColor m_background;
    QColor m_border;
    QColor m_bar;
};
