#pragma once

#include <QStyledItemDelegate>
#include <memory>

class CustomCheckBox;

// Paints the check-list rows of the multi-select combo box: the row's optional image at the left, its text, and a
// check indicator at the right end; a press toggles the entry through its multi-select model.
class MultiSelectComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(
        int displayImageMargin READ displayImageMargin WRITE setDisplayImageMargin NOTIFY displayImageMarginChanged)
public:
    explicit MultiSelectComboBoxDelegate(QObject *parent = nullptr);
    ~MultiSelectComboBoxDelegate() override;

    int displayImageMargin() const { return m_displayImageMargin; }
    void setDisplayImageMargin(int margin);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // Where the text of a row goes, between the image and the indicator.
    QRect textRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

signals:
    void displayImageMarginChanged(int displayImageMargin);

private:
    int m_displayImageMargin = 16;
    // Never shown: the style source of the check indicator.
    std::unique_ptr<CustomCheckBox> m_checkBox;
};
