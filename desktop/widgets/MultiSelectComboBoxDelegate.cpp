#include "MultiSelectComboBoxDelegate.h"

#include "AbstractMultiSelectComboBoxModel.h"
#include "desktop/widgets/controls/CustomCheckBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

MultiSelectComboBoxDelegate::MultiSelectComboBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_checkBox(std::make_unique<CustomCheckBox>())
{
    m_checkBox->setLayoutDirection(Qt::RightToLeft);
    m_checkBox->setProperty("texttype", QStringLiteral("customCheckBox"));
    m_checkBox->setProperty("checkboxtype", QStringLiteral("multiSelectCheckBox"));
}

MultiSelectComboBoxDelegate::~MultiSelectComboBoxDelegate() = default;

void MultiSelectComboBoxDelegate::setDisplayImageMargin(int margin)
{
    m_displayImageMargin = margin;
    emit displayImageMarginChanged(margin);
}

QRect MultiSelectComboBoxDelegate::textRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QRect rect = option.rect;
    const QPixmap image = index.data(AbstractMultiSelectComboBoxModel::DataImageRole).value<QPixmap>();
    if (!image.isNull())
        rect.setLeft(int(m_displayImageMargin + image.width() / image.devicePixelRatio() + m_displayImageMargin));
    QStyleOption plain;
    const int indicator
        = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &plain, m_checkBox.get()).width();
    rect.setRight(rect.right() - indicator - 2 * m_displayImageMargin);
    return rect;
}

void MultiSelectComboBoxDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool checked = index.data(AbstractMultiSelectComboBoxModel::SelectedRole).toBool();
    QStyle *style = QApplication::style();

    QStyleOptionViewItem background = option;
    background.state.setFlag(QStyle::State_Selected, option.state.testFlag(QStyle::State_Selected) || checked);
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const QPixmap image = index.data(AbstractMultiSelectComboBoxModel::DataImageRole).value<QPixmap>();
    if (!image.isNull()) {
        QRect imageRect = option.rect;
        imageRect.setLeft(m_displayImageMargin);
        style->drawItemPixmap(painter, imageRect, Qt::AlignVCenter, image);
    }

    const QRect text = textRect(option, index);
    const QString elided = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width());
    style->drawItemText(painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere,
        QGuiApplication::palette(), true, elided);

    QStyleOptionButton indicator;
    indicator.initFrom(m_checkBox.get());
    indicator.rect = option.rect;
    indicator.state |= checked ? QStyle::State_On : QStyle::State_Off;
    m_checkBox->style()->drawControl(QStyle::CE_CheckBox, &indicator, painter, m_checkBox.get());
}

bool MultiSelectComboBoxDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    auto *multiSelect = qobject_cast<AbstractMultiSelectComboBoxModel *>(model);
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!multiSelect || !press)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const bool checked = index.data(AbstractMultiSelectComboBoxModel::SelectedRole).toBool();
    multiSelect->setDataPointAsSelected(index.data(AbstractMultiSelectComboBoxModel::DataValueRole), !checked);
    return true;
}

#include "moc_MultiSelectComboBoxDelegate.cpp"
