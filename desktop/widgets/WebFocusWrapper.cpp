/*
 * Passes keyboard focus on to a wrapped widget and switches that widget on and off with it. Focus
 * reaching the wrapper enables the widget; the application's focusChanged signal later disables
 * it. The wrapper's focus policy is the counterpart: it accepts focus while the widget is
 * disabled.
 */
#include "WebFocusWrapper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QResizeEvent>

WebFocusWrapper::WebFocusWrapper(QWidget *parent)
    : QWidget(parent)
{
    setEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, &WebFocusWrapper::onFocusChanged);
}

WebFocusWrapper::~WebFocusWrapper()
{
    if (m_wrappedWidget) {
        m_wrappedWidget->setParent(nullptr);
        delete m_wrappedWidget;
    }
}

void WebFocusWrapper::setWidget(QWidget *widget)
{
    m_wrappedWidget = widget;
    widget->setParent(this);
    widget->setEnabled(false);
}

QSize WebFocusWrapper::sizeHint() const
{
    return m_wrappedWidget ? m_wrappedWidget->sizeHint() : QWidget::sizeHint();
}

void WebFocusWrapper::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!m_wrappedWidget)
        return;
    // Enabled first, since a disabled widget cannot take the focus.
    m_wrappedWidget->setEnabled(true);
    m_wrappedWidget->setFocus(event->reason());
    // Otherwise Shift+Tab out of the widget could land on the wrapper, which would send the focus
    // straight back.
    setFocusPolicy(Qt::NoFocus);
}

void WebFocusWrapper::onFocusChanged(QWidget *, QWidget *newWidget)
{
    // A null newWidget means no widget of the application has the focus, as when the user changes
    // to another program; the wrapped widget then stays enabled.
    if (!m_wrappedWidget || !m_wrappedWidget->isEnabled() || !newWidget)
        return;
    for (QWidget *widget = newWidget; widget; widget = widget->parentWidget()) {
        if (widget == m_wrappedWidget)
            return;
    }
    m_wrappedWidget->setEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
}

void WebFocusWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the wrapped widget, so its size is set here.
    if (m_wrappedWidget)
        m_wrappedWidget->resize(event->size());
}

#include "moc_WebFocusWrapper.cpp"
