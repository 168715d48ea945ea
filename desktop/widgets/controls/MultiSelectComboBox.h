#pragma once

#include "CustomComboBox.h"

#include <QList>
#include <QPixmap>

class AbstractMultiSelectComboBoxModel;
class CustomToolButton;

// A combo box whose popup is a check list: the user ticks any number of entries while the popup stays open, and the
// closed box shows the images of the ticked entries and the model's display text. In revert-on-close mode the popup
// acts as a small dialog: closing it any way but through acceptAndClosePopup restores the selection it opened with.
class MultiSelectComboBox : public CustomComboBox
{
    Q_OBJECT
    Q_PROPERTY(
        int displayImageSpacing READ displayImageSpacing WRITE setDisplayImageSpacing NOTIFY displayImageSpacingChanged)
    Q_PROPERTY(
        int displayImageMargin READ displayImageMargin WRITE setDisplayImageMargin NOTIFY displayImageMarginChanged)
public:
    explicit MultiSelectComboBox(QWidget *parent = nullptr);
    ~MultiSelectComboBox() override;

    void setModel(AbstractMultiSelectComboBoxModel *model);
    AbstractMultiSelectComboBoxModel *multiSelectModel() const;

    int displayImageSpacing() const { return m_displayImageSpacing; }
    void setDisplayImageSpacing(int spacing);
    int displayImageMargin() const { return m_displayImageMargin; }
    void setDisplayImageMargin(int margin);
    void setRevertOnClose(bool revert);

    void setFirstButton(const QString &text, int type);
    void setSecondButton(const QString &text, int type);
    CustomToolButton *firstButton() const { return m_firstButton; }
    CustomToolButton *secondButton() const { return m_secondButton; }
    QWidget *footerWidget() const { return m_footer; }

    // Closes the popup and keeps the choice made in it.
    void acceptAndClosePopup();

    QString displayText() const { return m_displayText; }
    QList<QPixmap> displayImages() const { return m_displayImages; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

signals:
    void displayImageSpacingChanged(int displayImageSpacing);
    void displayImageMarginChanged(int displayImageMargin);
    void firstButtonClicked();
    void secondButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateDisplay(const QString &displayString);

private:
    bool initFooterWidget();
    void setFooterButton(CustomToolButton *button, const QString &text, int type);
    void revert();

    QList<QPixmap> m_displayImages;
    QString m_displayText;
    int m_displayImageSpacing = 4;
    int m_displayImageMargin = 16;
    bool m_revertOnClose = false;
    QWidget *m_footer = nullptr;
    CustomToolButton *m_firstButton = nullptr;
    CustomToolButton *m_secondButton = nullptr;
};
