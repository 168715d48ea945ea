#include "SettingsAccountDelegate.h"

#include "AccountListModel.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

namespace SettingsAccountDelegateInternal {
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void renderIcon(QPainter *painter, const QByteArray &source, const QRect &rect)
{
    if (source.isEmpty())
        return;
    QSvgRenderer renderer(source);
    renderer.render(painter, rect);
}
} // namespace SettingsAccountDelegateInternal

SettingsAccountDelegate::SettingsAccountDelegate(QObject *parent)
    : BaseDelegate(parent)
    , m_checkIcon(SettingsAccountDelegateInternal::readResource(QStringLiteral(":/svg/check_fill")))
    , m_crossIcon(SettingsAccountDelegateInternal::readResource(QStringLiteral(":/svg/close_fill")))
{ }

void SettingsAccountDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    using namespace SettingsAccountDelegateInternal;
    const QString titleText = AccountListModel::title(index);
    const QString host = AccountListModel::columnText(index, AccountListModel::ServerColumn);
    const QString activatedLabel = AccountListModel::activatedLabel();
    const QString enabledLabel = AccountListModel::enabledLabel();

    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->fillRect(option.rect, option.palette.highlight());
        painter->restore();
    }

    const QRect inner = option.rect.adjusted(margin, margin, -margin, -margin);
    const int half = inner.height() / 2;
    const int width = inner.width();
    const int s = itemSpacing;
    const QRect titleBox(inner.left(), inner.top(), 2 * (width / 3), half);
    const QRect firstLabelBox(titleBox.right() + s, titleBox.top(), width / 3 - 80, half);
    const QRect firstIcon(firstLabelBox.right() + s, firstLabelBox.top() + 1, half - 2, half - 2);
    const QRect hostBox(titleBox.left(), titleBox.bottom() + s, 2 * (width / 3), half);
    const QRect secondLabelBox(hostBox.right() + s, hostBox.top(), width / 3 - 80, half);
    const QRect secondIcon(secondLabelBox.right() + s, secondLabelBox.top() + 1, half - 2, half - 2);

    const QFontMetrics rowMetrics(labelFont);
    const QFontMetrics smallMetrics(smallFont);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const AccountListModel::ApiV2Marks marks = AccountListModel::apiV2Marks(index);

    painter->save();
    painter->setFont(labelFont);
    painter->drawText(rowMetrics.boundingRect(titleBox, flags, titleText), titleText, QTextOption());
    painter->setFont(smallFont);
    painter->drawText(smallMetrics.boundingRect(hostBox, flags, host), host, QTextOption());
    painter->drawText(smallMetrics.boundingRect(firstLabelBox, flags, activatedLabel), activatedLabel, QTextOption());
    painter->drawText(smallMetrics.boundingRect(secondLabelBox, flags, enabledLabel), enabledLabel, QTextOption());
    renderIcon(painter, marks.activated ? m_checkIcon : m_crossIcon, firstIcon);
    renderIcon(painter, marks.enabled ? m_checkIcon : m_crossIcon, secondIcon);
    painter->restore();
}

QSize SettingsAccountDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    using namespace SettingsAccountDelegateInternal;
    const QRect titleRect = QFontMetrics(labelFont).boundingRect(AccountListModel::title(index));
    const QRect hostRect
        = QFontMetrics(smallFont).boundingRect(AccountListModel::columnText(index, AccountListModel::ServerColumn));
    return { qMax(titleRect.width(), hostRect.width()) + 2 * margin,
        titleRect.height() + hostRect.height() + 2 * margin + itemSpacing };
}

#include "moc_SettingsAccountDelegate.cpp"
