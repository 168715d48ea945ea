#include "MulticoreListDelegate.h"

#include "desktop/dialogs/MulticoreMenuWidget.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"
#include "shared/VraxDesktopApplication.h"

#include <QPainter>

MulticoreListDelegate::MulticoreListDelegate(QObject *parent)
    : BaseDelegate(parent)
    , m_downIcon(statusIconPixmap(Vrax::RawStatusDown, 14, 14))
    , m_warningIcon(statusIconPixmap(Vrax::RawStatusWarning, 14, 14))
    , m_downPartialIcon(statusIconPixmap(Vrax::RawStatusDownPartial, 14, 14))
    , m_unknownIcon(statusIconPixmap(Vrax::RawStatusUnknown, 14, 14))
    , m_boldFont(labelFont)
{
    m_boldFont.setBold(true);
    updateThemeColors();
    if (VraxDesktopApplication *application = VraxDesktopApplication::instance())
        connect(application, &VraxDesktopApplication::darkModeActiveChanged, this, [this] { updateThemeColors(); });
}

void MulticoreListDelegate::updateThemeColors()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    m_colors = TrayPopupColors::forTheme(application && application->darkModeActive());
}

const QPixmap &MulticoreListDelegate::iconFor(int rawStatus) const
{
    switch (rawStatus) {
    case Vrax::RawStatusWarning:
        return m_warningIcon;
    case Vrax::RawStatusDown:
        return m_downIcon;
    case Vrax::RawStatusDownPartial:
        return m_downPartialIcon;
    default:
        qDebug() << "status = " << rawStatus;
        return m_unknownIcon;
    }
}

void MulticoreListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const int textWidth = r.width() - m_stripWidth - m_spacing;
    const int textLeft = r.left() + m_stripWidth + m_spacing;
    const QFontMetrics normal(labelFont);
    const QFontMetrics bold(m_boldFont);
    const QString name
        = bold.elidedText(index.data(MulticoreMenuWidget::AlarmNameRole).toString(), Qt::ElideRight, textWidth);
    const QString message
        = normal.elidedText(index.data(MulticoreMenuWidget::AlarmMessageRole).toString(), Qt::ElideRight, textWidth);
    const QString device
        = normal.elidedText(index.data(MulticoreMenuWidget::AlarmDeviceRole).toString(), Qt::ElideRight, textWidth);
    const int nameHeight = name.isEmpty() ? 0 : bold.boundingRect(name).height();
    const int messageHeight = message.isEmpty() ? 0 : normal.boundingRect(message).height();
    const int deviceHeight = device.isEmpty() ? 0 : normal.boundingRect(device).height();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    painter->save();
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(QRect(r.left() + m_stripWidth, r.top(), r.width(), r.height()), m_colors.hoverBackground);
    painter->setFont(labelFont);
    painter->setPen(m_deviceColor);
    painter->drawText(
        normal.boundingRect(QRect(textLeft, r.top(), textWidth, deviceHeight), flags, device), device, QTextOption());
    painter->setPen(m_colors.text);
    painter->setFont(m_boldFont);
    painter->drawText(QRect(textLeft, r.top() + deviceHeight, textWidth, nameHeight), name, QTextOption());
    painter->setFont(labelFont);
    const QRect messageBox(textLeft, r.top() + deviceHeight + nameHeight, textWidth, messageHeight + m_spacing);
    painter->drawText(normal.boundingRect(messageBox, flags, message), message, QTextOption());

    const QVariant statusValue = index.data(MulticoreMenuWidget::AlarmStatusRole);
    const int status = statusValue.canConvert<Vrax::RawStatus>() ? int(statusValue.value<Vrax::RawStatus>()) : 0;
    const QRect strip(r.left(), r.top(), m_stripWidth, r.height());
    painter->fillRect(strip, statusColor(status));
    QRect icon(strip.topLeft(), QSize(m_stripWidth, m_stripWidth));
    icon.moveCenter(QPoint(icon.center().x(), strip.center().y()));
    painter->drawPixmap(icon, iconFor(status));
    painter->setPen(m_colors.separator);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (option.state & QStyle::State_HasFocus)
        paintKeyboardMark(painter, r, m_colors.text);
    painter->restore();
}

QSize MulticoreListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = option.rect.width() - m_stripWidth;
    const QFontMetrics normal(labelFont);
    const QFontMetrics bold(m_boldFont);
    const auto height = [width](const QFontMetrics &metrics, const QString &text) {
        const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
        return elided.isEmpty() ? 0 : metrics.boundingRect(elided).height();
    };
    return { option.rect.width(),
        height(bold, index.data(MulticoreMenuWidget::AlarmNameRole).toString())
            + height(normal, index.data(MulticoreMenuWidget::AlarmMessageRole).toString())
            + height(normal, index.data(MulticoreMenuWidget::AlarmDeviceRole).toString()) + 5 };
}
