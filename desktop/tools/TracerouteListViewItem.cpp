/*
 * Lays out a hop as a coloured badge beside a column of two labels, and fills it from three
 * strings. The constructor builds the fixed structure; setData sets whatever depends on the hop
 * and may be called again, since it assigns each visibility and colour anew. The badge colour
 * follows from the host text, so that label has to be filled first.
 */
#include "TracerouteListViewItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TracerouteListViewItem::TracerouteListViewItem(QWidget *parent)
    : QFrame(parent)
    , m_badge(new QWidget(this))
    , m_itemIdLabel(new QLabel(m_badge))
    , m_hostLabel(new QLabel(this))
    , m_ipLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TracertListViewItem"));
    setProperty("type", QStringLiteral("borderedContainer"));
    setFixedHeight(56);
    setMinimumWidth(0);
    setMaximumWidth(16777215);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    auto *row = new QHBoxLayout;
    m_badge->setObjectName(QStringLiteral("itemIdWidget"));
    m_badge->setFixedSize(49, 49);
    auto *badgeLayout = new QVBoxLayout(m_badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    m_itemIdLabel->setObjectName(QStringLiteral("itemIdLabel"));
    m_itemIdLabel->setAlignment(Qt::AlignCenter);
    badgeLayout->addWidget(m_itemIdLabel);
    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("infoWidget"));
    auto *infoLayout = new QVBoxLayout(info);
    // A negative margin leaves that side to the style's default; only top and bottom are forced to
    // zero.
    infoLayout->setContentsMargins(-1, 0, -1, 0);
    m_hostLabel->setObjectName(QStringLiteral("hostLabel"));
    m_ipLabel->setObjectName(QStringLiteral("ipLabel"));
    for (QLabel *label : { m_hostLabel, m_ipLabel }) {
        label->setParent(info);
        label->setTextFormat(Qt::PlainText);
        infoLayout->addWidget(label);
    }
    row->addWidget(m_badge);
    row->addWidget(info);
    row->addStretch();
    outer->addLayout(row);
}

void TracerouteListViewItem::setData(const QString &host, const QString &address, const QString &hop)
{
    const auto fill = [](QLabel *label, const QString &text) {
        // A hidden label gives up its place in the layout, so a hop without an address shows its
        // host text alone.
        label->setVisible(!text.isEmpty());
        label->setText(text);
    };
    fill(m_hostLabel, host);
    fill(m_ipLabel, address);
    fill(m_itemIdLabel, hop);
    QPalette palette = m_badge->palette();
    // "*" is the host text TracerouteWidget stores for a hop that gave no address: it turns the
    // badge red, and other text leaves it green.
    palette.setColor(m_badge->backgroundRole(),
        m_hostLabel->text() == QLatin1String("*") ? QColor(215, 25, 32) : QColor(86, 131, 46));
    m_badge->setPalette(palette);
    // A child widget does not paint its palette background unless this is set; without it the
    // colour would not show.
    m_badge->setAutoFillBackground(true);
    // The hop number is ours, never the network's: white bold digits on the badge.
    palette = m_itemIdLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_itemIdLabel->setPalette(palette);
    QFont font = m_itemIdLabel->font();
    font.setPixelSize(18);
    font.setBold(true);
    m_itemIdLabel->setFont(font);
}

#include "moc_TracerouteListViewItem.cpp"
