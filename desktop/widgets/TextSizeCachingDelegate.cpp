/*
 * Keeps measured sizes in a hash keyed by display text and asks the standard delegate on a miss.
 */
#include "desktop/widgets/TextSizeCachingDelegate.h"

QSize TextSizeCachingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Sizes hold for one font, so another font empties the hash.
    if (option.font != m_font) {
        m_sizes.clear();
        m_font = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto found = m_sizes.constFind(text);
    if (found != m_sizes.cend())
        return *found;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(text, size);
    return size;
}

#include "moc_TextSizeCachingDelegate.cpp"
