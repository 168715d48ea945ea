/*
 * Styles a tool button by a type name and keeps it square while it shows only an icon. The width
 * follows the height, so a change of text or height has to be followed by updateSquareSize().
 */
#include "CustomToolButton.h"

#include "ControlsTheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

CustomToolButton::CustomToolButton(QWidget *parent)
    : ToolButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setButtonType(primaryButton);
    setFixedHeight(36);
    updateSquareSize();
}

CustomToolButton::~CustomToolButton() = default;

void CustomToolButton::setButtonType(int type)
{
    // Indexed by ButtonType, so the order must match the enum; the range check below guards the
    // lookup.
    static const char *const names[] = { "primaryButton", "secondaryButton", "ghostButton", "dangerButton",
        "dangerGhostButton", "controlButton", "defaultOldStyle" };
    if (type < primaryButton || type > defaultOldStyle) {
        qDebug() << "Invalid type of CustomToolButton";
        return;
    }
    if (type == controlButton) {
        // The square is recomputed because an icon-only button 36 px wide must shrink to 24 with
        // its height.
        setFixedHeight(24);
        updateSquareSize();
    } else if (type == defaultOldStyle) {
        setCursor(Qt::ArrowCursor);
    }
    ControlsTheme::setStyleProperty(this, "buttonType", QString::fromLatin1(names[type]));
}

void CustomToolButton::setText(const QString &text)
{
    QAbstractButton::setText(text);
    updateSquareSize();
}

void CustomToolButton::setMenu(QMenu *menu)
{
    QToolButton::setMenu(menu);
    // The pointer never left the button in Qt's view while the menu was open, so drop the hover look by hand.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(this, &leave);
    });
}

void CustomToolButton::updateSquareSize()
{
    if (text().isEmpty() && toolButtonStyle() == Qt::ToolButtonIconOnly) {
        setFixedWidth(height());
    } else {
        // setFixedWidth() sets both limits, so both are released once there is text.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

#include "moc_CustomToolButton.cpp"
