/*
 * Paints a rounded card with a drop shadow and a coloured stripe along its left edge, next to
 * which a logo and a content area are laid out. The constructor picks logo, background and shadow
 * for the theme, callers supply the content's layout, and the state colour decides the stripe's
 * gradient at each paint.
 */
#include "InfoCard.h"

#include "ControlsResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

InfoCard::InfoCard(QWidget *parent)
    : InfoCard(Grey, parent)
{ }

InfoCard::InfoCard(StateColor stateColor, QWidget *parent)
    : QWidget(parent)
    , m_stateColor(stateColor)
{
    initControlsResources();
    // Creates m_iconLabel with the light logo, so it has to run before the theme branch replaces
    // the pixmap.
    setupUi();
    setWindowFlags(Qt::FramelessWindowHint);
    QColor shadow;
    // The theme is read once, at construction; paintEvent uses the stored background and does not
    // ask again.
    if (darkModeActive()) {
        m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/settingsdialog/Vrax_logo_uni_dark")));
        m_background = QColor(29, 32, 43);
        shadow = Qt::black;
    } else {
        m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/settingsdialog/Vrax_logo_uni")));
        m_background = Qt::white;
        shadow = QColor(27, 41, 55, 59);
    }
    auto *effect = new QGraphicsDropShadowEffect(this);
    effect->setBlurRadius(12);
    effect->setColor(shadow);
    effect->setOffset(1, 1);
    // The widget takes ownership of the effect.
    setGraphicsEffect(effect);
}

void InfoCard::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InfoCard"));
    resize(613, 203);
    QFont roboto;
    roboto.setFamilies({ QStringLiteral("Roboto") });
    setFont(roboto);
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    layout->setSpacing(60);
    // Only the left and right margins are fixed; top and bottom keep the values the layout already
    // has.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(70, margins.top(), 40, margins.bottom());
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_iconLabel->setMinimumSize(139, 40);
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/settingsdialog/Vrax_logo_uni")));
    m_iconLabel->setScaledContents(true);
    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_contentWidget);
    setWindowTitle(QString());
    m_iconLabel->setText(QString());
}

void InfoCard::setContentLayout(QLayout *layout)
{
    // The content widget takes ownership of the layout. Qt refuses a second layout while one is
    // installed, so this works once per card.
    m_contentWidget->setLayout(layout);
}

void InfoCard::updateStateColor(InfoCard::StateColor stateColor)
{
    m_stateColor = stateColor;
    update();
}

void InfoCard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // Room for the shadow on every side.
    const QRect card = rect().adjusted(5, 5, -5, -5);
    QPainterPath background;
    background.addRoundedRect(QRectF(card), 4, 4);
    painter.fillPath(background, m_background);

    const QRect stripe(card.left(), card.top(), 8, card.height());
    QPainterPath stripePath;
    // The squares added below overlap the rounded stripe; with the default odd-even rule those
    // overlaps would become holes.
    stripePath.setFillRule(Qt::WindingFill);
    stripePath.addRoundedRect(QRectF(stripe), 4, 4);
    // Two 4 by 4 squares fill the stripe's right-hand corners, so only the left ones stay round,
    // matching the card. With the stripe at x = 5 and 8 wide, the squares start at x = 9.
    stripePath.addRect(stripe.left() + 4, stripe.top(), 4, 4);
    stripePath.addRect(stripe.left() + 4, stripe.top() + stripe.height() - 4, 4, 4);
    QLinearGradient gradient(stripe.topLeft(), stripe.bottomLeft());
    if (m_stateColor == Green) {
        gradient.setColorAt(0, QColor(0, 224, 6));
        gradient.setColorAt(1, QColor(0, 169, 7));
    } else {
        // Any state other than Green gets the grey gradient.
        gradient.setColorAt(0, QColor(224, 224, 224));
        gradient.setColorAt(1, QColor(169, 169, 169));
    }
    painter.fillPath(stripePath.simplified(), gradient);
    QWidget::paintEvent(event);
}

#include "moc_InfoCard.cpp"
