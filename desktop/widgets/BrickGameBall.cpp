/*
 * Moves a scaled picture in whole pixels and reverses a direction when its rectangle reaches an
 * edge.
 */
#include "BrickGameBall.h"

#include "ToolkitResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

namespace {
const QPoint ballStart(143, 347);
}

BrickGameBall::BrickGameBall()
{
    initToolkitResources();
    const QImage signet(
        darkModeActive() ? QStringLiteral(":/svg/Vrax_Signet_dark") : QStringLiteral(":/svg/Vrax_Signet"));
    m_image = signet.scaled(35, 8, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_rect = m_image.rect();
    reset();
}

BrickGameBall::~BrickGameBall() = default;

void BrickGameBall::reset()
{
    // Restores the position only; both directions stay as they were.
    m_rect.moveTo(ballStart);
}

void BrickGameBall::move()
{
    // Fractions are cut off: 1.9 moves by 1, and 0.5 not at all.
    m_rect.translate(int(m_horizontalDirection), int(m_verticalDirection));
    // A step of two pixels can end on either value: from 2 to 0, or from 1 to -1.
    if (m_rect.left() == 0 || m_rect.left() == -1)
        m_horizontalDirection = -m_horizontalDirection;
    if (m_rect.right() == 300 || m_rect.right() == 301)
        m_horizontalDirection = -m_horizontalDirection;
    if (m_rect.top() == 0)
        m_verticalDirection = -m_verticalDirection;
}
