/*
 * Draws a section's header row and turns a left click on it into a change of the collapsed state.
 * A click is a press followed by a release inside the header, with the pressed flag carrying the
 * first half over to the second. The arrow has no picture until setCollapsed() is first called, so
 * the owner has to set the starting state.
 */
#include "desktop/admin/SectionHeaderWidget.h"

#include "desktop/admin/MultiServerSettingsResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgWidget>

namespace MultiServerSettings {

SectionHeaderWidget::SectionHeaderWidget(const QString &title, QWidget *parent)
    : QFrame(parent)
    , arrowLabel(new QLabel(this))
    , mInheritanceIcon(nullptr)
{
    // Runs before the icons below are loaded from their resource paths.
    initMultiServerSettingsResources();
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(16, 0, 18, 0);
    setMinimumHeight(48);
    auto *titleLabel = new QLabel(this);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(title);
    // A title longer than a narrow pane's line goes on over further lines instead of widening the editor.
    titleLabel->setWordWrap(true);
    titleLabel->setProperty("texttype", "customSectionLabel");
    const bool dark = darkModeActive();
    // The order matters: setCollapsed() takes index 0, the up arrow, for an expanded section and
    // index 1, the down arrow, for a collapsed one.
    arrowPixmaps.append(QPixmap(dark ? QStringLiteral(":/theme/windows/windows-up-arrow-dark")
                                     : QStringLiteral(":/theme/windows/windows-up-arrow")));
    arrowPixmaps.append(QPixmap(dark ? QStringLiteral(":/theme/windows/windows-down-arrow-dark")
                                     : QStringLiteral(":/theme/windows/windows-down-arrow")));
    mInheritanceIcon = new QSvgWidget(
        dark ? QStringLiteral(":/settings/inheritance-dark") : QStringLiteral(":/settings/inheritance"), this);
    mInheritanceIcon->setFixedSize(16, 16);
    mInheritanceIcon->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(titleLabel);
    layout->addWidget(mInheritanceIcon);
    // The stretch gives the arrow the spare width, which keeps it at the right edge.
    layout->addWidget(arrowLabel, 1, Qt::AlignRight);
}

// Doesn't emit toggled(), so code can set the state without it being taken for a click.
void SectionHeaderWidget::setCollapsed(bool isCollapsed)
{
    arrowLabel->setPixmap(arrowPixmaps.at(isCollapsed ? 1 : 0));
    collapsed = isCollapsed;
}

void SectionHeaderWidget::setInherited(bool inherited)
{
    mInheritanceIcon->setVisible(!inherited);
}

void SectionHeaderWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    pressed = true;
    event->accept();
}

void SectionHeaderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    const bool inside = position.x() >= 0 && position.x() <= width() && position.y() >= 0 && position.y() <= height();
    if (event->button() != Qt::LeftButton || !pressed || !inside) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    // The state changes before the signal, so a receiver that calls isCollapsed() gets the new
    // value.
    setCollapsed(!collapsed);
    emit toggled(collapsed);
    pressed = false;
    event->accept();
}

void SectionHeaderWidget::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QFrame::enterEvent(event);
}

void SectionHeaderWidget::leaveEvent(QEvent *event)
{
    // Drops a press that was begun, so a later release without a new press doesn't toggle the
    // section.
    pressed = false;
    QFrame::leaveEvent(event);
}

} // namespace MultiServerSettings

#include "moc_SectionHeaderWidget.cpp"
