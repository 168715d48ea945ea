#pragma once

#include <QLabel>

// A one-line label that shortens its text with an ellipsis to its width.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ElidedLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ElidedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Not virtual: text set through the QLabel interface is shortened only at the next resize.
    void setText(const QString &text);
    bool isElided() const;
    QString elidedText() const { return m_elidedText; }
    Qt::TextElideMode elideMode() const { return m_elideMode; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide(int width);

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    QString m_elidedText;
};
