#include "desktop/admin/MultiServerSettingsActionResultListViewDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>

MultiServerSettingsActionResultListViewDelegate::MultiServerSettingsActionResultListViewDelegate(QObject *parent)
    : BaseDelegate(parent)
{ }

void MultiServerSettingsActionResultListViewDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QStyle *style = QApplication::style();
    if (index.column() == 2) {
        const QString path
            = index.data().toBool() ? QStringLiteral(":/svg/check_fill") : QStringLiteral(":/svg/close_fill");
        const QString key = QStringLiteral("%1-%2-%3").arg(path, QString::number(24), QString::number(24));
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QIcon(path).pixmap(24, 24, QIcon::Normal, QIcon::Off);
            QPixmapCache::insert(key, pixmap);
        }
        style->drawItemPixmap(painter, item.rect, Qt::AlignCenter, pixmap);
        return;
    }
    const QString text = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, item.rect.width());
    style->drawItemText(painter, item.rect.adjusted(5, 0, 0, 0),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, QApplication::palette(), true, text);
}

QSize MultiServerSettingsActionResultListViewDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == 2)
        return BaseDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    return QSize(item.rect.width(), item.fontMetrics.height());
}

#include "moc_MultiServerSettingsActionResultListViewDelegate.cpp"
