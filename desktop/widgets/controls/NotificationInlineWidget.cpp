/*
 * Shows an icon and a message on a tinted panel whose colours depend on the notice type and the
 * theme. setType picks one entry from the light or dark table, stores its three colours, loads its
 * icon and repaints; paintEvent draws only from the stored colours. A theme change therefore shows
 * once setType is called again.
 */
#include "NotificationInlineWidget.h"

#include "ControlsResources.h"
#include "ControlsTheme.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace NotificationInlineWidgetInternal {

// Colours and resource path of one type in one theme, kept as plain Latin-1 literals and turned
// into QColor and QPixmap in setType.
struct Look
{
    const char *background;
    const char *border;
    const char *bar;
    const char *icon;
};

// Indexed by type - 1; light first, then dark.
const std::array<Look, 5> lightLooks { {
    { "#FDFFEB", "#8F9900", "#8F9900", ":/notifications/icon_success" },
    { "#FFF6F8", "#FF779A", "#E3063D", ":/notifications/icon_error" },
    { "#FFF8F3", "#FFB067", "#DE6800", ":/notifications/icon_warning" },
    { "#F5F9FF", "#74ABFF", "#0F67FF", ":/notifications/icon_primary_secondary" },
    { "#F9F9FA", "#DBDCDF", "#0F67FF", ":/notifications/icon_primary_secondary" },
} };

// Must keep the same order as lightLooks, since one index serves both tables.
const std::array<Look, 5> darkLooks { {
    { "#24260B", "#B4BF17", "#C1CB3A", ":/notifications/icon_success_dark" },
    { "#330813", "#C80737", "#F2174D", ":/notifications/icon_error_dark" },
    { "#331903", "#DE6800", "#F98118", ":/notifications/icon_warning_dark" },
    { "#031B45", "#2678FF", "#74ABFF", ":/notifications/icon_primary_secondary_dark" },
    { "#31343F", "#686B76", "#74ABFF", ":/notifications/icon_primary_secondary_dark" },
} };

} // namespace NotificationInlineWidgetInternal

NotificationInlineWidget::NotificationInlineWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_iconLabel(new QLabel(this))
    , m_messageLabel(new QLabel(this))
{
    initControlsResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NotificationInlineWidget"));
    resize(367, 64);
    QFont roboto;
    roboto.setFamilies({ QStringLiteral("Roboto") });
    setFont(roboto);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(8);
    const QMargins margins = m_layout->contentsMargins();
    // The left margin keeps the icon clear of the bar: the bar takes 4 of the 16 pixels, which
    // leaves a gap of 12.
    m_layout->setContentsMargins(16, margins.top(), margins.right(), margins.bottom());
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Holds the icon's place even when the pixmap is empty, so the text starts at the same x for
    // None as for the other types.
    m_iconLabel->setMinimumSize(24, 24);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_messageLabel);
    setType(None);
}

// Success (1) reads entry 0 and Secondary (5) entry 4. A number outside the enum matches neither
// branch, so the previous look stays.
void NotificationInlineWidget::setType(int type)
{
    using namespace NotificationInlineWidgetInternal;
    if (type == None) {
        // Fully transparent colours make paintEvent leave no visible panel, border or bar, so None
        // needs no special case there.
        m_background = m_border = m_bar = QColor(0, 0, 0, 0);
        m_iconLabel->setPixmap(QPixmap());
    } else if (type >= Success && type <= Secondary) {
        const Look &look = (darkModeActive() ? darkLooks : lightLooks)[size_t(type - 1)];
        m_background = QColor(QLatin1String(look.background));
        m_border = QColor(QLatin1String(look.border));
        m_bar = QColor(QLatin1String(look.bar));
        m_iconLabel->setPixmap(QPixmap(QString::fromLatin1(look.icon)));
    }
    repaint();
}

void NotificationInlineWidget::setText(const QString &text)
{
    m_messageLabel->setText(text);
}

void NotificationInlineWidget::setTextFormat(Qt::TextFormat format)
{
    m_messageLabel->setTextFormat(format);
}

void NotificationInlineWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 4, 4);
    const QPen pen(QBrush(m_border), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.fillPath(panel, m_background);
    painter.strokePath(panel, pen);

    const QRect bar(rect().left(), rect().top(), 4, height());
    QPainterPath barPath;
    // The pieces added below overlap. Winding fill counts the overlaps as inside, where the
    // default odd-even rule would cut holes there.
    barPath.setFillRule(Qt::WindingFill);
    // The bar is 4 wide, so Qt limits the horizontal radius to half of that, 2. The rounding on
    // the right thus lies in x 2..4 over the top and bottom 4 pixels, just what the two small
    // rectangles cover; at height 64 they sit at y 0 and y 60.
    barPath.addRoundedRect(QRectF(bar), 4, 4);
    // Square off the bar's right-hand corners.
    barPath.addRect(bar.left() + 2, bar.top(), 2, 4);
    barPath.addRect(bar.left() + 2, bar.top() + height() - 4, 2, 4);
    painter.setPen(pen);
    painter.setBrush(m_bar);
    // Merging the pieces into one outline keeps the pen from drawing their edges inside the bar.
    painter.drawPath(barPath.simplified());
    QWidget::paintEvent(event);
}

#include "moc_NotificationInlineWidget.cpp"
