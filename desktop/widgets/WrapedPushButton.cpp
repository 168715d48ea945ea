/*
 * Lays a label over an otherwise textless push button and makes the button large enough for it.
 * Both constructors build the label before any text is set, as setText(), text() and sizeHint()
 * use it unchecked. setText() and text() hide the base class's non-virtual methods, so calls
 * through a QPushButton pointer bypass the label.
 */
#include "WrapedPushButton.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

WrapedPushButton::WrapedPushButton(QWidget *parent)
    : QPushButton(parent)
{
    buildLabel();
}

WrapedPushButton::WrapedPushButton(const QString &text, QWidget *parent)
    : QPushButton(parent)
{
    buildLabel();
    if (!text.isEmpty())
        setText(text);
}

QMargins WrapedPushButton::buttonMargins()
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    return { margin, margin, margin, margin };
}

void WrapedPushButton::buildLabel()
{
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::PushButton));
    m_label = new QLabel(this);
    m_label->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::Label));
    m_label->setWordWrap(true);
    // Without text interaction the label leaves mouse clicks to the button beneath.
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    const QMargins margins = buttonMargins();
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(m_label);
    layout->invalidate();
    layout->activate();
    // Computed once, from the height the activated layout gave the label; later texts do not
    // change it. A height of 20 with margins of 4 gives 2 * 20 + 4 + 4 = 48.
    m_label->setMaximumHeight(2 * m_label->height() + margins.top() + margins.bottom());
}

void WrapedPushButton::setText(const QString &text)
{
    m_label->setText(text);
    // The button's own text stays empty, so that it does not paint it under the label.
    setAccessibleName(text);
}

QString WrapedPushButton::text() const
{
    return m_label->text();
}

QSize WrapedPushButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    if (m_label->text().isEmpty())
        return base;
    const QMargins margins = buttonMargins();
    const QSize label = m_label->sizeHint();
    // The base hint knows nothing of the label's text, so the larger value wins in each direction:
    // a label 120 wide with margins of 4 asks for 128.
    return { qMax(base.width(), label.width() + margins.left() + margins.right()),
        qMax(base.height(), label.height() + margins.top() + margins.bottom()) };
}
