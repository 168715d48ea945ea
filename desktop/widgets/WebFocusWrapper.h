#pragma once

#include <QPointer>
#include <QWidget>

// Holds one widget, in practice a web view, disabled until the user gives the wrapper the keyboard focus, and
// disables it again when the focus moves elsewhere; an embedded page thus takes no keys or wheel turns by surprise.
class WebFocusWrapper : public QWidget
{
    Q_OBJECT
public:
    explicit WebFocusWrapper(QWidget *parent = nullptr);
    ~WebFocusWrapper() override;

    void setWidget(QWidget *widget);
    QWidget *widget() const { return m_wrappedWidget; }

    QSize sizeHint() const override;

public slots:
    void onFocusChanged(QWidget *oldWidget, QWidget *newWidget);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_wrappedWidget;
};
