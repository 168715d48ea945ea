/*
 * Puts the game widget into an application-modal window of its own size and closes that window
 * when the game reports Escape.
 */
#include "BricksDialog.h"

#include "desktop/dialogs/Breakout.h"

#include <QVBoxLayout>

BricksDialog::BricksDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BricksDialog"));
    setWindowTitle(QString());
    setWindowModality(Qt::ApplicationModal);
    resize(300, 400);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setSizePolicy(policy);
    // The game below gets the same fixed size and the layout has no margins, so it fills the
    // window exactly.
    setFixedSize(300, 400);
    setFocusPolicy(Qt::WheelFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_game = new Breakout(this);
    m_game->setObjectName(QStringLiteral("widget"));
    m_game->setSizePolicy(policy);
    m_game->setFixedSize(300, 400);
    m_game->setFocusPolicy(Qt::StrongFocus);
    m_game->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(m_game);
    // The game handles the Escape key itself, so the key does not reach QDialog's own Escape
    // handling and has to come back as a signal.
    connect(m_game, &Breakout::escapePressed, this, &BricksDialog::escapePressed);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void BricksDialog::escapePressed()
{
    close();
}

#include "moc_BricksDialog.cpp"
