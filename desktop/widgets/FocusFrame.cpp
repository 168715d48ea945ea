#include "FocusFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The frame lives as long as the application; a window it was drawn in may close before it.
QPointer<FocusFrame> &sharedFrame()
{
    static QPointer<FocusFrame> frame;
    return frame;
}

} // namespace

FocusFrame::FocusFrame()
    : m_color(QStringLiteral("#74ABFF"))
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::install()
{
    if (sharedFrame() || !qApp)
        return;
    auto *frame = new FocusFrame;
    sharedFrame() = frame;
    QObject::connect(
        qApp, &QApplication::focusChanged, frame, [frame](QWidget *, QWidget *now) { frame->follow(now); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, frame, &QObject::deleteLater);
    frame->follow(QApplication::focusWidget());
}

bool FocusFrame::showsItsOwnFocus(const QWidget *widget)
{
    // Fields show a caret and their own focus border; a button styled by type has its focus rule.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || widget->property("buttonType").isValid()
        || widget->inherits("QQuickWidget") || widget->inherits("QWebEngineView");
}

void FocusFrame::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void FocusFrame::follow(QWidget *widget)
{
    release();
    if (!widget || widget->isWindow() || !widget->parentWidget() || showsItsOwnFocus(widget))
        return;
    m_target = widget;
    widget->installEventFilter(this);
    setParent(widget->parentWidget());
    // The style sheet gives the theme's focus colour once the frame has a parent that the sheet reaches.
    ensurePolished();
    place();
}

// Off its last parent, so that the window it was drawn in can close without taking the frame along.
void FocusFrame::release()
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = nullptr;
    hide();
    setParent(nullptr);
}

void FocusFrame::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    // Around the control where its parent has room, else along the control's own edge: a control that fills its
    // parent (a text in a scroll area, a page in its pane) would otherwise have its frame cut away.
    setGeometry(m_target->geometry().adjusted(-Width, -Width, Width, Width) & parentWidget()->rect());
    raise();
    show();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        case QEvent::ParentChange:
            follow(m_target);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, Width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = Width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}
