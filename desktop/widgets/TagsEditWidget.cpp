/*
 * Shows values as chips in a flow layout, followed by a line for typing new ones. The chips are
 * the only store: values() reads the texts back from the layout. valuesChanged reports what the
 * user does, a confirmed tag or a removed chip, while addValues, removeValue and clear stay
 * silent. Each change of the chips ends up in refitHeight.
 */
#include "TagsEditWidget.h"

#include "FlowLayout.h"
#include "TagsEditInputLineWidget.h"
#include "desktop/widgets/controls/ChipWidget.h"
#include "desktop/widgets/controls/ControlsTheme.h"

#include <QEvent>
#include <QStyle>

TagsEditWidget::TagsEditWidget(QWidget *parent)
    : QFrame(parent)
    , m_inputLine(new TagsEditInputLineWidget(this))
{
    setFocusPolicy(Qt::ClickFocus);
    m_inputLine->setProperty("tagline", true);
    connect(m_inputLine, &QLineEdit::returnPressed, this, &TagsEditWidget::returnPressed);
    // Text that was typed but not confirmed is dropped when the line loses focus.
    connect(m_inputLine, &QLineEdit::editingFinished, m_inputLine, &QLineEdit::clear);
    setFocusProxy(m_inputLine);
    m_layout = new FlowLayout(-1, -1, -1);
    m_layout->addWidget(m_inputLine);
    setLayout(m_layout);
}

QStringList TagsEditWidget::values() const
{
    QStringList result;
    for (QWidget *widget : m_layout->widgets()) {
        if (auto *chip = qobject_cast<ChipWidget *>(widget))
            result.append(chip->text());
    }
    return result;
}

void TagsEditWidget::addValue(const QString &value, bool closable)
{
    addValues({ value }, closable);
}

void TagsEditWidget::addValues(const QStringList &values, bool closable)
{
    // The line is taken out and added again after the new chips, which keeps it last.
    m_layout->removeWidget(m_inputLine);
    for (const QString &value : values) {
        auto *chip = new ChipWidget(value, this);
        chip->setButtonEnabled(closable);
        connect(chip, &ChipWidget::xbuttonClicked, this, &TagsEditWidget::tagRemoved);
        m_layout->addWidget(chip);
    }
    m_layout->addWidget(m_inputLine);
    refitHeight();
}

// Hiding takes the chip off the screen at once. Deletion waits for the event loop because
// tagRemoved gets here from the chip's own signal.
void TagsEditWidget::takeChip(QWidget *chip)
{
    m_layout->removeWidget(chip);
    chip->hide();
    chip->deleteLater();
}

void TagsEditWidget::removeValue(const QString &value)
{
    for (QWidget *widget : m_layout->widgets()) {
        auto *chip = qobject_cast<ChipWidget *>(widget);
        if (chip && chip->text() == value) {
            takeChip(chip);
            // Of several chips with the same text only the first goes.
            break;
        }
    }
    refitHeight();
}

void TagsEditWidget::clear()
{
    for (QWidget *widget : m_layout->widgets()) {
        if (qobject_cast<ChipWidget *>(widget))
            takeChip(widget);
    }
    refitHeight();
}

// QWidget::setEnabled is not virtual, so the input line is shown or hidden only when the call is
// made through this class.
void TagsEditWidget::setEnabled(bool enable)
{
    QWidget::setEnabled(enable);
    m_inputLine->setVisible(enable);
}

void TagsEditWidget::setDisabled(bool disable)
{
    QWidget::setDisabled(disable);
    m_inputLine->setHidden(disable);
}

void TagsEditWidget::returnPressed()
{
    // Trimming serves the check alone: blanks by themselves add nothing, but " a " is added with
    // its spaces.
    if (!m_inputLine->text().trimmed().isEmpty()) {
        addValue(m_inputLine->text(), true);
        emit valuesChanged();
    }
    m_inputLine->clear();
}

void TagsEditWidget::tagRemoved()
{
    auto *chip = qobject_cast<ChipWidget *>(sender());
    if (!chip)
        return;
    takeChip(chip);
    emit valuesChanged();
    refitHeight();
}

// Uses the width at the time of the call: if the layout needs 50 pixels there, the minimum height
// becomes 55.
void TagsEditWidget::refitHeight()
{
    setMinimumHeight(m_layout->heightForWidth(width()) + 5);
}

bool TagsEditWidget::event(QEvent *event)
{
    if (isEnabled() && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)) {
        m_inputLine->setProperty(
            "hover", event->type() == QEvent::HoverEnter ? QStringLiteral("true") : QStringLiteral("false"));
        // A style sheet rule that depends on a property is not applied anew when the property
        // changes, hence the repolish.
        ControlsTheme::repolish(m_inputLine);
    }
    return QFrame::event(event);
}

#include "moc_TagsEditWidget.cpp"
