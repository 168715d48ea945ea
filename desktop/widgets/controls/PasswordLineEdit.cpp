#include "PasswordLineEdit.h"

#include "ControlsResources.h"

#include <QAction>

PasswordLineEdit::PasswordLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    initControlsResources();
    m_eyeIcon.addFile(
        QStringLiteral(":/resources/graphics/show_password_icon_on.png"), QSize(), QIcon::Normal, QIcon::On);
    m_eyeIcon.addFile(
        QStringLiteral(":/resources/graphics/show_password_icon_off.png"), QSize(), QIcon::Normal, QIcon::Off);
    setPlaceholderText(tr("Password"));
    setEyeVisible(true);
    // The owner hides the eye in some states; the user's first edit brings it back.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_eyeVisible)
            setEyeVisible(true);
    });
    setEchoMode(QLineEdit::Password);
}

void PasswordLineEdit::setEyeVisible(bool visible)
{
    m_eyeVisible = visible;
    if (visible) {
        if (m_eyeAction)
            return;
        m_eyeAction = addAction(m_eyeIcon, QLineEdit::TrailingPosition);
        // The eye is an icon only: its text names it for a screen reader, and its tool tip for the pointer.
        m_eyeAction->setText(tr("Show or hide the password"));
        m_eyeAction->setToolTip(m_eyeAction->text());
        connect(m_eyeAction, &QAction::triggered, this, &PasswordLineEdit::clickedIcon);
    } else if (m_eyeAction) {
        removeAction(m_eyeAction);
        m_eyeAction->deleteLater();
        m_eyeAction = nullptr;
    }
}

void PasswordLineEdit::clickedIcon()
{
    if (echoMode() == QLineEdit::Normal) {
        setEchoMode(QLineEdit::Password);
        return;
    }
    qDebug() << "Setting echomode to normal";
    setEchoMode(QLineEdit::Normal);
}

#include "moc_PasswordLineEdit.cpp"
