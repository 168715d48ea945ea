/*
 * Lays out an elided label and an optional close button in a row, and passes hover and focus on to
 * them as dynamic properties. The button exists only while it is enabled, and its clicks leave the
 * chip as xbuttonClicked.
 */
#include "ChipWidget.h"

#include "ControlsTheme.h"
#include "ElidedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

ChipWidget::ChipWidget(QWidget *parent)
    : QFrame(parent)
    , m_label(new ElidedLabel(this))
    , m_layout(new QHBoxLayout)
{
    // The chip takes focus by mouse click only and is not a stop for the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    m_label->setMaximumWidth(300);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    m_layout->addWidget(m_label);
    setLayout(m_layout);
}

ChipWidget::ChipWidget(const QString &text, QWidget *parent)
    : ChipWidget(parent)
{
    setText(text);
}

void ChipWidget::setText(const QString &text)
{
    m_label->setText(text);
    // The label must hold the new text before it is asked whether it is elided. A text that fits
    // gets an empty tooltip, which also removes the one of an earlier, longer text.
    setToolTip(m_label->isElided() ? text : QString());
}

QString ChipWidget::text() const
{
    return m_label->text();
}

void ChipWidget::setButtonEnabled(bool enabled)
{
    if (!enabled && m_closeButton) {
        setProperty("buttonEnabled", false);
        m_layout->removeWidget(m_closeButton);
        // Deletion waits for the event loop, so a slot run by this button's own click may disable
        // it.
        m_closeButton->deleteLater();
        m_closeButton = nullptr;
    } else if (enabled && !m_closeButton) {
        setProperty("buttonEnabled", true);
        m_closeButton = new QPushButton(this);
        connect(m_closeButton, &QPushButton::clicked, this, &ChipWidget::xbuttonClicked);
        m_closeButton->setCursor(Qt::PointingHandCursor);
        m_closeButton->setProperty("chipx", true);
        m_layout->addWidget(m_closeButton);
    }
}

bool ChipWidget::event(QEvent *event)
{
    // A chip without a close button needs no check here, as setStyleProperty ignores a null
    // widget.
    if (isEnabled() && event->type() == QEvent::HoverEnter)
        ControlsTheme::setStyleProperty(m_closeButton, "hover", QStringLiteral("true"));
    else if (isEnabled() && event->type() == QEvent::HoverLeave)
        ControlsTheme::setStyleProperty(m_closeButton, "hover", QStringLiteral("false"));
    return QFrame::event(event);
}

void ChipWidget::focusInEvent(QFocusEvent *event)
{
    ControlsTheme::setStyleProperty(m_label, "selected", QStringLiteral("true"));
    ControlsTheme::setStyleProperty(m_closeButton, "selected", QStringLiteral("true"));
    QWidget::focusInEvent(event);
}

void ChipWidget::focusOutEvent(QFocusEvent *event)
{
    ControlsTheme::setStyleProperty(m_label, "selected", QString());
    ControlsTheme::setStyleProperty(m_closeButton, "selected", QString());
    QWidget::focusOutEvent(event);
}

#include "moc_ChipWidget.cpp"
