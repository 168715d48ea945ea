/*
 * Draws an icon beside the text and offers a clear button of its own, keeping the text margins in
 * step with the icon and the room a derived class reserves. setIcon() stores the pixmap and
 * recomputes the margins, and paintEvent() places the icon from the same extraTextMargin() values.
 * The clear button sits in a child QWidgetAction that is looked up when needed, and it follows the
 * text through updateClearButton().
 */
#include "CustomLineEdit.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

CustomLineEdit::CustomLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setProperty("customLineEdit", true);
    setTextMargins(10, 0, 10, 0);
    setMouseTracking(true);
    setFixedHeight(36);
}

void CustomLineEdit::setIcon(const QIcon &icon, int position)
{
    m_icon = icon.isNull() ? QPixmap() : icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off);
    m_iconPosition = position;
    updateTextMargins();
}

// The base field reserves nothing; a new value from an override reaches the text only at the next
// updateTextMargins().
int CustomLineEdit::extraTextMargin(bool) const
{
    return 0;
}

void CustomLineEdit::updateTextMargins()
{
    // With no extra room, an icon on the right gives margins of 10 on the left and 30 on the
    // right.
    const bool hasIcon = !m_icon.isNull();
    const int left = extraTextMargin(false) + (hasIcon && m_iconPosition == IconLeft ? 30 : 10);
    const int right = extraTextMargin(true) + (hasIcon && m_iconPosition == IconRight ? 30 : 10);
    setTextMargins(left, 0, right, 0);
}

QWidgetAction *CustomLineEdit::clearButtonAction() const
{
    // Takes the first direct child of this type, so the field must own no other QWidgetAction.
    return findChild<QWidgetAction *>(QString(), Qt::FindDirectChildrenOnly);
}

void CustomLineEdit::setClearButtonEnabled(bool enable)
{
    QWidgetAction *existing = clearButtonAction();
    if (enable && !existing) {
        auto *container = new QWidget(this);
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *button = new QToolButton(container);
        button->setObjectName(QStringLiteral("clearButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(16, 16);
        // Not a stop of Tab, as Qt's own clear button is not: the keyboard empties the field itself, and a screen
        // reader would land on a button with nothing to read between the field and the next control.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button, 0, Qt::AlignCenter);
        // Cleared is sent after the text is already empty.
        connect(button, &QToolButton::clicked, this, &QLineEdit::clear);
        connect(button, &QToolButton::clicked, this, &CustomLineEdit::cleared);
        auto *action = new QWidgetAction(this);
        action->setDefaultWidget(container);
        addAction(action, QLineEdit::TrailingPosition);
        // The connection outlives the action, so UniqueConnection keeps a second enabling from
        // doubling it.
        connect(this, &QLineEdit::textChanged, this, &CustomLineEdit::updateClearButton, Qt::UniqueConnection);
        updateClearButton();
    } else if (!enable && existing) {
        removeAction(existing);
        // The action owns its default widget, so the container and the button go with it.
        delete existing;
    }
}

void CustomLineEdit::updateClearButton()
{
    QWidgetAction *action = clearButtonAction();
    if (!action)
        return;
    const bool visible = !text().isEmpty();
    if (action->defaultWidget())
        action->defaultWidget()->setVisible(visible);
    action->setVisible(visible);
}

void CustomLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_icon.isNull())
        return;
    QPainter painter(this);
    const int y = (height() - 16) / 2;
    // On the right the 16 px icon starts 32 px from the edge, which leaves 16 px beside it.
    const int x = m_iconPosition == IconLeft ? extraTextMargin(false) + 16 : width() - extraTextMargin(true) - 32;
    painter.drawPixmap(x, y, m_icon);
}

void CustomLineEdit::enterEvent(QEnterEvent *event)
{
    QLineEdit::enterEvent(event);
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        setCursor(Qt::IBeamCursor);
        emit hoverChanged(true);
    }
}

void CustomLineEdit::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    emit hoverChanged(false);
}

#include "moc_CustomLineEdit.cpp"
