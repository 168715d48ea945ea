#pragma once

#include <QComboBox>

class QFrame;
class QTextDocument;

// A combo box whose items and current text may carry rich text; the current text is shortened with "...", the popup
// floats with a soft shadow, and the wheel only acts while the box has the focus.
class CustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    QFrame *popupContainer() const { return m_popupContainer; }
    QWidget *popupPanel() const { return m_popupPanel; }
    // The current text as painted, after shortening.
    QString paintedText() const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildPopupPanel();
    int spacersHeight() const;
    void widenToLongestRow();
    QRect layOutCurrentText(const QStyleOptionComboBox &option) const;

    QFrame *m_popupContainer = nullptr;
    QWidget *m_popupPanel = nullptr;
    QTextDocument *m_document;
};
