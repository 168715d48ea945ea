#pragma once

#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

// The area below an object page's tab bar: one widget at a time. The overview lives as long as the page and is
// only hidden; every other tab widget is made when its tab is chosen and deleted when it leaves.
class PageTabArea
{
public:
    PageTabArea(QVBoxLayout *layout, QWidget *overview)
        : m_layout(layout)
        , m_overview(overview)
    { }

    QWidget *current() const { return m_current; }

    // The shown widget when it is a T, else a new T made with the page as parent.
    template<typename T> T *ensure(QWidget *page)
    {
        if (auto *current = qobject_cast<T *>(m_current))
            return current;
        take();
        auto *widget = new T(page);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        place(widget);
        return widget;
    }

    void showOverview()
    {
        if (m_current == m_overview)
            return;
        take();
        place(m_overview);
        m_overview->show();
    }

    // Puts the overview in place without showing it, so that the next ensure makes a fresh tab widget.
    void resetToOverview()
    {
        take();
        place(m_overview);
    }

    void take()
    {
        if (!m_current)
            return;
        m_layout->removeWidget(m_current);
        if (m_current == m_overview)
            m_overview->hide();
        else
            m_current->deleteLater();
        m_current = nullptr;
    }

private:
    void place(QWidget *widget)
    {
        m_current = widget;
        // Above the area's closing stretch, which takes only what the widget cannot fill.
        m_layout->insertWidget(0, widget, 1);
    }

    QVBoxLayout *m_layout;
    QWidget *m_overview;
    QWidget *m_current = nullptr;
};
