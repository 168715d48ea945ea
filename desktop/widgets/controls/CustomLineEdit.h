#pragma once

#include <QLineEdit>
#include <QPixmap>

class QWidgetAction;

// The single-line text field of the widget screens: fixed height, optional 16-px icon inside the field on either
// side, optional clear button, hover reporting, and a hook for derived classes to keep room beside the text.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum IconPosition { IconLeft = 0, IconRight = 1 };

    explicit CustomLineEdit(QWidget *parent = nullptr);

    void setIcon(const QIcon &icon, int position);
    // Hides the base operation: the button is our own, styled by the sheet.
    void setClearButtonEnabled(bool enable);

signals:
    void cleared();
    void hoverChanged(bool hovered);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Extra pixels a derived class wants kept free of text on the left (false) or right (true) side.
    virtual int extraTextMargin(bool rightSide) const;
    void updateTextMargins();

private slots:
    void updateClearButton();

private:
    QWidgetAction *clearButtonAction() const;

    QPixmap m_icon;
    int m_iconPosition = IconLeft;
};
